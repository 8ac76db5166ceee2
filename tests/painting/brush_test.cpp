/*
 * Checks brush settings and the geometry built from them, without painting strokes. Presets are
 * loaded by module name into a BaseBrush, which keeps some state from one load to the next, so the
 * order of the loads within a test matters. The other tests turn point lists into spaced points,
 * dashes and stamp meshes, and an outline into triangles, and count the results.
 */
#include "painting/base_brush.h"

#include <cmath>

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "painting/canvas_utility.h"
#include "painting/mesh_utility.h"
#include "painting/presets/brush_presets.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class BrushTest : public EngineTest {};

TEST_F(BrushTest, PresetsCarryWhatTheyOmitOverFromTheBrushBefore) {
    BaseBrush brush;
    EXPECT_DOUBLE_EQ(brush.getDistance(), ppi(30) * 0.01);
    EXPECT_EQ(brush.blendMode, BlendMode::Normal);
    EXPECT_TRUE(std::holds_alternative<ShaderTip>(brush.fillPaint));

    brush.loadPreset(brushPreset("brush10"));
    EXPECT_DOUBLE_EQ(brush.getDistance(), 73);
    EXPECT_TRUE(brush.trackDirection);
    brush.loadPreset(brushPreset("brush03"));
    EXPECT_TRUE(brush.trackDirection);
    EXPECT_TRUE(brush.randomDirection);

    brush.loadPreset(brushPreset("brush_circles"));
    EXPECT_EQ(brush.minimalSize, 100);
    EXPECT_EQ(brush.previewType, "dot");
    // minimalSize and previewType do not linger: 100 and dot from the preset before give way to 1
    // and line.
    brush.loadPreset(brushPreset("brush01"));
    EXPECT_DOUBLE_EQ(brush.totalAlpha, 0.6);
    EXPECT_EQ(brush.minimalSize, 1);
    EXPECT_EQ(brush.previewType, "line");
}

TEST_F(BrushTest, SizesStayAboveTheMinimumAndTheEraserReachesFurther) {
    BaseBrush brush;
    brush.loadPreset(brushPreset("brush13"));
    brush.setSizeScale(0.25);
    EXPECT_EQ(brush.size, 60);
    brush.setSize(200);
    EXPECT_EQ(brush.size, 200);
    // 60 is the floor with this preset, so 10 is lifted to it, while 200 was taken as it is.
    brush.setSize(10);
    EXPECT_EQ(brush.size, 60);

    brush.loadPreset(brushPreset("default"));
    // While no hardness is set, softness is 3 divided by the size: 3 / 60 = 0.05. Once hardness is
    // set, softness is 1 minus it.
    EXPECT_DOUBLE_EQ(brush.softness(), 3.0 / 60);
    brush.hardness = 0.25;
    EXPECT_DOUBLE_EQ(brush.softness(), 0.75);
    EXPECT_EQ(brush.getSize(), 60);
    brush.setMode("erase");
    // The eraser is 1.3 times as wide: 60 becomes 78.
    EXPECT_DOUBLE_EQ(brush.getSize(), 78);
    EXPECT_TRUE(brush.isEraserMode());
    brush.loadPreset(brushPreset("brush04"));
    EXPECT_TRUE(brush.isEraserMode()) << "a preset names no mode, so the brush keeps erasing";
}

TEST_F(BrushTest, AClonePaintsTheSameAndGoesItsOwnWay) {
    BaseBrush brush;
    brush.loadPreset(brushPreset("brush_dots"));
    brush.setColor("ff0000");
    brush.setMode("erase");
    BaseBrush copy = brush.clone();
    EXPECT_EQ(copy.name, "dots");
    EXPECT_EQ(std::get<std::vector<ImagePaint>>(copy.fillPaint).size(), 2u);
    EXPECT_TRUE(copy.isEraserMode());
    // Eight digits carry alpha in the last two, 0x80 = 128 of 255, and the leading # is optional.
    copy.setColor("#00ff0080");
    EXPECT_EQ(brush.color.g, 0);
    EXPECT_NEAR(copy.color.a, 128 / 255.0, 1e-9);
}

TEST_F(BrushTest, EveryPresetIsWhole) {
    EXPECT_EQ(brushPresets().size(), 31u);
    for (const auto& [module, preset] : brushPresets()) {
        // A product of zero would mean stamps with no distance between them.
        EXPECT_GT(preset.size * preset.spacing, 0) << module;
        EXPECT_FALSE(preset.name.empty()) << module;
    }
    // Presets are looked up by module, and the name inside may differ.
    EXPECT_EQ(brushPreset("ps18").name, "ps16");
    EXPECT_THROW(brushPreset("brush99"), std::exception);
}

TEST_F(BrushTest, ApplyingAListTipPicksOneOfItsPictures) {
    BaseBrush brush;
    brush.loadPreset(brushPreset("brush_3lines"));
    auto& stamp = stage().add<RectShape>(Vec2{10, 10});
    brush.apply(stamp);
    ASSERT_TRUE(stamp.texture());
    EXPECT_EQ(stamp.fillColor().a, 1);
}

TEST_F(BrushTest, LinesOfStampsAndDashes) {
    const std::vector<Vec2> line{{0, 0}, {10, 0}};
    // 10 units at step 3 give 0, 3, 6, 9 and then the end point 10, so the last gap may be shorter
    // than the step.
    const auto dense = canvas_utility::linearInterpolation(line, 3);
    ASSERT_EQ(dense.size(), 5u);
    EXPECT_NEAR(dense[3].x, 9, 1e-9);
    EXPECT_EQ(dense[4], Vec2(10, 0));
    EXPECT_EQ(canvas_utility::linearInterpolation(std::span(line).first(1), 3).size(), 1u);
    // A step of nothing or of no number is the smallest there is, and a far line is cut into no more than the most.
    for (const double step : {0.0, -1.0, std::nan(""), 1e-300}) {
        const auto points = canvas_utility::linearInterpolation(line, step);
        EXPECT_NEAR(double(points.size()), 10 / canvas_utility::MIN_STEP + 1, 1) << step;
        EXPECT_EQ(points.back(), Vec2(10, 0));
        EXPECT_TRUE(canvas_utility::createDottedMesh(line, step, canvas_utility::defaultDottedLineBrush(), stage()));
    }
    const std::vector<Vec2> far{{0, 0}, {1e12, 0}};
    // Uncapped, a line of 1e12 units at step 1 would need that many points.
    EXPECT_LE(canvas_utility::linearInterpolation(far, 1).size(), std::size_t(canvas_utility::MOST_STEPS) + 2);

    const BaseBrush& dotted = canvas_utility::defaultDottedLineBrush();
    EXPECT_EQ(dotted.size, 4);
    EXPECT_EQ(dotted.defaultSize, 60);
    EXPECT_NEAR(dotted.color.a, 0x66 / 255.0, 1e-9);
    // 200 units at step 2: 101 dense points, dashes of 17 beginning at every 32nd.
    const Mesh* dashes = canvas_utility::createDottedMesh(std::vector<Vec2>{{0, 0}, {200, 0}}, 2, dotted, stage());
    ASSERT_TRUE(dashes);
    // Dashes start at points 0, 32, 64 and 96, and the last has just points 96 to 100. That is 3 *
    // 17 + 5 = 56 stamps of 4 corners each, 224 in all.
    EXPECT_EQ(dashes->numVertices(), 4 * (17 * 3 + 5));
    const Mesh* solid = canvas_utility::createContourMesh(std::vector<Vec2>{{0, 0}, {200, 0}}, 2, dotted, stage());
    EXPECT_EQ(solid->numVertices(), 4 * 101);
    EXPECT_FALSE(canvas_utility::createMeshFromPoints({}, dotted, stage()));
}

}  // namespace
}  // namespace dz

namespace dz {
namespace {

TEST_F(BrushTest, AnOutlineMeshHasThreeCornersForEachLegalTriangle) {
    // Five corners give 5 - 2 = 3 triangles, and as these share no vertices there are 9, with
    // indices that simply count up. The second outline crosses itself and yields none.
    const SimplePolygon square(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {5, 12}, {0, 10}});
    const MeshData mesh = mesh_utility::create(square);
    EXPECT_EQ(mesh.vertices.size(), 9u);
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(mesh.uvs.empty());
    EXPECT_TRUE(
        mesh_utility::create(SimplePolygon(std::vector<Vec2>{{0, 0}, {10, 10}, {10, 0}, {0, 10}})).vertices.empty());
}

}  // namespace
}  // namespace dz
