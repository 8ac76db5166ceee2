/*
 * Lays out the backdrop and the strip of a toolbar from the screen's layout. Both variants share
 * one way of building the backdrop from two stacked pictures; the tablet's strip is a picture, the
 * phone's a plain rectangle.
 */
#include "editor/toolbars/toolbar_base.h"

#include "editor/placing.h"
#include "graphics/image.h"

namespace dz::toolbar_base {
namespace {

constexpr double OVERHANG = 30;
constexpr double EXTRA_HEIGHT = 30;
/// Keeps a seam from showing between the backdrop's two pictures.
constexpr double OVERLAP = 2;
/// How much of the backdrop shows above the strip.
constexpr double TABLET_RIM = 35, PHONE_RIM = 44;

// The overhang counts twice, once for each side: a screen 1000 wide gives 1060.
double fullWidth() {
    return layout().RW + 2 * OVERHANG;
}

Group& addBackdrop(Group& parent, const std::string& folder) {
    auto& backdrop = parent.add<Group>();
    auto& top = images().newImageRect(backdrop, folder + "base.png");
    auto& bottom = images().newImageRect(backdrop, folder + "base2.jpg");
    // Spreads the extra height over both pictures. With W 1000, a top picture 500 wide and heights
    // of 40 and 60, the factor is 2 + 0.3, and the heights add up to 230, which is 200 + 30.
    const double stretch = layout().W / top.width() + EXTRA_HEIGHT / (top.height() + bottom.height());
    for (SizedImage* part : {&top, &bottom}) part->setSize({fullWidth(), part->height() * stretch});

    // Half the sum of the heights would make the edges just touch. Heights of 92 and 138 give 113,
    // so the lower picture begins at 44 and the upper one ends at 46.
    bottom.setY((top.height() + bottom.height()) / 2 - OVERLAP);
    placeBottomLeft(backdrop, {layout().L - OVERHANG, layout().B});
    return backdrop;
}

}  // namespace

ToolbarBase create(Group& parent) {
    Group& backdrop = addBackdrop(parent, "assets/psd/select_cards/images/");
    auto& strip = images().newImageRect(parent, "assets/psd/select_cards/images/base1.jpg");
    strip.setSize({fullWidth(), strip.height() * layout().W / strip.width() + EXTRA_HEIGHT});
    placeTopLeft(strip, backdrop.contentBounds().topLeft() + Vec2{0, TABLET_RIM});
    return {&strip, &backdrop};
}

ToolbarBase create2(Group& parent) {
    Group& backdrop = addBackdrop(parent, "assets/psd/select_cards2/images/");
    // Though invisible, it is needed for its measures: Toolbar takes the canvas's height and
    // position from it.
    auto& strip = parent.add<RectShape>(backdrop.size() - Vec2{0, PHONE_RIM});
    strip.setVisible(false);
    placeBottomLeft(strip, {layout().L - OVERHANG, layout().B});
    return {&strip, &backdrop};
}

}  // namespace dz::toolbar_base
