/*
 * Turns the engine's system events into separate signals that other code can connect to, and logs
 * each creation and destruction of a scene. The scene signals are only declared and logged here;
 * whoever runs the scenes has to emit them.
 */
#include "shell/app_hooks.h"

#include "engine/engine.h"
#include "foundation/log.h"

namespace dz {

AppHooks::AppHooks() {
    onEverySceneCreate.connect(*this, [](MyScene&) { logger().debug("APP:on every scene create"); });
    onEverySceneDestroy.connect(*this, [](MyScene&) { logger().debug("APP:on every scene destroy"); });
    engine().onSystemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::Start) onStart.emit();
        if (event == SystemEvent::Exit) onExit.emit();
        if (event == SystemEvent::Suspend) onSuspend.emit();
        if (event == SystemEvent::Resume) {
            // The listeners of onResume run before those of onResumeCustom, which may rely on
            // their work.
            onResume.emit();
            onResumeCustom.emit();
        }
    });
}

AppHooks& appHooks() {
    return engine().service<AppHooks>();
}

}  // namespace dz
