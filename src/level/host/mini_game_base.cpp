/*
 * Gives a mini-game its own view, timers and tweens inside a host, and undoes them on removal. The
 * constructor hangs the view in the host's mini-game layer; control of the car and triggers are
 * passed on through the context.
 */
#include "level/host/mini_game_base.h"

#include "engine/display/group.h"
#include "level/action/helper.h"
#include "level/context/root_context.h"
#include "level/godot/godot_loader.h"

namespace dz {

MiniGameBase::MiniGameBase(SceneLoader& id, LevelContext& ctx) : id_(id), ctx_(ctx) {
    require(ctx.ui->miniGameGroup, "the host of {} has no mini-game group", id.levelFile());
    view_ = ctx.ui->miniGameGroup->add<Group>();
}

void MiniGameBase::setCarControllable(bool controllable) {
    // The request goes to the root context's game, and is dropped when there is none.
    if (const Handle<Game>& host = ctx().root().game) host->setCarControllable(controllable);
}

void MiniGameBase::pause() {
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void MiniGameBase::resume() {
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

void MiniGameBase::callMethod(std::string_view method, const Properties& params) {
    if (method == "show") show();
    if (method == "hide") hide();
    if (method == "clear") clear();
    // The base handles "start" and "stop", which reach this class's overrides because they are
    // virtual.
    Game::callMethod(method, params);
}

void MiniGameBase::clear(const std::vector<std::string>& variables) {
    timerMgr.cancelAll();
    for (const std::string& name : variables) helper::setVariable(ctx(), name, {});
}

void MiniGameBase::playerTrigger(DisplayObject& object, Trigger trigger) {
    ctx().customSignal().emit(object, trigger);
}

void MiniGameBase::removeSelf() {
    // A second call does nothing. `onRemove` runs first, while view, timers and tweens still
    // exist; expiring comes last.
    if (!isAlive()) return;
    onRemove();
    sigClearAll();
    timerMgr.cancelAll();
    transMgr.cancelAll();
    if (view_) view_->removeSelf();
    expire();
}

}  // namespace dz
