#pragma once

#include "actions/mini_games/control.h"
#include "engine/time/timers.h"

namespace dz {

/// The child steers a boat, with the vehicle aboard, with a steering wheel. It ends when the level stops it, or when
/// the boat's messenger touches what "REGISTER_STOP_NPC" named: the boat and its block hold, and the camera returns.
class BoatTransportCar final : public Control {
public:
    BoatTransportCar(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void onControlUpdate(DisplayObject& target, const ControlEvent* event) override;
    void stop() override;

private:
    void stopOnContact(const Properties& event);
    void endSound();

    Handle<DisplayObject> boat_, messenger_, block_;
    double maxSpeed_;
    bool isRunning_ = false;
    bool isStopped_ = false;
};

/// The child works a magnet that lifts boxes onto a lorry, which drives off at "start_transport_box". The level's
/// variables "$open" and "$get_box" say whether the magnet pulls and holds.
class CarTransportBox final : public Control {
public:
    static constexpr const char* START = "start_transport_box";

    CarTransportBox(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void start() override;
    std::string defaultSignal() const override { return START; }

private:
    struct BoxState {
        bool standby = false;
        bool isBound = false;
    };

    void tick();
    void attract();
    void release();
    void depart();
    BoxState& state(const DisplayObject& box);
    std::string magnetName() const;

    Handle<DisplayObject> truckTail_, magnet_, lightGreen_, lightYellow_;
    std::vector<Handle<DisplayObject>> boxes_;
    std::vector<BoxState> states_;
    Timer tick_, watch_;
    bool hasDeparted_ = false;
};

/// Both lorry games: a stick swings shut over the vehicle, then the child drives the lorry (`car_transport_car`) or
/// sets the speed of a lorry that drives itself (`car_transport_car2`) with a slider; at the stop the stick opens
/// again.
class CarTransportCar final : public Control {
public:
    enum class Kind { Driven, Towed };

    CarTransportCar(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, Kind kind);
    void start() override;
    void stop() override;
    void onControlUpdate(DisplayObject& target, const ControlEvent* event) override;

private:
    bool hasParts() const { return stick_ && truckBody_ && triggerObj_; }
    /// Folded into -180..180, from where the stick stood in the level file.
    double stickAngle() const;
    void whenStickAt(double angle, Callback then);
    void closeDriven();
    void closeTowed();
    void openDriven();
    void openTowed();
    std::string truckName() const;

    Kind kind_;
    Handle<DisplayObject> stick_, truckBody_, triggerObj_;
    std::vector<Handle<DisplayObject>> wheels_;
    double maxSpeed_;
    double initAngle_;
    Timer stickWatch_;
    bool isStopped_ = false;
};

/// The child drags a cannon ball into the cannon; at "SHOOT_STANDBY" the cannon takes it, and the level's actions under
/// the bounds object's "onPlayerTrigger" fire it.
class Cannon final : public MiniGameBase {
public:
    Cannon(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    void start() override;
    std::string defaultSignal() const override { return "SHOOT_STANDBY"; }
    void pause() override;
    void resume() override;

private:
    Handle<DisplayObject> bomb_, bombBounds_, gameEndObject_;
};

/// The child drags things onto a lorry, which drives off at "start_transport_objects".
class TransportObjects final : public MiniGameBase {
public:
    static constexpr const char* START = "start_transport_objects";

    TransportObjects(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup);
    std::string defaultSignal() const override { return START; }
    void pause() override;
    void resume() override;

private:
    void depart();

    Handle<DisplayObject> truckTail_, gameEndObject_;
    std::vector<Handle<DisplayObject>> objects_;
    std::string where_;
    Timer watch_;
    bool hasDeparted_ = false;
};

}  // namespace dz
