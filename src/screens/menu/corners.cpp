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
    object.translate(layout().parentMoveToFit(object));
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
