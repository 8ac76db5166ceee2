/*
 * Checks the actions that animate level objects: "spine" puts a skeletal role in an object's
 * place, "animate_node" steps or tweens through objects as frames, and "animate_track" swaps a
 * road's textures. A role is looked up under the name of the object it replaced, so a reference
 * taken before the swap still means the old object. Expected positions follow from path length,
 * duration and the time waited.
 */
#include "actions/animation/skeletal_role.h"
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_loader.h"
#include "level/godot/godot_path_follow.h"
#include "level/level_object.h"
#include "level/role/game_role.h"
#include "skeleton/view/spine_config.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

class Animations : public LevelTest {
protected:
    /// On screen: the camera stands still.
    static constexpr Vec2 NEAR{1000, 1000};

    // The cast throws when the object has not become a role, which fails the test at that point.
    GameRole& role(const std::string& name) const { return dynamic_cast<GameRole&>(object(name)); }

    // Joins the names of the visible objects in the order given: with "a" and "c" visible out of
    // three, the result is "ac".
    std::string shown(std::initializer_list<const char*> names) const {
        std::string result;
        for (const char* name : names) result += object(name).isVisible() ? name : "";
        return result;
    }
};

TEST_F(Animations, ARoleTakesOverItsObjectsPlaceAndTriggers) {
    start({{"coin",
            {{"onLoad", "spine,name=coin,play=spin,physics=static"}, {"onRoleCollied", "note,text=name;remove"}},
            NEAR,
            Thing::Kind::Sensor,
            {130, 400}},
           {"dog",
            {{"onLoad", "spine,name=dog,play=idle,physics=dynamic,is_spine_physics=1"}},
            {9000, 0},
            Thing::Kind::Dynamic}});
    GameRole& coin = role("coin");
    // The role stands on the lower edge of the object it replaces: the object reaches 400 / 2 =
    // 200 below its centre, and so does a box 130 high centred 135 below it (135 + 65).
    EXPECT_THAT(coin.transform().apply(*coin.localBounds()), IsNear(Rect::around(NEAR + Vec2{0, 135}, {130, 130})));
    EXPECT_TRUE(coin.body()->isSensor());
    EXPECT_EQ(SkeletalRole::of(object("dog"))->fixturesMap.size(), 2u);
    EXPECT_FALSE(object("dog").body()->isSensor());

    // The car enters the role's box, and the trigger that the plain object carried now fires for
    // the role. It removes the coin, which leaves the dog as the level's one spine object.
    moveCar(NEAR + Vec2{0, 135});
    EXPECT_EQ(notes(), "coin");
    EXPECT_FALSE(find("coin"));
    EXPECT_EQ(level().spineObjects.size(), 1u);
}

TEST_F(Animations, ARoleGoesOnAlongItsObjectsPath) {
    start({{"dog", {}, NEAR}});
    DisplayObject& mark = object("dog");
    // The path covers 600 units in a second. The old object stops at 150 after 250 ms, and the
    // role reaches 300 after 250 ms more, so it continues the path instead of starting it again.
    mark.attach<GodotPathFollow>(mark, godot::PathMotion{.curve = {{NEAR}, {NEAR + Vec2{600, 0}}}, .time = 1s});
    startPathMovement(mark);
    wait(250ms);
    run("dog", "spine,name=dog,play=idle");
    wait(250ms);
    EXPECT_NEAR(mark.x() - NEAR.x, 150, 25);
    EXPECT_NEAR(role("dog").x() - NEAR.x, 300, 25);
}

TEST_F(Animations, AnAutomaticPathRunsOnlyOnScreen) {
    start({{"dog", {}, NEAR}});
    DisplayObject& mark = object("dog");
    // At 60000 units in 20 s, five seconds would carry the role 15000 units. It must come to rest
    // near the right edge of the screen instead.
    mark.attach<GodotPathFollow>(mark, godot::PathMotion{.curve = {{NEAR}, {NEAR + Vec2{60000, 0}}}, .time = 20s});
    run("dog", "spine,name=dog,play=idle,autoPath=true");
    wait(5s);
    EXPECT_GT(role("dog").x(), NEAR.x + 100);
    EXPECT_NEAR(role("dog").contentBounds().xMin, layout().R, 200);
}

TEST_F(Animations, CodeMayBringItsOwnRoleAndBoxes) {
    start({{"dog", {}, NEAR, Thing::Kind::Static, {900, 900}}});
    GameRole& own = newRole(level(), stage(), "dog", 1, {.spineSourceDir = std::string(SpineConfig::LEVEL_SOURCE_DIR)});
    // Two boxes of 10 by 10 at -50 and 50 leave a gap at 0, which a single box round the whole
    // skeleton would fill.
    own.attach<RoleGrids>().boxes = {{10, 10, {-50, 0}}, {10, 10, {50, 0}}};
    run("dog", "spine,physics=static", {{"ext_role", own}});
    ASSERT_EQ(&role("dog"), &own);
    const auto isSolidAt = [&](double x) {
        // The point goes from the skeleton's coordinates through the role's to the level's, where
        // the body is tested.
        return own.body()->contains(own.transform().apply(own.spine->transform().apply(Vec2{x, 0})));
    };
    EXPECT_TRUE(isSolidAt(-50) && isSolidAt(50));
    EXPECT_FALSE(isSolidAt(0));
}

TEST_F(Animations, OnlyWholeSpineStatementsLeaveTheLoadList) {
    // The nested list and the object's own name also contain "spine", and the nested list holds a
    // semicolon. Cutting at the word or at the first semicolon would damage the note that has to
    // remain.
    start({{"spine1",
            {{"onLoad", "spine,name=dog,play=idle,onComplete={spine,play=cheer;null};note,text=name,target=spine1"}}}});
    EXPECT_EQ(onLoadText(levelObject(role("spine1")).lhUserCustomInfo), "note,text=name,target=spine1");
    EXPECT_EQ(notes(), "spine1 spine1");
}

TEST_F(Animations, LaterActionsOnlyChangeTheAnimation) {
    start({{"dog", {{"onLoad", "spine,name=dog,play=idle,mix=true,mixException={cheer=idle}"}}, NEAR}});
    const SpineAnimation& spine = *role("dog").spine;
    const TrackEntryRef idle = spine.getCurrent(0);
    run("dog", "spine,play=idle");
    // The same track entry means that asking for the animation already playing did not restart it.
    EXPECT_EQ(spine.getCurrent(0), idle);

    run("dog", "spine,play=cheer,after=idle,timeScale=2,onComplete={note,text=cheered}");
    // Going from idle to cheer is mixed over 0.2 s, while the way back, cheer to idle, is the
    // listed exception and has no mix.
    EXPECT_EQ(spine.getCurrent(0)->mixDuration, 0.2);
    wait(3s);
    EXPECT_EQ(notes(), "cheered");
    EXPECT_EQ(spine.getCurrentName(0), "idle");
    EXPECT_EQ(spine.getCurrent(0)->mixDuration, 0);
    // A statement that names no animation stops the one playing.
    run("dog", "spine");
    EXPECT_FALSE(spine.isPlaying());

    // The callback removes the object itself, even though an animation is due to follow.
    run("dog", "spine,play=cheer,after=idle,onComplete={remove}");
    wait(3s);
    EXPECT_FALSE(find("dog"));
}

TEST_F(Animations, ASkeletonRestsOffScreenInAPauseAndOnceItHasDisappeared) {
    start({{"dog", {{"onLoad", "spine,name=dog,play=idle"}}, NEAR}});
    GameRole& dog = role("dog");
    // Lets any change settle for 300 ms, then compares the track's time across two steps; a
    // resting skeleton's time stands still.
    const auto isMoving = [&] {
        wait(300ms);
        const double before = dog.spine->getCurrent(0)->trackTime;
        step(2);
        return dog.spine->getCurrent(0)->trackTime > before;
    };
    EXPECT_TRUE(isMoving());
    dog.translate({20000, 0});
    EXPECT_FALSE(isMoving());
    dog.translate({-20000, 0});
    level().onPause();
    EXPECT_FALSE(isMoving());
    level().onResume();
    EXPECT_TRUE(isMoving());
    run("dog", "disappear");
    EXPECT_FALSE(isMoving());
}

TEST_F(Animations, MalformedStatementsStopBeforeARoleIsMade) {
    start({{"a"}});
    EXPECT_THAT([&] { run("a", "spine,name=dog,class=dragon"); }, StopsWith("dragon"));
    EXPECT_THAT([&] { run("a", "spine,name=dog,mixException={idle}"); }, StopsWith("idle"));
    EXPECT_THAT([&] { run("a", "spine,name=yeti"); }, StopsWith("shape2/yeti"));
    EXPECT_THAT([&] { run("a", "animate_node,list={b}"); }, StopsWith("target=a missing frame=b"));
    // None of the refused statements may leave a half-made role in the object's place.
    EXPECT_FALSE(object("a").as<GameRole>());
}

TEST_F(Animations, FramesAreShownInTurn) {
    // By default the target is the first frame and stays for two samples, then a, b and c go
    // round. Without a cycle the last frame stays, and with the target ignored only b and c take
    // turns.
    for (const auto& [options, expected] :
         {std::pair{"", "aabcab"}, {",cycle=false", "aabccc"}, {",ignoreTarget=true", "bbcbcb"}}) {
        start({{"a", {}, NEAR}, {"b", {}, NEAR}, {"c", {}, NEAR}});
        wait(500ms);
        run("a", std::string("animate_node,list={b,c}") + options);
        wait(50ms);
        std::string seen;
        // The wait stands in the loop's step, so samples are taken at 50 ms, 150 ms and so on,
        // each before its wait.
        for (int i = 0; i < 6; ++i, wait(100ms)) seen += shown({"a", "b", "c"});
        EXPECT_EQ(seen, expected) << options;
        leave();
    }
}

TEST_F(Animations, TheFirstFrameIsTweenedThroughTheOthersUntilCleared) {
    start({{"a", {}, NEAR}, {"b", {}, NEAR + Vec2{120, 0}}});
    wait(500ms);
    run("a", "animate_node,list=b,lerp=linear,dt=200,cycle=false");
    wait(100ms);
    // Half of the 200 ms has passed, so the object is half of the 120 units along.
    EXPECT_NEAR(object("a").x() - NEAR.x, 60, 1e-6);
    wait(150ms);
    // At 250 ms it is 50 ms into a new run from the start: 120 * 50 / 200 = 30. Travelling back
    // from the far end would give 90.
    EXPECT_NEAR(object("a").x() - NEAR.x, 30, 1e-6);
    run("a", "animate_mgr,state=clear");
    wait(100ms);
    // Clearing stops the tween where it is; the object does not jump back to its place.
    EXPECT_NEAR(object("a").x() - NEAR.x, 30, 1e-6);
    EXPECT_EQ(shown({"a", "b"}), "a");
}

TEST_F(Animations, ARoadCyclesThroughItsTextures) {
    startLevel("normal/level100");
    const GodotTerrain* ground = nullptr;
    for (const auto& sprite : levelObject(object("goal")).loaderID->allKestroSprites()) {
        if (!ground && sprite->as<GodotTerrain>()) ground = sprite->as<GodotTerrain>();
    }
    const TiledMesh& piece = *ground->trackPieces().front();
    const std::string first = piece.textureName(), other = ground->ground()->textureName();
    // The action takes a bare file name, so the folder is cut off. A name without "/" would stay
    // whole, since `npos` + 1 is 0.
    run(ground->name(), "animate_track,list=" + other.substr(other.rfind('/') + 1));
    wait(250ms);
    EXPECT_EQ(piece.textureName(), other);
    wait(100ms);
    EXPECT_EQ(piece.textureName(), first);
}

}  // namespace
}  // namespace dz
