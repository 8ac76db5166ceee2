#include "engine/render/gl/decoding.h"

#include <latch>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "support/engine/pixel_test.h"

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

class DecodedDrawingTest : public PixelTest {
protected:
    /// The pixels that a frame on the screen draws.
    static double drawFrame() {
        renderer().countPixels(true);
        renderer().drawFrame();
        return renderer().pixelsDrawn().blended + renderer().pixelsDrawn().opaque;
    }
    /// Its pixels are decoded only when asked for, as a file's are.
    static TextureRef encoded(Pixel color) { return Texture::fromBytes(Bitmap(100, 100, color).encodePng()); }
};

// A frame that is seen never waits for a decoding: what is not decoded yet is left out until the threads have done it.
// A canvas keeps its pixels, so it waits for its pictures rather than being drawn without them. A capture decodes
// what it needs at once.
TEST_F(DecodedDrawingTest, AFrameOnScreenLeavesOutWhatIsStillBeingDecodedAndACaptureWaitsForIt) {
    const std::function<TextureRef()> shown[] = {[] { return encoded(RED); },
                                                 [this] {
                                                     const CanvasRef canvas = Canvas::create({100, 100}, 1);
                                                     canvas->draw(addImage(encoded(GREEN)));
                                                     canvas->invalidate();
                                                     return canvas;
                                                 }};
    for (const auto& make : shown) {
        scene.removeChildren();
        addImage(make());
        for (int frame = 0; frame < DecodingQueue::REPEATABLE_DELAY; ++frame) {
            EXPECT_EQ(drawFrame(), 0) << frame;
            renderer().awaitDecodings();
            step();
        }
        EXPECT_GT(drawFrame(), 0);
    }
    EXPECT_EQ(look().at(0, 0), GREEN);

    addImage(encoded(BLUE));
    EXPECT_EQ(look().at(0, 0), BLUE);
}

}  // namespace
}  // namespace dz::gl
