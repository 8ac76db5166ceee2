/*
 * Runs sound, music, sky and shake actions on the fixture's single object, then reads the outcome
 * from the shared sound loader and the UI's display tree. Fades and handovers take time, so the
 * waits between an action and its check are part of what is tested.
 */
#include "config/app_config.h"
#include "level/camera/sky_backdrop.h"
#include "shell/sound/sound_loader.h"
#include "support/actions/level_test.h"

namespace dz {
namespace {

struct AmbienceTest : LevelTest {
    AmbienceTest() { start({{"a"}}); }
    static std::string music() { return soundLoader().findChannelHandle(LEVEL_MUSIC_CHANNEL).id(); }
};

TEST_F(AmbienceTest, ASoundPlaysAndStops) {
    run("a", "audio,name=car_horn,loops=-1,channel=5");
    wait(5s);
    run("a", "audio,name=car_horn,stop=true,fadeout=200");
    // The fade lasts 200 ms, so the sound still counts as playing right after the stop and is gone
    // by 300 ms.
    EXPECT_TRUE(soundLoader().isPlaying("car_horn"));
    wait(300ms);
    EXPECT_FALSE(soundLoader().isPlaying("car_horn"));
}

TEST_F(AmbienceTest, MusicGivesWayToOtherMusicAndObeysTheSetting) {
    appConfig().musicState = false;
    run("a", "audio_bg2,name=car_bg_bg2;audio,name=car_bg_bg2,channel=2");
    EXPECT_EQ(music(), "");

    appConfig().musicState = true;
    // Asking twice for the same piece must leave it playing.
    run("a", "audio_bg2,name=car_bg_bg2;audio_bg2,name=car_bg_bg2");
    wait(550ms);
    EXPECT_EQ(music(), "car_bg_bg2");
    run("a", "audio_bg2,name=car_bg_bg3");
    wait(550ms);
    // At 550 ms the old piece has left the channel and the new one has not begun; it holds the
    // channel 100 ms later.
    EXPECT_EQ(music(), "");
    wait(100ms);
    EXPECT_EQ(music(), "car_bg_bg3");
}

TEST_F(AmbienceTest, TheLatestRequestForCloudsOrDarknessWins) {
    SkyBackdrop sky(root, *root.ui->bkgGroup);
    level().bgCloudLoader = sky;
    run("a", "dark");
    wait(1s);
    // The hides begin at once and the shows 100 ms later, so the later request must win over a
    // hide that may still be fading.
    run("a", "dark,hide=true;cloud,hide=true;dark,delay=100;cloud,delay=100");
    wait(1s);
    // It lies just behind the buttons.
    DisplayObject& darkness = root.ui->view->child(root.ui->view->indexOf(*root.ui->uiGroup) - 1);
    EXPECT_TRUE(darkness.isVisible() && darkness.alpha() == 1);
    EXPECT_TRUE(sky.cloud1()->isVisible() && sky.cloud1()->alpha() == 1);

    run("a", "dark,hide=true;cloud,hide=true");
    wait(1s);
    EXPECT_FALSE(darkness.isVisible() || sky.cloud1()->isVisible());
}

// A shake shrinks the view by a hundredth, towards its corner.
TEST_F(AmbienceTest, TheDarknessCoversTheScreenWhileTheViewShakes) {
    run("a", "dark");
    wait(1s);
    DisplayObject& darkness = root.ui->view->child(root.ui->view->indexOf(*root.ui->uiGroup) - 1);
    run("a", "script,name=screen_shake");
    wait(100ms);
    // Without a shake under way the check below would prove nothing.
    ASSERT_LT(root.ui->view->xScale(), 1);
    const Rect screen = engine().screen().bounds();
    // A union with the screen leaves the darkness's box unchanged only when that box already
    // contains the screen.
    EXPECT_EQ(darkness.contentBounds().united(screen), darkness.contentBounds());
}

}  // namespace
}  // namespace dz
