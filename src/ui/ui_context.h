#pragma once

#include <memory>

#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "shell/sound/sound_manager.h"

namespace dz {

/// The managers that a screen lends to its controls, which it must outlive. Pass a scene, or anything else that has
/// these three, where one is asked for.
struct UiContext {
    template <class Screen>
    UiContext(Screen& screen) : UiContext(screen.sndMgr, screen.timerMgr, screen.transMgr) {}
    UiContext(std::shared_ptr<SceneSoundManager> sndMgr, TimerManager& timerMgr, TransitionManager& transMgr)
        : sndMgr(std::move(sndMgr)), timerMgr(timerMgr), transMgr(transMgr) {}

    /// A callback that plays the tap sound.
    Callback tapSound() const {
        return [sounds = sndMgr] { sounds->tap(); };
    }

    std::shared_ptr<SceneSoundManager> sndMgr;
    TimerManager& timerMgr;
    TransitionManager& transMgr;
};

}  // namespace dz
