/*
 * Builds a picker as one scrolling strip. The cells come first, in their own group, so the strip
 * can take its size from them; objects pulled out go to the inherited drag code.
 */
#include "ui/pickers/picker_view.h"

#include "ui/lists/horizontal_drag.h"

namespace dz {

void PickerView::initialize(int itemCount, PickerOptions options) {
    view_ = add<Group>();
    for (int index = 0; index < itemCount; ++index) onCellRender(index);
    // Must run before the size is read, since the subclass may still change the options here.
    onCellsRendered(options);

    const Vec2 size{options.width.value_or(view_->width()), options.height.value_or(view_->height())};
    picker_ = ui::newScrollView(*this, {.direction = options.direction,
                                        .size = size,
                                        .padding = options.padding,
                                        .scrollDisabled = options.scrollDisabled,
                                        .dragDisabled = options.dragDisabled});
    picker_->insertContent(*view_);
    if (options.draggable) {
        picker_->attachNewCardRender(
            [this](DisplayObject& cell) { return picker_->isDragable() ? onNewItem(cell) : nullptr; });
        picker_->dealWithSpecialDrag([this](DisplayObject& object, const CardTouch& began) {
            makeDraggable(object);
            // The finger is already down, so its Began is passed on by hand; without it drag would
            // find no record and refuse the moves.
            drag(object, began);
        });
    }
    onRender();
    picker_->render();
}

void PickerView::makeCellDraggable(DisplayObject& cell, bool isDraggable) {
    if (isDraggable) {
        component::enable<HorizontalDrag>(cell);
    } else {
        component::disable<HorizontalDrag>(cell);
    }
}

}  // namespace dz
