/*
 * Connects an object's collisions, touches and button signals to the level's triggers. The
 * contacts with a partner are first folded into one touch, whose beginning or end is then reported
 * through a short timer.
 */
#include "level/trigger/object_watches.h"

#include "engine/display/display_object.h"
#include "engine/physics/collision.h"
#include "level/context/level_context.h"
#include "level/trigger/contact_counter.h"
#include "ui/components/button.h"

namespace dz {
namespace {

constexpr Millis CONTACT_DELAY = 10ms;

// The object is tested when the callback runs, since it may be gone by then. The context is held
// by plain reference and must outlive the callback.
Callback firing(LevelContext& ctx, Handle<DisplayObject> object, Trigger trigger) {
    return [&ctx, object, trigger] {
        if (object) ctx.customSignal().emit(*object, trigger);
    };
}

}  // namespace

void watchContact(LevelContext& ctx, DisplayObject& object, DisplayObject& partner, CollisionPhase phase,
                  bool isRepeatable, Callback onContact) {
    auto listener = [=, &ctx, partner = partner.handle(), counter = ContactCounter(),
                     isSpent = false](const CollisionEvent& event) mutable {
        // An end is matched by its beginning alone, since it may come after the partner's removal.
        const bool isStranger = event.phase == CollisionPhase::Began && partner != &event.other;
        // The counter has to see events of both phases, so it comes before the phase test. With
        // two fixtures that begin and then both end, a watch for the end passes only at the fourth
        // event.
        if (isSpent || isStranger || !counter.count(event) || event.phase != phase) return;
        isSpent = !isRepeatable;
        ctx.timerMgr.setTimeout(CONTACT_DELAY, onContact);
    };
    collisionsOf(object).collision.connect(ctx, std::move(listener));
}

void watchContact(LevelContext& ctx, DisplayObject& object, DisplayObject& partner, Trigger trigger) {
    const bool began = trigger == Trigger::CollideWithBegan || trigger == Trigger::RepeatableCollideWithBegan;
    const bool once = trigger == Trigger::CollideWithBegan || trigger == Trigger::CollideWithEnded;
    watchContact(ctx, object, partner, began ? CollisionPhase::Began : CollisionPhase::Ended, !once,
                 firing(ctx, object, trigger));
}

void watchTouch(LevelContext& ctx, DisplayObject& object) {
    // The callback needs its own ticket, which exists only after `connect` returns, so both share
    // a cell that is filled afterwards.
    const auto listener = std::make_shared<Ticket>();
    *listener = object.touchSignal().connect(
        ctx, [listener, fire = firing(ctx, object, Trigger::Touch)](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) {
                // Cancelled first, so that a touch arriving while the list runs does not fire it
                // again.
                listener->cancel();
                fire();
            }
            return false;
        });
}

void watchButton(LevelContext& ctx, DisplayObject& object, Trigger trigger) {
    Button& button = component::add<Button>(object);
    const auto listener = [fire = firing(ctx, object, trigger)](const TouchEvent&) { fire(); };
    if (trigger == Trigger::ButtonPress) {
        button.onPress.connect(ctx, listener);
    } else {
        button.onRelease.connect(ctx, listener);
        button.onEnsure.connect(ctx, listener);
    }
}

}  // namespace dz
