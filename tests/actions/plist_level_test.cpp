#include "engine/physics/physics.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_sprite.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

class PlistLevelTest : public LevelTest {};

TEST_F(PlistLevelTest, TheLoadActionBuildsAPropertyListLevelWithItsMarks) {
    startLevel("test/plist_road");
    ASSERT_TRUE(loaders->carPosMark && loaders->endPosMark);
    EXPECT_EQ(levelObject(*loaders->carPosMark).lhUniqueName, "start");
    EXPECT_EQ(levelObject(*loaders->endPosMark).lhUniqueName, "goal");
    EXPECT_TRUE(object("ground").body());
    EXPECT_TRUE(object("goal").body());
    // Its parallax runs: the clouds drift to the left.
    const double cloud = object("cloud_2").x();
    step(30);
    EXPECT_LT(object("cloud_2").x(), cloud);
}

TEST_F(PlistLevelTest, ToPhysicGivesSpritesAndGroundsTheirBodiesBack) {
    startLevel("test/plist_road");
    const auto isGroundAt = [this](Vec2 point) {
        const auto hits = physics().queryRegion(Rect::around(point, {4, 4}));
        return std::ranges::any_of(hits, [this](const auto& hit) { return hit.get() == &object("ground"); });
    };
    // Below the road, in the ground, and in the cave cut out of it.
    ASSERT_TRUE(isGroundAt({3000, 1800}));
    run("ground", "remove_physic");
    EXPECT_FALSE(isGroundAt({3000, 1800}));
    run("ground", "to_physic");
    EXPECT_TRUE(isGroundAt({3000, 1800}));
    EXPECT_FALSE(isGroundAt({1400, 2050}));
    run("goal", "remove_physic;to_physic");
    ASSERT_TRUE(object("goal").body());
    EXPECT_EQ(object("goal").body()->type(), BodyType::Static);
    // A sprite whose description has no body stays without one.
    run("balloon", "to_physic");
    EXPECT_FALSE(object("balloon").body());
}

}  // namespace
}  // namespace dz
