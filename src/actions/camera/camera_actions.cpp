#include "actions/camera/camera_table.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/host/game.h"
#include "level/host/game_sound_manager.h"
#include "level/host/vehicle.h"
#include "level/trigger/triggers.h"

namespace dz {
namespace {

constexpr Limits RATIO{0, 1};
constexpr Limits SHIFT{-10000, 10000};

class CameraLock final : public LevelAction {
    using LevelAction::LevelAction;
    bool lock_ = flag("lock", false);
    bool lockX_ = flag("lockx", false);
    bool lockY_ = flag("locky", false);

    void run(LevelContext& ctx) override {
        if (!ctx.camera) return;
        ctx.camera->lockXTracking(lockX_);
        ctx.camera->lockYTracking(lockY_);
        lock_ ? ctx.camera->stopUpdate() : ctx.camera->startUpdate();
    }
};

/// Shifts the screen point at which the camera holds its focus.
class CameraMove final : public LevelAction {
    using LevelAction::LevelAction;
    Vec2 shift_{number("x", 0, SHIFT), number("y", 0, SHIFT)};
    bool reset_ = flag("reset", false);

    void run(LevelContext& ctx) override {
        if (ctx.camera) reset_ ? ctx.camera->offsetPosition(shift_) : ctx.camera->translatePosition(shift_);
    }
};

/// What the two transforms share: a glide and a zoom, in the order that `auto_scale` chooses.
class CameraTrip : public LevelAction {
protected:
    CameraTrip(const ActionSource& source, double defaultSpeed)
        : LevelAction(source), speed_(number("speed", defaultSpeed, RATIO)) {}

    /// Without a `zoom` that step is left out.
    void glideThenZoom(CameraManager& camera, DisplayObject& focus, std::optional<double> zoom, Callback done) {
        camera.setFocus(focus, speed_, keep([=, this, &camera] { zoomBy(camera, zoom, done); }));
    }

    void zoomThenGlide(CameraManager& camera, DisplayObject& focus, std::optional<double> zoom, Callback done) {
        camera.setFocusNow(focus);
        zoomBy(camera, zoom, [=, this, &camera, focus = focus.handle()] {
            focus ? camera.faceToThen(*focus, speed_, keep(done)) : done();
        });
    }

    /// Follows the focus rigidly from now on.
    void jumpThenZoom(CameraManager& camera, DisplayObject& focus, std::optional<double> zoom, Callback done) {
        camera.setFocusNow(focus);
        zoomBy(camera, zoom, done);
    }

    /// Looking at something with a `scale` of 0 leaves the zoom as it is.
    std::optional<double> lookZoom() const { return scale_ == 0 ? std::nullopt : std::optional(scale_); }

    void fireCameraTrigger(LevelContext& ctx) const {
        if (target().object) ctx.customSignal().emit(*target().object, Trigger::Camera);
    }

    bool resume_ = flag("resume", false);
    bool autoScale_ = flag("auto_scale", true);
    double scale_ = number("scale", 0, {-1, 1});
    Value onComplete_ = list("onComplete", {0, 100000});

private:
    void zoomBy(CameraManager& camera, std::optional<double> zoom, const Callback& done) {
        zoom ? camera.scaleBy(*zoom, scaleSpeed_, keep(done)) : done();
    }

    double speed_;
    double scaleSpeed_ = number("scale_speed", CameraManager::ZOOM_SPEED, RATIO);
};

/// Looks at the role or the named target; with `resume`, follows it as a vehicle again.
class CameraTransform final : public CameraTrip {
public:
    explicit CameraTransform(const ActionSource& source) : CameraTrip(source, 0.01) {}

private:
    void run(LevelContext& ctx) override {
        DisplayObject* named = hasTargetProp() ? target().object.get() : nullptr;
        if (!ctx.camera || !role() || (hasTargetProp() && !named)) return;
        CameraManager& camera = *ctx.camera;
        DisplayObject& focus = named ? helper::getNpcFocusedObjectByTarget(ctx, *named) : role()->getFocusObject();

        const Vehicle* vehicle = named ? helper::getNpcCarByTarget(ctx, *named) : role();
        const std::optional<double> zoom = resume_ ? frame(camera, vehicle) : lookZoom();
        const auto finish = [this, &ctx, &camera] {
            if (resume_) camera.setAutoScale(true);
            fireCameraTrigger(ctx);
            runList(onComplete_);
        };
        autoScale_ ? glideThenZoom(camera, focus, zoom, finish) : zoomThenGlide(camera, focus, zoom, finish);
    }

    /// Applies the vehicle's camera offset, and gives the zoom that goes with it.
    double frame(CameraManager& camera, const Vehicle* vehicle) const {
        if (!vehicle) return scale_;
        const CameraOffset offset = vehicle->getCameraOffset();
        camera.offsetPosition({offset.x, offset.y});
        return scale_ + offset.scale;
    }
};

/// Takes the controls and looks at a mini-game, which then starts; with `resume`, ends that and gives them back.
class GameCameraTransform final : public CameraTrip {
public:
    explicit GameCameraTransform(const ActionSource& source) : CameraTrip(source, 0.005) {}

private:
    static constexpr Millis LINGER = 1000ms;
    bool stopCar_ = flag("stop_car", true);

    static bool isReady(const LevelContext& ctx) { return ctx.camera && ctx.car && ctx.game; }

    void run(LevelContext& ctx) override {
        if (isReady(ctx)) resume_ ? leave(ctx) : enter(ctx);
    }

    void travel(LevelContext& ctx, DisplayObject& focus, std::optional<double> zoom, const Callback& done) {
        autoScale_ ? glideThenZoom(*ctx.camera, focus, zoom, done) : jumpThenZoom(*ctx.camera, focus, zoom, done);
    }

    /// The games of a level take the camera in turn, and each context remembers which turn it took: a release brings
    /// the camera and the controls back only while no other game has taken them since.
    struct Turns {
        int count = 0;
    };
    struct Turn {
        int taken = 0;
    };

    static int& turns(LevelContext& ctx) { return ctx.root().ensure<Turns>().count; }

    void enter(LevelContext& ctx) {
        ctx.ensure<Turn>().taken = ++turns(ctx);
        ctx.game->setCarControllable(false);
        ctx.car->stopImmediately();
        if (stopCar_) ctx.car->changeHeadPhysicType(BodyType::Static);

        DisplayObject& focus = hasTargetProp() && target().object ? *target().object : ctx.car->getFocusObject();
        travel(ctx, focus, lookZoom(), [this, &ctx] {
            fireCameraTrigger(ctx);
            if (ctx.game) ctx.game->start();
            runList(onComplete_);
        });
    }

    void leave(LevelContext& ctx) {
        if (ctx.sndMgr) ctx.sndMgr->play("minigame_end");
        ctx.game->stop();

        const auto goBack = [this, &ctx, turn = ctx.ensure<Turn>().taken] {
            if (!isReady(ctx) || turns(ctx) != turn) return;
            travel(ctx, ctx.car->getFocusObject(), scale_, [this, &ctx, turn] { giveBack(ctx, turn); });
        };
        if (!autoScale_) return goBack();
        after(LINGER, goBack);
    }

    void giveBack(LevelContext& ctx, int turn) const {
        if (!isReady(ctx) || turns(ctx) != turn) return;
        ctx.camera->setAutoScale(true);
        ctx.car->setSpeedScale(1);
        ctx.car->changeHeadPhysicType(BodyType::Dynamic);
        ctx.game->setCarControllable(true);
        runList(onComplete_);
    }
};

}  // namespace

void addCameraActions(ActionRegistry& registry) {
    registry.addAction<CameraLock>("camera");
    registry.addAction<CameraMove>("camera_move");
    registry.addAction<CameraTransform>("camera_transform");
    registry.addAction<GameCameraTransform>("game_camera_transform");
}

}  // namespace dz
