#pragma once

#include "foundation/display/node.h"
#include "level/role/action_manager.h"
#include "level/role/state_machine.h"

namespace dz {

class GodotLoader;

/// An animated character of a level, with a queue of actions and a state machine. Its parent owns it, and it is hidden
/// until an animation or its maker shows it.
class GameRole : public Node {
public:
    explicit GameRole(LevelContext& ctx, double scale = 1);

    /// The action gets this role and its context among its parameters.
    void addAction(const std::string& name, ActionParams params = {}, const std::string& reason = {});
    template <class T>
    void registerAction() {
        actionMgr.registerAction<T>();
    }
    void registerState(std::unique_ptr<BaseState> state);
    void addStateEvents(const std::vector<StateRule>& events);
    void doStateEvent(const std::string& event, Properties args = {}) { fsm.doEvent(event, std::move(args)); }
    /// Abandons the queued actions and ends the current state. Removal does this too.
    void destroyRole();

    /// Shows, hides or fades the role at the animation events "action_show", "action_hide", "action_fade_in" and
    /// "action_fade_out", whose value is the fade's time. False for any other event.
    bool handleAnimationEvent(std::string_view name, int value);
    /// Moves to the position and depth of the loader's sprite of that name.
    void addToLevel(std::string_view uniqueName, const GodotLoader& loader);

    ActionManager actionMgr;
    BaseStateMachine fsm;

protected:
    void onRemove() override { destroyRole(); }

private:
    Handle<LevelContext> ctx_;
};

}  // namespace dz
