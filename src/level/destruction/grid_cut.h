#pragma once

namespace dz {

class DestructibleGroup;
class DisplayObject;

/// Fills `group`, a sibling of the object, with pieces of the object's picture that are about `gridW` across. An
/// object that is smaller than one piece gives none. A group of objects moves into the canvas that its pieces show.
void cutIntoPieces(DisplayObject& object, double gridW, DestructibleGroup& group);

}  // namespace dz
