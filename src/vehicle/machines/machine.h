#pragma once

#include <memory>

#include "engine/core/millis.h"
#include "engine/physics/collision.h"
#include "vehicle/machines/parts/joint_indicators.h"
#include "vehicle/machines/parts/machine_motors.h"
#include "vehicle/machines/parts/open_contacts.h"
#include "vehicle/train_machine.h"

namespace dz {

class GodotLoader;
class LevelContext;

/// The base of the working machines: a rig of parts and joints, in its sticker's colour, with three motors for the
/// child's controls. Its parent owns it. In the editor it is only the look of a sticker. A vehicle mounts it with
/// `addToCar`, and from then on the parts are children of that vehicle.
class Machine : public TrainMachine {
public:
    /// The context is null in the editor. Throws for a definition without a key or colour, or a missing rig.
    Machine(LevelContext* ctx, const AttachmentDefinition& definition);
    ~Machine() override;

    void scaleView(Vec2 factor) override;
    void placeView(Vec2 point) override;
    DisplayObject& view() override;
    void clearSelf() override;

    void addLevelPinnedObjects(const std::vector<PinnedObject>& entries,
                               const AttachmentsBySticker& attachments) override;
    void clearLevelPinnedObjects(Group& group) override;
    /// Moves a pinned sticker's entry to another part; false when it has none.
    bool checkAndTargetPinned(const DisplayObject& sticker, Group& part);

    /// Throws for a rig that lacks one of the joints "motor1" to "motor3".
    void addToCar(Train& car, DisplayObject& headBody, const CollisionFilter& filter) override;
    void onMove(ControlValue move1, ControlValue move2) override { motors_.move(move1, move2); }
    void onControl(ControlValue control1, ControlValue /*control2*/) override { motors_.control(control1); }
    void onInput(const MachineInput& input) override { dispatchInput(*this, input); }

    DisplayObject* getFocusObject() override { return focusObject_.get(); }
    DisplayObject* getContainerObject() override { return contanerObject_.get(); }
    std::optional<CameraOffset> getCameraOffset() const override { return options_.cameraOffset; }
    std::optional<double> getMaxCarMoveSpeed() const override { return options_.maxCarSpeed; }
    std::string getCtrlType() const override { return options_.ctrlType; }
    MachineButtonsInfo getCtrlButtonsInfo() const override;
    std::string getLevelType() const override { return options_.levelType; }
    bool isOnTop() const { return options_.layerState == LayerState::Top; }
    bool isOnMiddle() const { return options_.layerState == LayerState::Middle; }

    // Lookups in the rig. Each answers nothing when there is no such thing; joints exist from `addToCar` on.
    DisplayObject* objectWithCustomData(std::string_view key, std::string_view value = "1") const;
    DisplayObject* objectWithUniqueName(std::string_view name) const;
    Handle<Joint> joint(std::string_view name) const;

protected:
    // The steps of `addToCar` that follow the making of the bodies and joints.
    virtual void onAfterAddToCar() { initCollisonHandler(); }
    /// Listens to the main part, and finds the container.
    virtual void initCollisonHandler();
    virtual void createAllContorllerIndicators();

    /// Every frame from `addToCar` on.
    virtual void enterFrame() {}
    /// Hears the part given to `listenTo`. Counts its contacts, and calls the next two.
    virtual void collision(const CollisionEvent& event);
    /// These mark what the part touches as under control, and no longer.
    virtual void onCollisionBegan(const CollisionEvent& event);
    virtual void onCollisionEnded(const CollisionEvent& event);

    /// In place of the part listened to so far. Null is none.
    void listenTo(DisplayObject* part);
    /// On the context's timers, and only while the machine exists.
    void later(Millis delay, Callback action);
    /// Does nothing for a control that the machine does not have, or a missing joint.
    void createControllerIndicator(std::string_view jointName, int control, JointAnchor anchor = JointAnchor::A);

    LevelContext* ctx() const { return ctx_.get(); }
    /// A mirrored rig's pivots turn the other way round.
    bool isMirrored() const { return isMirrored_; }
    const GodotLoader& rig() const { return *loader_; }
    Group* pinnablePartAt(Vec2 point) override;

    MachineMotors motors_;
    OpenContacts contacts_;

private:
    void onCreate() override;
    /// Where the parts go among the vehicle's children; absent for on top of whatever is there by then.
    std::optional<int> layerIndexIn(Train& car) const;
    /// Answers how the parts were scaled on the way: below 0 for a mirrored rig.
    double moveParts(Train& car, const CollisionFilter& filter);
    void takeMotors();
    /// The scene export of the machine's parts and joints.
    std::string rigFile() const;

    Handle<LevelContext> ctx_;
    MachineDefinition options_;
    std::string key_;
    ColorEntry color_;
    bool noIndicator_;
    bool isApart_;

    std::unique_ptr<GodotLoader> loader_;
    Handle<DisplayObject> focusObject_;
    Handle<DisplayObject> contanerObject_;
    bool isMirrored_ = false;
    /// The sticker was flipped, so the machine looks to the vehicle's rear.
    bool isTurnedRound_ = false;
    JointIndicators indicators_;
    Subscription partListener_;
};

}  // namespace dz
