#pragma once

#include "engine/display/display_object.h"
#include "engine/physics/fixture.h"

#include <optional>
#include <span>
#include <string_view>

class b2Body;

namespace dz {

class World;
struct CollisionSignals;

enum class BodyType { Static, Kinematic, Dynamic };

/// From "static", "kinematic" or "dynamic".
std::optional<BodyType> parseBodyType(std::string_view name);

/// The rigid body of a display object, made by `physics().addBody`, owned by that object and found by its `body()`.
/// It moves the object; setting the object's position or rotation teleports it. A write that could set it going wakes
/// it.
class Body final : public BodyLink {
public:
    Body(World& world, DisplayObject& object, BodyType type, std::span<const Fixture> fixtures);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    DisplayObject& object() const { return object_; }

    BodyType type() const;
    bool isDynamic() const { return type() == BodyType::Dynamic; }
    /// A change ends the body's contacts; those that still hold begin again.
    void setType(BodyType type);

    /// Whether every fixture is one.
    bool isSensor() const;
    void setSensor(bool isSensor);
    /// For every fixture.
    void setFilter(const CollisionFilter& filter);

    /// Content units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// Degrees a second.
    double angularVelocity() const;
    void setAngularVelocity(double velocity);

    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    double gravityScale() const;
    void setGravityScale(double scale);

    bool isFixedRotation() const;
    void setFixedRotation(bool isFixed);
    bool isBullet() const;
    void setBullet(bool isBullet);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool isAllowed);
    bool isAwake() const;
    void setAwake(bool isAwake);

    /// Kilograms; 0 unless it is dynamic. A dynamic body whose fixtures weigh nothing weighs 1.
    double mass() const;
    Vec2 massWorldCenter() const;
    Vec2 massLocalCenter() const;

    /// Whether the point, in the bodies' space, lies in one of the fixtures. Chains have no inside.
    bool contains(Vec2 point) const;

    /// At the centre of mass, unless a point in the bodies' space is given. Forces and torques act for one frame.
    void applyLinearImpulse(Vec2 impulse, std::optional<Vec2> point = {});
    void applyForce(Vec2 force, std::optional<Vec2> point = {});
    void applyAngularImpulse(double impulse);
    void applyTorque(double torque);

    /// For the engine's own use.
    b2Body& native() const { return body_; }

private:
    friend class ContactQueue;
    friend class World;
    friend CollisionSignals& collisionsOf(DisplayObject& object);

    /// In SI, summed in double precision: Box2D's own sum aborts on small shapes far from the body's origin.
    struct Mass {
        double total = 0;
        Vec2 moment;
        double inertia = 0;  ///< about the origin
    };

    void objectMoved() override;
    void objectRemoved() override;

    void addFixture(const Fixture& fixture, int element, const Rect& objectBox);
    void applyMass();
    void wakeWithNeighbours();
    void moveObject();

    World& world_;
    DisplayObject& object_;
    b2Body& body_;
    /// The object's, if it has any: spares each contact a search of the attachments.
    const CollisionSignals* signals_;
    Mass mass_;
    bool wasAwake_ = true;
    bool isLeavingInOrder_ = false;
};

}  // namespace dz
