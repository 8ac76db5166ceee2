#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/sound/sound_manager.h"

namespace dz {

/// The sounds of vehicles, machines and level actions, whose ids are "car_" and a name. The host puts one in its root
/// context. It keeps no record of what plays, so a copy serves as well.
class GameSoundManager : public SceneSoundManager {
public:
    /// A copy whose engine is the loop "car_<name>" on a free channel: for an NPC vehicle.
    GameSoundManager withEngine(std::string name) const;
    /// For a backdrop, whose vehicles drive without a sound.
    void muteEngine() { isEngineMuted_ = true; }
    /// The engine loop plays at this volume from its next start on, in place of the sound's own.
    void setEngineVolume(double volume) { engineVolume_ = volume; }

    SoundHandle play(const std::string& name, Callback onComplete = {});
    SoundHandle loop(const std::string& name, Callback onComplete = {});

    /// Starts the engine loop unless it is playing.
    void carMove();
    /// Sets the engine's pitch for the body's horizontal speed.
    void setCarEngineVolume(double speed);
    void carMoveStop();
    void carTouch() { play("jump"); }

    /// The same for any other loop. A speed of 0.9 is the normal pitch.
    void truckMove(const std::string& name, std::optional<int> channel = {}, std::optional<double> volume = {});
    void setTruckMoveSpeed(const std::string& name, double speed);
    void truckStop(const std::string& name);

    void selectBlock() { play("select_block"); }
    void cancelBlock() { play("drop_block"); }
    void placeBlock() { play("place_block"); }
    void fitAll() { play("fit_all"); }

    void rain() { truckMove("weather_rain"); }
    void rainStop();
    /// Starts the siren of each alarm light, by its `alramName`; or, with `on` false, stops all sirens.
    void light(const std::vector<std::string>& alarmNames, bool on);
    void fadeOutAlarm();

private:
    static constexpr const char* OWN_ENGINE = "run";

    std::string engine_ = OWN_ENGINE;
    bool isEngineMuted_ = false;
    std::optional<double> engineVolume_;
};

}  // namespace dz
