/*
 * Builds buttons from two pictures in one group, of which one is visible at a time. The group gets
 * a Button component, whose callbacks swap the pictures before they run the caller's own. No
 * separate flag is kept: the visibility of the two children is the whole state.
 */
#include "ui/buttons/push_button.h"

#include "graphics/image.h"
#include "ui/components/button.h"

namespace dz::ui {
namespace {

void showSecond(Group& button, bool isSecond) {
    button.child(0).setVisible(!isSecond);
    button.child(1).setVisible(isSecond);
}

// The order of the two images matters, since `showSecond` finds them by index.
Group& addPictures(Group& parent, const std::string& first, const std::string& second) {
    auto& button = parent.add<Group>();
    button.setName(first);
    images().newImageRect(button, first);
    images().newImageRect(button, second).setVisible(false);
    return button;
}

}  // namespace

Group& newPushButton(Group& parent, const std::string& normal, const std::string& pressed, PushCallbacks callbacks) {
    Group& button = addPictures(parent, normal, pressed);
    // Wraps a callback so that the picture changes even when the caller gave none. Release, ensure
    // and cancel all bring back the first picture; sliding off the button does not.
    const auto showing = [&button](bool isPressed, TouchCallback then) -> TouchCallback {
        return [&button, isPressed, then](const TouchEvent& event) {
            showSecond(button, isPressed);
            if (then) then(event);
        };
    };
    component::add<Button>(button, {.onPress = showing(true, callbacks.onPress),
                                    .onRelease = showing(false, callbacks.onRelease),
                                    .ensure = showing(false, callbacks.onEnsure),
                                    .onCancel = showing(false, callbacks.onCancel),
                                    .overScale = 1});
    return button;
}

Group& newPushButton2(Group& parent, const std::string& first, const std::string& second, PushCallbacks callbacks) {
    Group& button = addPictures(parent, first, second);
    // If child 0 is visible the second picture comes next, otherwise the first. Ensure and cancel
    // do not flip it back.
    const auto toggle = [&button, then = callbacks.onPress](const TouchEvent& event) {
        showSecond(button, button.child(0).isVisible());
        if (then) then(event);
    };
    component::add<Button>(button, {.onPress = toggle,
                                    .onRelease = callbacks.onRelease,
                                    .ensure = callbacks.onEnsure,
                                    .onCancel = callbacks.onCancel,
                                    .overScale = 1});
    return button;
}

}  // namespace dz::ui
