#include "devtools/test_painting.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"

namespace dz {
namespace {

constexpr Vec2 CANVAS_SIZE{760, 620};
constexpr double GAP = 120;
constexpr Color BACKGROUND = Color::rgb(0xd4eeff);

/// A sheet of paper in `parent`, with the canvas on it.
ManagedCanvas& addSheet(Group& parent, Vec2 position, double scale, double rotation, const char* name) {
    Group& holder = parent.add<Group>();
    holder.setPosition(position);
    holder.setScaleXY({scale, scale});
    holder.setRotation(rotation);
    holder.add<RectShape>(CANVAS_SIZE + Vec2{24, 24}, Color::rgb(0xc9d1e0)).setY(8);
    holder.add<RectShape>(CANVAS_SIZE, Color::rgb(0xfffdf6));
    ManagedCanvas& canvas = holder.add<ManagedCanvas>(CANVAS_SIZE);
    canvas.setName(name);
    return canvas;
}

}  // namespace

void TestPainting::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.RW, screen.RH}, BACKGROUND).setPosition(screen.center());

    manager_ = std::make_unique<CanvasManager>();
    const double top = screen.CY - 120;
    manager_->addCanvas(addSheet(*layer, {screen.CX - (CANVAS_SIZE.x + GAP) / 2, top}, 1, 0, "painting_plain"));
    manager_->addCanvas(addSheet(*layer, {screen.CX + (CANVAS_SIZE.x + GAP) / 2, top}, 0.85, -12, "painting_turned"));
    manager_->createTouchEvent();

    toolbar_ = std::make_unique<BrushToolbar>(*layer, manager_.get());
    toolbar_->group().setPosition({screen.CX, screen.B - 110});
    toolbar_->setCanvasManager(manager_.get());
}

void TestPainting::onRemove() {
    if (manager_) manager_->clear();
    if (toolbar_) toolbar_->clear();
    TestBase::onRemove();
}

}  // namespace dz
