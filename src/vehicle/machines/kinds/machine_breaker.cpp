/*
 * Breaks things that the hammer hits hard enough, and keeps the rope and winch in order. Mounting
 * fetches the joints and connects the hammer's collisions. After that, each frame redraws the rope
 * and sets the winch's force, while hits arrive as events whose destruction is put off by a timer.
 */
#include "vehicle/machines/kinds/machine_breaker.h"

#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

/// Newtons. A winch that pays out must not push the vehicle off its wheels.
constexpr double PULL_DOWN_FORCE = 300;

// Impulses of a hit, in newton seconds.
constexpr double AUDIBLE_HIT = 10;
constexpr double BREAKING_HIT = 25;
constexpr double BLAST_PER_HIT = 50;

}  // namespace

void MachineBreaker::onAfterAddToCar() {
    jointLine1_ = joint("line1");
    line_ = objectWithCustomData("line");
    jointMaxMotorForce3_ = motors_.joint3->maxMotorForce();
    // This call is virtual, so a subclass adds its own ropes or hook here, once the fields above
    // are set.
    initCollisonHandler();
}

void MachineBreaker::initCollisonHandler() {
    if (DisplayObject* hammer = objectWithCustomData("hammer")) {
        collisionsOf(*hammer).postCollision.connect(*this, [this](const auto& event) { postCollision(event); });
    }
}

void MachineBreaker::createAllContorllerIndicators() {
    createControllerIndicator("motor1", 1);
    createControllerIndicator("motor2", 2);
    createControllerIndicator("motor3", 3, JointAnchor::B);
}

void MachineBreaker::enterFrame() {
    if (!jointLine1_ || !motors_.joint3) return;
    Joint& winch = *motors_.joint3;
    if (line_) stretchRope(*line_, jointLine1_->anchorA(), winch.anchorB());
    // A negative speed pays out and is held to the small force. Otherwise the winch gets back the
    // rig's own force, saved on mounting.
    winch.setMaxMotorForce(winch.motorSpeed() < 0 ? PULL_DOWN_FORCE : jointMaxMotorForce3_);
}

void MachineBreaker::postCollision(const CollisionEvent& event) {
    if (event.force > AUDIBLE_HIT) soundLoader().playIfNotPlaying("car_g_hit1");
    if (event.force <= BREAKING_HIT || damageHandlerFlag(event.other) || !canCreateDestruction(event.other)) return;

    // Flagged before the delay, so that further hits within it don't schedule a second
    // destruction.
    setDamageHandlerFlag(event.other);
    // Handles, since hammer or target may be gone when this runs. A hit of 30 gives a blast of 30
    // * 50 = 1500.
    later(1ms, [hammer = event.target.handle(), struck = event.other.handle(), force = event.force] {
        soundLoader().play("car_g_stone_break");
        DestructibleGroup* pieces = struck ? createDestruction(*struck) : nullptr;
        if (pieces && hammer) pieces->blast(scatteredCenter(hammer->position()), force * BLAST_PER_HIT);
    });
}

void MachineComplexBreaker::initCollisonHandler() {
    MachineBreaker::initCollisonHandler();
    line2_ = TiledRope(rig(), "2");
}

void MachineComplexBreaker::enterFrame() {
    MachineBreaker::enterFrame();
    line2_.update();
}

}  // namespace dz
