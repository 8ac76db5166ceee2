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
/// Random taps must not pass it. Every answer has two digits, each of which one of the nine keys gives, and once two
/// keys are typed that are not the answer, the gate closes as its close button does; keys typed meanwhile add nothing.
/// So a hand that strikes the keys at random passes one opening of the gate with the chance 1/9 x 1/9 = 1/81, about
/// 1.2 %, whatever the question, and must then find the button that opened it again.
class Calculater : public PopupGroup {
public:
    explicit Calculater(GateCallbacks callbacks);

    /// The right answer, and the digits typed so far.
    const std::string& ask() const { return ask_; }
    const std::string& answer() const { return answer_; }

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
};

namespace ui {

/// Shows the gate on top of everything. Follow it with `popupFrom` the button that was tapped.
Calculater& createACalculater(GateCallbacks callbacks);

}  // namespace ui
}  // namespace dz
