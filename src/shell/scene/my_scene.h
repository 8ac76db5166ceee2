#pragma once

#include "engine/display/group.h"
#include "foundation/signals/signal_registry.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "shell/scene/scene_info.h"
#include "shell/sound/sound_manager.h"

namespace dz {

enum class ScenePhase { Will, Did };

/// The base of every screen. The SceneManager makes one for each visit and takes it through create, show (will, did),
/// hide (will, did) and destroy. What must outlast a visit goes into the scene variables or a service.
///
/// Right after `onHide(Will)` the visit falls still: the view's listeners, touch focus, signals, timers, tweens and all
/// that has the scene as its owner end, and handles to the scene are emptied.
class MyScene : public Owner {
public:
    // These are there from `onCreate` on, not in the constructor.
    Group& view() const { return *view_; }
    const SceneInfo& info() const { return info_; }

    /// Replaces the sound manager by one with more sounds, and loads those. Call its `destroy` when hiding.
    template <class Manager>
    Manager& useSoundManager() {
        sndMgr = std::make_shared<Manager>();
        sndMgr->init();
        return static_cast<Manager&>(*sndMgr);
    }

    /// Both act on the timers and tweens of the two managers.
    void pause();
    void resume();

    std::shared_ptr<SceneSoundManager> sndMgr = std::make_shared<SceneSoundManager>();
    TimerManager timerMgr;
    TransitionManager transMgr;
    SignalRegistry<> signals;
    /// For the scene's own use.
    bool paused = false;

protected:
    virtual void onCreate() {}
    virtual void onShow(ScenePhase) {}
    virtual void onHide(ScenePhase) {}
    /// The view is removed right afterwards.
    virtual void onDestroy() {}

private:
    friend class SceneManager;

    void create(Group& view, SceneInfo info);
    void show(ScenePhase phase);
    void hide(ScenePhase phase);
    void destroy();
    void cancelActivity();

    Group* view_ = nullptr;
    SceneInfo info_;
};

}  // namespace dz
