#include "vehicle/machines/parts/cargo_hook.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "level/context/object_fields.h"
#include "level/destruction/damage.h"

namespace dz {
namespace {

/// How far the cargo's top may be below the hook, in heights of the hook.
constexpr double MAX_GAP = 0.85;
/// How far the hook may be off the cargo's middle, in widths of the cargo.
constexpr double MAX_OFF_CENTRE = 0.35;
/// From the hook's origin down to where cargo hangs, in heights of the hook.
constexpr double TIP_DEPTH = 0.35;

}  // namespace

CargoHook::CargoHook(DisplayObject& hook, DisplayObject* anchor, JointType jointType, ReachListener onReach)
    : hook_(hook), hookAnchor_(anchor), hookJointType_(jointType), onReach_(std::move(onReach)) {
    collisionsOf(hook).collision.connect(*this, [this](const CollisionEvent& event) { collision(event); });
    // A hook that came down on the edge of a load can still be dragged to its middle.
    engine().onFrame(*this, [this] { updateTarget(); });
}

void CargoHook::collision(const CollisionEvent& event) {
    const bool hasArrived = contacts_.noteMovable(event) == OpenContacts::Change::Arrived;
    if (hasArrived && !hookJoint_ && liesUnderHook(event.other)) hookTarget_ = event.other;
}

void CargoHook::updateTarget() {
    if (hookJoint_) return;
    if (!hookTarget_ || !contacts_.isTouching(*hookTarget_)) {
        hookTarget_.reset();
        for (const auto& object : contacts_.objects()) {
            if (liesUnderHook(*object)) hookTarget_ = object;
        }
    }
    report(static_cast<bool>(hookTarget_));
}

bool CargoHook::liesUnderHook(const DisplayObject& object) const {
    if (!hook_ || !object.isVisible() || interactType(object) != InteractType::Cargo) return false;
    const Rect cargo = object.contentBounds(), hook = hook_->contentBounds();
    const double offCentre = std::abs(object.localToContent().x - hook_->localToContent().x);
    return cargo.yMin - hook.yMax < MAX_GAP * hook.height() && offCentre < MAX_OFF_CENTRE * cargo.width();
}

void CargoHook::grab() {
    letGo();
    if (!hook_ || !hookTarget_) return;
    const double tip = hook_->y() + hook_->height() * hook_->yScale() * TIP_DEPTH;
    const Vec2 point{hook_->x(), hookAnchor_ ? hookAnchor_->y() : tip};
    constexpr bool COLLIDES = true;
    hookJoint_ = hookJointType_ == JointType::Weld ? physics().newWeldJoint(*hook_, *hookTarget_, point, COLLIDES)
                                                   : physics().newPivotJoint(*hook_, *hookTarget_, point, COLLIDES);
    if (!hookJoint_) return;
    setUnderControl(*hookTarget_, *hook_, true);
    explosionListener_ = underControlStateEvent(*hookTarget_).connect(*this, [this] {
        letGo();
        hookTarget_.reset();
        report(false);
    });
}

void CargoHook::release() {
    letGo();
    updateTarget();
}

void CargoHook::letGo() {
    explosionListener_.cancel();
    if (hookJoint_) hookJoint_->removeSelf();
    if (hook_ && hookTarget_) setUnderControl(*hookTarget_, *hook_, false);
}

void CargoHook::report(bool isInReach) {
    if (std::exchange(isInReach_, isInReach) != isInReach) onReach_(isInReach);
}

}  // namespace dz
