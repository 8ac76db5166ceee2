#include "editor/dragging/shadow_tool.h"

#include "bricks/views/piece.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/render/effect.h"
#include "foundation/time/transition_manager.h"
#include "graphics/shader.h"

namespace dz::shadow_tool {
namespace {

constexpr Color LINE_COLOR = Color::rgb(0xff5733, 0x55 / 255.0);
constexpr double LINE_WIDTH = 3;
constexpr double START_SCALE = 0.7;
constexpr double END_SCALE = 0.5;
constexpr Millis POP_TIME = 500ms;
constexpr Millis FADE_IN_TIME = 800ms;
constexpr Millis VANISH_TIME = 100ms;
/// How far the guide's ink reaches beyond the bands that it draws its lines along, with their softened edges.
constexpr double INK_MARGIN = LINE_WIDTH / 2 + 2;

struct Guide {
    Handle<DisplayObject> lines;
};

Handle<DisplayObject>& guideOf(Piece& piece) {
    return piece.ensure<Guide>().lines;
}

/// Draws the part of a guide of that size which lies in `part`, both around the piece's centre.
void addPart(Group& lines, Vec2 size, const Rect& part, const Piece& piece) {
    if (part.width() <= 0 || part.height() <= 0) return;
    auto& shape = lines.add<RectShape>(part.size());
    shape.setPosition(part.center());
    shape.setEffect(shader::filters::ALIGN_TOOL)
        ->set("wh_tiling", {size.x, size.y, 1, 1})
        .set("outlineColor", LINE_COLOR)
        .set("outlineWidth", LINE_WIDTH)
        .set("cross", {piece.contentHeight(), piece.contentWidth()});
    shape.setFillScale(size / part.size());
    shape.setFillOffset(part.center() / size);
}

}  // namespace

void createShadow(TransitionManager& transMgr, Piece& piece, Group& group) {
    if (guideOf(piece)) guideOf(piece)->removeSelf();

    // The guide is clear but for a band across the piece and one up and down through it, and only those are drawn:
    // a layer over the whole screen would blend every pixel.
    const Vec2 size = layout().size() * 2, half = size / 2;
    const Vec2 inked = Vec2{std::min(piece.contentWidth() / 2 + INK_MARGIN, half.x),
                            std::min(piece.contentHeight() / 2 + INK_MARGIN, half.y)};
    auto& lines = group.add<Group>();
    lines.setName("alignment-guide");
    lines.toBack();
    addPart(lines, size, {-half.x, -inked.y, half.x, inked.y}, piece);
    addPart(lines, size, {-inked.x, -half.y, inked.x, -inked.y}, piece);
    addPart(lines, size, {-inked.x, inked.y, inked.x, half.y}, piece);
    guideOf(piece) = lines;
    moveShadow(piece);

    lines.setScale(START_SCALE);
    lines.setAlpha(0);
    transMgr.add(lines, {.time = POP_TIME, .xScale = 1, .yScale = 1, .transition = easing::outElastic});
    transMgr.add(lines, {.time = FADE_IN_TIME, .alpha = 1, .transition = easing::outCubic});
}

void moveShadow(Piece& piece) {
    if (guideOf(piece)) guideOf(piece)->setPosition(piece.contentBounds().center());
}

void removeShadow(TransitionManager& transMgr, Piece& piece) {
    DisplayObject* lines = std::exchange(guideOf(piece), {}).get();
    if (!lines) return;
    transMgr.cancel(*lines);
    transMgr.add(*lines, {.time = VANISH_TIME,
                          .xScale = END_SCALE,
                          .yScale = END_SCALE,
                          .alpha = 0,
                          .transition = easing::inCubic,
                          .onComplete = [lines] { lines->removeSelf(); }});
}

}  // namespace dz::shadow_tool
