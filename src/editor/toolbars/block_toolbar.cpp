/*
 * Fills a palette toolbar with the tabs of the brick step and keeps one colour across them. The
 * constructor hands the tab table to PaletteToolbar, spreads the current colour and then opens the
 * current tab; createHint() plays the opening.
 */
#include "editor/toolbars/block_toolbar.h"

#include "editor/panels/color_panel.h"

namespace dz {
namespace {

constexpr Millis COLOR_PANEL_DELAY = 1000ms;

std::vector<TabInfo> brickTabs() {
    using enum PaletteKind;
    // clang-format off
    return {
        // layout    category        icon  kind     oy
        {"1",        "blocks/normal",  1,  Tint,    24},
        {"3_1",      "blocks/equip",   2,  Tint,    16},
        {"3_head",   "blocks/head",    5,  Tint,    24},
        {"3_body",   "blocks/body",    4,  Tint,    24},
        {"3_front",  "blocks/front",   6,  Tint,    24},
        {"3_back",   "blocks/back",    7,  Tint,    24},
        {"2",        "equips/tire",    3,  Texture, 16},
        {"5_baffle", "pasters/baffle", 8,  Tint,    24},
        {"5_large",  "pasters/large",  9,  Tint,    24},
    };
    // clang-format on
}

}  // namespace

BlockToolbar::BlockToolbar(FreeBuild& page) : PaletteToolbar(page, brickTabs(), {"select_cards", "icon"}) {
    setName("brick-toolbar");
    // Called here because the base constructor cannot reach this class's override.
    onColor(currentPalette().currentColor());
    loadCurrentTab();
}

void BlockToolbar::createHint() {
    colorPanel().putAway();
    // Lowered by its own height, so that show() has a way to slide up.
    layoutGroup().translate({0, layoutGroup().height()});
    show(COLOR_PANEL_DELAY);
    scroll();
}

void BlockToolbar::onColor(const std::string& colorName) {
    PaletteToolbar::onColor(colorName);
    // The base call recolours only the current palette.
    for (const Tab& tab : tabs()) tab.palette->setPendingColor(colorName);
}

}  // namespace dz
