#pragma once

#include <string>

#include "engine/display/group.h"
#include "ui/components/gesture_component.h"

// Buttons that answer a finger by changing their picture, not their size. Child 0 is the first picture and child 1 the
// second, and the group carries a Button component.
namespace dz::ui {

struct PushCallbacks {
    TouchCallback onPress, onRelease, onEnsure, onCancel;
};

/// Shows the second picture for as long as it is held.
Group& newPushButton(Group& parent, const std::string& normal, const std::string& pressed,
                     PushCallbacks callbacks = {});
/// Changes to the other picture at each press.
Group& newPushButton2(Group& parent, const std::string& first, const std::string& second, PushCallbacks callbacks = {});

}  // namespace dz::ui
