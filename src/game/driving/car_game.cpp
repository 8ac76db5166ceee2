// Running a level. Building it is in car_game_setup.cpp.
#include "game/driving/car_game.h"

#include "config/layout.h"
#include "config/platform.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "game/controls/controller.h"
#include "game/driving/finger_pan.h"
#include "game/popups/choice_popups.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "vehicle/train.h"

namespace dz {
namespace {

constexpr double PULSE_SCALE = 1.15;
constexpr Millis PULSE_TIME = 2000ms;
// Handed to the camera's `faceTo` when the view goes back to the vehicle in
// `resumeFromPanoramicView`.
constexpr double RETURN_GLIDE_RATIO = 0.01;

}  // namespace

void CarGame::onStart() {
    // Frames arrive from here on, though the level is revealed later by `startParse`. Until then
    // `safeBoundary` is empty, so `hasFallenOut` answers no.
    frames_ = engine().onFrame([this] { enterFrame(); });
    camera_->start();
}

void CarGame::startTracking() {
    camera_->startUpdate();
    controlView_->hide();
}

// A pause stops the whole step. Once the game is finished the vehicle is no longer driven and
// cannot fail, but its front bodies are still updated. Driving comes before the fall test, so a
// failure ends the frame's work.
void CarGame::enterFrame() {
    if (context().paused()) return;
    if (gameFinished) return mainCar_->updateFrontBodys();
    mainCar_->drive();
    if (hasFallenOut()) gameFailed();
}

// Both heights are in content coordinates, where y grows downwards, so moving the view does not
// change the answer. With no vehicle or no boundary yet, nothing has fallen.
bool CarGame::hasFallenOut() const {
    const Vehicle* driven = context().car.get();
    return driven && ranges_.safeBoundary &&
           driven->getFocusObject().localToContent().y > ranges_.safeBoundary->contentBounds().yMax;
}

// The frame subscription goes first, so the fall test cannot report the same fall again on the
// next frame. A failure during a pause is only remembered, because another popup may be open;
// `onResume` then calls this again, with `isPaused()` already false.
void CarGame::gameFailed() {
    frames_.cancel();
    if (gameFinished) return;
    isFailurePending_ = isPaused();
    if (isFailurePending_) return;
    pause();
    // The popup's callbacks hold the scene and not the game, since both of them make the scene
    // drop this game.
    popup_ = game_fail::create(
        scene_, stage(),
        {.onBack = [&scene = scene_] { scene.home(); }, .onReplay = [&scene = scene_] { scene.restart(); }});
    popup_->popup();
}

// The flag is kept even before the control view exists. Taking the controls away also cancels what
// is being held, or a finger already down would go on driving.
void CarGame::setCarControllable(bool controllable) {
    carControllable_ = controllable;
    if (!controlView_) return;
    if (controllable) return controlView_->show();
    controlView_->hide();
    controlView_->cancelAll();
}

// A refused touch returns false. If the controls are taken in the middle of a touch, its end is
// refused too, which loses nothing: `setCarControllable(false)` has already cancelled what was
// held.
bool CarGame::controlTouch(const TouchEvent& event, int driveDir) {
    if (!carControllable_) return false;
    if (event.phase == TouchPhase::Began) {
        context().car->setPower(true);
        context().car->setDriveDir(driveDir);
    }
    if (event.isOver()) controlView_->cancelAll();
    return true;
}

void CarGame::setViewSwitchBttnVisibility(bool visible) {
    if (scene_.viewSwitchBttn) scene_.viewSwitchBttn->setVisible(visible);
}

// Called when the guide is over: shows the overview button, allows finger panning and makes the
// button pulse. The scale is set back to 1 before measuring, so a repeated call does not start
// from an enlarged box.
void CarGame::onGuideOnComplete() {
    setViewSwitchBttnVisibility(true);
    addPinchZoom();
    if (!scene_.viewSwitchBttn) return;
    scene_.viewSwitchBttn->setScale(1);
    // At its largest it stays on the screen.
    const Rect box = scene_.viewSwitchBttn->contentBounds();
    // The box is grown about its centre by the pulse's own scale. A button 100 wide needs 115, so
    // one flush with the edge moves 7.5 inwards.
    scene_.viewSwitchBttn->translate(
        layout().parentMoveToFit(*scene_.viewSwitchBttn, Rect::around(box.center(), box.size() * PULSE_SCALE)));
    // It repeats forever on the scene's transition manager, which outlives this game on a replay.
    // `GameScene::openOverview` stops it, and so does `onExit`.
    viewButtonPulse_ = scene_.transMgr.add(*scene_.viewSwitchBttn, {.time = PULSE_TIME,
                                                                    .xScale = PULSE_SCALE,
                                                                    .yScale = PULSE_SCALE,
                                                                    .transition = easing::continuousLoop,
                                                                    .iterations = FOREVER});
}

// A second call changes nothing, and neither does one before `startParse` has measured the ranges.
void CarGame::addPinchZoom() {
    if (fingerPan_ || !ranges_.viewRange) return;
    // Looking round takes the controls, and gives them back: not while a mini-game or a tip holds them, which would
    // then come back in the middle of it, unless a view of the whole is open already.
    fingerPan_ = std::make_unique<FingerPan>(
        *context().ui->playGroup, *ranges_.viewRange, *camera_,
        [this] { return carControllable_ || camera_->isInPanOrPanoramicView(); },
        [this] {
            setCarControllable(false);
            sigEmit(SIGNAL_TO_PANVIEW, {});
        });
}

void CarGame::toPanoramicView() {
    if (!ranges_.panoramicViewRange) return;
    camera_->startPanoramicView(layout().center(), *ranges_.panoramicViewRange);
    setCarControllable(false);
}

// Puts the camera's focus and the vehicle's own offset in place before ending the pan, then glides
// to the vehicle. The controls, taken by the overview or by a finger pan, come back last.
void CarGame::resumeFromPanoramicView(Vehicle& car) {
    const CameraOffset offset = car.getCameraOffset();
    camera_->setFocusNow(car.getFocusObject());
    camera_->offsetPosition({offset.x, offset.y});
    camera_->stopPanView();
    camera_->faceTo(car.getFocusObject(), RETURN_GLIDE_RATIO);
    setCarControllable(true);
}

void CarGame::onPause() {
    physics().pause();
    for (const auto& level : context().levels()) {
        if (level) level->onPause();
    }
}

// A filled `safeBoundary` is the sign that `startParse` has run. Before that the world must stay
// paused, or a resume behind the curtain would set the vehicle moving early. The waiting failure
// comes last, because it pauses everything again.
void CarGame::onResume() {
    if (ranges_.safeBoundary) physics().resume();
    for (const auto& level : context().levels()) {
        if (level) level->onResume();
    }
    if (isFailurePending_) gameFailed();
}

// Replaces the base behaviour, adding a popup to the pause. Touches are cancelled before the early
// return, so held controls are released even when a popup is already open, and that popup is not
// replaced by a second one.
void CarGame::onSystemSuspend() {
    // The fingers are gone, and what they held must hear of it.
    touches().cancelAll();
    controlView_->cancelAll();
    if (isPaused() || gameFinished) return;
    pause();
    popup_ = game_pause::create(scene_, stage(),
                                {.onContinue = [this] { resume(); },
                                 .onBack = [&scene = scene_] { scene.home(); },
                                 .onReplay = [&scene = scene_] { scene.restart(); }});
    popup_->popup();
}

// Unlike the base class this does not resume the game: the pause popup's continue button does.
// Levels are told only where the platform says that something needs restoring.
void CarGame::onSystemResume() {
    if (!pf().isNeedToRestoreOnResume()) return;
    for (const auto& level : context().levels()) {
        if (level) level->onSystemResume();
    }
}

}  // namespace dz
