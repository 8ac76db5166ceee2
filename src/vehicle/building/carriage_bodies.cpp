/*
 * Turns a carriage into physics bodies: the carriage itself with its outline and a heavy low box,
 * a light chassis welded to it, and wheels hung on springs. The chassis box is measured first, as
 * both the carriage's weight and the chassis are placed by it. The carriage needs its body before
 * a chassis or wheel can be joined to it. Masses are fixed and densities are worked out from the
 * area of the shapes, so a larger vehicle is not a heavier one.
 */
#include "vehicle/building/carriage_bodies.h"

#include <algorithm>

#include "engine/display/rect_shape.h"
#include "engine/geometry/triangulate.h"
#include "engine/physics/physics.h"
#include "skeleton/wheels/wheel_marks.h"
#include "vehicle/building/measuring.h"
#include "vehicle/carriage.h"

namespace dz {
namespace {

/// Square metres in a square content unit.
constexpr double UNIT_MASS = 1 / (Physics::UNITS_PER_METRE * Physics::UNITS_PER_METRE);

// Kilograms. Whatever a child builds weighs and handles much the same, and carries its weight low.
constexpr double BODY_MASS = 22.5;
constexpr double CHASSIS_MASS = 375;
constexpr double WHEEL_MASS = 45;
constexpr double CHASSIS_BODY_MASS = 1;

constexpr Vec2 MIN_CHASSIS_SIZE{32, 100};
constexpr double CHASSIS_BODY_SIDE = 64;
constexpr double MIN_FIXTURE_AREA = 1;

constexpr double SPRING_FREQUENCY = 10;
constexpr double SPRING_DAMPING_RATIO = 0.1;
constexpr double BRAKE_TORQUE = 9999;

const Fixture BODY_PRESET{.friction = 0.8, .bounce = 0};
const Fixture WHEEL_PRESET{.friction = 1, .bounce = 0.2};
const Fixture CHASSIS_PRESET{.friction = 0.1, .bounce = 0, .isSensor = true};

Fixture made(Fixture preset, FixtureShape shape, const CollisionFilter& filter) {
    preset.shape = std::move(shape);
    preset.filter = filter;
    return preset;
}

CollisionFilter touchingNothing(CollisionFilter filter) {
    // A mask of zero matches no category, so the fixture adds mass without colliding.
    filter.maskBits = 0;
    return filter;
}

// A box gives its true area, but a triangle gives the bare cross product, which is twice its own:
// corners (0, 0), (4, 0) and (0, 3) give 12, not 6. Only boxes and polygons may come here; a
// circle would make std::get throw.
double areaOf(const Fixture& fixture) {
    if (const auto* box = std::get_if<FixtureBox>(&fixture.shape)) return 4 * box->halfWidth * box->halfHeight;
    const std::vector<Vec2>& corners = std::get<FixturePolygon>(fixture.shape).points;
    return std::abs((corners[1] - corners[0]).cross(corners[2] - corners[1]));
}

std::vector<Fixture> triangulated(const std::vector<Vec2>& outline, const Fixture& preset,
                                  const CollisionFilter& filter) {
    std::vector<Fixture> fixtures;
    for (const auto& [a, b, c] : geometry::triangulate(outline).triangles()) {
        fixtures.push_back(made(preset, FixturePolygon{{a, b, c}}, filter));
    }
    return fixtures;
}

std::vector<Fixture> outlineFixtures(const Carriage& carriage, const CollisionFilter& filter) {
    // A body knows nothing of its object's scale, so the mirroring and the size go into the points.
    const Transform toParent = transformWithin(*carriage.bodyAnchor, *carriage.parent());
    const auto placed = [&](Vec2 point) { return toParent.apply(point) - carriage.position(); };

    const auto& shapes = carriage.bodyShapes;
    if (!shapes || shapes->vertices.size() < 3) {
        std::vector<Vec2> outline = createBodyVectices(carriage.realSize);
        for (Vec2& point : outline) point = placed(point);
        return triangulated(outline, BODY_PRESET, filter);
    }
    std::vector<Fixture> fixtures;
    // Saved vertices are in the document's units, so they are scaled here; the fallback box above
    // is already built from the scaled size.
    const auto corner = [&](size_t i) { return placed(shapes->vertices[shapes->indices[i]] * carriage.realScale); };
    for (size_t i = 0; i + 2 < shapes->indices.size(); i += 3) {
        fixtures.push_back(made(BODY_PRESET, FixturePolygon{{corner(i), corner(i + 1), corner(i + 2)}}, filter));
    }
    return fixtures;
}

}  // namespace

Rect genChassisBox(const Carriage& carriage) {
    const Group& space = *carriage.parent();
    const Rect body = boundsWithin(*carriage.bodyView, space);
    const double wholeHeight = boundsWithin(carriage, space).height();
    // This holds for a carriage without wheels: the box is centred half the whole height below the
    // carriage's position.
    double y = carriage.y() + wholeHeight / 2;
    double height = wholeHeight / 4;
    if (!carriage.wheels.empty()) {
        // y grows downwards, so the greatest y is the lowest wheel. The height comes from the
        // first wheel, whichever that is.
        y = std::ranges::max(carriage.wheels, {}, [](const auto& wheel) { return wheel->y(); })->y();
        height = boundsWithin(*carriage.wheels.front(), space).height();
    }
    return Rect::around({body.center().x, y},
                        {std::max(body.width(), MIN_CHASSIS_SIZE.x), std::max(height, MIN_CHASSIS_SIZE.y)});
}

std::vector<Vec2> createBodyVectices(Vec2 size) {
    // For a size of 200 by 100 the box runs from (-100, -50) to (100, 42.5), and the notch reaches
    // up to y 25 between x -80 and 80.
    std::vector<Vec2> outline{{-1, -1},   {1, -1},     {1, 0.85},    {0.8, 0.85},
                              {0.8, 0.5}, {-0.8, 0.5}, {-0.8, 0.85}, {-1, 0.85}};
    for (Vec2& point : outline) point = point * size / 2;
    return outline;
}

void calcAndSetDensity(double mass, std::vector<Fixture>& fixtures) {
    // Slivers go before the area is summed, so that no mass is reckoned for them. If nothing is
    // left, the last loop does not run and nothing is divided by zero.
    std::erase_if(fixtures, [](const Fixture& fixture) { return areaOf(fixture) < MIN_FIXTURE_AREA; });
    double area = 0;
    for (const Fixture& fixture : fixtures) area += areaOf(fixture);
    for (Fixture& fixture : fixtures) fixture.density = mass / (area * UNIT_MASS);
}

void createBodyPhysics(Carriage& carriage, const Rect& chassisBox, const CollisionFilter& filter) {
    std::vector<Fixture> fixtures = outlineFixtures(carriage, filter);
    calcAndSetDensity(BODY_MASS, fixtures);

    const FixtureBox box{chassisBox.width() / 2, chassisBox.height() / 2, chassisBox.center() - carriage.position()};
    Fixture& weight = fixtures.emplace_back(made(BODY_PRESET, box, touchingNothing(filter)));
    weight.isSensor = true;
    // The weight joins after the outline's density is settled, or it would share the outline's
    // mass. Its box counts with its true area, so it gets the full 375 kg.
    weight.density = CHASSIS_MASS / (areaOf(weight) * UNIT_MASS);

    Body& body = physics().addBody(carriage, BodyType::Dynamic, fixtures);
    body.setAngularDamping(BODY_ANGULAR_DAMPING);
    body.setLinearDamping(BODY_LINEAR_DAMPING);
}

DisplayObject& createChassis(Carriage& carriage, const Rect& chassisBox, const CollisionFilter& filter) {
    auto& chassis = carriage.parent()->add<RectShape>(chassisBox.size(), Color{0, 0, 1, 0.5});
    chassis.setName("chassis");
    chassis.setPosition(chassisBox.center());
    chassis.setVisible(false);

    const auto square = Rect::around({}, {CHASSIS_BODY_SIDE, CHASSIS_BODY_SIDE}).corners();
    auto fixtures = triangulated({square.begin(), square.end()}, CHASSIS_PRESET, touchingNothing(filter));
    calcAndSetDensity(CHASSIS_BODY_MASS, fixtures);
    physics().addBody(chassis, BodyType::Dynamic, fixtures).setAngularDamping(BODY_ANGULAR_DAMPING);
    physics().newWeldJoint(chassis, carriage, chassis.position());
    return chassis;
}

double wheelDiameter(const DisplayObject& wheel) {
    const Vec2 size = wheel.size() * wheel.scaleXY();
    const auto* physicScale = wheel.find<WheelPhysicScale>();
    // The shorter side counts, and abs allows for a mirrored wheel: 120 by 100 at scale -0.5 gives
    // 50, and a physical scale of 0.9 makes it 45.
    return std::min(std::abs(size.x), std::abs(size.y)) * (physicScale ? physicScale->value : 1);
}

Handle<Joint> createWheelPhysics(Carriage& carriage, DisplayObject& wheel, const CollisionFilter& filter) {
    const double radius = wheelDiameter(wheel) / 2;
    Fixture circle = made(WHEEL_PRESET, FixtureCircle{radius}, filter);
    // Dividing by the circle's area makes a wheel of any radius weigh 45 kg.
    circle.density = WHEEL_MASS / (PI * radius * radius * UNIT_MASS);
    physics().addBody(wheel, BodyType::Dynamic, circle).setAngularDamping(WHEEL_ANGULAR_DAMPING);

    const Handle<Joint> joint = physics().newWheelJoint(carriage, wheel, wheel.position(), {0, 1});
    joint->setFrequency(SPRING_FREQUENCY);
    joint->setDampingRatio(SPRING_DAMPING_RATIO);
    joint->setMaxMotorTorque(BRAKE_TORQUE);
    joint->setMotorEnabled(true);
    return joint;
}

}  // namespace dz
