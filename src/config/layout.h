#pragma once

#include "engine/core/rect.h"
#include "engine/core/vec2.h"

namespace dz {

/// The usable area of the screen, in content units, and the design's scale factors. Measured once, at first use, and
/// kept when the window changes. Opposite safe-area insets are made equal, so the area is centred on the screen.
struct Layout {
    Layout();

    double W, H;    ///< The design's size.
    double AW, AH;  ///< What the screen shows of the content space, less the insets.
    double L, R, T, B;
    double RW, RH;  ///< R - L and B - T.
    double CX, CY;
    /// How far from the top or bottom edge a box whose corner stands `fromSide` in from the left or right edge keeps
    /// clear of the screen's rounded corner; 0 on a screen with square corners.
    double cornerClearance(double fromSide) const;
    /// How far in from both edges a box in a corner of the area stands clear of the screen's rounded corner.
    double cornerInset() const;
    /// The least move that brings a box into the area and out of the screen's rounded corners: as far in from the side
    /// as from the top or bottom, unless one of them alone clears the corner. A box larger than the area stays.
    Vec2 fit(const Rect& box) const;

    double RATIO, RATIO_MAX;                      ///< The smaller and the larger of device pixels / design units.
    double IPAD_PRO, IPAD_PRO_RATIO, IPAD_SCALE;  ///< All W / 2048.

    Rect SCREEN_BOUNDS;  ///< L, T, R and B as a box.
    double pixelsPerUnit;

    Vec2 center() const { return {CX, CY}; }
    Vec2 size() const { return {RW, RH}; }

private:
    Vec2 margins_;  ///< From the screen's edges to the area's.
    double cornerRadius_;
};

const Layout& layout();

/// Scales a design length by IPAD_SCALE.
double ppi(double length);

/// Device pixels to a content unit, as the screen is now.
double getPixelsPerUnit();

/// The nearest point that lies on whole device pixels.
Vec2 pixelPerfectClamp(Vec2 point);

}  // namespace dz
