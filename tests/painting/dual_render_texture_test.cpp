/*
 * Draws strokes and taps on a canvas that keeps its paint apart from a template picture, then
 * checks single pixels of the result. Each test builds one canvas over the same red square, feeds
 * it points through the stroke helpers and looks at spots chosen to be on the square, beside it,
 * or just past the brush's reach. The square spans -20 to 20, so (0, 0) shows paint and template
 * together, while (-30, 0) shows paint alone. Input takes effect through steps and looks, so where
 * those stand in a test is part of what it checks.
 */
#include "painting/dual_render_texture.h"

#include "engine/input/touches.h"
#include "support/painting/stroke_test.h"

namespace dz {
namespace {

BaseBrush softBrush(double size, double totalAlpha, std::string_view color = "0000ff") {
    return presetBrush("default", size, color, totalAlpha);
}

class DualRenderTextureTest : public StrokeTest {
protected:
    /// Over a red square of 40 in the middle, taking strokes right of x = -45.
    DualRenderTexture& canvas(const BaseBrush& brush) {
        // The canvas spans -50 to 50, so the shape test refuses only a strip 5 units wide at its
        // left edge.
        return scene.add<DualRenderTexture>(
            Vec2{100, 100}, square(RED), [](Vec2 point) { return point.x > -45; }, brush);
    }
    // Points 4 units apart with both ends included: 21 of them for the default range.
    static std::vector<Vec2> across(double y, double from = -40, double to = 40) {
        std::vector<Vec2> line;
        for (double x = from; x <= to; x += 4) line.push_back({x, y});
        return line;
    }
};

TEST_F(DualRenderTextureTest, PaintLiesOverTheTemplateAndTheEraserTakesOnlyThePaint) {
    DualRenderTexture& surface = canvas(softBrush(12, 1));
    EXPECT_THAT(look().at(0, 0), Looks(RED)) << "the template shows from the start";
    stroke(across(0));
    View seen = look();
    EXPECT_THAT(seen.at(0, 0), Looks(BLUE));
    EXPECT_THAT(seen.at(-30, 0), Looks(BLUE)) << "beside the template";
    // 15 units up or down is past the reach of a brush of 12 but still on the square.
    EXPECT_THAT(seen.at(0, 15), Looks(RED));

    surface.setMode("erase");
    surface.brush.setSize(30);
    tap({0, 0});
    step();
    seen = look();
    EXPECT_THAT(seen.at(0, 0), Looks(RED)) << "the template is untouched";
    EXPECT_THAT(seen.at(-30, 0), Looks(BLUE));
}

TEST_F(DualRenderTextureTest, AStrokeKeepsItsTotalOpacityOverItselfWhileStrokesBuildUp) {
    canvas(softBrush(16, 0.6));
    // Out at y = -30 and back at y = -28: with a brush of 16 the two passes overlap almost wholly.
    // The samples at x = 30 lie beside the square, so their alpha comes from paint alone.
    std::vector<Vec2> zigzag = across(-30);
    for (double x = 40; x >= -40; x -= 4) zigzag.push_back({x, -28});
    stroke(zigzag);
    // 0.6 x 255 = 153: the second pass adds nothing within one stroke.
    EXPECT_NEAR(look().at(30, -29).a, 153, 3);
    stroke(across(-26));
    // Two strokes each let 0.4 through, so 0.4 x 0.4 = 0.16 remains open and the alpha is 0.84 x
    // 255, about 214.
    EXPECT_NEAR(look().at(30, -28).a, 255 * (1 - 0.4 * 0.4), 4);
}

TEST_F(DualRenderTextureTest, MultiplyingPaintDarkensTheTemplateWhileTheStrokeIsUnderWayAndAfter) {
    DualRenderTexture& surface = canvas(softBrush(12, 1, "00ff00"));
    surface.setBlendMode(BlendMode::Multiply);
    press({-10, 0});
    step();
    for (double x = -6; x <= 30; x += 4) moveTo({x, 0});
    EXPECT_THAT(look().at(0, 0), Looks(BLACK)) << "red times green, before the finger lifts";
    lift();
    step();
    const View seen = look();
    EXPECT_THAT(seen.at(0, 0), Looks(BLACK));
    EXPECT_THAT(seen.at(0, 15), Looks(RED));
}

TEST_F(DualRenderTextureTest, StrokesBeginInsideTheShapeOrAtTheFirstMoveIntoIt) {
    DualRenderTexture& surface = canvas(softBrush(6, 1));
    int began = 0, released = 0;
    surface.onDrawBegan.connect(surface, [&began] { ++began; });
    surface.onDrawReleased.connect(surface, [&released] { ++released; });
    stroke({{-48, 30}, {-47, 30}, {-46, 30}});
    EXPECT_EQ(began, 0) << "outside all the way";
    EXPECT_EQ(released, 0) << "a release with no stroke begun here is ignored";
    EXPECT_EQ(look().at(-47, 30).a, 0);
    // The press at x = -48 is refused; the move to x = -40 is the first point inside and begins
    // the stroke.
    stroke({{-48, 30}, {-40, 30}, {-30, 30}, {-20, 30}});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(released, 1);
    EXPECT_GT(look().at(-30, 30).a, 200);
    EXPECT_FALSE(touches().focusOf(1));
}

TEST_F(DualRenderTextureTest, NoStrokeIsLostWhenNoFrameIsDrawnBetweenStrokesAndThePaintLayerHoldsLittle) {
    DualRenderTexture& surface = canvas(softBrush(12, 1));
    const auto painted = [](Pixel pixel) { return pixel.b > 220 && pixel.a > 220; };
    for (double y : {-36.0, -24.0, -12.0}) stroke(across(y));
    View seen = look();
    for (double y : {-36.0, -24.0, -12.0}) EXPECT_TRUE(painted(seen.at(0, y))) << y;
    // Here a look follows each stroke, while the three strokes above had none between them. Both
    // ways must keep all the paint.
    for (double y : {12.0, 24.0, 36.0}) {
        stroke(across(y));
        look();
    }
    seen = look();
    for (double y : {-36.0, -24.0, -12.0, 12.0, 24.0, 36.0}) EXPECT_TRUE(painted(seen.at(0, y))) << y;
    EXPECT_LE(surface.texture()->cache().numChildren(), 1) << "a shown stroke leaves the paint layer's cache";
}

TEST_F(DualRenderTextureTest, ClearLeavesTheTemplateAndTheNextTouchPaints) {
    DualRenderTexture& surface = canvas(softBrush(12, 1));
    stroke(across(0));
    ASSERT_THAT(look().at(-30, 0), Looks(BLUE));
    surface.clear();
    View seen = look();
    EXPECT_THAT(seen.at(0, 0), Looks(RED));
    EXPECT_EQ(seen.at(-30, 0).a, 0);
    tap({-30, 30});
    step();
    seen = look();
    EXPECT_THAT(seen.at(-30, 30), Looks(BLUE));
    EXPECT_EQ(seen.at(-30, 0).a, 0);
}

TEST_F(DualRenderTextureTest, ANewTemplateTakesTheOldOnesPlaceAtTheNextDrawing) {
    DualRenderTexture& surface = canvas(softBrush(16, 1));
    // This look draws the old template first, so the swap has something to replace.
    ASSERT_THAT(look().at(0, 0), Looks(RED));
    surface.setTemplate(scene.add<RectShape>(square(GREEN), Vec2{100, 100}));
    tap({-40, -40});
    step();
    const View seen = look();
    EXPECT_THAT(seen.at(0, 0), Looks(GREEN));
    EXPECT_THAT(seen.at(-40, -40), Looks(BLUE)) << "the paint stays above it";
    EXPECT_EQ(surface.composite()->cache().numChildren(), 3) << "the old template is gone";
}

TEST_F(DualRenderTextureTest, RemovingTheCanvasBeforeItsDelayedDrawingRaisesNothing) {
    DualRenderTexture& surface = canvas(softBrush(12, 1));
    stroke(across(0));
    // The canvas goes 5 ms after the stroke, and time then runs on without it. Nothing is
    // asserted: the test passes if the remaining steps run through without an error.
    wait(Millis(5));
    surface.removeSelf();
    wait(Millis(40));
    step(2);
}

}  // namespace
}  // namespace dz
