#include "engine/render/gl/decoding.h"

#include <latch>

#include "support/engine/engine_test.h"

namespace dz::gl {
namespace {

using DecodingTest = EngineTest;

Bitmap picture() {
    return Bitmap(64, 64, {255, 0, 0, 255});
}

// However fast or slow the threads are, a stepped engine takes up what they made at the same frame.
TEST_F(DecodingTest, ARepeatableEngineTakesUpADecodingAtAFixedFrameFinishedOrNot) {
    DecodingQueue queue;
    const auto quick = std::make_shared<Decoding>(picture, 0);
    queue.add(quick);
    std::latch mayRead(1);
    const auto slow = std::make_shared<Decoding>(
        [&mayRead] {
            mayRead.wait();
            return picture();
        },
        1);
    queue.add(slow);

    while (!quick->isFinished()) std::this_thread::yield();
    for (int frame = 0; frame < DecodingQueue::REPEATABLE_DELAY; ++frame) {
        EXPECT_FALSE(queue.isDue(*quick)) << frame;
        queue.finishDue();
        step();
    }
    EXPECT_TRUE(queue.isDue(*quick));
    EXPECT_TRUE(queue.isDue(*slow));
    EXPECT_FALSE(slow->isFinished());

    const std::jthread reader([&mayRead] {
        std::this_thread::sleep_for(50ms);
        mayRead.count_down();
    });
    queue.finishDue();
    EXPECT_TRUE(slow->isFinished());
    EXPECT_TRUE(slow->finish().pixels[0].isEmpty());
    EXPECT_EQ(slow->finish().pixels[1].size(), (PixelSize{32, 32}));
}

}  // namespace
}  // namespace dz::gl
