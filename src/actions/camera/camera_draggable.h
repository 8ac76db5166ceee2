#pragma once

#include <optional>

#include "engine/core/rect.h"

namespace dz {

class Camera;
class DisplayObject;

/// Lets a finger pan the camera. Its focus becomes an unseen handle of the area's size, which starts at `start`, moves
/// against the finger and stays within `bounds`. The handle lies beside `area`, and goes with the camera.
DisplayObject& makeCameraDraggable(Camera& camera, const DisplayObject& area, std::optional<Rect> bounds, Vec2 start);

}  // namespace dz
