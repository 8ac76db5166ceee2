#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "foundation/display/node.h"
#include "level/host/machine_controls.h"

namespace dz {

/// A vehicle as levels, cameras and controllers command it: a context's `car`, an action's role. Its parent group
/// owns it. Drive speeds have a full scale of 750; directions are 1 (right) and -1.
class Vehicle : public Node {
public:
    using Bodies = std::vector<Handle<DisplayObject>>;

    /// The step that its host or NPC record calls every frame.
    virtual void drive() = 0;
    virtual void setPower(bool on) = 0;
    virtual bool isPowering() const = 0;
    virtual bool isStarted() const = 0;
    virtual void setDriveDir(int direction) = 0;
    /// A factor on the initial top speed.
    virtual void setSpeedScale(double scale) = 0;
    /// The top speed becomes the initial one plus a fifth of `delta`; `now` brakes to it at once.
    virtual void speedUp(double delta, bool now) = 0;
    virtual double getSpeed() const = 0;
    virtual double getMaxSpeed() const = 0;
    virtual double getCurrentSpeedScale() const = 0;
    /// The head's x velocity.
    virtual double getLinearSpeed() const = 0;
    virtual void setLinearSpeed(Vec2 velocity) = 0;
    /// Stops for good, and calls back once it is at rest.
    virtual void stop(Callback onRest) = 0;
    /// Brakes; it can drive again afterwards.
    virtual void stopImmediately() = 0;

    virtual void bounce(double force) = 0;
    /// Turns itself upright over the next second, as it does after a hop.
    virtual void rightItself() = 0;
    /// Whether a touch on it makes it hop.
    virtual void setHopsOnTouch(bool hops) = 0;
    virtual bool isInTheAir() const = 0;
    /// Static locks the wheels, and makes the head static only with `force`. Dynamic frees both.
    virtual void changeHeadPhysicType(BodyType type, bool force = false) = 0;
    virtual void setGravityScale(double scale) = 0;
    void gravityScaleReverse() { setGravityScale(-1); }
    void gravityScaleRestore() { setGravityScale(1); }
    /// Puts the middle of what is seen of it on a point of its parent, bodies and all.
    virtual void placeAt(Vec2 point) = 0;
    virtual Rect getContentBoundsWithoutTransparent() const = 0;

    /// The head carriage, which has a physics body, and its picture.
    virtual DisplayObject& getBody() const = 0;
    virtual DisplayObject& getBodyView() const = 0;
    virtual DisplayObject& getChassis() const = 0;
    virtual DisplayObject& getTail() const = 0;
    virtual const Bodies& getWheels() const = 0;
    /// Every body of it, the machine's included.
    virtual const Bodies& members() const = 0;
    /// The machine's load container; null without one.
    virtual DisplayObject* getContainerObject() const = 0;
    virtual bool isFlipX() const = 0;

    virtual DisplayObject& getFocusObject() const = 0;
    virtual CameraOffset getCameraOffset() const = 0;
    /// Adjusts the offset; an absent part stays as it was.
    virtual void setCameraOffset(std::optional<double> x, std::optional<double> y, std::optional<double> scale) = 0;
    /// A short glow.
    virtual void hintBloom() = 0;

    virtual std::string getMachineCtrlType() const = 0;
    virtual MachineButtonsInfo getMachineCtrlButtonsInfo() const = 0;
    virtual void onMachineInput(const MachineInput& input) = 0;

    /// Hears every contact of its carriages and wheels.
    Ticket addCollisionCallBack(const Owner& owner, std::function<void(const CollisionEvent&)> listener) {
        return carCollided_.connect(owner, std::move(listener));
    }
    void clearCollisionCallBack() { carCollided_.clear(); }

protected:
    Signal<const CollisionEvent&> carCollided_;
};

}  // namespace dz
