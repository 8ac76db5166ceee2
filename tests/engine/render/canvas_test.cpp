#include "engine/render/canvas.h"

#include "support/engine/pixel_test.h"

namespace dz {
namespace {

class CanvasTest : public PixelTest {
protected:
    RectShape& drawSquare(Canvas& canvas, Vec2 position, Color color) {
        auto& shape = scene.add<RectShape>(Vec2{20, 20}, color);
        shape.setPosition(position);
        canvas.draw(shape);
        return shape;
    }

    CanvasRef canvas = Canvas::create({100, 100}, 1);
    RectShape& view = addImage(canvas);
};

TEST_F(CanvasTest, InvalidateAddsToOldPixelsAndInvalidateCacheStartsOver) {
    auto& red = drawSquare(*canvas, {-30, -30}, {1, 0, 0});
    EXPECT_EQ(look().at(-30, -30), CLEAR);
    canvas->invalidate();
    EXPECT_EQ(look().at(-30, -30), RED);

    red.setX(30);
    drawSquare(*canvas, {0, 30}, {0, 0, 1});
    drawSquare(*canvas, {-40, -30}, {}).setBlendMode(BlendMode::Erase);
    canvas->invalidate();
    View seen = look();
    EXPECT_EQ(seen.at(-35, -30), CLEAR);
    EXPECT_EQ(seen.at(-25, -30), RED);
    EXPECT_EQ(seen.at(30, -30), CLEAR);
    EXPECT_EQ(seen.at(0, 30), BLUE);

    canvas->invalidateCache();
    seen = look();
    EXPECT_EQ(seen.at(-25, -30), CLEAR);
    EXPECT_EQ(seen.at(30, -30), RED);
}

TEST_F(CanvasTest, ItKeepsItsPixelsOnceTheyHaveSettledAndWhenItIsDrawnIntoAgain) {
    auto& picture = scene.add<RectShape>(quarters(), Vec2{37.3, 41.7});
    picture.setRotation(13);
    picture.setAlpha(0.6);
    canvas->draw(picture);
    auto& red = drawSquare(*canvas, {-30, -30}, {1, 0, 0, 0.5});
    canvas->invalidate();
    const Bitmap drawn = look().pixels;
    // Frames in which the canvas is shown but not drawn into.
    renderer().drawFrame();
    renderer().drawFrame();
    EXPECT_EQ(look().pixels, drawn);

    drawSquare(*canvas, {30, 30}, {0, 0, 1});
    canvas->invalidate();
    View seen = look();
    EXPECT_EQ(seen.at(-30, -30), drawn.at(20, 20));
    EXPECT_EQ(seen.at(0, 0), drawn.at(50, 50));
    EXPECT_EQ(seen.at(30, 30), BLUE);

    renderer().drawFrame();
    renderer().drawFrame();
    red.setX(0);
    canvas->invalidateCache();
    seen = look();
    EXPECT_EQ(seen.at(-30, -30), CLEAR);
    EXPECT_THAT(seen.at(0, -30), Looks({255, 0, 0, 128}));
    EXPECT_EQ(seen.at(30, 30), BLUE);
}

TEST_F(CanvasTest, ACanvasIsDrawnAfterTheCanvasesThatItShows) {
    const CanvasRef inner = Canvas::create({100, 100}, 2);
    auto& red = drawSquare(*inner, {}, {1, 0, 0});
    canvas->draw(addImage(inner));
    for (const double x : {-30, 30}) {
        red.setX(x);
        canvas->invalidateCache();
        inner->invalidateCache();
        EXPECT_EQ(look().at(x, 0), RED);
    }
}

TEST_F(CanvasTest, AnUnchangedCanvasCostsNoDrawCall) {
    view.setPosition({500, 500});
    drawSquare(*canvas, {}, {});
    for (const int expected : {2, 1}) {
        canvas->invalidateCache();
        renderer().drawFrame();
        EXPECT_EQ(renderer().drawCalls(), expected);
    }
}

TEST_F(CanvasTest, ItsObjectsLiveUntilItsLastHolderLetsGo) {
    const Handle<RectShape> drawn = drawSquare(*canvas, {}, {1, 0, 0});
    canvas->invalidate();
    canvas.reset();
    EXPECT_EQ(look().at(0, 0), RED);
    EXPECT_TRUE(drawn);
    view.removeSelf();
    step();
    EXPECT_FALSE(drawn);
}

TEST_F(CanvasTest, TheGaussianBlurSpreadsBothWaysAndFollowsItsCanvas) {
    auto& block = drawSquare(*canvas, {}, {1, 0, 0});
    canvas->invalidate();
    view.setAlpha(0.5);
    view.setEffect(EffectLibrary::BLUR_GAUSSIAN)->set("horizontal.blurSize", 4).set("vertical.blurSize", 2);
    const View seen = look();
    EXPECT_THAT(seen.at(0, 0), Looks({255, 0, 0, 128}));
    EXPECT_NEAR(seen.at(11, 0).a, 128 * 3 / 9, 2);
    EXPECT_NEAR(seen.at(0, 11).a, 128 * 1 / 5, 2);

    block.setX(35);
    canvas->invalidateCache();
    EXPECT_EQ(look().at(0, 0), CLEAR);
}

TEST_F(CanvasTest, AKernelThatDoesNotCompileIsAnErrorThatNamesIt) {
    view.setEffect(effects().define({"filter.broken", "vec4 fragment(vec2 uv) { return nonsense; }"}).id);
    EXPECT_THAT([&] { look(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("filter.broken")));
}

}  // namespace
}  // namespace dz
