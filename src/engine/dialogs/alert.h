#pragma once

#include "engine/display/group.h"

namespace dz {

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
};

/// A question on top of everything, which takes every touch until it is answered. The frames go on beneath it.
/// Made by `showAlert` and owned by the stage. It is named "alert", and its buttons "alert/<label>".
class Alert : public Group {
public:
    /// The answer when the back key, and no button, has closed it.
    static constexpr int DISMISSED = -1;

    /// The newest one that is open, or null.
    static Alert* topmost();

    explicit Alert(AlertOptions options) : options_(std::move(options)) {}

    const AlertOptions& options() const { return options_; }
    /// As if that button, counted from 0, had been tapped. The alert closes, and its caller hears, in the next frame.
    void answer(int button);

    Signal<int> onAnswer;

protected:
    void onCreate() override;

private:
    void buildPanel(Group& panel);
    void addButton(Group& row, int index, Vec2 position, Vec2 size);
    void fitToScreen();

    AlertOptions options_;
    Handle<DisplayObject> veil_;
    Subscription answering_;
};

/// `onAnswer` gets the button, counted from 0, or `Alert::DISMISSED`, provided that `owner` still lives.
/// Removing the alert closes it without an answer.
Handle<Alert> showAlert(const Owner& owner, AlertOptions options, std::function<void(int)> onAnswer = {});

}  // namespace dz
