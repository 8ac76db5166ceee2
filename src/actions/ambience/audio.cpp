/*
 * Lets a level play and stop sounds and its music. The shared base reads the properties when an
 * action is built; its `run` then either stops the named sound or leaves the playing to the
 * subclass. Both subclasses build their options from the sound's entry and respect the player's
 * music setting, the effect only where it asks for the music's channel.
 */
#include "actions/ambience/ambience_table.h"
#include "config/app_config.h"
#include "level/action/action_registry.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

/// The properties that both audio actions have, with their own defaults.
class SoundAction : public LevelAction {
protected:
    struct Defaults {
        int loops;
        Millis fadein;
        Millis fadeout;
        int channel;
    };

    SoundAction(const ActionSource& source, const Defaults& defaults)
        : LevelAction(source),
          fadeout_(time("fadeout", defaults.fadeout, FADE_LIMITS)),
          channel_(static_cast<int>(number("channel", defaults.channel, {2, 30}))),
          loops_(static_cast<int>(number("loops", defaults.loops, {-10000, 10000}))),
          fadein_(time("fadein", defaults.fadein, FADE_LIMITS)) {}

    virtual void play() = 0;

    void requireSound(bool exists) const {
        require(exists, "audio {} not existed or not loaded. In {} ({})", name_, target().levelName, target().name);
    }

    // The action's volume scales the entry's own: 0.5 in the entry and 2 in the action give 1. The
    // entry is checked before it is read, since the name may be unknown.
    SoundOptions options(std::optional<int> channel) const {
        const SoundEntry* entry = soundLoader().getInfo(name_);
        requireSound(entry);
        return {.volume = entry->volume * volume_, .channel = channel, .loops = loops_, .fadein = fadein_};
    }

    std::string name_ = requiredText("name");
    Millis fadeout_;
    int channel_;

private:
    static constexpr Limits FADE_LIMITS{0, 100000};

    // Stopping goes by name and ignores the channel. With a fadeout of 0 the sound is cut at once.
    void run(LevelContext&) final {
        if (!stop_) return play();
        fadeout_ > 0ms ? soundLoader().fadeOut(name_, fadeout_) : soundLoader().stop(name_);
    }

    int loops_;
    Millis fadein_;
    double volume_ = number("volume", 1, {0, 2});
    bool stop_ = flag("stop", false);
};

/// Plays or stops a sound. Of all channels only the music's can be asked for.
class SoundEffect final : public SoundAction {
public:
    explicit SoundEffect(const ActionSource& source) : SoundAction(source, {0, 0ms, 0ms, -1}) {
        // A missing sound is reported as the action is built, not when it first runs, except while
        // checking.
        if (!isChecking()) requireSound(soundLoader().findSound(name_));
    }

private:
    void play() override {
        if (channel_ != LEVEL_MUSIC_CHANNEL) {
            // Any other channel number is dropped here, and the music setting does not silence
            // such a sound.
            soundLoader().play(name_, options({}));
        } else if (appConfig().musicState) {
            soundLoader().play(name_, options(channel_));
        }
    }
};

/// Plays or stops the level's music, fading out any other first.
class Music final : public SoundAction {
public:
    explicit Music(const ActionSource& source)
        : SoundAction(source, {LOOP_FOREVER, 1000ms, 500ms, LEVEL_MUSIC_CHANNEL}) {}

private:
    static constexpr Millis GAP = 100ms;

    void play() override {
        if (!appConfig().musicState) return;
        // The options are worked out now, so a missing track is reported even if another one must
        // fade first.
        const auto start = [this, options = options(channel_)] { soundLoader().playIfNotPlaying(name_, options); };
        const SoundHandle playing = soundLoader().findChannelHandle(LEVEL_MUSIC_CHANNEL);
        if (!playing.isPlaying()) return start();
        // The track goes on undisturbed, with the loops and volume it was started with.
        if (playing.id() == name_) return;
        playing.fadeOut(fadeout_);
        // With the defaults the new track starts 500 + 100 = 600 ms after the old one begins to
        // fade.
        after(fadeout_ + GAP, start);
    }
};

}  // namespace

void addAudioActions(ActionRegistry& registry) {
    registry.addAction<SoundEffect>("audio");
    registry.addAction<Music>("audio_bg2");
}

}  // namespace dz
