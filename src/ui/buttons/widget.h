#pragma once

#include "ui/buttons/switch_button.h"
#include "ui/ui_context.h"

// Short ways to the commonest buttons. An over picture may be left empty.
namespace dz::ui {

inline constexpr double EASY_OVER_SCALE = 0.95;

ButtonGroup& newEasyButton(Group& parent, std::string image, std::string over, Callback onPress, Callback onRelease);
/// The lists and callbacks are added to `extra`.
ButtonGroup& newEasyGroupButton(Group& parent, std::vector<ButtonFace> defaultList, std::vector<ButtonFace> overList,
                                Callback onPress, Callback onRelease, ButtonOptions extra = {});

/// An easy button whose over picture is its picture unless given.
ButtonGroup& newNormalButton(Group& parent, const std::string& image, const std::string& over, Callback onPress,
                             Callback onRelease);
/// One whose over picture has "_hover" before the extension.
ButtonGroup& newHoverButton(Group& parent, const std::string& image, Callback onPress, Callback onRelease);
/// One that pulses for as long as it lives.
ButtonGroup& newBreathableButton(const UiContext& owner, Group& parent, std::string image, std::string over,
                                 Callback onPress, Callback onRelease);

/// A first tap shows the second picture for 4.5 s, and a tap on that confirms.
SwitchButton& newNeedToConfirmButton(const UiContext& owner, Group& parent, std::string first, std::string second,
                                     Callback onConfirm);
/// A tap shows the second picture, which stays until `switchBack`.
SwitchButton& newSwitchButton(const UiContext& owner, Group& parent, std::string first, std::string second,
                              Callback onRelease1, Callback onRelease2 = {});

}  // namespace dz::ui
