/*
 * Plays a one-second sound and checks when it ends, on which channel and how loud it is. The sound
 * is written as a small WAV file and loaded anew for each test. The fixture's play() starts it and
 * records in a list whether each playback ran to its end, true, or was cut short, false. Those
 * entries arrive on a later frame, so tests step the engine before they read the list and clear it
 * between playbacks.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
        const auto file = engine().directories().temporary / name;
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before its path is used.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    /// A WAV file of 8000 one-byte samples at 8000 a second.
    static std::string oneSecond() {
        using namespace std::string_literals;
        // The s suffix keeps the zero bytes; as a plain C string the header would end at the first
        // of them.
        const auto header =
            "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s;
        return header + std::string(8000, '\x80');
    }

    std::shared_ptr<Sound> loadOneSecond() { return audio().loadSound(writeFile("second.wav", oneSecond())); }

    Playback play(const PlayOptions& options = {}) {
        const Playback playback = audio().play(second, options);
        // Registered for a refused playback too, with the empty value that play() returned.
        audio().onComplete(owner, playback, [this](const SoundEnd& end) { ends.push_back(end.completed); });
        return playback;
    }

    std::shared_ptr<Sound> second = loadOneSecond();
    std::vector<bool> ends;
};

TEST_F(AudioTest, LastsAsLongAsItsLoopsPitchAndLimitSay) {
    // One pass is 60 frames. Two loops mean three passes, 180 frames, and double pitch halves one
    // to 30. A limit of 300 ms cuts the sound at frame 18, which is not a completion, while an
    // endless sound that reaches its limit counts as complete.
    const struct {
        PlayOptions options;
        double pitch;
        int frames;
        bool completed;
    } cases[] = {
        {{}, 1, 60, true},
        {{}, 2, 30, true},
        {{.loops = 2}, 1, 180, true},
        {{.duration = 300ms}, 1, 18, false},
        {{.loops = -1, .duration = 2500ms}, 1, 150, true},
    };
    for (const auto& each : cases) {
        ends.clear();
        const Playback playback = play(each.options);
        audio().setPitch(playback.channel, each.pitch);
        // Still playing one frame before the expected end, and over within two frames after it.
        step(each.frames - 1);
        EXPECT_TRUE(audio().isActive(playback)) << each.frames;
        step(3);
        EXPECT_THAT(ends, ElementsAre(each.completed)) << each.frames;
    }
}

TEST_F(AudioTest, AStoppedSoundCompletesOnceOnALaterFrameEvenIfItsChannelIsTaken) {
    const Playback first = play();
    audio().stop(first.channel);
    const Playback next = play();
    // Both playbacks have the same channel, so a playback must be told apart by more than its
    // channel number.
    ASSERT_EQ(next.channel, first.channel);
    EXPECT_FALSE(audio().isActive(first));
    EXPECT_TRUE(ends.empty());
    // Far fewer than the 60 frames that the second sound needs, so the only entry belongs to the
    // first.
    step(5);
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(AudioTest, ACompletionEndsWithItsOwner) {
    audio().stop(play().channel);
    // The end is still waiting for a frame when its owner goes, and is then dropped.
    owner.renew();
    step(2);
    EXPECT_TRUE(ends.empty());
}

TEST_F(AudioTest, ReservedAndBusyChannelsAreNotHandedOut) {
    // Channels 1 to 3 are passed over and are played on only when asked for by number. The loop
    // takes up all the others.
    for (int channel = 4; channel <= 32; ++channel) ASSERT_EQ(play().channel, channel);
    // A paused channel still counts as busy, so nothing is free for the next call.
    audio().pause(4);
    EXPECT_FALSE(play());
    EXPECT_FALSE(play({.channel = 33}));
    EXPECT_TRUE(play({.channel = 2, .volume = 0.5}));
    // A refused request must not touch the channel: its volume stays at 0.5.
    EXPECT_FALSE(play({.channel = 2, .volume = 1}));
    EXPECT_EQ(audio().volume(2), 0.5);
    wait(2s);
    // All the sounds have ended but the paused one on 4, which makes 5 the first free channel.
    EXPECT_EQ(audio().findFreeChannel(), 5);
}

TEST_F(AudioTest, AFadeKeepsPlayingAndAFadeOutStopsAndRestoresTheVolume) {
    const Playback playback = play({.channel = 1, .loops = -1, .volume = 0.8, .fadeIn = 1s});
    wait(500ms);
    // Halfway through the fade-in, half of 0.8.
    EXPECT_NEAR(audio().volume(1), 0.4, 1e-6);
    audio().fade(1, 100ms, 0);
    wait(1s);
    EXPECT_EQ(audio().volume(1), 0);
    // Fading to silence does not stop the sound, unlike fadeOut.
    EXPECT_TRUE(audio().isActive(playback));

    audio().setVolume(1, 0.6);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_NEAR(audio().volume(1), 0.6 - 0.02 * frame, 1e-6);
        // Asked again on each of the 30 frames, yet the fade must keep to its first course of 0.02
        // a frame. If each call began anew from the lowered volume, the steps would shrink and the
        // sound would not end in time.
        audio().fadeOut(1, 500ms);
        step();
    }
    EXPECT_FALSE(audio().isActive(playback));
    EXPECT_EQ(audio().volume(1), 0.6);
}

TEST_F(AudioTest, SuspendHoldsEverythingAndResumeLeavesPausedChannelsPaused) {
    const Playback running = play(), paused = play();
    audio().pause(paused.channel);
    engine().post(SystemEvent::Suspend);
    // Longer than the sound, so it would be over had suspending not held it.
    wait(2s);
    EXPECT_TRUE(audio().isActive(running));
    engine().post(SystemEvent::Resume);
    wait(2s);
    EXPECT_FALSE(audio().isActive(running));
    EXPECT_TRUE(audio().isActive(paused));
}

TEST_F(AudioTest, SoundsLoadFromBytesAsFromFiles) {
    for (const auto& sound : {audio().loadSoundFromBytes(oneSecond(), "whole.wav"),
                              audio().loadStreamFromBytes(oneSecond(), "stream.wav")}) {
        ASSERT_TRUE(sound);
        // The name passed in becomes the sound's file, though nothing is read from disk.
        EXPECT_EQ(sound->file, sound->kind == Sound::Kind::Whole ? "whole.wav" : "stream.wav");
        EXPECT_EQ(sound->sampleRate, 8000);
        EXPECT_NEAR(sound->duration.count(), 1000, 1e-6);
        ends.clear();
        const Playback playback = audio().play(sound);
        audio().onComplete(owner, playback, [this](const SoundEnd& end) { ends.push_back(end.completed); });
        wait(1100ms);
        EXPECT_THAT(ends, ElementsAre(true));
    }
    EXPECT_FALSE(audio().loadSoundFromBytes("RIFF but no more", "junk.wav"));
    EXPECT_FALSE(audio().loadStreamFromBytes("", "empty.wav"));
}

TEST_F(AudioTest, APlaybackHasARateAndASpeedOfItsOwnOnTopOfItsChannelsPitch) {
    const Playback playback = play({.loops = -1});
    EXPECT_EQ(audio().sampleRate(playback.channel), 8000);
    audio().setSampleRate(playback.channel, 16000);
    audio().setSpeed(playback.channel, 2);
    audio().setPitch(playback.channel, 0.5);
    EXPECT_EQ(audio().sampleRate(playback.channel), 16000);
    EXPECT_EQ(audio().speed(playback.channel), 2);
    audio().stop(playback.channel);
    step();
    ends.clear();
    // Pitch belongs to the channel and outlasts the playback, so it is set back by hand; rate and
    // speed start afresh.
    audio().setPitch(playback.channel, 1);

    // Played at twice its rate, it lasts half a second.
    const Playback next = play();
    ASSERT_EQ(next.channel, playback.channel);
    EXPECT_EQ(audio().sampleRate(next.channel), 8000);
    EXPECT_EQ(audio().speed(next.channel), 1);
    audio().setSampleRate(next.channel, 16000);
    wait(550ms);
    EXPECT_THAT(ends, ElementsAre(true));
    // A channel with nothing playing has no rate.
    EXPECT_EQ(audio().sampleRate(next.channel), 0);
}

TEST_F(AudioTest, AScheduledStopCountsOnlyThePlayingTime) {
    const Playback playback = play({.loops = -1});
    wait(200ms);
    // Of the 300 ms, none pass during the pause and 250 after it, so the sound is still active at
    // the next check and gone 100 ms later.
    audio().stopAfter(playback.channel, 300ms);
    audio().pause(playback.channel);
    wait(1s);
    audio().resume(playback.channel);
    wait(250ms);
    EXPECT_TRUE(audio().isActive(playback));
    wait(100ms);
    EXPECT_FALSE(audio().isActive(playback));
    step(2);
    EXPECT_THAT(ends, ElementsAre(false));
}

TEST_F(AudioTest, TheMasterVolumeScalesEveryChannelButChangesNone) {
    play({.channel = 1, .volume = 0.5});
    audio().setMasterVolume(0.5);
    EXPECT_EQ(audio().masterVolume(), 0.5);
    // The channel reports its own 0.5, not the 0.25 that is heard.
    EXPECT_EQ(audio().volume(1), 0.5);
    audio().setMasterVolume(3);
    EXPECT_EQ(audio().masterVolume(), 1);
    // Comparisons with NaN are false, so a plain range check could let it through; the volume must
    // stay at 1.
    audio().setMasterVolume(std::nan(""));
    EXPECT_EQ(audio().masterVolume(), 1);
}

TEST_F(AudioTest, MissingAndDamagedFilesAreEmptyAnswers) {
    EXPECT_FALSE(audio().loadSound(engine().directories().temporary / "none.mp3"));
    EXPECT_FALSE(audio().loadStream(writeFile("junk.wav", "RIFF but no more")));
    EXPECT_FALSE(audio().play(nullptr));
}

}  // namespace
}  // namespace dz
