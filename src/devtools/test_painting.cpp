#include "devtools/test_painting.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "painting/snapshot_canvas.h"

namespace dz {
namespace {

constexpr Vec2 CANVAS_SIZE{760, 620};
constexpr Vec2 SMALL_SHEET{620, 620};
constexpr double GAP = 120;
constexpr Color BACKGROUND = Color::rgb(0xd4eeff);

/// A sheet of paper in `parent`, for a canvas to lie on.
Group& addPaper(Group& parent, Vec2 position, Vec2 size, double scale, double rotation) {
    Group& holder = parent.add<Group>();
    holder.setPosition(position);
    holder.setScaleXY({scale, scale});
    holder.setRotation(rotation);
    holder.add<RectShape>(size + Vec2{24, 24}, Color::rgb(0xc9d1e0)).setY(8);
    holder.add<RectShape>(size, Color::rgb(0xfffdf6));
    return holder;
}

ManagedCanvas& addSheet(Group& parent, Vec2 position, double scale, double rotation, const char* name) {
    ManagedCanvas& canvas = addPaper(parent, position, CANVAS_SIZE, scale, rotation).add<ManagedCanvas>(CANVAS_SIZE);
    canvas.setName(name);
    return canvas;
}

void caption(Group& layer, std::string text, Vec2 position) {
    auto& label = layer.add<Text>(TextOptions{.text = std::move(text), .fontSize = 44});
    label.setFillColor(Color::grey(0.25));
    label.setPosition(position);
}

}  // namespace

void TestPainting::init(const std::optional<DevPageOptions>& options) {
    const Layout& screen = layout();
    layer->add<RectShape>(Vec2{screen.RW, screen.RH}, BACKGROUND).setPosition(screen.center());
    const std::string experiment = options ? options->experiment : std::string(EXPERIMENTS[0]);
    if (experiment == "canvases") return canvases();
    managed();
}

void TestPainting::managed() {
    const Layout& screen = layout();
    manager_ = std::make_unique<CanvasManager>();
    const double top = screen.CY - 120;
    manager_->addCanvas(addSheet(*layer, {screen.CX - (CANVAS_SIZE.x + GAP) / 2, top}, 1, 0, "painting_plain"));
    manager_->addCanvas(addSheet(*layer, {screen.CX + (CANVAS_SIZE.x + GAP) / 2, top}, 0.85, -12, "painting_turned"));
    manager_->createTouchEvent();

    toolbar_ = std::make_unique<BrushToolbar>(*layer, manager_.get());
    toolbar_->group().setPosition({screen.CX, screen.B - 110});
    toolbar_->setCanvasManager(manager_.get());
}

void TestPainting::canvases() {
    const Layout& screen = layout();
    const double step = SMALL_SHEET.x + 80;
    const Vec2 first{screen.CX - step, screen.CY + 40};
    const auto sheet = [&](int column, const char* title) -> Group& {
        const Vec2 at = first + Vec2{step * column, 0};
        caption(*layer, title, at - Vec2{0, SMALL_SHEET.y / 2 + 70});
        return addPaper(*layer, at, SMALL_SHEET, 1, 0);
    };

    SnapshotCanvas& discs = SnapshotCanvas::create(sheet(0, "soft discs"), SMALL_SHEET,
                                                   SoftCircleBrush(14, Color::rgb(0x2a7de1).withAlpha(0.7)));
    discs.setName("painting_discs");
}

void TestPainting::onRemove() {
    if (manager_) manager_->clear();
    if (toolbar_) toolbar_->clear();
    TestBase::onRemove();
}

}  // namespace dz
