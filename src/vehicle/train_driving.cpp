// How a vehicle moves: the drive step, the commands on its bodies, and the hop.
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "foundation/display/bodies.h"
#include "foundation/math/angles.h"
#include "foundation/math/numbers.h"
#include "level/context/level_context.h"
#include "level/host/game_sound_manager.h"
#include "vehicle/building/carriage_bodies.h"
#include "vehicle/train.h"

namespace dz {
namespace {

// The part of a boost that reaches the speed limit: a `delta` of 100 raises it by 20.
constexpr double SPEED_UP_SHARE = 0.2;
constexpr double SLOWING_LINEAR_DAMPING = 0.5;
/// Below this many units a second, a stopping vehicle counts as standing.
constexpr double REST_SPEED = 40;
constexpr Millis CHECK_INTERVAL = 20ms;

/// Hop and bounce forces are given for a vehicle of this many kilograms, and grow with the mass.
constexpr double STANDARD_MASS = 29.92;
constexpr double HOP_FORCE = -210;
/// For a second after a hop, each degree of tilt is pushed back this hard.
constexpr double RIGHTING_STRENGTH = 3.5;
/// The tilt is judged this many seconds ahead, or the vehicle would swing past upright and tumble on.
constexpr double RIGHTING_LEAD = 0.06;
// At one tick every 20 ms this makes 1.02 seconds, during which `touch` allows no further hop.
constexpr int RIGHTING_TICKS = 51;

// Passes over emptied handles and objects without a body, so the commands below may be given
// before physics exist or after parts have gone.
template <class Objects, class Visit>
void eachBody(const Objects& objects, Visit visit) {
    for (const auto& object : objects) {
        if (object && object->body()) visit(*object->body());
    }
}

// Copies the carriage's position as it stands, which is right only while overlay and carriage lie
// in the same parent's coordinates.
void follow(const Handle<Group>& overlay, const Carriage& carriage) {
    if (!overlay) return;
    overlay->setPosition(carriage.position());
    overlay->setRotation(carriage.rotation());
}

}  // namespace

// The overlays follow even a vehicle that is not started, since it may still be moved or roll.
// Once started, the throttle steps before its speed is handed to the wheels, so a change of power
// or direction acts in the same frame.
void Train::drive() {
    updateFrontBodys();
    if (!isStart_) return;
    if (isPowering() && sounds()) {
        sounds()->carMove();
        sounds()->setCarEngineVolume(std::abs(getLinearSpeed()));
    }
    throttle_.step();
    setSpeed(throttle_.speed());
}

void Train::updateFrontBodys() {
    for (const auto& carriage : carriages_) {
        if (!carriage) continue;
        follow(carriage->frontBody, *carriage);
        follow(carriage->behindBody, *carriage);
    }
    updateCouplings();
}

/// Each chain reaches from one carriage to the next, however they have moved apart.
void Train::updateCouplings() {
    for (const Coupling& coupling : couplings_) {
        if (!coupling.chain || !coupling.front || !coupling.back || coupling.length <= 0) continue;
        const Group& parent = *coupling.chain->parent();
        // The two ends are kept in the coordinates of different carriages, so both go by way of
        // the stage into those of the chain's parent before they are compared.
        const Vec2 front = parent.contentToLocal(coupling.front->localToContent(coupling.frontEnd));
        const Vec2 back = parent.contentToLocal(coupling.back->localToContent(coupling.backEnd));
        const Vec2 way = front - back;
        // A train that faces left has its chains mirrored, so they point the other way.
        coupling.chain->setPosition((front + back) / 2);
        coupling.chain->setRotation(coupling.scale.x < 0 ? angleOf(front, back) : angleOf(back, front));
        // Only the length is stretched. A chain of length 50 with scale 0.8 whose ends are now 60
        // apart gets 0.8 * 60 / 50 = 0.96, while its thickness stays. A mirrored chain keeps its
        // negative sign.
        coupling.chain->setScaleXY({coupling.scale.x * std::hypot(way.x, way.y) / coupling.length, coupling.scale.y});
    }
}

// The joints' motors serve as brakes only: they are on at speed 0 and off while driving, when the
// wheels' turning is written straight to their bodies. Half of `INIT_MAX_SPEED` with a
// `maxAngularSpeed_` of 360 gives 180 degrees a second, and 360 for a wheel whose ratio is 2. Any
// other speed than 0 is written anew on every call, which makes up for what friction took since
// the last frame.
void Train::setSpeed(double speed) {
    const bool brakes = speed == 0;
    // Writing to a joint wakes its bodies, and a parked vehicle should be free to fall asleep.
    if (brakes && isBraked_) return;
    isBraked_ = brakes;
    const double angularSpeed = speed / Throttle::INIT_MAX_SPEED * maxAngularSpeed_;
    for (const Motor& motor : motors_) {
        if (!motor.joint) continue;
        motor.joint->setMotorEnabled(brakes);
        if (!brakes) motor.wheel->body()->setAngularVelocity(angularSpeed * motor.revSpeedRatio);
    }
}

// The new limit counts from `INIT_MAX_SPEED`, not from the present limit, so repeated calls do not
// add up. With `now`, a boost that is smaller than the last one also slows the bodies at once, in
// the proportion of the two limits; a negative `delta` lowers the limit alone.
void Train::speedUp(double delta, bool now) {
    const double maxSpeed = Throttle::INIT_MAX_SPEED + SPEED_UP_SHARE * delta;
    if (now && delta >= 0 && maxSpeed < getMaxSpeed()) {
        // Has to be taken before `setMaxSpeed` below overwrites the old limit.
        const double ratio = maxSpeed / getMaxSpeed();
        eachBody(members_, [ratio](Body& body) { body.setLinearVelocity(body.linearVelocity() * ratio); });
    }
    setMaxSpeed(maxSpeed);
}

// Horizontal and signed, negative to the left, so callers that want a plain speed take its
// absolute value. A head without a body gives 0, which the check in `stop` takes for standing.
double Train::getLinearSpeed() const {
    const Body* head = carriages_.front() ? getBody().body() : nullptr;
    return head ? head->linearVelocity().x : 0;
}

void Train::setLinearSpeed(Vec2 velocity) {
    eachBody(members_, [velocity](Body& body) { body.setLinearVelocity(velocity); });
}

void Train::stop(Callback onRest) {
    setPower(false);
    isStart_ = false;
    setSpeed(0);
    setLinearSpeed({});
    // Without `force` the head keeps its body type, and only the wheels' rotation is locked.
    changeHeadPhysicType(BodyType::Static);
    setHopsOnTouch(false);
    if (!ctx_) return;
    stopCheckTimer_ = ctx_->timerMgr.peroidCheck(
        *this, CHECK_INTERVAL, [this] { return std::abs(getLinearSpeed()) < REST_SPEED; },
        [this, onRest = std::move(onRest)] {
            // The check passes below `REST_SPEED`, so up to 40 units a second may be left to take
            // away before `onRest` runs.
            setLinearSpeed({});
            if (onRest) onRest();
        });
}

// Unlike `stop`, this leaves `isStart_` as it is, so `drive` goes on stepping the throttle
// afterwards.
void Train::stopImmediately() {
    throttle_.halt();
    setSpeed(0);
    setLinearSpeed({});
    if (sounds()) sounds()->carMoveStop();
}

void Train::changeHeadPhysicType(BodyType type, bool force) {
    if (Body* head = getBody().body(); head && (force || type == BodyType::Dynamic)) head->setType(type);
    eachBody(wheels_, [type](Body& wheel) { wheel.setFixedRotation(type == BodyType::Static); });
}

// A negative scale also turns over what `bounce` and `turnUpright` take for up, as both read it
// from the first chassis body.
void Train::setGravityScale(double scale) {
    const auto apply = [scale](Body& body) { body.setGravityScale(scale); };
    eachBody(chassis_, apply);
    eachBody(carriages_, apply);
    eachBody(wheels_, apply);
}

void Train::setCarDamping(double wheelDamping) {
    eachBody(members_, [](Body& body) { body.setLinearDamping(SLOWING_LINEAR_DAMPING); });
    eachBody(wheels_, [wheelDamping](Body& wheel) { wheel.setAngularDamping(wheelDamping); });
}

void Train::resetCarDamping() {
    eachBody(members_, [](Body& body) { body.setLinearDamping(BODY_LINEAR_DAMPING); });
    eachBody(wheels_, [](Body& wheel) {
        // Comes after the loop over `members_`, so that a wheel listed there too ends with 0 and
        // not with the bodies' damping.
        wheel.setLinearDamping(0);
        wheel.setAngularDamping(WHEEL_ANGULAR_DAMPING);
    });
}

void Train::bounce(double force) {
    Body* chassis = firstChassisBody();
    if (!chassis) return;
    // Negative is upwards. A hop of -210 becomes -420 for a vehicle of 59.84 kg, twice the
    // standard mass, and +420 when its gravity is reversed, so that it still leaves its ground.
    const double impulse = force * sign(chassis->gravityScale()) * getMass() / STANDARD_MASS;
    chassis->applyLinearImpulse({0, impulse}, getMassCenter(members_));
}

void Train::rightItself() {
    if (!ctx_) return;
    turnTimer_ = ctx_->timerMgr.setInterval(
        *this, CHECK_INTERVAL, [this](const TimerEvent&) { turnUpright(); }, RIGHTING_TICKS);
}

void Train::setHopsOnTouch(bool hops) {
    touchListener_ = hops ? onTouch([this](const TouchEvent& event) { return touch(event); }) : Ticket();
}

bool Train::touch(const TouchEvent& event) {
    Body* chassis = firstChassisBody();
    // On the ground and not still righting itself from the last hop.
    const bool canHop = chassis && ctx_ && !isInTheAir() && !turnTimer_.isActive();
    if (canHop && event.phase == TouchPhase::Began) {
        if (sounds()) sounds()->carTouch();
        bounce(HOP_FORCE);
        rightItself();
        touches().setFocus(*this, event.id);
        return true;
    }
    if (canHop && !event.isOver()) return false;

    // Read before `releaseFocus`, which would make the answer false. This part is reached when the
    // touch ends, and also by any event that comes while the vehicle cannot hop.
    const bool wasFocused = touches().focusOf(event.id) == this;
    if (chassis) chassis->setAngularDamping(BODY_ANGULAR_DAMPING);
    touches().releaseFocus(*this);
    return canHop && wasFocused;
}

void Train::turnUpright() {
    Body* chassis = firstChassisBody();
    if (!chassis) return;
    const double upright = chassis->gravityScale() < 0 ? 180 : 0;
    // With a rotation of 10 degrees and a turn of -200 a second, the tilt ahead is 10 - 12 = -2:
    // the push already brakes the swing, although upright is not yet reached.
    const double tilt =
        angleTranslate(chassis->object().rotation() - upright) + chassis->angularVelocity() * RIGHTING_LEAD;
    chassis->applyAngularImpulse(-tilt * RIGHTING_STRENGTH * getMass() / STANDARD_MASS);
}

Body* Train::firstChassisBody() const {
    return !chassis_.empty() && chassis_.front() ? chassis_.front()->body() : nullptr;
}

// An NPC's own voice goes before the context's. Null when there is neither, so callers check it.
GameSoundManager* Train::sounds() const {
    if (ownSounds_) return ownSounds_.get();
    return ctx_ ? ctx_->sndMgr.get() : nullptr;
}

}  // namespace dz
