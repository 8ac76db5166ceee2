/*
 * Stacks several buttons in one group and shows the one at `curIdx_`. Changes of member go through
 * `setDefault`, which sets index and visibility together. With `autoSwitch` a release moves
 * forward by one, and `switchBack` returns to the first.
 */
#include "ui/buttons/switch_button.h"

#include "engine/time/tweens.h"
#include "foundation/display/display_ext.h"
#include "foundation/touch/blockers.h"

namespace dz {
namespace {

constexpr Millis POP_TIME = 200ms;
constexpr double POP_START_SCALE = 0.1;

}  // namespace

SwitchButton::SwitchButton(std::vector<ButtonOptions> members, SwitchOptions options) : options_(options) {
    require(!members.empty(), "a switch button needs a member");
    for (ButtonOptions& each : members) {
        each.type = ButtonType::Button;
        auto& button = add<ButtonGroup>(each);
        members_.emplace_back(button);
        // The size is read after the member was added: of three members, sizes 1 and 2 pass and 3
        // does not, so the last one never advances.
        if (options.autoSwitch && members_.size() < members.size()) switchOnRelease(button);
    }
    member(0).toFront();
    setDefault(0);
}

void SwitchButton::switchOnRelease(ButtonGroup& button) {
    // Switching comes first, so the member's own handler already finds the new `curIdx_`.
    button.onEvent = [this, own = std::move(button.onEvent)](const ButtonEvent& event) {
        if (event.phase == ButtonPhase::Release) switchToNext();
        own(event);
    };
}

void SwitchButton::switchToNext() {
    if (curIdx_ + 1 >= std::ssize(members_)) return;
    setDefault(curIdx_ + 1);
    if (!options_.swicthMode) return;
    // Relies on `setDefault` having moved the index, so that the newly shown member is the one
    // that grows.
    tweens().add(member(curIdx_),
                 {.time = POP_TIME, .xScale = POP_START_SCALE, .yScale = POP_START_SCALE, .mode = TweenMode::From});
}

void SwitchButton::switchBack() {
    if (curIdx_ == 0) return;
    // Taken before `setDefault` resets the index, after which it would be the first member.
    ButtonGroup& shown = member(curIdx_);
    setDefault(0);
    cancelAllTouchEvent(shown);
    cancelAllTouchEvent(member(0));
}

void SwitchButton::setDefault(int index) {
    curIdx_ = index;
    for (int i = 0; i < std::ssize(members_); ++i) member(i).setVisible(i == index);
}

void SwitchButton::setTouchable(bool isTouchable) {
    for (const auto& each : members_) setStopReceiveTouchEvent(*each, !isTouchable);
}

}  // namespace dz
