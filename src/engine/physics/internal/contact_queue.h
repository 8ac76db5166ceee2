#pragma once

#include "engine/physics/collision.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace dz {

class Body;

/// Notes contacts while Box2D is locked, and delivers them when it is safe to change the world. Owned by the World.
class ContactQueue final : public b2ContactListener {
public:
    CollisionSignals& worldSignals() { return worldSignals_; }

    /// Also delivers what the listeners cause. Removed objects are named until then, so it must run before they are
    /// freed.
    void deliver();
    /// Drops what is queued about an object.
    void forget(const DisplayObject& object);

private:
    using Channel = Signal<const CollisionEvent&> CollisionSignals::*;
    using Element = std::pair<const Body*, int>;

    /// Two elements that touch. Chains and concave outlines are many shapes to Box2D, and one element to listeners.
    struct Touch {
        int contacts = 0;
        bool wasAnnounced = false;
    };

    struct Record {
        Channel channel = nullptr;
        CollisionPhase phase = CollisionPhase::Began;
        std::array<DisplayObject*, 2> objects{};
        std::array<int, 2> elements{};
        Vec2 position{};
        double force = 0;
        double friction = 0;
        std::shared_ptr<Touch> touch{};
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static std::pair<Element, Element> keyOf(b2Contact& contact);
    bool isHeard(b2Contact& contact, Channel channel) const;
    Record& record(b2Contact& contact, Channel channel);
    void deliver(const Record& record);

    CollisionSignals worldSignals_;
    std::map<std::pair<Element, Element>, std::shared_ptr<Touch>> touches_;
    std::deque<Record> records_;
};

}  // namespace dz
