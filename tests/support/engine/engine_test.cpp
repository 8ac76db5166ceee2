/*
 * Turns gestures into touches on the engine's stepped clock, running at least one frame after each
 * touch to deliver it. Taps and drags are put together from press, move and lift, so a finger has
 * to be down before it moves. Matchers and printers for points, boxes and colours serve the
 * assertions.
 */
#include "support/engine/engine_test.h"

namespace dz {

using testing::AllOf;
using testing::DoubleNear;
using testing::Field;

void EngineTest::restartEngine(Device device) {
    // Ends the old engine before the options for the same folder are made; `emplace` alone would
    // work out its arguments first.
    engine_.reset();
    engine_.emplace(EngineOptions::repeatable(std::move(device), folder_.path()));
}

void EngineTest::step(int frames) {
    wait(FRAME_TIME * frames);
}

void EngineTest::press(Vec2 position, int finger) {
    touches().press(finger, position);
    step();
}

void EngineTest::moveTo(Vec2 position, Millis time, int finger) {
    const Vec2 from = touches().fingerPosition(finger).value();
    // Whole frames, and at least one, so that even a time of zero reaches the target. A time of
    // 2.6 frames gives three moves, at 1/3, 2/3 and 3/3 of the way.
    const int frames = std::max(1, static_cast<int>(std::lround(time / FRAME_TIME)));
    for (int i = 1; i <= frames; ++i) {
        touches().move(finger, lerp(from, position, static_cast<double>(i) / frames));
        step();
    }
}

void EngineTest::lift(int finger) {
    touches().release(finger);
    step();
}

void EngineTest::tap(Vec2 position) {
    press(position);
    lift();
}

void EngineTest::drag(Vec2 from, Vec2 to, Millis time) {
    press(from);
    moveTo(to, time);
    lift();
}

testing::Matcher<Vec2> IsNear(Vec2 expected, double tolerance) {
    // Each coordinate is held to the tolerance by itself: with a tolerance of 1, a point off by
    // 0.9 both ways still matches.
    return AllOf(Field("x", &Vec2::x, DoubleNear(expected.x, tolerance)),
                 Field("y", &Vec2::y, DoubleNear(expected.y, tolerance)));
}

testing::Matcher<Rect> IsNear(Rect expected, double tolerance) {
    return AllOf(testing::Property("topLeft", &Rect::topLeft, IsNear(expected.topLeft(), tolerance)),
                 testing::Property("bottomRight", &Rect::bottomRight, IsNear(expected.bottomRight(), tolerance)));
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(const Rect& box, std::ostream* out) {
    *out << fmt::format("({}, {})..({}, {})", box.xMin, box.yMin, box.xMax, box.yMax);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace dz
