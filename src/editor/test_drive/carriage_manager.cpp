// The course of a test drive. Its level is built and cleared in carriage_manager_level.cpp.
#include "editor/test_drive/carriage_manager.h"

#include "bricks/storage/save.h"
#include "config/app_config.h"
#include "editor/dragging/piece_drag.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "editor/steps/step_controller.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "game/controls/controller.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/host/game_sound_manager.h"
#include "level/loader_manager.h"
#include "ui/buttons/button_group.h"
#include "ui/components/button.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// The toolbar leaves first, so that the saving does not make it stutter.
constexpr Millis SAVE_DELAY = 110ms;
// The waits and flights of a drive follow one another on timerMgr_ and transMgr_, so changing one
// of these times shifts each step after it.
constexpr Millis TAKE_OFF_DELAY = 100ms;
constexpr Millis FADE_IN_TIME = 400ms;
constexpr Millis FLIGHT_TIME = 500ms;
constexpr Millis CONTROLS_DELAY = 200ms;
constexpr Millis BRAKING_TIME = 300ms;
constexpr Millis TURN_DELAY = 10ms;
constexpr Millis TURN_TIME = 180ms;
constexpr Millis FADE_OUT_TIME = 200ms;
constexpr Millis SETTLE_TIME = 100ms;

/// The size of a vehicle in a level, against its size on the grid.
constexpr double LEVEL_SCALE = 0.525;
/// The highest that the road may lie on the screen with the scenery still standing on it.
constexpr double SCENERY_GROUND_Y = 1420;
// Handed to faceTo() when the drive begins, while the damping below goes to the car as soon as the
// drive is called off.
constexpr double CAMERA_GLIDE_RATIO = 0.01;
constexpr double BRAKING_DAMPING = 50;

}  // namespace

// From the grid to the level.

void CarriageManager::startRunToNextScene(TestDriveEvents events) {
    // This comes before the check, so a call during a drive still shows the grid lines; it changes
    // nothing else, and its events are dropped.
    page_.gridsGroup().setVisible(true);
    if (std::exchange(isStarted_, true)) return;
    events_ = std::move(events);

    // The back button is gone while the vehicle is saved and flown. Its earlier state is kept, as
    // startDriving() and giveUp() must restore it and not simply show it.
    ButtonGroup& backstep = page_.stepController().getBackstepButton();
    wasBackstepVisible_ = backstep.isVisible();
    backstep.setVisible(false);
    timerMgr_.setTimeout(SAVE_DELAY, [this] {
        const auto onSaved = [this](const std::string& documentName) { loadLevel(documentName) ? launch() : giveUp(); };
        const auto onFail = [stage = Handle{this}] {
            if (stage) stage->giveUp();
        };
        saveToFile(page_.saveContext(), page_.buildGroup(), onSaved, onFail, true);
    });
}

// Sets the stage while the built vehicle is still on the grid: physics rests and the level's car
// is hidden until startDriving(). The camera is updated once before the start mark's place on the
// screen is read. The background can only move up: a mark at 1300 shifts it by 1300 - 1420 = -120,
// and one at 1500 leaves it at 0.
void CarriageManager::launch() {
    physics().pause();
    car_->setVisible(false);
    camera_->start();
    camera_->update();
    // A machine's view has the road high on the screen, where it would bury the town behind it.
    ctx_->ui->bkgGroup->setY(std::min(0.0, levelLoader_->carPosMark->localToContent().y - SCENERY_GROUND_Y));
    timerMgr_.setTimeout(TAKE_OFF_DELAY, [this] {
        page_.gridsGroup().setVisible(false);
        transMgr_.add(*ctx_->ui->bkgGroup, {.time = FADE_IN_TIME, .alpha = 1});
        transMgr_.add(*ctx_->ui->playGroup, {.time = FADE_IN_TIME, .alpha = 1});
        transitionCarToRailway();
    });
}

// Flies the bricks themselves, not the level's car, so that their bottom centre lands on the start
// mark. With a foot at (400, 600) and the mark at (1000, 1400), the foot shrinks to (210, 315) and
// the group goes to (790, 1085).
void CarriageManager::transitionCarToRailway() {
    PieceGroup& built = page_.buildGroup();
    for (Piece* piece : piecesOf(built)) PieceDrag::setTouchable(*piece, false);

    const Rect bounds = built.contentBounds();
    const Vec2 foot{bounds.center().x, bounds.yMax};
    const Vec2 place = levelLoader_->carPosMark->localToContent() - foot * LEVEL_SCALE;
    transMgr_.add(built, {.time = FLIGHT_TIME,
                          .x = place.x,
                          .y = place.y,
                          .xScale = LEVEL_SCALE,
                          .yScale = LEVEL_SCALE,
                          .onComplete = [this] { startDriving(); }});
}

// Swaps the flown bricks for the level's car in one go, so that the one seems to become the other,
// and lets physics run again after the pause in launch().
void CarriageManager::startDriving() {
    page_.buildGroup().setVisible(false);
    car_->setVisible(true);
    physics().resume();
    frames_ = engine().onFrame([this] { car_->drive(); });
    camera_->startUpdate();
    camera_->faceTo(car_->getFocusObject(), CAMERA_GLIDE_RATIO);

    ButtonGroup& backstep = page_.stepController().getBackstepButton();
    backstep.setVisible(wasBackstepVisible_);
    // The step bar takes a moment to go back, in which the vehicle may still roll into the goal.
    backstepWatch_ =
        component::get<Button>(backstep)->onRelease.connect([this](const TouchEvent&) { sigClear(ARRIVAL); });
    // Both the level's goal and the skip button send this signal. It is cleared when a drive is
    // called off, so that a late arrival cannot start a second return.
    sigRegisterOnce(ARRIVAL, *this, [this](const Properties&) { arrive(); });
    timerMgr_.setTimeout(CONTROLS_DELAY, [this] { handOverControls(); });
}

// Runs on timerMgr_, so a drive that ends within CONTROLS_DELAY never gets here. The skip button
// must exist by then, which takes an earlier initLevel().
void CarriageManager::handOverControls() {
    setCarControllable(true);
    car_->handleAllAnimations(true);
    skipButton_->setVisible(appConfig().testMode || appConfig().debug);
    skipButton_->toFront();
    reportStarted();
}

// The callback is taken out before it is called, so the page hears it once per drive, even though
// handOverControls(), arrive() and giveUp() all report.
void CarriageManager::reportStarted() {
    if (const Callback onStarted = std::exchange(events_.onStarted, {})) onStarted();
}

// Cancelling the timers may drop a pending handOverControls(), hence the report right after it.
// With onTestLevelComplete the drive still counts as running and the back button stays disabled;
// otherwise the return starts here and enables it at the end.
void CarriageManager::arrive() {
    timerMgr_.cancelAll();
    reportStarted();
    setBackstepEnabled(false);
    updateCurrentSave(*page_.scene().saveInfo());
    if (events_.onTestLevelComplete) {
        setCarControllable(false);
        return events_.onTestLevelComplete();
    }
    cancelRunToNextScene([this] {
        setBackstepEnabled(true);
        events_.onReturned();
    });
}

// Ends a drive that never took off. The vehicle has not been moved yet, so flyBack() has no
// distance to cover and mainly carries the order of the remaining steps. The button is visible
// again at once but disabled until they are done.
void CarriageManager::giveUp() {
    page_.stepController().getBackstepButton().setVisible(wasBackstepVisible_);
    setBackstepEnabled(false);
    isStarted_ = false;
    clearLevel();
    timerMgr_.setTimeout(BRAKING_TIME, [this] {
        page_.showGridsGroupOnTestComplete();
        flyBack([this] {
            finishReturn([this] {
                setBackstepEnabled(true);
                reportStarted();
                events_.onFailed();
            });
        });
    });
}

// And back.

void CarriageManager::cancelRunToNextScene(Callback onDone) {
    // Clearing the flag first also makes setCarControllable() refuse the controls from here on.
    if (!std::exchange(isStarted_, false)) {
        ctx_->ui->bkgGroup->setAlpha(0);
        return finishReturn(onDone);
    }

    page_.gridsGroup().setVisible(false);
    sigClear(ARRIVAL);
    // Two sets of timers have to stop: the drive's own steps, and those that the level has
    // started.
    timerMgr_.cancelAll();
    ctx_->timerMgr.cancelAll();
    stopCar();

    const Callback settle = [this, onDone] {
        clearLevel();
        timerMgr_.setTimeout(SETTLE_TIME, [this, onDone] { finishReturn(onDone); });
    };
    // Old transitions are dropped just before the return adds its own for the same groups, so that
    // the two do not pull against each other.
    timerMgr_.setTimeout(BRAKING_TIME, [this, settle] {
        transMgr_.cancelAll();
        ctx_->transMgr.cancelAll();
        turnUpright([this, settle] { flyBack(settle); });
    });
}

// There is no car yet when a drive is called off before its level is built.
void CarriageManager::stopCar() {
    if (!car_) return;
    car_->stop({});
    car_->setCarDamping(BRAKING_DAMPING);
    car_->handleAllAnimations(false);
    camera_->stopUpdate();
    ctx_->sndMgr->carMoveStop();
    setCarControllable(false);
}

// Goes on by a timer and not by the transition's end, so the return also continues without a car.
// Both take 10 + 180 = 190 ms.
void CarriageManager::turnUpright(Callback onUpright) {
    skipButton_->setVisible(false);
    if (car_) transMgr_.add(car_->getBody(), {.time = TURN_TIME, .delay = TURN_DELAY, .rotation = 0});
    timerMgr_.setTimeout(TURN_DELAY + TURN_TIME, std::move(onUpright));
}

// The reverse of startDriving(). The background and then the level fade in 200 + 200 = 400 ms, so
// they are gone before the flight of 500 ms ends and its callback may clear the level.
void CarriageManager::flyBack(Callback onBack) {
    frames_.cancel();
    if (car_) car_->setVisible(false);
    PieceGroup& built = page_.buildGroup();
    built.setVisible(true);
    transMgr_.add(built,
                  {.time = FLIGHT_TIME, .x = 0, .y = 0, .xScale = 1, .yScale = 1, .onComplete = std::move(onBack)});
    transMgr_.add(*ctx_->ui->bkgGroup, {.time = FADE_OUT_TIME, .alpha = 0, .onComplete = [this] {
                                            page_.showGridsGroupOnTestComplete();
                                            transMgr_.add(*ctx_->ui->playGroup, {.time = FADE_OUT_TIME, .alpha = 0});
                                        }});
}

// The page resumes after the callback, so it already finds whatever the callback has changed.
void CarriageManager::finishReturn(const Callback& onDone) {
    onDone();
    page_.onSystemResume();
}

// What the level and the page ask.

void CarriageManager::setCarControllable(bool controllable) {
    // There are no controls until loadLevel() has succeeded once.
    if (!ctrlUI_) return;
    // A script of the level may ask while the vehicle is already on its way back.
    if (controllable && isStarted_) return ctrlUI_->show();
    ctrlUI_->hide();
    ctrlUI_->cancelAll();
}

void CarriageManager::restoreLevelTextures() {
    for (const auto& level : ctx_->levels()) {
        if (level) level->onSystemResume();
    }
}

void CarriageManager::setBackstepEnabled(bool isEnabled) const {
    Button& button = *component::get<Button>(page_.stepController().getBackstepButton());
    isEnabled ? button.enable() : button.disable();
}

}  // namespace dz
