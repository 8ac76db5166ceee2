/*
 * Drives a CanvasManager with simulated touches on managed canvases and checks the discs it lays
 * down, the pixels, the sound calls and the state after clear(). The manager holds the brush
 * settings for its canvases. The touch tests add their canvases first, then call
 * createTouchEvent(), and then touch.
 */
#include "painting/canvas_manager.h"

#include "engine/display/rect_shape.h"
#include "engine/input/touches.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

class CanvasManagerTest : public PixelTest {
protected:
    ManagedCanvas& managed(Group& parent, Vec2 size = {100, 100}) {
        ManagedCanvas& canvas = parent.add<ManagedCanvas>(size);
        manager.addCanvas(canvas);
        return canvas;
    }

    int played = 0, stopped = 0;
    CanvasManager manager{DrawingSound{[this] { ++played; }, [this] { ++stopped; }}};
};

TEST_F(CanvasManagerTest, OneBrushPaintsEachCanvasInItsOwnFrame) {
    Group& turned = scene.add<Group>();
    turned.setRotation(90);
    turned.setScaleXY({2, 2});
    ManagedCanvas& canvas = managed(turned, {40, 40});
    manager.createTouchEvent();
    manager.setBrushColor({1, 0, 0, 0.2});
    manager.setBrushSize(0.2);
    EXPECT_FALSE(manager.haveBeenDrawed());

    tap({20, 0});
    step();
    EXPECT_TRUE(manager.haveBeenDrawed());
    const auto& discs = canvas.texture().cache();
    ASSERT_EQ(discs.numChildren(), 1);
    // The parent is turned by 90 degrees and doubled, so the touch at (20, 0) on screen is (0,
    // -10) in the canvas: 20 / 2 = 10, turned back.
    EXPECT_NEAR(discs.child(0).x(), 0, 1e-9);
    EXPECT_NEAR(discs.child(0).y(), -10, 1e-9);
    EXPECT_THAT(look().at(20, 0), Looks(RED)) << "opaque red, whatever the colour's alpha";
}

TEST_F(CanvasManagerTest, AStrokeIsSmoothAndTheEraserTakesItAway) {
    managed(scene);
    manager.createTouchEvent();
    manager.setBrushColor({0, 0, 1});
    manager.setBrushSize(0.3);
    drag({-40, 10}, {40, 10}, 300ms);
    step();
    View seen = look();
    for (const double x : {-30, -10, 0, 10, 30}) EXPECT_GT(seen.at(x, 10).a, 200) << x;
    EXPECT_EQ(seen.at(0, 30).a, 0);
    EXPECT_GT(played, 0);
    // One stop for the one stroke, however often the sound was played.
    EXPECT_EQ(stopped, 1);

    manager.setBrushType("brushEraser");
    drag({-40, 10}, {40, 10}, 300ms);
    step();
    seen = look();
    for (const double x : {-20, 0, 20}) EXPECT_EQ(seen.at(x, 10).a, 0) << x;
}

TEST_F(CanvasManagerTest, ClearLeavesNoListenerAndTheNextTouchFindsNothing) {
    ManagedCanvas& first = managed(scene, {50, 100});
    first.setX(-25);
    ManagedCanvas& second = managed(scene, {50, 100});
    second.setX(25);
    manager.createTouchEvent();
    press({-20, 0});
    step();
    moveTo({-10, 0});
    // Cleared in the middle of a stroke: the held touch loses its focus, and the move on to the
    // second canvas leaves no disc there.
    manager.clear();
    EXPECT_TRUE(manager.canvasList().empty());
    EXPECT_FALSE(touches().focusOf(1));
    moveTo({10, 0});
    lift();
    tap({20, 0});
    step();
    EXPECT_EQ(second.texture().cache().numChildren(), 0);
    EXPECT_EQ(first.manager, nullptr);
}

TEST_F(CanvasManagerTest, BrushSizesAndSoftness) {
    EXPECT_DOUBLE_EQ(manager.getBrushSize(), 7.2);
    // The softness changes just above 0.4: that size still gets 0.1, and 0.41 gets 0.05.
    manager.setBrushSize(0.4);
    EXPECT_EQ(manager.brushSoftness, 0.1);
    manager.setBrushSize(0.41);
    EXPECT_EQ(manager.brushSoftness, 0.05);
    manager.setBrushSize(0.7);
    EXPECT_NEAR(manager.getBrushSize(), 33.6, 1e-9);
    ManagedCanvas& canvas = managed(scene);
    manager.setBrushType("brushEraser");
    // The eraser's disc is 48 wide, although getBrushSize() gave 33.6 before the switch.
    EXPECT_NEAR(manager.draw(canvas, {}).width(), 48, 1e-9);
}

}  // namespace
}  // namespace dz
