#pragma once

#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "shell/sound/sound_manager.h"
#include "ui/popups/popup_group.h"

namespace dz {

/// The gate belongs to no scene, so these hold what they use by Handle.
struct GateCallbacks {
    Callback onPass;
    /// Whichever way it ends: after `onPass`, or before `onClose`.
    Callback onAfter;
    Callback onClose;
};

/// The parental gate: a small multiplication, to be answered on a keypad before anything for grown-ups opens. It has
/// no words, and it removes itself.
///
/// No way of tapping may pass it, random or repeated. Every answer has two digits, no two alike, and once two keys are
/// typed that are not the answer, the gate closes as its close button does; keys typed meanwhile add nothing. The keys
/// show the nine digits in a new order at each opening, so any two places that a child taps show two digits drawn at
/// random: two distinct places give the answer's first digit with the chance 1/9 and then its second with 1/8, so
/// 1/72, about 1.4 %, and the same place twice never passes. So tapping the keys in turn, by columns or two new ones
/// at each opening passes one opening in 72 whatever the question, a hand that strikes the keys at random one in
/// 8/9 x 1/72 = 1/81, about 1.2 %, and either must then find the button that opened the gate again.
class Calculater : public PopupGroup {
public:
    explicit Calculater(GateCallbacks callbacks);

    /// The right answer, and the digits typed so far.
    const std::string& ask() const { return ask_; }
    const std::string& answer() const { return answer_; }
    /// The key that shows this digit, found by its label, or null.
    DisplayObject* keyShowing(char digit);

private:
    void addQuestion(Group& panel, const Rect& base);
    void addKeypad(Group& panel, const Rect& base);
    void addCloseButton(Group& panel, const Rect& base);
    void type(char digit);
    void pass();
    void close();

    GateCallbacks callbacks_;
    TimerManager timerMgr_{*this};
    TransitionManager transMgr_;
    SceneSoundManager sndMgr_;
    std::string ask_, answer_;
    bool isDecided_ = false;
    Handle<Group> answerGroup_;
    std::vector<Handle<Group>> keys_;
};

namespace ui {

/// Shows the gate on top of everything. Follow it with `popupFrom` the button that was tapped.
Calculater& createACalculater(GateCallbacks callbacks);

}  // namespace ui
}  // namespace dz
