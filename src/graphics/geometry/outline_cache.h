#pragma once

#include "engine/core/rect.h"
#include "engine/geometry/ring.h"

#include <array>
#include <map>
#include <string>

namespace dz {

/// Traces packaged pictures, each only once: a vehicle has many bricks of few kinds. Owned by the Engine.
class OutlineCache {
public:
    /// The outline within `frame`, from the frame's top-left corner. `pictureSize` is the size of the whole picture
    /// in the units of the frame and of the answer, however many pixels the file has.
    /// Empty when the picture is missing, damaged or clear.
    const geometry::Ring& outlineOf(const std::string& path, Vec2 pictureSize, const Rect& frame, double coarseness);

private:
    std::map<std::pair<std::string, std::array<double, 7>>, geometry::Ring> outlines_;
};

OutlineCache& outlines();

}  // namespace dz
