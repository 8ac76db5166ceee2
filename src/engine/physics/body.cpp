/*
 * Ties a Box2D body to a display object, converting between content units and degrees outside and
 * metres and radians inside. The constructor builds the fixtures and sums their mass; applyMass
 * hands that sum to Box2D, again after each change that makes Box2D recompute it. Moving the
 * object teleports the body through objectMoved, while moveObject carries the body's motion back.
 * A BodyPatch swaps fixtures that add no mass, and a marker attached to the object tells whether
 * its body is still there.
 */
#include "engine/physics/body.h"

#include "engine/physics/body_patch.h"
#include "engine/physics/internal/shapes.h"
#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

static_assert(int(BodyType::Static) == b2_staticBody && int(BodyType::Kinematic) == b2_kinematicBody &&
              int(BodyType::Dynamic) == b2_dynamicBody);

b2Filter toNative(const CollisionFilter& filter) {
    b2Filter native;
    native.categoryBits = filter.categoryBits;
    native.maskBits = filter.maskBits;
    native.groupIndex = filter.groupIndex;
    return native;
}

// NaN fails the comparison as well, so it becomes 0 like a negative number.
float notNegative(double value) {
    return value > 0 ? float(value) : 0;
}

/// All but the shape and the density.
b2FixtureDef toNative(const Fixture& fixture, int element) {
    // The density stays at Box2D's default of 0, so creating a fixture does not make Box2D
    // recompute the mass that applyMass sets.
    b2FixtureDef definition;
    definition.friction = notNegative(fixture.friction);
    definition.restitution = notNegative(fixture.bounce);
    definition.isSensor = fixture.isSensor;
    definition.filter = toNative(fixture.filter);
    definition.userData.pointer = uintptr_t(element);
    return definition;
}

/// One number that is not finite would spread through everything that the body touches, and abort Box2D.
template <class Value>
Value checked(Value value, const DisplayObject& object) {
    require((Vec2{1, 1} * value).isFinite(), "the body of '{}' was given a number that is not finite", object.name());
    return value;
}

b2Body& createBody(World& world, const DisplayObject& object, BodyType type) {
    b2BodyDef definition;
    definition.type = b2BodyType(type);
    definition.position = toMetres(checked(object.position(), object));
    definition.angle = float(toRadians(checked(object.rotation(), object)));
    return *world.native().CreateBody(&definition);
}

/// Attached to the object of a body that has patches, until it gets another body.
struct PatchedBody : Owner {};

/// The object's box as seen from its position, which places the anchor.
Rect boxOf(const DisplayObject& object) {
    return object.localBounds().value_or(Rect{}).translated(-object.anchorPoint());
}

}  // namespace

std::optional<BodyType> parseBodyType(std::string_view name) {
    if (name == "static") return BodyType::Static;
    if (name == "kinematic") return BodyType::Kinematic;
    if (name == "dynamic") return BodyType::Dynamic;
    return std::nullopt;
}

Body* DisplayObject::body() const {
    return static_cast<Body*>(bodyLink_);
}

Body::Body(World& world, DisplayObject& object, BodyType type, std::span<const Fixture> fixtures)
    : world_(world),
      object_(object),
      body_(createBody(world, object, type)),
      signals_(object.find<CollisionSignals>()) {
    body_.GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    const Rect box = boxOf(object);
    for (size_t element = 0; element < fixtures.size(); ++element) addFixture(fixtures[element], int(element), box);
    applyMass();
    object.setBodyLink(this);
    // Ends the token that patches of an earlier body hold, so isOn turns false for them and they
    // drop their old fixture pointers instead of destroying them.
    object.detach<PatchedBody>();
}

// Joints go first and through the world, because DestroyBody would free the native ones by itself.
// Each pass reads the head of the list again, as the edge just seen is gone with its joint.
Body::~Body() {
    while (b2JointEdge* edge = body_.GetJointList()) world_.destroy(jointOf(*edge->joint));
    // Box2D reports contacts that still touch as ended from within this call. The Body and its
    // object must therefore still be valid here, and forget can only come afterwards, when those
    // last records are queued too.
    world_.native().DestroyBody(&body_);
    object_.setBodyLink(nullptr);
    // An object that is destroyed without having been removed does not last until its contacts are delivered.
    if (!object_.isAlive() && !isLeavingInOrder_) world_.contacts().forget(object_);
}

BodyType Body::type() const {
    return BodyType(body_.GetType());
}

void Body::setType(BodyType newType) {
    if (newType == type()) return;
    // Box2D works out the mass from the fixtures here, whose densities are 0, so applyMass has to
    // restore it.
    body_.SetType(b2BodyType(newType));
    applyMass();
    // Makes Box2D look for contacts before the next step rather than after it.
    body_.SetTransform(body_.GetPosition(), body_.GetAngle());
}

bool Body::isSensor() const {
    for (const b2Fixture* fixture = body_.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) return false;
    }
    // A body without fixtures gets through the loop too, but is no sensor.
    return body_.GetFixtureList() != nullptr;
}

void Body::setSensor(bool isSensor) {
    for (b2Fixture* fixture = body_.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor() == isSensor) continue;
        fixture->SetSensor(isSensor);
        wakeWithNeighbours();
    }
}

void Body::setFilter(const CollisionFilter& filter) {
    for (b2Fixture* fixture = body_.GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetFilterData(toNative(filter));
    wakeWithNeighbours();
}

Vec2 Body::linearVelocity() const {
    return toUnits(body_.GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 velocity) {
    body_.SetLinearVelocity(toMetres(checked(velocity, object_)));
    body_.SetAwake(true);
}

double Body::angularVelocity() const {
    return toDegrees(body_.GetAngularVelocity());
}

void Body::setAngularVelocity(double velocity) {
    body_.SetAngularVelocity(float(toRadians(checked(velocity, object_))));
    body_.SetAwake(true);
}

double Body::linearDamping() const {
    return body_.GetLinearDamping();
}
void Body::setLinearDamping(double damping) {
    body_.SetLinearDamping(notNegative(damping));
}
double Body::angularDamping() const {
    return body_.GetAngularDamping();
}
void Body::setAngularDamping(double damping) {
    body_.SetAngularDamping(notNegative(damping));
}
double Body::gravityScale() const {
    return body_.GetGravityScale();
}

void Body::setGravityScale(double scale) {
    body_.SetGravityScale(float(checked(scale, object_)));
    // Box2D leaves a sleeping body asleep when its gravity scale changes.
    body_.SetAwake(true);
}

bool Body::isFixedRotation() const {
    return body_.IsFixedRotation();
}

void Body::setFixedRotation(bool isFixed) {
    if (isFixed == isFixedRotation()) return;
    // Box2D recomputes the mass here, as it does for a change of type.
    body_.SetFixedRotation(isFixed);
    applyMass();
    body_.SetAwake(true);
}

bool Body::isBullet() const {
    return body_.IsBullet();
}
void Body::setBullet(bool isBullet) {
    body_.SetBullet(isBullet);
}
bool Body::isSleepingAllowed() const {
    return body_.IsSleepingAllowed();
}
void Body::setSleepingAllowed(bool isAllowed) {
    body_.SetSleepingAllowed(isAllowed);
}
bool Body::isAwake() const {
    return body_.IsAwake();
}
void Body::setAwake(bool isAwake) {
    // Sleep sets the velocities to 0, and waking the body later does not bring them back.
    body_.SetAwake(isAwake);
}

double Body::mass() const {
    return body_.GetMass();
}
Vec2 Body::massWorldCenter() const {
    return toUnits(body_.GetWorldCenter());
}
Vec2 Body::massLocalCenter() const {
    return toUnits(body_.GetLocalCenter());
}

bool Body::contains(Vec2 point) const {
    for (const b2Fixture* fixture = body_.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(toMetres(point))) return true;
    }
    return false;
}

void Body::applyLinearImpulse(Vec2 impulse, std::optional<Vec2> point) {
    const b2Vec2 at = point ? toMetres(checked(*point, object_)) : body_.GetWorldCenter();
    body_.ApplyLinearImpulse(unscaled(checked(impulse, object_)), at, true);
}

void Body::applyForce(Vec2 force, std::optional<Vec2> point) {
    const b2Vec2 at = point ? toMetres(checked(*point, object_)) : body_.GetWorldCenter();
    body_.ApplyForce(unscaled(checked(force, object_)), at, true);
}

void Body::applyAngularImpulse(double impulse) {
    body_.ApplyAngularImpulse(float(checked(impulse, object_)), true);
}
void Body::applyTorque(double torque) {
    body_.ApplyTorque(float(checked(torque, object_)), true);
}

void Body::objectMoved() {
    body_.SetTransform(toMetres(checked(object_.position(), object_)),
                       float(toRadians(checked(object_.rotation(), object_))));
    // SetTransform wakes nothing. The contact list still holds what touched the body at its old
    // place, so whatever rested on it there wakes and can fall.
    wakeWithNeighbours();
}

void Body::objectRemoved() {
    // Detaching destroys this Body, so the flag has to be set before, and no member may be used
    // after it. With the flag the destructor leaves the queued records in place for delivery.
    isLeavingInOrder_ = true;
    object_.detach<Body>();
}

void Body::addFixture(const Fixture& fixture, int element, const Rect& objectBox) {
    b2FixtureDef definition = toNative(fixture, element);
    const float density = std::isfinite(fixture.density) ? notNegative(fixture.density) : 0;

    // One fixture can yield several shapes, as a concave outline does. Box2D clones each shape,
    // and all of them carry the same element number, by which ContactQueue counts them as one.
    buildShapes(fixture.shape, objectBox, [&](const b2Shape& shape) {
        definition.shape = &shape;
        body_.CreateFixture(&definition);
        const ShapeMass part = massOf(shape);
        mass_.total += density * part.area;
        mass_.moment += part.center * (density * part.area);
        // Moves the part's inertia from its own centre to the body's origin: at density 1, an area
        // of 2 square metres centred 3 metres away adds 2 * 9 = 18 to its own.
        mass_.inertia += density * (part.inertia + part.area * part.center.lengthSquared());
    });
}

void Body::applyMass() {
    // Box2D takes the inertia about the origin and subtracts the centre's share in single precision. At least this
    // much of it must be left over.
    constexpr double LEAST_CENTRAL_SHARE = 1e-5;
    constexpr double LEAST_MASS = 1e-12;

    // Used when the fixtures weigh nothing. With no inertia, Box2D does not let contacts or
    // torques turn the body.
    b2MassData data{.mass = 1, .center = b2Vec2_zero, .I = 0};
    if (mass_.total > LEAST_MASS) {
        const Vec2 center = mass_.moment / mass_.total;
        // With 2 kg centred 100 metres out the share is 20000, so at least 20000.2 is passed on
        // and 0.2 is left after Box2D's subtraction.
        const double centerShare = mass_.total * center.lengthSquared();
        data = {float(mass_.total), unscaled(center),
                float(std::max(mass_.inertia, centerShare * (1 + LEAST_CENTRAL_SHARE)))};
    }
    // Box2D ignores this for bodies that are not dynamic; mass_ keeps the sum for a later setType.
    body_.SetMassData(&data);
    for (b2JointEdge* edge = body_.GetJointList(); edge; edge = edge->next) jointOf(*edge->joint).tuneSpring();
}

/// What sleeps on a body, or hangs from it, does not notice by itself that the body has changed.
void Body::wakeWithNeighbours() {
    body_.SetAwake(true);
    for (b2ContactEdge* edge = body_.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = body_.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void Body::moveObject() {
    // A body moves for the last time in the frame in which it falls asleep.
    const bool isAwake = body_.IsAwake();
    if (isAwake || wasAwake_) object_.followBody(toUnits(body_.GetPosition()), toDegrees(body_.GetAngle()));
    wasAwake_ = isAwake;
}

void BodyPatch::replace(Body& body, std::span<const Fixture> fixtures) {
    b2Body& native = body.native();
    // After a rebuild the old pointers lead to fixtures that went with their body, so they are
    // dropped rather than destroyed. The test has to precede the next line, which renews the
    // token.
    if (!isOn(body)) fixtures_.clear();
    bodyLife_ = body.object().ensure<PatchedBody>().life();
    for (b2Fixture* fixture : std::exchange(fixtures_, {})) native.DestroyFixture(fixture);
    for (const Fixture& fixture : fixtures) {
        b2FixtureDef definition = toNative(fixture, 0);
        buildShapes(fixture.shape, {}, [&](const b2Shape& shape) {
            definition.shape = &shape;
            fixtures_.push_back(native.CreateFixture(&definition));
        });
    }
}

bool BodyPatch::isOn(const Body& body) const {
    return bodyLife_.isAlive() && body.object().has<PatchedBody>();
}

void restartContacts(Body& body) {
    b2Body& native = body.native();
    auto& contacts = const_cast<b2ContactManager&>(native.GetWorld()->GetContactManager());
    while (b2ContactEdge* edge = native.GetContactList()) {
        // Taken before Destroy frees the contact and its edge. Either of the two fixtures will do,
        // since the broad phase finds a pair from one side.
        b2Fixture& fixture = *edge->contact->GetFixtureA();
        contacts.Destroy(edge->contact);
        fixture.Refilter();  // has the broad phase look at it again
    }
    contacts.FindNewContacts();
}

}  // namespace dz
