/*
 * Loads small built scenes and one sample level into a manager, then checks where their nodes end
 * up, what survives a switch of levels and what a removed level leaves behind. The manager takes
 * over the loader passed to addLoader and gives back a reference, which a Handle can watch without
 * keeping the level alive. A switch runs in two steps, clearPhysics and later clear, with the new
 * level added in between. The tests that step the simulation start physics before they load.
 */
#include "level/loader_manager.h"

#include "engine/physics/physics.h"
#include "engine/render/texture_cache.h"
#include "engine/time/timers.h"
#include "graphics/image.h"
#include "level/backgrounds/background.h"
#include "level/godot/godot_joint.h"
#include "level/load_level2.h"
#include "support/level/export_test.h"

namespace dz {
namespace {

using LoaderManagerTest = ExportTest;

std::unique_ptr<GodotLoader> loadSampler() {
    return loadLevel("test/sampler", {.isPhysics = true, .startAllPaths = true});
}

TEST_F(LoaderManagerTest, SpreadsASceneRoundItsRoadAndTakesItsMarks) {
    LoaderManager manager;
    GodotLoader& loader = manager.addLoader(
        build(group("A", sprite("test", {}, "'tag': 3") + "," + sprite("start", {}, "'tag': 1")) + "," +
              group("road", "") + "," + group("B", sprite("goal", {}, "'tag': 2")) + "," + group("C", "")));
    GodotLoader& roadless = manager.addLoader(build(sprite("D")));

    EXPECT_EQ(manager.layer(LevelLayer::Behind).child(0).name(), "A");
    EXPECT_EQ(manager.layer(LevelLayer::Grounds).child(0).name(), "road");
    // B and C come after the road, and D comes from a scene without a road, which makes three.
    EXPECT_EQ(manager.layer(LevelLayer::Front).numChildren(), 3);
    EXPECT_EQ(manager.carPosMark->name(), "test");
    EXPECT_TRUE(manager.spriteWithUniqueName("goal", loader));
    EXPECT_FALSE(manager.spriteWithUniqueName("goal", roadless));

    DisplayObject& goal = *manager.endPosMark;
    EXPECT_EQ(manager.getLayer(goal, "nowhere"), &manager.layer(LevelLayer::Front));
    // The mark is nested in group B, and B as a whole moves to the new layer.
    manager.addToLayer(goal, *manager.getLayer(goal, "front3"));
    EXPECT_EQ(manager.layer(LevelLayer::Front3).child(0).name(), "B");
}

TEST_F(LoaderManagerTest, ASwitchKeepsTheOldLevelInSightAndTheVehicleWhole) {
    LoaderManager manager;
    const Handle<GodotLoader> old = manager.addLoader(loadSampler());
    physics().addBody(manager.layer(LevelLayer::Player).add<Group>(), BodyType::Dynamic, {FixtureCircle{9}});

    manager.clearPhysics();
    // The one body left is the circle in the Player layer, while the old level's sprites can still
    // be looked up.
    EXPECT_EQ(physics().bodyCount(), 1);
    EXPECT_EQ(physics().jointCount(), 0);
    EXPECT_TRUE(old->spriteWithUniqueName("ferry"));

    manager.addLoader(build(sprite("start", {}, "'tag': 1")));
    // The level stripped by clearPhysics goes and the one added since stays. Its scene has a start
    // mark but no goal, so the end mark becomes empty.
    manager.clear();
    EXPECT_FALSE(old);
    EXPECT_TRUE(manager.carPosMark);
    EXPECT_FALSE(manager.endPosMark);
    EXPECT_EQ(manager.allSprites().size(), 1u);
    EXPECT_EQ(physics().bodyCount(), 1);
}

TEST_F(LoaderManagerTest, AWrittenLevelStandsUnderPhysics) {
    physics().start();
    const auto level = loadSampler();
    const auto find = [&](const char* name) -> DisplayObject& { return *level->spriteWithUniqueName(name); };
    const Vec2 topCrate = find("crate_3").position(), pivot = find("see_saw").position();
    const Vec2 hook = level->jointWithUniqueName("line")->getAnchorA();
    const double rope = hook.distanceTo(find("ball").position());

    wait(1500ms);
    EXPECT_THAT(find("crate_3").position(), IsNear(topCrate, 5));
    EXPECT_THAT(find("see_saw").position(), IsNear(pivot, 1));
    EXPECT_GT(find("see_saw").rotation(), 5);
    EXPECT_NEAR(hook.distanceTo(find("ball").position()), rope, 5);
    EXPECT_NEAR(find("ferry").x(), 6450, 5);
    EXPECT_TRUE(find("heap").body()->contains({10600, 1400}));
}

TEST_F(LoaderManagerTest, LevelsComeAndGoWithoutATrace) {
    physics().start();
    const auto census = [] {
        return std::array{stage().numChildren(),  physics().bodyCount(),
                          physics().jointCount(), textures().usedCount(),
                          timers().activeCount(), engine().onPhase(Phase::Frame).listenerCount()};
    };
    const auto before = census();
    for (int visit = 0; visit < 10; ++visit) {
        Group& view = stage().add<Group>();
        const Background background(view, "bg3.json", {.blur = visit % 2 == 1});
        LoaderManager manager;
        manager.addLoader(loadSampler());
        step(5);
        manager.removeSelf();
        view.removeSelf();
        // Textures are part of the census, so the image cache is emptied and two more steps run
        // before counting again.
        images().clearCachedTexture();
        step(2);
        ASSERT_EQ(census(), before) << "visit " << visit;
    }
}

}  // namespace
}  // namespace dz
