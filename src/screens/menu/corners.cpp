#include "screens/menu/corners.h"

#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"

namespace dz {

Vec2 cornerSlot(TopCorner corner, Vec2 size, int slot) {
    const double gap = appConfig().blankSpace;
    const double inset = gap + size.x / 2 + slot * (size.x + gap);
    return {corner == TopCorner::Left ? layout().L + inset : layout().R - inset,
            layout().T + appConfig().blankSpaceY + size.y / 2};
}

void putInCornerSlot(DisplayObject& object, TopCorner corner, Vec2 size, int slot) {
    object.setPosition(cornerSlot(corner, size, slot));
    // Its bounds now may be those of a moment, such as a switch's pressed face and the next one that pops up from
    // small: fitted by them, the switch would reach into a phone's corner once it stands at rest.
    const Rect atRest = Rect::around(object.contentBounds().center(), ButtonGroup::leastTouchSize(size));
    object.translate(layout().parentMoveToFit(object, object.contentBounds().united(atRest)));
}

ButtonOptions menuButton(const UiContext& screen, std::string_view picture, Callback onRelease) {
    constexpr double PRESS_SCALE = 0.95;
    return {.image = image(picture),
            .overScale = PRESS_SCALE,
            .onPress = screen.tapSound(),
            .onRelease = std::move(onRelease)};
}

ButtonGroup& addCornerButton(Group& parent, TopCorner corner, const ButtonOptions& options, int slot) {
    ButtonGroup& button = ui::newButton(parent, options);
    putInCornerSlot(button, corner, button.defaultFace().size(), slot);
    return button;
}

}  // namespace dz
