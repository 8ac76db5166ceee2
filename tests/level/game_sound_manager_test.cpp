/*
 * Drives the car sounds of a level through the manager and reads the result back from the sound
 * loader and the audio channels. The fixture loads the "car" sounds first, since the sounds looked
 * up here belong to that set. Changes of volume and stops are checked 600 ms later, which leaves
 * time for a fade.
 */
#include "level/host/game_sound_manager.h"

#include "shell/sound/sound_loader.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

struct GameSoundTest : EngineTest {
    GameSoundTest() { soundLoader().dynamicLoadSounds("car"); }
    static bool plays(const std::string& id) { return soundLoader().isPlaying(id); }

    GameSoundManager sounds;
};

TEST_F(GameSoundTest, TheEngineLoopsOnceOnItsChannelAndItsPitchFollowsTheSpeed) {
    sounds.carMove();
    sounds.carMove();
    EXPECT_THAT(soundLoader().findTargetChannel("car_run"), testing::ElementsAre(ENGINE_CHANNEL));
    // The pitch is 0.8 both at rest and at 1400, passes 1.0 at 1800 and is 1.25 at 5000, so slow
    // speeds share one lowest pitch.
    for (const auto& [speed, pitch] : {std::pair{0, 0.8}, {1400, 0.8}, {1800, 1.0}, {5000, 1.25}}) {
        sounds.setCarEngineVolume(speed);
        EXPECT_NEAR(audio().pitch(ENGINE_CHANNEL), pitch, 1e-9) << speed;
    }
    sounds.carMoveStop();
    wait(600ms);
    EXPECT_FALSE(plays("car_run"));
}

TEST_F(GameSoundTest, AnEngineGivenAVolumeFadesInToIt) {
    sounds.setEngineVolume(0.2);
    sounds.carMove();
    wait(600ms);
    EXPECT_NEAR(audio().volume(ENGINE_CHANNEL), 0.2, 1e-9);
}

TEST_F(GameSoundTest, AnNpcHasAnEngineOfItsOwnAndABackdropNone) {
    sounds.withEngine("truck_moving1").carMove();
    // The given engine name is found again with "car_" before it, on a channel above the player's
    // own, so neither engine cuts off the other.
    EXPECT_THAT(soundLoader().findTargetChannel("car_truck_moving1"),
                testing::ElementsAre(testing::Gt(ENGINE_CHANNEL)));
    sounds.muteEngine();
    sounds.carMove();
    EXPECT_FALSE(plays("car_run"));
}

TEST_F(GameSoundTest, SirensGoByTheAlarmsColour) {
    sounds.light({"redblue", "blue"}, true);
    EXPECT_TRUE(plays("car_light1") && !plays("car_light2") && plays("car_light3"));
    // An empty list of colours with false silences the sirens that the call above started.
    sounds.light({}, false);
    EXPECT_FALSE(plays("car_light1") || plays("car_light3"));
}

TEST_F(GameSoundTest, EverySoundOfTheActionsAndMiniGamesExists) {
    for (const char* name : {"jump", "select_block", "place_block", "drop_block", "fit_all", "right1", "wrong1",
                             "slider_stick1", "handauge1", "truck_close1", "minigame_train_beep", "minigame_train_move",
                             "minigame_end", "click", "light2", "weather_rain"}) {
        EXPECT_TRUE(sounds.play(name)) << name;
    }
}

}  // namespace
}  // namespace dz
