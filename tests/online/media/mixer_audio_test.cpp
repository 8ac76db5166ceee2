/*
 * Checks the mixer's channels, volumes, timers, loading and error reports against the audio core
 * beneath it, once per output. The fixture writes three silent WAV files to the temporary
 * directory; a case loads one, plays it, and compares what `mixer` says with what `audio()` says
 * about the voice. Loading has to come before playing, because an unknown path is refused with 0.
 * Channels are numbered from 1 to 32, which leaves 0 free to mean a refused play in an answer.
 * Fades and delayed stops are waited for with `wait`, the natural end of a sound with `waitTruly`.
 */
#include "online/media/mixer_audio.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "shell/sound/sound_list.h"
#include "support/engine/played_sounds.h"
#include "support/online/with_service.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Output { Silent, OpenAl };

/// The real mixing core, on the silent output and on OpenAL. This machine may have no sound device, so OpenAL mixes
/// into nothing, in real time: cases that wait for a sound to end by itself run only on the silent output, whose
/// sounds keep to the engine's clock.
class MixerAudioTest : public WithService<EngineTest>, public testing::WithParamInterface<Output> {
protected:
    MixerAudioTest() {
        if (GetParam() == Output::OpenAl) {
            // Has to be set before the device is opened, as OpenAL Soft picks its driver from it.
            // The last argument, 0, keeps a value that the environment already has.
            setenv("ALSOFT_DRIVERS", "null", 0);
            auto speakers = openSpeakers();
            EXPECT_TRUE(speakers) << "OpenAL opens no device";
            audio().setOutput(std::move(speakers));
        }
        second = writeWave("second.wav", 1000ms);
        quarter = writeWave("quarter.wav", 250ms);
        long_ = writeWave("long.wav", 20s);
    }

    bool keepsToTheClock() const { return GetParam() == Output::Silent; }

    /// On OpenAL, the time passes on the wall clock as well.
    void waitTruly(Millis time) {
        // On the silent output, engine time is enough. The loop below has to keep stepping the
        // engine while real time passes, or the end of a sound would not be noticed during the
        // wait.
        if (keepsToTheClock()) return wait(time);
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            step();
            std::this_thread::sleep_for(5ms);
        }
    }

    /// A WAV of silence at 8000 one-byte samples a second, loaded by its path among the temporary files.
    std::string writeWave(const std::string& name, Millis length) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded right after. Binary mode keeps the sample bytes as they are.
        std::ofstream(engine().directories().temporary / name, std::ios::binary) << wave(length);
        return name;
    }

    // Builds the header by hand, followed by the samples. The `s` suffix matters: the header holds
    // zero bytes, and a plain literal would be cut at the first. The bytes 0x40 0x1f are 8000 in
    // little-endian order, used for the sample rate and for the byte rate, which agree for
    // one-byte mono. Unsigned 8-bit silence is the middle value 0x80, not 0.
    static std::string wave(Millis length) {
        using namespace std::string_literals;
        // Little-endian, whatever the machine: 2036 is 0x7f4 and becomes f4 07 00 00.
        const auto bytes = [](std::uint32_t value) {
            return std::string{char(value & 0xff), char(value >> 8 & 0xff), char(value >> 16 & 0xff),
                               char(value >> 24)};
        };
        // Eight samples a millisecond, so 250 ms gives 2000 bytes of data and a RIFF size of 36 +
        // 2000 = 2036.
        const auto samples = static_cast<std::uint32_t>(8 * length.count());
        return "RIFF"s + bytes(36 + samples) + "WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data"s +
               bytes(samples) + std::string(samples, '\x80');
    }

    // A successful load answers the path itself, which is then the key for playing. The name is
    // returned even when the load failed, so the case goes on and shows what follows from it.
    std::string loaded(const std::string& name, bool isStream = false) {
        auto path =
            isStream ? mixer.loadStream(name, Directory::Temporary) : mixer.loadSound(name, Directory::Temporary);
        EXPECT_EQ(path, name);
        return name;
    }

    MixerAudio& mixer = mixerAudio();
    std::string second, quarter, long_;
};

TEST_P(MixerAudioTest, AnAutomaticPlaySkipsReservedAndBusyChannels) {
    const std::string sound = loaded(long_);
    EXPECT_EQ(mixer.play("never_loaded.wav"), 0);
    // Takes channels 1 to 3 out of the automatic choice. With 4 taken by name, the next automatic
    // play lands on 5.
    EXPECT_TRUE(mixer.reserveChannels(3));
    EXPECT_EQ(mixer.play(sound, {.channel = 4}), 4);
    EXPECT_EQ(mixer.play(sound), 5);
    EXPECT_EQ(mixer.play(sound, {.channel = 2}), 2) << "named, a reserved channel plays";
    // A number outside the range counts as no choice, so 33 and -1 get the next free channels, 6
    // and 7.
    EXPECT_EQ(mixer.play(sound, {.channel = 33}), 6);
    EXPECT_EQ(mixer.play(sound, {.channel = -1}), 7);
    EXPECT_EQ(mixer.play(sound, {.channel = 4}), 0) << "busy";
    // Busy by now are 2, 4, 5, 6 and 7. Channel 2 is reserved, which leaves four unreserved ones
    // in use and 32 - 3 - 4 = 25 free.
    EXPECT_EQ(mixer.usedChannels(), 5);
    EXPECT_EQ(mixer.unreservedUsedChannels(), 4);
    EXPECT_EQ(mixer.unreservedFreeChannels(), 32 - 3 - 4);
    EXPECT_EQ(mixer.findFreeChannel(), 8);
    // The argument is where the search starts; a start beyond the last channel finds nothing.
    EXPECT_EQ(mixer.findFreeChannel(20), 20);
    EXPECT_EQ(mixer.findFreeChannel(40), std::nullopt);

    EXPECT_TRUE(mixer.reserveChannels(1));
    EXPECT_EQ(mixer.findFreeChannel(1), 8) << "3 then 1 leaves 1 to 3 reserved";
    // Zero lifts the whole reservation, so the idle channel 1 is found again. The loop below
    // relies on this to fill the channels in order from 1.
    EXPECT_TRUE(mixer.reserveChannels(0));
    EXPECT_EQ(mixer.findFreeChannel(), 1);
    EXPECT_FALSE(mixer.reserveChannels(33));

    EXPECT_TRUE(mixer.stop());
    EXPECT_EQ(mixer.freeChannels(), 32);
    for (int channel = 1; channel <= 32; ++channel) ASSERT_EQ(mixer.play(sound), channel);
    EXPECT_EQ(mixer.play(sound), 0) << "none free";
}

TEST_P(MixerAudioTest, AStreamPlaysOnOneChannelAtATime) {
    const std::string music = loaded(long_, true);
    const std::string other = loaded(second);
    ASSERT_EQ(mixer.play(other, {.channel = 3}), 3);
    // Channel 3 is busy with another sound. The refusal must not mark the stream as playing, or
    // the next play would be refused too.
    EXPECT_EQ(mixer.play(music, {.channel = 3}), 0);
    const int first = mixer.play(music);
    EXPECT_EQ(first, 1) << "the refusal on a busy channel left the stream free";
    // Refused although channels are free: unlike a sound, a stream has a single playing position.
    // Once stopped, it may start on another channel.
    EXPECT_EQ(mixer.play(music), 0);
    EXPECT_TRUE(mixer.stop(first));
    EXPECT_FALSE(mixer.stop(first));
    EXPECT_EQ(mixer.play(music, {.channel = 9}), 9);
    // The fixture wrote the file to the temporary directory, not to this one; the answer comes
    // from the path being known already.
    EXPECT_EQ(mixer.loadStream(music, Directory::Documents), music) << "a loaded path is not loaded again";
}

TEST_P(MixerAudioTest, CountsAreReadByName) {
    for (const char* name : {"totalChannels", "freeChannels", "unreservedFreeChannels"}) {
        EXPECT_EQ(std::get<int>(mixer.property(name)), 32) << name;
    }
    for (const char* name : {"usedChannels", "unreservedUsedChannels"}) {
        EXPECT_EQ(std::get<int>(mixer.property(name)), 0) << name;
    }
    // An unknown name gives a message in place of the number, so a caller has to check which kind
    // of value it holds.
    EXPECT_EQ(std::get<std::string>(mixer.property("channels")), "Property not found: channels");
}

TEST_P(MixerAudioTest, VolumesStayBetweenTheirLimits) {
    const std::string sound = loaded(long_);
    EXPECT_EQ(mixer.getVolume(MixerChannel{0}), 1);
    // False tells that no sound was there to change. The value is kept all the same, and the play
    // on channel 1 below starts with it.
    EXPECT_FALSE(mixer.setVolume(0.8, MixerChannel{1})) << "stored, though nothing plays";
    EXPECT_FALSE(mixer.setVolume(0.3, MixerChannel{2}));
    mixer.play(sound, {.channel = 1});
    EXPECT_EQ(audio().volume(1), 0.8);
    // Without a channel the limit goes to all of them. It pulls 0.8 on channel 1 down to 0.5 and
    // leaves 0.3 on channel 2 alone.
    EXPECT_TRUE(mixer.setMaxVolume(0.5));
    EXPECT_EQ(mixer.getVolume(MixerChannel{1}), 0.5);
    EXPECT_EQ(audio().volume(1), 0.5) << "the voice plays at it";
    EXPECT_EQ(mixer.getVolume(MixerChannel{2}), 0.3);
    EXPECT_EQ(mixer.getMaxVolume(MixerChannel{0}), 0.5);

    EXPECT_TRUE(mixer.setMinVolume(0.2, MixerChannel{3}));
    EXPECT_EQ(mixer.getMinVolume(MixerChannel{3}), 0.2);
    EXPECT_EQ(mixer.getMinVolume(MixerChannel{4}), 0);
    // The minimum of channel 3 lifts this 0 to 0.2; the answer is false as nothing plays there.
    EXPECT_FALSE(mixer.setVolume(0, MixerChannel{3}));
    EXPECT_EQ(mixer.getVolume(MixerChannel{3}), 0.2);
    // Channel 0 addresses all channels. The maximum still holds, so 2 ends as 0.5 even on the idle
    // channel 5.
    EXPECT_TRUE(mixer.setVolume(2, MixerChannel{0}));
    EXPECT_EQ(mixer.getVolume(MixerChannel{5}), 0.5);

    EXPECT_TRUE(mixer.setVolume(0.25));
    EXPECT_EQ(mixer.getVolume(), 0.25) << "the master volume";
    EXPECT_EQ(audio().masterVolume(), 0.25);
    EXPECT_EQ(mixer.getVolume(MixerChannel{1}), 0.5);

    EXPECT_FALSE(mixer.setVolume(std::nullopt));
    // An empty channel is not the same as leaving the argument out: the latter means the master
    // volume, the former is refused, and reads as -1.
    EXPECT_FALSE(mixer.setVolume(0.5, MixerChannel{}));
    EXPECT_FALSE(mixer.setVolume(0.5, MixerChannel{33}));
    EXPECT_EQ(mixer.getVolume(MixerChannel{}), -1);
    EXPECT_EQ(mixer.getVolume(MixerChannel{-1}), -1);
    EXPECT_FALSE(mixer.getMaxVolume(std::nullopt));
    EXPECT_FALSE(mixer.setMinVolume(std::nan("")));
}

TEST_P(MixerAudioTest, AFadeLeavesItsVolumeAndAFadeOutStopsAfterItsTime) {
    const std::string sound = loaded(long_);
    mixer.play(sound, {.channel = 1});
    mixer.play(sound, {.channel = 2});
    EXPECT_EQ(mixer.fade(MixerFade{.channel = 1, .volume = 0.2, .time = 400ms}), 1);
    EXPECT_EQ(mixer.fade(MixerFade{.channel = 7, .volume = 0.2}), 0);
    // Halfway through the 400 ms, the volume has gone half the way from 1 to 0.2: 1 - 0.8 / 2 =
    // 0.6. The next wait passes the end of the fade.
    wait(200ms);
    EXPECT_NEAR(mixer.getVolume(MixerChannel{1}), 0.6, 0.02);
    wait(300ms);
    EXPECT_NEAR(mixer.getVolume(MixerChannel{1}), 0.2, 1e-9);

    // Without arguments, everything that plays fades for 1000 ms. After 900 ms channel 2 is near
    // 0.1 and still on; after 1020 ms both are stopped.
    EXPECT_EQ(mixer.fadeOut(), 1);
    wait(900ms);
    EXPECT_TRUE(mixer.isChannelActive(1) && mixer.isChannelActive(2));
    EXPECT_LT(mixer.getVolume(MixerChannel{2}), 0.15);
    wait(120ms);
    EXPECT_FALSE(mixer.isChannelActive(1) || mixer.isChannelActive(2));
    EXPECT_EQ(mixer.getVolume(MixerChannel{1}), 0.2) << "the stored volume outlives the sound";

    mixer.play(sound, {.channel = 1});
    // A time of zero stops the sound within the call, with no step of the engine. The second call
    // then finds nothing to fade and answers 0.
    EXPECT_EQ(mixer.fadeOut(MixerFadeOut{.channel = 1, .time = 0ms}), 1);
    EXPECT_FALSE(mixer.isChannelActive(1));
    EXPECT_EQ(mixer.fadeOut(MixerFadeOut{.channel = 1, .time = 0ms}), 0);
    // When options are given, channel and time are both needed, and the channel must exist;
    // otherwise there is no answer at all, as opposed to 0 for an idle channel.
    EXPECT_EQ(mixer.fadeOut(MixerFadeOut{.time = 10ms}), std::nullopt);
    EXPECT_EQ(mixer.fadeOut(MixerFadeOut{.channel = 40, .time = 10ms}), std::nullopt);
    EXPECT_EQ(mixer.fadeOut(MixerFadeOut{.channel = 1}), std::nullopt);
}

TEST_P(MixerAudioTest, ATimerThatOutlivesItsPlayCutsNoLaterOne) {
    const std::string sound = loaded(long_);
    // The play ends by its duration before the fade-out is over, and frees the channel.
    ASSERT_EQ(mixer.play(sound, {.channel = 1, .duration = 200ms}), 1);
    mixer.fadeOut(MixerFadeOut{.channel = 1, .time = 1000ms});
    wait(300ms);
    EXPECT_FALSE(mixer.isChannelActive(1));
    ASSERT_EQ(mixer.play(sound, {.channel = 1}), 1);

    ASSERT_EQ(mixer.play(sound, {.channel = 2}), 2);
    // Due in 500 ms, for the plays that are on at this moment. Channel 2 gets a new play straight
    // away, which must survive; channel 1 keeps its play and loses it.
    EXPECT_TRUE(mixer.stopWithDelay(500ms));
    EXPECT_TRUE(mixer.stop(2));
    ASSERT_EQ(mixer.play(sound, {.channel = 2}), 2);
    wait(1200ms);
    EXPECT_TRUE(mixer.isChannelPlaying(2)) << "its delayed stop ended with the play it was for";
    EXPECT_FALSE(mixer.isChannelPlaying(1)) << "the delayed stop reached the play that was on by then";

    ASSERT_EQ(mixer.play(sound, {.channel = 1}), 1);
    EXPECT_TRUE(mixer.stopWithDelay(300ms));
    // Looks 50 ms before the stop is due and 50 ms after it, so a stop that comes early fails as
    // well as one that never comes.
    wait(250ms);
    EXPECT_TRUE(mixer.isChannelActive(1));
    wait(100ms);
    EXPECT_FALSE(mixer.isChannelActive(1) || mixer.isChannelActive(2));
    EXPECT_FALSE(audio().isChannelActive(1)) << "the core stopped the voice too";
    EXPECT_FALSE(mixer.stopWithDelay(std::nullopt));
}

TEST_P(MixerAudioTest, EachPlayRepeatsAsOftenAsItSays) {
    const std::string sound = loaded(quarter);
    std::vector<bool> ends;
    // The callback holds references to locals of this case, so a play has to be over before the
    // case returns.
    const auto play = [&](int loops) {
        return mixer.play(sound, {.channel = 1, .loops = loops, .onComplete = [&](const SoundEnd& end) {
                                      ends.push_back(end.completed);
                                      EXPECT_TRUE(mixer.isChannelActive(1)) << "told before the channel is freed";
                                  }});
    };
    // Two repeats take 750 ms.
    ASSERT_EQ(play(2), 1);
    // `loops` counts the repeats after the first pass: 2 gives 3 × 250 = 750 ms. The sound is on
    // at 600 ms and gone by 1500 ms.
    waitTruly(600ms);
    EXPECT_TRUE(mixer.isChannelActive(1));
    waitTruly(900ms);
    EXPECT_FALSE(mixer.isChannelActive(1));
    EXPECT_THAT(ends, ElementsAre(true));

    // -1 repeats without end; 1500 ms would be six passes of this file.
    ASSERT_EQ(play(-1), 1);
    waitTruly(1500ms);
    EXPECT_TRUE(mixer.isChannelActive(1));
    mixer.stop(1);
    ASSERT_EQ(play(0), 1);
    waitTruly(1000ms);
    EXPECT_FALSE(mixer.isChannelActive(1)) << "an endless play leaves the next one to play once";
}

TEST_P(MixerAudioTest, PauseAndResumeActOnlyOnChannelsWithASound) {
    const std::string sound = loaded(long_);
    mixer.play(sound, {.channel = 1});
    mixer.play(sound, {.channel = 2});
    // Pausing an idle channel must leave no trace: it stays inactive and 32 - 2 = 30 channels stay
    // free.
    mixer.pause(5);
    EXPECT_FALSE(mixer.isChannelActive(5));
    EXPECT_EQ(mixer.freeChannels(), 30);
    mixer.pause(1);
    EXPECT_TRUE(mixer.isChannelPaused(1));
    EXPECT_TRUE(audio().isChannelPaused(1));
    EXPECT_TRUE(mixer.isChannelPlaying(2));
    mixer.pause();
    EXPECT_TRUE(mixer.isChannelPaused(2));
    EXPECT_TRUE(mixer.resume());
    EXPECT_TRUE(mixer.isChannelPlaying(1) && mixer.isChannelPlaying(2));
    EXPECT_FALSE(mixer.resume(6));
    EXPECT_FALSE(mixer.isChannelActive(6));
    EXPECT_FALSE(mixer.isChannelActive(0));
}

TEST_P(MixerAudioTest, SeekAndRewindFindTheirChannel) {
    const std::string sound = loaded(long_);
    mixer.play(sound, {.channel = 4});
    mixer.play(sound, {.channel = 2});
    EXPECT_TRUE(mixer.seek(2, sound));
    EXPECT_TRUE(mixer.seek(2, MixerChannel{4}));
    EXPECT_TRUE(mixer.rewind(MixerChannel{2}));
    EXPECT_TRUE(mixer.rewind(sound));
    EXPECT_FALSE(mixer.seek(2, MixerChannel{5})) << "nothing found";
    EXPECT_FALSE(mixer.seek(2, std::string("other.wav")));
    EXPECT_FALSE(mixer.rewind(MixerChannel{7}));
    EXPECT_FALSE(mixer.rewind(MixerChannel{33}));
    EXPECT_FALSE(mixer.rewind(std::nullopt));
    EXPECT_FALSE(mixer.seek(std::nullopt, sound));
}

TEST_P(MixerAudioTest, PitchAndSpeedChangeTheVoicesRate) {
    const std::string sound = loaded(long_);
    mixer.play(sound, {.channel = 3, .pitch = 2});
    // Both pitches are taken from the file's 8000 samples a second: 8000 × 2 = 16000, then 8000 ×
    // 0.5 = 4000, not half of 16000.
    EXPECT_EQ(audio().sampleRate(3), 16000);
    EXPECT_TRUE(mixer.setPitch(3, 0.5));
    EXPECT_EQ(audio().sampleRate(3), 4000) << "against the rate that the play began with";
    EXPECT_TRUE(mixer.setSpeed(3, 1.5));
    EXPECT_EQ(audio().speed(3), 1.5);
    // The source is a handle to the voice on channel 3, while the second 3 is the speed. It
    // replaces the 1.5 set before and is not multiplied with it.
    EXPECT_TRUE(mixer.setRelativePlaySpeed(mixer.getSourceFromChannel(3), 3));
    EXPECT_EQ(audio().speed(3), 3);
    EXPECT_FALSE(mixer.setPitch(33, 1));
    EXPECT_FALSE(mixer.setPitch(4, 1));
    EXPECT_FALSE(mixer.setSpeed(0, 1));
    EXPECT_FALSE(mixer.setRelativePlaySpeed(std::nullopt, 1));
    EXPECT_FALSE(mixer.setRelativePlaySpeed(mixer.getSourceFromChannel(3), std::nullopt));
    EXPECT_FALSE(mixer.getSourceFromChannel(4));
}

TEST_P(MixerAudioTest, SoundsComeFromFilesAndBytesAndGo) {
    EXPECT_EQ(mixer.getDuration(loaded(second)), 1000);
    EXPECT_EQ(mixer.loadSound("", Directory::Temporary), std::nullopt);
    EXPECT_EQ(mixer.loadSound("missing.wav", Directory::Temporary), std::nullopt);
    EXPECT_EQ(mixer.getDuration("missing.wav"), std::nullopt);

    // Here the bytes come from the caller, and the name serves just as the key for later calls.
    EXPECT_EQ(mixer.loadSoundFromArchive("a.wav", wave(2s)), "a.wav");
    EXPECT_EQ(mixer.getDuration("a.wav"), 2000);
    EXPECT_EQ(mixer.loadStreamFromArchive("b.wav", wave(1s)), "b.wav");
    EXPECT_EQ(mixer.loadStreamFromArchive("c.wav", std::nullopt), std::nullopt);
    EXPECT_EQ(mixer.loadSoundFromArchive("broken.wav", "RIFF"), std::nullopt);
    // The report goes out as a request, so it has to be let through before it is counted. Just the
    // unreadable bytes cause one; the empty name, the missing file and the absent bytes fail
    // quietly.
    settle();
    ASSERT_EQ(service.requests("/report").size(), 1u);
    EXPECT_EQ(service.requests("/report").at(0).body,
              "type=error&content=mixer%5Faudio&detail=Error%3A+Could+not+load+audio+file%3A%2C+broken%2Ewav");

    EXPECT_EQ(mixer.play("a.wav", {.channel = 1}), 1);
    EXPECT_EQ(mixer.play("a.wav", {.channel = 2}), 2);
    // Disposing stops both plays of the sound and frees their channels before the path is
    // forgotten.
    EXPECT_TRUE(mixer.dispose("a.wav"));
    EXPECT_EQ(mixer.freeChannels(), 32);
    EXPECT_EQ(mixer.play("a.wav"), 0);
    EXPECT_FALSE(mixer.dispose(""));
}

TEST_P(MixerAudioTest, EverySoundOfTheTablePlaysThroughIt) {
    SoundList all = staticSounds();
    all.merge(dynamicSounds());
    // Guards against a nearly empty table, with which the loop would pass without proving much.
    ASSERT_GT(all.size(), 10u);
    // The result is dropped on purpose: the count after the loop is to hold the plays of this loop
    // alone.
    if (keepsToTheClock()) playedSounds();
    for (const auto& [id, entry] : all) {
        const std::string path = entry.fileName();
        const bool isStream = entry.type == SoundType::Mp3Stream;
        ASSERT_EQ(isStream ? mixer.loadStream(path) : mixer.loadSound(path), path) << id;
        EXPECT_EQ(mixer.play(path, {.channel = 1}), 1) << id;
        // Channel 1 is used again for the next entry, and a busy channel would refuse it.
        EXPECT_TRUE(mixer.stop(1)) << id;
    }
    if (keepsToTheClock()) {
        EXPECT_EQ(playedSounds().size(), all.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, MixerAudioTest, testing::Values(Output::Silent, Output::OpenAl),
                         [](const auto& info) { return info.param == Output::Silent ? "Silent" : "OpenAl"; });

}  // namespace
}  // namespace dz
