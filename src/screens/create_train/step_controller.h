#pragma once

#include "foundation/collections/step_control.h"
#include "foundation/display/node.h"
#include "ui/buttons/hidden_trigger.h"

namespace dz {

class CreateTrainScene;

/// The buttons along the top of the create-train scene, and the step that they have led to. It begins at `Carriage`,
/// without applying that.
class TrainStepController : public Node {
public:
    enum class Step { Carriage = 1, Sound };

    explicit TrainStepController(CreateTrainScene& scene);

    /// One step on, at once.
    void next();
    /// One step on, with the buttons sliding out and in again.
    void delayNext();
    /// Without `apply`, the screen stays as it is.
    void setCurrentStep(Step step, bool apply);
    Step getCurrentStep() const { return step_; }
    bool isStatus(StepControl::Status status) const { return control_.status == status; }

    /// Has no effect on the last step.
    void setCanGoToNextStep(bool can);
    bool checkNextStep() const { return nextstep_->isVisible(); }

    void stopTouch(bool stop);
    void hide();
    void show(Millis delay = {});
    /// Hides the buttons, and calls back as they begin to return.
    void swapShow(Callback onSwapped);

private:
    /// Something that leaves over the nearest edge while the step changes.
    struct Slider {
        Handle<DisplayObject> object;
        Vec2 initPos;
        Vec2 way;
    };

    void onRemove() override;
    void addHomeButton();
    void changeStep();
    void onStep();

    CreateTrainScene& scene_;
    StepControl control_{2};
    Step step_ = Step::Carriage;
    Handle<ButtonGroup> go_, backstep_, nextstep_;
    Handle<Group> triggerParent_;
    HiddenTrigger backTrigger_;
    Handle<DisplayObject> leftTopDetector_;
    Handle<DisplayObject> blocker_;
    std::vector<Slider> sliders_;
    TimerManager timerMgr_{*this};
    TransitionManager slides_;
    TransitionManager pulses_;
};

}  // namespace dz
