/*
 * Plays the mission, tip and set-up scripts in small levels and checks what is shown and which
 * notes the script listeners write. A typical test registers a listener for mission_complete when
 * the level loads, runs a script on an object, moves the loads or turns the car, lets time pass,
 * and then compares the notes and the number of shown objects of a given name. Reading the notes
 * also empties them, so each comparison covers just what was written since the last one. The order
 * therefore matters: the listener comes before the script, and the script before the move.
 */
#include "actions/setup/goal_hint.h"
#include "bricks/attachments/train_attachment_manager.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "foundation/display/world.h"
#include "foundation/storage/assets_manager.h"
#include "level/context/object_fields.h"
#include "level/destruction/concrete_info.h"
#include "level/host/controller_view.h"
#include "support/actions/level_test.h"
#include "support/engine/find_objects.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/machines/machine_classes.h"

namespace dz {
namespace {

using Kind = Thing::Kind;
// The bays are 400 wide and 1000 apart, so they span 800 to 1200 and 1800 to 2200, and a load in
// one can't count for the other.
constexpr Vec2 FIRST_BAY{1000, 0}, SECOND_BAY{2000, 0};

class MissionsTest : public LevelTest {
protected:
    // Leaves the running level first, so a test may call this again in a loop and get fresh loads,
    // goals and notes each time. The listener is registered while the level loads, before the
    // script runs, so that even a mission that completes at once leaves its note.
    void startMission(const std::string& script) {
        leave();
        start({{"job", {{"onLoad", "event_register,event=mission_complete,id=self,listener={note,text=done}"}}},
               {"a"},
               {"b"},
               {"c"},
               {"bay1", {}, FIRST_BAY, Kind::Scenery, {400, 400}},
               {"bay2", {}, SECOND_BAY, Kind::Scenery, {400, 400}}});
        for (const char* load : {"a", "b", "c"}) object(load).setVisible(true);
        run("job", script);
    }
};

TEST_F(MissionsTest, CountsDownOnlyWhileTheLoadLiesFreeInItsGoal) {
    startMission("script,name=check_mission,goals={bay1},targets={a},blink=1");
    // 170 is within the bay's half width of 200, so the load counts as inside although it lies far
    // from the centre.
    object("a").setPosition(FIRST_BAY + Vec2{170, 0});
    wait(2s);
    EXPECT_EQ(countShown("count_down"), 1);
    EXPECT_FALSE(object("bay1").isVisible());

    // A load that another object holds isn't free, so one step is enough to take the count down
    // away and bring the mark back.
    setUnderControl(object("a"), object("b"), true);
    step();
    EXPECT_EQ(countShown("count_down"), 0);
    EXPECT_EQ(countShown("mission_mark"), 1);
    // Once released, the load must stay in the goal for a whole wait: nothing is noted after 3.4
    // s, and the mission is done by 8.4 s.
    setUnderControl(object("a"), object("b"), false);
    wait(3400ms);
    EXPECT_EQ(notes(), "");
    wait(5s);
    EXPECT_EQ(notes(), "done");
    EXPECT_EQ(countShown("count_down"), 0);
}

TEST_F(MissionsTest, PercentAndStrictnessDecideWhatIsEnough) {
    // Load a lies in bay2, b in bay1 and c in neither. Two of three loads are about 67 percent, so
    // 50 is met, while 150 can't be reached and x, which is no number, is never met. Strict
    // missions pair targets with goals by position in the lists: {a,b} fails against {bay1,bay2}
    // and {b,a} passes. The key isStrict=false still gives the strict result, since a loose check
    // would accept a and b in either bay.
    const std::pair<const char*, const char*> cases[] = {
        {"targets={a,b,c},percent=50", "done"}, {"targets={a,b,c},percent=150", ""},
        {"targets={a,b,c},percent=x", ""},      {"targets={c},percent=0", "done"},
        {"targets={a,b},isStrict=false", ""},   {"targets={b,a},isStrict=1", "done"}};
    for (const auto& [keys, expected] : cases) {
        startMission(std::string("script,name=check_mission,noCountDown=1,goals={bay1,bay2},") + keys);
        object("a").setPosition(SECOND_BAY);
        object("b").setPosition(FIRST_BAY);
        // A few steps are enough here because noCountDown=1 removes the wait that the other
        // missions have.
        step(3);
        EXPECT_EQ(notes(), expected) << keys;
    }
}

TEST_F(MissionsTest, AGroupMissionCountsEveryChildAndMarksItsGoal) {
    start({{"job", {{"onLoad", "event_register,event=mission_complete,id=self,listener={note,text=done}"}}},
           {"a"},
           {"b"},
           {"bay", {}, FIRST_BAY, Kind::Scenery, {400, 400}}});
    // The loads get a group of their own, since the mission counts all children of the target's
    // group and anything else in it would have to reach the goal too.
    auto& heap = object("a").parent()->add<Group>();
    for (const char* load : {"a", "b"}) heap.insert(object(load));
    // Only a is named as a target; b counts because it shares a's group. That is why moving a
    // alone brings up neither mark nor count down.
    run("job", "script,name=check_mission,useGroupTargets=1,goals={bay},targets={a}");
    object("a").setPosition(FIRST_BAY);
    wait(1s);
    EXPECT_EQ(countShown("mission_mark") + countShown("count_down"), 0);
    object("b").setPosition(FIRST_BAY);
    wait(1s);
    // The mark stands on the goal while the wait runs and must be gone once the mission is done.
    EXPECT_EQ(countShown("mission_mark"), 1);
    wait(3s);
    EXPECT_EQ(notes(), "done");
    EXPECT_EQ(countShown("mission_mark"), 0);
}

TEST_F(MissionsTest, AGoalThatIsAVehicleMeansItsSkip) {
    // The machine classes and the prefab list are put in place before the level starts, because
    // the npc_car scripts run while it loads and build their vehicles then.
    addMachineClasses(attachmentTable());
    assets().substitute(
        "assets/prefab_info.json",
        R"([{"name": "assets/vehicles/dumptruck", "scale": 1}, {"name": "assets/vehicles/runabout", "scale": 1}])");
    start({{"job", {{"onLoad", "event_register,event=mission_complete,id=self,listener={note,text=done}"}}},
           {"floor", {}, {0, 100}, Kind::Static, {9000, 100}},
           {"load", {}, FIRST_BAY, Kind::Scenery, {20, 20}},
           {"lorry", {{"onLoad", "npc_car,id=1"}}, FIRST_BAY},
           {"car", {{"onLoad", "npc_car,id=2"}}, {3000, 0}}});
    object("load").setVisible(true);
    run("job", "script,name=check_mission,noCountDown=1,goals={lorry},targets={load}");
    // The load starts at the very spot where the lorry was placed, yet this isn't enough: what
    // counts is the lorry's container, not its position.
    wait(1s);
    EXPECT_EQ(notes(), "");
    const Rect skip = helper::getNpcCarByTarget(level(), object("lorry"))->getContainerObject()->contentBounds();
    // The centre of the skip is in content coordinates while a position is relative to the parent,
    // so it has to be converted before it is set.
    object("load").setPosition(object("load").parent()->contentToLocal(skip.center()));
    step(2);
    EXPECT_EQ(notes(), "done");
    // A vehicle that can't serve as a goal stops the script with a message, so a level with such a
    // mistake fails at once instead of holding a mission that can't be completed.
    EXPECT_THAT([&] { run("load", "script,name=check_mission,goals={car},targets={load}"); }, StopsWith("carry"));
}

TEST_F(MissionsTest, TipsPlayInTurnAndThenGoOn) {
    startMission("script,name=show_mission_tips,goals={bay1},targets={a,b,c},onComplete={note,text=told}");
    // Two tips are up together after 1.5 s. The follow-on list must run between 6.5 s and 6.7 s
    // after the start, which pins the length of the whole sequence, and by then no tip may be
    // left.
    wait(1500ms);
    EXPECT_EQ(countShown("tip"), 2);
    wait(5000ms);
    EXPECT_EQ(notes(), "");
    wait(200ms);
    EXPECT_EQ(notes(), "told");
    EXPECT_EQ(countShown("tip"), 0);

    // The smallest machine the level accepts: it gives its own placeholder as the object to focus
    // on. Registering it for a lets the test run show_tip on an object with a machine and, through
    // b, on one without.
    struct StandingMachine : Npc {
        explicit StandingMachine(DisplayObject& placeholder) : Npc(placeholder.handle()) {}
        DisplayObject& getFocusObject() const override { return *target(); }
    };
    level().npcs.add<StandingMachine>(object("a"));
    run("a", "script,name=show_tip,onComplete={note,text=machine}");
    run("b", "script,name=show_tip,onComplete={note,text=ringed}");
    wait(1400ms);
    // Both follow-on lists have run in the order of their scripts, though one tip is still on the
    // screen: going on doesn't wait for every tip to vanish.
    EXPECT_EQ(notes(), "machine ringed");
    EXPECT_EQ(countShown("tip"), 1);
}

// The ring that offers to right a vehicle on its back shows as plainly as a job's arrow, at any zoom: drawn thick and
// whole, and for as long as the vehicle lies there.
TEST_F(MissionsTest, AVehicleOnItsBackStaysRingedUntilItIsUpright) {
    for (const double zoom : {0.4, 1.0, 2.0}) {
        startMission("script,name=tip_when_overturned");
        root.ui->playGroup->setScale(zoom);
        car().getBody().setRotation(180);
        wait(3500ms);
        // Eight looks 700 ms apart cover more than five seconds, so a ring that fades, blinks or
        // is taken down after a while is caught by one of them.
        for (int look = 0; look < 8; ++look, wait(700ms)) {
            const auto* ring = dynamic_cast<const RectShape*>(findNamed("tip"));
            ASSERT_TRUE(ring && ring->isVisible()) << zoom << " at look " << look;
            // The effect's sizes are in the units of the ring's parent, so they are multiplied by
            // its world scale to get the width seen on the screen.
            const double scale = display::absGetWorldScale(*ring->parent()).x;
            EXPECT_GE(ring->effect()->get("ring")[0] * scale, 30) << zoom;
            EXPECT_EQ(ring->alpha(), 1) << zoom << " at look " << look;
            EXPECT_EQ(ring->effect()->number("progress"), 0) << zoom << " at look " << look;
        }
        // The car is moved while the ring is up, and the ring has to follow it rather than stay
        // where it was made.
        car().placeAt(CAR_START + Vec2{400, 0});
        wait(300ms);
        EXPECT_THAT(findNamed("tip")->localToContent(), IsNear(car().getBody().localToContent(), 1)) << zoom;
        car().getBody().setRotation(0);
        wait(1s);
        EXPECT_EQ(countShown("tip"), 0) << zoom;
    }
}

// The ring keeps one band on the screen when the view zooms after it was made, as the overview does: neither a broad
// blur over the vehicle nor a hair-thin line, and still clear of the vehicle.
TEST_F(MissionsTest, AVehicleOnItsBackKeepsOneBandOnTheScreenAtEveryZoom) {
    constexpr double BAND = 36, STROKE = 7;
    // Each pair holds the zoom at which the ring is made and the zoom at which it is then looked
    // at; the last pair, without a change, is the plain case. At a parent scale of 0.2, a band of
    // 36 on the screen has to be 180 in the ring's own units.
    const std::pair<double, double> zooms[] = {{0.2, 1.0}, {1.0, 0.2}, {0.4, 2.0}, {1.0, 1.0}};
    for (const auto& [made, shown] : zooms) {
        startMission("script,name=tip_when_overturned");
        root.ui->playGroup->setScale(made);
        car().getBody().setRotation(180);
        wait(3500ms);
        // The ring must exist before the zoom changes, or the test would only measure one made at
        // the new zoom.
        ASSERT_EQ(countShown("tip"), 1) << made;
        root.ui->playGroup->setScale(shown);
        wait(100ms);
        const auto* ring = dynamic_cast<const RectShape*>(findNamed("tip"));
        const double scale = display::absGetWorldScale(*ring->parent()).x;
        const auto look = ring->effect()->get("ring");
        EXPECT_NEAR(look[0] * scale, BAND, 0.5) << made << " shown at " << shown;
        EXPECT_NEAR(look[1] * scale, STROKE, 0.5) << made << " shown at " << shown;
        // Half the ring's width less its band is the inner radius. It must be at least half the
        // vehicle's longer side, so that the band doesn't cover the vehicle.
        const double inside = (ring->effect()->get("wh_tiling")[0] / 2 - look[0]) * scale;
        const Vec2 vehicle = car().getContentBoundsWithoutTransparent().size();
        EXPECT_GE(inside, std::max(vehicle.x, vehicle.y) / 2) << made << " shown at " << shown;
        // The shape itself must have the size its effect reckons with, or the band would be
        // stretched on the screen.
        EXPECT_NEAR(ring->contentSize().x, ring->effect()->get("wh_tiling")[0] * scale, 0.5) << made;
    }
}

// A vehicle that cannot drive on is ringed whether it lies on its back or stands on its end and is still, but not one
// that climbs a steep slope and moves, nor one that merely leans.
TEST_F(MissionsTest, AVehicleStuckOnItsEndIsRingedAndOneThatClimbsIsNot) {
    struct Case {
        double rotation;
        Vec2 velocity;
        int rings;
    };
    // On its back, at 180 degrees, the car is ringed even while it moves; on its end, only when
    // still. So 280 at rest is ringed and 280 with a speed of 200 isn't. Angles occur both as 300
    // and as -70 because either form may describe a tilt to the left, and 40 or -45 is a mere
    // lean.
    const Case cases[] = {{280, {}, 1},        {300, {}, 1},         {-70, {}, 1}, {80, {}, 1},  {180, {300, 0}, 1},
                          {280, {0, -200}, 0}, {70, {150, -150}, 0}, {40, {}, 0},  {-45, {}, 0}, {0, {}, 0}};
    for (const auto& [rotation, velocity, rings] : cases) {
        startMission("script,name=tip_when_overturned");
        car().getBody().setRotation(rotation);
        car().setLinearSpeed(velocity);
        wait(4s);
        EXPECT_EQ(countShown("tip"), rings) << rotation << " at " << velocity.x << ", " << velocity.y;
    }
}

// A control is ringed where it stands over the controls, and only while the child can see it.
TEST_F(MissionsTest, ATipRingsAControlThatIsInSight) {
    // A controller view with nothing to update, used only as the parent of the controls to be
    // ringed.
    struct Pad final : ControllerView {
        void updateCtrl(const std::string&, const MachineButtonsInfo&, bool) override {}
        void updateTriggerButtonState(const Owner&, bool) override {}
        void cancelAll() override {}
    };
    startMission("null");
    auto& pad = level().ui->uiGroup->add<Pad>();
    // The pad's offset and scale and the slider's offset all differ from the defaults, so a ring
    // placed without the full transform misses. The knob lies at 300 + 2 * 100 = 500 and 200 + 2 *
    // 50 = 300 in the group that holds the pad.
    pad.setPosition({300, 200});
    pad.setScale(2);
    level().ui->controllerView = pad;
    auto& slider = pad.add<Group>();
    slider.setPosition({100, 50});
    slider.add<RectShape>(Vec2{40, 200});
    slider.add<RectShape>(Vec2{60, 60}).setName("knob3");
    pad.add<RectShape>(Vec2{80, 40}).setName("toggle_switch");
    // Hiding the slider hides the knob within it, though the knob's own visibility isn't touched.
    slider.setVisible(false);

    run("a", "script,name=show_tip,control=knob3,onComplete={note,text=hidden}");
    run("b", "script,name=show_tip,control=toggle_switch,onComplete={note,text=switch}");
    // No time has passed yet: a tip for a control out of sight goes on at once, so it can't hold
    // up the scripts that follow it.
    EXPECT_EQ(notes(), "hidden");
    slider.setVisible(true);
    run("c", "script,name=show_tip,control=knob3,onComplete={note,text=knob}");
    wait(500ms);
    EXPECT_EQ(countShown("tip", pad), 2);
    // Tips are children of the pad and are collected in child order, so the switch, whose script
    // ran first, comes before the knob.
    std::vector<Vec2> ringed;
    for (const DisplayObject& tip : pad.children()) {
        if (tip.name() == "tip") ringed.push_back(tip.localToContent());
    }
    ASSERT_THAT(ringed, testing::SizeIs(2));
    EXPECT_THAT(ringed[0], IsNear(findShown("toggle_switch")->localToContent(), 1));
    EXPECT_THAT(ringed[1], IsNear(findShown("knob3")->localToContent(), 1));
    wait(1s);
    EXPECT_EQ(notes(), "switch knob");
}

TEST_F(MissionsTest, ADrillCheckWaitsForLiquidBetweenItsPoints) {
    // The floor's top is at 50 and it reaches from -1000 to 1000, so both points lie 10 above it
    // and the liquid has to spread 900 to each side to reach them.
    start({{"hole", {{"onLoad", "event_register,event=mission_complete,id=self,listener={note,text=full}"}}, {0, -200}},
           {"floor", {}, {0, 100}, Kind::Static, {2000, 100}},
           {"a", {}, {-900, 40}},
           {"b", {}, {900, 40}}});
    run("hole", "script,name=check_drill,key=drill,a=a,b=b,noCountDown=1");
    wait(1s);
    EXPECT_EQ(notes(), "");
    // The particles carry the same key as the check, which ties this liquid to it.
    run("hole", "particle,type=single,key=drill");
    wait(3s);
    EXPECT_EQ(notes(), "full");
}

TEST_F(MissionsTest, AStrictDrillCheckNeedsLiquidOnAllSidesOfBothPoints) {
    start({{"hole",
            {{"onLoad", "event_register,event=mission_complete,id=self,listener={note,text=full}"}},
            {},
            Kind::Scenery,
            {600, 300}},
           {"a", {}, {-200, 0}},
           {"b", {}, {200, 0}}});
    run("hole", "script,name=check_drill,a=a,b=b,isStrict=1,noCountDown=1");
    // A pool at one point alone must not complete the check; the second pool makes the difference.
    run("a", "waterpool");
    step(2);
    EXPECT_EQ(notes(), "");
    run("b", "waterpool");
    step(2);
    EXPECT_EQ(notes(), "full");
}

TEST_F(MissionsTest, AGhostOfTheVehicleStandsInItsGoal) {
    const Train& train = startLevel("test/jobs", bakedVehicle("runabout"));
    run("bay", "script,name=add_goal_hint,goal=_START_MARK_");
    const Rect ghost = object("bay").find<GoalHint>()->ghost->contentBounds();
    EXPECT_NEAR(ghost.center().x, object("bay").contentBounds().center().x, 1);
    // With y growing downwards, yMax is the lower edge: the ghost stands on the bottom of the bay
    // instead of floating at its centre.
    EXPECT_NEAR(ghost.yMax, object("bay").contentBounds().yMax, 8);
    EXPECT_NEAR(ghost.width(), train.getContentBoundsWithoutTransparent().width(), 8);
}

TEST_F(MissionsTest, SetUpScriptsPrepareTheirObjects) {
    start({{"door",
            {{"onLoad", "script,name=physic_update_to,refTarget=weight;script,name=add_container"}},
            {300, 0},
            Kind::Static},
           {"weight", {}, {900, 400}, Kind::Dynamic},
           {"floor", {}, {900, 500}, Kind::Static},
           {"pit", {{"onLoad", "script,name=set_concrete_info,checkPoints={door,floor},region=weight"}}}});
    step(3);
    // The weight is 100 high with its centre at 400, so its foot is at 450. The door's body grows
    // from its own place at 0 down to that edge: 430 is inside and 470 isn't.
    EXPECT_TRUE(object("door").body()->contains({300, 430}));
    EXPECT_FALSE(object("door").body()->contains({300, 470}));
    // The container is put around the door and takes its bounds, so the door's place on the screen
    // doesn't change.
    EXPECT_THAT(object("door").parent()->parent()->contentBounds(), IsNear(object("door").contentBounds(), 0.01));
    EXPECT_EQ(interactType(object("pit")), InteractType::Concrete);
    EXPECT_EQ(object("pit").find<ConcreteInfo>()->concreteCheckPoints.size(), 2);
}

TEST_F(MissionsTest, ABodyReachesUpToTheTopOfItsReference) {
    start({{"floor", {}, {900, 500}, Kind::Static},
           {"weight", {}, {900, 400}, Kind::Dynamic},
           {"pillar", {{"onLoad", "script,name=physic_update_to2,refTarget=weight"}}, {300, 900}, Kind::Static}});
    step(3);
    // The body runs from the weight's top, 400 - 50 = 350, to the pillar's own foot, 900 + 50 =
    // 950. Each edge is probed 20 to either side.
    for (const auto& [y, isSolid] : {std::pair{330.0, false}, {370, true}, {930, true}, {970, false}})
        EXPECT_EQ(object("pillar").body()->contains({300, y}), isSolid) << y;
}

}  // namespace
}  // namespace dz
