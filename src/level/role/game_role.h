#pragma once

#include "foundation/display/node.h"
#include "level/role/action_manager.h"
#include "level/role/state_machine.h"
#include "skeleton/view/spine_animation.h"

namespace dz {

class LevelHelperLoader;
class SceneLoader;

/// Makes a role's skeleton in `parent`, for roles whose skeleton is of a subclass.
using SpineClass = std::function<SpineAnimation&(Group& parent, std::string_view name, const SpineOptions& options)>;

/// An animated character of a level, with a queue of actions and a state machine. Its parent owns it, and it is hidden
/// until an animation or its maker shows it.
class GameRole : public Node {
public:
    explicit GameRole(LevelContext& ctx, double scale = 1);

    /// Gives the role its skeleton.
    void createdSpineObject(std::string_view spineName, const SpineOptions& options, const SpineClass& spineClass = {});
    /// Events that `handleAnimationEvent` takes do not reach the options' `onEvent`.
    TrackEntryRef playAnim(std::string_view name, SpinePlayOptions options = {}, int trackIndex = 0);
    /// Clears the track and goes back to the setup pose.
    void resetAnim(int track = 0);
    void setSkin(std::string_view name) { spine->setSkin(name); }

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
    void addToLevel(std::string_view uniqueName, const SceneLoader& loader);
    /// A property-list level of that folder, with its bodies and joints.
    static std::unique_ptr<LevelHelperLoader> loadLevel(std::string_view levelPath, std::string_view name);

    Handle<SpineAnimation> spine;
    ActionManager actionMgr;
    BaseStateMachine fsm;

protected:
    void onRemove() override { destroyRole(); }

private:
    Handle<LevelContext> ctx_;
};

/// A hidden role with its skeleton, on top of `parent`. Throws, and adds nothing, when the skeleton cannot be loaded.
GameRole& newRole(LevelContext& ctx, Group& parent, std::string_view spineName, double scale,
                  const SpineOptions& options, const SpineClass& spineClass = {});

}  // namespace dz
