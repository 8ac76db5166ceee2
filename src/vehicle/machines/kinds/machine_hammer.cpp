/*
 * Drives a piston to and fro while its control is held, and turns contacts made in that time into
 * blows. `onControl` starts or stops the motor, `enterFrame` reverses it at the limits, and
 * `collision` schedules a strike. `shaking_` gates both of the latter, while `prevState_` and
 * `prevSpeed_` carry the stroke across frames and stops.
 */
#include "vehicle/machines/kinds/machine_hammer.h"

#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"
#include "shell/sound/sound_loader.h"
#include "vehicle/machines/parts/burst.h"

namespace dz {
namespace {

// The first ray points to 11.25 degrees and the last to 32 * 11.25 = 360, so the circle is covered
// with no direction used twice.
constexpr Burst ALL_ROUND{.rays = 32, .firstAngle = 360.0 / 32, .step = 360.0 / 32, .reach = 128};
constexpr double PUSH = 200;

void knockLoose(DisplayObject& piece, Vec2 blow) {
    checkConnection(piece);
    throwPiece(piece, blow, PUSH);
}

void strike(DisplayObject& object, Vec2 blow) {
    if (!isDestructiblePiece(object)) return damageHandler(object);
    knockLoose(object, blow);
    // A piece that several rays meet is listed several times, and is thrown again for each entry.
    for (const auto& piece : ALL_ROUND.piecesAround(blow)) knockLoose(*piece, blow);
}

}  // namespace

void MachineHammer::onControl(ControlValue control1, ControlValue /*control2*/) {
    if (!control1 || !motors_.joint3) return;
    Joint& piston = *motors_.joint3;
    shaking_ = *control1 != 0;
    if (shaking_) {
        startShaking(piston);
    } else {
        prevSpeed_ = piston.motorSpeed();
        piston.setMotorSpeed(0);
    }
    motors_.holdFirstMotor(shaking_);
}

void MachineHammer::startShaking(Joint& piston) {
    if (piston.motorSpeed() == 0) {
        if (prevSpeed_ == 0) prevState_ = Limit::None;
        piston.setMotorSpeed(prevSpeed_ == 0 ? motors_.motorSpeed3 : prevSpeed_);
    }
    // At a limit it is made to look as if it had just arrived there, so the next frame turns it round.
    if (piston.jointTranslation() <= piston.limits().lower) {
        prevState_ = Limit::Upper;
        piston.setMotorSpeed(-motors_.motorSpeed3);
    } else if (piston.jointTranslation() >= piston.limits().upper) {
        prevState_ = Limit::Lower;
        piston.setMotorSpeed(motors_.motorSpeed3);
    }
}

void MachineHammer::enterFrame() {
    if (!shaking_ || !motors_.joint3) return;
    Joint& piston = *motors_.joint3;
    Limit reached = Limit::None;
    if (piston.jointTranslation() <= piston.limits().lower) reached = Limit::Lower;
    if (piston.jointTranslation() >= piston.limits().upper) reached = Limit::Upper;
    // The piston can stay at a limit for several frames; without the check against `prevState_`
    // its speed would flip in each of them.
    if (reached == Limit::None || reached == prevState_) return;
    prevState_ = reached;
    piston.setMotorSpeed(-piston.motorSpeed());
}

void MachineHammer::collision(const CollisionEvent& event) {
    DisplayObject& other = event.other;
    if (!shaking_ || event.phase != CollisionPhase::Began || damageHandlerFlag(other)) return;
    if (!hasDamageHandler(other) && !isDestructiblePiece(other)) return;
    // Set before the delay, so that another contact in the meantime does not queue a second
    // strike.
    setDamageHandlerFlag(other);
    later(1ms, [struck = other.handle(), blow = event.position] {
        soundLoader().play("car_g_stone_break");
        if (struck) strike(*struck, blow);
    });
}

}  // namespace dz
