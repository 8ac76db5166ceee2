/*
 * Runs the actions that create liquids, sand, fountains, sliding water and weather, and checks how
 * much they produce and when they stop. Liquids are looked up by key in the level's context, most
 * other effects by their display name. Several effects depend on the source being in view, so the
 * tests place it mid-screen and later push it 50000 aside.
 */
#include "actions/elements/liquids.h"
#include "engine/particles/effect_emitter.h"
#include "engine/particles/liquid_system.h"
#include "engine/physics/physics.h"
#include "level/context/object_fields.h"
#include "support/actions/level_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

class ElementsTest : public LevelTest {
protected:
    /// An object "tap" in the view.
    void startWithTap() {
        start({{"tap"}});
        step();
        // The centre of the content is converted after a step, with the view as that step left it.
        object("tap").setPosition(object("tap").parent()->contentToLocal(CONTENT_SIZE / 2));
    }

    std::size_t drops(std::string_view key = "all") const { return findLiquid(level(), key)->particles().size(); }
};

TEST_F(ElementsTest, ASpoutPoursAtItsRateButNotWhilePausedOrFarFromTheView) {
    startWithTap();
    run("tap", "particle,type=single,numParticles=3,dFrame=2");
    step(10);
    // Three drops every second frame: ten steps pour five times, which makes 15.
    EXPECT_EQ(drops(), 15u);

    run("tap", "particle_ctrl,status=pause");
    // Three stretches of ten steps follow, with the spout paused, the physics paused and the tap
    // out of view. Each would add 15 drops if its check failed.
    step(10);
    run("tap", "particle_ctrl,status=resume");
    physics().pause();
    step(10);
    physics().resume();
    object("tap").translate({50000, 0});
    step(10);
    EXPECT_EQ(drops(), 15u);

    run("tap", "particle_ctrl,status=clear");
    EXPECT_FALSE(findLiquid(level(), "all"));
    EXPECT_FALSE(findNamed("liquid-all"));
}

TEST_F(ElementsTest, ActionsShareTheSystemOfTheirKey) {
    startWithTap();
    run("tap", "waterpool,key=pond,color=00ff00");
    const std::size_t pool = drops("pond");
    // Drops are 12 apart in rows 10.4 apart (12 * sin 60), so a 100 by 100 area holds 10000 /
    // 124.8, about 80.
    EXPECT_NEAR(pool, 100 * 100 / (12 * 10.4), 10);
    EXPECT_EQ(objectField(object("tap"), "liquidColor").toText(), "00ff00");
    run("tap", "particle,key=pond,radius=2");
    EXPECT_EQ(drops("pond"), 2 * pool) << "the first action's radius holds";
}

TEST_F(ElementsTest, SandFallsAsBodiesOnlyWhileTheWorldRuns) {
    startWithTap();
    const int before = physics().bodyCount();
    run("tap", "sand");
    step(10);
    physics().pause();
    step(10);
    // One grain every second step gives five; the ten paused steps add none.
    EXPECT_EQ(physics().bodyCount(), before + 5);
}

TEST_F(ElementsTest, AFountainRunsOnlyWhileOnAndInSight) {
    startWithTap();
    run("tap", "fountain,play=false;fountain,play=true");
    const EffectEmitter& spray = *findNamed("fountain")->as<EffectEmitter>();
    wait(1s);
    EXPECT_NEAR(spray.particleCount(), 10, 1);
    object("tap").translate({50000, 0});
    step();
    EXPECT_FALSE(spray.isEmitting());
}

TEST_F(ElementsTest, WaterTilesKeepTheirPlaceAndSpacingWhileTheySlide) {
    for (const char* action : {"water,amount=1,dir=-1", "water,amount=1,dir=1"}) {
        startWithTap();
        run("tap", action);
        // Running the action again must not lay a second set of tiles, hence exactly eight
        // children below.
        run("tap", action);
        wait(20s);
        Group& strip = *findNamed("assets/images/scene/game/road-30.png")->parent();
        ASSERT_EQ(strip.numChildren(), 8);
        std::vector<double> front;
        for (int i = 4; i < 8; ++i) front.push_back(strip.child(i).x() - object("tap").x());
        // Tiles that slide out are moved round to the other side, so child order no longer tells
        // their order from left to right.
        std::ranges::sort(front);
        // The leftmost tile may start anywhere from 1986 left of the tap up to the tap itself.
        EXPECT_NEAR(front[0], -993, 993);
        for (int i = 1; i < 4; ++i) EXPECT_NEAR(front[i] - front[i - 1], 993, 1e-6);
        // The next pass starts a level of its own, so this one has to end first.
        leave();
    }
}

TEST_F(ElementsTest, OneWeatherGivesWayToTheNextAndAllEndWithTheLevel) {
    startWithTap();
    run("tap", "weather,name=rain,play=true");
    wait(3s);
    EXPECT_TRUE(findNamed("rain")->isVisible());
    run("tap", "weather,name=snow,play=true");
    EXPECT_FALSE(findNamed("rain")->isVisible());
    wait(30s);
    EXPECT_THAT(findNamed("snow")->contentBounds(), IsNear(engine().screen().bounds().grown(100), 100));
    EXPECT_THAT([&] { run("tap", "weather,name=hail"); }, StopsWith("weather name hail not exist!"));
    // The rain is only hidden by now, so this also shows that hidden weather is taken away.
    leave();
    EXPECT_FALSE(findNamed("rain") || findNamed("snow"));
}

TEST_F(ElementsTest, EachRainHasItsOwnLightningAndTakesOnlyThatAway) {
    // A piece with a game of its own, and so a context of its own: a second place where it can rain.
    start({{"tap"}}, R"({"name": "bay", "type": "group", "x": 0, "y": 0, "custom_info": {"onLoad": "level_insert_game"},
        "children": [{"name": "cloud", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": 0, "y": 0,
                      "width": 10, "height": 10, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff"}]})");
    const auto rains = [] {
        std::vector<Group*> found;
        // Searches the stage's direct children, since a lookup by name would give one rain and not
        // both.
        for (DisplayObject& child : stage().children()) {
            if (child.name() == "rain" && child.asGroup()) found.push_back(child.asGroup());
        }
        return found;
    };
    const auto lightningIn = [](const Group& rain) {
        int emitters = 0;
        for (const DisplayObject& child : rain.children())
            emitters += dynamic_cast<const EffectEmitter*>(&child) != nullptr;
        return emitters;
    };
    run("tap", "weather,name=rain,play=true");
    LevelContext& piece = *helper::contextOf(object("cloud"));
    ASSERT_NE(&piece, &level());
    run("cloud", "weather,name=rain,play=true");
    ASSERT_EQ(rains().size(), 2u);
    // Handles can be asked later whether their object still exists, which is how the removal of
    // the second rain is seen.
    const Handle<Group> first = *rains()[0], second = *rains()[1];
    const int pictures = first->numChildren();
    EXPECT_EQ(lightningIn(*first), 1);
    EXPECT_EQ(lightningIn(*second), 1);
    EXPECT_EQ(second->numChildren(), pictures);

    // Clears only the inserted piece's weather. The first rain must keep its pictures and
    // lightning, and still be running two seconds later.
    piece.weather.clear();
    step();
    ASSERT_EQ(rains().size(), 1u);
    EXPECT_TRUE(first && !second);
    EXPECT_EQ(first->numChildren(), pictures);
    EXPECT_EQ(lightningIn(*first), 1);
    wait(2s);
    EXPECT_TRUE(first->isVisible());
}

}  // namespace
}  // namespace dz
