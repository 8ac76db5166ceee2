#pragma once

#include <functional>

#include "engine/core/ticket.h"
#include "engine/physics/joint.h"
#include "vehicle/machines/parts/open_contacts.h"

namespace dz {

/// A crane's hook or magnet: it notices cargo beneath it, and holds it on command. Its machine owns it.
class CargoHook : public Owner {
public:
    /// Hears whether there is cargo to take hold of, or to let go.
    using ReachListener = std::function<void(bool isInReach)>;

    /// Cargo swings on a Pivot and sticks to a Weld. It is held at the height of `anchor`, or else near the hook's tip.
    CargoHook(DisplayObject& hook, DisplayObject* anchor, JointType jointType, ReachListener onReach);

    /// Does nothing without cargo in reach.
    void grab();
    /// The cargo stays in reach for as long as it touches the hook.
    void release();

private:
    void collision(const CollisionEvent& event);
    /// Keeps `hookTarget_` on the last cargo to have come under the hook, until that no longer touches it.
    void updateTarget();
    bool liesUnderHook(const DisplayObject& object) const;
    void letGo();
    void report(bool isInReach);

    Handle<DisplayObject> hook_;
    Handle<DisplayObject> hookAnchor_;
    JointType hookJointType_;
    ReachListener onReach_;

    OpenContacts contacts_;
    Handle<DisplayObject> hookTarget_;
    Handle<Joint> hookJoint_;
    Subscription explosionListener_;
    bool isInReach_ = false;
};

}  // namespace dz
