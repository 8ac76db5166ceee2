#pragma once

#include <vector>

#include "foundation/collections/step_control.h"
#include "foundation/display/node.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "ui/buttons/hidden_trigger.h"

namespace dz {

class BuildPage;

enum class Step { Block = 1, Attach = 2 };

/// The large buttons in the top corners, which lead a build page through its two steps and out of the scene.
class StepController : public Node {
public:
    explicit StepController(BuildPage& page);

    /// Shows or hides "next", which is never shown in the sticker step.
    void setCanGoToNextStep(bool canGo);
    bool checkNextStep() const;

    Step getCurrentStep() const { return step_; }
    bool isTargetStep(Step step) const { return step_ == step; }
    bool isStatus(StepControl::Status status) const { return control_.status == status; }
    /// Without `apply` the buttons and the page stay as they are.
    void setCurrentStep(Step step, bool apply);
    /// Both go forward without asking the scene: at once, or after swapping the buttons.
    void next();
    void delayNext();

    ButtonGroup& getBackstepButton() const { return *backstep_; }

    /// Slide the buttons out of the screen and back.
    void hide();
    void show(Millis delay = {});
    void swapShow(Callback onSwapped);
    bool isInSwapShow() const { return isInSwapShow_; }

    void stopTouch(bool stop);
    void clearSelf();

protected:
    /// Blocks and cancels all touches, and swaps the buttons.
    void swapSteps(Callback onSwapped);
    /// Takes over the counter's step, and shows the arrows that it allows.
    void followCounter();
    void showBlockButtons();
    void setContinueVisible(bool isVisible);

    StepControl control_{2};

private:
    /// Something that slides out of the screen.
    struct Slide {
        Handle<DisplayObject> object;
        Vec2 shown, hidden;
    };

    void createButtons();
    void createHomeButton();
    /// Saves a copy of the vehicle and asks the host on which of the child's other devices to carry on with it.
    void continueElsewhere();
    ButtonGroup& addButton(Group& parent, std::string_view picture, Callback onRelease);
    void addSlide(DisplayObject& object, Vec2 direction);
    void onStep();

    BuildPage& page_;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_;
    TransitionManager breathing_;
    Step step_ = Step::Block;
    bool isInSwapShow_ = false;
    Handle<ButtonGroup> go_, backstep_, nextstep_, continueBttn_;
    HiddenTrigger backTrigger_;
    Handle<DisplayObject> leftTopDetector_, blocker_;
    std::vector<Slide> slides_;
};

/// The step bar of a course build, which has no sticker step to go on to when its test drive cannot start.
class StepControllerCourse final : public StepController {
public:
    explicit StepControllerCourse(BuildPage& page);

    /// Back to the brick step, without asking the page to prepare it.
    void toPrevStep(Callback onBack = {});
};

}  // namespace dz
