/*
 * Shows the current page as tappable dots or as text. Neither form stores the page, so the caller
 * must render again after each change.
 */
#include "ui/pagers/pagers.h"

#include "foundation/log.h"
#include "graphics/image.h"
#include "ui/components/focus_button.h"

namespace dz {

Group& DotPager::render(int current, int total, const DotStyle& style) {
    clear();
    auto& row = add<Group>();
    for (int page = 1; page <= total; ++page) {
        auto& dot = images().newImageRect(row, page == current ? style.currentImage : style.normalImage);
        dot.setX(page * style.spacing);
        // The page is captured by value, so each dot emits its own number; the highlight moves
        // only at the next render.
        component::add<FocusButton>(
            dot, {.onRelease = [this, page](const TouchEvent&) { onSelectPage.emit(page); }, .overScale = 1});
    }
    row.setX(-style.spacing * total / 2);
    return row;
}

NumberPager::NumberPager() : text_(add<Text>(TextOptions{.text = "hello", .fontSize = 32})) {}

void NumberPager::render(int current, int total) {
    logger().debug(fmt::format("current:{}", current));
    text_->setText(fmt::format("{}/{}", current, total));
}

}  // namespace dz
