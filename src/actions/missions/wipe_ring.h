#pragma once

#include "engine/display/rect_shape.h"

namespace dz {

/// A ring that is drawn round like a clock's hand. Its effect's "progress" is 1 when nothing is drawn, 0 when all is.
class WipeRing final : public RectShape {
public:
    static constexpr double THICKNESS = 24;

    /// `feather` softens the end that is being drawn, in half turns. `thickness` is the band's, edges and all.
    WipeRing(double side, Color color, double strokeWidth = 3, double feather = 0, double thickness = THICKNESS);

    void setProgress(double progress) { effect()->set("progress", progress); }
    /// Gives the ring another side, band and edge line, such as for another zoom.
    void reshape(double side, double thickness, double strokeWidth);
};

}  // namespace dz
