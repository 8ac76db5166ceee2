/*
 * Builds bodies, fixtures and joints from a plist scene and checks both the numbers handed to the
 * physics engine and how the sprites then behave. Physics is started first and the scene's bodies
 * and joints are added after it, so each test begins with a complete world. Some tests read the
 * built descriptions directly, some let seconds pass and look at positions, and the last ones
 * remove joints or rebuild bodies and compare the engine's counts. Coordinates have y growing
 * downwards, so standing on something means a smaller y.
 */
#include "engine/physics/physics.h"
#include "level/plist/lh_fixture.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_joint.h"
#include "support/level/plist_build.h"
#include "support/level/plist_scene.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LHPhysicsTest : public EngineTest {
protected:
    LHPhysicsTest() {
        physics().start();
        scene.addPhysics();
    }

    // For sprites with one fixture: returns the first shape of the first fixture. A wrong count is
    // reported by EXPECT, since ASSERT cannot be used in a function that returns a value, and
    // front() still runs, so the list must not be empty.
    const LHFixtureDescription& only(const std::string& sprite) const {
        const auto& fixtures = *scene.sprite(sprite).lhFixtures;
        EXPECT_EQ(fixtures.size(), 1u);
        return fixtures.front().fixtureShape.front();
    }

    // An unknown name throws from at(). The entry may exist without an engine joint behind it, so
    // kestroJoint needs its own check.
    LHJoint& joint(const std::string& name) const { return *scene.joints.at(name); }

    PlistScene scene{stage()};
};

TEST_F(LHPhysicsTest, FixturesFollowTheSpritesScaleAsTheEditorsHaveIt) {
    // A box of 20 by 10, moved by (5, 5), on a sprite of scale (2, 1).
    const LHFixtureDescription& box = only("crate");
    // The width 20 doubles to 40 and the offset 5 to 10, so x runs from 10 - 20 = -10 to 10 + 20 =
    // 30. The height 10 and offset 5 keep their size, so y runs from 0 to 10.
    EXPECT_THAT(box.shape, ElementsAre(-10, 10, -10, 0, 30, 0, 30, 10));
    EXPECT_EQ(box.density, 0.2197265625);
    // All bits of the mask, on a sprite: the first four categories.
    EXPECT_EQ(box.filter.maskBits, 15);

    // A mirrored wheel keeps a circle of its own size.
    const LHFixtureDescription& wheel = only("wheel_front");
    EXPECT_EQ(scene.sprite("wheel_front").xScale(), -1);
    // The negative scale must not reach the radius, which stays positive.
    EXPECT_EQ(wheel.radius, 32);
    EXPECT_EQ(wheel.friction, 1);

    const auto& ramp = *scene.sprite("ramp").lhFixtures;
    ASSERT_EQ(ramp.size(), 2u);
    EXPECT_EQ(ramp[0].lhFixtureName, "slope");
    EXPECT_EQ(ramp[0].lhFixtureID, 2);
    EXPECT_THAT(ramp[0].fixtureShape.front().shape, ElementsAre(-60, -60, 60, 60, -60, 60));
    // Unlike the full mask of the crate, this one keeps its value of 255 and is not cut to four
    // categories.
    EXPECT_EQ(ramp[1].fixtureShape.front().filter.maskBits, 255);
    // Each fixture here has one shape, so its lowest and highest number agree, and the numbering
    // runs on from one fixture to the next: 1, then 2.
    EXPECT_EQ(std::pair(ramp[0].kestroMinFixtureIdForThisObject, ramp[0].kestroMaxFixtureIdForThisObject),
              std::pair(1, 1));
    EXPECT_EQ(std::pair(ramp[1].kestroMinFixtureIdForThisObject, ramp[1].kestroMaxFixtureIdForThisObject),
              std::pair(2, 2));
    // Handed over by the document: the plank's own static body.
    EXPECT_EQ(scene.sprite("floor").body()->type(), BodyType::Static);
    EXPECT_FALSE(scene.sprite("lamp").body());
}

// Negating y and mirroring by the scale both turn a polygon's direction round. The points are
// listed backwards when the product of the scales is positive and in their given order otherwise,
// so the direction stays the same.
TEST_F(LHPhysicsTest, PolygonsKeepTheirWindingWhenMirrored) {
    LHDictionary entry;
    LHArray polygon;
    for (const char* point : {"{0, 0}", "{10, 0}", "{0, 10}"}) {
        polygon.addObject(LHObject::init(std::string(point), LH_OBJECT_TYPE::STRING_TYPE));
    }
    LHArray polygons;
    polygons.addObject(LHObject::init(polygon, LH_OBJECT_TYPE::LH_ARRAY_TYPE));
    entry.setObjectForKey(LHObject::init(polygons, LH_OBJECT_TYPE::LH_ARRAY_TYPE), "Fixture");
    auto& sprite = stage().add<RectShape>(Vec2{10, 10});
    const auto shape = [&](Vec2 scale) {
        // The fixture takes its scale from the sprite, so this has to be set before the fixture is
        // built.
        sprite.setScaleXY(scale);
        std::vector<LHFixtureDescription> elements;
        // The lambda returns by value, so the points are copied out before the temporary fixture
        // is destroyed.
        return LHFixture::fixtureWithDictionary(entry, sprite, elements).fixtureShape.front().shape;
    };
    EXPECT_THAT(shape({1, 1}), ElementsAre(0, -10, 10, 0, 0, 0));
    // With x mirrored, {10, 0} becomes (-10, 0) and {0, 10} becomes (0, -10), in the given order.
    // At scale (1, 1) the order is reversed.
    EXPECT_THAT(shape({-1, 1}), ElementsAre(0, 0, -10, 0, 0, -10));
    EXPECT_THAT(shape({-1, -1}), ElementsAre(0, 10, -10, 0, 0, 0));
    // A zero scale counts as not positive, so the given order is kept while x collapses to 0.
    EXPECT_THAT(shape({0, 1}), ElementsAre(0, 0, 0, 0, 0, -10));
}

TEST_F(LHPhysicsTest, FilterNumbersAreBitPatternsAndATagBeyondAnIntIsClamped) {
    struct Case {
        double category, mask, group;
        CollisionFilter filter;
    };
    // Numbers are taken modulo 65536: mask -5 becomes 65531, and group 40000 becomes 40000 - 65536
    // = -25536, because a group is signed. On a sprite the full mask 65535, or -1, turns into 15,
    // while 65531 is left as it is.
    const Case cases[] = {
        {2, 65535, -3, {2, 15, -3}},
        {2, -1, -3, {2, 15, -3}},
        {-1, -5, 40000, {65535, 65531, -25536}},
        // Beyond 16 bits, or no whole number: the engine's own values.
        {70000, 1e300, -1e300, {1, 65535, 0}},
        {std::nan(""), 12.7, -40000, {1, 65535, 0}},
    };
    auto& sprite = stage().add<RectShape>(Vec2{10, 10});
    for (const Case& test : cases) {
        const LHDictionary entry = lhDict({{"Category", lhValue(test.category)},
                                           {"Mask", lhValue(test.mask)},
                                           {"Group", lhValue(test.group)},
                                           {"Tag", lhValue(1e300)}});
        std::vector<LHFixtureDescription> elements;
        // The entry has just four keys, and whatever is printed while it is read is captured and
        // dropped.
        testing::internal::CaptureStdout();
        const LHFixture fixture = LHFixture::fixtureWithDictionary(entry, sprite, elements);
        testing::internal::GetCapturedStdout();
        ASSERT_FALSE(fixture.fixtureShape.empty());
        EXPECT_EQ(fixture.fixtureShape.front().filter, test.filter) << test.category;
        // 1e300 does not fit an int, and converting it directly would be undefined in C++, so the
        // tag stops at the largest value.
        EXPECT_EQ(fixture.lhFixtureID, std::numeric_limits<int>::max());
    }
}

TEST_F(LHPhysicsTest, TheSpritesStandOnTheFloorAndTheMotorsDriveThem) {
    const double carStart = scene.sprite("car").x();
    wait(3s);
    // The floor's position is its centre, and half its height is 20.
    const double floorTop = scene.sprite("floor").y() - 20;
    for (const char* name : {"crate", "boxed", "wheel_front", "wheel_back"}) {
        const LHSprite& sprite = scene.sprite(name);
        EXPECT_LT(sprite.y(), floorTop) << name;
        EXPECT_GT(sprite.y(), floorTop - 50) << name;
        EXPECT_LT(std::abs(sprite.body()->linearVelocity().y), 5) << name;
    }
    // The axles' motors turn the wheels at -0.018 x 10000 degrees a second, and the car rolls on them, upright.
    const LHSprite& car = scene.sprite("car");
    EXPECT_NEAR(scene.sprite("wheel_back").body()->angularVelocity(), -180, 10);
    // Half a turn a second on a radius of 32 is about 100 units a second, so three seconds leave
    // room for the landing before the 200 asked for here.
    EXPECT_LT(car.x(), carStart - 200);
    EXPECT_NEAR(car.rotation(), 0, 10);
    // The car must ride higher than a wheel's diameter of 64, so it cannot be lying on the floor.
    EXPECT_LT(car.y(), floorTop - 64);
    // The hinge's motor turns the flap at -3 degrees a second, towards its limit of -30.
    EXPECT_NEAR(scene.sprite("flap").rotation(), -9, 1.5);
    wait(10s);
    EXPECT_NEAR(scene.sprite("flap").rotation(), -30, 1);
    // The piston holds its crate up at its height, and the rope keeps the other one at its distance.
    EXPECT_NEAR(scene.sprite("slide").y(), 700, 1);
    EXPECT_NEAR(lh_Distance(scene.sprite("slide").position(), scene.sprite("boxed").position()),
                lh_Distance({2200, 700}, {1800, 1300}), 15);
}

TEST_F(LHPhysicsTest, JointsTakeTheirSettingsAsTheEditorsMeantThem) {
    const Joint& axle = *joint("axle").kestroJoint;
    EXPECT_EQ(joint("axle").lhJointType, "wheel");
    EXPECT_EQ(axle.type(), JointType::Wheel);
    EXPECT_DOUBLE_EQ(axle.maxMotorTorque(), 0.005 * 10000);
    EXPECT_DOUBLE_EQ(axle.motorSpeed(), -0.018 * 10000);
    EXPECT_EQ(axle.frequency(), 4);

    const Joint& hinge = *joint("hinge").kestroJoint;
    EXPECT_EQ(hinge.motorSpeed(), -3);
    EXPECT_EQ(hinge.limits().lower, -30);
    const Joint& slider = *joint("slider").kestroJoint;
    EXPECT_EQ(slider.limits().lower, -20);
    EXPECT_EQ(slider.limits().upper, 30);
    EXPECT_EQ(joint("weld").lhJointType, "weld");
    EXPECT_EQ(joint("rope").lhJointType, "distance");
    EXPECT_TRUE(joint("rope").kestroJoint);

    // These joints keep their entry but get no engine joint, and their type still reads
    // "distance", the same as the working rope. The type therefore does not tell whether a joint
    // was built.
    for (const char* name : {"itself", "nobody", "gears", "odd"}) {
        EXPECT_FALSE(joint(name).kestroJoint) << name;
        EXPECT_EQ(joint(name).lhJointType, "distance") << name;
    }
    EXPECT_EQ(scene.sprite("car").lhAttachedJoint.size(), 2u);
}

TEST_F(LHPhysicsTest, ARemovedJointLeavesBothSpritesAndItsLoader) {
    LHSprite& car = scene.sprite("car");
    LHSprite& wheel = scene.sprite("wheel_front");
    // Removal through one sprite must clear the joint from three places: this sprite, the sprite
    // at the other end, and the scene's table by name.
    car.removeJoint(car.jointWithUniqueName("axle"));
    EXPECT_FALSE(scene.joints.contains("axle"));
    EXPECT_THAT(wheel.jointsList(), IsEmpty());
    EXPECT_EQ(car.jointsList().size(), 1u);

    // Each removal shortens the list that is walked.
    LHSprite& floor = scene.sprite("floor");
    ASSERT_EQ(floor.jointsList().size(), 3u);
    // Taken after the axle is gone, so the difference of three below belongs to the floor's joints
    // alone.
    const int before = physics().jointCount();
    floor.removeAllAttachedJoints();
    EXPECT_THAT(floor.jointsList(), IsEmpty());
    EXPECT_EQ(physics().jointCount(), before - 3);
    EXPECT_THAT(scene.sprite("ramp").jointsList(), IsEmpty());
}

TEST_F(LHPhysicsTest, ABodyBuiltAgainReplacesTheFirst) {
    LHSprite& crate = scene.sprite("crate");
    crate.createPhysicObjectForSprite(*crate.spriteInfo);
    // Building again replaces the fixture list. Appending would give two entries and a doubled
    // shape.
    EXPECT_EQ(crate.lhFixtures->size(), 1u);
    const int bodies = physics().bodyCount();
    crate.transformScale(3);
    EXPECT_EQ(physics().bodyCount(), bodies);
    // The new scale is 3 on both axes, not 3 times the old (2, 1). The width becomes 60 around 15,
    // so -15 to 45, and the height 30 around 15, so 0 to 30.
    EXPECT_THAT(crate.lhFixtures->front().fixtureShape.front().shape, ElementsAre(-15, 30, -15, 0, 45, 0, 45, 30));

    LHSprite& lamp = scene.sprite("lamp");
    EXPECT_TRUE(lamp.lhPhysicalInfo);
    lamp.transformScale(2);
    // Rescaling rebuilds a body but does not create one: the lamp has physical settings and still
    // gets none.
    EXPECT_FALSE(lamp.body());

    // The editors' body types, any number they do not know being static; 3 takes the body away.
    LHDictionary properties = *crate.lhPhysicalInfo;
    for (const auto& [type, kind] : {std::pair(0, BodyType::Static), std::pair(1, BodyType::Kinematic),
                                     std::pair(2, BodyType::Dynamic), std::pair(7, BodyType::Static)}) {
        properties.setObjectForKey(LHObject::init(std::to_string(type), LH_OBJECT_TYPE::INT_TYPE), "Type");
        crate.buildBody(properties);
        ASSERT_TRUE(crate.body()) << type;
        EXPECT_EQ(crate.body()->type(), kind) << type;
    }
    properties.setObjectForKey(LHObject::init(std::string("3"), LH_OBJECT_TYPE::INT_TYPE), "Type");
    crate.buildBody(properties);
    EXPECT_FALSE(crate.body());
    // Type 3 destroys the existing body as well, which is why the world holds one fewer than
    // before.
    EXPECT_EQ(physics().bodyCount(), bodies - 1);
}

}  // namespace
}  // namespace dz
