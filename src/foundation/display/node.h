#pragma once

#include "engine/display/group.h"

namespace dz {

/// The base of the app's composite visuals. Build the children in the constructor, or in `onCreate` if that needs the
/// parent or an override; release in `onRemove` whatever does not end with the node by itself.
class Node : public Group {};

}  // namespace dz
