/*
 * Runs the motion, joint and physics actions on a small level and checks where the bodies end up,
 * how many joints there are and which notes were written. Each test gets its own level with a
 * static lift, a goal without a body, and a crate pinned to a hub. Actions start from a script or,
 * where a test steers them by hand, from an action object that receives control updates. Expected
 * positions follow from speed and time, so the waits are chosen to fall clearly before or after an
 * arrival.
 */
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using enum Thing::Kind;

struct MotionTest : LevelTest {
    // The joint's anchor on the hub, 900 above its centre at (1500, 900), is the crate's own
    // centre at (1500, 0). The crate is therefore held in place although it is dynamic, and can
    // only turn.
    MotionTest() {
        start(
            {{"lift", {}, {}, Static},
             {"goal", {}, {300, -400}},
             {"crate", {}, {1500, 0}, Dynamic},
             {"hub", {}, {1500, 900}, Static}},
            R"({"joint": true, "name": "wheel_joint1", "type": "pivot", "a": "hub", "b": "crate", "anchor_a": [0, -900],
                  "anchor_b": [0, 0], "isMotorEnabled": true, "maxMotorTorque": 1000, "motorSpeed": 0})");
    }
    DisplayObject& lift() const { return object("lift"); }

    /// The box that the lift's position sweeps.
    Rect sweep(Millis time) {
        // Starting from the present position means that a lift at rest yields a box without any
        // size, which the tests use to prove that it stands still.
        Rect box = Rect::at(lift().position());
        for (Millis passed{}; passed < time; passed += FRAME_TIME) {
            step();
            box = box.including(lift().position());
        }
        return box;
    }
};

TEST_F(MotionTest, PatrolsTurnJustPastTheirBounds) {
    run("lift", "move_left_right,speed=8,left=100,right=200");
    EXPECT_THAT(sweep(10s), IsNear(Rect{-ppi(100), 0, ppi(200), 0}, 5));

    const Vec2 from = lift().position();
    const int joints = physics().jointCount();
    run("lift", "move_up_down,speed=8,up=100,down=0");
    // The second patrol replaces the first, so the number of joints stays the same, and the sweep
    // below must show no sideways movement.
    EXPECT_EQ(physics().jointCount(), joints);
    EXPECT_THAT(sweep(5s), IsNear(Rect{from.x, -ppi(100), from.x, 0}, 5));
}

TEST_F(MotionTest, StoppingAPatrolAlsoCancelsItsPendingSteps) {
    // The stop follows in the same list, before the patrol has made a step, and the lift must not
    // move at all.
    run("lift", "move_left_right,speed=8;physic_to_static");
    EXPECT_THAT(sweep(1s), IsNear(Rect{}));

    run("lift", "move_left_right,speed=8,right=10");
    while (lift().x() <= ppi(10)) step();
    // The lift is now past its bound and about to turn; a turn still pending would set it moving
    // again during the wait.
    run("lift", "physic_to_static");
    wait(500ms);
    EXPECT_EQ(lift().body()->type(), BodyType::Static);
}

TEST_F(MotionTest, MoveToArrivesRestsAndReports) {
    // The goal is 300 across and 400 up, so 500 away and reached after one second: not yet at 0.9
    // s, but by 1.2 s. The inner move_to has no goal, so it is complete where it stands.
    run("lift", "move_to,goal=goal,speed=500,onComplete={note,text=there;move_to,onComplete={note,text=still}}");
    wait(900ms);
    EXPECT_EQ(notes(), "");
    wait(300ms);
    EXPECT_EQ(notes(), "there still");
    EXPECT_THAT(lift().position(), IsNear(Vec2{300, -400}, 2));
    EXPECT_EQ(lift().body()->type(), BodyType::Static);

    // With a speed of 0 the move depends on control updates. At 300 it covers the 100 well within
    // the second and then stays at 200, but check_complete=false keeps it from reporting.
    const auto move =
        helper::runAction(level(), "move_to,dx=-100,speed=0,check_complete=false,onComplete={note,text=no}", lift());
    move->onControlUpdate({.moveSpeed = 300});
    wait(1s);
    EXPECT_NEAR(lift().x(), 200, 3);
    EXPECT_EQ(notes(), "");

    // Steered back against its start, as a load pushes a cranked lift, it has not arrived; at the goal it has.
    const auto steered = helper::runAction(level(), "move_to,dx=100,speed=0,onComplete={note,text=up}", lift());
    steered->onControlUpdate({.moveSpeed = -300});
    wait(500ms);
    EXPECT_EQ(notes(), "");
    steered->onControlUpdate({.moveSpeed = 300});
    wait(1s);
    EXPECT_EQ(notes(), "up");
    EXPECT_NEAR(lift().x(), 300, 3);
    EXPECT_THAT([&] { run("lift", "move_to,goal=ghost"); }, StopsWith("Move to ghost! ghost not exist!"));
    EXPECT_THAT([&] { run("goal", "rotate"); }, StopsWith("goal has no body"));
}

TEST_F(MotionTest, AShuttleRestsAtEachEnd) {
    // y=false drops the goal's height, leaving 300 across, or half a second at 600. The lift rests
    // from 0.5 s to 1.5 s, which covers the first sweep from 0.7 s to 1.3 s, and is back at 2 s,
    // within the second.
    run("lift", "move_to_and_fro,goal=goal,y=false,speed=600,idle=1000");
    wait(700ms);
    EXPECT_THAT(sweep(600ms), IsNear(Rect{300, 0, 300, 0}, 2));
    EXPECT_THAT(sweep(1s), IsNear(Rect{0, 0, 300, 0}, 3));
    EXPECT_THAT(sweep(2s), IsNear(Rect{0, 0, 300, 0}, 3));
}

TEST_F(MotionTest, RotationsGoTheWayOfTheirSpeed) {
    // 270 degrees at 180 a second take 1.5 s; the short way round, to -90, would be wrong.
    run("lift", "rotate_to,angle=270,speed=180,onComplete={note,text=turned}");
    wait(2s);
    EXPECT_NEAR(lift().rotation(), 270, 4);
    EXPECT_EQ(notes(), "turned");

    lift().setRotation(0);
    const auto spin = helper::runAction(level(), "rotate,speed=-10,anchor=goal", lift());
    // The control update gives the rate while the script's negative speed keeps the direction.
    // Half a turn about the goal at (300, -400) carries the lift from the origin to (600, -800).
    spin->onControlUpdate({.rotateSpeed = 180});
    wait(1s);
    EXPECT_NEAR(lift().rotation(), -180, 4);
    EXPECT_THAT(lift().position(), IsNear(Vec2{600, -800}, 40));
}

TEST_F(MotionTest, VelocityAndForceActAtTheirFirstRunOnly) {
    const auto kick = helper::createAction(level(), "set_velocity,x=100", car().getBody());
    kick->execute();
    EXPECT_NEAR(car().getLinearSpeed(), 100, 1e-3);
    car().stopImmediately();
    // The same action object is run again after the stop and must not push the car a second time.
    kick->execute();
    EXPECT_EQ(car().getLinearSpeed(), 0);

    car().getBody().setRotation(-90);
    // The later value replaces the earlier one: 1 for one second gives one metre per second, and
    // that speed remains once the force is 0.
    run("lift", "set_force,value=50;set_force,value=1");
    wait(1s);
    run("lift", "set_force,value=0");
    wait(1s);
    EXPECT_NEAR(car().getLinearSpeed(), Physics::UNITS_PER_METRE, 5);
}

TEST_F(MotionTest, APathStopsAndGoesOnAndAGroupChangesItsLayer) {
    run("lift", "load,name=test/sampler,loading=false,clear=false");
    DisplayObject& ferry = object("ferry");
    // Two steps let the list take effect before measuring; the distance is taken without its sign,
    // as the path may lead either way.
    const auto movesAfter = [&](const std::string& list) {
        run("ferry", list);
        step(2);
        const double from = ferry.x();
        wait(200ms);
        return std::abs(ferry.x() - from) > 1;
    };
    EXPECT_FALSE(movesAfter("path,play=false"));
    EXPECT_TRUE(movesAfter("path"));
    EXPECT_FALSE(movesAfter("prop,lhPath=pause"));

    // An unknown layer name changes nothing, so the ferry stays in front2, where its whole group
    // went with it.
    run("ferry", "add_to_layer,name=front2;add_to_layer,name=nowhere");
    EXPECT_EQ(ferry.parent()->parent(), camera->getLayer("front2"));
    run("crate", "add_to_layer,name=front3");
    EXPECT_EQ(object("crate").parent(), camera->getLayer("front3")) << "it lay in no group, so it goes alone";
}

TEST_F(MotionTest, BindingsAreFiledUnderTheirOrderedPair) {
    const int joints = physics().jointCount();
    // Binding the same pair again replaces its joint, while goal to lift is a different pair from
    // lift to goal, which makes two. A remove_joint without a name leaves bindings alone.
    run("lift", "bind,obj2=goal;bind,obj2=goal,type=2;bind,obj1=goal,obj2=lift;remove_joint");
    EXPECT_EQ(physics().jointCount(), joints + 2);
    EXPECT_TRUE(object("goal").body()->isSensor());
    // Unbinding the crate, which was never bound to the lift, has no effect, so only one joint
    // goes.
    run("lift", "unbind,obj2=goal;unbind,obj2=crate");
    EXPECT_EQ(physics().jointCount(), joints + 1);

    car().placeAt({0, -150});
    // A bind without a second object takes the car, which must then rise by the lift's 200, from
    // -150 to -350.
    run("lift", "unbind,obj1=goal,obj2=lift;bind;move_to,dy=-200,speed=400");
    wait(2s);
    EXPECT_THAT(car().getBody().position(), IsNear(Vec2{0, -350}, 3));
}

TEST_F(MotionTest, JointsOfTheLevelFileAreSteeredAndRemovedByName) {
    run("lift", "joint_ctrl,pattern=wheel,isMotorEnabled=bool#false,motorSpeed=float#90");
    wait(1s);
    EXPECT_NEAR(object("crate").rotation(), 90, 3);

    // The weld takes the place of the pivot, so the crate must stay at its height instead of
    // falling.
    run("crate", "remove_joint,name=wheel_joint1;create_joint,name=weld,other=hub");
    wait(500ms);
    EXPECT_NEAR(object("crate").y(), 0, 5);
    // With the weld gone and a mask of 0 the crate collides with nothing and falls past the hub at
    // 900.
    run("crate", "remove_joint;change_physic,mask=0");
    wait(2s);
    EXPECT_GT(object("crate").y(), 1500);
}

TEST_F(MotionTest, ABoundaryCatchesWhatFallsOffTheScreen) {
    // The hub lies straight below the crate and would catch it, so its body goes first. The
    // boundary is asked for twice, yet a single enable=false has to remove it.
    run("crate", "remove_joint,name=wheel_joint1;remove_physic,target=hub;physic_boundary;physic_boundary");
    wait(4s);
    EXPECT_NEAR(object("crate").contentBounds().yMax, layout().B + 30, 3);
    run("crate", "physic_boundary,enable=false");
    wait(1s);
    EXPECT_GT(object("crate").y(), layout().B + 200);
}

}  // namespace
}  // namespace dz
