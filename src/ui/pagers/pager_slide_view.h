#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/display/container.h"
#include "ui/lists/fingers.h"
#include "ui/pagers/page_grid.h"

namespace dz {

class Shape;
struct RoutedTouch;

/// The choices in which pagers of the app differ; the defaults are those of the pager every screen uses.
struct PagerBehaviour {
    /// A release soon after the start turns the page, however short the drag.
    bool flickTurns = true;
    /// Pulled past the first or the last page, the grid follows the finger at half speed.
    bool edgeResistance = true;
    /// A finger that turns the page writes that to the action log.
    bool logsPageChange = true;
    /// Cells know their size; without it they carry only their id and centre.
    bool sizesCells = true;
    /// A finger that joins with a move starts the gesture anew even while others are down.
    bool joiningFingerRestarts = false;
};

/// Shows records as pages of a grid, which fingers drag and which snaps to whole pages. Attach the renderers, set the
/// flags, then call `render`. Pages count from 1. A button in a cell is a focus button with `canMoved`.
class PagerSlideView : public Container {
public:
    using Cell = PagerSlideViewCell;
    /// Makes the cell's object in `pageGroup`, at the cell's position. Null leaves the cell empty.
    using CellRender = std::function<DisplayObject*(const Cell&, PagerSlideView&)>;

    PagerSlideView(const PageGrid& grid, int totalRecordNum, PagerBehaviour behaviour = {});

    void attachCellRender(CellRender render) { cellRender_ = std::move(render); }
    /// Runs whenever the view has come to rest on a page.
    void attachPagerRender(std::function<void(PagerSlideView&)> render) { pageRender_ = std::move(render); }
    /// Keeps objects only for the current page and its neighbours.
    void setLazyLoading(bool lazyLoading) { lazyLoading_ = lazyLoading; }
    bool isLazyLoading() const { return lazyLoading_; }
    /// Fills the last page up with cells whose ids lie beyond the records.
    void setAutoBlank(bool autoBlank) { autoBlank_ = autoBlank; }
    void setScrollAble(bool scrollAble) { scrollAble_ = scrollAble; }
    bool isScrollAble() const { return scrollAble_; }
    void setDebug(bool debugMode) { debugMode_ = debugMode; }
    /// Outlines the view.
    void showStroke(bool isVisible, double width = 10, std::optional<Color> color = {});

    void render();
    /// Makes every cell anew.
    void refresh();
    /// The same for another number of records. It may lower the page number, but does not move the pages.
    void adjustCellNum(int totalRecordNum);

    /// Slides there, in 200 ms if lazy. It makes no cells.
    void swithToPage(int page, Millis time = 200ms);
    void swithToPageImmediatly(int page);
    int getCurrentPageNo() const { return currentPageNo_; }
    /// Only the number.
    void setCurrentPageNo(int page) { currentPageNo_ = page; }
    int getTotalPageNum() const { return (totalRecordNum_ + getCellsPerPage() - 1) / getCellsPerPage(); }
    /// A finger has turned to another page.
    Signal<> onFlip;
    void clearFinger(TouchId id) { fingers_.release(id); }

    Group& pageGroup() const { return *pageGroup_; }
    int getCellsPerPage() const { return grid_.cellsPerPage(); }
    int getRowNum() const { return grid_.rows; }
    int getColumnNum() const { return grid_.columns; }
    int getCellPageNo(int id) const { return (id - 1) / getCellsPerPage() + 1; }
    /// In the view's own coordinates.
    PageBoundary getBoundary() const { return grid_.boundary(); }
    std::span<Cell> getCells() { return cells_; }
    /// Null when there is none.
    Cell* getCellById(int id);
    std::span<Cell> getCellsInCurrentPage() { return cellsOfPage(currentPageNo_); }
    std::vector<Handle<DisplayObject>> getAllCellsObject() const;

private:
    std::span<Cell> cellsOfPage(int page);
    void renderCells(std::span<Cell> cells);
    void lazyStep();
    void renderPager();

    bool touch(const RoutedTouch& event);
    void grab(const TouchEvent& event);
    void drag(const TouchEvent& event);
    int pageAtRelease() const;
    void turnTo(int page);
    double pageLength() const { return along(grid_.direction, grid_.size); }
    double offset() const { return along(grid_.direction, pageGroup_->position()); }
    void trace(std::string_view step) const;

    PageGrid grid_;
    PagerBehaviour behaviour_;
    int totalRecordNum_;
    int currentPageNo_ = 1;
    bool lazyLoading_ = false;
    bool autoBlank_ = false;
    bool scrollAble_ = true;
    bool debugMode_ = false;
    std::vector<Cell> cells_;
    CellRender cellRender_;
    std::function<void(PagerSlideView&)> pageRender_;
    Handle<Group> pageGroup_;
    Handle<Shape> frame_;

    Fingers fingers_{*this};
    double startOffset_ = 0;
    Millis startTime_{};
    Subscription slide_;
};

}  // namespace dz
