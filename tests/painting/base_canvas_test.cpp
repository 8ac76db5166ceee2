#include "painting/base_canvas.h"

#include "painting/presets/brush_presets.h"
#include "painting/render_texture_canvas.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

BaseBrush presetBrush(std::string_view module, double size, std::string_view color = "ff0000") {
    BaseBrush brush;
    brush.loadPreset(brushPreset(module));
    brush.setSize(size);
    brush.setColor(color);
    return brush;
}

/// Red paint, nearly opaque: the middle of a small soft stamp.
bool isRedPaint(Pixel pixel) {
    return pixel.r > 220 && pixel.g < 30 && pixel.b < 30 && pixel.a > 180;
}

class BaseCanvasTest : public PixelTest {
protected:
    BaseCanvas& canvas(const BaseBrush& brush) { return scene.add<BaseCanvas>(Vec2{100, 100}, brush); }

    /// A finger drawn through the points, one move a frame.
    void stroke(std::initializer_list<Vec2> line) {
        press(*line.begin());
        step();
        for (auto point = line.begin() + 1; point != line.end(); ++point) moveTo(*point);
        lift();
        step();
    }
};

TEST_F(BaseCanvasTest, ATapDrawsOneSoftStampUnderTheFinger) {
    BaseCanvas& surface = canvas(presetBrush("default", 20));
    tap({10, -10});
    step();
    const View seen = look();
    EXPECT_THAT(seen.at(10, -10), Looks(RED));
    EXPECT_EQ(seen.at(10, 5).a, 0) << "nothing beyond the stamp's radius";
    EXPECT_LT(seen.at(10, -1.5).a, 200) << "the rim fades";
    EXPECT_GT(seen.at(10, -1.5).a, 0);
    EXPECT_TRUE(surface.isDirty());
}

TEST_F(BaseCanvasTest, StampsOfAStrokeLieAtEachPresetsSpacing) {
    std::vector<Vec2> line;
    for (double x = -300; x <= 300; x += 7) line.push_back({x, 0.02 * x * x / 10});
    for (const auto& [module, preset] : brushPresets()) {
        BaseCanvas& surface = canvas(presetBrush(module, preset.size));
        const auto smoothed = surface.calculateSmoothLinePointsDirectly(line, surface.brush);
        ASSERT_TRUE(smoothed) << module;
        const double d = surface.brush.getDistance(), step = d < 1 ? 0.75 * d : 1;
        ASSERT_GE(smoothed->stamps.size(), 2u) << module;
        EXPECT_GE(smoothed->stamps.front().distanceTo(line.front()), d) << module;
        for (std::size_t i = 1; i < smoothed->stamps.size(); ++i) {
            const double gap = smoothed->stamps[i].distanceTo(smoothed->stamps[i - 1]);
            ASSERT_GE(gap, d - 1e-9) << module << " stamp " << i;
            ASSERT_LE(gap, d + 1.5 * step) << module << " stamp " << i;
        }
        surface.removeSelf();
    }
}

TEST_F(BaseCanvasTest, AStrokeOfOneMoveIsATapWhereTheFingerLifts) {
    canvas(presetBrush("default", 10));
    stroke({{-30, 0}, {30, 0}});
    const View seen = look();
    EXPECT_TRUE(isRedPaint(seen.at(30, 0)));
    EXPECT_EQ(seen.at(0, 0).a, 0);
    EXPECT_EQ(seen.at(-30, 0).a, 0);
}

TEST_F(BaseCanvasTest, TheEraserClearsWhatWasPainted) {
    BaseCanvas& surface = canvas(presetBrush("default", 10));
    stroke({{-40, 0}, {-30, 0}, {-20, 0}, {-10, 0}, {0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    EXPECT_THAT(look().at(0, 0), Looks(RED));
    surface.setMode("erase");
    surface.brush.setSize(30);
    tap({0, 0});
    step();
    View seen = look();
    EXPECT_EQ(seen.at(0, 0).a, 0);
    EXPECT_THAT(seen.at(-25, 0), Looks(RED));
    surface.clear();
    step();
    seen = look();
    EXPECT_EQ(seen.at(-25, 0).a, 0);
    EXPECT_EQ(seen.at(25, 0).a, 0);
}

struct Placing {
    const char* name;
    Vec2 scale;
    double rotation;
};

class PlacedCanvasTest : public BaseCanvasTest, public testing::WithParamInterface<Placing> {};

TEST_P(PlacedCanvasTest, AMovedScaledTurnedOrMirroredCanvasTakesTheStrokeWhereTheFingerWas) {
    Group& holder = scene.add<Group>();
    holder.setPosition({8, -6});
    holder.setScaleXY(GetParam().scale);
    holder.setRotation(GetParam().rotation);
    BaseCanvas& surface = holder.add<BaseCanvas>(Vec2{100, 100}, presetBrush("default", 8));
    surface.setPosition({-4, 3});
    tap({20, 15});
    step();
    const View seen = look();
    EXPECT_TRUE(isRedPaint(seen.at(20, 15))) << GetParam().name;
    EXPECT_EQ(seen.at(20, 25).a, 0) << GetParam().name << ": the stamp keeps its size on screen";
    EXPECT_EQ(seen.at(30, 15).a, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Placings, PlacedCanvasTest,
                         testing::Values(Placing{"moved", {1, 1}, 0}, Placing{"scaled", {0.5, 0.5}, 0},
                                         Placing{"turned", {1, 1}, 60}, Placing{"mirrored", {-1, 1}, 0},
                                         Placing{"all", {-0.8, 0.8}, 130}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dz

namespace dz {
namespace {

TEST_F(BaseCanvasTest, ATextureCanvasIsNeverShownMirroredAndStampsLandUnderTheFinger) {
    RenderTextureCanvas& canvas = scene.add<RenderTextureCanvas>(Vec2{100, 100}, presetBrush("default", 10));
    canvas.scale(-1, 1);
    tap({-25, 10});
    step();
    View seen = look();
    EXPECT_TRUE(isRedPaint(seen.at(-25, 10)));
    EXPECT_EQ(seen.at(25, 10).a, 0);
    EXPECT_FALSE(canvas.isDirty());
    EXPECT_EQ(canvas.view().xScale(), -1) << "the picture turned back the right way";
}

TEST_F(BaseCanvasTest, TwoShapesWithoutClearingMakeOneLine) {
    ShapeCanvas& canvas = scene.add<ShapeCanvas>(Vec2{100, 100}, presetBrush("default", 6));
    canvas.drawShape(std::vector<double>{-40, 0, -30, 0, -20, 0, -10, 0});
    canvas.drawShape(std::vector<double>{0, 0, 10, 0, 20, 0, 30, 0});
    step();
    const View seen = look();
    for (const double x : {-25, -12, -4, 4, 15}) EXPECT_GT(seen.at(x, 0).a, 150) << x;
    canvas.clearPoints();
    EXPECT_TRUE(canvas.points.empty());
}

}  // namespace
}  // namespace dz
