/*
 * Fills in button options for common cases and hands them to the general button makers. The plain
 * variants differ in how they choose the over picture and all end in `newEasyButton`. The two-step
 * variants put two such option sets into a SwitchButton, whose automatic switching does the change
 * of picture. Where a tap sound is used it takes the press slot, which leaves the release slot for
 * the caller's action.
 */
#include "ui/buttons/widget.h"

#include "ui/animation/pulses.h"

namespace dz::ui {
namespace {

constexpr Millis CONFIRM_TIME = 4500ms;
constexpr Millis BREATHE_INTERVAL = 20ms;

ButtonOptions easyOptions(std::string image, Callback onPress, Callback onRelease) {
    return {.image = std::move(image),
            .overScale = EASY_OVER_SCALE,
            .onPress = std::move(onPress),
            .onRelease = std::move(onRelease)};
}

}  // namespace

ButtonGroup& newEasyButton(Group& parent, std::string image, std::string over, Callback onPress, Callback onRelease) {
    ButtonOptions options = easyOptions(std::move(image), std::move(onPress), std::move(onRelease));
    options.over = std::move(over);
    return newButton(parent, options);
}

ButtonGroup& newEasyGroupButton(Group& parent, std::vector<ButtonFace> defaultList, std::vector<ButtonFace> overList,
                                Callback onPress, Callback onRelease, ButtonOptions extra) {
    // The lists and both callbacks replace whatever `extra` held, even when they are empty. The
    // scale works the other way round: one set in `extra` wins over the default.
    extra.defaultList = std::move(defaultList);
    extra.overList = std::move(overList);
    extra.overScale = extra.overScale.value_or(EASY_OVER_SCALE);
    extra.onPress = std::move(onPress);
    extra.onRelease = std::move(onRelease);
    return newGroupButton(parent, extra);
}

ButtonGroup& newNormalButton(Group& parent, const std::string& image, const std::string& over, Callback onPress,
                             Callback onRelease) {
    return newEasyButton(parent, image, over.empty() ? image : over, std::move(onPress), std::move(onRelease));
}

ButtonGroup& newHoverButton(Group& parent, const std::string& image, Callback onPress, Callback onRelease) {
    // The last dot is taken, so "ui/ok.png" gives "ui/ok_hover.png" and earlier dots in the path
    // do no harm.
    const std::size_t dot = image.rfind('.');
    require(dot != std::string::npos, "[{}] has no extension", image);
    const std::string over = std::string(image).insert(dot, "_hover");
    return newEasyButton(parent, image, over, std::move(onPress), std::move(onRelease));
}

ButtonGroup& newBreathableButton(const UiContext& owner, Group& parent, std::string image, std::string over,
                                 Callback onPress, Callback onRelease) {
    auto& button = newEasyButton(parent, std::move(image), std::move(over), std::move(onPress), std::move(onRelease));
    // The callback holds the button by reference, so the interval must not outlive it; that is why
    // the button is also passed as the timer's owner.
    owner.timerMgr.setInterval(button, BREATHE_INTERVAL, [&button](const TimerEvent&) { createBreatheEffect(button); });
    return button;
}

SwitchButton& newNeedToConfirmButton(const UiContext& owner, Group& parent, std::string first, std::string second,
                                     Callback onConfirm) {
    // The switch does not exist yet when this handler is made, so it is found through the event.
    // The cast is unchecked and holds only for a button that is a direct child of a SwitchButton.
    const auto arm = [&timerMgr = owner.timerMgr](const ButtonEvent& event) {
        if (event.phase != ButtonPhase::Release) return;
        auto& group = static_cast<SwitchButton&>(*event.target.parent());
        // The 4.5 s run from the release of the first button. Confirming does not stop them, so
        // the second picture stays until they are over.
        timerMgr.setTimeout(group, CONFIRM_TIME, [&group] { group.switchBack(); });
    };
    // Has no release callback of its own: letting go of the first button only shows the second and
    // starts the timeout.
    ButtonOptions unarmed = easyOptions(std::move(first), owner.tapSound(), {});
    unarmed.onEvent = arm;
    return newSwitchButton(parent, {unarmed, easyOptions(std::move(second), owner.tapSound(), std::move(onConfirm))},
                           {.swicthMode = true});
}

SwitchButton& newSwitchButton(const UiContext& owner, Group& parent, std::string first, std::string second,
                              Callback onRelease1, Callback onRelease2) {
    return newSwitchButton(parent, {easyOptions(std::move(first), owner.tapSound(), std::move(onRelease1)),
                                    easyOptions(std::move(second), owner.tapSound(), std::move(onRelease2))});
}

}  // namespace dz::ui
