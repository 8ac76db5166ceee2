/*
 * Starts a small level, runs a load action from one of its objects, and checks what the change
 * keeps and what it drops: marks, variables, contexts, controls, timers and counts of live engine
 * things. With clear=false the new level is stacked on the one that loads it. With loading=false
 * the change is done when the action returns, while loads behind the curtain have to be waited
 * for. The constructor writes the level "next" before a test body runs, so that the loads can find
 * it by name.
 */
#include "config/app_config.h"
#include "engine/physics/physics.h"
#include "engine/render/texture_cache.h"
#include "foundation/display/display_ext.h"
#include "support/actions/level_test.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

using enum Thing::Kind;

struct LoadTest : LevelTest {
    LoadTest() {
        // gate2 notes its own name when it loads and "hit" when the car touches it, so "gate2 hit"
        // shows both that the level was built and that the car reached it. start2 has tag 1, like
        // the start marks of the first level, and so competes for the car's place.
        writeLevel("next",
                   {{"gate2", {{"onLoad", "note,text=name"}, {"onRoleCollied", "note,text=hit"}}, {1000, 0}, Sensor},
                    {.name = "start2", .tag = 1}});
    }
};

TEST_F(LoadTest, MarksAreTheLastOfTheirTagAndATestMarkCountsInTestModeOnly) {
    const std::vector<Thing> marks{{.name = "early", .tag = 1},
                                   {.name = "start", .tag = 1},
                                   {.name = "goal", .tag = 2},
                                   {.name = "test", .tag = 3},
                                   {.name = "left", .tag = 4}};
    appConfig().testMode = false;
    start(marks);
    EXPECT_TRUE(loaders->carPosMark == find("start") && loaders->viewLeftTag == find("left"));
    run("goal", "load,name=next,loading=false,clear=false");
    // The new level has a mark of tag 1 but none of tags 2 and 4: the car's place moves to start2,
    // the goal stays, and the left view mark is dropped.
    EXPECT_TRUE(loaders->carPosMark == find("start2") && loaders->endPosMark == find("goal") && !loaders->viewLeftTag);

    leave();
    appConfig().testMode = true;
    start(marks);
    run("goal", "load,name=next,loading=false,clear=false");
    EXPECT_TRUE(loaders->carPosMark == find("test"));
}

TEST_F(LoadTest, AStackedLevelSharesTheTriggersAndHasItsOwnVariablesAndGame) {
    start({{"door"}});
    run("door",
        "set,v=outer;load,name=next,loading=false,clear=false,offsetX=100,offsetY=-50,onComplete={note,text=no}");
    LevelContext& inner = *level().next();
    EXPECT_EQ(inner.parent(), &level());
    // The offset shifts the loaded objects: gate2 is written at (1000, 0) and stands at (1000 +
    // 100, 0 - 50).
    EXPECT_THAT(object("gate2").position(), IsNear(Vec2{1100, -50}));
    moveCar({1100, -50});
    EXPECT_EQ(notes(), "gate2 hit");

    // With context=door the value lands in the level that door loaded, and the outer level keeps
    // its own v.
    run("door", "set,v=inner,context=door;event_dispatcher,event=start,game=door");
    EXPECT_TRUE(level().variables["v"].is("outer") && inner.variables["v"].is("inner"));
    EXPECT_THAT(car().getBody().position(), IsNear(Vec2{0, 50}));
}

TEST_F(LoadTest, AChangeOfLevelHappensBehindTheCurtainWithTheControlsAway) {
    start({{"exit", {{"onRoleCollied", "load,name=next;note,text=late,delay=500"}}, {}, Sensor}});
    // A handle, since it turns false once the context is destroyed; a reference could not be
    // asked.
    const Handle<LevelContext> old = level();
    car().placeAt({});
    // At 70 ms the curtain is up and gate2 is not built yet. By 170 ms the old level is gone and
    // the controls are back. The note due at 500 ms belongs to the old level and is lost with it,
    // which is why "late" is missing at the end.
    wait(70ms);
    EXPECT_TRUE(loading().inLoading() && !host.controllable);
    EXPECT_FALSE(find("gate2"));

    wait(100ms);
    EXPECT_TRUE(host.controllable);
    EXPECT_FALSE(old || find("exit") || level().next());
    wait(1000ms);
    EXPECT_FALSE(loading().inLoading());
    moveCar({1000, 0});
    EXPECT_EQ(notes(), "gate2 hit");
}

TEST_F(LoadTest, ALoadUnderSomeoneElsesCurtainStillBuildsAndGivesTheControlsBack) {
    loading().start();
    start({{"door", {{"onLoad", "load,name=next"}}}});
    wait(200ms);
    EXPECT_TRUE(find("gate2") && host.controllable);
}

TEST_F(LoadTest, OnStartAndOnCompleteTakeThePlaceOfTheControlChanges) {
    start({{"door"}});
    run("door", "load,name=next,onStart={note,text=before},onComplete={note,text=after}");
    EXPECT_TRUE(host.controllable);
    wait(200ms);
    EXPECT_EQ(notes(), "before gate2 after");
}

TEST_F(LoadTest, AContextThatOutlivesItsObjectsWorksOnWithoutThem) {
    writeLevel("middle", {{"exit"}});
    start({{"lift",
            {{"onLoad", "move_up_down,speed=5;prop,alpha=0,delay=300;disappear,delay=300;note,text=alive,delay=300"},
             {"onRptCounter", "value=9;null"}},
            {},
            Dynamic}});
    run("lift", "load,name=middle,loading=false,clear=false");
    // This load removes lift, whose steps due at 300 ms still run in its context: "alive" is
    // noted, and the alpha and disappear steps have to cope without their object. The note after
    // this load is not reached.
    run("exit", "load,name=next,loading=false;note,text=ended");
    wait(500ms);
    EXPECT_FALSE(find("lift"));
    EXPECT_EQ(root.levels().size(), 2u);
    EXPECT_EQ(notes(), "gate2 alive");
}

TEST_F(LoadTest, APauseHoldsOnlyTheRootsTimers) {
    start({{"a", {{"onLoad", "note,text=level,delay=50"}}}});
    helper::runAction(root, "note,text=root,delay=50", ActionTarget("host"));
    root.onPause();
    wait(100ms);
    // Reading the notes also empties them, so the next reading holds only what came since.
    EXPECT_EQ(notes(), "level");
    root.onResume();
    wait(100ms);
    EXPECT_EQ(notes(), "root");
}

TEST_F(LoadTest, BrokenLoadsSayWhy) {
    start({{"door"}});
    EXPECT_THAT([&] { run("door", "load,name=nowhere,loading=false,clear=false"); }, StopsWith("nowhere.json"));
    EXPECT_THAT([&] { run("door", "load,name=next,script=odd"); }, StopsWith("script odd not exists"));
    EXPECT_THAT([&] { helper::runAction(root, "load,name=next,loading=false", ActionTarget("host")); },
                StopsWith("root"));
}

TEST_F(LoadTest, LoadingAndLeavingManyTimesLeavesNothingBehind) {
    // One function counts before and after, so a leak shows at its own index in the two vectors.
    const auto counts = [] {
        int objects = 0;
        allChildren(stage(), [&](DisplayObject&) { ++objects; });
        return std::vector{objects,
                           physics().bodyCount(),
                           physics().jointCount(),
                           textures().usedCount(),
                           timers().activeCount(),
                           tweens().activeCount(),
                           engine().onPhase(Phase::Frame).listenerCount()};
    };
    // These lists start things that outlast a visit unless leaving stops them: the null step waits
    // 9 s, and door's listener is registered with the root, which lives on.
    const std::vector<Thing> busy{
        {"lift", {{"onLoad", "move_to_and_fro,dx=200,idle=100;dark;script,name=screen_shake"}}, {}, Dynamic},
        {"mill", {{"onLoad", "rotate;bind,obj2=lift;set_force;physic_boundary;null,delay=9000"}}, {0, 500}, Dynamic},
        {"door", {{"onRptCounter", "value=5;null"}, {"onLoad", "event_register,event=x,game=root,listener={null}"}}}};
    const auto visit = [&](bool changesLevel) {
        start(busy);
        run("door", "load,name=test/sampler,loading=false,clear=false");
        EXPECT_GT(textures().usedCount(), 3);
        camera->startUpdate();
        wait(300ms);
        if (changesLevel) run("door", "load,name=next");
        wait(1500ms);
        EXPECT_GT(physics().bodyCount(), 0);
        leave();
        step();
    };

    const std::vector<int> before = counts();
    // Odd rounds also change level before leaving, ten of each kind. A leak of one object per
    // visit would show as a difference of 20.
    for (int round = 0; round < 20; ++round) visit(round % 2 == 1);
    EXPECT_EQ(counts(), before);
}

}  // namespace
}  // namespace dz
