/*
 * Covers the page where a vehicle's engine sound is chosen, from the saved sound it opens on to
 * the save that leads into the game. The tests tap the numbered buttons and read playedSounds(),
 * which gives the sounds started since it was last read, so an earlier read also clears the list.
 * Others check a failed save, where each course model stands, and the sliding buttons.
 */
#include "app/screens/screen_test.h"
#include "bricks/storage/data_loader.h"
#include "bricks/storage/save.h"
#include "bricks/tables/course_info.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/dialogs/alert.h"
#include "screens/create_train/step_controller.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/sound_loader.h"
#include "support/engine/played_sounds.h"
#include "ui/popups/loading.h"
#include "vehicle/train.h"

namespace dz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundStage : public ScreenTest {
protected:
    static constexpr const char* DOCUMENT = "data/v1/data.json";

    // The vehicle must be there before open(), which names its folder "v1".
    SoundStage() { fillGallery(1); }

    void open() { enter(scene_info::createTrain(2, "v1", {})); }

    // Confirms the sound and picks the first level, the step at which the choice is saved.
    void go() {
        click(shown("ui3-sure-1.png"));
        tap(shown("level_select/1.png"));
        wait(1s);
    }
};

TEST_F(SoundStage, ATapSwitchesTheEngineOnceAndGoSavesIt) {
    open();
    EXPECT_THAT(playedSounds(), Contains("r_1").Times(1));
    click(shown("sound_4"));
    EXPECT_THAT(playedSounds(), ElementsAre("r_4"));
    // Tapping the chosen sound again must not restart it.
    click(shown("sound_4"));
    EXPECT_THAT(playedSounds(), IsEmpty());
    // One channel only: r_1 was stopped when r_4 began.
    EXPECT_EQ(soundLoader().findTargetChannel("car_run").size(), 1);

    go();
    EXPECT_TRUE(waitForScene(scene_name::GAME));
    // Buttons count from 1 and the table from 0, so sound_4 is entry 3.
    EXPECT_EQ(readSavedVehicle(DOCUMENT).sound, carSoundInfo()[3].engine);
}

TEST_F(SoundStage, ItOpensOnTheSavedSoundAndFallsSilentOnLeaving) {
    ASSERT_TRUE(saveVehicleSound(DOCUMENT, carSoundInfo()[2].engine));
    open();
    EXPECT_EQ(playedSounds().back(), "r_3");
    EXPECT_TRUE(findShown("volume", shown("sound_3")));

    tap(shown("ui2-back-1.png"));
    ASSERT_TRUE(waitForScene(scene_name::SELECT));
    // The page number given to createTrain() in open() comes back to the select scene.
    EXPECT_EQ(scene().info().pageNo, 2);
    EXPECT_FALSE(soundLoader().isPlaying("car_run"));
}

TEST_F(SoundStage, ADocumentThatCanNoLongerBeReadIsAFailedSave) {
    open();
    // Spoilt only after the page has read it, so that the failure comes at the save.
    file_util::write(DOCUMENT, "{\"chil");
    go();
    ASSERT_TRUE(Alert::topmost());
    Alert::topmost()->answer(0);
    wait(1s);
    // The failed save must leave the file as it found it, and the lines below check that the
    // player is back on the page.
    EXPECT_EQ(file_util::read(DOCUMENT), "{\"chil");
    EXPECT_FALSE(loading().inLoading());
    EXPECT_FALSE(findShown("level_select"));
    EXPECT_TRUE(findShown("shown_car"));
}

TEST_F(SoundStage, EveryCourseModelStandsStillAndWholeOnTheScreen) {
    open();
    for (const std::string& model : courseInfo().names) {
        SCOPED_TRACE(model);
        const std::string folder = "course_data/" + model;
        file_util::makeDirP(folder);
        for (const std::string file : {"/data.json", "/body.png"}) {
            file_util::copy("assets/course/" + model + file, Directory::Resource, folder + file, Directory::Documents);
        }
        gotoScene(scene_info::createTrain(1, folder, {}));
        const Vec2 start = shown("shown_car").localToContent();
        // Long enough for a model that rolls or tips over to leave the 40 units allowed.
        wait(10s);
        EXPECT_THAT(shown("shown_car").localToContent(), IsNear(start, 40));
        const Rect bounds = shown("shown_car").parent()->as<Train>()->getContentBoundsWithoutTransparent();
        EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(bounds.topLeft()));
        EXPECT_LT(bounds.xMax, layout().R);
    }
}

TEST_F(SoundStage, TheButtonsSwapBehindABlocker) {
    open();
    DisplayObject& go = shown("ui3-sure-1.png");
    auto& steps = *go.parent()->as<TrainStepController>();
    const Vec2 place = go.localToContent();
    // Drops the sound played on opening, so that the later reads see only what the taps cause.
    playedSounds();
    // The blocker goes up before the swap and comes down in its callback, so taps are lost only
    // while the buttons move.
    steps.stopTouch(true);
    steps.swapShow([&] { steps.stopTouch(false); });
    tap(shown("sound_4"));
    wait(300ms);
    // Partway through, the button must have slid right by more than half its width.
    EXPECT_GT(go.localToContent().x, place.x + go.width() / 2);
    EXPECT_THAT(playedSounds(), IsEmpty());

    wait(500ms);
    EXPECT_THAT(go.localToContent(), IsNear(place));
    click(shown("sound_4"));
    EXPECT_THAT(playedSounds(), ElementsAre("r_4"));
}

TEST_F(SoundStage, TheAutomaticTestGoesOnByItself) {
    // Set before the page opens; no tap follows, so the page must reach the game alone.
    appConfig().autoTest = true;
    open();
    EXPECT_TRUE(waitForScene(scene_name::GAME));
}

}  // namespace
}  // namespace dz
