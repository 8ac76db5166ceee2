/*
 * Plays sounds through the shared loader and checks them at three levels: the samples in the
 * files, the state of the audio channels, and the names of the files played. Playbacks here take
 * the lowest free channel from 4 upwards, and several tests count on that to know where a sound
 * lands. Handles, scene sound managers and AudioPlayer all act on the one loader, so the tests
 * also check that one user does not disturb another's playback.
 */
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "engine/audio/sound_file.h"
#include "shell/sound/audio_player.h"
#include "shell/sound/cut_sound_manager.h"
#include "shell/sound/sound_list.h"
#include "support/engine/engine_test.h"
#include "support/engine/played_sounds.h"

namespace dz {
namespace {

using testing::ElementsAre;
using SoundTest = EngineTest;

/// Every entry of the table, and the engines that "car_run" can be pointed at.
SoundList everySound() {
    SoundList all = staticSounds();
    all.merge(dynamicSounds());
    for (const std::string name : {"r_2", "r_3", "r_4"}) all[name] = {sound("/engine/" + name), SoundType::Wav};
    return all;
}

/// The first channel of a baked file, from -1 to 1.
std::vector<double> decode(const SoundEntry& entry) {
    auto file = SoundFile::open(engine().directories().resource / entry.fileName());
    require(file, "{} is missing", entry.fileName());
    std::vector<std::int16_t> samples;
    while (file->read(1 << 16, samples) > 0) continue;
    std::vector<double> wave;
    // Samples of the channels are interleaved, so stepping by the channel count keeps the first
    // one. Dividing by 32768 maps -32768 to exactly -1.
    for (size_t i = 0; i < samples.size(); i += file->channels()) wave.push_back(samples[i] / 32768.0);
    return wave;
}

TEST_F(SoundTest, EverySoundPlaysIsAudibleAndNeitherClipsNorClicks) {
    for (const auto& [id, entry] : everySound()) {
        SCOPED_TRACE(id);
        // The extra engines are in neither table, so the loader has to be told of them first.
        if (!soundLoader().getInfo(id)) soundLoader().addAudioSource(id, entry);
        soundLoader().load(id);
        const SoundHandle handle = soundLoader().play(id);
        EXPECT_TRUE(handle.isPlaying());
        handle.stop();

        const std::vector<double> wave = decode(entry);
        double peak = 0, steepest = 0;
        for (size_t i = 1; i < wave.size(); ++i) {
            peak = std::max(peak, std::abs(wave[i]));
            // The steepest step inside the wave is the yardstick for the seam below, so a
            // naturally sharp sound is allowed a sharper seam than a smooth one.
            steepest = std::max(steepest, std::abs(wave[i] - wave[i - 1]));
        }
        EXPECT_GT(peak, 0.1);
        EXPECT_LT(peak, 0.9);
        // Looped, the step from the end to the start must be like any other.
        EXPECT_LE(std::abs(wave.front() - wave.back()), steepest * 1.05);
        if (entry.type == SoundType::Mp3Stream) {
            EXPECT_GT(soundLoader().findSound(id)->handle->duration, 30s);
        }
    }
}

TEST_F(SoundTest, PlaysTakeFreeChannelsAtTheirOwnVolumeAndPitch) {
    const SoundHandle first = soundLoader().play("touch");
    soundLoader().play("touch");
    EXPECT_THAT(soundLoader().findTargetChannel("touch"), ElementsAre(4, 5));
    EXPECT_FALSE(soundLoader().playIfNotPlaying("touch"));
    EXPECT_EQ(audio().volume(4), 0.5);

    // The doubled speed is set on channel 4 just before it is freed, so the pitch of 1 below shows
    // that the next sound there does not inherit it.
    first.setSpeed(2);
    first.stop();
    soundLoader().play("paging");
    EXPECT_EQ(soundLoader().findChannelHandle(4).id(), "paging");
    EXPECT_EQ(audio().volume(4), 1);
    EXPECT_EQ(audio().pitch(4), 1);

    // The channels given are the ones spared: "paging" on 4 stops, while the second "touch" on 5
    // plays on.
    soundLoader().stopAll({5});
    EXPECT_FALSE(soundLoader().isPlaying("paging"));
    EXPECT_TRUE(soundLoader().isPlaying("touch"));
    EXPECT_THAT([] { soundLoader().play("moo"); }, testing::ThrowsMessage<Error>("cannot find sound moo"));
}

TEST_F(SoundTest, AnEndedPlaybackHasNoHoldOnTheNextSoundOfItsChannel) {
    int callbacks = 0;
    const SoundHandle old = soundLoader().play("touch", {.callback = [&](const SoundEnd&) { ++callbacks; }});
    old.stop();
    const SoundHandle next = soundLoader().play("paging", {.loops = LOOP_FOREVER});
    ASSERT_EQ(next.channel(), 4);

    // The old handle still names channel 4, where "paging" now plays. None of these calls may
    // pause, speed up, silence or stop the newcomer, nor run the ended playback's callback a
    // second time.
    old.pause();
    old.setSpeed(2);
    old.fade(0ms, 0);
    old.stop();
    soundLoader().stop("touch");
    EXPECT_FALSE(old.isPlaying() || soundLoader().isPlaying("touch"));
    step();
    EXPECT_EQ(callbacks, 1);
    wait(1s);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(next.isPlaying() && !audio().isChannelPaused(4));
    EXPECT_EQ(audio().pitch(4), 1);
    EXPECT_EQ(audio().volume(4), 1);
}

TEST_F(SoundTest, RemovingAFileStopsAllItsPlaybacksAndNoOthers) {
    soundLoader().load("car_jump");
    soundLoader().play("car_jump");
    soundLoader().play("car_jump");
    // This playback has already ended when the file is removed, so its channel is free for
    // "paging", which must survive the removal.
    soundLoader().play("car_jump").stop();
    const SoundHandle other = soundLoader().play("paging");
    soundLoader().remove("car_jump");
    EXPECT_FALSE(soundLoader().isPlaying("car_jump"));
    EXPECT_TRUE(other.isPlaying());
}

TEST_F(SoundTest, DynamicSoundsAreSilentUnlessLoadedOrShared) {
    CutSoundManager sounds;
    EXPECT_FALSE(sounds.blockPick());
    sounds.init();
    EXPECT_TRUE(sounds.blockPick());
    sounds.destroy();
    EXPECT_FALSE(sounds.blockPick());
    // These two sound even after destroy, unlike blockPick, which needs init.
    EXPECT_TRUE(sounds.blockVanish1());
    EXPECT_TRUE(sounds.blockColor());
}

TEST_F(SoundTest, AnEntryCanBePointedAtAnotherFile) {
    soundLoader().load("car_run");
    soundLoader().play("car_run");
    soundLoader().remove("car_run");
    // The entry outlives the removal of its file, so it can be renamed before the next load reads
    // it.
    soundLoader().getInfo("car_run")->name = sound("/engine/r_3");
    soundLoader().load("car_run");
    soundLoader().play("car_run");
    EXPECT_THAT(playedSounds(), ElementsAre("r_1", "r_3"));
}

TEST_F(SoundTest, TheMusicIsSharedByAllScenesAndObeysItsSwitch) {
    SceneSoundManager first, second;
    first.fadeCommonBg();
    // The music is already running through the first manager, so the second has nothing to start,
    // and only one playback is recorded.
    EXPECT_FALSE(second.startCommonBg());
    wait(3s);
    EXPECT_THAT(playedSounds(), ElementsAre("bg_spring"));
    EXPECT_DOUBLE_EQ(audio().volume(MUSIC_CHANNEL), 0.3);

    appConfig().musicState = false;
    // With the music switched off, restoring leaves the volume as it is; after the stop, neither
    // starting nor fading brings the music back.
    second.restoreCommonBg();
    wait(1s);
    EXPECT_DOUBLE_EQ(audio().volume(MUSIC_CHANNEL), 0.3);
    second.stopCommonBg();
    wait(500ms);
    second.startCommonBg();
    second.fadeCommonBg();
    EXPECT_FALSE(soundLoader().isPlaying("bg"));
}

TEST_F(SoundTest, AHeldSoundLastsWhileItIsAskedFor) {
    // The sound has to be loaded before a player can be made for it.
    EXPECT_THROW(AudioPlayer("car_m_arm"), Error);
    soundLoader().load("car_m_arm");
    AudioPlayer player("car_m_arm");
    for (int call = 0; call < 50; ++call) {
        player.play();
        wait(100ms);
        ASSERT_FALSE(audio().isChannelPaused(4));
    }
    // A gap of 100 ms between calls is bridged, but now the last call lies 170 ms back and the
    // channel is paused. The next play resumes the same playback, so "arm" is recorded once.
    wait(70ms);
    EXPECT_TRUE(audio().isChannelPaused(4));
    player.play();
    EXPECT_FALSE(audio().isChannelPaused(4));
    EXPECT_THAT(playedSounds(), ElementsAre("arm"));
}

}  // namespace
}  // namespace dz
