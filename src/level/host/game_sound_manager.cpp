/*
 * Turns sound names into "car_" ids and passes them to the shared sound loader. One-shots and
 * plain loops go through a common start helper, while engines, sirens and rain use loops that are
 * started only if they are not playing yet. As the loader is addressed by id, stopping or
 * repitching a loop needs no handle, just the same name that started it.
 */
#include "level/host/game_sound_manager.h"

#include <algorithm>
#include <array>

#include "shell/sound/sound_loader.h"

namespace dz {
namespace {

constexpr Millis LOOP_FADE = 500ms;
constexpr Millis ALARM_FADE = 1000ms;
constexpr double PITCH_AT_REST = 0.1;
constexpr double LOWEST_PITCH = 0.8;
constexpr double HIGHEST_PITCH = 1.25;
/// The body speed that raises the pitch by 1.
constexpr double SPEED_PER_PITCH = 2000;
constexpr std::array SIRENS{"light1", "light2", "light3"};

std::string idOf(const std::string& name) {
    return "car_" + name;
}

// Any name other than "redblue" and "red" falls to the third siren, so several alarms can share
// one.
const char* sirenOf(const std::string& alarmName) {
    if (alarmName == "redblue") return SIRENS[0];
    return alarmName == "red" ? SIRENS[1] : SIRENS[2];
}

SoundHandle start(const std::string& name, int loops, Callback onComplete) {
    SoundOptions options{.loops = loops};
    // The option stays unset without a callback, since calling an empty one would throw.
    if (onComplete) options.callback = [onComplete](const SoundEnd&) { onComplete(); };
    return soundLoader().play(idOf(name), std::move(options));
}

}  // namespace

GameSoundManager GameSoundManager::withEngine(std::string name) const {
    GameSoundManager copy = *this;
    copy.engine_ = std::move(name);
    // A copy taken from a muted manager must still be heard; the engine volume is carried over.
    copy.isEngineMuted_ = false;
    return copy;
}

SoundHandle GameSoundManager::play(const std::string& name, Callback onComplete) {
    return start(name, 0, std::move(onComplete));
}

SoundHandle GameSoundManager::loop(const std::string& name, Callback onComplete) {
    return start(name, LOOP_FOREVER, std::move(onComplete));
}

void GameSoundManager::carMove() {
    if (isEngineMuted_) return;
    // Only the default engine claims the reserved channel; other names leave the choice to the
    // loader.
    truckMove(engine_, engine_ == OWN_ENGINE ? std::optional(ENGINE_CHANNEL) : std::nullopt, engineVolume_);
}

void GameSoundManager::setCarEngineVolume(double speed) {
    setTruckMoveSpeed(engine_, speed / SPEED_PER_PITCH);
}

void GameSoundManager::carMoveStop() {
    truckStop(engine_);
}

void GameSoundManager::truckMove(const std::string& name, std::optional<int> channel, std::optional<double> volume) {
    soundLoader().playIfNotPlaying(idOf(name),
                                   {.volume = volume, .channel = channel, .loops = LOOP_FOREVER, .fadein = LOOP_FADE});
}

void GameSoundManager::setTruckMoveSpeed(const std::string& name, double speed) {
    // For the engine, a body speed of 1600 arrives as 0.8 and gives pitch 0.9. Speeds under 1400,
    // negative ones included, stay at 0.8, and those above 2300 at 1.25.
    soundLoader().setSpeed(idOf(name), std::clamp(PITCH_AT_REST + speed, LOWEST_PITCH, HIGHEST_PITCH));
}

void GameSoundManager::truckStop(const std::string& name) {
    soundLoader().fadeOut(idOf(name), LOOP_FADE);
}

void GameSoundManager::rainStop() {
    soundLoader().stop(idOf("weather_rain"));
}

void GameSoundManager::light(const std::vector<std::string>& alarmNames, bool on) {
    if (on) {
        for (const std::string& alarm : alarmNames) truckMove(sirenOf(alarm));
    } else {
        // Stops the whole set whatever `alarmNames` holds, so an empty list will do here.
        for (const char* siren : SIRENS) soundLoader().stop(idOf(siren));
    }
}

void GameSoundManager::fadeOutAlarm() {
    for (const char* siren : SIRENS) soundLoader().fadeOut(idOf(siren), ALARM_FADE);
}

}  // namespace dz
