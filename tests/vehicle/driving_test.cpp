/*
 * Drives vehicles through the simulated world and checks how they stand, roll, climb, stop, hop
 * and bounce. The parameterised tests park one model per case and share helpers that measure wheel
 * clearance and leftover motion; the later ones park their own vehicle, and the throttle is
 * stepped by itself without a world. Time moves on only through engine steps or waits, so the
 * order of command, wait and measurement matters. The y axis points down: smaller y is higher, and
 * a negative vertical velocity means rising.
 */
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/input/touches.h"
#include "engine/physics/physics.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/building/carriage_bodies.h"

namespace dz {
namespace {

struct Model {
    const char* name;
    double facing;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Model.
// Its output becomes the test name suffix, such as heavy_truck_mirrored, and so must be unique per
// case and hold only letters, digits and underscores.
void PrintTo(const Model& model, std::ostream* out) {
    *out << model.name << (model.facing < 0 ? "_mirrored" : "");
}

class RoadTest : public VehicleTest, public testing::WithParamInterface<Model> {
protected:
    /// How far the road lies below the wheel's rim; negative when the wheel has sunk in.
    static double clearance(const DisplayObject& wheel) {
        // The ray starts at the wheel's centre, so the radius comes off the measured drop. Dynamic
        // bodies are skipped, or the vehicle's own parts could pass for the road.
        for (const RayHit& hit : physics().rayCast(wheel.position(), wheel.position() + Vec2{0, 2000})) {
            if (!hit.object->body()->isDynamic()) return hit.position.y - wheel.y() - wheelDiameter(wheel) / 2;
        }
        // With no ground within 2000 below, the result fails the clearance checks instead of
        // passing as a wheel high above the road.
        return -std::numeric_limits<double>::infinity();
    }

    /// The whole way that any of its bodies travels in that time, back and forth included.
    double restlessness(Millis time) {
        double way = 0;
        for (Millis passed{}; passed < time; passed += FRAME_TIME) {
            std::vector<Vec2> before;
            for (const auto& member : train.members()) before.push_back(member->position());
            engine().step();
            // Only the farthest mover counts in each frame: members moving 2 and 3 add 3, not 5.
            // Summing per frame keeps a rocking body from cancelling out its own way. The indices
            // rely on the members keeping their order and number during a step.
            double longest = 0;
            for (size_t i = 0; i < before.size(); ++i) {
                longest = std::max(longest, before[i].distanceTo(train.members()[i]->position()));
            }
            way += longest;
        }
        return way;
    }

    /// On a short wheelbase it still rocks a little on its springs at first.
    void expectToComeToRest() {
        EXPECT_LT(restlessness(3s), 5);
        // This measures the three seconds after the first call, so the rocking has to have died
        // away by then.
        EXPECT_LT(restlessness(3s), 0.1);
    }

    void driveTo(double x) {
        pressPedal(train, 1);
        for (int frame = 0; frame < 3600 && train.getBody().x() < x; ++frame) engine().step();
        train.setPower(false);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_GE(train.getBody().x(), x);
    }

    Train& train = park(bakedVehicle(GetParam().name, GetParam().facing));
};

TEST_P(RoadTest, StandsStillOnAllItsWheels) {
    EXPECT_FALSE(train.isInTheAir());
    EXPECT_NEAR(train.getBody().rotation(), 0, 1);
    EXPECT_NEAR(train.getContentBoundsWithoutTransparent().center().x, 0, 10);
    for (const auto& wheel : train.getWheels()) EXPECT_NEAR(clearance(*wheel), 0, 3);
    expectToComeToRest();
}

TEST_P(RoadTest, RunsSmoothlyOnTheFlatAndStopsWhenLetGo) {
    pressPedal(train, 1);
    wait(2s);
    const Vec2 from = train.getBody().position();
    for (int frame = 0; frame < 60; ++frame) {
        engine().step();
        EXPECT_NEAR(train.getBody().y(), from.y, 1);
    }
    const double rimSpeed = PI * ppi(150);
    EXPECT_NEAR(train.getBody().x() - from.x, rimSpeed, rimSpeed * 0.1);

    train.setPower(false);
    wait(3s);
    expectToComeToRest();
}

TEST_P(RoadTest, HoldsOnASlopeAndPullsAwayAgain) {
    driveTo(SLOPE_FOOT + 1500);
    wait(3s);
    EXPECT_NEAR(train.getBody().rotation(), -20, 2);
    expectToComeToRest();
    // This second drive starts from rest on the incline, which is what tests pulling away uphill.
    driveTo(SLOPE_FOOT + 3500);
}

TEST_P(RoadTest, CrossesTheHillsBothWaysWithoutSinkingOrSnagging) {
    for (const int direction : {1, -1}) {
        pressPedal(train, direction);
        const double goal = direction > 0 ? 20000 : 0;
        // Multiplying by the direction gives the way still to go on both legs: on the way back, at
        // x = 500, (0 - 500) * -1 = 500, so it drives on.
        while ((goal - train.getBody().x()) * direction > 0) {
            const double from = train.getBody().x();
            for (int frame = 0; frame < 120; ++frame) {
                engine().step();
                for (const auto& wheel : train.getWheels()) ASSERT_GT(clearance(*wheel), -4) << "at " << from;
            }
            // Besides catching a snag, this ends the outer loop, which has no frame limit of its
            // own: each 120 frames must gain over 200 or the test stops.
            ASSERT_GT((train.getBody().x() - from) * direction, 200) << "stuck at " << from;
            ASSERT_LT(std::abs(train.getBody().rotation()), 45) << "at " << from;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RoadTest,
                         testing::Values(Model{"runabout", 1}, Model{"heavy_truck", 1}, Model{"heavy_truck", -1},
                                         Model{"crawler", 1}, Model{"crawler", -1}, Model{"steam_engine", 1}),
                         testing::PrintToStringParamName());

TEST(Throttle, ChangesSignOnlyThroughZero) {
    // Each of these is called just after the direction is reversed at speed; none may make the
    // speed skip zero.
    const std::function<void(Throttle&)> interruptions[] = {
        [](Throttle&) {},
        [](Throttle& throttle) { throttle.setPower(false); },
        [](Throttle& throttle) { throttle.setDirection(1); },
        [](Throttle& throttle) { throttle.setMaxSpeed(110); },
    };
    for (const auto& interrupt : interruptions) {
        Throttle throttle;
        throttle.setPower(true);
        throttle.setDirection(1);
        throttle.step();
        // The first step still yields zero, so the 30 that follow bring the speed to 30 * 25 =
        // 750.
        EXPECT_EQ(throttle.speed(), 0);
        for (int frame = 0; frame < 30; ++frame) throttle.step();
        EXPECT_EQ(throttle.speed(), 750);

        throttle.setDirection(-1);
        interrupt(throttle);
        while (throttle.speed() > 0) throttle.step();
        EXPECT_EQ(throttle.speed(), 0);
        throttle.step();
        // Only the step after zero takes up the direction then set: -25 for a plain reversal, 25
        // if it was turned back to 1 meanwhile, and 0 with the power off.
        EXPECT_EQ(throttle.speed(), throttle.isPowering() ? 25 * throttle.direction() : 0);
    }
}

using DrivingTest = VehicleTest;

TEST_F(DrivingTest, SpeedScaleSetsThePaceAndZeroHoldsItStill) {
    Train& train = park("runabout");
    pressPedal(train, 1);
    wait(2s);
    const double usual = train.getLinearSpeed();
    train.setSpeedScale(2);
    wait(2s);
    EXPECT_NEAR(train.getLinearSpeed(), 2 * usual, usual / 10);
    train.speedUp(0, true);
    // No frame runs between the call and this check, so the speed itself has to drop at once, not
    // just its target.
    EXPECT_NEAR(train.getLinearSpeed(), usual, usual / 10);

    train.setSpeedScale(0);
    wait(4s);
    EXPECT_EQ(train.getCurrentSpeedScale(), 0);
    EXPECT_NEAR(train.getLinearSpeed(), 0, 1);
}

TEST_F(DrivingTest, StopCallsBackAtRestAndTheVehicleDrivesNoMore) {
    Train& train = park("heavy_truck");
    pressPedal(train, 1);
    wait(2s);
    int rests = 0;
    train.stop([&] { ++rests; });
    // The callback must not run inside the call to stop, only once the vehicle has had time to
    // come to rest.
    EXPECT_EQ(rests, 0);
    wait(1s);
    const double x = train.getBody().x();
    pressPedal(train, 1);
    wait(1s);
    EXPECT_EQ(rests, 1);
    EXPECT_NEAR(train.getBody().x(), x, 1);
}

TEST_F(DrivingTest, IsInTheAirWhateverIsHiddenOrShownMeanwhile) {
    Train& train = park("runabout");
    // Without gravity the vehicle stays up where it is placed, so only the cloud can change the
    // answer.
    train.setGravityScale(0);
    for (const bool isVisibleAtFirst : {true, false}) {
        train.placeAt({0, -1000});
        auto& cloud = stage().add<RectShape>(Vec2{2000, 2000});
        cloud.setPosition({0, -1000});
        cloud.setVisible(isVisibleAtFirst);
        physics().addBody(cloud, BodyType::Static, Fixture{.isSensor = true});
        wait(100ms);
        // The sensor surrounds the vehicle and counts as contact only while it is visible.
        EXPECT_EQ(train.isInTheAir(), !isVisibleAtFirst);
        // Visibility flips right before removal, so a contact counted while shown must not linger,
        // nor one be taken off that was never counted.
        cloud.setVisible(!isVisibleAtFirst);
        cloud.removeSelf();
        wait(100ms);
        EXPECT_TRUE(train.isInTheAir());
    }
    train.gravityScaleRestore();
    wait(6s);
    EXPECT_FALSE(train.isInTheAir());
}

TEST_F(DrivingTest, ATouchMakesItHopOnceAndLandUpright) {
    Train& train = park("runabout");
    const double restingY = train.getBody().y();
    const auto touchIt = [&] {
        touches().press(1, train.getBody().localToContent());
        wait(50ms);
        touches().release(1);
        wait(300ms);
    };
    touchIt();
    EXPECT_NEAR(train.getBody().y(), restingY, 1);

    train.setHopsOnTouch(true);
    touchIt();
    EXPECT_LT(train.getBody().y(), restingY - 200);
    const double rising = train.getBody().body()->linearVelocity().y;
    touchIt();
    // Gravity alone makes the upward velocity less negative, while a second hop would push it
    // further below the first reading.
    EXPECT_GT(train.getBody().body()->linearVelocity().y, rising);
    wait(4s);
    EXPECT_NEAR(train.getBody().y(), restingY, 1);
    EXPECT_NEAR(train.getBody().rotation(), 0, 1);
}

TEST_F(DrivingTest, BouncesAgainstWhateverGravityItHas) {
    Train& train = park("runabout");
    for (const double gravity : {1, 0, -1}) {
        train.placeAt({0, -2000});
        // Clears the motion left from the previous round, so that the velocity measured comes from
        // this bounce alone.
        train.setLinearSpeed({});
        train.setGravityScale(gravity);
        train.bounce(-220);
        wait(100ms);
        // The push follows the sign of gravity: about -1020 (up) for 1, none for 0, and 1020
        // (down) for -1.
        EXPECT_NEAR(train.getBody().body()->linearVelocity().y, -1020 * gravity, 50);
    }
}

}  // namespace
}  // namespace dz
