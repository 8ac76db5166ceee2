#pragma once

#include "engine/core/signal.h"

namespace dz {

class MyScene;

/// The moments in the life of the app and of its scenes that anyone may listen to. An app-wide service.
class AppHooks : public Owner {
public:
    AppHooks();

    Signal<MyScene&> onEverySceneCreate;   ///< Before the scene's own `onCreate`.
    Signal<MyScene&> onEverySceneDestroy;  ///< After its `onDestroy`.

    Signal<> onStart;
    Signal<> onExit;
    Signal<> onSuspend;
    Signal<> onResume;
    /// After `onResume`: the time to draw again the textures that a suspend has lost.
    Signal<> onResumeCustom;
};

AppHooks& appHooks();

}  // namespace dz
