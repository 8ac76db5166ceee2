/*
 * Opens vehicles in the editor, sends them on a test drive and checks what is handed over, what is
 * saved and what the editor shows afterwards. A typical test opens a vehicle, calls
 * startTestDrive() and then arrive(); others tap the next button with the save made to fail. The
 * saved state is read back through the gallery list and the vehicle's folder, not from the page.
 */
#include "bricks/storage/data_loader.h"
#include "bricks/storage/gallery_list.h"
#include "editor/test_drive/carriage_manager.h"
#include "engine/dialogs/alert.h"
#include "engine/render/renderer.h"
#include "foundation/storage/data.h"
#include "foundation/storage/disk.h"
#include "foundation/storage/file_util.h"
#include "support/app/editor_test.h"
#include "vehicle/train.h"

namespace dz {
namespace {

class TestDriveTest : public EditorTest {
protected:
    // The list must hold an entry by now, since back() of an empty one is undefined.
    static bool isTemp() { return GalleryList::load().entries.back().isTemp; }
    int frameListeners() { return engine().onPhase(Phase::Frame).listenerCount(); }

    void openCourse() {
        open({.courseName = "runabout", .dataPath = "assets/vehicles/runabout/data.json"});
        // "Next" needs every piece taken, wherever it lies.
        for (const auto& [card, x] : {std::pair{"block-red-4", 1200},
                                      {"block-yellow-2", 1700},
                                      {"head-red-1", 700},
                                      {"nil-star", 1300},
                                      {"tire-1-3", 1100},
                                      {"tire-1-3", 1600}}) {
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_TRUE(place(card, Vec2(x, 900))) << card;
        }
    }

    void failToSave() {
        // A folder with something in it stands where the save wants its temporary file, so that
        // file cannot be written, nor the folder cleared by a plain delete.
        std::filesystem::create_directories(disk::temporaryFor(file_util::pathForFile("saved.data_c")) / "in the way");
        tap(shown("next.png"));
        ASSERT_TRUE(waitUntil([] { return Alert::topmost() != nullptr; }));
        Alert::topmost()->answer(0);
        wait(2500ms);
    }
};

TEST_F(TestDriveTest, VehicleTakesOverWhereTheBuiltOneLands) {
    openRunabout();
    startTestDrive();
    const Rect driven = shown("main_car").parent()->as<Train>()->getContentBoundsWithoutTransparent();
    EXPECT_THAT(driven, IsNear(page().buildGroup().contentBounds(), 15));
}

TEST_F(TestDriveTest, AWheelOfNoSizeOpensAtTheLeastAndDrives) {
    // A zero, a negative and a value too small for a normal double all have to open at the least
    // side of 0.1.
    for (const Json& scale : {Json::array({0, 0.425}), Json::array({-0.05, 0.425}), Json::array({1e-320, 1e-320})}) {
        SCOPED_TRACE(scale.dump());
        openRunabout([&](Json& document) { document.edit("children").editItems().at(3).set("scale", scale); });
        std::vector<Piece*> wheels = piecesOf(page().buildGroup());
        std::erase_if(wheels, [](const Piece* piece) { return !piece->isWheel(); });
        ASSERT_EQ(wheels.size(), 2u);
        // Beside the other wheel, which is as the runabout was built.
        const auto side = [](const Piece* wheel) { return std::min(std::abs(wheel->xScale()), wheel->yScale()); };
        // Taking a ratio cancels any factor common to both wheels: 0.1 against 0.425 is about
        // 0.235.
        EXPECT_NEAR(side(std::ranges::min(wheels, {}, side)) / side(std::ranges::max(wheels, {}, side)), 0.1 / 0.425,
                    1e-6);
        startTestDrive();
        ASSERT_TRUE(waitUntil([] { return findShown("pad_go"); }, 10s));
        press(shown("pad_go").contentBounds().center());
        wait(1s);
        lift();
        const auto* train = shown("main_car").parent()->as<Train>();
        EXPECT_EQ(train->getWheels().size(), 2u);
        // A division by a wheel's size gone to zero would show here as an infinite or undefined
        // position.
        EXPECT_TRUE(train->getBody().position().isFinite());
    }
}

TEST_F(TestDriveTest, SaveIsTemporaryUntilArrival) {
    openRunabout();
    startTestDrive();
    wait(500ms);
    tap(shown("back1.png"));
    arrive();
    EXPECT_TRUE(isTemp());
    EXPECT_TRUE(page().isBlockStep());
    EXPECT_FALSE(findShown("ui3-sure-1.png"));
    EXPECT_THAT(page().buildGroup().position(), IsNear(Vec2{}));

    // Entering the sticker step makes the save lasting, and it does so in the same entry, so the
    // list still holds one.
    enterStickerStep();
    EXPECT_FALSE(isTemp());
    EXPECT_EQ(GalleryList::load().entries.size(), 1u);
}

TEST_F(TestDriveTest, ArrivalBeforeTheControlsLeavesNoBlocker) {
    openRunabout();
    startTestDrive();
    ASSERT_TRUE(findShown("blocker"));
    arrive();
    EXPECT_FALSE(findShown("blocker"));
    EXPECT_TRUE(place("car-light-orange", {1000, 900}));
}

TEST_F(TestDriveTest, CourseGoesStraightOnAndLeavesNothingRunning) {
    open();
    sceneManager().gotoScene(SceneInfo(scene_name::CREATE_TRAIN));
    wait(1s);
    // Counted in the scene the course will end in, so a higher count later means that the editor
    // or the drive left something listening.
    const int idleListeners = frameListeners();

    openCourse();
    enterStickerStep();
    ASSERT_TRUE(waitForScene(scene_name::CREATE_TRAIN));
    EXPECT_EQ(frameListeners(), idleListeners);
    EXPECT_FALSE(isTemp());

    const std::string folder = vehicleFolder(scene().info().params<CreateTrainParams>().carriageName);
    EXPECT_EQ(readSavedVehicle(folder + "data.json").fromTpl, "runabout");
    EXPECT_FALSE(data().doesFileExist(folder + "record.json", Directory::Documents));
}

TEST_F(TestDriveTest, AnAndroidResumeLeavesTheVehicleAsItLooked) {
    restartEngine(Device::named("tablet").value());
    openRunabout();
    const auto sleepAndWake = [this] {
        for (const SystemEvent event : {SystemEvent::Suspend, SystemEvent::Resume}) {
            engine().post(event);
            // Each event gets time to be handled before the next one is posted.
            wait(1s);
        }
    };
    const auto look = [this] { return *renderer().capture(page().buildGroup(), {.pixelsPerUnit = 0.25}); };
    const Bitmap before = look();
    sleepAndWake();
    EXPECT_TRUE(look() == before);

    startTestDrive();
    sleepAndWake();
    arrive();
    EXPECT_TRUE(findShown("ui3-sure-1.png"));
}

TEST_F(TestDriveTest, FailedSaveSkipsTheDriveOfAFreeBuild) {
    open({.data = std::make_shared<SavedVehicle>(
              readSavedVehicle("assets/vehicles/runabout/data.json", Directory::Resource))});
    failToSave();
    // The sure button is not there in the block step, so seeing it shows that a free build went on
    // although its save failed.
    EXPECT_TRUE(findShown("ui3-sure-1.png"));
    EXPECT_TRUE(place("car-light-orange", {1000, 900}));
}

TEST_F(TestDriveTest, FailedSaveTakesACourseBackToItsBricks) {
    openCourse();
    failToSave();
    // A course, unlike a free build, goes back to the block step, with its grid and next button in
    // place again.
    EXPECT_TRUE(page().isBlockStep());
    EXPECT_TRUE(findShown("next.png"));
    EXPECT_FALSE(findShown("blocker"));
    EXPECT_TRUE(findShown("grid"));
}

}  // namespace
}  // namespace dz
