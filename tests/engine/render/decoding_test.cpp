#include "engine/render/gl/decoding.h"

#include <fstream>
#include <latch>

#include "engine/render/canvas.h"
#include "engine/render/gl/picture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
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

// A large picture waits while others fill the threads' hands, so that their decodings do not all take the memory of a
// whole picture at once.
TEST_F(DecodingTest, ALargePictureWaitsForTheOneBeingDecoded) {
    DecodingQueue queue;
    constexpr std::int64_t LARGE = DecodingQueue::MAX_PIXELS_IN_HAND * 2 / 3;
    std::latch mayRead(1);
    std::atomic<bool> firstBegan = false, secondBegan = false;
    const auto first = std::make_shared<Decoding>(
        [&] {
            firstBegan = true;
            mayRead.wait();
            return picture();
        },
        0, LARGE);
    const auto second = std::make_shared<Decoding>(
        [&secondBegan] {
            secondBegan = true;
            return picture();
        },
        0, LARGE);
    queue.add(first);
    queue.add(second);

    while (!firstBegan) std::this_thread::yield();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(secondBegan);
    mayRead.count_down();
    while (!second->isFinished()) std::this_thread::yield();
    EXPECT_TRUE(first->isFinished());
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

    static constexpr int SIDE = 1024;
    /// A large translucent picture with no flat parts, loaded from a file, so that every draw of it is listed with
    /// the size of the level that it samples.
    static TextureRef large() {
        Bitmap bitmap(SIDE, SIDE);
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) bitmap.at(x, y) = {std::uint8_t(x / 4), std::uint8_t(y / 4), 0, 128};
        }
        std::ofstream(engine().directories().documents / "large.png", std::ios::binary) << bitmap.encodePng();
        return textures().load("large.png", Directory::Documents);
    }
    /// The level at which a picture shown at its own size is drawn, on a screen so large that the levels that these
    /// tests look at stay out of the atlas.
    static int ownLevel() {
        engine().resize(2732, 2048);
        return Picture::levelFor(1 / engine().screen().pixelsPerUnit());
    }
    static PixelSize levelSize(int level) { return {SIDE >> level, SIDE >> level}; }
    /// The size of the picture that the next frame on the screen samples; none when it draws nothing.
    PixelSize sampledByAFrame() {
        step();
        renderer().awaitDecodings();
        renderer().listBlendedDraws(true);
        renderer().drawFrame();
        const auto draws = renderer().blendedDraws();
        return draws.empty() ? PixelSize{} : draws.front().picture;
    }
};

// A picture that is loaded before it is drawn is decoded ahead one level coarser than its own size, a quarter of the
// memory. Shown at its own size, that level stands in at once, and its own follows from the threads.
TEST_F(DecodedDrawingTest, APictureDecodedAheadShowsACoarserLevelUntilItsOwnIsDecoded) {
    ASSERT_EQ(ownLevel(), 0);
    const TextureRef texture = large();
    for (int frame = 0; frame < DecodingQueue::REPEATABLE_DELAY; ++frame) sampledByAFrame();

    scene.add<RectShape>(texture, Vec2{SIDE, SIDE});
    EXPECT_EQ(sampledByAFrame(), levelSize(ownLevel() + 1));
    for (int frame = 1; frame < DecodingQueue::REPEATABLE_DELAY; ++frame) {
        EXPECT_EQ(sampledByAFrame(), levelSize(ownLevel() + 1)) << frame;
    }
    EXPECT_EQ(sampledByAFrame(), levelSize(ownLevel()));
}

// What is drawn lives in GL, and a level that has waited a second undrawn is freed. A picture then shown smaller does
// not go missing: the finer level that GL holds stands in while the one it needs is decoded again.
TEST_F(DecodedDrawingTest, AnUndrawnLevelIsFreedAndAFinerOneStandsInWhileItIsDecodedAgain) {
    ASSERT_EQ(ownLevel(), 0);
    auto& shown = scene.add<RectShape>(large(), Vec2{SIDE, SIDE});
    for (int frame = 0; frame < 3 * DecodingQueue::REPEATABLE_DELAY; ++frame) sampledByAFrame();
    ASSERT_EQ(sampledByAFrame(), levelSize(ownLevel()));
    for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) sampledByAFrame();

    shown.setSize(Vec2{SIDE / 2, SIDE / 2});
    for (int frame = 0; frame < DecodingQueue::REPEATABLE_DELAY; ++frame) {
        EXPECT_EQ(sampledByAFrame(), levelSize(ownLevel())) << frame;
    }
    EXPECT_EQ(sampledByAFrame(), levelSize(ownLevel() + 1));
}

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
