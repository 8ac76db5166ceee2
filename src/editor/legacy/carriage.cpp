/*
 * Treats a group of cut-off pieces as one vehicle: it walks them in child order, hit-tests them,
 * gathers their data and keeps its origin on their centre. Nearly everything goes through each(),
 * which works on a list from getChildren(), where the selection outline is left out. The moving
 * methods measure the pieces' centre in the parent's coordinates before they recentre the
 * children, because recentring changes what they would measure.
 */
#include "editor/legacy/carriage.h"

#include <limits>

#include "foundation/display/world.h"

namespace dz {

LegacyCarriage::LegacyCarriage(std::string typeName) : typeName_(std::move(typeName)) {}

// The walk runs over a copy of the child list, so a visit may remove the piece it is given without
// upsetting the order.
void LegacyCarriage::each(const std::function<bool(CutoffPiece&)>& visit) {
    for (CutoffPiece* piece : getChildren()) {
        if (visit(*piece)) return;
    }
}

std::vector<CutoffPiece*> LegacyCarriage::getChildren() {
    std::vector<CutoffPiece*> pieces;
    for (DisplayObject& child : children()) {
        if (&child == selectedOutline.get()) continue;
        if (auto* piece = dynamic_cast<CutoffPiece*>(&child)) pieces.push_back(piece);
    }
    return pieces;
}

int LegacyCarriage::getChildrenNum() {
    return static_cast<int>(getChildren().size());
}

bool LegacyCarriage::shapeContains(Vec2 point) {
    bool contains = false;
    // The assignment's value is also the answer to each(), so the walk stops at the first hit.
    each([&](CutoffPiece& piece) { return contains = piece.shapeContains(point); });
    return contains;
}

void LegacyCarriage::addCutoff(CutoffPiece& piece, bool plain) {
    if (piece.parent() == this) {
        piece.toFront();
    } else if (plain) {
        insert(piece);
    } else {
        display::changeParent(piece, *this);
    }
    // A plain piece must keep its local numbers, and centring would shift them.
    if (!plain) centering();
}

void LegacyCarriage::setDraggable(bool on) {
    isDraggable_ = on;
    each([on](CutoffPiece& piece) {
        piece.listen(on);
        return false;
    });
}

// With an initScaleValue of 0.8, an x scale of 1.0 gives 0.2, and a given scale of 0.5 gives -0.3.
double LegacyCarriage::getScaleValue(std::optional<double> scale) const {
    return initScaleValue ? scale.value_or(xScale()) - *initScaleValue : 0;
}

void LegacyCarriage::clearSelectedOutline() {
    if (selectedOutline) selectedOutline->removeSelf();
}

Vec2 LegacyCarriage::centerInParent() const {
    const Vec2 center = contentBounds().center();
    return parent() ? parent()->contentToLocal(center) : center;
}

void LegacyCarriage::translate(Vec2 offset) {
    const Vec2 center = centerInParent();
    display::centeringDisplayGroup(*this);
    // Placing the origin on the old centre undoes the shift of the children on the screen; the
    // offset, in the parent's units, is the movement that remains.
    setPosition(center + offset);
}

void LegacyCarriage::translateTo(Vec2 point) {
    const Vec2 center = centerInParent();
    display::centeringDisplayGroup(*this);
    // Group's own translate is named because the carriage's would centre again. With the carriage
    // at (50, 50), its pieces' centre at (80, 50) and the point (100, 50), it moves by (20, 0) to
    // (70, 50).
    Group::translate(point - center);
}

Vec2 LegacyCarriage::getShapeBoundaryPoint(Bound side, const std::function<bool(Vec2, double)>& test) {
    const Rect bounds = contentBounds();
    const double edge = side == Bound::XMin   ? bounds.xMin
                        : side == Bound::XMax ? bounds.xMax
                        : side == Bound::YMin ? bounds.yMin
                                              : bounds.yMax;
    // A box grown around the accepted points; its centre is not their average. Points (0, 0), (10,
    // 0) and (10, 4) give (5, 2).
    std::optional<Rect> accepted;
    each([&](CutoffPiece& piece) {
        for (const Vec2 vertex : piece.shapeVertices()) {
            // shapeVertices() has `initPos` added in, so it is taken off again to get the local
            // point that localToContent needs.
            const Vec2 point = piece.localToContent(vertex - piece.initPos);
            if (!test(point, edge)) continue;
            accepted = accepted ? accepted->including(point) : Rect{point.x, point.y, point.x, point.y};
        }
        return false;
    });
    // NaN is unequal even to itself, so callers must test for it with isnan and not with ==.
    constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
    return accepted ? accepted->center() : Vec2{NONE, NONE};
}

// Follows the same child order as toData(), so a paint and a record with the same index belong to
// one piece.
std::vector<Color> LegacyCarriage::getPaints() {
    std::vector<Color> paints;
    each([&paints](CutoffPiece& piece) {
        paints.push_back(piece.getPaint());
        return false;
    });
    return paints;
}

std::vector<CutoffRecord> LegacyCarriage::toData() {
    std::vector<CutoffRecord> records;
    each([&records](CutoffPiece& piece) {
        records.push_back(piece.toData());
        return false;
    });
    return records;
}

void LegacyCarriage::clearSelf() {
    clearSelectedOutline();
    // Over a copy, once each: a piece that stays would otherwise be asked for ever.
    for (CutoffPiece* piece : getChildren()) piece->clearSelf();
    removeSelf();
}

}  // namespace dz
