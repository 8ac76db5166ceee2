#pragma once

namespace dz {

class Group;
struct SharedWork;

/// For the makers, in test mode only: three buttons under a gallery cell that pass, recommend or reject its work.
void createAuditButtons(Group& cell, const SharedWork& work);

}  // namespace dz
