/*
 * Shows a shape on a sheet and measures how far a finger goes round its centre. `touch` steers the
 * cut: the first contact starts it, each move adds a signed angle to `turned_`, and a full turn
 * either way hands the shape to `complete`. `lastAngle_` holds the previous direction and also
 * tells whether a cut is running, so it has to be reset whenever one ends.
 */
#include "game/popups/scissors_cut.h"

#include <cmath>
#include <numbers>

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/input/touches.h"
#include "game/models/sound_manager.h"
#include "skeleton/view/spine_animation.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr Color DIMMER{0.2, 0.2, 0.25, 0.45};
constexpr Color SHEET = Color::rgb(0xfffdf6);
constexpr Color TRAIL = Color::rgb(0x9b6bea);
constexpr double SHEET_CORNER = 40;
constexpr double TRAIL_DOT = 9;
constexpr double TRAIL_GAP = 18;
constexpr double WAY_ROUND = 360;
constexpr double CLOSE_GAP = 30;

}  // namespace

ScissorsCut::ScissorsCut(const CutSceneOptions& options) {
    setName("cut_scene");
    auto& dimmer = add<RectShape>(layout().size(), DIMMER);
    dimmer.setPosition(layout().center());
    // Swallows touches beside the sheet, so that they don't reach what lies below.
    dimmer.onTouch([](const TouchEvent&) { return true; });

    sheet_ = add<Group>();
    sheet_->setPosition(layout().center());
    auto& paper = sheet_->add<RoundedRectShape>(SHEET_SIZE, SHEET_CORNER);
    paper.setFillColor(SHEET);
    // The paper has to stay the sheet's first child, since `touch` sets the focus on `child(0)`.
    paper.onTouch([this](const TouchEvent& event) { return touch(event); });

    // The path is the whole of the skeleton's folder.
    shape_ = sheet_->add<SpineAnimation>(options.coursePath, SpineOptions{.spineSourceDir = ""});
    shape_->setName("cut_shape");
    if (options.fit) {
        const Vec2 size = shape_->contentSize();
        // A shape without a size is left unscaled, as it would divide by zero. One of 700 by 1000
        // gets min(2, 1) * 0.7 = 0.7.
        if (size.x > 0 && size.y > 0)
            shape_->setScale(std::min(SHEET_SIZE.x / size.x, SHEET_SIZE.y / size.y) * FIT_SHARE);
    }
    // Taken once, after scaling, in the coordinates of the touches: moving the sheet or the shape
    // later would leave it behind.
    centre_ = shape_->contentBounds().center();
    trail_ = sheet_->add<Group>();

    auto& close = ui::newButton(
        *sheet_,
        {.image = image("/scene/level_select/close.png"), .overScale = 0.95, .onRelease = [this] { cancel(); }});
    close.setName("cut_close");
    close.setPosition(
        {SHEET_SIZE.x / 2 - close.width() / 2 - CLOSE_GAP, -SHEET_SIZE.y / 2 + close.height() / 2 + CLOSE_GAP});
}

ScissorsCut::~ScissorsCut() = default;

bool ScissorsCut::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(sheet_->child(0), event.id);
        beginCut(event.position);
        return true;
    }
    // Swallows what still arrives from a finger whose cut has already ended.
    if (!lastAngle_) return true;
    if (event.isOver()) {
        stopCut();
        return true;
    }
    leaveTrail(event.position);
    const Vec2 away = event.position - centre_;
    const double angle = std::atan2(away.y, away.x) * 180 / std::numbers::pi;
    double step = angle - *lastAngle_;
    // Angles jump at 180 degrees: going from 170 to -170 gives -340, which becomes the true step
    // of 20.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    // Steps keep their sign, so moving back undoes progress and wiggling on one side never adds up
    // to a turn.
    turned_ += step;
    lastAngle_ = angle;
    if (std::abs(turned_) < WAY_ROUND) return true;

    // Clearing `lastAngle_` before the shape is handed over keeps later moves of the same finger
    // from completing again.
    stopCut();
    // Cut out: the shape leaves the sheet for whoever opened the scene.
    SpineAnimation& cutout = *shape_;
    complete(cutout);
    return true;
}

void ScissorsCut::beginCut(Vec2 point) {
    const Vec2 away = point - centre_;
    lastAngle_ = std::atan2(away.y, away.x) * 180 / std::numbers::pi;
    turned_ = 0;
    trail_->removeChildren();
    snipping_ = SmallSoundManager().cut();
    leaveTrail(point);
}

void ScissorsCut::leaveTrail(Vec2 point) {
    const Vec2 local = trail_->contentToLocal(point);
    // Dots closer than the gap to the last one are skipped, so a slow finger doesn't pile them up.
    if (trail_->numChildren() > 0 && trail_->child(trail_->numChildren() - 1).position().distanceTo(local) < TRAIL_GAP)
        return;
    auto& dot = trail_->add<CircleShape>(TRAIL_DOT);
    dot.setFillColor(TRAIL);
    dot.setPosition(local);
}

void ScissorsCut::stopCut() {
    lastAngle_.reset();
    if (snipping_) snipping_.stop();
    if (trail_) trail_->removeChildren();
}

}  // namespace dz
