/*
 * Tests the shell's decorations: a pair of tied eyes, two countdown displays, the sprays and the
 * movement helpers. Each test puts its objects on the stage, drives them by touches, clock steps
 * or waiting, and then checks their state and positions. Where the look matters, it captures a few
 * pixels of the stage and judges them by colour, with limits that leave room for shading.
 */
#include "engine/display/container.h"
#include "engine/display/rect_shape.h"
#include "engine/display/sprite.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "foundation/display/world.h"
#include "shell/decor/animater.h"
#include "shell/decor/blackbox.h"
#include "shell/decor/eye.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

constexpr std::string_view DECOR = "assets/images/decor/";

EyeOptions eyeOptions() {
    const auto path = [](std::string_view name) { return fmt::format("{}{}.png", DECOR, name); };
    return {.eyeBase = path("eye_base"),
            .eye = path("eye_pupil"),
            .eyelid = path("eyelid"),
            .mask = path("eye_mask"),
            .tRatio = 0.1,
            .touchable = true};
}

/// The pixel at a stage point, as drawn.
Pixel pixelAt(Vec2 point) {
    return renderer().capture(stage(), {.area = Rect::around(point, {2, 2}), .pixelsPerUnit = 1}).value().at(1, 1);
}

/// The lids are sand, the white and the pupil are not.
bool isLid(Pixel pixel) {
    // White passes the first two tests, and only the limit on blue keeps it out: (255, 255, 255)
    // is no lid, (230, 190, 120) is one.
    return pixel.r > 200 && pixel.g > 160 && pixel.b < 170;
}

class EyeTest : public EngineTest {
protected:
    // The eyes are tied in both directions, as the first test asks each of them about the other.
    // The members are initialised before this body runs, so both exist by then.
    EyeTest() {
        left.setPosition({700, 1000});
        right.setPosition({1000, 1000});
        left.tiedEyes(right);
        right.tiedEyes(left);
    }

    Eye& left = Eye::create(stage(), eyeOptions());
    Eye& right = Eye::create(stage(), eyeOptions());
};

TEST_F(EyeTest, APokedEyeShutsWhileItsTwinSquintsAndBothOpenWhenTheFingerLifts) {
    EXPECT_FALSE(isLid(pixelAt(left.localToContent())));
    press(left.localToContent());
    wait(200ms);
    EXPECT_TRUE(left.isClosed() && left.isDisturbed());
    EXPECT_TRUE(right.isSquinting());
    // Shut, its lids meet in the middle, their lashes along it.
    for (const double y : {-30, 30}) EXPECT_TRUE(isLid(pixelAt(left.localToContent() + Vec2{0, y}))) << y;
    // A squint covers only the edge: the twin's middle stays free, while the point 60 above it is
    // lid already.
    EXPECT_FALSE(isLid(pixelAt(right.localToContent())));
    EXPECT_TRUE(isLid(pixelAt(right.localToContent() - Vec2{0, 60})));
    EXPECT_TRUE(left.anyTiedEyesSquinting() && right.anyTiedEyesClosed());

    lift();
    wait(700ms);
    EXPECT_FALSE(left.isClosed() || left.isDisturbed() || right.isSquinting());
    // The lid must return to exactly where it was, not just near it.
    EXPECT_DOUBLE_EQ(left.topLid().y(), left.openTop());
    EXPECT_FALSE(isLid(pixelAt(left.localToContent())));
}

TEST_F(EyeTest, ItLooksTowardAFingerAwayFromItAndBlinks) {
    // The pupil can move to either side by half of what the eye's first child is larger than it.
    // With widths of 100 and 40 that would be 30.
    const Vec2 range = (left.child(0).size() - left.getEye().size()) / 2;
    // The finger is far to the right and level with the eye, so the pupil goes the whole range
    // along x and stays at 0 along y.
    press(left.localToContent() + Vec2{800, 0});
    wait(100ms);
    EXPECT_THAT(left.getEye().position(), IsNear(Vec2{range.x, 0}, 1e-6));
    EXPECT_FALSE(left.isClosed());
    lift();
    wait(400ms);
    EXPECT_THAT(left.getEye().position(), IsNear(Vec2{0, 0}, 1e-6));

    left.addTouchHandle({});
    // The stare below goes straight up, where only the second ratio, 1, counts, so the pupil still
    // moves by the whole range.
    left.setMoveRangeRatio(0.5, 1);
    left.enterFrameStare(left.localToContent() - Vec2{0, 500});
    EXPECT_THAT(left.getEye().position(), IsNear(Vec2{0, -range.y}, 1e-6));
    left.blink();
    wait(100ms);
    // In the middle of a blink the top lid stands half its own height above the centre, while the
    // bottom lid has not moved.
    EXPECT_NEAR(left.topLid().y(), -left.topLid().size().y / 2, 1e-6);
    EXPECT_DOUBLE_EQ(left.bottomLid().y(), left.openBottom());
    wait(150ms);
    EXPECT_DOUBLE_EQ(left.topLid().y(), left.openTop());
}

using DecorTest = EngineTest;

// Green must lead both other channels by more than 40, so greys fail: (60, 120, 70) passes, (60,
// 100, 70) does not.
bool isGreen(Pixel pixel) {
    return pixel.a > 200 && pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40;
}

TEST_F(DecorTest, TheTimeBarEmptiesFromTheLeftAndThenStandsStill) {
    TimeBar bar(stage(), 1);
    bar.group().setPosition({1000, 1000});
    EXPECT_EQ(bar.timeLimit(), 60);
    // The offset is counted from the bar's position: -0.25 and 0.25 lie 194.5 units to its left
    // and right.
    const auto greenAt = [](double x) { return isGreen(pixelAt({1000 + x * 778, 1000})); };
    EXPECT_TRUE(greenAt(-0.25) && greenAt(0.25));
    // Half of the limit of 60 has passed, so the left sample is bare and the right one still
    // green.
    bar.run(30);
    EXPECT_FALSE(greenAt(-0.25));
    EXPECT_TRUE(greenAt(0.25));
    EXPECT_NEAR(bar.group().child(2).x(), 0, 1e-6);
    // 30 and 40 make 70, which is past the limit. Another 10 still counts as time passed, 80 in
    // all, but moves nothing.
    for (int step = 0; step < 40; ++step) bar.run(1);
    EXPECT_TRUE(bar.isEmpty());
    const double at = bar.group().child(1).x();
    bar.run(10);
    EXPECT_EQ(bar.group().child(1).x(), at);
    EXPECT_EQ(bar.timePassed(), 80);
    EXPECT_FALSE(greenAt(0.25));
}

TEST_F(DecorTest, TheFuseBurnsDownAndTheBangEndsTheCountdown) {
    TimeLine fuse(stage(), 1);
    fuse.group().setPosition({1000, 1000});
    const double whole = fuse.fuseLeft();
    // At 30 half the fuse is left, so the 40 that follow run past its end, where the length stops
    // at 0 instead of going below.
    fuse.clock(30);
    EXPECT_NEAR(fuse.fuseLeft(), whole / 2, 1e-6);
    EXPECT_FALSE(fuse.hasBanged());
    fuse.clock(40);
    EXPECT_TRUE(fuse.hasBanged());
    EXPECT_EQ(fuse.fuseLeft(), 0);
    // The bang takes time to play, and the countdown counts as stopped only after it.
    EXPECT_FALSE(fuse.isStopped());
    wait(800ms);
    EXPECT_TRUE(fuse.isStopped());
    fuse.clear();
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(DecorTest, EachSprayPlaysItsFramesOnceInItsTime) {
    const struct {
        Sprite& (*make)(Group&);
        int frames;
        Millis time;
    } SPRAYS[] = {
        {animater::createSpray1, 5, 500ms}, {animater::createSpray2, 8, 600ms}, {animater::createSpray, 11, 900ms}};
    // Each spray is looked at after 0.5 and 1.1 of its time, for 500 ms at 250 and 550 ms, so one
    // that is too slow or starts over is caught. Frames count from 0, so the last of 5 is 4.
    for (const auto& each : SPRAYS) {
        Sprite& spray = each.make(stage());
        EXPECT_EQ(spray.numFrames(), each.frames);
        wait(each.time * 0.5);
        EXPECT_TRUE(spray.isPlaying());
        wait(each.time * 0.6);
        EXPECT_FALSE(spray.isPlaying());
        EXPECT_EQ(spray.frame(), each.frames - 1);
    }
}

TEST_F(DecorTest, MovementsGoTheirWayAndReportOnceAtTheEnd) {
    auto& box = stage().add<RectShape>(Vec2{100, 100});
    int done = 0;
    // Two rounds of two legs, 100 ms each, take 400 ms. Nothing may be reported at 250 ms, and one
    // report must have come by 450 ms; the longer wait then shows that no second one follows.
    blackbox::animationUpAndDown(box, 100ms, 200, 400, 2, [&done] { ++done; });
    wait(250ms);
    EXPECT_EQ(done, 0);
    wait(200ms);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(box.y(), 400);
    wait(500ms);
    EXPECT_EQ(done, 1);

    // The count runs on from the movement above, so one more report makes 2.
    blackbox::animationFlipX(box, 2, 100ms, [&done] { ++done; });
    wait(250ms);
    EXPECT_EQ(box.xScale(), -2);
    EXPECT_EQ(done, 2);

    Group& parent = stage().add<Group>();
    parent.setPosition({100, 100});
    parent.setScaleXY({2, 2});
    auto& inner = parent.add<RectShape>(Vec2{50, 50});
    inner.setAnchor({0, 0});
    // The target is given in world coordinates. Under a parent at (100, 100) that is scaled by 2,
    // the box must come to (400, 300) locally to stand at (900, 700).
    blackbox::groupTransitionTo(inner, {.time = 100ms, .x = 900, .y = 700, .xScale = 3, .yScale = 3});
    wait(200ms);
    EXPECT_THAT(getWorldPos(inner), IsNear(Vec2{900, 700}, 1e-6));
}

}  // namespace
}  // namespace dz
