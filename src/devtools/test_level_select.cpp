/*
 * Builds a picker as one group on the stage: a dimming sheet that stops touches, a bordered panel,
 * a close button and a grid of numbers. The caller's NumberPickerLook makes each number's button
 * and is given a callback to run on release, which removes the group and then reports the number.
 * The variant at the end supplies the look with 30 numbers, coloured by range.
 */
#include "devtools/test_level_select.h"

#include <fmt/format.h>

#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "foundation/touch/blockers.h"
#include "ui/buttons/button_group.h"
#include "ui/layout/slot_grid.h"

namespace dz {
namespace {

constexpr Color DIM{0.2, 0.2, 0.2, 0.2};
constexpr Color BORDER{1, 0, 0};
constexpr double BORDER_WIDTH = 20;
constexpr double CORNER_RADIUS = 36;
constexpr double GRID_INSET = 100;
constexpr double PRESS_SCALE = 0.95;

constexpr double NUMBER_FONT_SIZE = 108;
constexpr Vec2 NUMBER_SIZE{220, 150};
constexpr Color LOW_NUMBER{1, 0.3, 0};
constexpr Color LAST_NUMBER{0, 1, 0};
constexpr int LOW_NUMBERS = 20;
constexpr int LAST = 30;

}  // namespace

Handle<Group> createNumberPicker(const NumberPickerLook& look, std::function<void(int)> onChosen) {
    const Layout& screen = layout();
    Group& overlay = stage().add<Group>();
    overlay.setName("test_level_list");
    auto& dim = overlay.add<RectShape>(Vec2{screen.AW, screen.AH}, DIM);
    dim.setPosition(screen.center());
    dim.onTouch(TOUCH_BLOCKER);

    const Vec2 panelSize = Vec2{screen.AW, screen.AH} - look.panelInset;
    auto& panel = overlay.add<RoundedRectShape>(panelSize, CORNER_RADIUS);
    panel.setPosition(screen.center());
    panel.setStrokeWidth(BORDER_WIDTH);
    panel.setStrokeColor(BORDER);

    // The button callbacks hold this handle and test it before use, since another button may have
    // removed the overlay first.
    const Handle<Group> handle(overlay);
    auto& close =
        ui::newButton(overlay, {.image = image(look.closeImage), .overScale = PRESS_SCALE, .onRelease = [handle] {
                                    if (handle) handle->removeSelf();
                                }});
    close.setName("test_level_close");
    // The panel's top right corner, as y grows downwards. With `closeInside` at 0.3, a button of
    // 100 x 100 has its centre 30 to the left of the corner and 30 below it.
    const Vec2 corner = screen.center() + Vec2{panelSize.x / 2, -panelSize.y / 2};
    close.setPosition(corner + Vec2{-close.width(), close.height()} * look.closeInside);

    // The inset counts on both sides: a panel of 1600 x 1000 leaves 1400 x 800 for the numbers.
    const Rect area = Rect::at(screen.center() - panelSize / 2 + Vec2{GRID_INSET, GRID_INSET},
                               panelSize - Vec2{GRID_INSET, GRID_INSET} * 2);
    const int count = look.rows * look.columns;
    const std::vector<Rect> slots =
        ui::layoutSetting({.bounds = area, .row = look.rows, .column = look.columns, .moveW = panelSize.x}, count);
    // One function shared by all the number buttons, rather than a copy with its own state in
    // each.
    auto chosen = std::make_shared<std::function<void(int)>>(std::move(onChosen));
    // Numbers start at 1 and slots at 0; should the layout give fewer slots than asked for, the
    // surplus numbers are left out.
    for (int number = 1; number <= count && number <= std::ssize(slots); ++number) {
        DisplayObject& button = look.makeNumber(overlay, number, [handle, chosen, number] {
            // Once the overlay is gone, a further release reports nothing. `onChosen` runs after
            // the removal, so it can put up something else in the overlay's place.
            if (!handle) return;
            handle->removeSelf();
            if (*chosen) (*chosen)(number);
        });
        button.setName(fmt::format("test_level_{}", number));
        button.setPosition(slots[number - 1].center());
    }
    return handle;
}

namespace test_level_select {

Handle<Group> createTestLevelList(std::function<void(int)> onChosen) {
    const NumberPickerLook look{
        .panelInset = {400, 400},
        .closeImage = "/scene/common/ui7-icon-x.png",
        .closeInside = 0.3,
        .rows = 5,
        .columns = 6,
        .makeNumber = [](Group& parent, int number, std::function<void()> choose) -> DisplayObject& {
            ButtonTextStyle style{.size = NUMBER_FONT_SIZE};
            std::optional<Color> colour;
            // 1 to 20 are orange, 30 is green, and 21 to 29 keep the text colour that
            // ButtonTextStyle starts with.
            if (number <= LOW_NUMBERS) colour = LOW_NUMBER;
            if (number == LAST) colour = LAST_NUMBER;
            if (colour) style.textColor = *colour;
            return ui::newButton(parent, {.rect = RectFace{NUMBER_SIZE, Color::grey(0.55)},
                                          .text = std::to_string(number),
                                          .textStyle = style,
                                          .onRelease = std::move(choose)});
        }};
    return createNumberPicker(look, std::move(onChosen));
}

}  // namespace test_level_select
}  // namespace dz
