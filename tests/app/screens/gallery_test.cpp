#include "app/screens/screen_test.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/dialogs/alert.h"
#include "engine/render/bitmap.h"
#include "foundation/display/display_ext.h"
#include "foundation/storage/data.h"
#include "game/framework/game_info.h"
#include "screens/gallery/operation_preview.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "support/bricks/damaged_pictures.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gallery : public ScreenTest {
protected:
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const GalleryEntry& entry : GalleryList::load().entries) names.push_back(entry.name);
        return names;
    }

    static Json queued() { return data().load("delete.data"); }

    static void change(const std::string& name, const std::function<void(GalleryEntry&)>& how) {
        GalleryList list = GalleryList::load();
        how(*list.find(name));
        require(list.save(), "cannot change the gallery");
    }

    void enterDeleting(int count) {
        fillGallery(count);
        enter(scene_info::gallery());
        click(shown("delete_switch"));
    }
};

TEST_F(Gallery, ASecondDeleteTapDuringTheSlideIsIgnored) {
    enterDeleting(3);
    tap(inside("cell_1", "ui2-delete-1.png"));
    tap(inside("cell_2", "ui2-delete-1.png"));
    wait(1s);
    EXPECT_THAT(listed(), ElementsAre("v1", "v2"));
    EXPECT_EQ(queued(), Json::array({"v3"}));
    EXPECT_TRUE(file_util::exists("data/v3/data.json"));

    click(inside("cell_2", "ui2-delete-1.png"));
    EXPECT_THAT(listed(), ElementsAre("v2"));
    click(inside("cell_1", "ui2-delete-1.png"));
    ASSERT_TRUE(waitForScene(scene_name::HOME));
    EXPECT_FALSE(findShown("ui1-hualang-logo.png"));
}

TEST_F(Gallery, DeletingTheLastOfAPageTurnsBack) {
    sceneVariables().galleryPageNo = 2;
    enterDeleting(5);
    click(inside("cell_5", "ui2-delete-1.png"));
    EXPECT_THAT(listed(), ElementsAre("v2", "v3", "v4", "v5"));
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(shown("cell_1").localToContent()));
}

TEST_F(Gallery, WhenTheListCannotBeSavedNothingIsQueuedOrDropped) {
    enterDeleting(2);
    file_util::makeDirP("saved.data_c@tmp/in_the_way");
    click(inside("cell_1", "ui2-delete-1.png"));
    EXPECT_TRUE(Alert::topmost());
    EXPECT_THAT(listed(), ElementsAre("v1", "v2"));
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(findShown("cell_2"));
}

TEST_F(Gallery, TwoHundredVehiclesMakeNoMoreCellsThanThreePagesHold) {
    fillGallery(200);
    sceneVariables().galleryPageNo = 20;
    enter(scene_info::gallery());
    const auto thumbnails = [] {
        return std::ranges::count_if(getAllChildren(stage()),
                                     [](auto& each) { return each->name().ends_with("thumb.png"); });
    };
    EXPECT_EQ(thumbnails(), 12);
    drag(layout().center() + Vec2{700, 0}, layout().center() - Vec2{700, 0});
    wait(1s);
    EXPECT_EQ(thumbnails(), 12);
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(shown("cell_81").localToContent()));
}

TEST_F(Gallery, ADamagedVehicleSpoilsOnlyItsOwnCell) {
    fillGallery(2);
    for (const std::string file : {"data.json", "record.json", "thumb.png"})
        file_util::write("data/v2/" + file, "{\"ch");
    enter(scene_info::gallery());
    EXPECT_FALSE(findShown("thumb.png", shown("cell_1")));
    click(shown("cell_1"));
    EXPECT_FALSE(findShown("entry_select"));
    click(inside("cell_1", "movie.png"));
    click(shown("ui7-icon-x.png"));
    EXPECT_FALSE(findShown("operation_preview"));

    playFirstLevel("cell_2");
    ASSERT_TRUE(waitForScene(scene_name::GAME));
    EXPECT_EQ(scene().info().params<GameSceneData>().rolePathName, "v1");
}

// Start-up draws a listed vehicle's pictures again from its document where they are lost or spoilt, so that its card
// shows it and it drives.
TEST_F(Gallery, PicturesThatAreMissingEmptyOrDoNotDecodeAreDrawnAgainAtStartUp) {
    // As many as the first page shows.
    const std::span damages(PICTURE_DAMAGES, 4);
    const int count = std::ssize(damages);
    const auto sizeOf = [](int number, const char* picture) -> std::optional<PixelSize> {
        const auto bitmap = Bitmap::load(file_util::pathForFile(fmt::format("data/v{}/{}", number, picture)));
        return bitmap ? std::optional(bitmap->size()) : std::nullopt;
    };
    fillGallery(count);
    const std::optional<PixelSize> sizes[] = {sizeOf(1, "thumb.png"), sizeOf(1, "body.png")};
    for (int number = 1; number <= count; ++number) {
        for (const char* picture : {"thumb.png", "body.png"}) {
            const std::string path = fmt::format("data/v{}/{}", number, picture);
            const auto damaged = damages[number - 1].second(file_util::read(path).value());
            ASSERT_TRUE(damaged ? file_util::write(path, *damaged) : file_util::deleteFile(path));
        }
    }

    enter(scene_info::gallery());
    // The newest stands first.
    for (int cell = 1; cell <= count; ++cell) {
        const int number = count + 1 - cell;
        const char* damage = damages[number - 1].first;
        EXPECT_EQ(sizeOf(number, "thumb.png"), sizes[0]) << damage;
        EXPECT_EQ(sizeOf(number, "body.png"), sizes[1]) << damage;
        EXPECT_TRUE(findShown("thumb.png", shown(fmt::format("cell_{}", cell)))) << damage;
    }
    for (int cell = 1; cell <= count; ++cell) {
        playFirstLevel(fmt::format("cell_{}", cell));
        EXPECT_TRUE(waitUntil([] { return findShown("pad_go") && findShown("main_car"); }))
            << damages[count - cell].first;
        enter(scene_info::gallery());
    }
}

// A kept vehicle whose document has lost the sizes of its pictures, or holds none that a picture can have, drives from
// the gallery as it would with them written: its pictures tell them.
TEST_F(Gallery, AVehicleWhoseDocumentCannotTellItsPictureSizesDrives) {
    const std::function<void(Json&)> losses[] = {
        [](Json& document) { document.erase("imageWH"); },
        [](Json& document) {
            document.edit("imageWH").set("body", Json::array({0, 0}));
        },
        [](Json& document) {
            document.edit("imageWH").set("thumb", Json::array({1e308, 1e308}));
        },
    };
    const int count = std::ssize(losses);
    fillGallery(count);
    for (int number = 1; number <= count; ++number) {
        const std::string file = fmt::format("data/v{}/data.json", number);
        Json document = *data().loadJson(file);
        losses[number - 1](document);
        ASSERT_TRUE(data().save(file, document));
    }
    enter(scene_info::gallery());
    for (int cell = 1; cell <= count; ++cell) {
        SCOPED_TRACE(fmt::format("v{}", count + 1 - cell));
        playFirstLevel(fmt::format("cell_{}", cell));
        EXPECT_GT(distanceOnGo(), 500);
        enter(scene_info::gallery());
    }
}

TEST_F(Gallery, AnUnfinishedVehicleOpensStraightInTheEditor) {
    fillGallery(2);
    change("v1", [](GalleryEntry& entry) { entry.isTemp = true; });
    enter(scene_info::gallery());
    tap(shown("cell_2"));
    ASSERT_TRUE(waitForScene(scene_name::DRAW));
    EXPECT_EQ(scene().info().params<DrawSceneInfo>().dataPath, "data/v1/data.json");
}

TEST_F(Gallery, AFailedUpgradeTakesCurtainAndLevelChoiceAway) {
    fillGallery(1);
    file_util::write("data/v1/data.json", R"({"children": [{"name": "no-such-piece"}]})");
    enter(scene_info::gallery());
    playFirstLevel("cell_1");
    wait(2s);
    EXPECT_EQ(sceneManager().currentName(), scene_name::GALLERY);
    EXPECT_FALSE(loading().inLoading());
    EXPECT_FALSE(findShown("level_select"));
}

TEST_F(Gallery, ATrainGoesToTheGameWithoutAnUpgrade) {
    fillGallery(1);
    // Of one carriage, the vehicle that was there.
    file_util::makeDirP("data/v1/c");
    for (const char* file : {"data.json", "thumb.png", "body.png"})
        ASSERT_TRUE(file_util::copy(std::string("data/v1/") + file, Directory::Documents,
                                    std::string("data/v1/c/") + file, Directory::Documents));
    const std::string train = R"({"version": 1, "data": {"layout": {"carriages": [{"name": "c", "transform": )"
                              R"({"x": 0, "y": 0}}], "chains": []}}})";
    file_util::write("data/v1/data.json", train);
    change("v1", [](GalleryEntry& entry) { entry.isTrain = true; });
    enter(scene_info::gallery());
    playFirstLevel("cell_1");
    EXPECT_TRUE(waitUntil([] { return sceneManager().currentName() == scene_name::GAME; }));
    EXPECT_EQ(file_util::read("data/v1/data.json"), train);
}

TEST_F(Gallery, CaptureModePromotesFilmsTheNextAndRecoversFromAFailedUpgrade) {
    fillGallery(2);
    appConfig().captureMode = true;
    enter(scene_info::gallery());
    const Rect cell = shown("cell_2").contentBounds();
    tap(Vec2{cell.xMax - 115, cell.yMin + 115});
    EXPECT_THAT(listed(), ElementsAre("v2", "v1"));

    click(inside("cell_1", "movie.png"));
    wait(3s);
    tap(Vec2{layout().CX, 150});
    wait(3s);
    file_util::write("data/v2/data.json", R"({"children": [{"name": "no-such-piece"}]})");
    tap(Vec2{layout().CX + 750, 150});
    wait(1s);
    tap(shown("level_select/1.png"));
    wait(2s);
    EXPECT_EQ(sceneManager().currentName(), scene_name::GALLERY);
    EXPECT_FALSE(loading().inLoading());
    EXPECT_FALSE(findShown("level_select"));
}

TEST_F(Gallery, OnATabletTheCameraSavesAPictureOfTheVehicle) {
    restartEngine({.platform = Platform::Android});
    fillGallery(1);
    enter(scene_info::gallery());
    click(shown("camera_switch"));
    EXPECT_FALSE(findShown("delete_switch"));
    tap(inside("cell_1", "ui2-camera-1.png"));
    wait(3s);
    EXPECT_FALSE(findShown("vehicle_photo"));

    const auto photo = Bitmap::load(engine().directories().pictures / "dozomat-vehicle-1.png");
    ASSERT_TRUE(photo);
    const Pixel white{255, 255, 255, 255};
    EXPECT_EQ(photo->at(5, 5), white);
    EXPECT_NE(photo->at(photo->width() / 2, photo->height() / 2), white);
}

using Replay = ScreenTest;

TEST_F(Replay, ALogIsMadeUpOnlyWhenNoneIsThereOrTheDocumentIsNamed) {
    fillGallery(1);
    EXPECT_FALSE(OperationPreview::checkDataFile("data/v1/record.json"));
    const OperationLog made = *OperationPreview::checkDataFile("data/v1/data.json");
    ASSERT_EQ(made.data.size(), 7);
    EXPECT_EQ(made.data.back(), Operation(operation::Order{6, {0, 1, 2, 3, 4, 5}}));
    EXPECT_TRUE(made.bounds);

    file_util::deleteFile("data/v1/record.json");
    EXPECT_EQ(OperationPreview::checkDataFile("data/v1/record.json")->data, made.data);
}

TEST_F(Replay, MalformedPiecesAreSkippedAndADocumentWithoutAnyIsEmpty) {
    fillGallery(1);
    Json document = *data().loadJson("data/v1/data.json");
    document.edit("children").editItems()[1].erase("position");
    document.edit("children").push(7);
    data().save("data/v1/data.json", document);
    EXPECT_EQ(OperationPreview::checkDataFile("data/v1/data.json")->data.size(), 6);

    data().save("data/v1/data.json", Json::object({{"version", 1}}));
    EXPECT_THAT(OperationPreview::checkDataFile("data/v1/data.json")->data, IsEmpty());
}

}  // namespace
}  // namespace dz
