#pragma once

#include <functional>

namespace dz {

class DisplayObject;

/// Attached to ground that a roller can flatten, and to an object that the roller touches in its stead.
struct Compressible {
    std::function<void(DisplayObject* point)> handler;
};

/// The roller calls this with its compress point when it starts to touch the object, and with null when it stops.
void compressHandler(DisplayObject& object, DisplayObject* point);

}  // namespace dz
