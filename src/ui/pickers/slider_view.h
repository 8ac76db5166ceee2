#pragma once

#include "ui/pagers/pager_slide_view.h"
#include "ui/pickers/picker_base.h"

namespace dz {

class NumberPager;

struct SliderViewOptions {
    PageGrid grid;
    bool debug = false;
    bool lazy = true;
    bool autoBlank = false;
    bool hasPageCounter = true;
};

/// The base of a picker that shows its cells in pages, above a page counter. The subclass keeps the items, and calls
/// `render` once it is ready to be asked for their cells.
class DraggableSliderView : public PickerBase {
public:
    PagerSlideView& view() const { return *view_; }
    NumberPager* pager() const { return pager_.get(); }

    /// Makes the thing for a cell, lays it on the cell and hands it the finger.
    void newItem(DisplayObject& source, const TouchEvent& event);

protected:
    void render(int itemCount, const SliderViewOptions& options);
    /// Makes the object of item `cell.index()` in the view's page group, at the cell's position.
    virtual DisplayObject* onCellRender(const PagerSlideViewCell& cell) = 0;
    /// Lets a pull upwards on a cell's object call `newItem`.
    void addDragUp(DisplayObject& source);

private:
    void addPageCounter();

    Handle<PagerSlideView> view_;
    Handle<NumberPager> pager_;
};

}  // namespace dz
