/*
 * Puts carriages into a simple car and checks how it drives, collides and stops. A carriage
 * arrives as a group, either built from a baked vehicle or assembled by hand from boxes, and
 * updateCarriage takes it over together with a body mesh. The car must have its carriage before it
 * is placed and started, and it moves under its own power only while drive() is called on each
 * frame. The hand-made carriage has round measurements, so the expected shapes can be worked out
 * from them.
 */
#include "editor/test_drive/simple_car.h"

#include "bricks/attachments/train_attachment_manager.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "skeleton/wheels/wheel_marks.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/attachments/attachment_classes.h"
#include "vehicle/machines/machine_classes.h"

namespace dz {
namespace {

constexpr Vec2 BODY_SIZE{400, 150};
constexpr Vec2 WHEEL_SIZE{100, 120};

/// A plain carriage of a box body and two wheels of 100 x 120 at 0.8 of their size, with both overlays, in a group of
/// its own.
Group& boxCarriage(Group& parent, Vec2 at) {
    Group& group = parent.add<Group>();
    Carriage& carriage = group.add<Carriage>();
    carriage.setPosition(at);
    carriage.bodyGroup = carriage.add<Group>();
    carriage.bodyView = carriage.bodyGroup->add<RectShape>(BODY_SIZE, Color{0.9, 0.5, 0.2});
    carriage.bodyAnchor = carriage.bodyGroup->add<Group>();
    carriage.realSize = BODY_SIZE;
    carriage.behindBody = group.add<Group>();
    // The wheels stand 130 to either side of the carriage's middle and 90 below it.
    for (const double side : {-1, 1}) {
        auto& wheel = group.add<RectShape>(WHEEL_SIZE, Color{0.2, 0.2, 0.3});
        wheel.setPosition(at + Vec2{side * 130, 90});
        // Half the width of 100 at 0.8 gives a radius of 40, the figure that the wheel test relies
        // on.
        wheel.attach<WheelPhysicScale>(0.8);
        carriage.wheels.emplace_back(wheel);
    }
    carriage.frontBody = group.add<Group>();
    return group;
}

class SimpleCarTest : public VehicleTest {
protected:
    SimpleCarTest() : VehicleTest("normal/level100") {
        addAttachmentClasses(attachmentTable());
        addMachineClasses(attachmentTable());
    }

    Group& layer() { return loaders.layer(LevelLayer::Player); }

    // Initialised before the constructor's body, so the car exists before the two class tables are
    // filled; carriages come later, in the tests.
    SimpleCar& car = SimpleCar::create(layer(), root);
};

TEST_F(SimpleCarTest, MadeFromOneCarriageItDrivesThroughTheFirstLevelAndStopsDead) {
    EXPECT_EQ(root.car.get(), &car);
    Group* group = buildCarriageGroup(layer(), root, bakedVehicle("runabout"));
    ASSERT_NE(group, nullptr);
    const Carriage* built = nullptr;
    // The group holds more than the carriage, so each child is tried, and the last carriage found
    // counts.
    for (DisplayObject& child : group->children()) built = child.as<Carriage>() ? child.as<Carriage>() : built;
    ASSERT_NE(built, nullptr);
    const BodyShapes mesh = built->bodyShapes.value_or(BodyShapes{});

    car.updateCarriage(*group, mesh);
    // The car has taken over the contents, and the group itself is out of the tree.
    EXPECT_FALSE(group->parent());
    // Raised by half the body's height, so the body's middle is not sunk to the level of the mark.
    car.placeAt(loaders.carPosMark->position() - Vec2{0, car.bodyH() / 2});
    car.start();
    engine().onFrame(car, [this] { car.drive(); });
    wait(2s);
    EXPECT_FALSE(car.isInTheAir());

    pressPedal(car, 1);
    const double finish = loaders.endPosMark->position().x;
    // Makes sure that there is a real distance to drive, or the loop below could end at once and
    // prove nothing.
    ASSERT_GT(finish, car.getBody().x() + 2000);
    // Gives up after 5400 frames, 90 seconds at 60 a second, so that a stuck car fails the test
    // instead of hanging it.
    for (int frame = 0; frame < 60 * 90 && car.getBody().x() < finish; ++frame) engine().step();
    ASSERT_GE(car.getBody().x(), finish);
    EXPECT_NEAR(car.getBody().rotation(), 0, 30);

    // The pedal is not let go first, so the stop has to hold against it.
    car.stop();
    EXPECT_FALSE(car.isStarted());
    EXPECT_EQ(car.getSpeed(), 0);
    for (const auto& member : car.members()) EXPECT_EQ(member->body()->linearVelocity(), (Vec2{})) << member->name();
    const double stoppedAt = car.getBody().x();
    wait(1s);
    EXPECT_NEAR(car.getBody().x(), stoppedAt, 20);
}

TEST_F(SimpleCarTest, ItsWheelsAreCirclesOfTheirScaledSizeAndItsMeshIsTakenAsACopy) {
    const BodyShapes mesh{{{-100, -40}, {100, -40}, {100, 40}, {-100, 40}}, {0, 1, 2, 0, 2, 3}};
    // The second round would show a mesh scaled in place: its edge would be at 225 instead of 150,
    // and the point at 160 would be inside.
    for (int round = 0; round < 2; ++round) {
        car.updateCarriage(boxCarriage(layer(), {500, 800}), mesh, 1.5);
        ASSERT_EQ(car.getWheels().size(), 2u) << round;
        const DisplayObject& wheel = *car.getWheels().front();
        // 39 is inside and 41 outside a radius of 40, so the 1.5 given for the mesh does not reach
        // the wheels.
        EXPECT_TRUE(wheel.body()->contains(wheel.position() + Vec2{39, 0})) << round;
        EXPECT_FALSE(wheel.body()->contains(wheel.position() + Vec2{41, 0})) << round;
        const DisplayObject& body = car.getBody();
        EXPECT_TRUE(body.body()->contains(body.position() + Vec2{145, 0})) << round;
        // The height of 50 is within the scaled 60, so it is the width of 150 that leaves this
        // point out.
        EXPECT_FALSE(body.body()->contains(body.position() + Vec2{160, -50})) << round;
    }
    EXPECT_EQ(mesh.vertices[1], (Vec2{100, -40}));
    int carriages = 0;
    for (DisplayObject& child : car.children()) carriages += child.as<Carriage>() != nullptr;
    // The second carriage replaced the first.
    EXPECT_EQ(carriages, 1);
}

TEST_F(SimpleCarTest, EveryMemberTakesABodyTypeAndInvisibleContactsStillReport) {
    car.updateCarriage(boxCarriage(layer(), {500, 800}), {});
    car.start();
    car.changeHeadPhysicType(BodyType::Static);
    for (const auto& member : car.members()) EXPECT_EQ(member->body()->type(), BodyType::Static) << member->name();
    // Static bodies do not collide with one another, so the car must be dynamic again to touch the
    // strip.
    car.changeHeadPhysicType(BodyType::Dynamic);

    int reports = 0;
    car.addCollisionCallBack(owner, [&reports](const CollisionEvent&) { ++reports; });
    auto& ghost = layer().add<RectShape>(Vec2{600, 40});
    // As built, the wheels reach 130 below the middle and the strip begins at 180, which leaves
    // the car a fall of 50.
    ghost.setPosition(car.getBody().position() + Vec2{0, 200});
    ghost.setVisible(false);
    physics().addBody(ghost, BodyType::Static, Fixture{.shape = FixtureBox{300, 20}});
    wait(1s);
    EXPECT_GT(reports, 0);
    // Contact with something unseen is reported but does not count as ground.
    EXPECT_TRUE(car.isInTheAir());
}

}  // namespace
}  // namespace dz
