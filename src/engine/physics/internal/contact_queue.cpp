/*
 * Turns Box2D's contact callbacks into records during the step and delivers them to listeners
 * afterwards, when bodies may be changed again. The callbacks append through record, which copies
 * what an event needs from the contact. Begin and end are counted per pair of elements in
 * touches_, and a shared Touch links an Ended to its Began, so that the one is announced only if
 * the other was.
 */
#include "engine/physics/internal/contact_queue.h"

#include "engine/display/display_object.h"
#include "engine/engine.h"
#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"

#include <box2d/b2_contact.h>

#include <algorithm>

namespace dz {
namespace {

b2AABB boundsOf(const b2Fixture& fixture, int child) {
    b2AABB bounds;
    fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), child);
    return bounds;
}

Vec2 positionOf(const b2Contact& contact) {
    if (const int count = contact.GetManifold()->pointCount; count > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        // A manifold has one or two points here: a single one is averaged with itself, two give
        // their middle.
        return toUnits(0.5f * (manifold.points[0] + manifold.points[count - 1]));
    }
    const b2AABB a = boundsOf(*contact.GetFixtureA(), contact.GetChildIndexA());
    const b2AABB b = boundsOf(*contact.GetFixtureB(), contact.GetChildIndexB());
    // On an axis where the boxes span 0 to 4 and 3 to 9, this gives 3.5, the middle of the
    // overlap.
    return toUnits(0.5f * (b2Max(a.lowerBound, b.lowerBound) + b2Min(a.upperBound, b.upperBound)));
}

}  // namespace

CollisionSignals& collisionsOf(DisplayObject& object) {
    CollisionSignals& signals = object.ensure<CollisionSignals>();
    // The constructor of Body finds signals made before it; this covers those made after.
    if (Body* body = object.body()) body->signals_ = &signals;
    return signals;
}

void ContactQueue::deliver() {
    while (!records_.empty()) {
        const Record next = std::move(records_.front());
        // Popped before delivery, as a listener may remove bodies and so add records or erase
        // some. The loop also delivers what was added.
        records_.pop_front();
        engine().guarded([&] { deliver(next); });
    }
}

void ContactQueue::forget(const DisplayObject& object) {
    // Records hold bare pointers, which would dangle once the object is gone.
    std::erase_if(records_,
                  [&](const Record& record) { return record.objects[0] == &object || record.objects[1] == &object; });
}

void ContactQueue::deliver(const Record& record) {
    if (record.phase == CollisionPhase::Began) {
        // News of an object that is gone is dropped, and with it the Ended that follows.
        if (!record.objects[0]->isAlive() || !record.objects[1]->isAlive()) return;
        // Pre- and post-collision records are Began too but have no touch.
        if (record.touch) record.touch->wasAnnounced = true;
    } else if (!record.touch->wasAnnounced) {
        return;
    }

    const auto seenFrom = [&](int side) {
        return CollisionEvent{.target = *record.objects[side],
                              .other = *record.objects[1 - side],
                              .phase = record.phase,
                              .selfElement = record.elements[side],
                              .otherElement = record.elements[1 - side],
                              .position = record.position,
                              .force = record.force,
                              .friction = record.friction};
    };
    for (const int side : {0, 1}) {
        DisplayObject& object = *record.objects[side];
        // Checked for each side anew, since a listener of the first object may have removed the
        // second.
        auto* signals = object.isAlive() ? object.find<CollisionSignals>() : nullptr;
        if (signals) (signals->*record.channel).emit(seenFrom(side));
    }
    (worldSignals_.*record.channel).emit(seenFrom(0));
}

void ContactQueue::BeginContact(b2Contact* contact) {
    std::shared_ptr<Touch>& touch = touches_[keyOf(*contact)];
    if (!touch) touch = std::make_shared<Touch>();
    // If three pieces of a concave outline land on one box, the count goes to 3 but only the first
    // records a Began; the Ended comes when it is back at 0.
    if (touch->contacts++ == 0) record(*contact, &CollisionSignals::collision).touch = touch;
}

void ContactQueue::EndContact(b2Contact* contact) {
    const auto found = touches_.find(keyOf(*contact));
    if (found == touches_.end() || --found->second->contacts > 0) return;
    Record& ended = record(*contact, &CollisionSignals::collision);
    ended.phase = CollisionPhase::Ended;
    ended.touch = std::move(found->second);
    touches_.erase(found);
}

void ContactQueue::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (isHeard(*contact, &CollisionSignals::preCollision)) record(*contact, &CollisionSignals::preCollision);
}

void ContactQueue::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!isHeard(*contact, &CollisionSignals::postCollision)) return;
    Record& solved = record(*contact, &CollisionSignals::postCollision);
    for (int i = 0; i < impulse->count; ++i) {
        solved.force = std::max<double>(solved.force, impulse->normalImpulses[i]);
        // Tangent impulses are signed, so -2 and 1 give a friction of 2.
        solved.friction = std::max<double>(solved.friction, std::abs(impulse->tangentImpulses[i]));
    }
}

auto ContactQueue::keyOf(b2Contact& contact) -> std::pair<Element, Element> {
    const Element a{&bodyOf(*contact.GetFixtureA()), elementOf(*contact.GetFixtureA())};
    const Element b{&bodyOf(*contact.GetFixtureB()), elementOf(*contact.GetFixtureB())};
    // Sorted, so that the key is the same whichever fixture Box2D names first. The return type
    // copies both, as minmax itself returns references to the locals.
    return std::minmax(a, b);
}

bool ContactQueue::isHeard(b2Contact& contact, Channel channel) const {
    const auto listens = [channel](const CollisionSignals* signals) {
        return signals && !(signals->*channel).isEmpty();
    };
    return listens(bodyOf(*contact.GetFixtureA()).signals_) || listens(bodyOf(*contact.GetFixtureB()).signals_) ||
           listens(&worldSignals_);
}

auto ContactQueue::record(b2Contact& contact, Channel channel) -> Record& {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    return records_.emplace_back(Record{.channel = channel,
                                        .objects = {&bodyOf(a).object(), &bodyOf(b).object()},
                                        .elements = {elementOf(a), elementOf(b)},
                                        .position = positionOf(contact)});
}

}  // namespace dz
