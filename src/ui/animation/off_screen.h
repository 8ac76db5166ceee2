#pragma once

#include <vector>

#include "engine/display/display_object.h"

// Clearing several objects off the screen and bringing them back. One that is out already is not sent out again, nor
// one that is in brought in.
namespace dz::ui {

using ObjectList = std::vector<Handle<DisplayObject>>;

/// They jump a whole screen up, down, left and right, by turns.
void moveOut(const ObjectList& objects);
void moveIn(const ObjectList& objects);

/// They fly apart from a stage point, and will come back to where they stood the first time. `onDone` follows the
/// first object's move.
void moveOutComplex(Vec2 centre, const ObjectList& objects, Millis time = 800ms, Callback onDone = {});
void moveInComplex(const ObjectList& objects, Millis time = 800ms, Callback onDone = {});

}  // namespace dz::ui
