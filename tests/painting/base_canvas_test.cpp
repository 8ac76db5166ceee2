/*
 * Paints on the canvas classes with simulated touches and reads the pixels back, to check where
 * stamps land, how far apart they lie and what erasing and clearing leave. A painting test adds a
 * canvas to the scene, taps or strokes in screen coordinates, lets a frame be drawn and then looks
 * at the picture. Two tests skip the screen and measure the stamp positions from
 * calculateSmoothLinePointsDirectly(). The placing test repeats one tap for four kinds of canvas
 * under moved, scaled, turned and mirrored parents.
 */
#include "painting/base_canvas.h"

#include "painting/dual_render_texture.h"
#include "painting/mesh_canvas.h"
#include "painting/mesh_utility.h"
#include "painting/presets/brush_presets.h"
#include "painting/render_texture_canvas.h"
#include "support/painting/stroke_test.h"

namespace dz {
namespace {

/// Red paint, nearly opaque: the middle of a small soft stamp.
bool isRedPaint(Pixel pixel) {
    return pixel.r > 220 && pixel.g < 30 && pixel.b < 30 && pixel.a > 180;
}

class BaseCanvasTest : public StrokeTest {
protected:
    // The canvas is added to the scene and stays there until removeSelf(), so a test that makes
    // one after another has to remove them itself.
    BaseCanvas& canvas(const BaseBrush& brush) { return scene.add<BaseCanvas>(Vec2{100, 100}, brush); }
};

TEST_F(BaseCanvasTest, ATapDrawsOneSoftStampUnderTheFinger) {
    BaseCanvas& surface = canvas(presetBrush("default", 20, "ff0000"));
    tap({10, -10});
    step();
    const View seen = look();
    EXPECT_THAT(seen.at(10, -10), Looks(RED));
    // The stamp is 20 wide, so it reaches 10 from the tap: (10, 5) is 15 away and stays clear,
    // while (10, -1.5) is 8.5 away and falls on the fading rim.
    EXPECT_EQ(seen.at(10, 5).a, 0) << "nothing beyond the stamp's radius";
    EXPECT_LT(seen.at(10, -1.5).a, 200) << "the rim fades";
    EXPECT_GT(seen.at(10, -1.5).a, 0);
    EXPECT_TRUE(surface.isDirty());
}

TEST_F(BaseCanvasTest, StampsOfAStrokeLieAtEachPresetsSpacing) {
    std::vector<Vec2> line;
    for (double x = -300; x <= 300; x += 7) line.push_back({x, 0.02 * x * x / 10});
    for (const auto& [module, preset] : brushPresets()) {
        BaseCanvas& surface = canvas(presetBrush(module, preset.size, "ff0000"));
        const auto smoothed = surface.calculateSmoothLinePointsDirectly(line, surface.brush);
        ASSERT_TRUE(smoothed) << module;
        // Stamps are set along a finely cut curve, so a gap can run past the distance d, here by
        // up to one and a half cuts: 4 to 5.5 for d = 4, and 0.4 to 0.85 for d = 0.4, where step
        // is 0.3.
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

TEST_F(BaseCanvasTest, ABrushOfNoSizeOrNoSpacingStillStampsAlongTheWholeStrokeAFewThousandTimes) {
    std::vector<Vec2> line;
    for (double x = -300; x <= 300; x += 7) line.push_back({x, 0});
    BaseCanvas& surface = canvas(presetBrush("default", 20, "ff0000"));
    // No size, no spacing, and a distance so small that the arcs would be cut into more steps than an int holds.
    for (const auto& [size, spacing] : {std::pair{0.0, 0.5}, {20.0, 0.0}, {1e-9, 1e-9}}) {
        BaseBrush brush = surface.brush;
        brush.size = size;
        brush.spacing = spacing;
        const auto smoothed = surface.calculateSmoothLinePointsDirectly(line, brush);
        ASSERT_TRUE(smoothed);
        const std::vector<Vec2>& stamps = smoothed->stamps;
        ASSERT_GE(stamps.size(), 2u) << size << " " << spacing;
        EXPECT_LE(stamps.size(), 10'000u) << size << " " << spacing;
        for (std::size_t i = 1; i < stamps.size(); ++i) {
            ASSERT_LE(stamps[i].distanceTo(stamps[i - 1]), 1) << size << " " << spacing << " stamp " << i;
        }
        // The smoothed line ends halfway between the last two points, at 291.5 between 288 and
        // 295, not at the last point itself.
        EXPECT_LT(stamps.back().distanceTo((line[line.size() - 2] + line.back()) / 2), 1) << size << " " << spacing;
    }
}

TEST_F(BaseCanvasTest, AStrokeOfOneMoveIsATapWhereTheFingerLifts) {
    canvas(presetBrush("default", 10, "ff0000"));
    // A single move draws no line: one stamp 10 wide is set at the end, and neither the start nor
    // the middle gets paint.
    stroke({{-30, 0}, {30, 0}});
    const View seen = look();
    EXPECT_TRUE(isRedPaint(seen.at(30, 0)));
    EXPECT_EQ(seen.at(0, 0).a, 0);
    EXPECT_EQ(seen.at(-30, 0).a, 0);
}

TEST_F(BaseCanvasTest, TheEraserClearsWhatWasPainted) {
    BaseCanvas& surface = canvas(presetBrush("default", 10, "ff0000"));
    stroke({{-40, 0}, {-30, 0}, {-20, 0}, {-10, 0}, {0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    EXPECT_THAT(look().at(0, 0), Looks(RED));
    surface.setMode("erase");
    // Even at the 1.3 times that getSize() gives an eraser, 30 reaches just 19.5 from the tap, so
    // the paint at -25 has to stay.
    surface.brush.setSize(30);
    tap({0, 0});
    step();
    View seen = look();
    EXPECT_EQ(seen.at(0, 0).a, 0);
    EXPECT_THAT(seen.at(-25, 0), Looks(RED));
    // The canvas is still in erase mode here, and clear() has to wipe the whole picture
    // regardless.
    surface.clear();
    step();
    seen = look();
    EXPECT_EQ(seen.at(-25, 0).a, 0);
    EXPECT_EQ(seen.at(25, 0).a, 0);
}

// How the group around a canvas is placed; name also becomes part of the test's name, so it has to
// be unique and without spaces or signs.
struct Placing {
    const char* name;
    Vec2 scale;
    double rotation;
};

class PlacedCanvasTest : public BaseCanvasTest, public testing::WithParamInterface<Placing> {};

TEST_P(PlacedCanvasTest, AMovedScaledTurnedOrMirroredCanvasTakesTheStrokeWhereTheFingerWas) {
    const Vec2 size{100, 100};
    const std::vector<Vec2> square{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    const std::vector<std::pair<const char*, std::function<BaseCanvas&(Group&, const BaseBrush&)>>> kinds{
        {"base", [&](Group& in, const BaseBrush& brush) -> BaseCanvas& { return in.add<BaseCanvas>(size, brush); }},
        {"texture", [&](Group& in, const BaseBrush& brush) -> BaseCanvas& { return in.add<TestCanvas>(size, brush); }},
        {"dual",
         [&](Group& in, const BaseBrush& brush) -> BaseCanvas& {
             return in.add<DualRenderTexture>(
                 size, nullptr, [](Vec2) { return true; }, brush);
         }},
        {"mesh",
         [&](Group& in, const BaseBrush& brush) -> BaseCanvas& {
             return in.add<MeshCanvas>(size, mesh_utility::create(SimplePolygon(square)), brush);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        Group& holder = scene.add<Group>();
        holder.setPosition({8, -6});
        holder.setScaleXY(GetParam().scale);
        holder.setRotation(GetParam().rotation);
        BaseCanvas& surface = make(holder, presetBrush("default", 8, "ff0000"));
        // The offset lies inside the holder, so it is scaled and turned with it. At scale 0.5 the
        // canvas origin comes to (6, -4.5), and the tap at (20, 15) is (28, 39) in canvas units.
        surface.setPosition({-4, 3});
        tap({20, 15});
        step();
        const View seen = look();
        EXPECT_TRUE(isRedPaint(seen.at(20, 15))) << kind << ", " << GetParam().name;
        // The stamp is 8 wide, so a point 10 away from the tap must be clear.
        EXPECT_EQ(seen.at(20, 25).a, 0) << kind << ", " << GetParam().name << ": the stamp keeps its size on screen";
        EXPECT_EQ(seen.at(30, 15).a, 0) << kind << ", " << GetParam().name;
        // Without this the red of one kind would still lie at the same spot and let the next
        // kind's check pass.
        holder.removeSelf();
    }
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
    RenderTextureCanvas& canvas = scene.add<RenderTextureCanvas>(Vec2{100, 100}, presetBrush("default", 10, "ff0000"));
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
    ShapeCanvas& canvas = scene.add<ShapeCanvas>(Vec2{100, 100}, presetBrush("default", 6, "ff0000"));
    // The doubles are x, y pairs. The first call stops at -10 and the second starts at 0, so paint
    // at -4 shows that the points kept from the first were joined to the second.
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
