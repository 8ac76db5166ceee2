#pragma once

#include "engine/display/display_object.h"
#include "engine/time/timers.h"

// Objects that wait half off the screen until they are touched.
namespace dz {

class TimerManager;

struct HideOptions {
    Millis time = 300ms;
    std::optional<double> xAppear, yAppear, xHide, yHide;
    Callback onAppear, onAppearComplete, onHide, onHideComplete;

    // For an auto-hiding button only.
    double hideTime = 4500;  ///< In counts, of which a tick of 16 ms adds 20.
    bool touchHide = false;
};

/// Brings its object in when that is touched, and sends it out again after a while. An attachment of the object.
class AutoHideButton : public Owner {
public:
    AutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options);

    void appear();
    void pauseHide() { countdown_.pause(); }
    void resumeHide() { countdown_.resume(); }
    void setTimeOutCount(double count) { timeOutCount_ = count; }
    /// From now on a touch on the object starts the countdown afresh, and one anywhere else ends it.
    void setTouchHide();

private:
    void tick();

    DisplayObject& object_;
    TimerManager& timerMgr_;
    HideOptions options_;
    Timer countdown_;
    double timeOutCount_ = 0;
    Handle<DisplayObject> agent_;
};

namespace ui {

/// Sends the object out at once. Each touch then brings it in or sends it out, and goes on to what lies below.
void newHideButton(DisplayObject& object, const HideOptions& options);
AutoHideButton& newAutoHideButton(DisplayObject& object, TimerManager& timerMgr, HideOptions options);

}  // namespace ui
}  // namespace dz
