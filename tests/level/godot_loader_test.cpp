/*
 * Builds levels from small exports written as text and checks the objects, bodies and errors that
 * come out. The usual path is a record made by the fixture's helpers, then build, then a look-up
 * by name or tag, and addPhysics where a body is needed. Later tests go below that path: they hand
 * whole files to the loader, or text to the decoder and the reader, to check the bounds on size
 * and count. Several failure tests end by checking that the stage is empty, so a refused level
 * must leave nothing behind.
 */
#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "level/godot/godot_animated_sprite.h"
#include "level/godot/godot_node.h"
#include "level/godot/records/record_reader.h"
#include "support/level/export_test.h"

namespace dz {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps the order and the duplicates of the list, since the tests compare both.
std::vector<std::string> namesOf(const ObjectList& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(levelObject(*object).lhUniqueName);
    return names;
}

class GodotLoaderTest : public ExportTest {
protected:
    /// Four frames of 100 ms, each as wide as its number.
    GodotAnimatedSprite& animated(const std::string& textureType, const std::string& more) {
        std::string frames;
        for (int i = 1; i <= 4; ++i) {
            // The width doubles as the frame's number, so a test can tell which frame is showing
            // from width() alone. The comma goes before each frame but the first, to keep the list
            // valid.
            frames += fmt::format("{}{{'res_path': '{}', 'width': {}, 'height': 9}}", i > 1 ? "," : "", CRATE, i);
        }
        const auto loader = build(sprite(
            "a", {},
            fmt::format(
                "'type': 'animated_sprite', 'res_path': '{}', 'texture_type': '{}', 'sheets': {{'frames': [{}]}},"
                "'animations': [{{'name': 'go', 'frames': [1, 2, 3, 4], 'time': 400, 'loopCount': 2}}], {}",
                CRATE, textureType, frames, more)));
        // The loader is destroyed on return while the callers go on using the sprite, so the
        // sprite has to outlive its loader.
        return *loader->spriteWithUniqueName("a")->as<GodotAnimatedSprite>();
    }
};

TEST_F(GodotLoaderTest, RegistersObjectsInFileOrderAndFindsThem) {
    // The part of a name from the semicolon on is not kept: "stone;copy2" is found as "stone",
    // which gives this level two objects of one name.
    const auto loader =
        build(group("road;x", sprite("stone;copy2", {1, 0}) + "," + group("inner", sprite("goal1", {}, "'tag': 2"))) +
              "," + group("part", sprite("hidden"), "'type': 'physic_group'") + "," + sprite("stone", {2, 0}) + "," +
              sprite("goal2", {}, "'tag': 2"));

    // Plain groups such as road and inner are not listed, though the sprites inside them are. A
    // physic group is listed as one object, and its child "hidden" is not.
    EXPECT_THAT(namesOf(loader->allKestroSprites()), ElementsAre("stone", "goal1", "part", "stone", "goal2"));
    EXPECT_THAT(namesOf(loader->spritesWithTag(0)), ElementsAre("stone", "stone"));
    // Two sprites carry tag 2, goal1 and goal2, and the later one in the file is returned.
    EXPECT_EQ(loader->anySpriteWithTag(2)->name(), "goal2");
    EXPECT_FALSE(loader->batchWithUniqueName("road"));
    EXPECT_TRUE(loader->nodeWithUniqueName("inner"));
    EXPECT_EQ(loader->spriteWithUniqueName("stone")->x(), 1);
    // A look-up by name gives the first of several in file order. Once the stone at x = 1 is
    // removed, the same name leads to the one at x = 2, so the index must follow removals.
    loader->spriteWithUniqueName("stone")->removeSelf();
    EXPECT_EQ(loader->spriteWithUniqueName("stone")->x(), 2);
}

TEST_F(GodotLoaderTest, AnInsertedLevelWaitsForALoaderOfItsOwn) {
    const auto loader = build(group("later", sprite("a"), "'custom_info': {'onLoad': 'level_insert,delay=5'}"));
    const auto& node = *loader->spriteWithUniqueName("later")->as<GodotNode>();
    // The level_insert setting keeps the children from being built. Their record stays on the
    // node, and a second loader below builds them from it.
    EXPECT_EQ(node.numChildren(), 0);

    const GodotLoader inserted(stage(), *node.godotChildrenInfo);
    // The inserted level has no file of its own, so it goes by the name of the node that held it.
    EXPECT_EQ(inserted.levelFile(), "later");
    EXPECT_THAT(namesOf(inserted.allKestroSprites()), ElementsAre("a"));
}

TEST_F(GodotLoaderTest, AUnitIsCentredAndAnOffsetMovesItsContentsOnce) {
    const auto loader = build(group("unit", group("inner", sprite("a", {120, 70})),
                                    "'x': 100, 'y': 50, 'custom_info': {'onLoad': 'sprite_insert'}") +
                              "," + sprite("b"));
    const DisplayObject& a = *loader->spriteWithUniqueName("a");
    // Positions in the record count from the level, not from the parent: 120 - 100 = 20 and 70 -
    // 50 = 20 inside the unit.
    EXPECT_EQ(a.position(), Vec2(20, 20));

    // The sprite lies two groups deep, and an offset applied at each depth would move it more than
    // once. It goes from 120 to 130, and b outside the unit goes from 0 to 10.
    loader->addPhysics({10, 0});
    EXPECT_EQ(a.localToContent(), Vec2(130, 70));
    EXPECT_EQ(loader->spriteWithUniqueName("b")->x(), 10);
    EXPECT_EQ(levelObject(a).loaderID, loader.get());
    EXPECT_EQ(levelObject(a).levelName, "root");
}

TEST_F(GodotLoaderTest, ASpriteTakesItsLookFromItsRecord) {
    const auto loader = build(sprite("mark") + "," +
                              sprite("a", {},
                                     "'res_path': 'res://kestro/props/crate.png', 'xScale': 0.5, 'flip_h': true, "
                                     "'color': 'ff000080', 'region': {'x': 20, 'y': 0, 'cw': 80, 'ch': 40}"));
    // A sprite named "mark" is built and can be found, but is hidden.
    EXPECT_FALSE(loader->spriteWithUniqueName("mark")->isVisible());
    const auto& a = *loader->spriteWithUniqueName("a")->as<GodotSprite>();
    EXPECT_EQ(a.texture()->path(), CRATE);
    EXPECT_THAT(a.fill().picture.uv, IsNear(Rect{0.25, 0, 0.5, 0.5}));
    // A horizontal flip is held as the sign of the scale, so 0.5 becomes -0.5.
    EXPECT_EQ(a.xScale(), -0.5);
    EXPECT_EQ(a.fillColor(), Color::fromHex("ff000080"));
}

TEST_F(GodotLoaderTest, FrameFilesPlayAtTheirOwnRateAndStopOnTheLastFrame) {
    GodotAnimatedSprite& a = animated("files", "'playing': true, 'speed_scale': 2");
    std::vector<double> widths;
    for (int i = 0; i < 10; ++i) {
        wait(100ms);
        widths.push_back(a.width());
    }
    // Four frames in 400 ms make 100 ms each, and the speed_scale of 2 has no effect on frames
    // from files. Two loops take 800 ms, after which the last frame stays.
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 4, 1, 2, 3, 4, 4, 4));
    // Playing again after the end starts from the first frame instead of staying on the last.
    a.play();
    wait(100ms);
    EXPECT_EQ(a.width(), 1);
}

TEST_F(GodotLoaderTest, ASheetHeedsItsSpeedAndItsFirstFrame) {
    // The frame setting counts from 0, so 2 shows the third frame, whose width is 3.
    GodotAnimatedSprite& held = animated("sprite_sheet", "'frame': 2");
    GodotAnimatedSprite& fast = animated("sprite_sheet", "'playing': true, 'speed_scale': 2");
    wait(100ms);
    EXPECT_EQ(held.width(), 3);
    // Unlike separate files, a sheet obeys speed_scale: at 2 a frame lasts 50 ms, so the third is
    // showing after 100 ms. Two loops end after 400 ms, well within the second waited next.
    EXPECT_EQ(fast.width(), 3);
    wait(1s);
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_EQ(fast.width(), 4);
}

TEST_F(GodotLoaderTest, ABoxIsScaledAndMirroredWithItsSprite) {
    // A thin bar whose right end dips; each case names a point near that end.
    const std::string bar = body("static", "'box': {'x': 0, 'y': 0, 'halfWidth': 50, 'halfHeight': 2, 'angle': 45}");
    const std::pair<const char*, Vec2> cases[] = {{"'xScale': 2, 'yScale': 2", {60, 60}},
                                                  {"'flip_h': true", {-30, 30}},
                                                  {"'flip_v': true", {30, -30}},
                                                  {"'flip_h': true, 'flip_v': true", {-30, -30}}};
    for (const auto& [look, end] : cases) {
        const auto loader = build(sprite("a", {}, bar + "," + look));
        loader->addPhysics();
        const Body& made = *loader->spriteWithUniqueName("a")->body();
        EXPECT_TRUE(made.contains(end)) << look;
        // The perpendicular point lies on the other diagonal, which a bar this thin misses. That
        // catches a box whose angle was not mirrored.
        EXPECT_FALSE(made.contains(end.perpendicular())) << look;
    }
}

TEST_F(GodotLoaderTest, APhysicGroupIsOneBodyThatOptionsCanChange) {
    // The group's xScale of -3 is there to show that its sign counts for the circle and its size
    // does not: the centre lands at 100 - 30 = 70, not at 100 - 90 = 10.
    const auto loader = build(group("part", sprite("a", {130, 50}, body("dynamic")),
                                    "'type': 'physic_group', 'x': 100, 'y': 50, 'xScale': -3, " +
                                        body("dynamic", "'category': 2, 'circle': {'x': 30, 'y': 0, 'radius': 5}")) +
                              "," + sprite("ghost", {}, body("nophysic")));
    loader->addPhysics();
    auto& part = *loader->spriteWithUniqueName("part")->as<GodotPhysicGroup>();
    // The child has a dynamic body in its record but gets none of its own inside the group, and
    // the nophysic sprite gets none either.
    EXPECT_EQ(physics().bodyCount(), 1);
    EXPECT_EQ(part.child(0).position(), Vec2(30, 0));
    EXPECT_TRUE(part.body()->contains({70, 50}));

    // An option that is set replaces just its own part of the filter: the category 2 from the
    // record stays and the group becomes -1.
    part.createPhysicObjectForSprite({.groupIndex = -1});
    EXPECT_EQ(part.lhFixture().at(0).filter, CollisionFilter(2, 65535, -1));
    // When both are given, the whole filter wins over the single category, so 8 is kept and 4 is
    // dropped.
    part.createPhysicObjectForSprite({.category = 4, .filter = CollisionFilter{8, 8, 0}});
    EXPECT_EQ(part.lhFixture().at(0).filter, CollisionFilter(8, 8, 0));
}

TEST_F(GodotLoaderTest, AMalformedExportNamesTheFileTheObjectAndTheFault) {
    // Indices count from 0 in a fixture and from 1 in a ground mesh. With three vertices, [1, 2,
    // 3] therefore fails on 3 in the first and [0, 1, 2] fails on 0 in the second.
    const std::pair<std::string, const char*> cases[] = {
        {sprite("bad", {}, "'color': 'pink'"), "color"},
        {sprite("bad", {}, "'xScale': 'wide'"), "xScale"},
        {sprite("bad", {}, body("floating")), "floating"},
        {sprite("bad", {}, body("static", "'vertices': [0, 0, 9, 0, 0, 9], 'indices': [1, 2, 3]")), "no vertex 3"},
        {group("bad", "", "'type': 'path', 'time': 1, 'curve': [[0, 0, 0, 0, 0, 0]]"), "lookahead"},
        {"{'name': 'bad', 'ground': {'color': 'ffffffff', 'mesh': [[0, 0, 9, 0, 0, 9], [0, 1, 2]]}}", "no vertex 0"},
        // Numbers that would overflow in the curves or trip the physics, however deep they lie.
        {"{'name': 'bad', 'ground': {'color': 'ffffffff', 'mesh': [[0, 0, -1e308, 0, 0, 9], [0, 1, 2]]}}",
         "mesh[0][2]: expected a number from -1e+07 to 1e+07"},
        {group("bad", "", "'type': 'path', 'time': 1, 'curve': [[0, 0, 0, 0, 0, 0], [1e300, 0, 0, 0, 0, 0]]"),
         "curve[1][0]: expected a number from"},
        {sprite("bad", {}, "'physic_properties': {'linear_velocity': [1e308, 0]}"), "linear_velocity[0]"},
    };
    for (const auto& [record, fault] : cases) {
        EXPECT_THAT([&] { build(group("outer", record)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("scene.json"), HasSubstr("\"bad\""), HasSubstr(fault))));
    }
    // A lost picture shows up while the level is being built, after the reading, so the message
    // names the level "root" where the cases above name the file.
    EXPECT_THAT([&] { build(sprite("bad", {}, "'res_path': 'res://lost.png'")); },
                ThrowsMessage<Error>(AllOf(HasSubstr("root"), HasSubstr("\"bad\""), HasSubstr("lost.png"))));
    EXPECT_THAT([] { GodotLoader(stage(), "assets/none.json"); }, ThrowsMessage<Error>(HasSubstr("assets/none.json")));
    // Copies heaped on one another would cost the physics the square of their number.
    std::string heap = sprite("s");
    // The loop brings the list to 4999 sprites. The root counts as well, so this level holds
    // exactly the 5000 that are allowed, and one more sprite makes 5001.
    for (int count = 1; count < 4999; ++count) heap += "," + sprite("s");
    // The level that loads is taken off the stage at once, so the final check sees only what the
    // failed loads left.
    EXPECT_NO_THROW(build(heap)->view().removeSelf());
    EXPECT_THAT([&] { build(heap + "," + sprite("s")); },
                ThrowsMessage<Error>(HasSubstr("layout[0]: expected at most 5000 objects in a scene, not 5001")));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(GodotLoaderTest, AFileTooLargeOrWithTooManyObjectsInAnyLayoutIsRefusedBeforeItIsReadWhole) {
    const std::string path = "assets/levels/export/test/bounded.json";
    std::string most = sprite("s");
    for (int count = 1; count < 4999; ++count) most += "," + sprite("s");
    // This makes 5000 sprites, which come to 5001 objects once the group around them is counted,
    // while "most" comes to exactly 5000.
    const std::string heap = most + "," + sprite("s");
    const std::string small = group("small", sprite("a"));
    const std::pair<std::string, std::string> cases[] = {
        // A small level, padded out to more than 16 MiB.
        {document(sprite("a")) + std::string((16 << 20) + 1, ' '), "expected at most 16777216 bytes in a scene"},
        // A small level, and after it a layout of too many objects.
        {R"({"layout": [)" + small + "," + group("heap", heap) + "]}", "layout[1]: expected at most 5000 objects"},
        // The count stops the reading where it is passed, before the file's end, which here is no JSON.
        {R"({"layout": [)" + group("heap", heap) + ", ]]]", "layout[0]: expected at most 5000 objects"},
    };
    for (const auto& [text, fault] : cases) {
        assets().substitute(path, text);
        // The message must begin its fault right after the path, so the layout it names is checked
        // too, not just the kind of fault.
        EXPECT_THAT([&] { GodotLoader(stage(), path); }, ThrowsMessage<Error>(HasSubstr(path + ": " + fault)));
    }
    EXPECT_EQ(stage().numChildren(), 0);
    // Up to the bound, a later layout is read and left alone.
    assets().substitute(path, R"({"layout": [)" + small + "," + group("most", most) + "]}");
    // The first layout is the one that is built. The second, at exactly 5000 objects, passes the
    // count and adds nothing.
    EXPECT_THAT(namesOf(GodotLoader(stage(), path).allKestroSprites()), ElementsAre("a"));
}

TEST_F(GodotLoaderTest, TheDecodingAndTheReadingCountTheSameRecords) {
    // Records are the root, the objects in a record's children, and those in a record's joints, whose own lists the
    // reading passes over. The count comes before any record is read, so bare objects stand in for them.
    const auto objects = [](int count, const std::string& one = "{}") {
        // The list starts with one object, so the count has to be at least 1.
        std::string list = one;
        for (int i = 1; i < count; ++i) list += "," + one;
        return list;
    };
    const std::string joint = R"({"name": "j", "children": [{}, {}]})";
    // The inner list hangs under "more", not directly under the record, so a stray counts as one
    // record and its nested child as none.
    const std::string stray = R"({"more": {"children": [{}]}})";
    struct Case {
        const char* what;
        std::string children;
        int records;
    };
    // Each pair lies on either side of the bound. For the joint: 4997 objects, the group, the
    // joint and the root make 5000, and the joint's two children add nothing. The 7 and the [8]
    // are no objects and are not counted.
    const Case cases[] = {
        {"objects", objects(4999), 5000},
        {"objects", objects(5000), 5001},
        {"a group's objects", group("g", objects(4998)), 5000},
        {"a group's objects", group("g", objects(4999)), 5001},
        {"a list of children in no record's own list", objects(2500, stray), 2501},
        {"a list of children in no record's own list", objects(5000, stray), 5001},
        {"a joint's children", group("g", objects(4997), "'joints': [" + joint + "]"), 5000},
        {"a joint's children", group("g", objects(4998), "'joints': [" + joint + "]"), 5001},
        {"numbers among the children", objects(4999) + ", 7, [8]", 5000},
        {"numbers among the children", objects(5000) + ", 7, [8]", 5001},
    };
    const auto isCountRefused = [](const auto& reading) {
        try {
            reading();
        } catch (const Error& error) {
            // Bare objects may fail for other reasons once they are read, so an error alone proves
            // nothing. Just the message about the count is taken as a refusal by count.
            return std::string_view(error.what()).find("expected at most 5000 objects") != std::string_view::npos;
        }
        return false;
    };
    for (const Case& test : cases) {
        const std::string text = document(test.children);
        const std::string where = fmt::format("{}, {} records", test.what, test.records);
        // The same text goes through the decoder and, below, as parsed JSON through the reader. If
        // the two counted differently, a level at the bound would pass one and fail the other.
        EXPECT_EQ(isCountRefused([&] { godot::decodeScene(text, "scene.json"); }), test.records > 5000) << where;
        EXPECT_EQ(isCountRefused([&] { godot::readScene(JsonReader::parse(text, "scene.json")); }), test.records > 5000)
            << where;
    }
}

TEST_F(GodotLoaderTest, AnExportInTheDocumentsIsReadThroughTheStoreThatKeptIt) {
    const Json scene = parseJson(document(sprite("a"))).value();
    const auto load = [](const std::string& path) {
        return namesOf(GodotLoader(stage(), path, {.baseDir = Directory::Documents}).allKestroSprites());
    };
    // A name without a folder is kept enciphered.
    ASSERT_TRUE(data().save("scene.json", scene));
    // Makes sure no plain file exists, so that the load below can succeed only through the
    // enciphered one.
    ASSERT_FALSE(file_util::exists("scene.json", Directory::Documents));
    EXPECT_THAT(load("scene.json"), ElementsAre("a"));
    // One in a folder is kept plain, and so is a plain twin that no save has replaced yet.
    ASSERT_TRUE(file_util::makeDirP("levels"));
    ASSERT_TRUE(data().save("levels/scene.json", scene));
    EXPECT_THAT(load("levels/scene.json"), ElementsAre("a"));
    // Written past the store on purpose, which leaves a plain file under a name that the store
    // itself would encipher.
    ASSERT_TRUE(file_util::write("twin.json", scene.dump(), Directory::Documents));
    EXPECT_THAT(load("twin.json"), ElementsAre("a"));
    // Neither there nor enciphered, nor too large to be one.
    EXPECT_THAT([&] { load("none.json"); }, ThrowsMessage<Error>(HasSubstr("cannot read the scene none.json")));
    // The enciphered twin of a name ends in "_c", so loading large.json reaches this file. It is
    // 32 bytes over the bound, and the error must speak of its size rather than of its unreadable
    // content.
    ASSERT_TRUE(file_util::write("large.json_c", std::string((16 << 20) + 32, 'x'), Directory::Documents));
    EXPECT_THAT([&] { load("large.json"); },
                ThrowsMessage<Error>(HasSubstr("large.json: expected at most 16777216 bytes in a scene")));
}

}  // namespace
}  // namespace dz
