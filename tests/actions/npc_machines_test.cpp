/*
 * Works scripted machines through their button pads and checks where their bodies come to rest. A
 * test loads an inline or a named level, feeds a value into one slot of a pad, lets game time pass
 * and then measures positions. The value stays in force until a zero follows it, so the time
 * between the two inputs decides how far a machine gets. Set-ups that a machine script can't work
 * with have to stop with a message.
 */
#include "actions/npcs/npc_machine.h"
#include "engine/physics/physics.h"
#include "level/context/object_fields.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

using Kind = Thing::Kind;

class NpcMachinesTest : public LevelTest {
protected:
    // The cast is to a reference, so an object whose NPC is no machine throws here instead of
    // giving a null.
    NpcMachine& machine(const std::string& name) const {
        return dynamic_cast<NpcMachine&>(*helper::getNpcByTarget(level(), object(name)));
    }

    /// Works one slot of a machine's pad.
    void send(const std::string& name, size_t slot, double value) const {
        MachineInput input;
        // Slots count from 1 in these tests, so slot 4 is index 3. Slot 0 is not allowed, as the
        // unsigned subtraction would wrap.
        input.at(slot - 1) = value;
        machine(name).getCtrlButtonsInfo().onInput(input);
    }

    void hold(const std::string& name, size_t slot, double value, Millis time) {
        send(name, slot, value);
        wait(time);
        send(name, slot, 0);
    }

    void startPlatform(const std::string& options, Vec2 goal) {
        // Leaving first lets a test call this again in a loop, with a fresh level for every case.
        leave();
        start({{"deck", {{"onLoad", "script,name=npc_platform,goal=top," + options}}, {}, Kind::Static},
               {"top", {}, goal}});
    }
};

TEST_F(NpcMachinesTest, APlatformSlidesBetweenItsStartAndItsGoal) {
    struct Case {
        std::string options;
        Vec2 goal, end;
        double rotation, inputDir;
    };
    // The end keeps only the axes that the options name: a goal at (300, -400) with y=true alone
    // gives the end (0, -400), and with both axes the whole way of 500.
    for (const Case& each :
         {Case{"y=true", {300, -400}, {0, -400}, 0, -1}, Case{"y=true", {0, 400}, {0, 400}, 0, 1},
          Case{"x=true", {-300, 400}, {-300, 0}, 90, 1}, Case{"x=true,y=true", {300, -400}, {300, -400}, 90, -1}}) {
        SCOPED_TRACE(each.options);
        startPlatform(each.options, each.goal);
        const MachineButtonsInfo pad = machine("deck").getCtrlButtonsInfo();
        EXPECT_TRUE(pad.noLeftRightButtons);
        EXPECT_EQ(pad.buttons.at(0).rotation, each.rotation);
        EXPECT_EQ(pad.buttons.at(0).inputDir, each.inputDir);

        // Half a second covers about 150, so the speed is about 300 a second. The extra second of
        // waiting shows that the platform stands still once the button is let go.
        hold("deck", 1, 1, 500ms);
        wait(1s);
        EXPECT_NEAR(object("deck").position().length(), 150, 12);
        // Three seconds would be enough for about 900, more than the longest way of 500, so it is
        // the goal that stops the platform and not the release.
        hold("deck", 1, 1, 3s);
        EXPECT_LT(object("deck").position().distanceTo(each.end), 2);
        hold("deck", 1, -1, 3s);
        EXPECT_LT(object("deck").position().length(), 3);
    }
}

TEST_F(NpcMachinesTest, BrokenMachinesAreReported) {
    // A speed alone names neither axis, so the platform has no direction to slide in.
    EXPECT_THAT([&] { startPlatform("speed=100", {300, -400}); }, StopsWith("a way to go"));
    leave();
    start({{"loose"}});
    EXPECT_THAT([&] { run("loose", "script,name=npc_ship"); }, StopsWith("no inserted piece"));
}

TEST_F(NpcMachinesTest, TheTowerCraneLetsGoOfTheLoadThatItHolds) {
    startLevel("crane/400");
    DisplayObject &storey = object("storey"), &other = object("clay"), &hook = object("tower_grab");
    const double floor = storey.y();
    // The hook is still up and has nothing in reach, so closing it must not take control of the
    // storey.
    send("tower_crane", 4, 1);
    EXPECT_FALSE(isUnderControl(storey));

    hold("tower_crane", 3, -1, 3s);
    send("tower_crane", 4, 1);
    hold("tower_crane", 3, 1, 1s);
    EXPECT_TRUE(isUnderControl(storey));
    // y grows downwards, so a lifted storey has the smaller y.
    EXPECT_LT(storey.y(), floor - 300);

    // A second load comes against the hook meanwhile.
    other.body()->setSensor(true);
    // It was made a sensor just before, so it touches the hook without pushing the storey off it.
    other.setPosition(hook.position() + Vec2{0, 100});
    wait(100ms);
    // What is let go must be the load that was held, not the one that touched the hook last.
    send("tower_crane", 4, 0);
    wait(2s);
    EXPECT_FALSE(isUnderControl(storey));
    EXPECT_NEAR(storey.y(), floor, 4);
}

TEST_F(NpcMachinesTest, AShipSailsWithItsCameraAndStopsWhenLetGo) {
    startLevel("crane/300");
    const DisplayObject& hull = object("hint");
    EXPECT_EQ(&machine("ship").getBodyView(), &hull);
    EXPECT_EQ(&helper::getNpcFocusedObjectByTarget(level(), object("ship")), &hull);

    const Vec2 berth = hull.position();
    hold("ship", 1, 1, 2s);
    // The ship gets a second to come to rest. The position taken then is compared with one a
    // second later to show that it doesn't drift on.
    wait(1s);
    const Vec2 atRest = hull.position();
    wait(1s);
    EXPECT_GT(atRest.x, berth.x + 800);
    EXPECT_NEAR(atRest.y, berth.y, 1);
    EXPECT_LT(hull.position().distanceTo(atRest), 1);
}

}  // namespace
}  // namespace dz
