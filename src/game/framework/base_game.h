#pragma once

#include <memory>

#include "game/framework/game_host.h"
#include "level/host/game.h"

namespace dz {

class GameRole;
class RootContext;

/// The life of a game: created, started, paused and resumed any number of times, exited. It owns the root context, and
/// keeps its sounds loaded. Made by `createGame` and owned by its scene, which calls `exit` before dropping it.
class BaseGame : public HostGame {
public:
    BaseGame(GameHost& scene, Group& parent, GameInfo info, std::string courseName);
    ~BaseGame() override;

    /// False when the game cannot be played; it must still be exited.
    [[nodiscard]] bool create();
    /// From now on it hears the application's suspend and resume.
    void start();
    /// The curtain is about to lift, and has lifted.
    virtual void startParse() {}
    virtual void startTracking() {}
    /// Neither minds being called twice.
    void pause();
    void resume();
    void reset() { onReset(); }
    void exit();

    bool isPaused() const { return isPaused_; }
    bool hasRole() const { return !roles_.empty(); }
    const GameInfo& info() const { return info_; }
    const std::string& courseName() const { return courseName_; }
    /// Throws after `exit`.
    RootContext& context() const;

protected:
    virtual bool onCreate() { return true; }
    virtual void onStart() {}
    virtual void onRoleCreated(GameRole&) {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onReset() {}
    /// The context's timers and tweens have been cancelled by now.
    virtual void onExit() {}
    virtual void onSystemSuspend();
    virtual void onSystemResume() { resume(); }

    GameHost& scene_;
    Group& view_;
    std::vector<Handle<GameRole>> roles_;

private:
    GameInfo info_;
    std::string courseName_;
    std::unique_ptr<RootContext> context_;
    Subscription systemEvents_;
    bool isPaused_ = false;
};

}  // namespace dz
