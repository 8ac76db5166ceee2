/*
 * Builds the toolbar of the sticker step from a fixed table of six tabs, and hands that table to
 * the shared palette base with a colour panel that the caller already has. Only the first three
 * tabs take their scale from the layout.
 */
#include "editor/toolbars/paster_toolbar.h"

#include "config/layout.h"
#include "editor/panels/color_panel.h"

namespace dz {
namespace {

std::vector<TabInfo> stickerTabs() {
    using enum PaletteKind;
    const double large = layout().IPAD_PRO;
    // clang-format off
    return {
        // layout    category           icon  kind   oy  scale
        {"5_1",      "pasters/mix",       6,  Plain, 24, large},
        {"5_2",      "pasters/letter",    2,  Tint,  24, large},
        {"5_3",      "pasters/character", 3,  Plain, 24, large},
        {"5_window", "pasters/window",    4,  Sheet, 24, 1},
        {"5_logo",   "pasters/logo",      1,  Plain, 24, 1},
        {"5_deco",   "pasters/deco",      5,  Sheet, 24, 1},
    };
    // clang-format on
}

}  // namespace

PasterToolbar::PasterToolbar(FreeBuild& page, ColorPanel& colorPanel)
    : PaletteToolbar(page, stickerTabs(), {"select_paster_cards", "paster"}, &colorPanel) {
    setName("sticker-toolbar");
    // Everything is moved out of sight without a slide, so the first show() has a distance to
    // bring it in from.
    putAway();
    putTabsAway();
    scroll();
}

void PasterToolbar::setPanelsToTop(Group& parent) const {
    parent.insert(colorPanel());
}

}  // namespace dz
