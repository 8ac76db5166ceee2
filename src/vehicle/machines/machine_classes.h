#pragma once

namespace dz {

class TrainAttachmentManager;

/// Registers every machine class under the name by which the machine table knows it.
void addMachineClasses(TrainAttachmentManager& table);

}  // namespace dz
