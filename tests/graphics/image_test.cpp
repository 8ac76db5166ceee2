/*
 * Runs the picture loader against a small archive that the fixture builds from generated files.
 * Pictures, listed sizes and sheet data are written first, then packed, and the archive is made
 * current before a test asks for a picture. From there the tests follow textures from loading to a
 * shape and out of the store again; the store and the shapes hold a texture separately. The
 * written files also stay in the documents directory, so both sources can be asked for.
 */
#include "graphics/image.h"

#include "engine/render/texture_cache.h"
#include "foundation/archive/archive_writer.h"
#include "foundation/archive/resource_archive.h"
#include "foundation/log.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/file_util.h"
#include "graphics/geometry/image_shapes.h"
#include "graphics/repeat_fill.h"
#include "graphics/texture_store.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

/// Packs a few small pictures as the app's resources.
class ImageTest : public EngineTest {
protected:
    ImageTest() {
        logger().setDebugMode(false);
        for (const char* folder : {"assets", "day/animations", "night"}) file_util::makeDirP(folder);
        for (const char* path : {"day/tree.png", "day/rock.png", "night/tree.png", "day/bird.png"}) {
            file_util::write(path, Bitmap(8, 4).encodePng());
        }
        file_util::write("night/tree@other.png", Bitmap(4, 2).encodePng());
        // The listed sizes differ from the 8 by 4 pixels, so a test can tell which of the two was
        // used. day/bird.png is left out, which makes it the failing case.
        file_util::write("assets/image_info.json",
                         R"({"day/tree.png": [50, 20], "day/rock.png": [10, 10], "night/tree.png": [50, 20]})");
        file_util::write("day/bird.json", R"({"frameIndex": {"up": 1, "down": 2}, "sheet": {"frames": [
            {"x": 0, "y": 0, "width": 2, "height": 4}, {"x": 2, "y": 0, "width": 6, "height": 3}]}})");
        file_util::write("day/animations/dive.json", R"({"sheet": "bird", "sequence": {"frames": [2, 1]}})");
        writeArchive({.baseDir = engine().directories().documents});
        assets().setCurrentArchive(*ResourceArchive::load(file_util::pathForFile("data.bin")));
    }
};

TEST_F(ImageTest, AnImageHasItsListedSizeWhateverItsPixels) {
    SizedImage& image = images().newImageRect(stage(), "night/tree.png").clone(stage()).clone(stage());
    EXPECT_EQ(image.size(), (Vec2{50, 20}));
    EXPECT_EQ(image.name(), "night/tree.png");
    EXPECT_EQ(image.texture()->path(), "night/tree@other.png") << "the test screen is a small one";

    EXPECT_THAT([] { images().newImageRect(stage(), "day/bird.png"); },
                ThrowsMessage<Error>(StrEq("cannot find [day/bird.png] in image info data")));
    // The original and its two clones; the failed call must leave no child behind.
    EXPECT_EQ(stage().numChildren(), 3);
}

TEST_F(ImageTest, OnlyPicturesWithACounterpartAreSwapped) {
    auto &tree = images().newImageRect(stage().add<Group>(), "day/tree.png"),
         &rock = images().newImageRect(stage(), "day/rock.png");
    stage().add<RectShape>(Vec2{1, 1});
    images().recursiveChangeFill(stage(), "night/");
    EXPECT_EQ(tree.texture()->path(), "night/tree.png");
    EXPECT_EQ(tree.imageFilePath(), "day/tree.png");
    EXPECT_EQ(rock.texture()->path(), "day/rock.png");
}

TEST_F(ImageTest, SheetFilesCountFramesFromOne) {
    EXPECT_EQ(images().createImageFrame(stage(), "down", "day/bird.json").size(), (Vec2{6, 3}));
    EXPECT_EQ(images().createSingleImageFromSheet(stage(), "up", "day/bird.png").size(), (Vec2{2, 4}));
    // The dive sequence starts with frame 2, whose corners are {2, 0} and {2 + 6, 3}.
    EXPECT_EQ(images().getSheetInfo("day/animations/dive").frame, (Rect{2, 0, 8, 3}));
    // Frame lists given in code count from zero, so 1 is the frame that is 6 wide.
    EXPECT_EQ(images().newSprite(stage(), "day/bird.json", {{.frames = {1, 0}}}, Directory::Documents).width(), 6);
    EXPECT_THROW(images().createImageFrame(stage(), "sideways", "day/bird.json"), Error);
    EXPECT_THROW(images().loadSheet("day/none.json"), Error);
}

TEST_F(ImageTest, RepeatsFollowTheScaleAndOnlyAVerticalFlip) {
    auto& shape = stage().add<RectShape>(Vec2{100, 40});
    shape.setScaleXY({-2, -0.5});
    repeatFillImage(shape, "tiling", "day/tree.png");
    // 100 * 2 over the tree's width of 50 gives 4. Vertically 40 * 0.5 over 20 gives 1, negative
    // for the flip, while the horizontal flip leaves no sign.
    EXPECT_EQ(shape.effect()->number("tilingX"), 4);
    EXPECT_EQ(shape.find<Tiling>()->repeats, (Vec2{4, -1}));

    repeatFill(shape, "day/rock.png");
    // Here the unscaled height counts: 40 / 10 = 4, where the scale would make it 2.
    EXPECT_EQ(shape.effect()->number("tilingY"), 4);
    EXPECT_FALSE(images().getCachedTexture("day/tree.png"));

    repeatFillOutline(FillOutline::Triangle, shape, "day/tree.png");
    EXPECT_FALSE(shape.effect());
    EXPECT_EQ(shape.texture()->path(), "day/tree.png");
}

TEST_F(ImageTest, TheStoreLetsGoWithoutBlankingTheScreen) {
    TextureRef texture = images().loadRepeatTexture("day/tree.png");
    EXPECT_EQ(images().loadRepeatTexture("day/tree.png", Directory::Documents), texture);
    auto& shape = stage().add<RectShape>(texture);
    // Empties the caller's handle as well as the store's entry; the shape keeps the picture
    // loaded.
    images().releaseTexture(texture);
    EXPECT_FALSE(texture || images().getCachedTexture("day/tree.png"));

    textureStore().preLoadTextures({"day/rock.png", "day/none.png"});
    // A weak handle watches the texture without keeping it alive, as a strong one would do past
    // the clear.
    const std::weak_ptr<Texture> rock = images().getCachedTexture("day/rock.png");
    EXPECT_FALSE(rock.expired());
    images().clearCachedTexture();
    EXPECT_TRUE(rock.expired());
    EXPECT_EQ(shape.texture()->path(), "day/tree.png");
    EXPECT_EQ(textures().usedCount(), 1);
}

TEST_F(ImageTest, ARepeatFillAfterAClearMakesAFreshHandle) {
    TextureRef old = images().loadRepeatTexture("day/tree.png");
    auto& shape = stage().add<RectShape>(old);
    images().clearCachedTexture();
    // The picture is still on screen, and so still loaded; the store hands out a handle of its own all the same.
    TextureRef fresh = images().loadRepeatTexture("day/tree.png");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh.get(), old.get());
    // The pointers are equal, so only owner_before, which compares the shared ownership, can tell
    // the two handles apart.
    EXPECT_TRUE(fresh.owner_before(old) || old.owner_before(fresh));
    // Releasing empties the handle passed in, so a second release by the old owner needs its own
    // copy. Neither may drop the store's newer entry for the same texture.
    TextureRef again = old;
    images().releaseTexture(old);
    EXPECT_EQ(images().getCachedTexture("day/tree.png"), fresh);
    images().releaseTexture(again);
    EXPECT_EQ(images().getCachedTexture("day/tree.png"), fresh);
    EXPECT_EQ(images().loadRepeatTexture("day/tree.png"), fresh);
    EXPECT_EQ(shape.texture()->path(), "day/tree.png");
    images().releaseTexture(fresh);
    EXPECT_FALSE(images().getCachedTexture("day/tree.png"));
}

TEST_F(ImageTest, LazySheetsAreLetGoAndLoadedAgain) {
    images().createSingleImageFromSheet(stage(), "up", "day/bird.png", Image::SheetLoading::Lazy);
    // The entry must outlive the clearing, which drops just its sheetMsg, since this pointer is
    // read again afterwards.
    const Image::KeptSheet* kept = images().keptSheet("day/bird.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->path, "day.bird");
    EXPECT_EQ(kept->imageName, "day/bird.png");
    EXPECT_TRUE(kept->lazyLoad && kept->sheetMsg);
    images().clearLazyLoadedImageSheet();
    EXPECT_FALSE(kept->sheetMsg);
    EXPECT_EQ(images().createSingleImageFromSheet(stage(), "up", "day/bird.png").size(), (Vec2{2, 4}));
    EXPECT_TRUE(kept->lazyLoad && kept->sheetMsg);
}

TEST_F(ImageTest, ASavedPictureCanBeTraced) {
    file_util::write("block.png", Bitmap(40, 20, {.a = 255}).encodePng());
    // Corners are measured from the picture's center, half of 40 by 20 each way, and may come in
    // any order.
    EXPECT_THAT(getImgEdgeShape("block.png", {40, 20}, Directory::Documents),
                testing::UnorderedElementsAre(Vec2{-20, -10}, Vec2{20, -10}, Vec2{20, 10}, Vec2{-20, 10}));
    EXPECT_TRUE(getImgPolygonShape("none.png").empty());
}

}  // namespace
}  // namespace dz
