#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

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
    /// The same the other way: how far from the left or right edge a box whose corner stands `fromEdge` from the top or
    /// bottom edge keeps clear.
    double cornerClearanceFromEdge(double fromEdge) const;
    /// How far in from both edges a box in a corner of the area stands clear of the screen's rounded corner.
    double cornerInset() const;
    /// The least move, on the stage, that brings a box into the area and clear of the screen's rounded corners at every
    /// corner it reaches: at one corner as far in from the side as from the top or bottom, unless one of them alone
    /// clears it; a box that reaches both corners of an edge moves away from that edge. A box larger than the area
    /// stays where it is, and one that cannot clear every corner it reaches is only brought into the area.
    Vec2 moveToFit(const Rect& box) const;
    /// `moveToFit` for what the object covers on the stage (its content bounds unless given), as a move in the
    /// coordinates of its parent, in which it is placed.
    Vec2 parentMoveToFit(const DisplayObject& object, std::optional<Rect> box = std::nullopt) const;

    double RATIO, RATIO_MAX;                      ///< The smaller and the larger of device pixels / design units.
    double IPAD_PRO, IPAD_PRO_RATIO, IPAD_SCALE;  ///< All W / 2048.

    Rect SCREEN_BOUNDS;  ///< L, T, R and B as a box.
    double pixelsPerUnit;

    Vec2 center() const { return {CX, CY}; }
    Vec2 size() const { return {RW, RH}; }

private:
    /// How far a corner of a box stands in from the area's side and from its top or bottom edge.
    struct CornerGap {
        double fromSide, fromEdge;
    };

    /// The clearance from one edge, of a corner that stands `from` in from the other; the margins are the screen's.
    double clearanceAcross(double from, double nearMargin, double farMargin) const;
    /// `corner` is the direction into the area from that corner: (1, 1) is the top left.
    CornerGap gapAt(const Rect& box, Vec2 corner) const;
    /// Within the area and clear of its rounded corners.
    bool isClear(const Rect& box) const;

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
