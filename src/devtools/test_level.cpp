/*
 * Describes a picker of 20 orange numbers on light grey tiles and leaves the rest to
 * createNumberPicker, which builds the overlay, places the buttons and takes it all away again.
 * Only the panel's inset, the shape of the grid and the making of one button are settled here.
 */
#include "devtools/test_level.h"

#include "engine/display/text.h"
#include "foundation/log.h"
#include "ui/buttons/button_group.h"

namespace dz::test_level {
namespace {

constexpr double NUMBER_FONT_SIZE = 64;
constexpr Color NUMBER_COLOR{1, 0.5, 0};
constexpr double PRESS_SCALE = 0.95;
constexpr Vec2 NUMBER_SIZE{200, 150};

}  // namespace

Handle<Group> createTestLevelList(std::function<void(int)> onChosen) {
    const NumberPickerLook look{
        .panelInset = {600, 400},
        // The app has one close picture for both pickers.
        .closeImage = "/scene/common/ui7-icon-x.png",
        .closeInside = 0.1,
        .rows = 5,
        .columns = 4,
        .makeNumber = [](Group& parent, int number, std::function<void()> choose) -> DisplayObject& {
            auto& button = ui::newButton(parent, {.rect = RectFace{NUMBER_SIZE, Color::grey(0.92)},
                                                  .overScale = PRESS_SCALE,
                                                  .text = std::to_string(number),
                                                  .textStyle = {.size = NUMBER_FONT_SIZE, .textColor = NUMBER_COLOR},
                                                  .onRelease = [number, choose = std::move(choose)] {
                                                      // Logged before `choose`, which removes the overlay
                                                      // that this button stands in and only then reports
                                                      // the number to `onChosen`.
                                                      logger().info(fmt::format("e.target.id .. {}", number));
                                                      choose();
                                                  }});
            return button;
        }};
    return createNumberPicker(look, std::move(onChosen));
}

}  // namespace dz::test_level
