#include "physics_test.h"

namespace dz {
namespace {

class JointTest : public PhysicsTest {
protected:
    DisplayObject& post = add({}, BodyType::Static, {{.shape = FixtureCircle{5}, .isSensor = true}});
    DisplayObject& box = crate({0, 320});
};

/// How far a mass sags on a spring of that frequency.
double sag(double hertz) {
    return 9.8 * 160 / std::pow(2 * PI * hertz, 2);
}

TEST_F(JointTest, APivotMotorTurnsInDegreesUpToItsLimit) {
    const auto pivot = physics().newPivotJoint(post, box, box.position());
    wait(2s);
    ASSERT_FALSE(box.body()->isAwake());
    pivot->setMotorEnabled(true);
    pivot->setMaxMotorTorque(1000);
    pivot->setMotorSpeed(30);
    pivot->setLimitEnabled(true);
    pivot->setLimits(45, -10);
    wait(1s);
    EXPECT_NEAR(pivot->jointAngle(), 30, 0.5);
    EXPECT_NEAR(pivot->jointSpeed(), 30, 0.5);
    wait(1s);
    EXPECT_NEAR(box.rotation(), 45, 0.5);
    EXPECT_THAT(pivot->reactionForce(), IsNear(Vec2{0, -9.8}, 0.1));
}

TEST_F(JointTest, APistonSlidesInContentUnitsAndReportsItsLimitsExactly) {
    const auto piston = physics().newPistonJoint(post, box, box.position(), {160, 0});
    piston->setMotorEnabled(true);
    piston->setMaxMotorForce(1000);
    piston->setLimitEnabled(true);
    piston->setLimits(-33.3, 150.7);
    piston->setMotorSpeed(100);
    wait(1s);
    EXPECT_NEAR(piston->jointTranslation(), 100, 0.5);
    wait(1s);
    EXPECT_EQ(piston->jointTranslation(), 150.7);
    piston->setMotorSpeed(-500);
    wait(1s);
    EXPECT_EQ(piston->jointTranslation(), -33.3);
    EXPECT_THAT(box.position(), IsNear(Vec2{-33.3, 320}, 1));
}

TEST_F(JointTest, SpringsSagByTheirFrequencyAndZeroIsRigid) {
    const std::function<Handle<Joint>()> makers[] = {
        [&] {
            return physics().newWheelJoint(post, box, box.position(), {0, 160});
        },
        [&] { return physics().newDistanceJoint(post, box, post.position(), box.position()); },
    };
    for (const auto& make : makers) {
        // Made while it has no mass, as a parked vehicle's are.
        box.body()->setType(BodyType::Static);
        const auto joint = make();
        joint->setFrequency(1);
        joint->setDampingRatio(1);
        box.body()->setType(BodyType::Dynamic);
        wait(3s);
        EXPECT_NEAR(box.y(), 320 + sag(1), 1);
        joint->setFrequency(0);
        wait(1s);
        EXPECT_NEAR(box.y(), 320, 1);
        joint->removeSelf();
        EXPECT_FALSE(joint);
    }
}

TEST_F(JointTest, AWeldHoldsALeverUntilItIsGivenASpring) {
    const auto weld = physics().newWeldJoint(post, box, box.position() - Vec2{80, 0});
    wait(1s);
    EXPECT_NEAR(box.rotation(), 0, 0.5);
    weld->setFrequency(2);
    weld->setDampingRatio(1);
    wait(3s);
    EXPECT_NEAR(box.rotation(), toDegrees(4.9 / (std::pow(4 * PI, 2) / 6)), 0.5);
}

TEST_F(JointTest, ARopeOnlyPulls) {
    physics().newRopeJoint(post, box, {}, {0, -80})->setLength(400);
    wait(2s);
    EXPECT_NEAR(box.y(), 480, 1);
    box.body()->setGravityScale(-1);
    wait(500ms);
    EXPECT_LT(box.y(), 320);
}

TEST_F(JointTest, FrictionHoldsUpToItsForce) {
    const auto friction = physics().newFrictionJoint(post, box, box.position());
    friction->setMaxForce(20);
    wait(1s);
    EXPECT_NEAR(box.y(), 320, 0.1);
    friction->setMaxForce(4.9);
    wait(1s);
    EXPECT_NEAR(box.body()->linearVelocity().y, 4.9 * 160, 5);
}

TEST_F(JointTest, AMotorHoldsItsBodyAtItsOffsetsWithinItsStrengths) {
    const auto motor = physics().newMotorJoint(post, box);
    EXPECT_NEAR(motor->correctionFactor(), 0.3, 1e-6);
    EXPECT_EQ(motor->maxForce(), 1);
    EXPECT_EQ(motor->maxTorque(), 1);
    EXPECT_EQ(motor->angularOffset(), 0);
    motor->setMaxForce(20);
    motor->setMaxTorque(1000);
    motor->setAngularOffset(90);
    wait(2s);
    EXPECT_NEAR(box.y(), 320, 2);
    EXPECT_NEAR(box.rotation(), 90, 1);
    motor->setMaxForce(4.9);
    wait(1s);
    EXPECT_NEAR(box.body()->linearVelocity().y, 4.9 * 160, 20);
}

TEST_F(JointTest, APulleyLiftsTheLighterSide) {
    auto& heavy = add({500, 320}, BodyType::Dynamic, {{.shape = FixtureBox{80, 80}, .density = 3}});
    const PulleyAnchors anchors{{0, 0}, {500, 0}, box.position(), heavy.position()};
    EXPECT_FALSE(physics().newPulleyJoint(box, heavy, anchors, 0));
    physics().newPulleyJoint(box, heavy, anchors);
    wait(500ms);
    EXPECT_NEAR(heavy.y() - 320, 98, 3);
    EXPECT_NEAR(box.y() + heavy.y(), 640, 1);
}

TEST_F(JointTest, ATouchJointDragsToItsTarget) {
    physics().newTouchJoint(box, box.position())->setTarget({400, -100});
    wait(2s);
    EXPECT_THAT(box.position(), IsNear(Vec2{400, -100 + sag(5)}, 1));
}

TEST_F(JointTest, AGearCouplesTwoJointsAndGoesWithEither) {
    auto& cog = crate({500, 320});
    auto& otherPost = crate({900, 0}, BodyType::Static);
    const auto driver = physics().newPivotJoint(post, box, box.position());
    const auto driven = physics().newPivotJoint(otherPost, cog, cog.position());
    const auto gear = physics().newGearJoint(*driver, *driven, 2);
    EXPECT_FALSE(physics().newGearJoint(*driver, *gear));
    driver->setMotorEnabled(true);
    driver->setMaxMotorTorque(1000);
    driver->setMotorSpeed(90);
    wait(1s);
    EXPECT_NEAR(cog.rotation(), -45, 1);

    otherPost.removeSelf();
    EXPECT_FALSE(driven);
    EXPECT_FALSE(gear);
    EXPECT_TRUE(driver);
    step();
    EXPECT_EQ(physics().jointCount(), 1);
}

TEST_F(JointTest, NeedsTwoBodies) {
    EXPECT_FALSE(physics().newPivotJoint(box, box, {}));
    EXPECT_FALSE(physics().newWeldJoint(box, stage().add<Group>(), {}));
}

}  // namespace
}  // namespace dz
