/*
 * Checks the shared level settings: the list of main layers, the numbering of sprites, the cache
 * of picture sizes, and the rules that turn a file name into a path. The settings live in one
 * shared instance that keeps its state until removeLHSettings() drops it, and the next access
 * starts afresh.
 */
#include "level/plist/lh_settings.h"

#include "engine/display/group.h"
#include "engine/render/texture_cache.h"
#include "foundation/storage/assets_manager.h"
#include "level/plist/lh_helpers.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

using LHSettingsTest = EngineTest;

TEST_F(LHSettingsTest, KeepsTheMainLayersInLoadingOrder) {
    LHSettings& settings = LHSettings::sharedInstance();
    Group& first = stage().add<Group>();
    Group& second = stage().add<Group>();
    settings.addLHMainLayer(first);
    settings.addLHMainLayer(second);
    // A layer may be listed twice. Removing first takes out its earliest entry, which leaves
    // second, first; removing the unlisted stage changes nothing.
    settings.addLHMainLayer(first);
    settings.removeLHMainLayer(stage());
    settings.removeLHMainLayer(first);
    EXPECT_THAT(settings.allLHMainLayers, ElementsAre(Handle<Group>(second), Handle<Group>(first)));
    EXPECT_EQ(settings.newSpriteNumber(), 1);
    EXPECT_EQ(settings.newSpriteNumber(), 2);
    removeLHSettings();
    // Fetched anew, because the reference settings belongs to the instance just removed.
    EXPECT_TRUE(LHSettings::sharedInstance().allLHMainLayers.empty());
    EXPECT_EQ(LHSettings::sharedInstance().newSpriteNumber(), 1);
}

TEST_F(LHSettingsTest, MeasuresAPictureOnce) {
    LHSettings& settings = LHSettings::sharedInstance();
    const Vec2 size = settings.sizeForImageFile("assets/levels/sprites/props.png");
    EXPECT_GT(size.x, 0);
    // The planted size is not the real one, so getting it back proves that the second request
    // reads the table and not the picture.
    settings.batchNodesSizes["assets/levels/sprites/props.png"] = {1, 2};
    EXPECT_EQ(settings.sizeForImageFile("assets/levels/sprites/props.png"), Vec2(1, 2));
}

TEST_F(LHSettingsTest, ChoosesTheHighDefinitionPictureWhenThereIsOne) {
    const LHSettings& settings = LHSettings::sharedInstance();
    const std::string picture = *assets().read("assets/levels/sprites/lamp.png");
    assets().substitute("assets/levels/sprites/lamp-hd.png", picture);
    // Lets the texture cache see the substituted file, which exists only in the asset manager.
    textures().setResourceReader([](const std::string& path) { return assets().read(path); });
    EXPECT_EQ(settings.correctedImageFileAndTextureRect("lamp.png"),
              std::pair(std::string("assets/levels/sprites/lamp-hd.png"), 2.0));
    EXPECT_EQ(settings.correctedImageFileAndTextureRect("props.png"),
              std::pair(std::string("assets/levels/sprites/props.png"), 1.0));
    // The factor 2.0 is no proof that a file exists: this name was given no picture, and it still
    // gets 2.0.
    EXPECT_EQ(settings.correctedImageFileAndTextureRect("gone.png").second, 2.0);
}

TEST_F(LHSettingsTest, FilesLieInTheImagesFolder) {
    EXPECT_EQ(imageFileWithFolder("a.png"), "assets/levels/sprites/a.png");
    EXPECT_EQ(lh_capturePath("blocks.pshs"), "assets/levels/zcapture/blocks.pshs");
    EXPECT_TRUE(lh_fileExists("assets/levels/sprites/props.png"));
    EXPECT_FALSE(lh_fileExists("assets/levels/sprites/sampler.pshs"));
    // With no folder set, names stay bare, and capture paths begin directly at zcapture.
    levelHelperSettings().imagesSubfolder.clear();
    EXPECT_EQ(imageFileWithFolder("a.png"), "a.png");
    EXPECT_EQ(lh_capturePath("blocks.pshs"), "zcapture/blocks.pshs");
}

}  // namespace
}  // namespace dz
