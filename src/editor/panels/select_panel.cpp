/*
 * Builds a button for each tab from a named layout and lays two looks into it, one for the chosen
 * state and one for the other. A press plays its sound, tells the listener and then switches the
 * looks through selectByIndex. The constructor chooses no card, so selectByIndex has to run once
 * before the looks tell the cards apart.
 */
#include "editor/panels/select_panel.h"

#include "config/platform.h"
#include "editor/draw_scene.h"
#include "editor/palettes/palette.h"
#include "graphics/image.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/layout/psd_ui_manager.h"

namespace dz {
namespace {

constexpr double UNCHOSEN_ICON_ALPHA = 0.6;
/// How far the chosen card of a phone stands out.
constexpr double CHOSEN_SHIFT = 20;

/// `icon` is a file name without its ending.
Group& addLook(Group& card, const std::string& icon, bool isChosen) {
    const std::string_view ending = isChosen ? ".png" : "-2.png";
    auto& look = card.add<Group>();
    images().newImageRect(look,
                          fmt::format("assets/psd/select_cards{}/images/paper-1{}", pf().isPhone() ? "2" : "", ending));
    auto& picture = images().newImageRect(look, fmt::format("assets/psd/select_cards/images/{}{}", icon, ending));
    if (!isChosen && pf().isTablet()) picture.setAlpha(UNCHOSEN_ICON_ALPHA);
    return look;
}

}  // namespace

SelectPanel::SelectPanel(DrawScene& scene, std::span<const TabInfo> tabs, const Style& style) {
    const PsdUiManager ui(*this, style.layoutName + (pf().isPhone() ? "2" : ""));
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const auto press = [this, &scene, index](const TouchEvent&) {
            scene.sounds().blockCategory();
            if (onSelect) onSelect(index);
            selectByIndex(index);
        };
        // The layout counts its cards from 1, so tab 0 takes the card "1".
        Group& button = *ui.registerButton({"artboard", std::to_string(index + 1)}, press, {}, 1).asGroup();
        button.setName("tab:" + tabs[index].name);
        const std::string icon = fmt::format("{}-{}", style.iconPrefix, tabs[index].tabId);
        cards_.push_back({&button, &addLook(button, icon, false), &addLook(button, icon, true), button.x()});
    }
}

void SelectPanel::selectByIndex(int index) {
    for (const Card& card : cards_) {
        // With cards present, an index outside them throws std::out_of_range.
        const bool isChosen = &card == &cards_.at(index);
        card.unchosen->setVisible(!isChosen);
        card.chosen->setVisible(isChosen);
        // Counted from the resting place, not the present one, so that choosing a card twice does
        // not shift it twice.
        card.button->setX(card.restingX + (isChosen && pf().isPhone() ? CHOSEN_SHIFT : 0));
    }
}

}  // namespace dz
