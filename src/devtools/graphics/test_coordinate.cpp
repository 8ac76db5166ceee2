/*
 * Two pages that check the display code by result: one logs a content point converted into a moved
 * and scaled group, the other writes a group to picture files. The second works by timers: the
 * first save sets the width that names both files, then shrinks the group and starts the timer for
 * the second save.
 */
#include "devtools/graphics/test_coordinate.h"

#include <fmt/format.h>

#include <cmath>

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace dz {
namespace {

constexpr Vec2 SQUARE_SIZE{200, 200};
constexpr Color SQUARE_COLOR{1, 0, 0, 0.5};
constexpr Color SAVED_COLOR{1, 0.2, 0, 1};
constexpr Millis FIRST_SAVE = 200ms;
constexpr Millis SECOND_SAVE = 100ms;

}  // namespace

void TestCoordinate::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    auto& outerGroup = layer->add<Group>();
    outerGroup.setName("dev_outer");
    auto& inner = outerGroup.add<Group>();
    inner.translate(OFFSET);
    auto& square = inner.add<RectShape>(SQUARE_SIZE, SQUARE_COLOR);
    square.setPosition(screen.center());
    square.setName("dev_square");
    outerGroup.setScale(OUTER_SCALE);
    outerGroup.translate(OFFSET);
    outer = outerGroup;
    // If the layer itself adds no transform, the probe (300, 200) loses the offset (100, 200) and
    // is divided by 0.8, giving (250, 0).
    const Vec2 local = outerGroup.contentToLocal(PROBE);
    log(local.x, local.y);
}

void TestDisplaySave::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.RW, screen.RH}).setPosition(screen.center());
    auto& group = layer->add<Group>();
    group.setName("dev_saved");
    group.add<RectShape>(Vec2{SQUARE, SQUARE}, SAVED_COLOR).setPosition(screen.center());
    auto& frame = group.add<RectShape>(Vec2{FRAME, FRAME});
    frame.setPosition(screen.center());
    frame.setVisible(false);
    saved = group;
    timerMgr.setTimeout(FIRST_SAVE, [this] {
        // A group 1064 units wide at a RATIO of 2 gives 2128 pixels.
        const double pixels = saved->width() * layout().RATIO;
        savedWidth = static_cast<int>(std::lround(pixels));
        save(fmt::format("test-ext-{}.png", *savedWidth));
        log(*savedWidth, *savedWidth, pixels);
        // Must follow the first save. This scale times the pixelsPerUnit used in save comes to 1.
        saved->setScale(1 / layout().RATIO);
        timerMgr.setTimeout(SECOND_SAVE, [this] { save(fmt::format("test-ext-{}-fixed.png", *savedWidth)); });
    });
}

void TestDisplaySave::save(const std::string& name) const {
    const auto file = engine().directories().of(Directory::Documents) / name;
    if (!renderer().save(*saved, file, {.pixelsPerUnit = layout().RATIO})) log("not saved", name);
}

}  // namespace dz
