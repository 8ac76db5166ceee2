#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iosfwd>

#include "engine/core/color.h"
#include "engine/display/group.h"
#include "engine/engine.h"
#include "engine/input/touches.h"

namespace dz {

/// A running engine on the stepped clock, with a fixed seed, the baked resources and empty folders of its own.
/// An error in any callback fails the test.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Device device = {}) { restartEngine(std::move(device)); }

    /// A new engine on the same folders, like a second launch.
    void restartEngine(Device device = {});

    void step(int frames = 1);
    void wait(Millis time) { engine().advance(time); }

    // Real touches. Each runs the frames that deliver it.
    void press(Vec2 position, int finger = 0);
    /// In a straight line, one move a frame.
    void moveTo(Vec2 position, Millis time = FRAME_TIME, int finger = 0);
    void lift(int finger = 0);
    void tap(Vec2 position);
    void tap(const DisplayObject& object) { tap(object.contentBounds().center()); }
    void drag(Vec2 from, Vec2 to, Millis time = 200ms);

    /// An owner for whatever the test itself starts.
    Owner owner;

private:
    ScratchFolder folder_;
    std::optional<Engine> engine_;
};

/// For `EXPECT_THAT(point, IsNear(Vec2{1, 2}))`.
testing::Matcher<Vec2> IsNear(Vec2 expected, double tolerance = 1e-6);
testing::Matcher<Rect> IsNear(Rect expected, double tolerance = 1e-6);

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace dz
