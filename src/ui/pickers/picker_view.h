#pragma once

#include "ui/lists/drag_scroll_list.h"
#include "ui/pickers/picker_base.h"

namespace dz {

struct PickerOptions {
    ListDirection direction = ListDirection::Horizontal;
    /// Those of the cells, unless given.
    std::optional<double> width, height;
    ListPadding padding;
    /// Things can be pulled out.
    bool draggable = false;
    bool scrollDisabled = false;
    /// The cells leave every finger to the strip.
    bool dragDisabled = false;
};

/// The base of a picker that shows its cells in one scrolling strip. The subclass keeps the items, and calls
/// `initialize` once it is ready to be asked for their cells.
class PickerView : public PickerBase {
public:
    /// The group of the cells.
    Group& view() const { return *view_; }
    DragScrollList& picker() const { return *picker_; }

    void makeCellDraggable(DisplayObject& cell, bool isDraggable);
    /// Nothing can be pulled out until it has ended.
    void roll(Millis delay, Millis time, Callback onDone = {}) { picker_->roll(delay, time, std::move(onDone)); }

protected:
    void initialize(int itemCount, PickerOptions options);
    /// Adds the cell of that item to `view()` and places it; or adds nothing, to leave the item out.
    virtual void onCellRender(int index) = 0;
    /// Every cell is there, and the strip is about to be made: a last chance to size it by its cells.
    virtual void onCellsRendered(PickerOptions& /*options*/) {}

private:
    Handle<Group> view_;
    Handle<DragScrollList> picker_;
};

}  // namespace dz
