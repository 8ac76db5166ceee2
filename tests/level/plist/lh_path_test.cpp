/*
 * Sends a sprite along point lists and checks where it is, which events it raises and when it
 * rests. follow() puts a new path node on the sprite mover, the tests then let stage time pass
 * with step() or wait(), and two listeners count points reached and ends reached. The first test
 * looks instead at the curves that supply such points. Movement is either relative to where the
 * sprite stood or absolute on the path's own coordinates, and several tests differ in just that
 * choice.
 */
#include "engine/physics/physics.h"
#include "level/plist/lh_path_node.h"
#include "support/level/plist_scene.h"

namespace dz {
namespace {

using testing::Each;
using testing::SizeIs;

// The points are shared and const, so a node that needs another order cannot rearrange them in
// place for other holders.
LHPathNode::Points line(std::initializer_list<Vec2> points) {
    return std::make_shared<const std::vector<Vec2>>(points);
}

class LHPathTest : public EngineTest {
protected:
    LHPathTest() {
        // The scene and mover are initialised before this body runs, which lets the listeners be
        // registered here. They must be in place before a test lets time pass, or early events go
        // uncounted.
        mover.events.registerListener("LHPathMovementHasChangedPointPerSpriteNotification", owner,
                                      [this](const LHEvent&) { ++points; });
        mover.events.registerListener("LHPathMovementHasEndedPerSpriteNotification", owner,
                                      [this](const LHEvent&) { ++ends; });
    }

    // Replaces the sprite's node, so a reference from an earlier call must not be used afterwards.
    // The seconds cover the whole path, not one segment.
    LHPathNode& follow(LHPathNode::Points path, double seconds = 1) {
        mover.lhPathNode = LHPathNode::initWithPoints(std::move(path), mover);
        mover.lhPathNode->setSpeed(seconds);
        return *mover.lhPathNode;
    }

    PlistScene scene{stage()};
    // Refers into scene, so scene has to stay declared above it.
    LHSprite& mover = scene.sprite("mover");
    int points = 0;
    int ends = 0;
};

TEST_F(LHPathTest, BeziersGiveTwentyFivePathPointsACurve) {
    const LHBezier& track = scene.bezier("track");
    const std::vector<Vec2>& path = *track.lhPathPoints;
    ASSERT_THAT(path, SizeIs(50));
    EXPECT_EQ(path.front(), Vec2(200, 400));
    // Two curves of 25 points meet at (700, 400). The meeting point occurs once, which keeps a
    // sprite from spending a segment standing still there.
    EXPECT_EQ(std::ranges::count(path, Vec2(700, 400)), 1);
    EXPECT_NE(path.back(), Vec2(1200, 500));
    EXPECT_THAT(track.numChildren(), 50);

    const LHBezier& loop = scene.bezier("loop");
    // loop has 75 drawn children but no path points, so the number of children says nothing about
    // whether a curve can be followed.
    EXPECT_TRUE(loop.lhPathPoints->empty());
    EXPECT_EQ(loop.numChildren(), 75);

    const LHBezier& rail = scene.bezier("rail");
    ASSERT_TRUE(rail.body());
    EXPECT_EQ(rail.body()->type(), BodyType::Static);
    EXPECT_FALSE(track.body());
    // The rail's edges carry a box dropped on them.
    physics().start();
    auto& box = stage().add<RectShape>(Vec2{40, 40});
    box.setPosition({1800, 900});
    physics().addBody(box, BodyType::Dynamic);
    wait(2s);
    // y grows downwards. The box is 40 high, so resting on a rail at 1000 puts its centre at 980.
    EXPECT_NEAR(box.y(), 1000 - 20, 5);
    // At the middle the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 3.75 + 1.25 = 5 and y is
    // 3.75 + 3.75 = 7.5.
    EXPECT_EQ(LHBezier::pointOnCurve({0, 0}, {0, 10}, {10, 10}, {10, 0}, 0.5), Vec2(5, 7.5));
}

TEST_F(LHPathTest, EverySegmentTakesTheSameTime) {
    std::vector<Vec2> many;
    // The spacing is uneven, but 26 points make 25 segments, and 5 seconds over 25 gives 0.2 for
    // each, whatever its length.
    for (int i = 0; i < 26; ++i) many.push_back({i * 10.0 * (i % 3 + 1), 0});
    LHPathNode& node = follow(std::make_shared<const std::vector<Vec2>>(many), 5);
    EXPECT_DOUBLE_EQ(node.interval, 0.2);
}

TEST_F(LHPathTest, AnOpenPathReportsEachPointAndItsEndOnceThenRests) {
    const Vec2 start = mover.position();
    follow(line({{0, 0}, {60, 0}, {60, 60}, {0, 60}}), 0.6).setMoveUsingDelta(true);
    wait(2s);
    // Four points report three arrivals, since the starting point is not one.
    EXPECT_EQ(points, 3);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(mover.isPathMovementPaused());
    EXPECT_THAT(mover.position(), IsNear(start + Vec2{0, 60}));
    EXPECT_TRUE(mover.pathMovementRelative());
}

TEST_F(LHPathTest, FromTheFarEndInAbsoluteMovementItRunsOnThePath) {
    LHPathNode& node = follow(line({{0, 0}, {100, 0}, {100, 100}}), 0.4);
    node.setStartAtEndPoint(1);
    node.setMoveUsingDelta(false);
    // The sprite is put on the far end at once, before any step has run.
    EXPECT_EQ(mover.position(), Vec2(100, 100));
    EXPECT_FALSE(mover.pathMovementRelative());
    wait(1s);
    EXPECT_THAT(mover.position(), IsNear(Vec2{0, 0}));
}

TEST_F(LHPathTest, FromTheFarEndInRelativeMovementItFirstJumpsThere) {
    const Vec2 start = mover.position();
    LHPathNode& node = follow(line({{0, 0}, {100, 0}}), 0.2);
    node.setStartAtEndPoint(1);
    node.setMoveUsingDelta(true);
    step(2);
    // The path takes 0.2 seconds for 100 units, so two steps have already carried the sprite some
    // way back. The tolerance of 20 allows for that.
    EXPECT_THAT(mover.position(), IsNear(start + Vec2{100, 0}, 20));
    wait(1s);
    EXPECT_THAT(mover.position(), IsNear(start));
}

TEST_F(LHPathTest, GoingBackToTheFirstStartRestoresTheOrder) {
    const auto path = line({{0, 0}, {10, 0}, {20, 5}});
    LHPathNode& node = follow(path);
    node.setStartAtEndPoint(1);
    EXPECT_EQ(node.pathPoints->front(), Vec2(20, 5));
    // Back at start 0 the points equal the original list, so the reversal is undone and not
    // applied a second time.
    node.setStartAtEndPoint(0);
    EXPECT_EQ(*node.pathPoints, *path);
}

TEST_F(LHPathTest, TurnsAlongItsWayAndFlipsAtEachEnd) {
    const auto right = LHPathNode::rotationDegreeFromPoint({10, 0}, {0, 0});
    const auto left = LHPathNode::rotationDegreeFromPoint({0, 0}, {10, 0});
    EXPECT_EQ(right, -90);
    EXPECT_EQ(left, 90);
    // Equal points have no direction, so the result is empty and cannot be mistaken for an angle
    // of 0.
    EXPECT_FALSE(LHPathNode::rotationDegreeFromPoint({1, 1}, {1, 1}));

    LHPathNode& node = follow(line({{0, 0}, {100, 0}}), 0.2);
    node.setMoveUsingDelta(true);
    node.axisOrientation = 1;
    node.isCyclic = true;
    node.flipX = true;
    std::vector<double> scales;
    mover.events.registerListener("LHPathMovementHasEndedPerSpriteNotification", owner,
                                  [&](const LHEvent&) { scales.push_back(mover.xScale()); });
    step(3);
    EXPECT_EQ(mover.rotation(), 0);
    wait(1s);
    // Ensures that there are neighbours to compare: with one entry or none the loop below would
    // pass without checking anything.
    EXPECT_GE(scales.size(), 3u);
    for (size_t i = 1; i < scales.size(); ++i) EXPECT_EQ(scales[i], -scales[i - 1]);
    EXPECT_FALSE(mover.isPathMovementPaused());
}

TEST_F(LHPathTest, APauseKeepsTheSpriteWhereItWas) {
    const Vec2 start = mover.position();
    LHPathNode& node = follow(line({{0, 0}, {100, 0}}), 1);
    node.setMoveUsingDelta(true);
    wait(500ms);
    mover.pausePathMovement();
    const Vec2 halfway = mover.position();
    wait(2s);
    EXPECT_EQ(mover.position(), halfway);
    mover.startPathMovement();
    step(3);
    // At 100 units a second three steps cover about 5. If the two paused seconds counted, the
    // sprite would jump to the end of the path.
    EXPECT_LT(mover.x() - halfway.x, 10);
    EXPECT_GT(mover.x(), halfway.x);
    wait(1s);
    EXPECT_THAT(mover.position(), IsNear(start + Vec2{100, 0}));
}

TEST_F(LHPathTest, ASinglePointEndsAtOnceWithoutMoving) {
    const Vec2 start = mover.position();
    follow(line({{5, 5}}));
    step(3);
    // One point makes no segment. The end is still reported once and the movement pauses, so code
    // waiting for the event is not left hanging.
    EXPECT_EQ(mover.position(), start);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(mover.isPathMovementPaused());
    mover.stopPathMovement();
    EXPECT_EQ(mover.pathUniqueName(), "");
}

}  // namespace
}  // namespace dz
