/*
 * Draws a filled outline, hit-tests it and lets a finger drag it. The outline stays in the piece's
 * own coordinates, so moving, turning or scaling the piece never touches it. A drag lives in
 * `grip_`, which is set when a touch begins on the shape and cleared when that touch ends.
 */
#include "editor/legacy/cutoff_piece.h"

#include "engine/display/outline_shapes.h"
#include "engine/geometry/ring.h"
#include "engine/input/touches.h"

namespace dz {

CutoffPiece::CutoffPiece(std::vector<Vec2> outline, Color paint, Vec2 initPos)
    : initPos(initPos), outline_(std::move(outline)), paint_(paint) {
    auto& shape = add<PolygonShape>(outline_);
    shape.setPosition(shape.vertexOffset());
    shape.setFillColor(paint_);
    setPosition(initPos);
}

bool CutoffPiece::shapeContains(Vec2 point) const {
    return geometry::contains(outline_, contentToLocal(point));
}

CutoffRecord CutoffPiece::toData() const {
    return {.name = name(),
            .outline = outline_,
            .position = position(),
            .rotation = rotation(),
            .scale = scaleXY(),
            .paint = paint_};
}

std::vector<Vec2> CutoffPiece::shapeVertices() const {
    std::vector<Vec2> vertices;
    vertices.reserve(outline_.size());
    // With `initPos` (100, 40), the outline point (5, 0) becomes (105, 40), wherever the piece
    // lies now.
    for (const Vec2 vertex : outline_) vertices.push_back(vertex + initPos);
    return vertices;
}

bool CutoffPiece::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (!shapeContains(event.position)) return false;
        touches().setFocus(*this, event.id);
        // The grip keeps the piece from jumping to the finger. A piece at (100, 50) taken at (90,
        // 45) has the grip (10, 5), so a move to (120, 60) puts it at (130, 65).
        grip_ = position() - parent()->contentToLocal(event.position);
    } else if (grip_ && event.phase == TouchPhase::Moved) {
        setPosition(parent()->contentToLocal(event.position) + *grip_);
    } else if (grip_ && event.isOver()) {
        touches().releaseFocus(event.id);
        grip_.reset();
    }
    return grip_.has_value() || event.isOver();
}

void CutoffPiece::listen(bool on) {
    // Cancelling first means that switching on twice still leaves one listener.
    listener_.cancel();
    if (on) listener_ = onTouch([this](const TouchEvent& event) { return touch(event); });
}

}  // namespace dz
