/*
 * Drives many kinds of button with simulated fingers and simulated time, then compares what they
 * did with a log. Callbacks made by noting() append a line to that log, and notes() hands the
 * lines over and empties it, so a comparison covers what happened since the one before. Touches go
 * to places on the stage, so a test first puts its object at a known point and then aims there.
 * Where something slides, bounces or times out, the test has to let time pass before it looks.
 */
#include "config/app_config.h"
#include "config/layout.h"
#include "foundation/touch/blockers.h"
#include "support/engine/played_sounds.h"
#include "support/ui/ui_test.h"
#include "ui/animation/pulses.h"
#include "ui/buttons/button_bar.h"
#include "ui/buttons/hidden_trigger.h"
#include "ui/buttons/hide_button.h"
#include "ui/buttons/push_button.h"
#include "ui/buttons/widget.h"
#include "ui/components/button.h"
#include "ui/components/focus_button.h"
#include "ui/label.h"

namespace dz {
namespace {

constexpr Vec2 A{500, 500}, B{1000, 500}, NOWHERE{2000, 1500};

class ButtonTest : public UiTest {
protected:
    // Each way a press can end writes its own note, so the log shows which callback ran and in
    // what order.
    Button& addButton(Vec2 center, const std::string& name, ui::Filter filter = {}) {
        return component::add<Button>(addBox(center), {.onRelease = noting(name + " release"),
                                                       .ensure = noting(name + " ensure"),
                                                       .onCancel = noting(name + " cancel"),
                                                       .filter = filter});
    }

    const std::string first = image("/scene/common/next.png"), second = image("/scene/common/back1.png");
    TimerManager timerMgr;
    TransitionManager transMgr;
    // Members are initialised in the order they are declared, so the two managers must stand above
    // the context that is built from them.
    const UiContext context{std::make_shared<SceneSoundManager>(), timerMgr, transMgr};
};

// Calling disable() before the box has a button must not fail. The second add() hands back the
// existing button and drops its own options. Enabling twice must not make the button listen twice,
// or one tap would note "first" twice.
TEST_F(ButtonTest, AnObjectHasOneComponentOfAClassUntilItIsRemoved) {
    auto& box = addBox(A);
    component::disable<Button>(box);
    auto& made = component::add<Button>(box, {.onRelease = noting("first")});
    EXPECT_EQ(&component::add<Button>(box, {.onRelease = noting("ignored")}), &made);
    component::disable<Button>(box);
    tap(A);
    component::enable<Button>(box);
    component::enable<Button>(box);
    tap(A);
    EXPECT_EQ(notes(), Notes{"first"});

    // The button goes away inside its own press signal, so the rest of that tap has to cope
    // without it and leaves no note. The next add() therefore builds a new button, and this time
    // its options count.
    made.onPress.connect(owner, [&](const TouchEvent&) { component::remove<Button>(box); });
    tap(A);
    component::add<Button>(box, {.onRelease = noting("second")});
    tap(A);
    EXPECT_EQ(notes(), Notes{"second"});
}

// Five presses leave four notes. Straying off and coming back before the lift is a release,
// lifting outside is an ensure, and the last three presses, ended by a lost finger, by cancel()
// and by disable(), share two cancels. A lift after the press has already ended adds nothing.
TEST_F(ButtonTest, EveryPressEndsInOneSignalAndTheOldScale) {
    Button& button = addButton(A, "a");
    button.target().setScale(1.3);
    press(A);
    EXPECT_DOUBLE_EQ(button.target().xScale(), 1.3 * 0.96);
    moveTo(NOWHERE);
    EXPECT_FALSE(button.pressed());
    moveTo(A);
    lift();
    drag(A, NOWHERE);
    press(A);
    cancelFinger();
    press(A);
    button.cancel();
    button.cancel();
    lift();
    press(A);
    button.disable();
    lift();
    EXPECT_EQ(notes(), (Notes{"a release", "a ensure", "a cancel", "a cancel"}));
    // Compared exactly: the old scale has to be put back as it was, since multiplying by 0.96 and
    // dividing again could leave a rounding error.
    EXPECT_EQ(button.target().xScale(), 1.3);
}

TEST_F(ButtonTest, OfTwoHeldButtonsOnlyTheFirstReleasedCountsUnlessTheirFiltersAgree) {
    // With group 0 the button released second gets an ensure, with group -1 a release. The first
    // round's boxes stay on the stage, so in the second round a press must reach just the newer
    // box on top, or extra notes would appear.
    for (const auto& [group, second] : {std::pair{0, "b ensure"}, {-1, "b release"}}) {
        addButton(A, "a", {.groupIndex = group});
        addButton(B, "b", {.groupIndex = group});
        press(A, 0);
        press(B, 1);
        lift(0);
        lift(1);
        EXPECT_EQ(notes(), (Notes{"a release", second}));
    }
}

TEST_F(ButtonTest, OtherFingersLeaveNothingStuck) {
    Button& button = addButton(A, "a");
    press(A, 0);
    press(NOWHERE, 1);
    moveTo(A, FRAME_TIME, 1);
    lift(1);
    EXPECT_TRUE(button.pressed()) << "a finger that only strays across does not end the press";
    // Now two fingers rest on the button at once; lifting both must give one release between them
    // and leave the button unpressed.
    press(A, 1);
    lift(0);
    lift(1);
    EXPECT_EQ(notes(), Notes{"a release"});
    EXPECT_FALSE(button.pressed());
}

TEST_F(ButtonTest, AFocusButtonThatIsReleasedEndsTheOtherPresses) {
    component::add<FocusButton>(addBox(A), {.onRelease = noting("a")});
    auto& other = component::add<FocusButton>(addBox(B), {.onRelease = noting("b")});
    press(A, 0);
    press(B, 1);
    // Releasing the first button ends the press on the other, so the lift of finger 1 leaves no
    // note.
    lift(0);
    EXPECT_FALSE(other.pressed());
    lift(1);
    drag(B, NOWHERE);
    press(B);
    // Enabling again does not revive the press that disable() ended: the lift is silent, and a
    // fresh tap is needed.
    other.disable();
    other.enable();
    lift();
    EXPECT_EQ(notes(), Notes{"a"});
    tap(B);
    EXPECT_EQ(notes(), Notes{"b"});
}

TEST_F(ButtonTest, AFactoryButtonIsEasyToHitAndLogsEvenWhileStopped) {
    auto& button = ui::newButton(stage(), {.image = first, .position = A, .onRelease = noting("release")});
    // A tap 127 units to the right of the centre still counts as a hit.
    tap(A + Vec2{127, 0});
    EXPECT_EQ(notes(), Notes{"release"});
    setStopReceiveTouchEvent(button, true);
    tap(A);
    EXPECT_EQ(notes(), Notes{});
    // Both taps are in the queue under the picture's path, although the second one reached no
    // callback.
    EXPECT_EQ(std::ranges::count(appConfig().actionQueue(), "bttn " + first), 2);
}

TEST_F(ButtonTest, AButtonShownSmallerThanItsPictureIsTouchedAsLargeAsItShowsOrTheLeastTouchArea) {
    // The picture is 360 square.
    const std::string large = image("/scene/common/movie.png");
    // Scale and expected side of the touch area. Half of 360 would be 180, but the least area of
    // ppi(200) takes over; at 1 and 2 the shown size, 360 and 720, is used.
    const std::pair<double, double> cases[] = {{0.5, ppi(200)}, {1, 360}, {2, 720}};
    for (const auto& [scale, side] : cases) {
        auto& button = ui::newButton(stage(), {.image = large, .position = A, .defaultScale = scale});
        EXPECT_THAT(button.contentBounds(), IsNear(Rect::around(A, {side, side}), 0.01)) << scale;
        button.removeSelf();
    }
}

// After 5 seconds the first picture is back, so the next tap counts as a first tap again. One
// second is still within the time, and the tap after it confirms.
TEST_F(ButtonTest, AConfirmButtonNeedsItsSecondTapInTime) {
    auto& button = ui::newNeedToConfirmButton(context, stage(), first, second, noting("confirmed"));
    button.setPosition(A);
    tap(A);
    wait(5s);
    EXPECT_EQ(button.curIdx(), 0);
    tap(A);
    wait(1s);
    EXPECT_EQ(notes(), Notes{});
    EXPECT_EQ(button.member(1).xScale(), 1);
    tap(A);
    EXPECT_EQ(notes(), Notes{"confirmed"});

    // The time runs out while the finger is down, so the lift must not count as a confirming tap.
    press(A);
    wait(4s);
    lift();
    EXPECT_EQ(notes(), Notes{}) << "switching back cancels the press";
}

// The first kind shows its second picture while it is held, and a cancelled finger must bring the
// first one back. The other kind changes over at each tap and keeps the result.
TEST_F(ButtonTest, PushButtonsChangeTheirPicture) {
    Group& held = ui::newPushButton(stage(), first, second);
    Group& toggle = ui::newPushButton2(stage(), first, second);
    held.setPosition(A);
    toggle.setPosition(B);
    press(A);
    EXPECT_TRUE(held.child(1).isVisible());
    cancelFinger();
    EXPECT_FALSE(held.child(1).isVisible());
    for (const bool showsSecond : {true, false, true}) {
        tap(B);
        EXPECT_EQ(toggle.child(1).isVisible(), showsSecond);
    }
}

// The first "a" comes from building the bar with that item selected, the "b" from the tap, and the
// last two from selectById() and resetTableView(). Note that selectById(0) runs the callback but
// leaves button 1 selected; it is the reset that clears it.
TEST_F(ButtonTest, ABarKeepsOneItemSelected) {
    auto& bar = ui::newButtonBar(
        stage(), {{.position = A, .defaultImage = first, .overImage = second, .selected = true, .onPress = noting("a")},
                  {.position = B, .defaultImage = first, .overImage = second, .onPress = noting("b")}});
    tap(B);
    bar.selectById(0);
    EXPECT_FALSE(bar.button(0).selected());
    EXPECT_TRUE(bar.button(1).selected());
    bar.resetTableView();
    EXPECT_FALSE(bar.button(1).selected());
    EXPECT_EQ(notes(), (Notes{"a", "b", "a", "a"}));
}

TEST_F(ButtonTest, TheBounceBlocksTouchesOnlyWhileItRuns) {
    addFloor();
    auto& box = addBox(A);
    ui::releaseAnimate(transMgr, box, noting("done"));
    // At 250 ms the bounce is still running and the tap on the floor is swallowed; after another
    // 150 ms it has ended and the same tap gets through.
    wait(250ms);
    tap(B);
    wait(150ms);
    tap(B);
    EXPECT_EQ(notes(), (Notes{"done", "floor"}));

    // An interrupted bounce must lift its block too, though "done" is not called. Removing the box
    // has to come last, because the round before still animates it.
    for (const Callback& interrupt : {Callback([&] { transMgr.cancelAll(); }), Callback([&] { box.removeSelf(); })}) {
        ui::releaseAnimate(transMgr, box, noting("done"));
        wait(250ms);
        interrupt();
        wait(200ms);
        tap(B);
        EXPECT_EQ(notes(), Notes{"floor"});
    }
}

TEST_F(ButtonTest, TheHandBringsTheBackButtonInAndATouchElsewhereSendsItAway) {
    addFloor();
    auto& panel = stage().add<Group>();
    auto& back = ui::newButton(panel, {.image = first, .position = {200, 200}, .onRelease = noting("back")});
    const HiddenTrigger hand = ui::addLeftTopHiddenTrigger(context, stage(), panel, {0, 0}, {0, -500});
    // The back button and the hand are exempt from the detector, or tapping either would send the
    // panel away at once.
    ui::addScreenHiddenDetect({back, hand.trigger()}, [hand] { hand.hide(); });
    hand.hide();
    wait(700ms);
    tap(hand.trigger().position());
    wait(700ms);
    EXPECT_EQ(playedSounds().size(), 1u);
    // With the panel in, the hand waits above the top edge; y grows downwards, so its lowest point
    // is at most T.
    EXPECT_LE(hand.trigger().contentBounds().yMax, layout().T);
    tap(back);
    tap(NOWHERE);
    wait(700ms);
    // The touch that sends the panel away is not used up: the floor still gets it.
    EXPECT_EQ(notes(), (Notes{"back", "floor"}));
    EXPECT_EQ(panel.y(), -500);
    EXPECT_GT(hand.trigger().y(), layout().T);
}

TEST_F(ButtonTest, AnAutoHidingButtonLeavesAfterItsCountOrATouchElsewhere) {
    auto& box = addBox(A);
    ui::newAutoHideButton(box, timerMgr, {.xAppear = B.x, .xHide = A.x, .onHide = noting("hide"), .touchHide = true});
    // Throws away whatever setting the button up has logged, so that later checks see just the
    // hides under test.
    notes();
    tap(A);
    // The box is still out after 3.5 seconds and has gone by 4.2, so the count ends in between.
    wait(3500ms);
    EXPECT_EQ(box.x(), B.x);
    wait(700ms);
    EXPECT_EQ(notes(), Notes{"hide"});
    tap(A);
    tap(NOWHERE);
    EXPECT_EQ(notes(), Notes{"hide"});
    box.removeSelf();
    // One frame passes before the count, so helpers that are cleared on the next frame are gone as
    // well.
    step();
    EXPECT_EQ(stage().numChildren(), 0);
}

// The first "hide" is logged before any tap, as the button starts in its hidden place. After that
// each tap logs its own change and then the floor, which shows that the touch went on to what lies
// below.
TEST_F(ButtonTest, ATapToShowButtonGoesInAndOutAndLetsTheTouchThrough) {
    addFloor();
    auto& box = addBox(NOWHERE);
    ui::newHideButton(box, {.xAppear = B.x, .xHide = A.x, .onAppear = noting("appear"), .onHide = noting("hide")});
    step();
    for (const double x : {B.x, A.x}) {
        tap(box);
        wait(350ms);
        EXPECT_EQ(box.x(), x);
    }
    EXPECT_EQ(notes(), (Notes{"hide", "appear", "floor", "hide", "floor"}));
}

TEST_F(ButtonTest, AHoverButtonNeedsItsSecondPictureAndABreathingOneStillAnswers) {
    EXPECT_THAT([&] { ui::newHoverButton(stage(), first, {}, {}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("next_hover.png")));
    // The missing hover picture, whose name is made from that of the first one, must be noticed
    // without leaving a half-built button on the stage.
    EXPECT_EQ(stage().numChildren(), 0);

    auto& button = ui::newBreathableButton(context, stage(), first, second, {}, noting("release"));
    button.setPosition(A);
    // The set is sorted, so its first and last entries are the smallest and largest scale seen in
    // ten seconds of frames.
    std::set<double> scales;
    for (int frame = 0; frame < 10 * FRAMES_PER_SECOND; ++frame) {
        step();
        scales.insert(button.xScale());
    }
    EXPECT_NEAR(*scales.begin(), 0.9, 0.02);
    EXPECT_NEAR(*scales.rbegin(), 1.1, 0.02);
    tap(A);
    EXPECT_EQ(notes(), Notes{"release"});
}

// With an offset of 10 the layers lie at +1.5, at -1 and at 0 from (0, 10), in child order.
// Exactly three after setText() means that the old layers were replaced rather than joined by new
// ones.
TEST_F(ButtonTest, AnEmbossedTextHasThreeLayersWhichANewTextReplaces) {
    auto& button = ui::newButton(
        stage(),
        {.image = first, .text = "Go", .textStyle = {.offset = 10, .emboss = true}, .normalTouchBounds = true});
    button.setText("Stop");
    std::vector<Vec2> places;
    for (DisplayObject& child : button.children()) {
        // Children that are not text, such as the picture, give null here and are passed over.
        if (const Text* text = child.as<Text>()) {
            EXPECT_EQ(text->text(), "Stop");
            places.push_back(text->position());
        }
    }
    EXPECT_EQ(places, (std::vector<Vec2>{{1.5, 11.5}, {-1, 9}, {0, 10}}));
}

// The text grows from one letter to many, so a label that kept its old position would miss its
// edge: left at 100, centre at 500 or right at 900.
TEST_F(ButtonTest, ALabelStaysAlignedWhenItsTextChanges) {
    const auto boundsOf = [](TextAlign align) {
        auto& label = ui::newLabel(stage(), {.bounds = Rect{100, 50, 900, 150}, .text = "i", .align = align});
        label.setText("a much longer text");
        return label.contentBounds();
    };
    EXPECT_THAT(boundsOf(TextAlign::Left).topLeft(), IsNear(Vec2{100, 50}));
    EXPECT_NEAR(boundsOf(TextAlign::Center).center().x, 500, 1e-6);
    EXPECT_NEAR(boundsOf(TextAlign::Right).xMax, 900, 1e-6);
}

}  // namespace
}  // namespace dz
