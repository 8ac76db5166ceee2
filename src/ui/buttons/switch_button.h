#pragma once

#include "ui/buttons/button_group.h"

namespace dz {

struct SwitchOptions {
    /// A release on any member but the last shows the next.
    bool autoSwitch = true;
    /// The next member pops up instead of just appearing.
    bool swicthMode = false;
};

/// Several buttons in one place, of which one is shown at a time. Members count from 0; one with a `defaultList` is a
/// group button.
class SwitchButton : public Group {
public:
    SwitchButton(std::vector<ButtonOptions> members, SwitchOptions options);

    ButtonGroup& member(int index) const { return *members_.at(index); }
    int curIdx() const { return curIdx_; }

    void switchToNext();
    /// Shows the first member again, and cancels a press on the one that was shown.
    void switchBack();
    void setDefault(int index);
    void setTouchable(bool isTouchable);

private:
    void switchOnRelease(ButtonGroup& button);

    std::vector<Handle<ButtonGroup>> members_;
    SwitchOptions options_;
    int curIdx_ = 0;
};

namespace ui {

inline SwitchButton& newSwitchButton(Group& parent, std::vector<ButtonOptions> members, SwitchOptions options = {}) {
    return parent.add<SwitchButton>(std::move(members), options);
}

}  // namespace ui
}  // namespace dz
