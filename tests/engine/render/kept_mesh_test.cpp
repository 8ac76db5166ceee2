#include "engine/display/container.h"
#include "engine/display/mesh.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

/// Pixels of a kept mesh's picture that may differ from those of the streamed mesh, along edges that fall a rounding
/// step apart: one differed, in one of the three placements, when this was written.
constexpr int EDGE_PIXELS_APART = 4;

double inkOf(const Bitmap& pixels) {
    double ink = 0;
    for (const Pixel& pixel : std::span(pixels.data(), pixels.width() * pixels.height())) ink += pixel.a / 255.0;
    return ink;
}

/// Large meshes keep their buffers between frames and are drawn with their transform; small ones are streamed.
class KeptMeshTest : public PixelTest {
protected:
    /// A square of `side` units around (0, 0), as a grid of `cells` by `cells` quads with the UV square spread over it.
    static MeshData grid(int cells, double side) {
        MeshData data;
        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                const Vec2 uv{double(column) / cells, double(row) / cells};
                data.vertices.push_back((uv - Vec2{0.5, 0.5}) * side);
                data.uvs.push_back(uv);
            }
        }
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                const int corner = row * (cells + 1) + column, below = corner + cells + 1;
                data.indices.insert(data.indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
            }
        }
        return data;
    }

    Mesh& addGrid(int cells, double side = 60) {
        auto& mesh = scene.add<Mesh>(grid(cells, side));
        mesh.setFill(quarters());
        return mesh;
    }

    KeptMeshes kept() const { return renderer().keptMeshes(); }

    /// How many pixels differ between the two, and by how much at most in any channel.
    static std::pair<int, int> difference(const Bitmap& a, const Bitmap& b) {
        int pixels = 0, most = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const Pixel p = a.at(x, y), q = b.at(x, y);
                const int channel =
                    std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
                pixels += channel > 0 ? 1 : 0;
                most = std::max(most, channel);
            }
        }
        return {pixels, most};
    }
};

// The kept mesh takes its transform in float on the GL, where the streamed one had its vertices placed on the
// processor in double, so an edge may fall a rounding step apart: a few pixels along the edges may differ.
TEST_F(KeptMeshTest, DrawsThePixelsOfTheStreamedMeshWhereverItIsPlaced) {
    Mesh& streamed = addGrid(1);
    Mesh& keptGrid = addGrid(11);
    struct Case {
        double rotation;
        Vec2 scale, position;
    };
    const Case cases[] = {{0, {1, 1}, {0, 0}}, {30, {1.3, 0.7}, {3.25, -4.5}}, {-75, {0.45, 1.1}, {-20.5, 12}}};
    for (const auto& [rotation, scale, position] : cases) {
        for (Mesh* mesh : {&streamed, &keptGrid}) {
            mesh->setRotation(rotation);
            mesh->setScaleXY(scale);
            mesh->setPosition(position);
        }
        keptGrid.setVisible(false);
        streamed.setVisible(true);
        const Bitmap expected = look().pixels;
        streamed.setVisible(false);
        keptGrid.setVisible(true);
        const Bitmap drawn = look().pixels;
        EXPECT_EQ(kept().held, 1) << "the grid is kept, the quad streamed";
        const auto [pixels, most] = difference(expected, drawn);
        EXPECT_LE(pixels, EDGE_PIXELS_APART) << rotation << " degrees, most apart by " << most;
        EXPECT_GT(inkOf(drawn), 0.1 * 60 * 60 * scale.x * scale.y) << rotation;
    }
}

TEST_F(KeptMeshTest, MovesWithoutUploadingAndUploadsWhenItsVerticesUvsOrColoursChange) {
    Mesh& mesh = addGrid(11);
    EXPECT_EQ(look().at(-20, -20), RED);
    EXPECT_EQ(kept().uploads, 1);

    // It spans -20 to 40 across and -25 to 35 down.
    mesh.setPosition({10, 5});
    View view = look();
    EXPECT_EQ(view.at(-15, -20), RED);
    EXPECT_EQ(view.at(35, 30), WHITE);
    EXPECT_EQ(view.at(-22, 0), CLEAR);
    mesh.setRotation(90);
    EXPECT_EQ(look().at(35, -20), RED);
    mesh.setRotation(0);
    EXPECT_EQ(kept().uploads, 1);

    std::vector<Vec2> flipped, halved;
    for (int i = 0; i < mesh.numVertices(); ++i) {
        flipped.push_back({1 - mesh.uv(i).x, mesh.uv(i).y});
        halved.push_back(mesh.vertex(i) * 0.5);
    }
    struct Change {
        const char* what;
        std::function<void()> make;
        Vec2 at;
        Pixel shows;
    };
    const Change changes[] = {
        {"the UVs", [&] { mesh.setUvs(flipped); }, {-15, -20}, GREEN},
        {"one UV",
         [&] {
             mesh.setUv(0, {0, 0});
         },
         {-19.5, -24.5},
         RED},
        {"the vertices", [&] { mesh.setVertices(halved); }, {-12, 0}, CLEAR},
        {"one vertex",
         [&] {
             mesh.setVertex(0, {-30, -30});
         },
         {-19, -24},
         RED},
        {"the tint",
         [&] {
             mesh.setFillColor({0, 0, 1});
         },
         {-19, -24},
         BLACK},
        {"the alpha", [&] { mesh.setAlpha(0.5); }, {-19, -24}, Pixel{0, 0, 0, 128}},
    };
    int uploads = kept().uploads;
    for (const auto& [what, make, at, shows] : changes) {
        make();
        // Streamed in the frame in which it changed, in case it changes in every frame; kept again in the next.
        for (const int uploaded : {0, 1}) {
            EXPECT_THAT(look().at(at.x, at.y), Looks(shows, 1)) << what;
            EXPECT_EQ(kept().uploads, uploads + uploaded) << what;
        }
        ++uploads;
    }
    look();
    EXPECT_EQ(kept().uploads, uploads) << "nothing changed";
}

TEST_F(KeptMeshTest, AMeshThatChangesInEveryFrameIsStreamed) {
    Mesh& mesh = addGrid(11);
    look();
    std::vector<Vec2> vertices;
    for (int i = 0; i < mesh.numVertices(); ++i) vertices.push_back(mesh.vertex(i));
    for (const double shift : {2, 4, 6, 8}) {
        std::vector<Vec2> shifted = vertices;
        for (Vec2& vertex : shifted) vertex.x += shift;
        mesh.setVertices(shifted);
        const View view = look();
        EXPECT_EQ(view.at(-31 + shift, -20), CLEAR) << shift;
        EXPECT_EQ(view.at(-29 + shift, -20), RED) << shift;
    }
    EXPECT_EQ(kept().uploads, 1);
}

TEST_F(KeptMeshTest, ItsBuffersGoWithTheMeshOrWhenItIsNoLongerDrawn) {
    Mesh& going = addGrid(11);
    Mesh& hidden = addGrid(11);
    hidden.setX(10);
    renderer().drawFrame();
    EXPECT_EQ(kept().held, 2);

    going.removeSelf();
    step();
    renderer().drawFrame();
    EXPECT_EQ(kept().held, 1);

    hidden.setVisible(false);
    renderer().drawFrame();
    EXPECT_EQ(kept().held, 1) << "a frame undrawn";
    for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) renderer().drawFrame();
    EXPECT_EQ(kept().held, 0);
    hidden.setVisible(true);
    EXPECT_EQ(look().at(30, -20), GREEN);
}

TEST_F(KeptMeshTest, IsClippedByAContainerUprightOrTurned) {
    auto& container = scene.add<Container>(Vec2{60, 20});
    container.add<Mesh>(grid(11, 200)).setFillColor({1, 1, 1});
    EXPECT_EQ(inkOf(look().pixels), 60 * 20);
    EXPECT_EQ(kept().held, 1);

    container.setRotation(45);
    EXPECT_EQ(look().at(18, 18), WHITE);
    EXPECT_EQ(look().at(18, -18), CLEAR);
}

TEST_F(KeptMeshTest, ItsPixelsAreCountedAsThoseOfTheStreamedMeshWithinTheScreenAndItsClip) {
    engine().resize(400, 300);
    renderer().countPixels(true);
    const Rect screen = engine().screen().bounds();
    auto& container = scene.add<Container>(Vec2{40, 20});
    Mesh& streamed = container.add<Mesh>(grid(1, 60));
    Mesh& keptGrid = container.add<Mesh>(grid(11, 60));
    for (Mesh* mesh : {&streamed, &keptGrid}) mesh->setFillColor({1, 0, 0, 0.5});
    const auto drawn = [&](bool isKept) {
        streamed.setVisible(!isKept);
        keptGrid.setVisible(isKept);
        renderer().drawFrame();
        const PixelsDrawn pixels = renderer().pixelsDrawn();
        return pixels.blended + pixels.opaque;
    };
    const auto expectAlike = [&](const char* what) {
        const double expected = drawn(false);
        EXPECT_GT(expected, 0) << what;
        EXPECT_NEAR(drawn(true), expected, 1e-3) << what;
        EXPECT_EQ(kept().held, 1) << what;
    };
    container.setPosition(screen.center());
    expectAlike("clipped by a container");
    container.setWidth(400);
    container.setHeight(400);
    expectAlike("on the screen");
    container.setPosition({screen.xMin, screen.center().y});
    expectAlike("half off its left edge");
}

}  // namespace
}  // namespace dz
