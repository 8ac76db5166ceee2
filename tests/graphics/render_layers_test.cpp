/*
 * Renders groups into textures and checks the result by reading pixels, from the captured screen
 * or from the test view. A layer is taken out of the scene and a view put at its index, so it has
 * to keep its place on the screen and its depth. A target instead redraws by itself on each frame
 * between start and stop.
 */
#include "graphics/render_layer.h"
#include "graphics/render_target.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

class RenderLayersTest : public PixelTest {
protected:
    static Pixel onScreenAt(Vec2 point) {
        const Vec2 pixel = engine().screen().toPixel(point);
        return renderer().captureScreen().at(int(pixel.x), int(pixel.y));
    }

    static RectShape& addBlock(Group& parent, Vec2 position, Color color) {
        auto& block = parent.add<RectShape>(Vec2{100, 100}, color);
        block.setPosition(position);
        return block;
    }
};

TEST_F(RenderLayersTest, ALayerKeepsItsPlaceAndLookAndShowsThisFramesPicture) {
    scene.setPosition({200, 100});
    scene.setScale(2);
    addBlock(scene, {300, 300}, {0, 0, 1}).setScale(3);
    auto& layer = scene.add<Group>();
    layer.setPosition({100, 50});
    const Handle<RectShape> ground = addBlock(layer, {200, 250}, {1, 0, 0});
    addBlock(scene, {380, 300}, {0, 1, 0});

    RenderLayer rendered(layer, scene, 2);
    EXPECT_EQ(scene.indexOf(rendered.getView()), 1);
    EXPECT_EQ(layer.parent(), &rendered.getGroup());
    EXPECT_EQ(onScreenAt({690, 610}), BLUE);
    // The scene doubles and shifts by {200, 100}: the red block spans 250 to 350 in the scene, so
    // 700 to 900 on the screen. At 880 the green block, a later child, covers it.
    EXPECT_EQ(onScreenAt({710, 610}), RED);
    EXPECT_EQ(onScreenAt({880, 610}), GREEN);

    engine().onFrame(owner, [&] {
        layer.translate({0, 600});
        rendered.update();
    });
    step();
    // Once wrapped, the layer moves in screen units: 600 takes the red block's top from 600 to
    // 1200, in spite of the scene's scale of 2.
    EXPECT_EQ(onScreenAt({710, 1210}), RED);
    EXPECT_EQ(onScreenAt({710, 610}), BLUE);

    rendered.removeSelf();
    EXPECT_FALSE(ground);
    EXPECT_EQ(onScreenAt({710, 1210}), BLACK);
}

TEST_F(RenderLayersTest, FittingALayerToAZoomedCameraKeepsItInLineWithTheOthers) {
    auto& layer = scene.add<Group>();
    addBlock(layer, {1000, 1000}, {1, 0, 0});
    RenderLayer rendered(layer, scene);
    scene.setPosition({300, 200});
    scene.setScale(0.5);

    rendered.fitPosition({300, 200}, {0.5, 0.5});
    rendered.update();
    EXPECT_THAT(rendered.getView().contentBounds().center(), IsNear(CONTENT_SIZE / 2));
    EXPECT_EQ(onScreenAt({820, 700}), RED);
    EXPECT_EQ(onScreenAt({830, 700}), BLACK);
}

TEST_F(RenderLayersTest, ATargetRedrawsEachFrameWhileStarted) {
    RenderTarget target({100, 60}, scene, {.pixelScale = 2});
    EXPECT_EQ(target.texture()->pixelSize(), (PixelSize{200, 120}));
    target.translate({0, 20});
    auto& brick = scene.add<RectShape>(Vec2{10, 10}, Color{1, 0, 0});
    brick.setPosition({-30, 30});
    target.add(brick);
    EXPECT_EQ(look().at(-30, 30), RED);

    target.onUpdate.connect(owner, [&] { brick.translate({20, 0}); });
    target.start();
    // A second start must not connect twice, or the brick would move by 40 in one frame.
    target.start();
    step();
    EXPECT_EQ(look().at(-10, 30), RED);
    target.stop();
    step();
    EXPECT_EQ(brick.x(), -10);

    target.setShader();
    EXPECT_THAT(look().at(-10, 30), Looks({0, 0, 0, 38}));
    // The brick spans -15 to -5, so paint at -4 but none at -16 shows the dark shape shifted to
    // the right.
    EXPECT_GT(look().at(-4, 30).a, 10);
    EXPECT_EQ(look().at(-16, 30), CLEAR);

    // The target goes away inside its own update callback and takes the brick with it; the second
    // step must cope with its absence.
    target.onUpdate.connect(owner, [&] { target.removeSelf(); });
    target.start();
    step(2);
    EXPECT_EQ(scene.numChildren(), 0);
}

}  // namespace
}  // namespace dz
