/*
 * Plays touches on two sliders and a wheel panel and checks the values they report. Every test
 * puts its control at one shared point of the stage, then presses, drags or taps at offsets from
 * that point or on a part of the control. Changes reach most tests through callbacks that record
 * into locals, and the checks read those records or the control's own state.
 */
#include "editor/panels/knob_slider.h"
#include "editor/panels/wheel_panel.h"
#include "editor/scaling/scale_slider.h"
#include "support/app/editor_test.h"

namespace dz {
namespace {

using PanelsTest = EditorTest;
constexpr Vec2 MIDDLE{1300, 700};

TEST_F(PanelsTest, ScaleSliderSkipsTheFirstMoveAndStopsAtItsEnds) {
    auto& slider = stage().add<ScaleSlider>(ScaleSlider::Options{"assets/images/scene/draw/scaleButton.png",
                                                                 "assets/images/scene/draw/scaleButtonBase.png"});
    slider.setPosition(MIDDLE);
    slider.setSliderValue(0.5);
    std::vector<double> moves;
    slider.onMove.connect(owner, [&] { moves.push_back(slider.value()); });

    press(MIDDLE);
    // One report comes of three moves: 100 is the first and is skipped, 900 runs past the end and
    // gives 1, and 950 leaves the value at 1.
    for (const double x : {100, 900, 950}) moveTo(MIDDLE + Vec2{x, 0});
    lift();
    EXPECT_THAT(moves, testing::ElementsAre(1));
    EXPECT_FALSE(slider.isFake());

    const double end = slider.top().x();
    slider.setSliderValue(-0.5);
    EXPECT_EQ(slider.value(), -0.5);
    EXPECT_EQ(slider.top().x(), -end);
}

TEST_F(PanelsTest, AScaleSliderKnobTakesTouchesAsFarAwayFromItsSideAsItMay) {
    struct Case {
        // 1 spreads the margin downwards, -1 upwards, and 0 halves it between both sides: of some
        // 107, about 53 each, so 50 takes the knob and 60 does not.
        double reachSide;
        // Caps the margin on the reaching side. With side 0 it caps the lower half alone: 30 down
        // misses while 50 up still counts.
        std::optional<double> reach;
        /// Past the knob's picture, downwards when positive, and whether a touch there takes the knob.
        std::vector<std::pair<double, bool>> touches;
    };
    // The knob's margin is 80 design units across the track, some 107 content units.
    const Case cases[] = {
        {1, std::nullopt, {{100, true}, {-5, false}}},
        {1, 20, {{15, true}, {30, false}, {-5, false}}},
        {-1, 20, {{-15, true}, {-30, false}, {5, false}}},
        {0, std::nullopt, {{50, true}, {-50, true}, {60, false}, {-60, false}}},
        {0, 20, {{15, true}, {30, false}, {-50, true}}},
    };
    for (const Case& each : cases) {
        auto& slider = stage().add<ScaleSlider>(ScaleSlider::Options{"assets/images/scene/draw/scaleButton.png",
                                                                     "assets/images/scene/draw/scaleButtonBase.png",
                                                                     true, each.reachSide, each.reach});
        slider.setPosition(MIDDLE);
        slider.setSliderValue(0.5);
        int presses = 0;
        slider.onPress.connect(owner, [&] { ++presses; });
        const double knobHalf = slider.top().child(1).height() / 2;
        for (const auto& [past, isTaken] : each.touches) {
            presses = 0;
            tap(MIDDLE + Vec2{0, past + (past > 0 ? knobHalf : -knobHalf)});
            EXPECT_EQ(presses, isTaken ? 1 : 0) << "reaching " << each.reachSide << " by " << each.reach.value_or(-1)
                                                << ", a touch " << past << " past the knob";
        }
        // The next case puts its slider at the same point, where this one would still take
        // touches.
        slider.removeSelf();
    }
}

TEST_F(PanelsTest, KnobSliderFollowsTheFinger) {
    auto& slider = stage().add<KnobSlider>(Axis::Vertical);
    slider.setPosition(MIDDLE);
    const Vec2 knob = shown("brs.png").localToContent();
    drag(knob, MIDDLE);
    EXPECT_NEAR(slider.value(), 0.5, 1e-9);
    drag(MIDDLE, MIDDLE + Vec2{0, 900});
    EXPECT_EQ(slider.value(), 1);
}

TEST_F(PanelsTest, WheelPanelStartsSmallAndReportsChanges) {
    open();
    auto& panel = stage().add<WheelPanel>(scene<DrawScene>());
    panel.setPosition(MIDDLE);
    std::vector<int> sizes;
    panel.attachSelect([&](int size) { sizes.push_back(size); });
    // Both taps hit the same child, and the second goes back to 1 instead of repeating 3.
    tap(panel.child(1));
    tap(panel.child(1));
    EXPECT_THAT(sizes, testing::ElementsAre(3, 1));
}

}  // namespace
}  // namespace dz
