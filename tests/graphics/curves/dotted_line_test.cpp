/*
 * Measures how dashes are laid along a line, which styles are refused, and how a line that can
 * shrink moves its canvas and reacts to a resume. Each dash is a child of the line, so counts and
 * bounds read from the children show the layout. The tests on refused styles also watch the log,
 * and those on resuming watch the canvas's redraw requests.
 */
#include "graphics/lines/dotted_line.h"

#include <cmath>

#include "engine/display/outline_shapes.h"
#include "foundation/log.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class DottedLineTest : public EngineTest {
protected:
    /// Where each dash starts and ends along x, in the stage's coordinates.
    static std::vector<std::pair<double, double>> dashes(const DottedLine& line) {
        std::vector<std::pair<double, double>> spans;
        for (const DisplayObject& dash : line.children()) {
            // The bounds are in stage coordinates, so the spans compare directly with the line's
            // ends even though the group itself is moved.
            const Rect box = dash.contentBounds();
            spans.emplace_back(box.xMin, box.xMax);
        }
        return spans;
    }
};

// The count is the length over dash plus gap, rounded: 110 / 30 is 3.67 and gives 4. With 105 / 30
// = 3.5 the fourth dash runs from 90 to 110, 5 past the end.
TEST_F(DottedLineTest, TheNearestWholeNumberOfPeriods) {
    using Spans = std::vector<std::pair<double, double>>;
    struct Case {
        double length, dash, gap;
        Spans spans;
    };
    const Case cases[] = {
        {100, 10, 10, {{0, 10}, {20, 30}, {40, 50}, {60, 70}, {80, 90}}},
        {110, 20, 10, {{0, 20}, {30, 50}, {60, 80}, {90, 110}}},
        // 3.5 periods count upwards, and the last dash reaches past the end.
        {105, 20, 10, {{0, 20}, {30, 50}, {60, 80}, {90, 110}}},
    };
    for (const Case& test : cases) {
        auto& line = stage().add<DottedLine>(Vec2{0, 40}, Vec2{test.length, 40}, DashStyle{test.dash, test.gap});
        // The length stays as asked for, even where the last dash stops short of the end or passes
        // it.
        EXPECT_EQ(line.lineLength(), test.length);
        const Spans spans = dashes(line);
        ASSERT_EQ(spans.size(), test.spans.size()) << test.length;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].first, test.spans[i].first, 1e-9);
            EXPECT_NEAR(spans[i].second, test.spans[i].second, 1e-9);
        }
        // The group stands in the middle of its dashes.
        EXPECT_THAT(line.position(), IsNear(Vec2{(test.spans.front().first + test.spans.back().second) / 2, 40}));
        line.removeSelf();
    }
}

TEST_F(DottedLineTest, APeriodOfNothingOrFarTooManyDashesAreRefused) {
    struct Case {
        double length, dash, gap;
    };
    // The last three would ask for more dashes than an int holds, for 50,000, and for a line of no end.
    const Case cases[] = {{100, 0, 0},           {100, 5, -5},        {100, -1, -2},
                          {100, 1e-300, 1e-300}, {100, 0.001, 0.001}, {INFINITY, 10, 10}};
    std::vector<std::string> lines;
    // Log lines are collected here so that they can be counted.
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    for (const Case& test : cases) {
        auto& line = stage().add<DottedLine>(Vec2{0, 0}, Vec2{test.length, 0}, DashStyle{test.dash, test.gap});
        // A refused style still leaves a usable line that knows its length and merely has no
        // dashes.
        EXPECT_EQ(line.numChildren(), 0) << test.dash;
        EXPECT_EQ(line.lineLength(), test.length);
        line.removeSelf();
    }
    // The sink refers to the local list, so it has to be taken out before the test ends.
    logger().setConsole({});
    // One line for each refused case, so none is refused silently or reported twice.
    EXPECT_EQ(lines.size(), std::size(cases));
    // As many as the bound allows are drawn.
    EXPECT_EQ(stage().add<DottedLine>(Vec2{0, 0}, Vec2{10'000, 0}, DashStyle{0.5, 0.5}).numChildren(), 10'000);
}

TEST_F(DottedLineTest, ShrinkingSlidesTheCanvasAlongTheLine) {
    // 200 over a period of 20 gives ten dashes. The last ends at 290, which puts the middle of the
    // dashes at (100 + 290) / 2 = 195.
    auto& level = stage().add<VariableDottedLine>(Vec2{100, 50}, Vec2{300, 50}, DashStyle{10, 10, 4});
    EXPECT_EQ(level.percent(), 1);
    EXPECT_FALSE(level.isVertical());
    // Ten dashes, the last ending 10 short of the end.
    EXPECT_THAT(level.position(), IsNear(Vec2{195, 50}));
    EXPECT_EQ(level.lineLength(), 200);
    level.shrink(1);
    EXPECT_THAT(level.container().position(), IsNear(Vec2{0, 0}));
    level.shrink(0.25);
    // Three quarters of 200 is hidden, so the container moves back by 150. The line inside moves
    // forward by the same amount, so the dashes stay in place while the visible part slides over
    // them.
    EXPECT_THAT(level.container().position(), IsNear(Vec2{-150, 0}));
    EXPECT_THAT(level.line().position(), IsNear(Vec2{150, 0}));
    level.shrink(0);
    EXPECT_THAT(level.container().position(), IsNear(Vec2{-200, 0}));

    auto& upright = stage().add<VariableDottedLine>(Vec2{10, 0}, Vec2{10, 100}, DashStyle{10, 10, 4});
    EXPECT_TRUE(upright.isVertical());
    upright.shrink(0.5);
    // An upright line slides along y and towards positive values, the opposite sign to the level
    // one.
    EXPECT_THAT(upright.container().position(), IsNear(Vec2{0, 50}));
    EXPECT_THAT(upright.line().position(), IsNear(Vec2{0, -50}));

    // Only equal x counts as vertical.
    auto& slanted = stage().add<VariableDottedLine>(Vec2{0, 0}, Vec2{1, 100}, DashStyle{10, 10, 4});
    slanted.shrink(0.5);
    // One unit of slant is enough to slide along x, by half of the full slanted length of about
    // 100.005.
    EXPECT_NEAR(slanted.container().x(), -slanted.lineLength() / 2, 1e-9);
    EXPECT_EQ(slanted.container().y(), 0);
}

TEST_F(DottedLineTest, AResumeRedrawsTheCanvasWhileTheLineIsShown) {
    auto& line = stage().add<VariableDottedLine>(Vec2{0, 0}, Vec2{100, 0});
    // Takes the request left from building the line, so that a later one can only come from the
    // events.
    line.canvas()->takeRequest();
    engine().post(SystemEvent::Suspend);
    step();
    // Suspending alone asks for no redraw.
    EXPECT_FALSE(line.canvas()->isStale());
    engine().post(SystemEvent::Resume);
    step();
    // Taking the request also clears it, which the last check relies on.
    EXPECT_TRUE(line.canvas()->takeRequest().redrawsAll);
    // Held separately so that the canvas can still be asked after its line is removed.
    const CanvasRef canvas = line.canvas();
    line.removeSelf();
    engine().post(SystemEvent::Resume);
    step();
    // Once off the stage the line no longer answers a resume.
    EXPECT_FALSE(canvas->isStale());
}

}  // namespace
}  // namespace dz
