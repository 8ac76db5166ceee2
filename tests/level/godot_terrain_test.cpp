/*
 * Checks terrain built from a mesh and a curve: where its body lies, how a copy and a new material
 * behave, and how road textures repeat. The fixture puts one hill at (1000, 500), stretched to
 * twice its width, and the text constants supply its ground or track. Expected places follow from
 * the record: the 400 wide mesh spans x from 1000 to 1800, and its depth of 1000 spans y from 500
 * to 1500.
 */
#include "engine/physics/physics.h"
#include "graphics/image.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_joint.h"
#include "support/level/export_test.h"

namespace dz {
namespace {

const std::string EARTH = "assets/levels/godot/soils/earth.png";
const std::string GRASS = "assets/levels/godot/soils/grass.png";
/// 400 wide and 1000 deep, with its top left corner on the record's position.
const std::string MESH = "'mesh': [[0, 0, 400, 0, 400, 1000, 0, 1000], [1, 2, 3, 1, 3, 4, 1, 1, 2], [], [4]]";
const std::string GROUND =
    "'ground': {'color': 'ffffffff', 'res_path': '" + EARTH + "', 'wh': [600, 300], " + MESH + "}";
const std::string TRACK = "'track': {'color': 'ffffffff', 'mesh': [{" + MESH + "}]}";

class GodotTerrainTest : public ExportTest {
protected:
    // Each call replaces the loader, while terrain from an earlier call stays on the stage until
    // it is removed.
    GodotTerrain& terrain(const std::string& parts, const std::string& fixtureType, const std::string& others = {}) {
        loader =
            build(fmt::format("{{'name': 'hill', 'x': 1000, 'y': 500, 'xScale': 2, 'yScale': 1, {}, "
                              "'curve': [[0, 0, 0, 0, 0, 0], [400, 100, 0, 0, 0, 0]], 'physic_properties': "
                              "{{'object_type': 'static', 'fixture_type': '{}', 'fixtures': [{{}}]}}}}{}",
                              parts, fixtureType, others));
        loader->addPhysics();
        return *loader->spriteWithUniqueName("hill")->as<GodotTerrain>();
    }

    std::unique_ptr<GodotLoader> loader;
};

TEST_F(GodotTerrainTest, TheBodyLiesWhereTheTerrainIsDrawn) {
    struct Case {
        std::string parts, type;
        double surface;
    };
    // At x = 1200 the ray meets the hill 200 / 2 = 100 along its curve, which has dropped 100 *
    // 100 / 400 = 25 there. A surface of 525 thus means that the body follows the curve, and 500
    // that it follows the flat top of the mesh.
    for (const auto& [parts, type, surface] :
         {Case{GROUND, "polygon", 500}, Case{GROUND, "box", 500}, Case{GROUND + "," + TRACK, "edge", 525},
          Case{TRACK, "polygon", 525}, Case{TRACK, "track", 500}}) {
        GodotTerrain& hill = terrain(parts, type);
        EXPECT_THAT(hill.contentBounds(), IsNear(Rect{1000, 500, 1800, 1500}));
        EXPECT_THAT(physics().rayCast({1200, 0}, {1200, 900}).at(0).position, IsNear(Vec2{1200, surface}, 2)) << type;
        EXPECT_EQ(hill.fixtureMaterial().filter.groupIndex, -11);
        // Clears this hill away, or the next ray could hit it first.
        loader->removeSelf();
    }
}

TEST_F(GodotTerrainTest, JointsAreAnchoredFromTheRecordsPositionRatherThanTheCentre) {
    terrain(GROUND, "polygon",
            "," + sprite("gate", {1010, 500}, body("dynamic")) +
                ", {'joint': true, 'name': 'hinge', 'type': 'pivot', 'a': 'hill', 'b': 'gate', 'anchor_a': [10, 0]}");
    // The anchor is 1000 + 10, so the stretch of 2 does not apply to it. The middle of the drawn
    // hill is at x = 1400.
    EXPECT_THAT(loader->jointWithUniqueName("hinge")->getAnchorA(), IsNear(Vec2{1010, 500}, 1e-2));
}

TEST_F(GodotTerrainTest, ACopyIsCutOffAndHasNoBody) {
    auto& copy = stage().add<GodotTerrain>(terrain(GROUND, "polygon").godotData(),
                                           TerrainOptions{.nophysic = true, .groundHeightOffset = 256});
    copy.createPhysicObjectForSprite();
    EXPECT_FALSE(copy.body());
    // The cut fits the curve's lowest point plus the offset: 500 + 100 + 256 = 856. The ground
    // inside keeps its full depth, as the next check shows.
    EXPECT_THAT(copy.contentBounds(), IsNear(Rect{1000, 500, 1800, 856}));
    EXPECT_THAT(copy.ground()->contentBounds(), IsNear(Rect{1000, 500, 1800, 1500}));
}

TEST_F(GodotTerrainTest, ANewMaterialShowsAtItsOwnSizeAndLeavesTheOldTextureToOthers) {
    GodotTerrain& other = terrain(GROUND, "edge");
    GodotTerrain& hill = terrain(GROUND + "," + TRACK, "edge");
    images().setImageInfo(CRATE, {300, 300});
    hill.changeMaterial({.track = GRASS, .ground = CRATE});

    // The ground's recorded size of 600 by 300 is divided by the new picture's 300 by 300, giving
    // 2 and 1.
    EXPECT_EQ(hill.ground()->effect()->number("tilingX"), 2);
    EXPECT_EQ(hill.ground()->effect()->number("tilingY"), 1);
    EXPECT_EQ(other.ground()->texture(), images().getCachedTexture(EARTH));
    // Stops the test here if the count is off, as the lines below index the first piece.
    ASSERT_EQ(hill.trackPieces().size(), 1u);
    EXPECT_EQ(hill.trackPieces()[0]->textureName(), GRASS);
    EXPECT_THAT(hill.trackPieces()[0]->contentBounds().center(), IsNear(Vec2{1400, 550}));
}

TEST_F(GodotTerrainTest, ALowerRoadRepeatsItsTextureLessOften) {
    images().setImageInfo(GRASS, {300, 100});
    const std::vector<Vec2> line{{0, 0}, {600, 0}};
    // The picture is 300 by 100 and the road 50 high. One repeat over 600 fits 300 * 100 / 50 =
    // 600, so halving the height doubles the length of a tile.
    EXPECT_EQ(createRoadMesh(stage(), line, GRASS, 50).uv(3).x, 1);
    // A straight line to the right has one facing, so one mesh is made although two of the four
    // textures are given.
    EXPECT_EQ(createDirectionalRoadMeshes(stage(), line, {GRASS, "", "", GRASS}).numChildren(), 1);
}

}  // namespace
}  // namespace dz
