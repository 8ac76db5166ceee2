#include "level/role/game_role.h"

#include "level/context/level_context.h"
#include "level/godot/godot_loader.h"

namespace dz {

GameRole::GameRole(LevelContext& ctx, double scale) : ctx_(ctx) {
    setVisible(false);
    setScale(scale);
}

void GameRole::addAction(const std::string& name, ActionParams params, const std::string& reason) {
    params.ctx = ctx_;
    params.role = this;
    actionMgr.setNextAction(name, std::move(params), reason);
}

void GameRole::registerState(std::unique_ptr<BaseState> state) {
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
        if (ctx_) ctx_->transMgr.add(*this, {.time = Millis(value), .alpha = fadesIn ? 1 : 0});
    } else {
        return false;
    }
    return true;
}

void GameRole::addToLevel(std::string_view uniqueName, const GodotLoader& loader) {
    DisplayObject* sprite = loader.spriteWithUniqueName(uniqueName);
    require(sprite, "object {} not exist in {}", uniqueName, loader.levelFile());
    setPosition(sprite->position());
    sprite->parent()->insert(sprite->parent()->indexOf(*sprite), *this);
}

}  // namespace dz
