/*
 * Switches the editor between the block step and the attach step, and owns the buttons in the top
 * corners that belong to them. `control_` counts the steps and `step_` follows it; onStep then has
 * the page prepare itself and shows the buttons that fit. A change made by a button first slides
 * the controls out under a touch blocker, and is carried out once they are told to return. Each
 * sliding object has its shown and hidden places in `slides_`, which hide and show run through.
 */
#include "editor/steps/step_controller.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/connect_text.h"
#include "config/platform.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "editor/placing.h"
#include "foundation/display/display_ext.h"
#include "foundation/time/entrances.h"
#include "shell/host/kestro_view_event_manager.h"
#include "ui/animation/pulses.h"
#include "ui/buttons/button_group.h"

namespace dz {
namespace {

constexpr double PRESSED_SCALE = 0.95;
constexpr Millis SWAP_TIME = 400ms;
constexpr Millis BREATH_TIME = 800ms;
constexpr double BREATH_DEPTH = 0.06;
/// Of the hidden home button's centre above the top edge, in its own heights.
constexpr double HOME_RISE = 0.6;
constexpr Color CONTINUE_TINT = Color::rgb(0x70c6e4);
constexpr Vec2 LEFT{-1, 0}, RIGHT{1, 0}, UP{0, -1};

/// Where the button stands in the top corner on that side.
Vec2 cornerOf(const ButtonGroup& button, Vec2 side) {
    // The centre lies half a face plus the blank space from the edges: a face 100 wide with a
    // blank of 20 stands 70 in.
    const Vec2 inset = button.defaultFace().size() / 2 + Vec2{appConfig().blankSpace, appConfig().blankSpaceY};
    return {layout().CX + side.x * (layout().RW / 2 - inset.x), layout().T + inset.y};
}

/// Stands it in that corner, with its touch area clear of the screen's corner.
void putInCorner(ButtonGroup& button, Vec2 side) {
    button.setPosition(cornerOf(button, side));
    button.translate(layout().parentMoveToFit(button));
}

}  // namespace

StepController::StepController(BuildPage& page) : page_(page) {
    createButtons();
    createHomeButton();
}

void StepController::createButtons() {
    DrawScene& scene = page_.scene();
    go_ = addButton(*this, "/scene/draw/layout/ui3-sure-1.png", [&scene] { scene.go(); });
    backstep_ = addButton(*this, "/scene/common/back1.png", [this] {
        // The counter moves at once, but `step_` and the page follow after the swap.
        control_.backward();
        swapSteps([this] { onStep(); });
    });
    nextstep_ = addButton(*this, "/scene/common/next.png", [this] {
        if (page_.scene().checkCanGoToNextStep()) delayNext();
    });
    for (const auto& [button, side] : {std::pair{go_, RIGHT}, {backstep_, LEFT}, {nextstep_, RIGHT}}) {
        putInCorner(*button, side);
        // Which may move it in, before its place is kept.
        if (button == go_) ui::breath(*go_, BREATH_TIME, BREATH_DEPTH, &breathing_);
        button->setVisible(false);
        addSlide(*button, side);
    }

    // Elsewhere `continueBttn_` stays null, which setContinueVisible allows for.
    if (!pf().isHarmonyOS()) return;
    continueBttn_ = addButton(*this, "/scene/draw/continue.png", [this] { continueElsewhere(); });
    continueBttn_->defaultFace().as<Shape>()->setFillColor(CONTINUE_TINT);
    // Beside the corner that the go and next buttons share, its touch area as far from theirs as they are from the
    // edge.
    const double besideCorner =
        std::min(go_->contentBounds().xMin, nextstep_->contentBounds().xMin) - BREATH_DEPTH * go_->contentWidth() / 2;
    // From the button's position to the right edge of its bounds, touch area included.
    const double halfWidth = continueBttn_->contentBounds().xMax - continueBttn_->x();
    continueBttn_->setPosition({besideCorner - appConfig().blankSpace - halfWidth, go_->y()});
    addSlide(*continueBttn_, UP);
}

// The home button waits above the screen's top edge, and `backTrigger_` moves it between there and
// its corner. The trigger's group is what joins the slides, so the home button's own moves are not
// mixed up with those of hide and show.
void StepController::createHomeButton() {
    auto& homeGroup = add<Group>();
    auto& home = addButton(homeGroup, "/scene/common/ui2-back-1.png", [this] { page_.scene().back(); });
    const Vec2 shown = cornerOf(home, LEFT);
    const Vec2 hidden{shown.x, layout().T - HOME_RISE * home.height()};
    homeGroup.setPosition(shown);
    // Stays in the corner while the home button moves, so the detector has a fixed area to go by.
    auto& homeArea = ui::addTouchArea(*this, home.size(), shown);

    auto& triggerParent = add<Group>();
    backTrigger_ = ui::addLeftTopHiddenTrigger({page_.scene().sndMgr, timerMgr_, transMgr_}, triggerParent, homeGroup,
                                               shown, hidden);
    leftTopDetector_ = ui::addScreenHiddenDetect({homeArea, backTrigger_.trigger()}, [this] { backTrigger_.hide(); });
    backTrigger_.hide();
    addSlide(triggerParent, UP);
}

ButtonGroup& StepController::addButton(Group& parent, std::string_view picture, Callback onRelease) {
    return ui::newButton(parent, {.image = image(picture),
                                  .overScale = PRESSED_SCALE,
                                  .onPress = [this] { page_.scene().sndMgr->tap(); },
                                  .onRelease = std::move(onRelease)});
}

// The object must already stand in its final place, since that is kept as the shown one. It slides
// by its own size plus the blank space: 100 wide with a blank of 20, it goes 120 to the side.
void StepController::addSlide(DisplayObject& object, Vec2 direction) {
    const Vec2 way = object.size() + Vec2{appConfig().blankSpace, appConfig().blankSpaceY};
    slides_.push_back({object, object.position(), object.position() + direction * way});
}

void StepController::continueElsewhere() {
    page_.scene().onRemoteContinue([owner = Handle{this}](const BodyShapes* shapes) {
        // The answer may come after this controller is gone, or without shapes.
        if (!owner || !shapes) return;
        hostBridge().showSelectDeviceDialog(
            *owner,
            {.title = std::string(connect_text::get("common", "devices_title_continue")),
             .onSelect = [](const HostEvent& chosen) { host_requests::continueAbility(chosen.field("deviceId")); }});
    });
}

// Steps.

void StepController::setCanGoToNextStep(bool canGo) {
    // The button's visibility is itself the record of whether the next step is open; checkNextStep
    // reads it back.
    nextstep_->setVisible(canGo && step_ == Step::Block);
}

bool StepController::checkNextStep() const {
    return nextstep_->isVisible();
}

// Without `apply`, the counter and `step_` change, but neither the page nor the other buttons do.
void StepController::setCurrentStep(Step step, bool apply) {
    control_.setStep(static_cast<int>(step));
    step_ = step;
    if (apply) onStep();
}

void StepController::next() {
    control_.forward();
    onStep();
}

void StepController::delayNext() {
    control_.forward();
    swapSteps([this] { onStep(); });
}

void StepController::swapSteps(Callback onSwapped) {
    // Blocks new touches and cancels those under way, so that no finger acts on a step that is
    // being left. The block is lifted before `onSwapped` runs.
    stopTouch(true);
    cancelAllTouchEvent(page_.scene().view());
    swapShow([this, onSwapped = std::move(onSwapped)] {
        stopTouch(false);
        onSwapped();
    });
}

void StepController::followCounter() {
    // Has to come first, as setCanGoToNextStep looks at `step_`.
    step_ = static_cast<Step>(control_.step);
    setCanGoToNextStep(control_.canForward());
    backstep_->setVisible(control_.canBackward());
}

void StepController::onStep() {
    followCounter();
    setContinueVisible(step_ == Step::Block);
    if (step_ == Step::Block) {
        // followCounter has just decided this. The button is hidden while the page gets ready, and
        // the page's callback restores it.
        const bool wasVisible = checkNextStep();
        nextstep_->setVisible(false);
        page_.prepareToBlock([this, wasVisible] { nextstep_->setVisible(wasVisible); });
        showBlockButtons();
    } else {
        // The go button waits for the page to be ready, and so does the continue button, which was
        // hidden above.
        page_.prepareToAttach([this] {
            go_->setVisible(true);
            setContinueVisible(true);
        });
        backTrigger_.trigger().setVisible(false);
    }
}

void StepController::showBlockButtons() {
    backTrigger_.hide();
    backTrigger_.trigger().setVisible(true);
    go_->setVisible(false);
}

void StepController::setContinueVisible(bool isVisible) {
    if (continueBttn_) continueBttn_->setVisible(isVisible);
}

// Sliding.

void StepController::hide() {
    for (const auto& [object, shown, hidden] : slides_) {
        objectTransOut(*object, {.x = hidden.x, .y = hidden.y, .transMgr = &transMgr_});
    }
}

void StepController::show(Millis delay) {
    for (const auto& [object, shown, hidden] : slides_) {
        objectTransIn(*object, {.delay = delay, .x = shown.x, .y = shown.y, .transMgr = &transMgr_});
    }
}

void StepController::swapShow(Callback onSwapped) {
    hide();
    isInSwapShow_ = true;
    timerMgr_.setTimeout(SWAP_TIME, [this, onSwapped = std::move(onSwapped)] {
        // The controls start back before `onSwapped` runs, so the step's changes of visibility
        // fall on buttons that are sliding in.
        show();
        isInSwapShow_ = false;
        if (onSwapped) onSwapped();
    });
}

void StepController::stopTouch(bool stop) {
    // Any earlier sheet goes first, so two calls in a row to stop touches leave one sheet, not
    // two.
    if (blocker_) blocker_->removeSelf();
    if (stop) blocker_ = addBlocker(*this);
}

void StepController::clearSelf() {
    // The detector was not given this group as a parent, and its callback uses this controller, so
    // it is removed separately.
    if (leftTopDetector_) leftTopDetector_->removeSelf();
    removeSelf();
}

StepControllerCourse::StepControllerCourse(BuildPage& page) : StepController(page) {
    setContinueVisible(false);
}

// Goes back without onStep: `onBack` runs in place of the page's own preparation, after the step
// and its buttons follow the counter and before the block step's home trigger returns.
void StepControllerCourse::toPrevStep(Callback onBack) {
    control_.backward();
    swapSteps([this, onBack = std::move(onBack)] {
        followCounter();
        if (onBack) onBack();
        showBlockButtons();
    });
}

}  // namespace dz
