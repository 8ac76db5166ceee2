#include "editor/dragging/shadow_tool.h"

#include "bricks/views/piece.h"
#include "config/layout.h"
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

struct Guide {
    Handle<DisplayObject> lines;
};

Handle<DisplayObject>& guideOf(Piece& piece) {
    return piece.ensure<Guide>().lines;
}

}  // namespace

void createShadow(TransitionManager& transMgr, Piece& piece, Group& group) {
    if (guideOf(piece)) guideOf(piece)->removeSelf();

    const Vec2 size = layout().size() * 2;
    auto& lines = group.add<RectShape>(size);
    lines.setName("alignment-guide");
    lines.toBack();
    lines.setEffect(shader::filters::ALIGN_TOOL)
        ->set("wh_tiling", {size.x, size.y, 1, 1})
        .set("outlineColor", LINE_COLOR)
        .set("outlineWidth", LINE_WIDTH)
        .set("cross", {piece.contentHeight(), piece.contentWidth()});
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
