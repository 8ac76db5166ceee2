#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/host/vehicle.h"
#include "level/trigger/contact_counter.h"
#include "vehicle/throttle.h"
#include "vehicle/train_preview.h"

namespace dz {

class GameSoundManager;
class Joint;
class TrainMachine;

/// Makes a vehicle one of the level's own.
struct NpcTraits {
    /// Its own voice; null for the context's.
    std::shared_ptr<GameSoundManager> sndMgr = {};
};

/// A saved vehicle or train that can be driven. Its parent owns it.
///
/// A host calls `create`, `start` and `placeAt`, then `drive` every frame, and lastly `clearPhysics`. The vehicle's own
/// coordinates are the physics world's, so the group itself stays unmoved and unscaled in its layer: only its children
/// travel.
class Train : public Vehicle {
public:
    /// The negative group keeps a vehicle's own bodies from colliding.
    static constexpr CollisionFilter DEFAULT_FILTER{.categoryBits = 1, .maskBits = 63, .groupIndex = -1};

    /// Adds one to `parent`, without physics yet. Unless it is an NPC, it becomes the context's `car` if that is empty.
    /// Null, with a line in the log, when the files are missing or damaged.
    static Train* create(Group& parent, LevelContext& ctx, TrainSource source, std::optional<NpcTraits> npc = {});
    /// The scale at which a vehicle is shown in a level.
    static constexpr double calcTrainScale() { return 1.5; }
    /// The definition of the vehicle's machine; null without one.
    static const MachineDefinition* getMachineConfig(const SavedVehicle& vehicle);

    /// Use `create`.
    Train(LevelContext& ctx, std::shared_ptr<GameSoundManager> ownSounds);

    // Building and tearing down.

    /// The three steps below, then the animations; from now on it can be driven.
    virtual void start(const CollisionFilter& filter = DEFAULT_FILTER);
    virtual void initPhysics(const CollisionFilter& filter = DEFAULT_FILTER);
    void addMachines(const CollisionFilter& filter = DEFAULT_FILTER);
    virtual void initCollisionListener();
    /// For a machine: one more body that belongs to the vehicle.
    void addMember(DisplayObject& body) { members_.emplace_back(body); }
    /// Takes away joints, bodies, machines, emitters and the preview. The picture stays until it is removed.
    virtual void clearPhysics();

    // Driving.

    void drive() override;
    /// Brings the overlays to their carriages. Part of `drive`; a host that does not drive calls it every frame.
    void updateFrontBodys();
    /// Turns the wheels for a drive speed; 0 brakes them.
    void setSpeed(double speed);
    void setPower(bool on) override { throttle_.setPower(on); }
    bool isPowering() const override { return throttle_.isPowering(); }
    bool isStarted() const override { return isStart_; }
    void setDriveDir(int direction) override { throttle_.setDirection(direction); }
    int getDriveDir() const { return throttle_.direction(); }
    void setSpeedScale(double scale) override { setMaxSpeed(Throttle::INIT_MAX_SPEED * scale); }
    void speedUp(double delta, bool now) override;
    double getSpeed() const override { return throttle_.speed(); }
    double getMaxSpeed() const override { return throttle_.maxSpeed(); }
    void setMaxSpeed(double speed) { throttle_.setMaxSpeed(speed); }
    double getCurrentSpeedScale() const override { return throttle_.speedRatio(); }
    double getLinearSpeed() const override;
    void setLinearSpeed(Vec2 velocity) override;
    void stop(Callback onRest) override;
    void stopImmediately() override;
    void bounce(double force) override;
    void rightItself() override;
    void setHopsOnTouch(bool hops) override;
    bool isInTheAir() const override { return !groundContacts_.isTouching(); }

    // Its bodies.

    void changeHeadPhysicType(BodyType type, bool force = false) override;
    void setGravityScale(double scale) override;
    /// Slows every body down, and the wheels' turning by `wheelDamping`.
    virtual void setCarDamping(double wheelDamping);
    void resetCarDamping();
    void placeAt(Vec2 point) override;
    Carriage& getBody() const override { return *carriages_.front(); }
    Carriage& getTail() const override { return *carriages_.back(); }
    DisplayObject& getBodyView() const override { return *getBody().bodyView; }
    /// One from the middle of a long train. Throws before `initPhysics`.
    DisplayObject& getChassis() const override;
    const Bodies& getWheels() const override { return wheels_; }
    const Bodies& members() const override { return members_; }
    /// In kilograms, without the machine.
    double getMass() const { return initMass_; }
    const CollisionFilter& getPhysicFilter() const { return physicFilter_; }

    // Its looks.

    /// Throws after `clearPhysics`.
    TrainPreview& preview() const { return *preview_; }
    TrainSource getDataInfo() const { return preview().source(); }
    /// Where its attachments draw loose particles. A host may move it into the level.
    Group& particleParent() const { return *particleParent_; }
    /// The size of all that was built, in its own units.
    double bodyW() const { return bodySize_.x; }
    double bodyH() const { return bodySize_.y; }
    /// On the stage: the head's right edge.
    double getHeadPos() const { return getBody().contentBounds().xMax; }
    Rect getContentBoundsWithoutTransparent() const override;
    bool isFlipX() const override { return isFlipX_; }
    void hintBloom() override;
    DisplayObject& getFocusObject() const override;
    CameraOffset getCameraOffset() const override;
    void setCameraOffset(std::optional<double> x, std::optional<double> y, std::optional<double> scale) override;

    // Its attachments.

    /// Starts all but the alarm lights, or stops all.
    virtual void handleAllAnimations(bool play);
    void startAlarms();
    void stopAlarms();
    std::vector<TrainAttachment*> getAlarms() const;
    bool checkHasAlarm() const { return !getAlarms().empty(); }
    const std::vector<Handle<TrainAttachment>>& getAllAttachments() const { return attachments_; }
    bool isChildAttachment(const TrainAttachment& attachment) const;

    // Its machine.

    /// The first one; null without any.
    TrainMachine* machine() const;
    void onMachineMove(std::optional<double> move1, std::optional<double> move2);
    void onMachineControl(std::optional<double> control1, std::optional<double> control2);
    void onMachineInput(const MachineInput& input) override;
    void clearMachineLevelPinnedObjects(Group& group);
    std::string getMachineCtrlType() const override;
    MachineButtonsInfo getMachineCtrlButtonsInfo() const override;
    std::string getMachineLevelType() const;
    DisplayObject* getContainerObject() const override;

protected:
    /// For a car that is built from no saved files: it takes these carriages, whose parts are its children already, as
    /// its own. `size` is that of all that was built.
    void takeOverCarriages(std::vector<Handle<Carriage>> carriages, Vec2 size);
    /// After `clearPhysics`, for a car that is given other carriages: forgets the old ones, their bodies and parts.
    void forgetCarriages();
    void setStarted(bool isStarted) { isStart_ = isStarted; }

private:
    /// A chain between two carriages, whose ends stay where they were fixed on each.
    struct Coupling {
        Handle<DisplayObject> chain;
        Handle<Carriage> front, back;
        Vec2 frontEnd, backEnd;  ///< In the carriages' own coordinates.
        double length = 0;
        Vec2 scale;
    };
    struct Motor {
        Handle<DisplayObject> wheel;
        Handle<Joint> joint;
        /// Small wheels turn faster, so that all rims move alike.
        double revSpeedRatio = 1;
    };

    void takeOver(TrainPreview& preview);
    void coupleCarriages();
    void updateCouplings();
    void createFocusPoint();
    void initCarriagePhysics(Carriage& carriage);
    std::vector<TrainMachine*> machines() const;
    /// In the vehicle's own coordinates.
    Rect visibleBounds() const;
    GameSoundManager* sounds() const;
    Body* firstChassisBody() const;
    bool touch(const TouchEvent& event);
    void turnUpright();

    Handle<LevelContext> ctx_;
    std::shared_ptr<GameSoundManager> ownSounds_;

    Handle<TrainPreview> preview_;
    Handle<Group> particleParent_;
    Handle<DisplayObject> focusObject_;
    std::vector<Handle<Carriage>> carriages_;
    std::vector<Coupling> couplings_;
    std::vector<Handle<TrainAttachment>> attachments_;
    Vec2 bodySize_;
    bool isFlipX_ = false;
    CameraOffset cameraOptions_;
    std::vector<Handle<DisplayObject>> bloomLeaves_;

    CollisionFilter physicFilter_ = DEFAULT_FILTER;
    Bodies chassis_;
    Bodies wheels_;
    Bodies members_;
    std::vector<Motor> motors_;
    double initMass_ = 0;

    Throttle throttle_;
    /// Degrees a second, for a wheel of the reference size at the full scale of drive speeds.
    double maxAngularSpeed_ = 360;
    bool isStart_ = false;
    bool isBraked_ = true;
    /// The open contacts with things that were visible when the vehicle met them.
    ContactCounter groundContacts_;
    std::vector<Subscription> contactListeners_;
    Subscription touchListener_;
    Subscription turnTimer_;
    Subscription stopCheckTimer_;
};

}  // namespace dz
