#pragma once

namespace dz {

class DisplayObject;

/// A tip of another kind: a frame of moving black dashes at the object's place and size, on top of its parent.
DisplayObject& createMarchingAntsTip(const DisplayObject& object);

}  // namespace dz
