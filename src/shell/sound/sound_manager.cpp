/*
 * Plays the taps and page turns that scenes share, and runs the background music on its reserved
 * channel. Starting, fading and restoring the music depend on `musicState`; stopping does not, so
 * music can still be ended after the setting is turned off.
 */
#include "shell/sound/sound_manager.h"

#include "config/app_config.h"
#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

constexpr Millis MUSIC_FADE_IN = 2000ms;
constexpr Millis MUSIC_FADE = 500ms;

}  // namespace

void SceneSoundManager::tap() {
    soundLoader().play("touch");
}

void SceneSoundManager::flip() {
    soundLoader().play("paging");
}

SoundHandle SceneSoundManager::startCommonBg() {
    // Asks by id, so music begun by another manager goes on without a restart.
    if (appConfig().musicState && !soundLoader().isPlaying("bg")) {
        music_ = soundLoader().play("bg", {.channel = MUSIC_CHANNEL, .loops = LOOP_FOREVER, .fadein = MUSIC_FADE_IN});
    }
    return music_;
}

void SceneSoundManager::fadeCommonBg(double volume) {
    if (!appConfig().musicState) return;
    startCommonBg();
    audio().fade(MUSIC_CHANNEL, MUSIC_FADE, volume);
}

void SceneSoundManager::restoreCommonBg() {
    // Unlike `fadeCommonBg`, starts no music when none is playing.
    if (appConfig().musicState) audio().fade(MUSIC_CHANNEL, MUSIC_FADE, 1);
}

void SceneSoundManager::stopCommonBg() {
    audio().fadeOut(MUSIC_CHANNEL, MUSIC_FADE);
}

void SceneSoundManager::stopAll() {
    soundLoader().stopAll();
}

}  // namespace dz
