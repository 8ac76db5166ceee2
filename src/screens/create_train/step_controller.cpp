/*
 * Places the buttons of the create-train scene in its top corners and moves the scene from
 * choosing carriages to choosing a sound. A press moves `control_` first; `changeStep` then blocks
 * touches and slides the buttons out, and when they return `onStep` copies the step into `step_`
 * and applies it. Until then `step_` still holds the old step. `next` and an applied
 * `setCurrentStep` skip the slides and go straight to `onStep`.
 */
#include "screens/create_train/step_controller.h"

#include "config/layout.h"
#include "foundation/display/display_ext.h"
#include "foundation/time/entrances.h"
#include "foundation/touch/blockers.h"
#include "screens/create_train/create_train_scene.h"
#include "screens/menu/corners.h"
#include "ui/animation/pulses.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Millis BREATH_TIME = 800ms;
constexpr double BREATH = 0.06;
constexpr Millis FADE_TIME = 150ms;
constexpr Millis SWAP_TIME = 400ms;
/// Of the hidden home button above the top edge, in its heights.
constexpr double HIDDEN_RISE = 0.6;

}  // namespace

TrainStepController::TrainStepController(CreateTrainScene& scene) : scene_(scene) {
    addHomeButton();
    backstep_ = addCornerButton(*this, TopCorner::Left, menuButton(scene, "/scene/common/back1.png", [this] {
        control_.backward();
        changeStep();
    }));
    nextstep_ =
        addCornerButton(*this, TopCorner::Right, menuButton(scene, "/scene/common/next.png", [this] { delayNext(); }));
    go_ = addCornerButton(*this, TopCorner::Right,
                          menuButton(scene, "/scene/draw/layout/ui3-sure-1.png", [this] { scene_.go(); }));
    // Which may move it in, before its place is kept.
    ui::breath(*go_, BREATH_TIME, BREATH, &pulses_);

    const auto slides = [this](DisplayObject& object, Vec2 direction) {
        // The way out is one whole size of the object: a button 100 wide at the right moves 100
        // further right.
        sliders_.push_back({object, object.position(), object.size() * direction});
    };
    slides(*go_, {1, 0});
    slides(*nextstep_, {1, 0});
    slides(*backstep_, {-1, 0});
    slides(*triggerParent_, {0, -1});

    // The next button fades away until the scene reports that the train may go on.
    setCanGoToNextStep(false);
}

void TrainStepController::addHomeButton() {
    triggerParent_ = add<Group>();
    auto& home = triggerParent_->add<Group>();
    ui::newButton(home, menuButton(scene_, "/scene/common/ui2-back-1.png", [this] { scene_.back(); }));
    const Vec2 shown = cornerSlot(TopCorner::Left, home.size());
    home.setPosition(shown);
    backTrigger_ =
        ui::addLeftTopHiddenTrigger({scene_.sndMgr, timerMgr_, slides_}, *triggerParent_, home, shown,
                                    {shown.x, layout().T - HIDDEN_RISE * home.height()}, "/scene/common/ui1-shou1.png");
    leftTopDetector_ =
        ui::addScreenHiddenDetect({home, backTrigger_.trigger()}, [trigger = backTrigger_] { trigger.hide(); });
}

// The detector's callback holds a copy of the home trigger, so it is taken down along with the
// controller.
void TrainStepController::onRemove() {
    if (leftTopDetector_) leftTopDetector_->removeSelf();
}

void TrainStepController::next() {
    control_.forward();
    onStep();
}

void TrainStepController::delayNext() {
    // The button stays visible while it fades out, so the scene is asked again before the step
    // moves.
    if (!scene_.checkCanGoToNextStep()) return;
    control_.forward();
    changeStep();
}

void TrainStepController::setCurrentStep(Step step, bool apply) {
    control_.setStep(static_cast<int>(step));
    // Set here as well as in `onStep`, so that `getCurrentStep` is right even without `apply`.
    step_ = step;
    if (apply) onStep();
}

void TrainStepController::changeStep() {
    stopTouch(true);
    // The blocker covers the screen for new touches; those already under way are cancelled
    // separately.
    cancelAllTouchEvent(scene_.view());
    swapShow([this] {
        stopTouch(false);
        onStep();
    });
}

void TrainStepController::onStep() {
    // Must come first: `setCanGoToNextStep` and the lines below decide by `step_`.
    step_ = static_cast<Step>(control_.step);
    setCanGoToNextStep(control_.canForward());
    backstep_->setVisible(false);
    go_->setVisible(step_ == Step::Sound);
    if (step_ == Step::Carriage) return backTrigger_.hide();
    // On the sound step the button goes at once, without waiting for the fade that was started
    // above.
    nextstep_->setVisible(false);
    scene_.prepareToSelectSound();
}

void TrainStepController::setCanGoToNextStep(bool can) {
    const bool isShown = can && step_ == Step::Carriage;
    // A fade in needs the button visible from the start; a fade out hides it only on completion,
    // or nothing of the fade would be seen.
    if (isShown) nextstep_->setVisible(true);
    // Otherwise an earlier fade could finish later and set the visibility of an older call.
    pulses_.cancel(*nextstep_);
    pulses_.add(*nextstep_, {.time = FADE_TIME, .alpha = isShown ? 1 : 0, .onComplete = [this, isShown] {
                                 nextstep_->setVisible(isShown);
                             }});
}

void TrainStepController::stopTouch(bool stop) {
    // The old blocker goes first, so repeated calls do not pile blockers up.
    if (blocker_) blocker_->removeSelf();
    if (!stop) return;
    blocker_ = ui::addTouchArea(*this, layout().size(), layout().center());
    blocker_->onTouch(TOUCH_BLOCKER);
}

void TrainStepController::hide() {
    for (const Slider& slider : sliders_) {
        // Counted from the kept place and not from the present one, so hiding twice does not carry
        // a button further away.
        const Vec2 away = slider.initPos + slider.way;
        objectTransOut(*slider.object, {.x = away.x, .y = away.y, .transMgr = &slides_});
    }
}

void TrainStepController::show(Millis delay) {
    for (const Slider& slider : sliders_) {
        objectTransIn(*slider.object,
                      {.delay = delay, .x = slider.initPos.x, .y = slider.initPos.y, .transMgr = &slides_});
    }
}

void TrainStepController::swapShow(Callback onSwapped) {
    hide();
    timerMgr_.setTimeout(SWAP_TIME, [this, onSwapped = std::move(onSwapped)] {
        // The slides back have been started when the callback runs, so a step is applied while its
        // buttons are coming in.
        show();
        if (onSwapped) onSwapped();
    });
}

}  // namespace dz
