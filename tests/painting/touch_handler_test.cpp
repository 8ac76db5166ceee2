#include "painting/touch_handler.h"

#include "engine/display/rect_shape.h"
#include "engine/input/touches.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class TouchHandlerTest : public EngineTest {
protected:
    DrawingSurface surface(double diameter) {
        return {.group = pad,
                .canvasFlags = {&stopped},
                .getBrushSize = [diameter] { return diameter; },
                .onDrawEvent = [this](Vec2 point) { stamps.push_back(point); },
                .invalidate = [this] { ++invalidations; }};
    }

    RectShape& pad = stage().add<RectShape>(Vec2{4000, 4000});
    std::vector<Vec2> stamps;
    int invalidations = 0;
    bool stopped = false;
};

TEST_F(TouchHandlerTest, TheBezierListenerWaitsForMoreThanFourUnitsAndCountsItsSteps) {
    StrokeListener& listener = touch_handler::addCanvasTouchListener(surface(10));
    press({0, 0});
    step();
    EXPECT_EQ(stamps.size(), 1u);
    EXPECT_TRUE(stopped) << "the other canvases wait while this one draws";
    moveTo({4, 4});
    EXPECT_EQ(stamps.size(), 1u);
    moveTo({4.1, 0});
    EXPECT_GT(stamps.size(), 1u);
    EXPECT_EQ(listener.MAX_STEPS, 2) << "a = ceil(0.4 x 2.05) = 1, b = 2";
    moveTo({100, 0});
    EXPECT_EQ(listener.MAX_STEPS, 21) << "a segment of 50: a = 20, b = 25";
    lift();
    step();
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(listener.lastP);
    EXPECT_FALSE(touches().focusOf(1));
}

TEST_F(TouchHandlerTest, TheLinearListenerTrailsSmallStampsAndReachesTheFingerWithLargeOnes) {
    struct Case {
        double diameter;
        std::size_t count;
        double last;
    };
    for (const Case& each : {Case{10, 40, 40}, Case{50, 10, 100}}) {
        StrokeListener listener(surface(each.diameter), StrokeListener::Kind::Linear);
        press({0, 0});
        step();
        moveTo({1, 0});
        stamps.clear();
        moveTo({101, 0});
        ASSERT_EQ(stamps.size(), each.count) << each.diameter;
        EXPECT_NEAR(stamps.back().x, 1 + each.last, 1e-9) << each.diameter;
        lift();
        step();
    }
}

TEST_F(TouchHandlerTest, ACancelledDragLetsGoOfTheFingerWithoutARelease) {
    auto& box = stage().add<RectShape>(Vec2{100, 100});
    touch_handler::DragEvent& drag = touch_handler::addDragEvent(box);
    int released = 0;
    drag.onRelease = [&released](const TouchEvent&) { ++released; };
    press({0, 0});
    step();
    moveTo({30, 10});
    EXPECT_EQ(box.position(), Vec2(30, 10));
    touches().cancel(0);
    step();
    EXPECT_FALSE(drag.isFocus);
    EXPECT_FALSE(touches().focusOf(1));
    EXPECT_EQ(released, 0);
    drag.removeDragEvent();
    press({30, 10});
    step();
    moveTo({60, 10});
    EXPECT_EQ(box.position(), Vec2(30, 10));
}

}  // namespace
}  // namespace dz
