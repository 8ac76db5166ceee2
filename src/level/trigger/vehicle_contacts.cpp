/*
 * Turns the vehicle's collision events into triggers on the touched object. An object takes part
 * only after watchVehicleContacts has attached its contact state. From then on onVehicleContact
 * counts each event, chooses between the first-contact and the repeatable trigger, and emits it
 * through a short timer.
 */
#include "level/trigger/vehicle_contacts.h"

#include <algorithm>
#include <array>

#include "level/context/level_context.h"
#include "level/host/vehicle.h"
#include "level/trigger/contact_counter.h"

namespace dz {
namespace {

constexpr Millis FIRING_DELAY = 20ms;

struct VehicleContacts {
    ContactCounter counter;
    Ticket countedBy;
    /// Whether the first-contact and first-end lists have yet to fire.
    bool collidedWithCarStart = false;
    bool collidedWithCarEnd = false;
};

using Sides = std::array<TouchedSide, 3>;

Sides touchedSides(const DisplayObject& object, const Vehicle& vehicle) {
    // With the origin at (100, 50) and the body's centre at (140, 20), this gives Any, Right and
    // Top. Equal coordinates give Left and Top.
    const Vec2 origin = object.localToContent();
    const Vec2 body = vehicle.getBody().contentBounds().center();
    return {TouchedSide::Any, origin.x < body.x ? TouchedSide::Right : TouchedSide::Left,
            origin.y < body.y ? TouchedSide::Bottom : TouchedSide::Top};
}

void fireSoon(LevelContext& ctx, Handle<DisplayObject> object, Trigger trigger, Sides sides) {
    ctx.timerMgr.setTimeout(FIRING_DELAY, [&ctx, object, trigger, sides] {
        for (TouchedSide side : sides) {
            // Tested again for each side, because an action run for one side may remove the
            // object.
            if (object) ctx.customSignal().emit(*object, trigger, side);
        }
    });
}

}  // namespace

void watchVehicleContacts(DisplayObject& object, Trigger trigger) {
    auto& contacts = object.ensure<VehicleContacts>();
    // Only ever raises a flag, so watching for Collide again lets the first-contact lists fire
    // once more.
    contacts.collidedWithCarStart |= trigger == Trigger::Collide;
    contacts.collidedWithCarEnd |= trigger == Trigger::CollideEnded;
}

void onVehicleContact(LevelContext& ctx, const Vehicle& vehicle, const CollisionEvent& event, const Ticket& listener) {
    DisplayObject& object = event.other;
    auto* contacts = object.isAlive() ? object.find<VehicleContacts>() : nullptr;
    if (!contacts) return;
    if (!contacts->countedBy.isActive()) {
        contacts->counter = {};
        contacts->countedBy = listener;
    }
    // An event that the counter turns down fires nothing and leaves the first contact unused.
    if (!contacts->counter.count(event)) return;

    const bool began = event.phase == CollisionPhase::Began;
    const Sides sides = touchedSides(object, vehicle);
    bool& awaitsFirst = began ? contacts->collidedWithCarStart : contacts->collidedWithCarEnd;
    if (!awaitsFirst) {
        return fireSoon(ctx, object, began ? Trigger::RepeatableCollide : Trigger::RepeatableCollideEnded, sides);
    }

    // A touch on a side that no list wants does not use the first contact up.
    const Trigger first = began ? Trigger::Collide : Trigger::CollideEnded;
    const auto isWanted = [&](TouchedSide side) { return ctx.customSignal().hasRegistered(object, first, side); };
    if (std::ranges::any_of(sides, isWanted)) {
        // Lowered before the delayed firing, so a second touch within the delay already counts as
        // a repeat.
        awaitsFirst = false;
        fireSoon(ctx, object, first, sides);
    }
}

}  // namespace dz
