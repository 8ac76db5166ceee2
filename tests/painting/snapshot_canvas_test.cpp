/*
 * Checks a canvas that paints by stamping soft discs: one under the finger at the touch, then a
 * row of them along arcs between the midpoints of successive moves. The tests count the discs in
 * the texture's cache, or look at pixels at known distances from a disc's centre. A canvas needs a
 * brush before it takes touches. The brush is built from a radius, while getSize() gives the
 * diameter.
 */
#include "painting/snapshot_canvas.h"

#include "engine/core/error.h"
#include "engine/input/touches.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

SoftCircleBrush redBrush(double radius, double alpha = 1) {
    return SoftCircleBrush(radius, Color{1, 0, 0, alpha});
}

class SnapshotCanvasTest : public PixelTest {
protected:
    SnapshotCanvas& canvas(double radius, Group* parent = nullptr) {
        return SnapshotCanvas::create(parent ? *parent : scene, {100, 100}, redBrush(radius));
    }
    int discs(const SnapshotCanvas& surface) const { return surface.texture()->cache().numChildren(); }
};

TEST_F(SnapshotCanvasTest, ATapDrawsOneSoftDiscUnderTheFinger) {
    SnapshotCanvas& surface = SnapshotCanvas::create(scene, {100, 100});
    // The 10 acts as a radius: paint still shows 8.5 units from the centre and is gone at 12.
    surface.brush->setSize(10);
    tap({20, -10});
    step();
    EXPECT_EQ(discs(surface), 1);
    const View seen = look();
    EXPECT_NEAR(seen.at(20, -10).a, 0.7 * 255, 3) << "the default brush is black at 0.7";
    EXPECT_GT(seen.at(20, -1.5).a, 0) << "inside the fading rim";
    EXPECT_LT(seen.at(20, -1.5).a, 0.6 * 255);
    EXPECT_EQ(seen.at(20, 2).a, 0);
    EXPECT_EQ(seen.at(0, 0).a, 0);
    EXPECT_FALSE(touches().focusOf(1)) << "the release lets go of the finger";
}

TEST_F(SnapshotCanvasTest, ArcsWaitForMoreThanThreeUnitsAndTakeTheirDiscCountFromLengthAndSize) {
    struct Case {
        double radius;
        std::vector<Vec2> moves;
        int discsAfterTheTap;
    };
    const Case cases[] = {
        {10, {{3, 3}}, 0},
        {10, {{3, 3}, {3.5, 0}}, 3},      // L = 1.75: a = b = 1, so two steps and three discs
        {30, {{40, 0}}, 6},               // L = 20: a = 8, b = 4, so five steps and six discs
        {5, {{40, 0}}, 9},                // a = 8, b = 20: nine steps, the last sample lost to rounding
        {30, {{40, 0}, {0, 0}}, 6 + 11},  // the second arc starts and ends at the same midpoint: ten steps
    };
    for (const Case& each : cases) {
        SnapshotCanvas& surface = canvas(each.radius);
        press({0, 0});
        step();
        for (const Vec2 move : each.moves) moveTo(move);
        // The disc from the press itself is taken off, which leaves those of the arcs.
        EXPECT_EQ(discs(surface) - 1, each.discsAfterTheTap) << each.radius << ", " << each.moves.size();
        lift();
        step();
        surface.removeSelf();
    }
}

TEST_F(SnapshotCanvasTest, AStrokeIsUnbrokenUpToItsLastMidpointAndEndsThere) {
    canvas(4);
    press({-40, 0});
    step();
    for (double x = -36; x <= 40; x += 4) moveTo({x, 0});
    lift();
    step();
    const View seen = look();
    // The last two moves are at 36 and 40, so the stroke ends at their midpoint, 38. A disc of
    // radius 4 there reaches 42, which leaves x = 46 empty.
    for (double x = -40; x <= 36; x += 1) ASSERT_GT(seen.at(x, 0).a, 200) << x;
    EXPECT_EQ(seen.at(0, 6).a, 0);
    EXPECT_EQ(seen.at(46, 0).a, 0);
}

TEST_F(SnapshotCanvasTest, TheEraserAndClearWipeAndTheCanvasPaintsAfterwards) {
    SnapshotCanvas& surface = canvas(10);
    tap({-20, 0});
    tap({20, 0});
    step();
    surface.brush->setMode("erase");
    // From (-20, 8) the eraser reaches up to y = -5: the centre of the red disc goes, and y = -6
    // stays.
    tap({-20, 8});  // the eraser's disc is 1.3 times larger: radius 13
    step();
    View seen = look();
    EXPECT_EQ(seen.at(-20, 0).a, 0);
    EXPECT_THAT(seen.at(-20, -6), Looks(RED, 6)) << "beyond the eraser";
    EXPECT_THAT(seen.at(20, 0), Looks(RED));

    surface.clear();
    step();
    seen = look();
    EXPECT_EQ(seen.at(20, 0).a, 0);
    EXPECT_EQ(seen.at(-20, -6).a, 0);

    // Clearing wipes the paint, not the brush's mode, so drawing has to be switched back on.
    surface.brush->setMode("draw");
    tap({0, 30});
    step();
    EXPECT_THAT(look().at(0, 30), Looks(RED));
}

TEST_F(SnapshotCanvasTest, OnAScaledCanvasDiscsGrowWithTheCanvasButLandUnderTheFinger) {
    Group& zoomed = scene.add<Group>();
    zoomed.setScaleXY({2, 2});
    SnapshotCanvas::create(zoomed, {50, 50}, redBrush(8));
    tap({20, 20});
    step();
    const View seen = look();
    EXPECT_THAT(seen.at(20, 20), Looks(RED));
    // With a radius left at 8 this point would be empty, and with a doubled position the disc
    // would lie at (40, 40).
    EXPECT_THAT(seen.at(20, 11), Looks(RED)) << "9 units away: inside a disc of radius 16 on the screen";
    EXPECT_EQ(seen.at(20, -2).a, 0);
}

TEST_F(SnapshotCanvasTest, OnlyABrushGivesTouchesAndSettingItTwiceKeepsOneListener) {
    SnapshotCanvas& surface = scene.add<SnapshotCanvas>(Vec2{100, 100});
    EXPECT_FALSE(surface.brush);
    tap({0, 0});
    step();
    EXPECT_EQ(discs(surface), 0);

    surface.setBrush(redBrush(5));
    surface.setBrush(redBrush(5));
    tap({0, 0});
    step();
    EXPECT_EQ(discs(surface), 1) << "one listener, one disc";

    surface.setDrawable(false);
    tap({10, 0});
    step();
    EXPECT_EQ(discs(surface), 1);
}

TEST_F(SnapshotCanvasTest, TheBrushSizesAndModes) {
    SoftCircleBrush brush(20);
    EXPECT_EQ(brush.getSize(), 40);
    brush.setMode("erase");
    EXPECT_TRUE(brush.isEraserMode());
    // Erasing widens the diameter by 1.3: 40 x 1.3 = 52. The factor shows in getSize() and stays
    // out of `size`, as the checks below find.
    EXPECT_DOUBLE_EQ(brush.getSize(), 52);
    brush.setSize(0);
    EXPECT_EQ(brush.size, 0) << "no lower bound";
    brush.setSizeScale(0.5);
    EXPECT_DOUBLE_EQ(brush.size, brush.defaultSize * 0.5);
    EXPECT_THROW(brush.setMode("paint"), Error);
    EXPECT_TRUE(brush.isEraserMode()) << "a refused name changes nothing";
    brush.setColor("#00ff0080");
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.5.
    EXPECT_NEAR(brush.color.a, 128 / 255.0, 1e-9);
}

}  // namespace
}  // namespace dz
