#pragma once

#include <string>
#include <vector>

#include "level/host/game.h"
#include "level/host/vehicle.h"

namespace dz {

/// A host that only records what levels ask of it.
struct FakeHost final : HostGame {
    void setCarControllable(bool on) override { controllable = on; }
    void finish() override { ++finishes; }
    void gameFailed() override { ++failures; }
    void onGuideOnComplete() override { isGuideComplete = true; }
    DisplayObject* viewRange() const override { return range.get(); }

    bool controllable = true;
    int finishes = 0;
    int failures = 0;
    bool isGuideComplete = false;
    // Nothing here fills it; a test assigns the object that viewRange() should return.
    Handle<DisplayObject> range;
};

/// A weightless box with a real body, whose contacts are reported like a vehicle's. It records its commands.
class FakeVehicle final : public Vehicle {
public:
    static constexpr Vec2 SIZE{200, 100};

    explicit FakeVehicle(Vec2 position);

    void drive() override {}
    void setPower(bool on) override { power = on; }
    bool isPowering() const override { return power; }
    bool isStarted() const override { return true; }
    void setDriveDir(int to) override { direction = to; }
    void setSpeedScale(double scale) override { speedScale = scale; }
    // Keeps only the latest delta and ignores the flag; the body's velocity does not change.
    void speedUp(double delta, bool) override { speedDelta = delta; }
    double getSpeed() const override { return 0; }
    // Follows the last scale set: 750 at the default of 1, 1500 after setSpeedScale(2).
    double getMaxSpeed() const override { return 750 * speedScale; }
    double getCurrentSpeedScale() const override { return 0; }
    // Horizontal part only, with its sign: a velocity of {-30, 40} reads as -30.
    double getLinearSpeed() const override { return getBody().body()->linearVelocity().x; }
    void setLinearSpeed(Vec2 velocity) override { getBody().body()->setLinearVelocity(velocity); }
    /// Comes to rest after 100 ms.
    void stop(Callback onRest) override;
    void stopImmediately() override;

    void bounce(double force) override { bounces.push_back(force); }
    void rightItself() override { ++rightings; }
    void setHopsOnTouch(bool hops) override { hopsOnTouch = hops; }
    bool isInTheAir() const override { return false; }
    // Records the type alone; the box stays the dynamic body it was built as.
    void changeHeadPhysicType(BodyType type, bool) override { headType = type; }
    void setGravityScale(double scale) override { getBody().body()->setGravityScale(scale); }
    void placeAt(Vec2 point) override;
    Rect getContentBoundsWithoutTransparent() const override { return getBody().contentBounds(); }

    // Relies on the constructor having put the box into bodies_. The view, chassis, tail and focus
    // accessors all lead here, so a change made through one of them shows in the others.
    DisplayObject& getBody() const override { return *bodies_.front(); }
    DisplayObject& getBodyView() const override { return getBody(); }
    DisplayObject& getChassis() const override { return getBody(); }
    DisplayObject& getTail() const override { return getBody(); }
    // Stays empty, so a loop over the wheels does nothing.
    const Bodies& getWheels() const override { return wheels_; }
    const Bodies& members() const override { return bodies_; }
    DisplayObject* getContainerObject() const override { return nullptr; }
    bool isFlipX() const override { return false; }

    DisplayObject& getFocusObject() const override { return getBody(); }
    CameraOffset getCameraOffset() const override { return cameraOffset; }
    void setCameraOffset(std::optional<double> x, std::optional<double> y, std::optional<double> scale) override;
    void hintBloom() override { ++blooms; }

    std::string getMachineCtrlType() const override { return DEFAULT_CTRL_TYPE; }
    MachineButtonsInfo getMachineCtrlButtonsInfo() const override { return {}; }
    void onMachineInput(const MachineInput& input) override { inputs.push_back(input); }

    bool power = false;
    // Starts at -1, so reading -1 does not prove that setDriveDir() was called.
    int direction = -1;
    double speedScale = 1;
    double speedDelta = 0;
    // Goes up once for stop() as well as for stopImmediately(), since the first calls the second.
    int stops = 0;
    std::vector<double> bounces;
    int rightings = 0;
    bool hopsOnTouch = false;
    BodyType headType = BodyType::Dynamic;
    CameraOffset cameraOffset;
    int blooms = 0;
    std::vector<MachineInput> inputs;

private:
    Bodies bodies_;
    Bodies wheels_;
};

}  // namespace dz
