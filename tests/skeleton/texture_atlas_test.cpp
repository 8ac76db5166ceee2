/*
 * Follows a texture atlas from its text to the pixels drawn from it. The text is first parsed on
 * its own; the fixture then writes the same text with painted pages to disk and loads it from
 * there. Images and meshes are made from the loaded regions directly, and then through a skeleton
 * that has the atlas set up as its source of pictures. The region stored on its side runs through
 * these tests, since its size, frame and texture coordinates must all be turned consistently.
 */
#include "skeleton/view/texture_atlas.h"

#include "engine/display/rect_shape.h"
#include "engine/render/bitmap.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "skeleton/data/attachment.h"
#include "support/engine/pixel_test.h"
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

// Two pages: one with a size line and regions of each form, one without a size line.
constexpr std::string_view ATLAS = R"(
sheet.png
size: 64,64
format: RGBA8888
filter: Linear,MipMapLinear
repeat: none
plain
  rotate: false
  xy: 0, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
turned
  rotate: true
  xy: 4, 8
  size: 30, 50
  orig: 30, 50
  offset: 1, -2
  index: 3
nine
  rotate: false
  xy: 20, 0
  size: 8, 8
  split: 2, 2, 3, +3
  orig: 8, 8
  offset: 0, 0
  index: -1
padded
  rotate: false
  xy: 30, 0
  size: 8, 8
  split: 2, 2, 2, 2
  pad: 1, 1, 1, 1
  orig: 8, 8
  offset: 0, 0
  index: -1

second.png
format: Alpha
filter: Nearest,Nearest
repeat: xy
plain
  rotate: false
  xy: 2, 2
  size: 4, 4
  orig: 4, 4
  offset: 0, 0
  index: -1
)";

TEST(TextureAtlasText, PagesAndRegionsInEachForm) {
    const std::vector<AtlasPage> pages = TextureAtlas::parse(ATLAS);
    ASSERT_EQ(pages.size(), 2u);
    const AtlasPage& first = pages[0];
    EXPECT_EQ(first.name, "sheet.png");
    EXPECT_EQ(first.size, (Vec2{64, 64}));
    EXPECT_EQ(first.format, "RGBA8888");
    EXPECT_EQ(first.filter, (std::pair<std::string, std::string>{"Linear", "MipMapLinear"}));
    EXPECT_EQ(first.wrap, "none");
    ASSERT_EQ(first.regions.size(), 4u);
    EXPECT_FALSE(first.regions[0].rotate);
    EXPECT_TRUE(first.regions[1].rotate);
    EXPECT_EQ(first.regions[1].offset, (Vec2{1, -2}));
    EXPECT_EQ(first.regions[1].index, 3);
    EXPECT_FALSE(first.regions[1].splits);
    // The last number is written `+3` in the text, so a leading plus sign has to be accepted.
    EXPECT_EQ(first.regions[2].splits, (std::array{2, 2, 3, 3}));
    EXPECT_FALSE(first.regions[2].pad);
    EXPECT_EQ(first.regions[2].orig, (Vec2{8, 8}));
    EXPECT_EQ(first.regions[3].pad, (std::array{1, 1, 1, 1}));

    // Without a size line, the format is the line after the name.
    EXPECT_FALSE(pages[1].size);
    EXPECT_EQ(pages[1].format, "Alpha");
    EXPECT_EQ(pages[1].wrap, "xy");
}

TEST(TextureAtlasText, ARegionBeforeAnyPageFails) {
    EXPECT_THROW(TextureAtlas::parse("orphan\n  rotate: false\n"), std::exception);
    // Empty text is no error and gives no pages.
    EXPECT_TRUE(TextureAtlas::parse("").empty());
}

class TextureAtlasTest : public PixelTest {
protected:
    /// The pages are green but for the turned region, blue in its left half and red in its right.
    static bool writeFiles() {
        file_util::makeDirP("atlas");
        file_util::write("atlas/parts.atlas", ATLAS);
        Bitmap sheet(64, 64, {.g = 255, .a = 255});
        // The turned region is 30 by 50 upright and lies on its side in the page, so it covers 50
        // by 30 pixels from (4, 8): x 4 to 53 and y 8 to 37. The colours change at x = 4 + 25 =
        // 29, halfway along its long side.
        for (int y = 8; y < 38; ++y) {
            for (int x = 4; x < 54; ++x)
                sheet.at(x, y) = x < 29 ? Pixel{.b = 255, .a = 255} : Pixel{.r = 255, .a = 255};
        }
        file_util::write("atlas/sheet.png", sheet.encodePng());
        file_util::write("atlas/second.png", Bitmap(64, 64, {.g = 255, .a = 255}).encodePng());
        return true;
    }

    // Members are initialised in the order of their declaration, so this has to stay above
    // `atlas`, which reads the files as it is made. The flag exists only to run the function at
    // that moment.
    bool written_ = writeFiles();
    TextureAtlas atlas = TextureAtlas::load("parts.atlas", "atlas", Directory::Documents);
};

TEST_F(TextureAtlasTest, ARotatedRegionIsAFrameOnItsSide) {
    const TextureAtlas::Entry* turned = atlas.find("turned");
    ASSERT_TRUE(turned);
    // Frame numbers count from 1, while `frameRect` below counts from 0: the second region of the
    // page is frame 2 and rectangle 1. The rectangle has the sides swapped, 50 by 30, as the
    // region lies in the page.
    EXPECT_EQ(turned->frame, 2);
    EXPECT_EQ(turned->page->sheet->frameRect(1), (Rect::at({4, 8}, {50, 30})));
    EXPECT_EQ(turned->page->sheet->contentSize(), (Vec2{64, 64}));
    // A later page's region of the same name wins.
    EXPECT_EQ(atlas.find("plain")->page, &atlas.pages()[1]);
    EXPECT_FALSE(atlas.find("nothing"));
}

TEST_F(TextureAtlasTest, PartsAreDrawnFromTheRegionOfTheirName) {
    RegionAttachment turned("turned");
    turned.size = {30, 50};
    // The cast to a reference throws if the atlas makes another kind of object, which fails the
    // test.
    auto& image = dynamic_cast<RectShape&>(atlas.createImage(stage(), turned));
    EXPECT_EQ(image.size(), (Vec2{30, 50}));
    EXPECT_TRUE(image.texture());

    // The region's long side runs down the picture: one half of it above, the other below, and none of the page.
    image.setPosition({0, 0});
    scene.insert(image);
    const View view = look();
    // The image spans -15 to 15 across and -25 to 25 down. Two points lie on the middle line of
    // the halves, and two lie near opposite corners, where a region cut with unswapped sides would
    // let the green page show.
    const Pixel top = view.at(0, -15), bottom = view.at(0, 15);
    for (const Pixel pixel : {top, bottom, view.at(-10, -22), view.at(10, 22)}) {
        EXPECT_THAT(pixel, testing::AnyOf(Looks(RED), Looks(BLUE)));
    }
    // Which colour is on top is left open here; what matters is that the halves differ and that
    // each corner matches its own half.
    EXPECT_NE(top, bottom);
    EXPECT_EQ(view.at(-10, -22), top);
    EXPECT_EQ(view.at(10, 22), bottom);

    RegionAttachment missing("nothing");
    missing.size = {10, 10};
    // A name without a region still gives a shape, but one without a texture, instead of an
    // exception.
    EXPECT_FALSE(dynamic_cast<RectShape&>(atlas.createImage(stage(), missing)).texture());

    const MeshData square{.vertices = {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                          .uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                          .indices = {0, 1, 2, 0, 2, 3}};
    const Mesh& mesh = atlas.createMesh(stage(), RegionAttachment("turned"), square);
    // Coordinates are turned as (u, v) to (v, 1 - u): (0, 0) becomes (0, 1), (1, 0) becomes (0, 0)
    // and (1, 1) becomes (1, 0). They run from 0 to 1 within the region, not across the whole
    // page.
    EXPECT_EQ(mesh.uv(0), (Vec2{0, 1}));
    EXPECT_EQ(mesh.uv(1), (Vec2{0, 0}));
    EXPECT_EQ(mesh.uv(2), (Vec2{1, 0}));
    EXPECT_TRUE(mesh.texture());
    const Mesh& plain = atlas.createMesh(stage(), RegionAttachment("nothing"), square);
    // With no region there is nothing to turn, so the coordinates stay as given.
    EXPECT_EQ(plain.uv(1), (Vec2{1, 0}));
    EXPECT_FALSE(plain.texture());
}

TEST_F(TextureAtlasTest, ASkeletonSetUpWithTheAtlasDrawsItsPartsFromItsRegions) {
    // A region part and a mesh part of the turned region, and a part that the atlas has no region for.
    const SkeletonDataRef data = readSkeleton(R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "r", "bone": "root", "attachment": "turned"},
                  {"name": "m", "bone": "root", "attachment": "turned"},
                  {"name": "n", "bone": "root", "attachment": "nothing"}],
        "skins": [{"name": "default", "attachments": {
            "r": {"turned": {"width": 30, "height": 50}},
            "m": {"turned": {"type": "mesh", "uvs": [0,0, 1,0, 0,1],
                           "vertices": [0,0, 9,0, 0,9], "triangles": [0, 1, 2]}},
            "n": {"nothing": {"width": 10, "height": 10}}}}]})");
    Group& group = scene.add<Group>();
    SkeletonExt skeleton(data, group);
    // Has to come before the first update, which creates the parts and asks for their pictures
    // then.
    atlas.setupImageFunctions(skeleton);
    // Without the atlas, the parts would be pictures of their own names, which are not there.
    ASSERT_NO_THROW(skeleton.updateTransfroms());
    ASSERT_EQ(group.numChildren(), 3);

    auto* region = group.child(0).as<RectShape>();
    ASSERT_TRUE(region);
    EXPECT_EQ(region->size(), (Vec2{30, 50}));
    // The shape keeps its upright size of 30 by 50, and the picture is turned inside it by a
    // quarter turn.
    EXPECT_EQ(region->fillRotation(), 90);
    auto* mesh = group.child(1).as<Mesh>();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->texture());
    EXPECT_EQ(mesh->uv(0), (Vec2{0, 1})) << "the turned region's coordinates are turned";
    auto* missing = group.child(2).as<RectShape>();
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->texture());

    // The region part shows the turned region's two halves, and none of the green page around it.
    region->setScaleXY({1, 1});
    region->setRotation(0);
    // All three parts sit on the root bone, so the other two are hidden to leave the region part
    // alone in the view.
    mesh->setVisible(false);
    missing->setVisible(false);
    const View view = look();
    EXPECT_THAT(view.at(0, -15), testing::AnyOf(Looks(RED), Looks(BLUE)));
    EXPECT_THAT(view.at(0, 15), testing::AnyOf(Looks(RED), Looks(BLUE)));
    EXPECT_NE(view.at(0, -15), view.at(0, 15));
}

TEST_F(TextureAtlasTest, AMissingAtlasIsNamed) {
    std::vector<std::string> lines;
    logger().setConsole([&](const std::string& line) { lines.push_back(line); });
    EXPECT_THROW(TextureAtlas::load("gone.atlas", "atlas/", Directory::Documents), std::exception);
    // The console callback holds a reference to the local `lines`, so it is taken off before that
    // vector goes out of scope.
    logger().setConsole({});
    EXPECT_THAT(lines, testing::Contains(testing::EndsWith("Error: gone.atlas doesn't exist!")));
}

}  // namespace
}  // namespace dz
