/*
 * Drives the stroke recognizer in two ways: by handing point lists to checkGesture, and by
 * simulated touches that collect points until the finger lifts or a timer cuts the stroke. Both
 * ways append to one result list, which grows until it is cleared. The recognizer comes from a
 * global function, so the fixture starts it with create and ends it with exit around each test,
 * and callbacks set on it have to be taken off again.
 */
#include "graphics/input/gesture.h"

#include <cmath>
#include <numbers>

#include "engine/display/rect_shape.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

/// Points on the straight line from `from` to `to`, both included.
std::vector<Vec2> line(Vec2 from, Vec2 to, int steps = 10) {
    std::vector<Vec2> points;
    // The cast keeps the fraction; integer division would give 0 for every i below steps. Both
    // ends count, so ten steps make eleven points.
    for (int i = 0; i <= steps; ++i) points.push_back(from + (to - from) * (double(i) / steps));
    return points;
}

class GestureTest : public EngineTest {
protected:
    void SetUp() override { g.create(); }
    void TearDown() override { g.exit(); }

    /// A finger drawn through the points, one move a frame.
    void stroke(const std::vector<Vec2>& points) {
        press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) moveTo(points[i]);
        lift();
    }

    Gesture& g = gesture();
};

TEST_F(GestureTest, SwipesInEightDirections) {
    const Vec2 o{1000, 1000};
    // y grows downwards, so {10, -100} is up. Ends need not lie exactly on an axis or diagonal:
    // {-80, 90} still counts as left and down.
    const std::pair<Vec2, std::string_view> cases[] = {
        {{100, -10}, Gesture::RIGHT},     {{100, -100}, Gesture::RIGHT_UP},  {{10, -100}, Gesture::UP},
        {{-100, -100}, Gesture::LEFT_UP}, {{-100, 5}, Gesture::LEFT},        {{-80, 90}, Gesture::LEFT_DOWN},
        {{0, 50}, Gesture::DOWN},         {{120, 100}, Gesture::RIGHT_DOWN}, {{60, 0}, Gesture::RIGHT},
        {{0, -60}, Gesture::UP},
    };
    for (const auto& [end, expected] : cases) {
        // checkGesture empties the list it classifies, so each case needs a new one.
        std::vector<Vec2> points = line(o, o + end);
        EXPECT_EQ(g.checkGesture(points), std::string(expected)) << end.x << ", " << end.y;
        EXPECT_TRUE(points.empty());
    }
    EXPECT_EQ(g.gestureResult().size(), std::size(cases));
}

TEST_F(GestureTest, AStrokeBackToItsStartStaysAndOnePointIsNoStroke) {
    std::vector<Vec2> home{{0, 0}, {0, 0}, {0, 0}};
    EXPECT_EQ(g.checkGesture(home), std::string(Gesture::STAY));
    std::vector<Vec2> one{{3, 3}};
    EXPECT_FALSE(g.checkGesture(one));
    EXPECT_EQ(one.size(), 1u);
}

TEST_F(GestureTest, RollsBothWays) {
    std::vector<Vec2> turn;
    for (int degrees = 0; degrees <= 270; degrees += 30) {
        const double a = degrees * std::numbers::pi / 180;
        turn.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    // Copied before the first check, which leaves turn empty. Rising angles run clockwise because
    // y points down: {100, 0} goes to {0, 100}, below the center.
    std::vector<Vec2> backwards(turn.rbegin(), turn.rend());
    EXPECT_EQ(g.checkGesture(turn), std::string(Gesture::CW_ROLLING));
    EXPECT_EQ(g.checkGesture(backwards), std::string(Gesture::CCW_ROLLING));
}

TEST_F(GestureTest, RealStrokesAreClassifiedWhenTheFingerLifts) {
    stroke(line({500, 500}, {800, 470}));
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("right"));
    // A tap is no stroke.
    tap({600, 600});
    EXPECT_EQ(g.gestureResult().size(), 1u);
    EXPECT_EQ(g.points().size(), 1u);
    // The tap's point does not become the next stroke's start.
    stroke(line({900, 900}, {900, 600}));
    // Had {600, 600} stayed as the start, the end {900, 600} would lie straight to its right.
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("right", "up"));
    g.clearResultList();
    EXPECT_TRUE(g.gestureResult().empty());
}

TEST_F(GestureTest, ACancelledStrokeLeavesNothingForTheNext) {
    press({100, 100});
    moveTo({100, 400});
    touches().cancel(0);
    step();
    EXPECT_TRUE(g.gestureResult().empty());
    // A start left at {100, 100} would put the end {400, 300} down and to the right, not left.
    stroke(line({700, 300}, {400, 300}));
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("left"));
}

TEST_F(GestureTest, PausedTouchesAddNoPoints) {
    g.pause();
    stroke(line({100, 100}, {400, 100}));
    EXPECT_TRUE(g.points().empty());
    EXPECT_TRUE(g.gestureResult().empty());
    g.resume();
    stroke(line({100, 100}, {100, 400}));
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("down"));
    g.exit();
    EXPECT_FALSE(g.isStart());
    stroke(line({100, 100}, {400, 100}));
    EXPECT_TRUE(g.gestureResult().empty());
}

TEST_F(GestureTest, TimerModeCutsLongStrokesIntoHalfSeconds) {
    g.create({.timerFlag = true});
    press({100, 100});
    moveTo({400, 100}, 400ms);
    // 400 + 150 ms passes the first half second, so a result appears with the finger still down.
    wait(150ms);
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("right"));
    // The next piece starts where the last one was cut: {400, 100} to {400, 400} is down, while
    // from {100, 100} it would be a diagonal.
    moveTo({400, 400}, 400ms);
    lift();
    wait(200ms);
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("right", "down"));
}

TEST_F(GestureTest, TheTrailFadesBehindTheFingerAndTheSoundPlaysOnce) {
    int played = 0;
    bool playing = false;
    // The stub reports the sound as playing once play was called; that is what keeps later moves
    // from starting it again.
    g.sounds = {.isPlaying = [&](std::string_view) { return playing; },
                .play =
                    [&](std::string_view id) {
                        EXPECT_EQ(id, "car_run");
                        ++played;
                        playing = true;
                    }};
    g.create({.openGestureAudio = "car_run", .openGestureTail = true});
    for (int i = 0; i < 5; ++i) g.group()->add<RectShape>(Vec2{10, 10});
    press({100, 100});
    const Color first = g.group()->child(0).as<Shape>()->fillColor();
    EXPECT_EQ(g.group()->child(4).as<Shape>()->fillColor(), first);
    moveTo({300, 100}, 100ms);
    EXPECT_EQ(played, 1);
    int shown = 0;
    for (const DisplayObject& sprite : g.group()->children()) shown += sprite.alpha() > 0;
    EXPECT_GT(shown, 0);
    // The finger is still down here, so the fade does not wait for a lift.
    wait(400ms);
    for (const DisplayObject& sprite : g.group()->children()) EXPECT_EQ(sprite.alpha(), 0);
    lift();
    // The callbacks refer to locals of this test, and g outlives them, so they must go before the
    // test returns.
    g.sounds = {};
    // Without sprites the trail does nothing.
    g.create({.openGestureTail = true});
    stroke(line({100, 100}, {300, 100}));
    EXPECT_THAT(g.gestureResult(), testing::ElementsAre("right"));
}

TEST_F(GestureTest, TheStraightTrailPlacesASpriteEveryOtherUnitFromItsLastAnchor) {
    g.create({.openGestureTail = true});
    // Starting invisible makes any alpha above zero the work of drawTail.
    for (int i = 0; i < 5; ++i) g.group()->add<RectShape>(Vec2{10, 10}).setAlpha(0);
    // The first call only measures from the start, which is the origin, and takes the finger's place.
    g.drawTail({100, 0});
    for (const DisplayObject& sprite : g.group()->children()) EXPECT_EQ(sprite.alpha(), 0);
    // Sprites at 1, 3, ... 99 units along, five used in turn: the last five stand at 91 to 99.
    g.drawTail({100, 0});
    std::vector<double> xs;
    for (const DisplayObject& sprite : g.group()->children()) {
        xs.push_back(sprite.x());
        EXPECT_DOUBLE_EQ(sprite.alpha(), 0.8);
        EXPECT_EQ(sprite.y(), 0);
    }
    EXPECT_THAT(xs, testing::UnorderedElementsAre(91, 93, 95, 97, 99));
    // A step of 8 or less draws nothing.
    g.drawTail({104, 0});
    wait(400ms);
    for (const DisplayObject& sprite : g.group()->children()) EXPECT_EQ(sprite.alpha(), 0);
}

}  // namespace
}  // namespace dz
