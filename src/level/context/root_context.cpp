/*
 * Owns the chain of levels, readies the first one and relays the host's life cycle as named
 * signals. `parseFirstLevel` needs a level whose loader is set. Pausing and resuming here act on
 * the root's own timers and transitions.
 */
#include "level/context/root_context.h"

#include <algorithm>

#include "engine/engine.h"
#include "level/action/parsed_lists.h"
#include "level/godot/godot_loader.h"
#include "level/host/game.h"
#include "level/trigger/parser.h"

namespace dz {

RootContext::RootContext() : LevelContext(*this) {}

RootContext::~RootContext() {
    // Done in the body, while the root's members still exist, since the levels refer back to it.
    clearLevels();
}

HostGame* RootContext::hostGame() const {
    return dynamic_cast<HostGame*>(game.get());
}

std::vector<Handle<LevelContext>> RootContext::levels() const {
    std::vector<Handle<LevelContext>> handles;
    for (const auto& level : levels_) handles.emplace_back(level.get());
    return handles;
}

void RootContext::parseFirstLevel() {
    LevelContext* level = next();
    require(level && level->currentLoader, "no level is loaded");
    // The level copied its services when it was created; these may have been set since, and must
    // be in place before the objects are registered.
    level->camera = camera;
    level->car = level->mainCar = car;
    level->parser()->registerObjects(level->currentLoader->allKestroSprites());
}

void RootContext::clearLevels() {
    while (!levels_.empty()) {
        LevelContext& level = *levels_.front();
        level.tearDown();
        unlink(level);
    }
    // The root's own timers and tweens are the host's, which may have more to do.
    clearLists();
    if (auto* lists = find<ParsedLists>()) lists->clear();
}

void RootContext::unlink(LevelContext& level) {
    const auto found = std::ranges::find(levels_, &level, &std::unique_ptr<LevelContext>::get);
    // Moved out before the erase, which would otherwise destroy the level while its caller still
    // uses it.
    std::unique_ptr<LevelContext> ended = std::move(*found);
    levels_.erase(found);
    engine().retire(std::move(ended));
}

void RootContext::onCreate() {
    signals.emit("game_create");
}

void RootContext::onStart() {
    signals.emit("game_start");
}

void RootContext::onSuspend() {
    signals.emit("game_suspend");
}

void RootContext::onPause() {
    signals.emit("game_pause");
    paused_ = true;
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void RootContext::onResume() {
    signals.emit("game_resume");
    paused_ = false;
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

void RootContext::onExit() {
    // Emitted before the listeners are cleared, or none would hear it.
    signals.emit("game_exit");
    signals.clearAll();
    timerMgr.cancelAll();
    transMgr.cancelAll();
}

}  // namespace dz
