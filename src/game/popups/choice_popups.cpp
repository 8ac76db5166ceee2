/*
 * Builds the pause and fail popups from one shared base. Each `create` adds a popup, draws its
 * frame, spreads the buttons over the frame's usable width and returns it. A released button plays
 * its ending, then the popup is removed and the choice is called.
 */
#include "game/popups/choice_popups.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "graphics/image.h"
#include "shell/sound/sound_loader.h"
#include "ui/animation/pulses.h"

namespace dz {
namespace {

constexpr Color FAIL_DIM = Color::grey(0.3, 0.5);
/// The share of the frame's width that the buttons are spread over.
constexpr double USABLE_SHARE = 0.95;

/// Answers the width that the buttons may use.
double addFrame(ChoicePopup& popup, const UiContext& owner) {
    // Call this before `addChoice`: the frame is drawn first, so the buttons lie on top of it.
    popup.extend(owner.transMgr, popup.panel());
    return images().newImageRect(popup.panel(), image("/scene/common/ui4-kuang.png")).width() * USABLE_SHARE;
}

}  // namespace

ChoicePopup::ChoicePopup(Color dim) {
    // Added before the panel, so that it lies beneath it.
    addDimmer(dim);
    panel_ = add<Group>();
    panel_->setPosition(layout().center());
}

void ChoicePopup::addChoice(const UiContext& owner, Choice choice) {
    auto& button = ui::newButton(*panel_, {.image = image(choice.picture),
                                           .position = choice.position,
                                           .overScale = choice.overScale,
                                           .onPress = owner.tapSound()});
    // The closure holds the callback itself, because it is called after the popup has been
    // removed.
    const Callback end = [this, onChosen = std::move(choice.onChosen)] {
        removeSelf();
        if (onChosen) onChosen();
    };
    // The transition manager is captured by reference, so the owner's must outlive the popup.
    button.onEvent = [this, end, ending = choice.ending, &transMgr = owner.transMgr](const ButtonEvent& event) {
        if (event.phase != ButtonPhase::Release) return;
        // Shrink closes the whole panel and then runs `end`; Bounce animates just the button that
        // was released.
        ending == Ending::Shrink ? onClose(end) : ui::releaseAnimate(transMgr, event.target, end);
    };
}

PopupGroup& game_pause::create(const UiContext& owner, Group& parent, const PopupChoices& choices) {
    auto& popup = parent.add<ChoicePopup>(ChoicePopup::DIM);
    popup.setName("pause_popup");
    // A frame 900 wide has 855 usable, which puts the buttons at -285, 0 and 285.
    const double spacing = addFrame(popup, owner) / 3;
    popup.addChoice(owner, {ChoicePopup::BACK_BUTTON, {-spacing, 0}, choices.onBack});
    popup.addChoice(owner, {ChoicePopup::REPLAY_BUTTON, {}, choices.onReplay});
    popup.addChoice(owner,
                    {"/scene/common/ui4-continue.png", {spacing, 0}, choices.onContinue, ChoicePopup::Ending::Shrink});
    return popup;
}

PopupGroup& game_fail::create(const UiContext& owner, Group& parent, const PopupChoices& choices) {
    soundLoader().play("car_g_fail");
    auto& popup = parent.add<ChoicePopup>(FAIL_DIM);
    popup.setName("fail_popup");
    const double buttonWidth = images().requireImageInfo(image(ChoicePopup::BACK_BUTTON)).x;
    // Three equal gaps: one between the buttons and one on each side. With 700 usable and buttons
    // 200 wide the gap is 100 and `x` is 150, so the buttons cover -250 to -50 and 50 to 250.
    const double gap = (addFrame(popup, owner) - 2 * buttonWidth) / 3;
    const double x = (gap + buttonWidth) / 2;
    popup.addChoice(owner, {ChoicePopup::BACK_BUTTON, {-x, 0}, choices.onBack});
    popup.addChoice(owner, {ChoicePopup::REPLAY_BUTTON, {x, 0}, choices.onReplay});
    return popup;
}

}  // namespace dz
