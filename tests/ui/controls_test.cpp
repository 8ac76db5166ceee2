/*
 * Moves controls with simulated fingers and checks the values they report and where they come to
 * rest, then does the same for animations by letting simulated time run. Controls are components
 * added to plain boxes, and their events are either kept in local variables or logged with
 * noting(). Reading the log with notes() empties it. Callbacks hold references to locals of the
 * test, so those are declared before the control that writes to them.
 */
#include "config/layout.h"
#include "foundation/time/transition_manager.h"
#include "support/ui/ui_test.h"
#include "ui/animation/confetti.h"
#include "ui/animation/counter.h"
#include "ui/animation/off_screen.h"
#include "ui/animation/pulses.h"
#include "ui/controls/draggable.h"
#include "ui/controls/pinch_zoom_rotate.h"
#include "ui/controls/rotary.h"
#include "ui/controls/slider.h"
#include "ui/controls/slider_stick_plus.h"
#include "ui/controls/tab_control.h"

namespace dz {
namespace {

constexpr Vec2 MIDDLE{1000, 1000};

// Angle 0 is the point (1080, 1000), 80 to the right of the middle.
Vec2 onCircle(double degrees) {
    return MIDDLE + Vec2{80, 0}.rotatedDegrees(degrees);
}

using ControlsTest = UiTest;

// The finger moves (600, 200) on the stage, but the parent is scaled by 2, so the box moves (300,
// 100) in it. The touch is taken by a separate box, not by the one that moves.
TEST_F(ControlsTest, ADraggableMovesByTheFingersStepInItsParent) {
    auto& parent = stage().add<Group>();
    parent.setScale(2);
    auto& box = addBox({}, {10, 10}, parent);
    component::add<Draggable>(box,
                              {.touch = &addBox(MIDDLE), .onEnded = noting("end"), .onCancelled = noting("cancel")});
    drag(MIDDLE, MIDDLE + Vec2{600, 200});
    press(MIDDLE);
    cancelFinger();
    EXPECT_THAT(box.position(), IsNear(Vec2{300, 100}));
    EXPECT_EQ(notes(), (Notes{"end", "cancel"}));
}

// The step of 4 degrees is too small to report and is kept, then goes out with the next 2 as one
// step of 6. Angles that jump from 180 to -180 would make the first step -356 if simply
// subtracted.
TEST_F(ControlsTest, ACrankGathersSmallStepsAlsoAcrossTheSeam) {
    auto& crank = addBox(MIDDLE);
    std::vector<double> steps;
    component::add<Joystick>(crank,
                             {.base = &crank, .onControl = [&](const auto& e) { steps.push_back(e.deltaAngle); }});
    press(onCircle(178));
    moveTo(onCircle(182));
    moveTo(onCircle(184));
    EXPECT_THAT(steps, testing::ElementsAre(testing::DoubleNear(6, 1e-6)));
    EXPECT_NEAR(crank.rotation(), 6, 1e-6);
}

TEST_F(ControlsTest, ASteeringWheelStopsAtItsLimitAndSpringsBack) {
    auto& wheel = addBox(MIDDLE);
    double value = -1;
    component::add<Steer>(wheel, {.onControl = [&](const SteerEvent& event) { value = event.value; }});
    press(onCircle(0));
    // A report matches the wheel's angle before the move, divided by 70: at finger 75 it is 35 /
    // 70, at finger 100 it is 75 / 70. The opening 5 degrees still count as 0. The wheel itself
    // stops at 75 though the finger goes on to 100.
    for (const auto& [finger, reported] : {std::pair{5, 0.0}, {35, 0.0}, {75, 0.5}, {100, 75 / 70.0}}) {
        moveTo(onCircle(finger));
        EXPECT_NEAR(value, reported, 1e-6) << finger;
    }
    EXPECT_NEAR(wheel.rotation(), 75, 1e-6);
    lift();
    // The value drops to 0 at once, while the wheel needs some time to turn back.
    EXPECT_EQ(value, 0);
    wait(350ms);
    EXPECT_EQ(wheel.rotation(), 0);
}

TEST_F(ControlsTest, ASliderStaysInRangeAndNeverReportsAStepOfNoTime) {
    auto& knob = addBox(MIDDLE);
    SliderEvent last;
    component::add<Slider>(knob, {Rect::at(MIDDLE, {0, 200}), [&](const SliderEvent& event) { last = event; }});
    // Goes to touches() directly so that no time passes between press and move; the event must
    // still report 17 ms, which keeps a speed worked out from it finite.
    touches().press(0, MIDDLE);
    touches().move(0, MIDDLE + Vec2{40, 250});
    step();
    // The range has no width and is 200 high, so the 40 sideways is dropped and the 250 is cut to
    // 200, which is the full value 1.
    EXPECT_EQ(knob.position(), MIDDLE + (Vec2{0, 200}));
    EXPECT_EQ(last.value, 1);
    EXPECT_EQ(last.deltaDistance, 200);
    EXPECT_EQ(last.deltaTime, 17ms);
}

TEST_F(ControlsTest, ASliderStickReportsLevelsAlsoAfterBeingDisabled) {
    auto& knob = addBox(MIDDLE);
    std::vector<double> values;
    auto& stick = component::add<SliderStick>(
        knob, {4, Rect::at(MIDDLE, {200, 0}), [&](const SliderEvent& event) { values.push_back(event.value); }});
    // The press is dropped by disable() and does not come back with enable(), so the move that
    // follows reports nothing.
    press(MIDDLE);
    stick.disable();
    EXPECT_FALSE(stick.isFocused());
    stick.enable();
    moveTo(MIDDLE + Vec2{90, 0});
    lift();

    drag(MIDDLE, MIDDLE + Vec2{60, 0});
    wait(350ms);
    // Four levels over 200 are 50 apart. A pull of 60 is nearest to the first, so 0.25 is reported
    // once and the knob settles at 50.
    EXPECT_EQ(values, std::vector{0.25});
    EXPECT_EQ(knob.x(), MIDDLE.x + 50);
}

TEST_F(ControlsTest, ALeverSwingsAboutItsOrigin) {
    auto& knob = addBox(MIDDLE);
    LeverEvent last;
    auto& lever = component::add<SliderStickPlus>(
        knob, {.angleRange = {-30, 30}, .level = 6, .onControl = [&](const LeverEvent& event) { last = event; }});
    // A pull of 1500 goes far past the end of the swing, so the lever stops at 650 with its
    // highest level. Half the ratio is the middle of -30 to 30, which is upright at the starting
    // point.
    drag(MIDDLE, MIDDLE + Vec2{1500, 0});
    EXPECT_EQ(last.level, 6);
    EXPECT_NEAR(knob.x(), MIDDLE.x + 650, 1e-6);
    lever.setLevelRatio(0.5);
    EXPECT_THAT(knob.position(), IsNear(MIDDLE));
}

TEST_F(ControlsTest, TwoFingersZoomAboutTheirCentreWithinTheRange) {
    auto& map = addBox(MIDDLE, {2000, 2000});
    auto& pinch = component::add<PinchZoomRotate>(map, {.scaleRange = {{0.5, 2}}, .onScaleEnded = noting("scaled")});
    press({400, 500}, 0);
    moveTo({500, 500}, 100ms, 0);
    EXPECT_EQ(map.position(), MIDDLE) << "one finger does nothing";

    // Remembers which point of the map lies under the first finger before zooming; that point must
    // still be there afterwards.
    const Vec2 underFirst = map.contentToLocal({500, 500});
    press({900, 500}, 1);
    // The fingers go from 400 to 600 apart, which is a scale of 1.5. At 1400 apart it would be
    // 3.5, but the range stops it at 2.
    moveTo({1100, 500}, 500ms, 1);
    EXPECT_NEAR(map.xScale(), 1.5, 1e-6);
    EXPECT_THAT(map.localToContent(underFirst), IsNear(Vec2{500, 500}));
    moveTo({1900, 500}, 1s, 1);
    EXPECT_NEAR(map.xScale(), 2, 1e-6);
    lift(1);
    EXPECT_EQ(notes(), Notes{"scaled"});

    // Losing one finger ends the whole gesture, so the count is 0 although finger 1 is still down.
    press({900, 500}, 1);
    cancelFinger(0);
    EXPECT_EQ(pinch.getFingersCount(), 0);
    press({900, 900}, 2);
    map.removeSelf();
    step();
    EXPECT_EQ(stage().numChildren(), 0) << "the dots go with their object";
}

// The first tap is a change because nothing was selected yet. Selecting the right tab again is
// not, so it makes no call and does not push the right tab into the place of the previous one.
TEST_F(ControlsTest, ATabControlReportsOnlyChanges) {
    auto& bar = stage().add<Group>();
    auto &left = addBox({300, 300}, {200, 200}, bar), &right = addBox({600, 300}, {200, 200}, bar);
    auto& tabs = component::add<TapControl>(bar, {.otherTabsCall = noting("other")});
    tap(left);
    tap(right);
    tabs.selectTab(right);
    EXPECT_EQ(notes(), (Notes{"other", "other"}));
    EXPECT_EQ(tabs.getCurrentTab(), &right);
    EXPECT_EQ(tabs.getPreviousTab(), &left);
}

using AnimationTest = UiTest;

TEST_F(AnimationTest, ObjectsLeaveOnceAndComeBack) {
    const ui::ObjectList boxes{addBox(MIDDLE), addBox(MIDDLE), addBox(MIDDLE)};
    ui::moveOut(boxes);
    // The second call must not move the boxes again, or the first would end up two screen heights
    // away.
    ui::moveOut(boxes);
    step();
    EXPECT_EQ(boxes[0]->y(), MIDDLE.y - layout().RH);
    EXPECT_EQ(boxes[2]->x(), MIDDLE.x - layout().RW);
    ui::moveIn(boxes);
    wait(350ms);
    for (const auto& box : boxes) EXPECT_THAT(box->position(), IsNear(MIDDLE));
}

TEST_F(AnimationTest, ObjectsFlyApartAndComeBackToWhereTheyFirstStood) {
    const Vec2 right = MIDDLE + Vec2{100, 0}, above = MIDDLE - Vec2{0, 100};
    const ui::ObjectList boxes{addBox(right), addBox(above)};
    for (int round = 0; round < 2; ++round) {
        ui::moveOutComplex(MIDDLE, boxes, 100ms, noting("out"));
        wait(150ms);
        EXPECT_THAT(boxes[1]->position(), IsNear(above - Vec2{0, layout().RW}));
        ui::moveInComplex(boxes, 100ms, noting("in"));
        wait(150ms);
        EXPECT_THAT(boxes[0]->position(), IsNear(right));
        EXPECT_EQ(notes(), (Notes{"out", "in"}));
        // Shifts a box after it has come back; the next round must still return it to its first
        // place, not to this one.
        boxes[0]->translate({30, 30});
    }
}

TEST_F(AnimationTest, ABreathGrowsFirstAndStopsWithItsManager) {
    TransitionManager transMgr;
    auto& box = addBox(MIDDLE);
    box.setScale(2);
    ui::breath(box, 500ms, 0.1, &transMgr);
    // The 0.1 is added to the scale of 2 rather than multiplied with it: 2.1, then 1.9, then 2.1
    // again.
    for (const double scale : {2.1, 1.9, 2.1}) {
        wait(500ms);
        EXPECT_NEAR(box.xScale(), scale, 0.02);
    }
    // Stopping leaves the box at whatever scale it had reached.
    transMgr.cancelAll();
    const double stopped = box.xScale();
    wait(700ms);
    EXPECT_EQ(box.xScale(), stopped);
}

TEST_F(AnimationTest, AFiniteBlinkEndsInvisible) {
    auto& box = addBox(MIDDLE);
    ui::blink(box, {.time = 100ms, .count = 2});
    wait(1400ms);
    EXPECT_EQ(box.alpha(), 1);
    // Looks four times, 600 ms apart, so that a blink which had not ended would be likely to show.
    for (int i = 0; i < 4; ++i) {
        wait(600ms);
        EXPECT_EQ(box.alpha(), 0);
    }
}

TEST_F(AnimationTest, ConfettiFallsOnceAndIsGone) {
    auto& confetti = stage().add<Confetti>(image("/scene/game/win/ribbon"), 100);
    confetti.start();
    // Counts frames: most of the 100 pieces are there after 100, and none is left after 370.
    step(100);
    EXPECT_GT(confetti.numChildren(), 80);
    step(270);
    EXPECT_EQ(confetti.numChildren(), 0);
}

TEST_F(AnimationTest, ACircularCounterFiresOnEveryStep) {
    CircularCounter counter(3);
    for (int run = 1; run <= 9; ++run) EXPECT_EQ(counter.run(), run % 3 == 0);
    // The tenth run would be false by itself; trigger() makes it fire out of turn.
    counter.trigger();
    EXPECT_TRUE(counter.run());
}

TEST_F(AnimationTest, ATimerListVisitsAndCancelsOnlyWhatStillRuns) {
    TimerHelper list;
    list.performWithDelay(50ms, noting("short"));
    list.performWithDelay(500ms, noting("long"));
    wait(100ms);
    // The short timer has already fired, so just the long one is visited, and after clear() it
    // does not fire.
    list.todo(noting("visit"));
    list.clear();
    wait(1s);
    EXPECT_EQ(notes(), (Notes{"short", "visit"}));
}

}  // namespace
}  // namespace dz
