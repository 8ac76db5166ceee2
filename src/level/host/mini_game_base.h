#pragma once

#include <vector>

#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "level/host/game.h"
// The games of scene exports hand their GodotLoader over as the SceneLoader that it is.
#include "level/godot/godot_loader.h"
#include "level/scene_loader.h"
#include "level/trigger/triggers.h"

namespace dz {

class Group;

/// The game of a loaded level or inserted piece, with a view, timers and tweens of its own. Made by
/// `LevelContext::addMiniGame`, and removed with that context.
class MiniGameBase : public Game {
public:
    MiniGameBase(SceneLoader& id, LevelContext& ctx);

    /// The loader of its level or piece.
    SceneLoader* id() const { return id_.get(); }
    LevelContext& ctx() const { return *ctx_; }
    /// In the host's mini-game layer, for controllers and pickers.
    Group& view() const { return *view_; }
    bool isStopped() const { return isStopped_; }

    virtual void show() {}
    virtual void hide() {}
    void stop() override { isStopped_ = true; }
    void setCarControllable(bool controllable) override;
    /// While the host is paused its timers and tweens stand still, and go on from where they were.
    virtual void pause();
    virtual void resume();
    void callMethod(std::string_view method, const Properties& params) override;

    /// Cancels its timers and unsets the level variables ("$name").
    void clear(const std::vector<std::string>& variables = {});
    /// Fires a trigger of a level object on the child's behalf.
    void playerTrigger(DisplayObject& object, Trigger trigger = Trigger::PlayerTrigger);
    void removeSelf();

    TimerManager timerMgr;
    TransitionManager transMgr;
    /// What `findGameByID` knows an inserted game by.
    std::string triggerID;

protected:
    virtual void onRemove() {}

private:
    Handle<SceneLoader> id_;
    Handle<LevelContext> ctx_;
    Handle<Group> view_;
    bool isStopped_ = false;
};

}  // namespace dz
