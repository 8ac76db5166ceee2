#pragma once

#include <map>
#include <optional>

#include "level/context/level_context.h"

namespace dz {

class HostGame;

/// The coins of a run of the driving game.
struct CoinTally {
    /// Best counts by level index as they were stored, and the same with this run's count.
    std::map<int, int> coinSavedData = {};
    std::map<int, int> coinData = {};
    int levelIndex = 1;
    /// How many the level holds.
    int levelCoins = 0;
    /// The coin actions built so far, in test mode.
    int testCoins = 0;
};

/// The first context of a chain. The host owns it and fills in its services; it owns the contexts of the levels.
class RootContext final : public LevelContext {
public:
    RootContext();
    ~RootContext() override;

    /// `game`, when that is a host.
    HostGame* hostGame() const;
    /// The contexts after the root, in chain order. Hosts pause, resume and restore them one by one.
    std::vector<Handle<LevelContext>> levels() const;
    /// Hands `camera`, `car` and `mainCar` to the first level and brings its objects to life: for a host that loaded
    /// it with `parse=false` before it had made them.
    void parseFirstLevel();
    /// Tears the whole chain down and ends the levels' contexts. The root can load again afterwards.
    void clearLevels();

    /// Each emits its "game_..." signal. A pause holds the root's own timers and tweens, not the levels'.
    void onCreate();
    void onStart();
    void onSuspend();
    void onPause() override;
    void onResume() override;
    void onExit();
    bool paused() const { return paused_; }

    SignalRegistry<> signals;
    std::optional<CoinTally> coins;
    /// The context whose game has taken the vehicle over, between `get_in` and `get_out`.
    Handle<LevelContext> enteredContext;

private:
    friend class LevelContext;
    void unlink(LevelContext& level);

    std::vector<std::unique_ptr<LevelContext>> levels_;
    bool paused_ = false;
};

}  // namespace dz
