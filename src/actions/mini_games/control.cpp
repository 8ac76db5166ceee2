/*
 * Joins an on-screen controller to the objects it drives. The constructor makes the controller and
 * hides it, and start() brings it up. Its reports arrive in onControlUpdate(), and from there
 * tell() passes the speeds to the actions stored on the driven object. A subclass changes the game
 * by overriding these steps.
 */
#include "actions/mini_games/control.h"

#include "actions/mini_games/tools/tools_table.h"
#include "engine/core/error.h"
#include "foundation/log.h"
#include "level/action/helper.h"
#include "level/context/level_context.h"
#include "level/trigger/triggers.h"

namespace dz {

Control::Control(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, std::optional<double> radius)
    : MiniGameBase(loader, ctx), gameEndObject(setup.endObject), lhObjects(setup.objects), where_(setup.where) {
    stickRadius = setup.numberOption("stickRadius");
    // The level's option wins over the subclass's radius; with neither, stickRadius stays empty.
    if (!stickRadius) stickRadius = radius;
    makeController(setup, {.type = setup.option("ui_type", "controller_base"), .ui = setup.option("ui", "")});
    // During construction this virtual call reaches Control::hide(), not a subclass's override.
    hide();
}

Control::Control(GodotLoader& loader, LevelContext& ctx, const MiniGameSetup& setup, const Tool& tool)
    : MiniGameBase(loader, ctx), gameEndObject(setup.endObject), lhObjects(setup.objects), where_(setup.where) {
    makeController(setup, tool);
    hide();
}

void Control::makeController(const MiniGameSetup& setup, const Tool& tool) {
    std::unique_ptr<ControllerBase> made = makeTool(tool.type, *this, setup.objects, tool.ui);
    require(made != nullptr, "mini-game of {}: there is no controller {}", where_, tool.type);
    // The view takes ownership, so controller_ is just a handle, which show(), stop() and
    // onRemove() test before use.
    controller_ = static_cast<ControllerBase&>(view().adopt(std::move(made)));
}

void Control::show() {
    if (controller_) controller_->show();
}

void Control::hide() {
    if (controller_) controller_->hide();
}

void Control::start() {
    show();
    if (controller_) controller_->onStart();
}

void Control::stop() {
    hide();
    if (controller_) controller_->onStop();
}

void Control::pause() {
    MiniGameBase::pause();
    ctx().timerMgr.pauseAll();
    ctx().transMgr.pauseAll();
    // The controller may have a context of its own, whose timers are paused separately from those
    // of the game's context.
    if (controller_ && controller_->context()) controller_->context()->timerMgr.pauseAll();
}

void Control::resume() {
    MiniGameBase::resume();
    ctx().timerMgr.resumeAll();
    ctx().transMgr.resumeAll();
    if (controller_ && controller_->context()) controller_->context()->timerMgr.resumeAll();
}

std::vector<std::shared_ptr<LevelAction>> Control::controlActions(const DisplayObject& target) {
    const auto* actions = target.find<ObjectActions>();
    if (!actions) return {};
    const auto found = actions->byKey.find("onPlayerTrigger");
    // An object with actions but none under that key gives an empty list, the same as one without
    // actions.
    return found == actions->byKey.end() ? std::vector<std::shared_ptr<LevelAction>>{} : found->second;
}

void Control::tell(const DisplayObject& target, const ControlUpdate& update) {
    for (const auto& action : controlActions(target)) action->onControlUpdate(update);
}

void Control::onControlUpdate(DisplayObject& target, const ControlEvent* event) {
    // A late report without an event carries no speeds, so it is dropped here; a subclass that
    // wants it overrides this method.
    if (event) tell(target, {.moveSpeed = event->moveSpeed, .rotateSpeed = event->rotateSpeed});
}

void Control::runOn(DisplayObject& target, std::string_view list) const {
    helper::runActions(ctx(), list, ActionTarget(target));
}

void Control::fireEnd() {
    if (!gameEndObject) return logger().info(fmt::format("mini-game of {} has no end object to fire", where_));
    playerTrigger(*gameEndObject);
}

void Control::onRemove() {
    if (controller_) controller_->clearSelf();
}

}  // namespace dz
