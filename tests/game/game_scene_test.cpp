/*
 * Plays the whole game scene, from the loading curtain to the popups and on to the next scene, by
 * stepping the engine and tapping what is shown. The fixture registers the actions and scenes and
 * installs a vehicle. A test then enters the game, waits for the drive pad, and drives, suspends
 * or runs level actions. Counts of physics bodies and joints show whether anything outlives a run.
 * The last tests check the pan correction, the save folder and the coin tally without a scene.
 */
#include "game/game_scene.h"

#include <random>

#include "actions/action_tables.h"
#include "bricks/attachments/train_attachment_manager.h"
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "foundation/math/angles.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "game/driving/finger_pan.h"
#include "game/driving/level_coins.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/camera/camera_manager.h"
#include "level/host/vehicle.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "shell/scene/scene_manager.h"
#include "shell/sound/sound_loader.h"
#include "support/bricks/bricks_test.h"
#include "support/engine/find_objects.h"
#include "ui/popups/loading.h"
#include "vehicle/machines/machine_classes.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// Stands in for the scenes that the game leads to.
class NextScene : public MyScene {
    // These scenes have nothing to load, so they take the curtain down as soon as they are
    // created.
    void onCreate() override { loading().destroy(); }
};

class GameSceneTest : public EngineTest {
protected:
    GameSceneTest() {
        addActionTables(actionRegistry());
        sceneManager().add<GameScene>(scene_name::GAME);
        for (const auto name : {scene_name::GALLERY, scene_name::SELECT, scene_name::DRAW}) {
            sceneManager().add<NextScene>(name);
        }
        installVehicle("runabout");
    }
    // A derived destructor runs before that of its base, so the scene is closed while the engine
    // of EngineTest still exists.
    ~GameSceneTest() override { sceneManager().close(); }

    bool waitUntil(const std::function<bool()>& condition) {
        // The condition is tried before each step, so one that already holds costs no frame. The
        // limit is 20 s of engine time, and the last step still counts because the condition is
        // asked once more.
        for (const Millis end = engine().now() + 20s; !condition() && engine().now() < end;) step();
        return condition();
    }
    bool waitForScene(std::string_view name) {
        // The new name alone is not enough, since the change may still be under way when it is
        // already set.
        return waitUntil([name] { return sceneManager().currentName() == name && !sceneManager().isChanging(); });
    }
    void enter(const std::string& vehicle = "runabout") {
        loading().start();
        // The level is read at this moment, so a test that alters it must do so before entering.
        // The 2 is the page number that the edit button later passes on.
        gotoScene(scene_info::game2(2, {.levelInfo = level, .rolePathName = vehicle}));
    }
    void waitFor(std::string_view name) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return findShown(name); })) << name;
        wait(400ms);
    }
    void play() {
        enter();
        waitFor("pad_go");
    }
    void choose(std::string_view button) {
        tap(shown(button));
        wait(500ms);
    }
    // Plays the app going to the background and coming back. The step between lets the game handle
    // the suspend first, and the resume event does not continue a paused game.
    void suspend() {
        engine().post(SystemEvent::Suspend);
        step();
        engine().post(SystemEvent::Resume);
        wait(400ms);
    }
    void run(std::string_view actions) { helper::runActions(*root().next(), actions, ActionTarget("test")); }

    // Works only while a GameScene is current and its game is built. With another scene the cast
    // throws.
    BaseGame& game() { return *dynamic_cast<GameScene&>(*sceneManager().current()).game(); }
    RootContext& root() { return game().context(); }
    DisplayObject& body() { return root().car->getBody(); }

    LevelInfo level = levelGroupFor("default").levels.front();
};

TEST_F(GameSceneTest, VehicleDrivesWhileHeldAndThenStandsStill) {
    play();
    const double startX = body().x();
    press(shown("pad_go").localToContent());
    wait(1500ms);
    lift();
    wait(3s);
    const Vec2 rest = body().position();
    // Power for 1.5 s must carry it more than 400 units. The next check allows 2 units over 2 s,
    // so the vehicle may not creep once it has rolled out.
    EXPECT_GT(rest.x, startX + 400);
    wait(2s);
    EXPECT_THAT(body().position(), IsNear(rest, 2));
}

TEST_F(GameSceneTest, SuspendPausesUntilTheChildContinues) {
    play();
    // This finger is never lifted, so it must be the pause that takes the power away and lets the
    // pedal up.
    press(shown("pad_go").localToContent());
    wait(1s);
    suspend();
    suspend();
    const Vec2 held = body().position();
    wait(1s);
    EXPECT_EQ(body().position(), held);
    EXPECT_FALSE(root().car->isPowering());

    choose("ui4-continue.png");
    EXPECT_FALSE(findShown("pause_popup")) << "two suspends open one popup";
    EXPECT_FALSE(physics().isPaused());
    EXPECT_TRUE(findShown("go-off.png")) << "the pedal has come up again";
}

TEST_F(GameSceneTest, SuspendUnderTheCurtainKeepsTheWorldPaused) {
    enter();
    // Three frames are too few for the curtain to open, so the suspend arrives during loading. The
    // end of loading must not start the world by itself.
    step(3);
    suspend();
    wait(2s);
    EXPECT_TRUE(physics().isPaused());
    choose("ui4-continue.png");
    EXPECT_FALSE(physics().isPaused());
    waitFor("pad_go");
}

TEST_F(GameSceneTest, FailureDuringAPauseComesAtTheResume) {
    play();
    suspend();
    // The failure is kept until the child continues. Then its own popup opens and the world is
    // paused again.
    game().gameFailed();
    EXPECT_FALSE(findShown("fail_popup"));
    choose("ui4-continue.png");
    EXPECT_TRUE(findShown("fail_popup"));
    EXPECT_TRUE(physics().isPaused());
}

TEST_F(GameSceneTest, FallingOutFailsAndReplayStartsAfresh) {
    play();
    // Taken before the fall and compared after the replay, so that a body or joint left over from
    // the first run shows up.
    const int bodies = physics().bodyCount(), joints = physics().jointCount();
    // The y axis points down, so this is far below the road.
    root().car->placeAt({0, 3000});
    waitFor("fail_popup");
    choose("ui4-replay.png");
    // Without this pause, waitFor could find the pad of the run that is being left.
    wait(1s);
    waitFor("pad_go");
    EXPECT_NEAR(body().x(), 0, 100);
    EXPECT_EQ(physics().bodyCount(), bodies);
    EXPECT_EQ(physics().jointCount(), joints);
}

class OverturnedTest : public GameSceneTest, public testing::WithParamInterface<std::string> {};

TEST_P(OverturnedTest, ATapGetsTheVehicleOffItsRoof) {
    if (GetParam() != "runabout") installVehicle(GetParam());
    enter(GetParam());
    waitFor("pad_go");
    const Vec2 pivot = body().position();
    for (const auto& member : root().car->members()) {
        // Mirrors each part through the body's position and lifts it by 150, so the vehicle turns
        // over as a whole. A wheel at (100, 60) from the body comes to (-100, -210). The half turn
        // below then fits each part to its new place.
        member->setPosition(pivot * 2 - member->position() - Vec2{0, 150});
        member->rotate(180);
    }
    wait(3s);
    // If the vehicle had rolled back by itself, the tap would prove nothing, so the test stops
    // here.
    ASSERT_GT(std::abs(angleTranslate(body().rotation())), 90);
    tap(body());
    wait(4s);
    EXPECT_NEAR(angleTranslate(body().rotation()), 0, 30) << "on its wheels, though it may still rock";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, OverturnedTest,
                         testing::Values("runabout", "heavy_truck", "crawler", "steam_engine", "parade_float"));

TEST_F(GameSceneTest, FinishStoresCoinsAndEditTakesTheVehicleAlong) {
    // Set before play(), because the coins are stored under this index: two coin actions give {3,
    // 2}.
    level.index = 3;
    play();
    run("coin_counter;coin_counter;game_end");
    waitFor("finish_popup");
    EXPECT_EQ(loadCoinTally(level).coinSavedData, (std::map<int, int>{{3, 2}}));
    suspend();
    EXPECT_FALSE(findShown("pause_popup"));

    choose("ui2-editor.png");
    ASSERT_TRUE(waitForScene(scene_name::DRAW));
    const auto& info = sceneManager().current()->info().params<DrawSceneInfo>();
    EXPECT_EQ(info.dataPath, "data/runabout/data.json");
    EXPECT_EQ(info.pageNo, 2);
    EXPECT_EQ(physics().bodyCount(), 0);
}

TEST_F(GameSceneTest, TheVehicleOnTheFinishRoadMeetsNothingOfTheLevel) {
    // The breaker carries a machine, so the machine classes must be in the table before it is
    // built.
    addMachineClasses(attachmentTable());
    installVehicle("complex_breaker");
    enter("complex_breaker");
    waitFor("pad_go");
    run("game_end");
    waitFor("finish_popup");
    // The search is limited to the popup, so it cannot pick up the vehicle that was driven through
    // the level.
    DisplayObject* carriage = findShown("carriage", shown("finish_popup"));
    ASSERT_TRUE(carriage);
    auto* train = dynamic_cast<Train*>(carriage->parent());
    ASSERT_TRUE(train);
    ASSERT_GT(train->members().size(), train->getWheels().size() + 2) << "the machine's parts are among them";

    // Bodies of the level's kind, each over one of the vehicle's, as the level's lie wherever the road leads it.
    int contacts = 0;
    for (const auto& member : train->members()) {
        auto& box = root().ui->playGroup->add<Group>();
        box.setPosition(member->position());
        // Each static box overlaps a part of the vehicle, so a single pair that could collide
        // would raise the count within the second.
        physics().addBody(box, BodyType::Static, Fixture{.shape = FixtureBox{100, 100}});
        collisionsOf(box).collision.connect(box, [&](const CollisionEvent&) { ++contacts; });
    }
    wait(1s);
    EXPECT_EQ(contacts, 0);
}

TEST_F(GameSceneTest, HomeLeadsToTheBackSceneAndLeavesNothingRunning) {
    sceneVariables().gameBackScene = BackScene::Select;
    play();
    EXPECT_TRUE(soundLoader().isPlaying("car_bg_" + level.bkg));
    suspend();
    choose("ui4-back.png");
    ASSERT_TRUE(waitForScene(scene_name::SELECT));
    EXPECT_FALSE(soundLoader().isPlaying("car_bg_" + level.bkg));
    EXPECT_EQ(physics().bodyCount(), 0);
    // The game is gone by now, so a suspend must find nobody left to open a popup.
    suspend();
    EXPECT_FALSE(findShown("pause_popup"));
}

TEST_F(GameSceneTest, DamagedVehicleLeadsBack) {
    // The JSON breaks off in mid array. The second vehicle has no file at all, and both must end
    // in the gallery with no body left behind.
    file_util::write("data/runabout/data.json", "{\"children\": [");
    for (const char* vehicle : {"runabout", "no_such_vehicle"}) {
        enter(vehicle);
        EXPECT_TRUE(waitForScene(scene_name::GALLERY)) << vehicle;
        EXPECT_EQ(physics().bodyCount(), 0);
    }
}

TEST_F(GameSceneTest, OnlyAFingerThatStraysPansTheView) {
    play();
    const Vec2 from = layout().center() - Vec2{0, 400};
    press(from);
    // Exactly 200 from where the finger went down is still no pan, and the one unit more below
    // starts it. The drive pad is hidden while panning.
    moveTo(from - Vec2{200, 0}, 100ms);
    EXPECT_TRUE(root().camera->isInNormalModeView());
    moveTo(from - Vec2{201, 0});
    EXPECT_TRUE(root().camera->isInPanModeView());
    EXPECT_FALSE(findShown("pad_go"));
}

TEST_F(GameSceneTest, OutlastsAChildWhoPressesEverythingAtAnyMoment) {
    constexpr std::array BUTTONS{"pad_go",        "pad_back",      "suoxiao.png",      "marker_mainCar",
                                 "ui1-shou1.png", "ui4-stop.png",  "ui4-continue.png", "ui4-replay.png",
                                 "ui4-back.png",  "ui2-editor.png"};
    // The fixed seed starts each run with the same series of numbers, so a failure can be
    // repeated.
    std::mt19937 dice(1);
    enter();
    for (int frame = 0; frame < 30000; ++frame) {
        step();
        auto* scene = dynamic_cast<GameScene*>(sceneManager().current());
        // A button may have led out of the game. Once that change is over, the child goes back in.
        if (!scene && !sceneManager().isChanging()) enter();
        if (dice() % 1500 == 0) engine().post(SystemEvent::Suspend);
        if (scene && scene->game() && dice() % 900 == 0) run(dice() % 2 ? "die" : "game_end");
        // One of three fingers gets a turn per frame. A held one is lifted with a chance of 1 in
        // 6, so it stays down for about 18 frames on average, while a free one presses a random
        // button if that is shown.
        const int finger = static_cast<int>(dice() % 3);
        if (touches().fingerPosition(finger)) {
            if (dice() % 6 == 0) touches().release(finger);
        } else if (DisplayObject* button = findShown(BUTTONS[dice() % BUTTONS.size()])) {
            touches().press(finger, button->localToContent());
        }
    }
    sceneManager().close();
    step();
    EXPECT_EQ(physics().bodyCount(), 0);
    EXPECT_FALSE(findShown("_popup"));
}

TEST(FingerPanTest, RangeIsPulledBackOverTheScreen) {
    const Rect screen{0, 0, 100, 100};
    EXPECT_EQ(FingerPan::correction({-50, -50, 200, 200}, screen), (Vec2{0, 0}));
    // The numbers are left, top, right and bottom. The left edge at 10 goes back to 0 and the
    // bottom at 70 goes down to 100, hence (-10, 30).
    EXPECT_EQ(FingerPan::correction({10, -80, 200, 70}, screen), (Vec2{-10, 30}));
    // Only 50 wide, this range cannot cover the screen. Its right edge is taken from 60 to 100,
    // although that moves the left edge further in.
    EXPECT_EQ(FingerPan::correction({10, 20, 60, 110}, screen), (Vec2{40, 0}));
}

TEST(GameSceneDataTest, CourseVehiclesLieOutsideTheGalleryFolder) {
    // A bare name is placed under data/, while one that already starts with the course folder is
    // used as it is.
    EXPECT_EQ(GameSceneData{.rolePathName = "7"}.savedDir(), "data/7/");
    EXPECT_EQ(GameSceneData{.rolePathName = "course_data/7"}.savedDir(), "course_data/7/");
}

using LevelCoinsTest = EngineTest;

TEST_F(LevelCoinsTest, KeepsTheBestUncappedCountOfEachPosition) {
    const auto runWith = [](int index, int coins) {
        CoinTally tally = loadCoinTally({.coin = 17, .index = index});
        // A tally starts each run at 0 and keeps the saved best apart from it.
        EXPECT_EQ(tally.coinData[index], 0);
        tally.coinData[index] = coins;
        saveCoinTally(tally);
    };
    runWith(2, 5);
    runWith(2, 3);
    runWith(11, 20);
    restartEngine();
    // The lower 3 does not replace the 5, and 20 is kept although coin is 17. Loading with index 1
    // still returns the counts of the other positions, and the restart shows that they come from
    // storage.
    EXPECT_EQ(loadCoinTally({.index = 1}).coinSavedData, (std::map<int, int>{{2, 5}, {11, 20}}));
}

}  // namespace
}  // namespace dz
