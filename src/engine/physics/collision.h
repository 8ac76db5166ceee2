#pragma once

#include "engine/core/signal.h"
#include "engine/core/vec2.h"

namespace dz {

class DisplayObject;

enum class CollisionPhase { Began, Ended };

/// What passed between two fixtures, delivered after the step: a listener may change or remove anything.
struct CollisionEvent {
    /// The object whose listener this is; for the world's listeners, simply the first of the two.
    DisplayObject& target;
    /// May have been removed (`isAlive` says), though only in an Ended event or by an earlier listener of this one.
    DisplayObject& other;
    /// Began in pre- and post-collision events.
    CollisionPhase phase = CollisionPhase::Began;
    /// Places in the fixture lists that the two bodies were made from, counted from 0.
    int selfElement = 0;
    int otherElement = 0;
    /// Where they touch, in the bodies' space. For a sensor or an ended contact, the middle of their overlap.
    Vec2 position{};
    /// Post-collision only: the largest normal and friction impulse, in newton seconds.
    double force = 0;
    double friction = 0;
};

/// The contact events of one object, or of the whole world.
struct CollisionSignals {
    /// Once for each pair of fixtures, sensors too. Every Began gets its Ended, also when a body goes or changes type.
    Signal<const CollisionEvent&> collision;
    /// In every step, for each solid contact that is about to be solved, or has been.
    Signal<const CollisionEvent&> preCollision;
    Signal<const CollisionEvent&> postCollision;
};

/// An object's signals. They can be connected before it has a body, and outlast a rebuilt one.
CollisionSignals& collisionsOf(DisplayObject& object);

}  // namespace dz
