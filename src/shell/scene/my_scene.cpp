/*
 * Runs the steps of a scene's life for its manager, wrapping the subclass's hooks in guarded calls
 * and doing the shared set-up and clearing around them. hide and destroy both end the scene's
 * activity through cancelActivity.
 */
#include "shell/scene/my_scene.h"

#include "engine/engine.h"
#include "foundation/display/display_ext.h"
#include "foundation/log.h"
#include "foundation/touch/touch_manager.h"
#include "graphics/image.h"
#include "shell/app_hooks.h"

namespace dz {
namespace {

/// Quiet unless a developer turns it on.
struct SceneLog : Log {
    SceneLog() : Log({.name = "SceneHelper", .debugMode = false}) {}
};

void trace(const std::string& step) {
    engine().service<SceneLog>().debug("scene " + step);
}

std::string nameOf(ScenePhase phase) {
    return phase == ScenePhase::Will ? "will" : "did";
}

}  // namespace

void MyScene::pause() {
    timerMgr.pauseAll();
    transMgr.pauseAll();
}

void MyScene::resume() {
    timerMgr.resumeAll();
    transMgr.resumeAll();
}

// Each hook is guarded, so that an error that the app survives does not leave a scene change half done.

void MyScene::create(Group& view, SceneInfo info) {
    trace("created");
    // Both are set before the hooks run, since onCreate and the listeners to onEverySceneCreate
    // may read them.
    view_ = &view;
    info_ = std::move(info);
    appHooks().onEverySceneCreate.emit(*this);
    engine().guarded([this] { onCreate(); });
}

void MyScene::show(ScenePhase phase) {
    trace("show " + nameOf(phase));
    engine().guarded([&] { onShow(phase); });
}

void MyScene::hide(ScenePhase phase) {
    trace("hide " + nameOf(phase));
    engine().guarded([&] { onHide(phase); });
    // The clearing belongs to the first phase and follows onHide, so that the hook still finds its
    // timers and signals alive.
    if (phase != ScenePhase::Will) return;
    removeAllEvent(view());
    touchManager().cleanUp();
    cancelActivity();
    images().clearCachedTexture();
}

void MyScene::destroy() {
    trace("destory");
    // Done again, because onHide(Did) may have started timers or tweens since the last clearing.
    cancelActivity();
    engine().guarded([this] { onDestroy(); });
    appHooks().onEverySceneDestroy.emit(*this);
    // Comes last, so that onDestroy and the listeners can still use the view.
    view().removeSelf();
}

void MyScene::cancelActivity() {
    signals.clearAll();
    timerMgr.cancelAll();
    transMgr.cancelAll();
    renew();
}

}  // namespace dz
