/*
 * Puts together a dimmed backdrop, a sheet, a faint figure, a canvas and a done button, and leaves
 * the painting to a CanvasManager it owns. The canvas takes strokes only once start has been
 * called; hide ends them, and finish hides the layer and then signals the object.
 */
#include "painting/doodle_layer.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/time/tweens.h"
#include "painting/canvas_manager.h"
#include "skeleton/view/spine_animation.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr Color SHEET = Color::rgb(0xfffdf6);
constexpr double SHEET_CORNER = 40;
constexpr double FIGURE_ALPHA = 0.45;  // a guide to draw over, not the drawing
constexpr double FIGURE_SCALE = 2.2;
constexpr Color DIMMER{0.2, 0.2, 0.25, 0.45};
constexpr Color CRAYON = Color::rgb(0x2f9bf0);
constexpr double CRAYON_SCALE = 0.5;
constexpr double DONE_GAP = 40;

}  // namespace

DoodleLayer::DoodleLayer(LevelContext&, const std::string& config, DisplayObject& object)
    : object_(object), manager_(std::make_unique<CanvasManager>()) {
    setName("doodle_layer");
    // The level waits, dimmed and out of reach, while the child draws.
    auto& dimmer = add<RectShape>(layout().size(), DIMMER);
    dimmer.setPosition(layout().center());
    dimmer.onTouch([](const TouchEvent&) { return true; });
    Group& sheet = add<Group>();
    sheet.setPosition(layout().center());
    sheet.add<RoundedRectShape>(SHEET_SIZE, SHEET_CORNER).setFillColor(SHEET);
    auto& figure = sheet.add<SpineAnimation>(config);
    figure.setAlpha(FIGURE_ALPHA);
    figure.setScale(FIGURE_SCALE);
    auto& canvas = sheet.add<ManagedCanvas>(SHEET_SIZE);
    canvas.setName("doodle_canvas");
    manager_->addCanvas(canvas);
    manager_->setBrushColor(CRAYON);
    // Gives a disc of radius 12. The brush type stays at the manager's default, which is not the
    // eraser, so the crayon colour is used.
    manager_->setBrushSize(CRAYON_SCALE);

    auto& done = ui::newButton(
        sheet, {.image = image("/scene/common/next.png"), .overScale = 0.95, .onRelease = [this] { finish(); }});
    done.setName("doodle_done");
    // Measured from the sheet's middle: a button of 120 by 100 goes to (600, 410), 40 from both
    // edges.
    done.setPosition({SHEET_SIZE.x / 2 - done.width() / 2 - DONE_GAP, SHEET_SIZE.y / 2 - done.height() / 2 - DONE_GAP});
}

// Defined here because the header only declares CanvasManager, and unique_ptr needs the full type
// to delete it.
DoodleLayer::~DoodleLayer() = default;

void DoodleLayer::show(Millis time) {
    setVisible(true);
    setAlpha(0);
    tweens().add(*this, {.time = time, .alpha = 1});
}

void DoodleLayer::hide() {
    // A fade still running would otherwise go on changing the hidden layer.
    tweens().cancel(*this);
    manager_->removeTouchEvent();
    setVisible(false);
}

void DoodleLayer::start() {
    manager_->createTouchEvent();
}

void DoodleLayer::finish() {
    // Hiding comes first, so listeners find the layer already out of the way. The object may be
    // gone by now, hence the check.
    hide();
    if (object_) object_->ensure<DoodleFinished>().finished.emit();
}

}  // namespace dz
