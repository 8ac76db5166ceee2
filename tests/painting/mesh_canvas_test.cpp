/*
 * Paints on canvases cut to a triangle mesh and checks that a pixel is coloured only where the
 * finger's path and the mesh meet. The mesh comes from an outline turned into triangles; strokes
 * are given in screen points, so a test with a turned holder converts its local points first.
 */
#include "painting/mesh_canvas.h"

#include "painting/mesh_utility.h"
#include "support/painting/stroke_test.h"

namespace dz {
namespace {

/// An L of the canvas's lower left: everything left of x = 0, and below y = 20.
MeshData ell() {
    // Six corners make 6 - 2 = 4 triangles of three vertices each, hence the 12 vertices expected
    // below.
    const std::vector<Vec2> outline{{-50, -50}, {0, -50}, {0, 20}, {50, 20}, {50, 50}, {-50, 50}};
    return mesh_utility::create(SimplePolygon(outline));
}

class MeshCanvasTest : public PixelTest {
protected:
    void stroke(Vec2 from, Vec2 to) {
        press(from);
        step();
        for (int i = 1; i <= 20; ++i) moveTo(from + (to - from) * (i / 20.0));
        lift();
        step();
    }
};

TEST_F(MeshCanvasTest, PaintShowsOnlyOnTheMeshAndWhereTheFingerWas) {
    struct Case {
        const char* name;
        double scale, rotation;
    };
    for (const Case& each : {Case{"plain", 1, 0}, Case{"turned and scaled", 0.8, 90}}) {
        Group& holder = scene.add<Group>();
        holder.setScaleXY({each.scale, each.scale});
        holder.setRotation(each.rotation);
        MeshCanvas& canvas = holder.add<MeshCanvas>(Vec2{100, 100}, ell(), presetBrush("default", 8, "ff0000"));
        EXPECT_EQ(canvas.mesh().numVertices(), 12) << "four triangles";
        // The first stroke leaves the mesh at x = 0, so its right half must not show; the second
        // stays in the band from y = 20 to 50 and shows along its whole length.
        stroke(holder.localToContent({-30, -30}), holder.localToContent({30, -30}));
        stroke(holder.localToContent({-30, 35}), holder.localToContent({30, 35}));
        const View seen = look();
        const auto at = [&](Vec2 local) {
            return seen.at(holder.localToContent(local).x, holder.localToContent(local).y);
        };
        EXPECT_GT(at({-20, -30}).a, 200) << each.name << ": on the mesh";
        EXPECT_EQ(at({20, -30}).a, 0) << each.name << ": off the mesh";
        EXPECT_GT(at({20, 35}).a, 200) << each.name;
        EXPECT_EQ(at({-20, 10}).a, 0) << each.name << ": nothing where the finger was not";
        // Taken away so that the next case is looked at without this one's paint.
        holder.removeSelf();
    }
}

TEST_F(MeshCanvasTest, AnOutlineWithoutTrianglesShowsNothingAndTakesTouchesSafely) {
    // The first and third sides cross at the origin, and the stroke below runs straight through
    // that point.
    const std::vector<Vec2> bow{{-10, -10}, {10, 10}, {10, -10}, {-10, 10}};
    MeshCanvas& canvas = scene.add<MeshCanvas>(Vec2{100, 100}, mesh_utility::create(SimplePolygon(bow)),
                                               presetBrush("default", 8, "ff0000"));
    EXPECT_EQ(canvas.mesh().numVertices(), 0);
    stroke({-30, 0}, {30, 0});
    EXPECT_EQ(look().at(0, 0).a, 0);
}

}  // namespace
}  // namespace dz
