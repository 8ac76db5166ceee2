/*
 * Drives the home and select scenes as a player would: a test enters a scene, taps or drags what
 * is shown, lets engine time pass with wait, then checks music volume, bounds, texts or the scene
 * reached. Settings that a scene should meet on entry are made before it is entered. Other tests
 * build the home scene's parade straight on the stage, and a parameterised one follows its trains
 * for ten minutes of engine time. The last tests cover paging, the falling grid and the tabs of
 * course selection.
 */
#include "app/registries/registries.h"
#include "app/screens/screen_test.h"
#include "bricks/tables/course.h"
#include "bricks/tables/course_info.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "config/platform.h"
#include "engine/audio/audio.h"
#include "engine/display/text.h"
#include "engine/platform/host.h"
#include "foundation/storage/assets_manager.h"
#include "screens/home/home_level_scene.h"
#include "screens/home/home_scene.h"
#include "screens/select/select_scene.h"
#include "screens/select/tab_strip.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/sound/sound_loader.h"
#include "support/engine/played_sounds.h"
#include "vehicle/train.h"

namespace dz {
namespace {

using testing::Contains;
using testing::Not;

using Home = ScreenTest;

TEST_F(Home, MusicIsTurnedDownAndUpWithoutStartingAgain) {
    enter(scene_info::home());
    wait(2s);
    // The result is dropped on purpose: this clears the record of what played on entry, so the
    // closing check for "bg" sees only later sounds.
    playedSounds();
    tap(shown("ui1-music-on.png"));
    wait(1100ms);
    EXPECT_FALSE(appConfig().musicState);
    // Muting leaves the channel running at volume 0, which is why turning the music up again needs
    // no new start.
    EXPECT_TRUE(audio().isChannelActive(MUSIC_CHANNEL));
    EXPECT_EQ(audio().volume(MUSIC_CHANNEL), 0);

    tap(shown("ui1-music-off.png"));
    wait(1100ms);
    EXPECT_EQ(audio().volume(MUSIC_CHANNEL), 1);
    EXPECT_TRUE(findShown("ui1-music-on.png"));
    EXPECT_THAT(playedSounds(), Not(Contains("bg")));
}

TEST_F(Home, EnteredWithMusicOffItIsSilentUntilSwitchedOn) {
    appConfig().musicState = false;
    enter(scene_info::home());
    EXPECT_FALSE(audio().isChannelActive(MUSIC_CHANNEL));
    click(shown("ui1-music-off.png"));
    EXPECT_TRUE(audio().isChannelActive(MUSIC_CHANNEL));
}

TEST_F(Home, TheMusicFollowsTheHostsSuspendOnlyWhileTheSceneIsThere) {
    // Sends the host's state event, then waits long enough for a volume change to finish before
    // reading it.
    const auto volumeAfter = [this](std::string state) {
        host().onEvent.emit({"SYSTEM_STATE", {{"type", std::move(state)}}});
        wait(1100ms);
        return audio().volume(MUSIC_CHANNEL);
    };
    enter(scene_info::home());
    EXPECT_EQ(volumeAfter("applicationSuspend"), 0);
    EXPECT_EQ(volumeAfter("applicationResume"), 1);
    sceneManager().gotoScene(scene_info::gallery());
    // The resume above left the volume at 1. It stays there because the home scene, now left, no
    // longer reacts to a suspend.
    EXPECT_EQ(volumeAfter("applicationSuspend"), 1);
}

TEST_F(Home, TheTopLeftGroupLeavesAtAStrayTouchAndExitLiesClearOfIt) {
    enter(scene_info::home());
    const DisplayObject& music = shown("ui1-music-on.png");
    // Half a button is added because centres are compared with edges. If the music button spans 0
    // to 80, exit's centre must lie beyond 120, so an exit of equal width starts to the right of
    // 80.
    EXPECT_GT(shown("ui1-exit.png").contentBounds().center().x, music.contentBounds().xMax + music.width() / 2);

    tap(Vec2{layout().CX, layout().B - 50});
    wait(700ms);
    // y grows downwards, so a lower edge at or above T means the whole button has left the screen.
    EXPECT_LE(music.contentBounds().yMax, layout().T);
    click(shown("ui1-shou1.png"));
    EXPECT_GT(music.contentBounds().yMin, layout().T);

    click(shown("ui1-exit.png"));
    EXPECT_TRUE(engine().hasExited());
}

TEST_F(Home, WithNoServiceTheGlobeTellsOfANetworkOutOfReachInThePlayersLanguage) {
    // That the gallery cannot be reached, not that something failed to be sent: the globe sends nothing.
    const std::pair<const char*, std::string_view> cases[] = {{"en", "The online gallery cannot be reached now"},
                                                              {"zh-Hans", "暂时无法连接在线画廊"},
                                                              {"ca", "Ara no es pot accedir a la galeria en línia"},
                                                              {"de", "Die Online-Galerie ist gerade nicht erreichbar"}};
    for (const auto& [language, text] : cases) {
        // Each language gets a fresh engine, so the network setting has to follow the restart and
        // come before the scene is entered.
        restartEngine({.language = language});
        appConfig().network = NetworkConfig("");
        enter(scene_info::home());
        tap(shown("ui7-icon-7-1.png"));
        wait(500ms);
        const auto* message = findShown("message", shown("network_fail_tips"))->as<Text>();
        ASSERT_TRUE(message) << language;
        EXPECT_EQ(message->text(), text) << language;
    }
}

TEST_F(Home, LeavingFreesTheParadesSounds) {
    enter(scene_info::home());
    EXPECT_TRUE(soundLoader().findSound("car_coin"));
    EXPECT_FALSE(soundLoader().isPlaying("car_run"));
    tap(shown("ui1-star.png"));
    ASSERT_TRUE(waitForScene(scene_name::SELECT));
    EXPECT_FALSE(soundLoader().findSound("car_coin"));
}

TEST_F(Home, ADevelopersPatchStartsTheAutomaticRound) {
    fillGallery(2);
    enter(scene_info::home());
    appConfig().debug = true;
    scene<HomeScene>().autoTest();
    tap(Vec2{layout().L + 80, layout().CY});
    ASSERT_TRUE(waitForScene(scene_name::CREATE_TRAIN));
    EXPECT_EQ(scene().info().params<CreateTrainParams>().carriageName, "v2");
    EXPECT_TRUE(waitForScene(scene_name::GAME));
}

TEST_F(Home, AHiddenSwitchMakesAnAndroidCardATablet) {
    // The preference belongs to the device description, so it must be in place before the engine
    // restarts with it.
    Device card = Device::named("phone").value();
    card.preferences["isAndroidCard"] = "true";
    restartEngine(card);
    enter(scene_info::home());
    ASSERT_FALSE(pf().isTablet());
    tap(Vec2{layout().CX, layout().B - 20});
    EXPECT_TRUE(pf().isTablet());
}

TEST_F(Home, TheParadeCanBeGivenClouds) {
    // No scene is entered here, so the registries the parade draws on are filled by hand.
    fillRegistries();
    HomeLevelScene parade(stage());
    parade.initClouds();
    for (const char* cloud : {"yun1.png", "yun2.png", "yun3.png"}) EXPECT_TRUE(findShown(cloud)) << cloud;
}

TEST_F(Home, TooFewModelsAreAnErrorAndNotAnEndlessDraw) {
    // One model cannot fill a parade that needs several different ones; the constructor must throw
    // instead of drawing for ever.
    assets().substitute("assets/course/course_info.json", R"([[{"id": 1, "name": "bus"}]])");
    EXPECT_THROW(HomeLevelScene{stage()}, Error);
}

TEST_F(Home, TheCourseTableListsWhatIsOnOffer) {
    EXPECT_EQ(Course::getGameName("train"), "train");
    EXPECT_EQ(Course::getGameName("free"), std::nullopt);
    EXPECT_EQ(course().ALL_COURSES.at("1").name, courseInfo().names.front());

    // Starting from 2 with a limit of 5, the first countAdd returns false and the second true, and
    // the role count then stands at the limit.
    CourseRecord roles{.count = 2, .roleLimit = 5};
    EXPECT_FALSE(roles.countAdd());
    EXPECT_TRUE(roles.countAdd());
    EXPECT_EQ(roles.getRoleCount(), 5);
}

// Times VEHICLE_COUNT this must equal the number of model names, so adding models means adjusting
// it; the test asserts the match first.
constexpr int PARADES = 4;

/// Its parameter picks four of the models; between them the cases have all.
class Parade : public ScreenTest, public testing::WithParamInterface<int> {
protected:
    // Odd parameters run on a tall 1080 by 2340 screen, even ones on the default device, so both
    // shapes are covered, though each model meets only one.
    Parade() : ScreenTest(GetParam() % 2 ? Device{.pixelWidth = 1080, .pixelHeight = 2340} : Device{}) {}
};

TEST_P(Parade, EveryModelKeepsCrossingUprightForTenMinutes) {
    const std::vector<std::string>& names = courseInfo().names;
    ASSERT_EQ(names.size(), PARADES * HomeLevelScene::VEHICLE_COUNT);
    // With four vehicles to a parade, parameter 1 takes the names at indexes 4 to 7.
    const auto first = names.begin() + GetParam() * HomeLevelScene::VEHICLE_COUNT;
    const std::vector<std::string> models(first, first + HomeLevelScene::VEHICLE_COUNT);
    fillRegistries();
    HomeLevelScene parade(stage(), models);
    parade.startUpdate();

    // The bounds from the previous sample and the time of the last wrap. As lastLap begins at
    // zero, the first crossing has to meet the time limit too.
    struct Watch {
        Rect seen;
        Millis lastLap{};
    };
    std::vector<Watch> watches(models.size());
    while (engine().now() < 600s) {
        wait(100ms);
        for (size_t i = 0; i < models.size(); ++i) {
            const Train& train = *parade.trains()[i];
            const Rect now = train.getContentBoundsWithoutTransparent();
            // Trains move right and start again on the left, so a jump left by more than the
            // screen's width between samples is a new lap. On a screen from 0 to 1000, a train 300
            // wide going from xMin 1010 to -305 jumps 1315, and both ends lie out of sight.
            if (watches[i].seen.xMin - now.xMin > layout().RW) {
                ASSERT_GT(watches[i].seen.xMin, layout().R) << models[i] << " vanishes on the screen";
                ASSERT_LT(now.xMax, layout().L) << models[i] << " appears on the screen";
                watches[i].lastLap = engine().now();
            }
            watches[i].seen = now;
            // Checked at every sample, so a train that stops anywhere fails 90 seconds after its
            // last lap.
            ASSERT_LT(engine().now() - watches[i].lastLap, 90s) << models[i] << " is stuck at " << now.xMin;
            ASSERT_NEAR(train.getBody().rotation(), 0, 10) << models[i];
        }
    }
    parade.clearSelf();
}

// The end of Range is exclusive, giving parameters 0 to 3.
INSTANTIATE_TEST_SUITE_P(Models, Parade, testing::Range(0, PARADES));

using Select = ScreenTest;

TEST_F(Select, ADragTurnsThePageWhichIsThereAgainOnTheNextVisit) {
    enter(scene_info::select());
    const Vec2 card = shown("course_digger").localToContent();
    drag(card, card - Vec2{1400, 0});
    wait(1s);
    // The drag began on a card, yet it must not count as a tap that opens the course.
    ASSERT_EQ(sceneManager().currentName(), scene_name::SELECT);

    tap(shown("course_crane"));
    ASSERT_TRUE(waitForScene(scene_name::DRAW));
    const auto& build = scene().info().params<DrawSceneInfo>();
    EXPECT_EQ(build.pageNo, 2);
    EXPECT_EQ(build.dataPath, "assets/course/crane/data.json");

    sceneManager().gotoScene(scene_info::select());
    step();
    // One step and no drag: the crane's card is on the screen only if the page was remembered.
    EXPECT_TRUE(layout().SCREEN_BOUNDS.contains(shown("course_crane").localToContent()));
}

TEST_F(Select, TheGridDropsInToWhereItWas) {
    enter(scene_info::select());
    const DisplayObject& card = shown("course_digger");
    const Vec2 place = card.localToContent();
    // The second drop begins while the first is still under way. The card must nevertheless land
    // at its original place, so the target cannot be taken from wherever it happens to be.
    for (int drop = 0; drop < 2; ++drop) {
        scene<SelectScene>().dropGridIn();
        step();
        EXPECT_LT(card.localToContent().y, place.y - 300);
    }
    wait(1s);
    EXPECT_THAT(card.localToContent(), IsNear(place));
}

TEST_F(Select, ATabReportsOnlyAChangeAndStandsOut) {
    enter(scene_info::select());
    auto& strip = scene().view().add<TabStrip>(scene(), std::vector<TabEntry>{{1}, {2}, {3}});
    strip.setPosition(layout().center());
    std::vector<int> chosen;
    strip.onSelect.connect(owner, [&](const TabStrip::Tab& tab) { chosen.push_back(tab.id); });
    strip.selectByIndex(1);
    for (const int index : {0, 2, 2}) tap(*strip.tabs()[index].button);
    // Neither selectByIndex nor the tap on the first tab reports anything, and of the two taps on
    // the third only the first does, with its id 3.
    EXPECT_EQ(chosen, std::vector{3});
    // The chosen tab stands out by sitting 38 further along x than an unchosen one.
    EXPECT_EQ(strip.tabs()[2].button->x() - strip.tabs()[0].button->x(), 38);
}

TEST_F(Select, WithoutTheGameOnlyTheLastGroupIsOffered) {
    appConfig().noGame = true;
    enter(scene_info::select());
    EXPECT_TRUE(findShown("course_bus"));
    EXPECT_FALSE(findShown("course_free"));
    EXPECT_FALSE(findShown("course_digger"));
}

}  // namespace
}  // namespace dz
