/*
 * Builds pieces of road in two ways and checks their geometry, bodies and pixels: one lays a
 * textured band and the ground under it along a Bezier path, the other shows a picture shaped by a
 * JSON description. The path is first sampled into points, and band and ground follow those
 * points, so the sampling tests come before the rest. Adding a piece to the stage prepares its
 * physics values, but its body exists only after createGroundPhysics. y grows downwards, so the
 * ground lies at larger y than the path. The last tests draw packaged pieces and read single
 * pixels.
 */
#include <cmath>

#include "engine/display/mesh.h"
#include "engine/physics/physics.h"
#include "foundation/storage/file_util.h"
#include "graphics/image.h"
#include "graphics/road/bezier_mesh_road.h"
#include "graphics/road/image_mesh_road.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using Path = BezierMeshRoad::Path;
using testing::ElementsAre;

// A std::string is made from these only explicitly, which is why the options below wrap them in
// std::string(...).
constexpr std::string_view TRACK = "assets/levels/godot/track/300.png";
constexpr std::string_view GROUND = "assets/levels/godot/ground/100.png";

/// A node whose handles lie on its anchor: a straight segment to the next.
BezierMeshRoad::PathNode corner(double x, double y) {
    return {{x, y}, {x, y}, {x, y}};
}

// True for an empty list as well, so a test that needs points to be there has to check their
// number separately.
bool allFinite(const std::vector<Vec2>& points) {
    return std::ranges::all_of(points, &Vec2::isFinite);
}

TEST(EvenSpacing, PointsLieSpacedAlongTheCurveAndEveryAnchorIsAmongThem) {
    struct Case {
        Path path;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {{corner(5, 5)}, {{5, 5}}},
        {{corner(0, 0), corner(10, 0)}, {{0, 0}, {10, 0}}},
        {{corner(0, 0), corner(100, 0)}, {{0, 0}, {24, 0}, {48, 0}, {72, 0}, {96, 0}, {100, 0}}},
        // The count starts again at each anchor.
        {{corner(0, 0), corner(30, 0), corner(30, 30)}, {{0, 0}, {24, 0}, {30, 0}, {30, 24}, {30, 30}}},
        // A spaced point on an anchor is not given twice.
        {{corner(0, 0), corner(48, 0)}, {{0, 0}, {24, 0}, {48, 0}}},
        // Repeated nodes make segments of no length, which are left out.
        {{corner(0, 0), corner(0, 0), corner(50, 0), corner(50, 0)}, {{0, 0}, {24, 0}, {48, 0}, {50, 0}}},
        {{corner(7, 7), corner(7, 7)}, {{7, 7}}},
    };
    for (const Case& test : cases) {
        const std::vector<Vec2> points = BezierMeshRoad::calculateEvenlySpacedPoints(test.path, 24);
        // Stops the test on a wrong count, because the loop below indexes the expected points by
        // the position of the actual ones.
        ASSERT_EQ(points.size(), test.points.size()) << test.path.size();
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_THAT(points[i], IsNear(test.points[i], 1e-6)) << i;
    }
    // A path of no nodes has no anchor to give back, so the result is empty; a single node, as in
    // the first case, still gives its anchor.
    EXPECT_TRUE(BezierMeshRoad::calculateEvenlySpacedPoints({}, 24).empty());
}

TEST(EvenSpacing, ACurveIsSampledAtItsOwnLength) {
    // A quarter circle, near enough, of radius 100: about 157 long.
    const Path arc{{{0, 0}, {55.2, 0}, {0, 0}}, {{100, 100}, {100, 100}, {100, 44.8}}};
    // With 24 between points, 157 units hold six whole steps, up to 144. The start, those six and
    // the end anchor make eight points.
    const std::vector<Vec2> points = BezierMeshRoad::calculateEvenlySpacedPoints(arc, 24);
    ASSERT_EQ(points.size(), 8u);  // six spaced points, then the anchor 13 further on
    // The last gap is left out, since it is the shorter remainder before the anchor. The distances
    // are chords, a little shorter than the curve between the points: 24 along a radius of 100
    // gives about 23.94, hence the tolerance.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) EXPECT_NEAR(points[i - 1].distanceTo(points[i]), 24, 0.5);
    EXPECT_THAT(points.back(), IsNear(Vec2{100, 100}));
}

class RoadBlocksTest : public EngineTest {};

// Without a data file the road uses a built-in path from (0, 0) to (300, 0). The physics values
// are read first, then the road is moved and its body made, so that the body is tested away from
// the origin.
TEST_F(RoadBlocksTest, ABlockHasABandOverItsGroundAndABodyOnlyWhenAsked) {
    auto& road = stage().add<BezierMeshRoad>(
        BezierMeshRoad::Options{.groundHeight = 500, .track = std::string(TRACK), .ground = std::string(GROUND)});
    const std::vector<Vec2>& points = road.points();
    ASSERT_GE(points.size(), 13u);
    EXPECT_THAT(points.front(), IsNear(Vec2{0, 0}));
    EXPECT_THAT(points.back(), IsNear(Vec2{300, 0}));
    ASSERT_TRUE(road.track() && road.ground());
    // Child 0 is drawn first, so the band covers the upper edge of the ground.
    EXPECT_EQ(road.indexOf(*road.ground()), 0);
    // The band has two vertices for a point, one on either side of the path, and two triangles for
    // a gap between points. Fourteen points would give 28 vertices and 13 * 6 = 78 indices.
    EXPECT_EQ(road.track()->numVertices(), int(2 * points.size()));
    EXPECT_EQ(road.track()->indices().size(), 6 * (points.size() - 1));
    EXPECT_EQ(road.track()->textureName(), TRACK);
    EXPECT_EQ(road.ground()->textureName(), GROUND);
    // The ground's texture repeats at its own size.
    EXPECT_NEAR(road.ground()->effect()->number("tilingX"), road.ground()->width() / 256, 1e-9);

    const auto& physics = road.groundPhysics();
    ASSERT_TRUE(physics);
    EXPECT_EQ(physics->indices.size() % 3, 0u);
    EXPECT_TRUE(allFinite(physics->vertices));
    // The physics vertices are relative to the ground mesh, so its y is added to compare them with
    // the path's points, which are in the road's own coordinates. The bottom is measured from the
    // lowest point of the path, not from its ends.
    const double bottom = std::ranges::max(physics->vertices, {}, &Vec2::y).y + road.ground()->y();
    EXPECT_NEAR(bottom, std::ranges::max(points, {}, &Vec2::y).y + 500, 1e-9);
    EXPECT_EQ(physics->friction, 1);
    EXPECT_EQ(physics->density, 0.2);

    EXPECT_FALSE(road.body());
    // The position is set before the body is made. The probes below are given in the road's
    // coordinates and converted, because the body answers for places in content coordinates.
    road.setPosition({400, 300});
    road.createGroundPhysics();
    ASSERT_TRUE(road.body());
    // The ground under the path is solid where the road now stands; the air above it is not.
    EXPECT_TRUE(road.body()->contains(road.localToContent({150, 60})));
    // Well inside the 500 units of ground; the last probe, at 560, is past its bottom edge.
    EXPECT_TRUE(road.body()->contains(road.localToContent({20, 400})));
    EXPECT_FALSE(road.body()->contains(road.localToContent({150, -60})));
    EXPECT_FALSE(road.body()->contains(road.localToContent({150, 560})));

    // Band and ground stand above the road's origin: its top left is the band's, half its height over the path.
    const Rect box = road.contentBounds();
    EXPECT_THAT(road.getLeftTop(), IsNear(box.topLeft()));
    EXPECT_LT(road.getLeftTop().y, 300);
}

TEST_F(RoadBlocksTest, AnOpenGroundEndsWithTwoCornersAtTheBottomAndAClosedRoadWithNone) {
    auto& road = stage().add<BezierMeshRoad>(BezierMeshRoad::Options{});
    const std::vector<Vec2> points =
        BezierMeshRoad::calculateEvenlySpacedPoints({corner(0, 0), corner(100, -50), corner(200, 0)}, 10);
    // The lowest point of the path is at y 0, so the two added corners lie at 300, straight below
    // the first and last points. That keeps the box exactly as wide as the path, 0 to 200.
    TiledMesh& open = road.createGroundMesh(points, std::string(GROUND), 8, 300, false);
    const Rect box = open.contentBounds();
    EXPECT_NEAR(box.yMax, 300, 1e-9);
    EXPECT_NEAR(box.xMin, 0, 1e-9);
    EXPECT_NEAR(box.xMax, 200, 1e-9);

    const std::vector<Vec2> ring{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // A closed ring is its own outline: the height of 300 is not used, the box ends at the ring's
    // own 100, and four corners are filled by two triangles.
    TiledMesh& closed = road.createGroundMesh(ring, std::string(GROUND), 2, 300, true);
    EXPECT_NEAR(closed.contentBounds().yMax, 100, 1e-9);
    EXPECT_EQ(closed.indices().size(), 6u);

    RoadMesh& band = road.createRoadMesh(ring, std::string(TRACK), 20, true);
    // Closing the band repeats one pair of vertices at the seam, so four points give ten vertices
    // and four gaps. The open strip over the same points has eight vertices and three gaps.
    EXPECT_EQ(band.numVertices(), 2 * 4 + 2);
    EXPECT_EQ(band.indices().size(), 6u * 4);
    RoadMesh& strip = road.createRoadMesh(ring, std::string(TRACK), 20, false);
    EXPECT_EQ(strip.numVertices(), 2 * 4);
    EXPECT_EQ(strip.indices().size(), 6u * 3);
}

// A segment of no length has no direction, and dividing by its length would give 0/0. One such
// value would spread from the points to the band's vertices and the ground's outline, so all three
// are checked before the body is made from them.
TEST_F(RoadBlocksTest, RepeatedPointsGiveNoNotANumber) {
    // A path whose nodes repeat, whose segments would have had no length.
    file_util::write("twice.json",
                     "[[[[0,0],[0,0],[0,0]],[[0,0],[0,0],[0,0]],[[120,-40],[150,-40],[80,-40]],"
                     "[[120,-40],[120,-40],[120,-40]],[[240,0],[240,0],[200,0]]]]");
    auto& road = stage().add<BezierMeshRoad>(BezierMeshRoad::Options{.data = "twice.json",
                                                                     .baseDir = Directory::Documents,
                                                                     .track = std::string(TRACK),
                                                                     .ground = std::string(GROUND)});
    EXPECT_TRUE(allFinite(road.points()));
    // Neighbours must differ, which is what keeps each gap of the band at some length. Points
    // further apart in the list may still coincide.
    for (std::size_t i = 1; i < road.points().size(); ++i) EXPECT_NE(road.points()[i - 1], road.points()[i]);
    std::vector<Vec2> band;
    for (int i = 0; i < road.track()->numVertices(); ++i) band.push_back(road.track()->vertex(i));
    EXPECT_TRUE(allFinite(band));
    EXPECT_TRUE(allFinite(road.groundPhysics()->vertices));
    road.createGroundPhysics();
    EXPECT_TRUE(road.body());
}

// A road needs at least one segment with length. The error carries the file's name, since the same
// loader serves any path file and the caller has to know which one to mend.
TEST_F(RoadBlocksTest, APathFileWithoutAPathOfSomeLengthIsRefusedNamingIt) {
    // No paths; a first path of no nodes; one node; nodes that all lie on one point.
    for (const char* text : {"[]", "[[]]", "[[[[5,5],[5,5],[5,5]]]]", "[[[[0,0],[0,0],[0,0]],[[0,0],[0,0],[0,0]]]]"}) {
        file_util::write("broken.json", text);
        // The matcher calls the function itself in order to catch what it throws, so adding the
        // road is wrapped in a lambda. It needs no capture: it uses nothing local to the test.
        EXPECT_THAT(
            [] {
                stage().add<BezierMeshRoad>(BezierMeshRoad::Options{.data = "broken.json",
                                                                    .baseDir = Directory::Documents,
                                                                    .track = std::string(TRACK),
                                                                    .ground = std::string(GROUND)});
            },
            testing::ThrowsMessage<Error>(testing::HasSubstr("broken.json")))
            << text;
    }
}

// Asking for the material already in place must leave the band's texture and the cached one the
// same object, not an equal copy loaded again. The road here has a track and no ground picture,
// which the second half of the test uses.
TEST_F(RoadBlocksTest, ChangingToTheSameMaterialDoesNothing) {
    auto& road = stage().add<BezierMeshRoad>(BezierMeshRoad::Options{.track = std::string(TRACK)});
    RoadMesh& band = *road.track();
    const TextureRef before = band.texture();
    band.changeMaterial(MeshMaterial::listed(std::string(TRACK)));
    EXPECT_EQ(band.texture(), before);
    EXPECT_EQ(images().getCachedTexture(TRACK), before);
    EXPECT_FALSE(road.ground());
    EXPECT_FALSE(road.groundPhysics());
    // With no ground there are no physics values, and the call passes without making a body.
    road.createGroundPhysics();
    EXPECT_FALSE(road.body());
}

class ImageRoadTest : public EngineTest {
protected:
    /// A picture of 400 by 200 in the documents, and its description.
    void describe(std::string_view description) {
        // The bitmap has just 40 by 20 pixels; the 400 by 200 comes from the description. A piece
        // that took its size from the pixels would fail the size checks below. The two files share
        // the name before the extension, and the tests pass only the picture's path.
        file_util::write("piece.png", Bitmap(40, 20, {.r = 200, .a = 255}).encodePng());
        file_util::write("piece.json", description);
    }
};

// The picture is 200 high and 300 is asked for, so 100 has to be added. Rows 180 and 200 move down
// by it to 280 and 300, rows 0 and 100 stay, and the band from 100 to 180 takes up the difference.
TEST_F(ImageRoadTest, RowsBelowTheLastButOneMoveDownAndTheBandAboveStretches) {
    describe(R"({"width": 400, "height": 200, "meshY": [0, 100, 180, 200]})");
    auto& piece = stage().add<ImageMeshRoad>(
        "piece.png", ImageMeshRoad::Options{.baseDir = Directory::Documents, .height = 300, .uvRange = {0, 0.5, 1, 1}});
    auto* mesh = dynamic_cast<Mesh*>(&piece.view());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->numVertices(), 8);
    std::vector<double> rows, vs;
    // Vertices come in pairs, left then right, so a step of two visits one row at a time.
    for (int i = 0; i < 8; i += 2) {
        rows.push_back(mesh->vertex(i).y - mesh->vertex(0).y);
        vs.push_back(mesh->uv(i).y);
        EXPECT_EQ(mesh->vertex(i + 1).x - mesh->vertex(i).x, 400);
    }
    EXPECT_THAT(rows, ElementsAre(0, 100, 280, 300));
    // Texture rows follow the unstretched heights: v is 0.5 + 0.5 * y / 200, which gives 0.95 for
    // row 180 although that row now stands at 280. This is what keeps the lower part of the
    // picture undistorted.
    EXPECT_THAT(vs, ElementsAre(0.5, 0.75, 0.95, 1));
    // Each band is two triangles over its four corners, and neighbouring bands share the pair of
    // vertices between them.
    EXPECT_THAT(mesh->indices(), ElementsAre(0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6, 6, 5, 7));
    EXPECT_THAT(piece.view().position(), IsNear(Vec2{0, 0}));
    EXPECT_EQ(piece.view().size(), (Vec2{400, 300}));
}

TEST_F(ImageRoadTest, TheBoxAndTheSnappingPointStandAboveThePicture) {
    describe(R"({"width": 400, "height": 200})");
    auto& piece =
        stage().add<ImageMeshRoad>("piece.png", ImageMeshRoad::Options{.baseDir = Directory::Documents, .height = 900});
    // Without meshY there are no rows to move, so the view is a plain picture and the requested
    // height of 900 has no effect.
    EXPECT_FALSE(dynamic_cast<Mesh*>(&piece.view()));
    EXPECT_EQ(piece.view().size(), (Vec2{400, 200}));
    const auto& physics = piece.boxPhysics();
    ASSERT_TRUE(physics);
    EXPECT_THAT(physics->box.center, IsNear(Vec2{0, -18.824}));
    EXPECT_EQ(physics->box.halfWidth, 200);
    EXPECT_EQ(physics->box.halfHeight, 100);
    EXPECT_EQ(physics->type, BodyType::Static);
    EXPECT_THAT(piece.leftTop(), IsNear(Vec2{-200, -100 - 64 - 18.824}));
    piece.setPosition({1000, 500});
    // leftTop is relative to the piece, getLeftTop adds where it stands: 1000 - 200 = 800 across.
    EXPECT_THAT(piece.getLeftTop(), IsNear(Vec2{800, 500 - 100 - 64 - 18.824}));
    piece.createGroundPhysics();
    ASSERT_TRUE(piece.body());
    // The box reaches from 381.176 to 581.176 down the stage. The first probe is 5 inside its top
    // right corner; the second, at 590, is still on the picture but below the raised box.
    EXPECT_TRUE(piece.body()->contains({1000 + 195, 500 - 18.824 - 95}));
    EXPECT_FALSE(piece.body()->contains({1000, 500 + 90}));
}

// The offsets are added to the default placing, not put in its place: y is 20 - 18.824. They carry
// the snapping point along, from -200 to -190 across.
TEST_F(ImageRoadTest, OffsetsAndBodyValuesComeFromTheDescription) {
    describe(R"({"width": 400, "height": 200, "offsetX": 10, "offsetY": 20, "bodyType": "kinematic",
                 "friction": 0.5, "bounce": 0, "filter": {"groupIndex": -3}})");
    auto& piece = stage().add<ImageMeshRoad>("piece.png", ImageMeshRoad::Options{.baseDir = Directory::Documents});
    const auto& physics = piece.boxPhysics();
    EXPECT_THAT(physics->box.center, IsNear(Vec2{10, 20 - 18.824}));
    EXPECT_EQ(physics->type, BodyType::Kinematic);
    EXPECT_EQ(physics->friction, 0.5);
    EXPECT_EQ(physics->bounce, 0);
    EXPECT_EQ(physics->filter.groupIndex, -3);
    EXPECT_THAT(piece.leftTop(), IsNear(Vec2{-190, -80 - 64 - 18.824}));
}

TEST_F(ImageRoadTest, ThePackagedBridgeReadsItsOwnDescription) {
    auto& piece = stage().add<ImageMeshRoad>("assets/levels/godot/image_road/bridge.png");
    EXPECT_TRUE(dynamic_cast<Mesh*>(&piece.view()));
    EXPECT_EQ(piece.view().size(), (Vec2{720, 120}));
    // Its description moves the box back onto the picture.
    EXPECT_THAT(piece.boxPhysics()->box.center, IsNear(Vec2{0, 0}, 1e-9));
}

/// The packaged block drawn on a screen of one pixel to a unit, the middle of its path at (0, 0).
class RoadPixelsTest : public PixelTest {
protected:
    RoadPixelsTest() : PixelTest({.pixelWidth = 2048, .pixelHeight = 2732}) {}
};

TEST_F(RoadPixelsTest, TheBandLiesOnThePathWithItsRoadBelowAndTheGroundUnderIt) {
    // The path runs from x -150 to 150 on the view, and its crest touches the centre, so the
    // probes at x 0 measure straight up and down from the path.
    auto& road = scene.add<BezierMeshRoad>(
        BezierMeshRoad::Options{.groundHeight = 200, .track = std::string(TRACK), .ground = std::string(GROUND)});
    // The hump's crest is 22.5 above its ends.
    road.setPosition({-150, 22.5});
    const View view = look();
    // Clear above the band; the band's asphalt just below the path; then the ground's earth, opaque all the way down.
    EXPECT_THAT(view.at(0, -45), Looks(CLEAR));
    EXPECT_THAT(view.at(0, 9), Looks({109, 115, 144, 255}, 6));
    // Earth is recognised by red exceeding blue, which holds whichever grain of the texture is
    // hit. The sum is an int, so it can't wrap round as an 8-bit channel would.
    for (const double y : {40.0, 49.0}) {
        const Pixel earth = view.at(0, y);
        EXPECT_EQ(earth.a, 255) << y;
        EXPECT_GT(earth.r, earth.b + 30) << y;
    }
}

TEST_F(RoadPixelsTest, TheBridgeShowsItsDeckAboveItsBeam) {
    auto& piece = scene.add<ImageMeshRoad>("assets/levels/godot/image_road/bridge.png");
    EXPECT_EQ(piece.view().size(), (Vec2{720, 120}));
    const View view = look();
    // The deck is told by its warm tone, 45 above the centre, and the beam by its grey-blue at the
    // centre itself, with a wide tolerance.
    const Pixel deck = view.at(0, -45), beam = view.at(0, 0);
    EXPECT_EQ(deck.a, 255);
    EXPECT_GT(deck.r, deck.b + 60);
    EXPECT_THAT(beam, Looks({102, 112, 138, 255}, 30));
}

}  // namespace
}  // namespace dz
