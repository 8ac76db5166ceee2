/*
 * Gives mini-games their shared steps, such as running action lists and watching a vehicle leave,
 * working through the game or context passed in and keeping no state of its own.
 */
#include "actions/mini_games/game_steps.h"

#include "config/layout.h"
#include "engine/display/display_object.h"
#include "foundation/log.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/host/mini_game_base.h"

namespace dz::game_steps {
namespace {

constexpr Millis TICK = 20ms;

}  // namespace

void run(LevelContext& ctx, DisplayObject& target, std::string_view list) {
    helper::runActions(ctx, list, ActionTarget(target));
}

Timer watchDeparture(MiniGameBase& game, const Handle<DisplayObject>& body, Callback gone) {
    // The left edge has to pass the screen's right edge, so the whole body is out. An emptied
    // handle counts as gone too, so `gone` has to cope with a missing body.
    return game.timerMgr.peroidCheck(
        TICK, [body] { return !body || body->contentBounds().xMin > layout().SCREEN_BOUNDS.xMax; }, std::move(gone));
}

void fireEnd(MiniGameBase& game, const Handle<DisplayObject>& end, const std::string& where) {
    if (!end) return logger().info(fmt::format("mini-game of {} has no end object to fire", where));
    game.playerTrigger(*end);
}

void holdContext(MiniGameBase& game, bool paused) {
    paused ? game.ctx().timerMgr.pauseAll() : game.ctx().timerMgr.resumeAll();
    paused ? game.ctx().transMgr.pauseAll() : game.ctx().transMgr.resumeAll();
}

}  // namespace dz::game_steps
