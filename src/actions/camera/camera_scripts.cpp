#include "actions/camera/camera_table.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/host/game.h"
#include "level/host/vehicle.h"

namespace dz {
namespace {

/// Leaves the opening overview and turns to the target. `onComplete` does not wait for the camera.
class GuideStart final : public LevelScript {
public:
    GuideStart(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        const Value& onComplete = requiredKey("onComplete");
        if (ctx.camera) ctx.camera->stopPanView();
        if (ctx.camera && target()) ctx.camera->faceTo(*target(), GLIDE_RATIO);
        params.runList(onComplete);
    }

private:
    static constexpr double GLIDE_RATIO = 0.01;
};

class GuideComplete final : public LevelScript {
public:
    GuideComplete(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        if (HostGame* host = ctx.root().hostGame()) host->onGuideOnComplete();
    }
};

/// Takes the controls, turns to the target, and opens the pan view there.
class ToPanView final : public LevelScript {
    using LevelScript::LevelScript;
    static constexpr double GLIDE_RATIO = 0.03;

    void run(LevelAction& params) override {
        HostGame* host = ctx_.root().hostGame();
        if (!host || !ctx_.camera || !target()) return;
        ctx_.camera->faceToThen(*target(), GLIDE_RATIO, params.keep([&camera = *ctx_.camera, host = Handle(host)] {
            if (host && host->viewRange()) camera.startPanView({}, *host->viewRange());
        }));
        host->setCarControllable(false);
    }
};

/// Changes how the camera frames the target's NPC vehicle, or else the child's own.
class SetCameraOffset final : public LevelScript {
public:
    SetCameraOffset(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        Vehicle* vehicle = target() ? helper::getNpcCarByTarget(ctx, *target()) : nullptr;
        if (!vehicle) vehicle = ctx.mainCar.get();
        if (vehicle) vehicle->setCameraOffset(key("x").number(), key("y").number(), key("scale").number());
    }
};

/// Attached to the game's view while it shakes, whichever script started that.
struct Shaking {
    Handle<Resident> shake;
};

/// Pumps the view's scale, and leaves it at its rest scale however it ends.
class Shake final : public Resident {
public:
    Shake(LevelContext& ctx, Group& view) : Resident(view.handle()), ctx_(ctx), restScale_(view.scaleXY()) { step(1); }

private:
    static constexpr int STEPS = 14;
    static constexpr Millis STEP_TIME = 100ms;
    static constexpr double DEPTH = 0.01;

    void step(int number) {
        if (number > STEPS) return removeSelf();
        const Vec2 scale = number % 2 == 1 ? restScale_ - Vec2{DEPTH, DEPTH} : restScale_;
        tween_ = ctx_.transMgr.add(
            *target(), {.time = STEP_TIME, .xScale = scale.x, .yScale = scale.y, .onComplete = [this, number] {
                            step(number + 1);
                        }});
    }

    void onRemove() override {
        tween_.cancel();
        if (target()) target()->setScaleXY(restScale_);
    }

    LevelContext& ctx_;
    Vec2 restScale_;
    Tween tween_;
};

class ScreenShake final : public LevelScript {
    using LevelScript::LevelScript;

    void run(LevelAction&) override {
        if (!ctx_.ui->view) return;
        Handle<Resident>& shake = ctx_.ui->view->ensure<Shaking>().shake;
        if (shake) shake->removeSelf();
        shake = ctx_.enterFrames.add<Shake>(ctx_, *ctx_.ui->view);
    }
};

/// Runs `onComplete` a moment after the level has come to life.
class ShowLevel final : public LevelScript {
public:
    ShowLevel(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
        params.after(100ms, [&params] { params.onActionComplete(); });
    }
};

}  // namespace

void addCameraScripts(ActionRegistry& registry) {
    registry.addScript<GuideStart>("guide_start");
    registry.addScript<GuideComplete>("guide_complete");
    registry.addScript<ToPanView>("to_pan_view");
    registry.addScript<SetCameraOffset>("set_camera_offset");
    registry.addScript<ScreenShake>("screen_shake");
    registry.addScript<ShowLevel>("show_level");
}

}  // namespace dz
