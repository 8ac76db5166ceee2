/*
 * Checks how the level export turns the property-list physics of sprites and roads into JSON
 * bodies, and how it writes a sprite's record and copies its picture. The small builders at the
 * top make property-list entries in code, and casesDocument() prints some of them as a whole
 * sprite document. The fixture puts that text in the place of an asset file before a test makes a
 * sprite, and sprite() then points a sprite at one of its entries. A body can thus come from the
 * sprite's own physics, from the document's entry, or from both, and the tests tell these apart by
 * giving the two sides different values.
 */
#include "devtools/level_export/export_bodies.h"

#include <numbers>
#include <sstream>

#include "devtools/level_export/test_level_helper_export.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"
#include "level/load_level.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_sprite.h"
#include "support/engine/engine_test.h"
#include "support/level/plist_build.h"

namespace dz {
namespace {

using level_export::spriteBody;
using level_export::terrainBody;

constexpr const char* FOLDER = "assets/levels/import_brinoth";
constexpr const char* CASES = "cases.pshs";

// The points keep the order they are given in, which matters because the exported polygons are
// compared corner by corner.
LHObject points(std::initializer_list<Vec2> list) {
    LHArray array;
    for (const Vec2 p : list) array.addObject(lhPoint(p));
    return lhValue(array);
}

// The pairs in `more` are set after the defaults, so {"IsCircle", true} takes the place of the
// false above it. Without pairs the entry is neither circle nor rectangle, has no size, and has
// neither a "Fixture" nor a "ShapePoints" key.
LHDictionary shape(std::initializer_list<std::pair<std::string, LHObject>> more) {
    LHDictionary entry = lhDict({{"Name", lhValue("s")},
                                 {"Category", lhValue(1)},
                                 {"Mask", lhValue(65535)},
                                 {"Group", lhValue(0)},
                                 {"Density", lhValue(1.0)},
                                 {"Friction", lhValue(0.2)},
                                 {"Restitution", lhValue(0.0)},
                                 {"IsSensor", lhValue(false)},
                                 {"IsCircle", lhValue(false)},
                                 {"IsRectangle", lhValue(false)},
                                 {"LHWidth", lhValue(0.0)},
                                 {"LHHeight", lhValue(0.0)}});
    for (const auto& [key, value] : more) entry.setObjectForKey(value, key);
    return entry;
}

// In the tests below type 2 comes out as "dynamic", type 0 is the static one, and type 3 gives no
// body at all. With `handledByDocument` set, the sprite leaves its body to the entry of its
// document, and its own type and shapes no longer count.
LHDictionary physics(int type, std::initializer_list<LHObject> shapes, bool handledByDocument = false) {
    return lhDict({{"Type", lhValue(type)},
                   {"HandledBySH", lhValue(handledByDocument)},
                   {"SH_ComplexShapes", lhValue(lhList(shapes))},
                   {"FixedRot", lhValue(false)},
                   {"IsBullet", lhValue(false)},
                   {"CanSleep", lhValue(true)},
                   {"LinearDamping", lhValue(0.0)},
                   {"AngularDamping", lhValue(0.0)},
                   {"AngularVelocity", lhValue(0.0)},
                   {"GravityScale", lhValue(1.0)},
                   {"LinearVelocity", lhPoint({})}});
}

/// The rock of the set's document: one polygon, its outline in the picture's pixels.
const LHObject ROCK_OUTLINE = points({{10, 110}, {40, 20}, {100, 10}, {130, 110}});

/// A document of three entries: a rectangle, an entry without a body, and the rock.
std::string casesDocument() {
    // The original path is kept as text only. It need not exist on the disk, as the export uses
    // just its tail to look for the picture.
    const auto entry = [](Vec2 size, const LHDictionary& body, const char* original) {
        return lhValue(lhDict({{"TextureProperties", lhValue(lhDict({{"OriginalSize", lhPoint(size)}}))},
                               {"PhysicProperties", lhValue(body)},
                               {"OriginalImage", lhValue(original)}}));
    };
    // Read from the last corner to the first with y negated, the first and third are (-10, 5) and (10, -5).
    const LHObject rectangle =
        lhValue(shape({{"IsRectangle", lhValue(true)},
                       {"Fixture", lhValue(lhList({points({{0, 0}, {10, 5}, {0, 0}, {-10, -5}})}))}}));
    // The rock has its outline twice: as ShapePoints in the picture's pixels, and as one fixture
    // polygon of three points around the picture's centre with y turned over. The corner (10, 110)
    // of the 140 by 120 picture is (-60, 50) from the centre, and (-60, -50) in the fixture.
    const LHObject rock = lhValue(shape(
        {{"ShapePoints", ROCK_OUTLINE}, {"Fixture", lhValue(lhList({points({{-60, -50}, {-30, 40}, {30, 50}})}))}}));
    // Where the pictures lay when the document was made.
    const LHDictionary sprites =
        lhDict({{"rect", entry({20, 10}, physics(2, {rectangle}), "/home/maker/pictures/rect.png")},
                {"hidden", entry({20, 10}, physics(3, {rectangle}), "")},
                {"rock", entry({140, 120}, physics(0, {rock}), "/home/maker/game/src/res/site/rock.png")}});
    const LHDictionary document =
        lhDict({{"SHEETS_INFO", lhValue(lhList({lhValue(lhDict(
                                    {{"SheetName", lhValue("cases")}, {"Sheet_Sprites_Info", lhValue(sprites)}}))}))},
                {"SH_ANIMATIONS_LIST", lhValue(LHArray{})}});
    std::ostringstream text;
    // The outer tags are written by hand around what print() gives, to make a full property list
    // that the asset reader can take.
    text << "<plist version=\"1.0\">\n<dict>\n";
    document.print(text);
    text << "</dict>\n</plist>\n";
    return text.str();
}

class ExportBodiesTest : public EngineTest {
protected:
    ExportBodiesTest() {
        // The document is substituted under the same folder that the level path names, and before
        // any sprite looks for it. Were the two folders to differ, the entries would not be found.
        assets().substitute(fmt::format("{}/sprites/{}", FOLDER, CASES), casesDocument());
        load_level::setLevelPath(FOLDER);
    }

    /// A sprite of the set's crate, with these physics of its own, and of the cases document's `entry`.
    LHSprite& sprite(const LHDictionary& own, const std::string& entry = "rock") {
        // The sprite is first made as the crate of the set's own sheet, and is pointed at the
        // cases document only afterwards. It is thus built from the set's sheet picture, while the
        // export looks up the physics and the original picture under the new names.
        const LHDictionary node = lhDict({{"NodeType", lhValue("LHSprite")},
                                          {"UniqueName", lhValue("thing")},
                                          {"SHSceneName", lhValue("brinoth.pshs")},
                                          {"SHSheetName", lhValue("site")},
                                          {"SHSpriteName", lhValue("crate")},
                                          {"SheetImage", lhValue("site.png")},
                                          {"TextureProperties", lhValue(lhDict({{"Scale", lhPoint({1, 1})}}))},
                                          {"PhysicProperties", lhValue(own)}});
        LHSprite* made = LHSprite::spriteWithDictionary(stage(), node);
        EXPECT_TRUE(made);
        made->shSceneName = CASES;
        made->shSheetName = "cases";
        made->shSpriteName = entry;
        return *made;
    }
};

// Neither shape has points, so the sizes alone decide. A circle takes half its width, 64 giving a
// radius of 32, and a shape that is not a circle becomes a box of half sizes, 100 by 40 giving 50
// and 20, centred on the sprite.
TEST_F(ExportBodiesTest, ASpritesOwnShapesWithoutPointsGiveCirclesAndBoxesOfItsSizes) {
    const LHObject circle = lhValue(shape({{"IsCircle", lhValue(true)}, {"LHWidth", lhValue(64.0)}}));
    const LHObject box = lhValue(shape({{"LHWidth", lhValue(100.0)}, {"LHHeight", lhValue(40.0)}}));
    const std::optional<Json> body = spriteBody(sprite(physics(2, {circle, box})));
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["object_type"].text(), "dynamic");
    EXPECT_FALSE((*body)["handleBySH"].boolean(true));
    EXPECT_FALSE((*body)["isFixturesUnique"].boolean(true));
    const Json& fixtures = (*body)["fixtures"];
    ASSERT_EQ(fixtures.size(), 2U);
    EXPECT_DOUBLE_EQ(fixtures[0]["radius"].number(), 32);
    EXPECT_EQ(fixtures[1]["box"],
              Json::object({{"angle", 0}, {"x", 0}, {"y", 0}, {"halfWidth", 50}, {"halfHeight", 20}}));
    // The material stays as the editor wrote it.
    EXPECT_DOUBLE_EQ(fixtures[1]["density"].number(), 1);
    EXPECT_EQ(fixtures[1]["mask"].integer(), 65535);
}

TEST_F(ExportBodiesTest, OwnOutlinesThatAgreeWithTheDocumentsTakeItsOutlineAndOthersAreKeptAsTheyAre) {
    // `isUnique` tells whether the sprite's polygons are its own, and `polygons` which outline the
    // fixtures must then carry, as flat lists of x and y.
    struct Case {
        const char* what;
        LHArray fixture;
        Json polygons;
        bool isUnique;
    };
    // The rock's outline centred on its picture; and two triangles of the sprite's own, y negated.
    const Json centred = Json::array({Json::array({-60, 50, -30, -40, 30, -50, 60, 50})});
    const Json own = Json::array({Json::array({0, -10, 5, 0, -5, 0}), Json::array({0, 10, 5, 0, -5, 0})});
    const Case cases[] = {
        {"one polygon, as the document's", lhList({points({{1, 1}, {2, 2}, {3, 1}})}), centred, false},
        {"two polygons for the document's one",
         lhList({points({{0, 10}, {5, 0}, {-5, 0}}), points({{0, -10}, {5, 0}, {-5, 0}})}), own, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The friction of 0.9 differs from the 0.2 in the document's rock, so it shows whose
        // material a fixture has. It stays the sprite's own even where the outline is the
        // document's.
        const LHObject shapeOfItsOwn = lhValue(shape({{"Friction", lhValue(0.9)}, {"Fixture", lhValue(c.fixture)}}));
        const std::optional<Json> body = spriteBody(sprite(physics(2, {shapeOfItsOwn})));
        ASSERT_TRUE(body);
        // The sprite's own body keys: dynamic, where the document's rock is static.
        EXPECT_EQ((*body)["object_type"].text(), "dynamic");
        EXPECT_EQ((*body)["isFixturesUnique"].boolean(), c.isUnique);
        Json polygons = Json::array();
        for (const Json& fixture : (*body)["fixtures"].items()) {
            polygons.push(fixture["polygon"]);
            EXPECT_DOUBLE_EQ(fixture["friction"].number(), 0.9);
        }
        EXPECT_EQ(polygons, c.polygons);
    }
}

// The sprite itself has type 0 and no shapes, so the dynamic body with one fixture can only be
// that of the entry "rect".
TEST_F(ExportBodiesTest, ASpriteLeftToItsDocumentTakesTheDocumentsBodyWithItsSignedHalfSizes) {
    const std::optional<Json> body = spriteBody(sprite(physics(0, {}, true), "rect"));
    ASSERT_TRUE(body);
    EXPECT_TRUE((*body)["handleBySH"].boolean());
    EXPECT_FALSE((*body)["isFixturesUnique"].boolean(true));
    EXPECT_EQ((*body)["object_type"].text(), "dynamic");
    ASSERT_EQ((*body)["fixtures"].size(), 1U);
    // The half sizes are taken from the first and third corners as read: (10 - -10) / 2 is 10, and
    // (-5 - 5) / 2 is -5. The sign is kept, so a height below zero is the right result here.
    EXPECT_EQ((*body)["fixtures"][0]["box"],
              Json::object({{"angle", 0}, {"x", 0}, {"y", 0}, {"halfWidth", 10}, {"halfHeight", -5}}));

    // No body comes out in either case: first the document's entry is of type 3, then the sprite's
    // own physics are, though both have a shape.
    EXPECT_FALSE(spriteBody(sprite(physics(0, {}, true), "hidden")));
    EXPECT_FALSE(spriteBody(sprite(physics(3, {lhValue(shape({}))}))));
}

TEST_F(ExportBodiesTest, ARoadsFixtureTypeComesFromItsOptionsEdgeFirst) {
    const struct {
        const char* options;
        int type;
        std::optional<std::string> fixtureType;
    } cases[] = {
        {"prop,track=a.png,isEdge=1,isRect=1", 0, "edge"}, {"prop,track=a.png,isRect=1,isCircle=1", 0, "box"},
        {"prop,track=a.png,isCircle=1", 1, "circle"},      {"prop,track=a.png,isEdge=0", 2, "polygon"},
        {"prop,track=a.png,isEdge=1", 3, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const LHDictionary node =
            lhDict({{"PhysicsProperties", lhValue(lhDict({{"Type", lhValue(c.type)}, {"Friction", lhValue(0.7)}}))}});
        // The text is parsed as an action named "prop" with its values, and at() throws if the
        // name is not there.
        TrackOptions options{.values = parseOnLoadActions(c.options).at("prop"), .isBezierTrack = true};
        auto& track = stage().add<LHBezierTrack>(node, options);
        const std::optional<Json> body = terrainBody(track);
        ASSERT_EQ(body.has_value(), c.fixtureType.has_value());
        if (!body) continue;
        EXPECT_EQ((*body)["fixture_type"].text(), *c.fixtureType);
        ASSERT_EQ((*body)["fixtures"].size(), 1U);
        // Only the friction was given, so the other settings show what a missing key becomes: zero
        // for the numbers and false for the sensor.
        EXPECT_EQ((*body)["fixtures"][0], Json::object({{"bounce", 0},
                                                        {"category", 0},
                                                        {"density", 0},
                                                        {"friction", 0.7},
                                                        {"group_index", 0},
                                                        {"is_sensor", false},
                                                        {"mask", 0}}));
    }
}

TEST_F(ExportBodiesTest, ASpriteRecordCutsItsColourAndKeepsItsMirroringApartFromItsScale) {
    // The list of levels is empty, so the page has none to export and serves only for its method.
    const auto page = TestBase::create<TestLevelHelperExport>(std::nullopt, std::vector<std::string>{});
    LHSprite& thing = sprite(physics(3, {}));
    thing.setFillColor({1, 0.5, 0, 1});
    thing.setAlpha(0.5);
    thing.setScaleXY({-0.5, 1});
    thing.setRotation(90);
    thing.spriteInfo->setObjectForKey(lhValue(lhDict({{"TagName", lhValue("END")}, {"Scale", lhPoint({1, 1})}})),
                                      "TextureProperties");
    thing.ensure<LevelObject>().lhUserCustomInfo = {{"onLoad", ""}, {"onTouch", ""}};
    const Json record = page->spriteToData(thing);
    // The parts are cut and not rounded: 0.5 * 255 is 127.5, which is written as 7f where rounding
    // would give 80. The alpha of 0.5 comes last, after red, green and blue.
    EXPECT_EQ(record["color"].text(), "ff7f007f");
    // The x scale of -0.5 is split into a flip and a plain 0.5. The scale of (1, 1) in the
    // sprite's data has no part in this.
    EXPECT_TRUE(record["flip_h"].boolean());
    EXPECT_FALSE(record["flip_v"].boolean(true));
    EXPECT_DOUBLE_EQ(record["xScale"].number(), 0.5);
    EXPECT_DOUBLE_EQ(record["rotation"].number(), std::numbers::pi / 2);
    // The tag's name is turned into a number, "END" giving 2.
    EXPECT_EQ(record["tag"].integer(), 2);
    // Both actions are empty texts, so the whole key is left out, as is the body of a sprite of
    // type 3.
    EXPECT_FALSE(record.has("custom_info"));
    EXPECT_FALSE(record.has("physic_properties"));
    page->removeSelf();
}

TEST_F(ExportBodiesTest, ASpritesPictureComesFromTheFirstSourceFolderThatHoldsTheTailOfItsOriginalPath) {
    const ScratchFolder sources;
    ASSERT_TRUE(std::filesystem::create_directories(sources.path() / "res/site"));
    ASSERT_TRUE(disk::write(sources.path() / "res/site/rock.png", "rock picture"));
    const auto page = TestBase::create<TestLevelHelperExport>(std::nullopt, std::vector<std::string>{});
    // The first folder does not exist, so the search has to go on to the second to find
    // res/site/rock.png.
    page->imageSourceFolders = {sources.path() / "missing", sources.path()};
    // Capturing starts just before the first copy and lasts until GetCapturedStdout() below, so
    // the text checked there is from these three calls.
    testing::internal::CaptureStdout();

    EXPECT_TRUE(page->copySpriteImage(sprite(physics(3, {})), "rock_copied.png"));
    EXPECT_EQ(file_util::read("levels_export/vesu_brinoth/cases/cases/rock.png"), "rock picture");
    // A picture that is there already, or whose original lay outside a project's sources, is not copied.
    ASSERT_TRUE(file_util::write("rock_copied.png", "kept"));
    EXPECT_FALSE(page->copySpriteImage(sprite(physics(3, {})), "rock_copied.png"));
    // The path of "rect" has no part that could be looked up under a source folder, unlike that of
    // the rock, which goes through src/res/site.
    EXPECT_FALSE(page->copySpriteImage(sprite(physics(3, {}), "rect"), "rect_copied.png"));
    EXPECT_FALSE(file_util::exists("levels_export/vesu_brinoth/cases/cases/rect.png"));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("res/site/rock.png"));
    page->removeSelf();
}

}  // namespace
}  // namespace dz
