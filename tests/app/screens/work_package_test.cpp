/*
 * Takes a vehicle through the whole round of sharing: it is zipped, unzipped into a second gallery
 * entry, opened in the editor and driven in a level. The new entry's name is read from the gallery
 * list after unpacking, and the later scenes are checked against it.
 */
#include "app/screens/screen_test.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/share_helper.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "game/framework/game_info.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"

namespace dz {
namespace {

using WorkPackage = ScreenTest;

TEST_F(WorkPackage, AnUnpackedWorkIsANewEntryThatOpensInTheEditorAndDrives) {
    fillGallery(1);
    std::string package;
    share_helper::zip(owner, "v1", [&](const std::string& zipFile, Directory) { package = zipFile; });
    step(2);
    ASSERT_EQ(package, "v1.zip");
    // Counted, so that a callback run twice fails as well as one that never runs.
    int done = 0;
    share_helper::unzip(owner, package, Directory::Temporary, false, [&] { ++done; });
    step(3);
    ASSERT_EQ(done, 1);
    const std::vector<GalleryEntry> entries = GalleryList::load().entries;
    ASSERT_EQ(entries.size(), 2);
    const std::string name = entries.back().name;
    EXPECT_NE(name, "v1");

    // The newest work comes first.
    enter(scene_info::gallery());
    click(shown("cell_1"));
    click(shown("choice_edit"));
    ASSERT_TRUE(waitForScene(scene_name::DRAW));
    EXPECT_EQ(scene().info().params<DrawSceneInfo>().dataPath, vehicleFolder(name) + "data.json");
    wait(1s);
    // Counted in the original's document, so the unpacked copy must show as many pieces as were
    // packed. Zero is ruled out, since two empty vehicles would agree too.
    const size_t pieces = readSavedVehicle("data/v1/data.json").children.size();
    ASSERT_GT(pieces, 0);
    EXPECT_EQ(scene<DrawScene>().buildPage().buildGroup().numChildren(), pieces);

    gotoScene(scene_info::gallery());
    ASSERT_TRUE(waitForScene(scene_name::GALLERY));
    wait(1s);
    playFirstLevel("cell_1");
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, name);
    EXPECT_GT(distanceOnGo(), 500);
}

}  // namespace
}  // namespace dz
