/*
 * Breaks level objects into grids of pieces and checks the cut, the support between pieces, their
 * pictures and the ways they are blasted or cleared. "destructible" gives an object its options
 * and "destructible_mgr" then acts on them, so the first has to run before the second. Pieces are
 * the children of a group, numbered row by row from the top left, and the tests refer to them by
 * that number.
 */
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"
#include "support/actions/level_test.h"
#include "support/engine/played_sounds.h"
#include "vehicle/attachments/spare/spine_engineering_controller.h"

namespace dz {
namespace {

using Kind = Thing::Kind;

class BreakingTest : public LevelTest {
protected:
    // The reference is good only while the group exists; a test that outlives the group keeps a
    // `Handle`.
    DestructibleGroup& broken(const std::string& name, const std::string& properties = "gridW=64") {
        run(name, "destructible," + properties + ";destructible_mgr,state=create");
        return *destructibleGroup(object(name));
    }
    // The whole object has to be captured before `broken` cuts it. Both captures share one area
    // and scale, so the same pixel shows the same spot.
    void expectPiecesLookAlike(const std::string& name) {
        const CaptureOptions look{.area = object(name).contentBounds(), .pixelsPerUnit = 0.25};
        const Bitmap before = *renderer().capture(object(name), look);
        const Bitmap after = *renderer().capture(broken(name, "gridW=40"), look);
        int opaque = 0, alike = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                // Only fully opaque pixels are compared, since blended edges may differ.
                if (before.at(x, y).a < 255) continue;
                ++opaque;
                alike += after.at(x, y).a > 200 && std::abs(after.at(x, y).r - before.at(x, y).r) < 50;
            }
        }
        // The comparison is strict, so a picture without one opaque pixel fails too.
        EXPECT_GT(alike, opaque * 0.9) << name;
    }
    /// Row by row: "#" for a standing piece.
    static std::string standing(const DestructibleGroup& group) {
        // A loose piece shows as "." while it is still a child; once it is removed, the text grows
        // shorter.
        std::string text;
        for (const DisplayObject& piece : group.children()) text += isDestructiblePiece(piece) ? '#' : '.';
        return text;
    }
};

TEST_F(BreakingTest, CutsOnAGridAndOnlyOnce) {
    start({{"slab", {}, {500, 0}, Kind::Static, {130, 70}},
           {"chip", {}, {}, Kind::Static, {30, 30}},
           {"wall", {}, {-900, 0}, Kind::Static, {100, 100}}});
    DestructibleGroup& group = broken("slab");
    ASSERT_EQ(group.numChildren(), 2);
    // The slab is cut into two columns of 65, so the first centre is 500 - 65 + 32.5 = 467.5. Each
    // piece is one unit larger than its cell, 66 by 71.
    EXPECT_THAT(group.child(0).position(), IsNear(Vec2{467.5, 0}));
    EXPECT_THAT(group.child(0).size(), IsNear(Vec2{66, 71}));
    EXPECT_FALSE(object("slab").body());
    EXPECT_FALSE(createDestruction(object("slab")));
    // An object smaller than a cell yields no pieces, and it can still be broken with a finer
    // grid: a width of 0 gives cells of one unit, 30 * 30 = 900.
    EXPECT_EQ(broken("chip").numChildren(), 0);
    EXPECT_EQ(broken("chip", "gridW=0").numChildren(), 900);
    // More pieces than the physics bears.
    EXPECT_THAT([&] { broken("wall", "gridW=0"); },
                StopsWith("a grid of 100 by 100 would break it into more than 4000 pieces"));
}

TEST_F(BreakingTest, PiecesWithoutSupportComeDown) {
    start({{"a", {}, {}, Kind::Static, {192, 192}}, {"b", {}, {900, 0}, Kind::Static, {192, 192}}});
    DestructibleGroup& wall = broken("a");
    // In this 3 by 3 wall the bottom row carries the rest. With 7 and 3 gone, the upper pieces
    // hang on 5 alone, which rests on 8; hitting 5 brings down 0, 1, 2 and 4 as well.
    for (const auto& [hit, expected] : {std::pair{7, "#######.#"}, {3, "###.###.#"}, {5, "......#.#"}}) {
        checkConnection(wall.child(hit));
        EXPECT_EQ(standing(wall), expected);
    }
    DestructibleGroup& firm = broken("b", "detachable=false");
    // When pieces are not detachable, only those hit come loose, and the six above stay up without
    // a bottom row.
    for (const int hit : {6, 7, 8, 8}) checkConnection(firm.child(hit));
    EXPECT_EQ(standing(firm), "######...");
    // One transition runs for each loose piece: seven from the first wall and three from this one.
    // The second hit on 8 adds none.
    EXPECT_EQ(level().transMgr.goingOn(), 10);
    wait(1100ms);
    EXPECT_EQ(standing(firm), "######");
}

TEST_F(BreakingTest, PiecesShowWhatTheObjectShowed) {
    for (const auto& [levelName, name] :
         {std::pair{"test/jobs", "tower"}, {"test/jobs", "mound"}, {"test/sampler", "post"}}) {
        startLevel(levelName);
        expectPiecesLookAlike(name);
        leave();
    }
}

TEST_F(BreakingTest, AnAtlasRegionAndASkeletonBreakIntoTheirOwnPictures) {
    // The sprite shows a 160 by 160 region of its picture at twice its own size, so its pieces
    // must be cut from that region and not from the whole picture.
    start(
        {{"dog", {{"onLoad", "spine,name=dog,play=idle"}}, {1000, 1000}, Kind::Scenery, {300, 300}}},
        R"({"name": "corner", "type": "sprite", "res_path": "res://assets/levels/godot/props/crate.png", "x": 0, "y": 0,
              "width": 80, "height": 80, "xScale": 2, "yScale": 2, "rotation": 0, "color": "ffffffff",
              "region": {"x": 40, "y": 20, "cw": 160, "ch": 160}})");
    step(2);
    for (const char* name : {"corner", "dog"}) expectPiecesLookAlike(name);
}

TEST_F(BreakingTest, TheManagerBlastsStripsAndClears) {
    start({{"a", {}, {}, Kind::Static, {640, 64}}, {"b", {}, {0, 900}, Kind::Static, {128, 64}}});
    run("a", "destructible;destructible_mgr,state=blast");
    DestructibleGroup& blasted = *destructibleGroup(object("a"));
    // The blast works outwards: the piece at the left end flies left and the one at the other end
    // flies right.
    EXPECT_LT(blasted.child(0).body()->linearVelocity().x, -100);
    EXPECT_GT(blasted.child(9).body()->linearVelocity().x, 100);

    // The group is destroyed further down, and a handle turns empty then where a reference would
    // dangle.
    const Handle<DestructibleGroup> stripped = broken("b");
    run("b", "destructible_mgr,state=remove_physics");
    EXPECT_FALSE(stripped->child(0).body());
    // Without a state the manager clears the pieces.
    run("b", "destructible_mgr");
    wait(1600ms);
    EXPECT_FALSE(stripped);

    // A cleared object can be broken again; this time the group lasts until about three seconds
    // have passed.
    run("b", "destructible;script,name=make_destruction");
    wait(2900ms);
    EXPECT_TRUE(destructibleGroup(object("b")));
    wait(200ms);
    EXPECT_FALSE(destructibleGroup(object("b")));
}

TEST_F(BreakingTest, AChargeRestsQuietlyAndGoesOffWhenDropped) {
    startLevel("test/jobs");
    DisplayObject& charge = object("charge");
    int releases = 0;
    underControlStateEvent(charge).connect(owner, [&] { ++releases; });
    // Settling on the ground must not set the charge off, but the drop from 400 units up must.
    wait(1s);
    EXPECT_TRUE(charge.isVisible());

    charge.translate({0, -400});
    wait(1s);
    ASSERT_FALSE(charge.isVisible());
    EXPECT_TRUE(charge.body()->isSensor());
    EXPECT_EQ(releases, 1);
    EXPECT_THAT(playedSounds(), testing::Contains(testing::HasSubstr("explode")));
    EXPECT_THAT(standing(*destructibleGroup(object("tower"))), testing::Not(testing::HasSubstr("#")));
}

TEST_F(BreakingTest, ADamageCollisionCountsItsHitsAndAHandlerActsOnce) {
    // The hammer falls through the sensors in order. "plain" has no handler and uses up no hit,
    // "a" and "b" take the two allowed, and "c" is passed unharmed.
    const CustomInfo fragile{{"onLoad", "script,name=add_damage_handler,listener={note,text=name}"}};
    start({{"hammer", {{"onLoad", "add_damage_collision,count=2"}}, {}, Kind::Dynamic},
           {"plain", {}, {0, 200}, Kind::Sensor},
           {"a", fragile, {0, 400}, Kind::Sensor},
           {"b", fragile, {0, 600}, Kind::Sensor},
           {"c", fragile, {0, 800}, Kind::Sensor}});
    wait(2s);
    EXPECT_EQ(notes(), "a b");
    // "a" has already acted and stays silent, while "c" acts on the first of its two calls only.
    for (const char* name : {"a", "c", "c"}) run(name, "script,name=add_damage_handler,method=damage");
    EXPECT_EQ(notes(), "c");
}

TEST_F(BreakingTest, AGunsBlastKnocksTheNearPiecesLoose) {
    start({{"wall", {}, {250, 0}, Kind::Static, {192, 64}}, {"bomb"}});
    const DestructibleGroup& wall = broken("wall", "detachable=false");
    SpineEngineeringController::explodeRaycast(object("bomb"));
    // The wall spans 154 to 346, so the piece nearest the bomb at the origin comes loose and the
    // two behind it hold.
    EXPECT_EQ(standing(wall), ".##");
    EXPECT_GT(wall.child(0).body()->linearVelocity().x, 0);
}

}  // namespace
}  // namespace dz
