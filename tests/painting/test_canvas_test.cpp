#include "painting/test_canvas.h"

#include "engine/input/touches.h"
#include "support/painting/stroke_test.h"

namespace dz {
namespace {

BaseBrush softBrush(double size, double totalAlpha) {
    return presetBrush("default", size, "0000ff", totalAlpha);
}

class TestCanvasTest : public StrokeTest {
protected:
    /// With views of its own, and its brush's touches.
    MaskedCanvas& masked(const BaseBrush& brush, std::function<bool(Vec2)> shape) {
        MaskedCanvas& canvas = scene.add<MaskedCanvas>(Vec2{100, 100}, brush);
        canvas.setView(scene.add<RectShape>(canvas.texture(), Vec2{100, 100}));
        canvas.setStandInView(scene.add<RectShape>(canvas.standInTexture(), Vec2{100, 100}));
        canvas.setShape(std::move(shape));
        // Gives the canvas the brush it already has; the call is made for the touches, not for a
        // new setting.
        canvas.setBrush(canvas.brush);
        return canvas;
    }
    /// A suspend and a resume, after which the picture is what it was, within `tolerance` in every channel.
    void expectAResumeKeeps(MaskedCanvas& canvas, const View& before, int tolerance) {
        // The suspend goes through the engine, while the resume is called on the canvas directly;
        // the wait then leaves it time to rebuild before the second look.
        engine().post(SystemEvent::Suspend);
        step();
        canvas.onSystemResume();
        wait(Millis(50));
        step();
        const View after = look();
        // Every second unit both ways, 2500 points. A failed assertion leaves only this helper,
        // not the test that called it.
        for (int y = -50; y < 50; y += 2) {
            for (int x = -50; x < 50; x += 2) {
                ASSERT_THAT(after.at(x, y), Looks(before.at(x, y), tolerance)) << x << ", " << y;
            }
        }
    }
    /// Across the box and back over itself.
    static std::vector<Vec2> zigzag(double y) {
        std::vector<Vec2> line;
        for (double x = -40; x <= 40; x += 4) line.push_back({x, y});
        for (double x = 40; x >= -40; x -= 4) line.push_back({x, y + 2});
        return line;
    }
};

TEST_F(TestCanvasTest, AStrokeStaysAtItsTotalOpacityWhereItCrossesItselfAndStrokesBuildUp) {
    scene.add<TestCanvas>(Vec2{100, 100}, softBrush(16, 0.6));
    stroke(zigzag(-20));
    View seen = look();
    // y = -19 lies between the two passes and is covered by both; 0.6 x 255 = 153 shows that they
    // count once.
    EXPECT_NEAR(seen.at(0, -19).a, 153, 3) << "the stroke over itself";
    EXPECT_NEAR(seen.at(-20, -19).a, 153, 3);
    EXPECT_EQ(seen.at(0, 20).a, 0);

    stroke(zigzag(-16));
    seen = look();
    EXPECT_NEAR(seen.at(0, -18).a, 255 * (1 - 0.4 * 0.4), 4) << "two strokes over each other";
}

TEST_F(TestCanvasTest, ATapLandsInThePictureAtTheTotalOpacityAndTheEraserClears) {
    TestCanvas& canvas = scene.add<TestCanvas>(Vec2{100, 100}, softBrush(20, 0.6));
    tap({10, 10});
    step();
    EXPECT_NEAR(look().at(10, 10).a, 153, 3);
    EXPECT_TRUE(canvas.standInTexture()->cache().numChildren() == 0);

    stroke(zigzag(-20));
    canvas.setMode("erase");
    canvas.brush.setSize(40);
    tap({0, -20});
    step();
    const View seen = look();
    EXPECT_EQ(seen.at(0, -19).a, 0);
    // 36 units from the eraser's centre, well past a brush of 40.
    EXPECT_NEAR(seen.at(-36, -19).a, 153, 3);
}

TEST_F(TestCanvasTest, ACancelledStrokeMergesNothingAndLetsGoOfTheFinger) {
    TestCanvas& canvas = scene.add<TestCanvas>(Vec2{100, 100}, softBrush(10, 1));
    press({-30, 0});
    step();
    for (double x = -26; x <= 30; x += 4) moveTo({x, 0});
    EXPECT_GT(canvas.standInTexture()->cache().numChildren(), 0);
    touches().cancel(0);
    step();
    EXPECT_FALSE(touches().focusOf(1));
    EXPECT_FALSE(canvas.isFocused);
    EXPECT_EQ(canvas.texture()->cache().numChildren(), 0) << "nothing merged";

    stroke({{0, 30}, {4, 30}, {8, 30}, {12, 30}, {16, 30}});
    const View seen = look();
    EXPECT_EQ(seen.at(0, 0).a, 0) << "the next stroke's start drops the cancelled one";
    EXPECT_GT(seen.at(10, 30).a, 200);
}

TEST_F(TestCanvasTest, AReleaseOverACanvasThatHoldsNoStrokeIsIgnored) {
    TestCanvas& canvas = scene.add<TestCanvas>(Vec2{60, 60}, softBrush(10, 1));
    canvas.setX(20);
    auto& beside = scene.add<RectShape>(Vec2{30, 100});
    // The neighbour spans x = -50 to -20 and the canvas -10 to 50. The finger goes down on the
    // neighbour, and only its later moves and the release lie over the canvas.
    beside.setX(-35);
    beside.onTouch([](const TouchEvent& event) { return event.phase == TouchPhase::Began; });
    press({-40, 0});
    step();
    moveTo({0, 0});
    moveTo({10, 0});
    lift();
    step();
    EXPECT_EQ(canvas.texture()->cache().numChildren(), 0);
    EXPECT_EQ(look().at(10, 0).a, 0);
}

TEST_F(TestCanvasTest, EveryStrokeOutlivesASuspendAndResumePixelForPixel) {
    MaskedCanvas& canvas = masked(softBrush(14, 0.7), [](Vec2 point) { return point.x > -45; });
    int began = 0;
    canvas.onDrawBegan.connect(canvas, [&began] { ++began; });

    stroke(zigzag(-20));
    tap({20, 20});
    step();
    // Changed between strokes, so a rebuilt picture matches only if each stroke keeps the colour
    // it was drawn with.
    canvas.brush.setColor("ff0000");
    stroke(zigzag(0));
    EXPECT_EQ(began, 3);
    const View before = look();
    // Makes sure that there is paint to lose; two empty pictures would match as well.
    ASSERT_GT(before.at(0, -19).a, 100);

    expectAResumeKeeps(canvas, before, 0);
}

TEST_F(TestCanvasTest, ManyStrokesHoldFewTexturesAndStillOutliveAResume) {
    MaskedCanvas& canvas = masked(softBrush(8, 0.6), [](Vec2) { return true; });
    // Thirty strokes from y = -44 to 43, each overlapping the next. Their colours alternate at 0.6
    // opacity, so the order in which they are laid shows in the result. Looking after every fourth
    // stroke mixes strokes that were shown at once with strokes that had to wait.
    for (int i = 0; i < 30; ++i) {
        canvas.brush.setColor(i % 2 ? "ff0000" : "0000ff");
        stroke(zigzag(-44 + 3 * i));
        if (i % 4 == 0) look();
    }
    EXPECT_LE(canvas.texture()->cache().numChildren(), 9);
    EXPECT_LE(engine().service<CanvasList>().all().size(), 12u) << "not a texture for every stroke";
    const View before = look();
    ASSERT_GT(before.at(0, 0).a, 200);
    expectAResumeKeeps(canvas, before, 1);
}

TEST_F(TestCanvasTest, AMaskedCanvasReportsHowFarTheFingerMoved) {
    MaskedCanvas& canvas = masked(softBrush(6, 1), [](Vec2 point) { return point.x > 0; });
    std::vector<Vec2> moves;
    canvas.onDrawMoved.connect(canvas, [&moves](Vec2 moved) { moves.push_back(moved); });
    press({-20, 0});
    step();
    moveTo({-10, 0});
    moveTo({5, 0});
    moveTo({12, 3});
    lift();
    step();
    // The stroke begins at (5, 0) with no distance to report; the next move gives 12 - 5 = 7 and 3
    // - 0 = 3.
    EXPECT_EQ(moves, (std::vector<Vec2>{{0, 0}, {7, 3}})) << "it begins at the first move inside";
}

TEST_F(TestCanvasTest, ClearEmptiesThePictureAndTheNextTouchPaints) {
    TestCanvas& canvas = scene.add<TestCanvas>(Vec2{100, 100}, softBrush(12, 1));
    stroke(zigzag(-20));
    ASSERT_GT(look().at(0, -19).a, 200);
    tap({20, 20});
    // No step runs between the tap and this call, so the tap is still waiting when the canvas is
    // cleared.
    canvas.clear();
    View seen = look();
    EXPECT_EQ(seen.at(0, -19).a, 0);
    EXPECT_EQ(seen.at(20, 20).a, 0) << "a tap not yet shown goes too";
    tap({-20, 20});
    step();
    seen = look();
    EXPECT_GT(seen.at(-20, 20).a, 200);
    EXPECT_EQ(seen.at(0, -19).a, 0);
}

}  // namespace
}  // namespace dz
