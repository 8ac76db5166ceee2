#pragma once

#include <vector>

#include "painting/presets/brush_presets.h"
#include "support/engine/pixel_test.h"

namespace dz {

/// A pixel test whose finger draws lines.
class StrokeTest : public PixelTest {
protected:
    /// Pressed on the first point, one move a frame through the others, lifted on the last.
    void stroke(const std::vector<Vec2>& line);
};

}  // namespace dz
