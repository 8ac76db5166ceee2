/*
 * Carries a game through its life and keeps the root context, the game's sounds and the subclass
 * in step. Creating and starting call the subclass first and the context second; pausing, resuming
 * and exiting go the other way round. The context lives from the constructor until `exit`.
 */
#include "game/framework/base_game.h"

#include "engine/engine.h"
#include "foundation/display/display_ext.h"
#include "foundation/log.h"
#include "level/context/root_context.h"
#include "shell/sound/sound_loader.h"

namespace dz {

BaseGame::BaseGame(GameHost& scene, Group& parent, GameInfo info, std::string courseName)
    : scene_(scene),
      view_(parent),
      info_(std::move(info)),
      courseName_(std::move(courseName)),
      context_(std::make_unique<RootContext>()) {
    soundLoader().dynamicLoadSounds(info_.soundPrefix);
    logger().debug("gameInfo.soundPrefix " + info_.soundPrefix);
}

BaseGame::~BaseGame() = default;

RootContext& BaseGame::context() const {
    require(context_, "the game has exited");
    return *context_;
}

bool BaseGame::create() {
    if (!onCreate()) return false;
    context().onCreate();
    return true;
}

void BaseGame::start() {
    onStart();
    context().onStart();
    // Connected last, so a suspend cannot reach a game whose `onStart` has not run.
    systemEvents_ = engine().onSystemEvent.connect([this](SystemEvent event) {
        if (event == SystemEvent::Suspend) onSystemSuspend();
        if (event == SystemEvent::Resume) onSystemResume();
    });
}

void BaseGame::onSystemSuspend() {
    context().onSuspend();
    pause();
}

void BaseGame::pause() {
    soundLoader().pauseDynamicSounds(info_.soundPrefix);
    // The flag changes before the hooks run, here and in `resume`. `CarGame` relies on it: a
    // failure kept back during a pause is raised from `onResume` and must find the game no longer
    // paused.
    isPaused_ = true;
    context().onPause();
    onPause();
}

void BaseGame::resume() {
    soundLoader().resumeDynamicSounds(info_.soundPrefix);
    isPaused_ = false;
    context().onResume();
    onResume();
}

void BaseGame::exit() {
    systemEvents_.cancel();
    removeAllEvent(view_);
    soundLoader().removeDynamicSounds(info_.soundPrefix);
    context().onExit();
    onExit();
    // `onExit` still uses the context, so it is given up last. From here `context()` throws, and
    // so would a second `exit`.
    engine().retire(std::move(context_));
}

}  // namespace dz
