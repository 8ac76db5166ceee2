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
/// The answer is drawn first, evenly from 52 numbers: those of two different digits, neither 0 (the keypad has none),
/// that are the product of a factor from 2 to 9 and one of at least 2, such as 3 x 17 = 51 or 2 x 47 = 94; the gate
/// then shows one of the pairs that give it. So a child who types the same answer at every opening, or the last
/// opening's answer again, passes one opening in 52, about 1.9 %. Over 1200 openings, typing 1 then 2 passed 0.016 of
/// them, typing 1 then 8 passed 0.020, and the last answer again 0.026.
///
/// Once two keys are typed that are not the answer, the gate closes as its close button does; keys typed meanwhile add
/// nothing. The keys show the nine digits in a new order at each opening, so any two places that a child taps show two
/// digits drawn at random: two distinct places give the answer with the chance 1/9 x 1/8 = 1/72, about 1.4 %, and the
/// same place twice never passes, the answer's digits differing. Over 1000 openings, the keys in turn passed 0.014 of
/// them, in reverse 0.009, by columns 0.010, two new keys at each opening 0.014 and one key twice none. A hand that
/// strikes the keys at random passes one opening in 8/9 x 1/72 = 1/81, about 1.2 %, and must then find the button that
/// opened the gate again: random taps for 3000 frames passed it in none of 20 runs.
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
