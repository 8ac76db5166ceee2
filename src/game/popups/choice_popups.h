#pragma once

#include "ui/buttons/button_group.h"
#include "ui/popups/popup_group.h"
#include "ui/ui_context.h"

// The popups that interrupt or end a level. They only offer choices: each removes itself and then calls back. Open one
// with `popup` or `popupFrom`.
namespace dz {

/// A popup uses those that it has a button for. An empty one is skipped.
struct PopupChoices {
    Callback onContinue, onBack, onReplay, onEdit;
};

namespace game_pause {
PopupGroup& create(const UiContext& owner, Group& parent, const PopupChoices& choices);
}

namespace game_fail {
PopupGroup& create(const UiContext& owner, Group& parent, const PopupChoices& choices);
}

/// What the three have in common: a dimmed screen, a panel in its middle and buttons that end the popup.
class ChoicePopup : public PopupGroup {
public:
    static constexpr Color DIM = Color::grey(0.2, 0.5);
    static constexpr std::string_view BACK_BUTTON = "/scene/common/ui4-back.png";
    static constexpr std::string_view REPLAY_BUTTON = "/scene/common/ui4-replay.png";

    /// How a choice ends the popup: after its button has bounced, or after the panel has shrunk away.
    enum class Ending { Bounce, Shrink };
    struct Choice {
        std::string_view picture;  ///< In the images folder.
        Vec2 position;
        Callback onChosen;
        Ending ending = Ending::Bounce;
        double overScale = 0.95;
    };

    explicit ChoicePopup(Color dim);

    Group& panel() const { return *panel_; }
    void addChoice(const UiContext& owner, Choice choice);

private:
    Handle<Group> panel_;
};

}  // namespace dz
