/*
 * Joins a skeleton, an action queue and a state machine into one character. Requests for actions
 * and states pass through the role, which adds itself and its level context before handing them
 * on. Animation events come back the other way and can show, hide or fade the role. Destroying the
 * role winds down the queue first and then the current state.
 */
#include "level/role/game_role.h"

#include "level/context/level_context.h"
#include "level/load_level.h"
#include "level/scene_loader.h"

namespace dz {

GameRole::GameRole(LevelContext& ctx, double scale) : ctx_(ctx) {
    setVisible(false);
    setScale(scale);
}

GameRole& newRole(LevelContext& ctx, Group& parent, std::string_view spineName, double scale,
                  const SpineOptions& options, const SpineClass& spineClass) {
    auto& role = parent.add<GameRole>(ctx, scale);
    try {
        role.createdSpineObject(spineName, options, spineClass);
    } catch (const Error&) {
        // The parent already holds the role at this point, so it has to be taken out again before
        // the error goes on to the caller.
        role.removeSelf();
        throw;
    }
    return role;
}

void GameRole::createdSpineObject(std::string_view spineName, const SpineOptions& options,
                                  const SpineClass& spineClass) {
    // A custom maker gets this role as the parent for its skeleton; otherwise a plain
    // SpineAnimation is added as a child.
    spine = spineClass ? spineClass(*this, spineName, options) : add<SpineAnimation>(spineName, options);
}

TrackEntryRef GameRole::playAnim(std::string_view name, SpinePlayOptions options, int trackIndex) {
    // The caller's handler is wrapped, not replaced: it is called only for events that
    // handleAnimationEvent turns down.
    options.onEvent = [this, onEvent = std::move(options.onEvent)](TrackEntry& entry, const SkeletonEvent& event) {
        if (!handleAnimationEvent(event.name, event.intValue) && onEvent) onEvent(entry, event);
    };
    return spine->play(trackIndex, name, std::move(options));
}

void GameRole::resetAnim(int track) {
    spine->clearTrack(track);
    // Clearing a track leaves the skeleton in the pose it had last, so the setup pose is restored
    // separately.
    spine->setToSetupPose();
}

void GameRole::addAction(const std::string& name, ActionParams params, const std::string& reason) {
    // Overwrites whatever context and role the caller put into the parameters.
    params.ctx = ctx_;
    params.role = this;
    actionMgr.setNextAction(name, std::move(params), reason);
}

void GameRole::registerState(std::unique_ptr<BaseState> state) {
    // The links are set before the move, because `state` is empty afterwards.
    state->role = this;
    state->ctx = ctx_;
    fsm.registerStateObject(std::move(state));
}

void GameRole::addStateEvents(const std::vector<StateRule>& events) {
    for (const StateRule& rule : events) fsm.addEvent(rule);
}

void GameRole::destroyRole() {
    actionMgr.clearQueue();
    fsm.removeSelf();
}

bool GameRole::handleAnimationEvent(std::string_view name, int value) {
    const bool fadesIn = name == "action_fade_in";
    if (name == "action_show" || name == "action_hide") {
        setVisible(name == "action_show");
    } else if (fadesIn || name == "action_fade_out") {
        // The event's value becomes the duration, so "action_fade_out" with 300 fades to alpha 0
        // over Millis(300). If the context is gone no fade starts, yet the event still counts as
        // handled.
        if (ctx_) ctx_->transMgr.add(*this, {.time = Millis(value), .alpha = fadesIn ? 1 : 0});
    } else {
        return false;
    }
    return true;
}

void GameRole::addToLevel(std::string_view uniqueName, const SceneLoader& loader) {
    DisplayObject* sprite = loader.spriteWithUniqueName(uniqueName);
    require(sprite, "object {} not exist in {}", uniqueName, loader.levelFile());
    setPosition(sprite->position());
    // The role joins the sprite's own parent at the sprite's index, so the position copied above
    // is read in the same coordinates.
    sprite->parent()->insert(sprite->parent()->indexOf(*sprite), *this);
}

std::unique_ptr<LevelHelperLoader> GameRole::loadLevel(std::string_view levelPath, std::string_view name) {
    load_level::setLevelPath(levelPath);
    return load_level::loadLevel(name, {.isPhysics = true});
}

}  // namespace dz
