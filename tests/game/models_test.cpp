/*
 * Drives a countdown clock, a score, a sound manager and a walking object through engine time,
 * with wait for durations and step for single frames, then checks their state. The clock and the
 * score's picture are judged by rendered pixels, the sounds by the list of names played. The
 * walker tests share a fixture whose one shape supplies the position that the edge callbacks read,
 * so moving the shape is what makes edges arrive.
 */
#include "config/layout.h"
#include "engine/display/container.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "game/models/clock.h"
#include "game/models/rl_moving_object.h"
#include "game/models/score.h"
#include "game/models/sound_manager.h"
#include "level/context/root_context.h"
#include "support/engine/engine_test.h"
#include "support/engine/played_sounds.h"

namespace dz {
namespace {

using GameModelsTest = EngineTest;

// Green has to lead both red and blue by more than 40 on a nearly opaque pixel, so grey, white and
// faint blended edges don't count.
bool isGreen(const Pixel& pixel) {
    return pixel.a > 200 && pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40;
}

/// Whether the bar shows green a share of the way along the middle of its frame.
bool greenAt(const GameClock& clock, double share) {
    // At one pixel per unit the share scales straight to a column. It has to stay below 1, since 1
    // would ask for the column just past the last.
    const Rect frame = clock.clock().child(0).contentBounds();
    const Bitmap bar = renderer().capture(clock.clock(), {.area = frame, .pixelsPerUnit = 1}).value();
    return isGreen(bar.at(static_cast<int>(bar.width() * share), bar.height() / 2));
}

TEST_F(GameModelsTest, TheClockEmptiesFromTheLeftLosesNoTimeToAPauseAndRingsOnce) {
    GameClock clock(stage(), 2);
    int rings = 0;
    clock.timesUp([&rings] { ++rings; });
    EXPECT_NEAR(clock.clock().y(), layout().T + GameClock::TOP_MARGIN, 1e-9);
    clock.start();
    EXPECT_TRUE(greenAt(clock, 0.2));
    wait(1s);
    // Half of the two seconds is gone, so the left half is empty: 0.2 lies in it and 0.8 does not.
    EXPECT_FALSE(greenAt(clock, 0.2));
    EXPECT_TRUE(greenAt(clock, 0.8));

    clock.pause();
    // The pause is longer than the whole countdown, so a clock that counted it would have rung by
    // now.
    wait(5s);
    clock.resume();
    // 1 s before the pause and 0.8 s after make 1.8 of 2 s. The last tenth is still green, which
    // is why 0.95 is the point looked at.
    wait(0.8s);
    EXPECT_NEAR(clock.timePast(), 1.8, 0.05);
    EXPECT_EQ(rings, 0);
    EXPECT_TRUE(greenAt(clock, 0.95));
    wait(0.4s);
    EXPECT_EQ(rings, 1);
    EXPECT_TRUE(clock.isStoped());
    EXPECT_FALSE(greenAt(clock, 0.95));
    // Resuming a clock that has run out must neither restart it nor ring again.
    clock.resume();
    wait(1s);
    EXPECT_EQ(rings, 1);
    clock.removeSelf();
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(GameModelsTest, APenguinScoreCountsItsCatchesAndStopsWhenOver) {
    Score score(stage(), 1, Score::PENGUIN);
    EXPECT_EQ(score.text().text(), " X 0");
    score.add();
    score.add();
    EXPECT_EQ(score.text().text(), " X 2");
    // Each catch makes the count swell for a moment: it is still enlarged after 100 ms and back at
    // exactly 1 by 500 ms.
    wait(100ms);
    EXPECT_GT(score.text().xScale(), 1.1);
    wait(400ms);
    EXPECT_DOUBLE_EQ(score.text().xScale(), 1);
    // Once over is set, a further catch leaves the total at 2.
    score.over = true;
    score.add();
    EXPECT_EQ(score.totalSocre(), 2);
    // The fish is drawn, left of the count.
    const Bitmap fish = renderer().capture(score.tag()).value();
    EXPECT_GT(fish.at(fish.width() / 2, fish.height() / 2).a, 200);
    EXPECT_LT(score.tag().contentBounds().center().x, score.text().contentBounds().xMin);
    EXPECT_THROW(Score(stage(), 1, "duck"), Error);
}

TEST_F(GameModelsTest, TheSmallSoundManagerPlaysThroughTheRegistryAndLoopsTheCut) {
    SmallSoundManager sounds;
    sounds.tap();
    const SoundHandle cut = sounds.cut();
    ASSERT_TRUE(cut);
    EXPECT_EQ(playedSounds(), (std::vector<std::string>{"tap", "cut"}));
    // Still playing after five seconds is what shows that the cut loops.
    wait(5s);
    EXPECT_TRUE(cut.isPlaying());
    const SoundHandle music = sounds.startBg();
    ASSERT_TRUE(music.isPlaying());
    sounds.stopBg();
    // The stop is checked after a step, and it must end the music alone, not the cut.
    step();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(cut.isPlaying());
}

class WalkerTest : public EngineTest {
protected:
    static constexpr double EDGE = 300;

    WalkerTest() {
        // Ten units short of the right edge, so a few steps at speed 5 reach it. The scale of 0.5
        // lets the tests see that a turn flips the sign of x and keeps the size.
        walker.setX(EDGE - 10);
        walker.setScaleXY({0.5, 0.5});
    }

    RlMovingObject& walk() {
        // The callbacks read the walker's position afresh at each call. Both edge tests include
        // the edge itself, and a point level with the walker counts as lying to the right.
        return RlMovingObject::extend(root, walker, 1,
                                      {.isArrivedRightEdge = [this] { return walker.x() >= EDGE; },
                                       .isArrivedLeftEdge = [this] { return walker.x() <= -EDGE; },
                                       .whichDir = [this](Vec2 point) { return point.x < walker.x() ? -1 : 1; }});
    }

    RootContext root;
    RectShape& walker = stage().add<RectShape>(Vec2{100, 100});
};

TEST_F(WalkerTest, TurnsAwayFromAnEdgeThatNobodyListensFor) {
    RlMovingObject& moving = walk();
    moving.move(5);
    // Nothing is connected to onEnterEdge, so the object reverses by itself at the edge.
    step(4);
    EXPECT_TRUE(moving.isNearEdge());
    EXPECT_EQ(moving.nearWhichEdge(), 1);
    EXPECT_EQ(moving.getMoveDir(), -1);
    wait(RlMovingObject::TURN_TIME + 100ms);
    EXPECT_DOUBLE_EQ(walker.xScale(), -0.5);
    const double turnedAt = walker.x();
    step(10);
    // Ten steps at speed 5 would cover 50 units, and 40 leaves some slack.
    EXPECT_LT(walker.x(), turnedAt - 40);
    EXPECT_FALSE(moving.isNearEdge());
    // The new shape lies to the left, where the walker is already heading, so the direction stays
    // -1. The position at three times EDGE lies to the right and turns it back.
    moving.turnDirToObject(stage().add<RectShape>(Vec2{10, 10}));
    wait(RlMovingObject::TURN_TIME + 100ms);
    EXPECT_EQ(moving.getMoveDir(), -1);
    moving.turnDirToScreenPosition({EDGE * 3, 0});
    wait(RlMovingObject::TURN_TIME + 100ms);
    EXPECT_DOUBLE_EQ(walker.xScale(), 0.5);
}

TEST_F(WalkerTest, ListenersTakeTheEdgesAndAPauseOrNoMoveHoldsIt) {
    RlMovingObject& moving = walk();
    std::vector<std::string> heard;
    moving.onEnterEdge.connect(owner, [&heard](int edge) { heard.push_back(fmt::format("enter {}", edge)); });
    moving.onLeaveEdge.connect(owner, [&heard](int edge) { heard.push_back(fmt::format("leave {}", edge)); });
    moving.move(5);
    step(4);
    // With a listener on the edge the object no longer turns by itself; the listener has to
    // decide.
    EXPECT_EQ(moving.getMoveDir(), 1);
    moving.move(5, -1);
    step(4);
    // Several steps were spent around the edge, yet entering and leaving are each told once.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1", "leave 1"}));

    root.onPause();
    const double x = walker.x();
    step(10);
    EXPECT_EQ(walker.x(), x);
    root.onResume();
    moving.noMove();
    // Beyond the left edge, where a moving object would report entering. After noMove it neither
    // moves, reports nor turns.
    walker.setX(-EDGE - 50);
    step(30);
    EXPECT_EQ(walker.x(), -EDGE - 50);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_DOUBLE_EQ(walker.xScale(), 0.5);
}

}  // namespace
}  // namespace dz
