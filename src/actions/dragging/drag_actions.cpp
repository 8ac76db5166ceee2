/*
 * Switches the dragging of bodies on and off with one dragger per level context. Objects do not
 * join it directly: "draggable" registers listeners, and the enable and disable signals make them
 * add or remove their object. The dragger must therefore exist whenever either signal is emitted.
 */
#include "actions/dragging/dragging_table.h"
#include "actions/dragging/physic_mtouch_dragger.h"
#include "level/action/action_registry.h"

namespace dz {
namespace {

/// Attached to the context; empty while dragging is off.
struct LevelDragger {
    Handle<PhysicMtouchDragger> mdragger;
};

Handle<PhysicMtouchDragger>& draggerOf(LevelContext& ctx) {
    return ctx.ensure<LevelDragger>().mdragger;
}

class EnableDrag final : public LevelAction {
    using LevelAction::LevelAction;
    /// The default lies outside what a level may give.
    double force_ = optionalNumber("force", {-1, 1}).value_or(999999);

    void run(LevelContext& ctx) override {
        // Enabling twice keeps the current dragger and emits nothing, so no object is added a
        // second time.
        if (draggerOf(ctx) || !ctx.ui->view) return;
        // Stored before the signal goes out, because the listeners dereference it.
        draggerOf(ctx) = ctx.physicsJoints.add<PhysicMtouchDragger>(force_, *ctx.ui->view);
        ctx.actionSignal.emit("enable_drag");
    }
};

class DisableDrag final : public LevelAction {
    using LevelAction::LevelAction;

    void run(LevelContext& ctx) override {
        if (!draggerOf(ctx)) return;
        // Emitted while the dragger still exists, so that each listener can take its object out
        // before it is removed.
        ctx.actionSignal.emit("disable_drag");
        draggerOf(ctx)->removeSelf();
    }
};

/// Takes effect at the next `enable_drag`.
class Draggable final : public ObjectAction {
    using ObjectAction::ObjectAction;

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        // Later runs would register the same listeners again and add the object twice.
        if (!isFirstRun()) return;
        ctx.actionSignal.registerListener("enable_drag", object, [&] { draggerOf(ctx)->addObject(object); });
        ctx.actionSignal.registerListener("disable_drag", object, [&] { draggerOf(ctx)->removeObject(object); });
    }
};

}  // namespace

void addDragActions(ActionRegistry& registry) {
    registry.addAction<EnableDrag>("enable_drag");
    registry.addAction<DisableDrag>("disable_drag");
    registry.addAction<Draggable>("draggable");
}

}  // namespace dz
