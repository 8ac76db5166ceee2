/*
 * Shows cells page by page in one group that slides along the grid's direction. A refresh
 * generates the cells and has `cellRender_` make their objects, for all of them or, with lazy
 * loading, for the current page and its neighbours. Touches run from `grab` through `drag` to
 * `pageAtRelease` and `turnTo`, sharing the held fingers and the offset and time at which the drag
 * began. `currentPageNo_` counts from 1 and changes as soon as a turn starts, ahead of the slide.
 */
#include "ui/pagers/pager_slide_view.h"

#include "config/app_config.h"
#include "engine/engine.h"
#include "engine/time/tweens.h"
#include "foundation/log.h"
#include "foundation/math/numbers.h"
#include "foundation/touch/touch_manager.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Color FRAME_COLOR{0, 0.5, 1, 1};
constexpr Millis LAZY_SLIDE_TIME = 200ms;
constexpr Millis RELEASE_SLIDE_TIME = 400ms;
/// A drag turns the page when it is longer than this share of one, or quicker than a flick.
constexpr double TURNING_SHARE = 0.15;
constexpr Millis FLICK_TIME = 100ms;
constexpr double EDGE_RESISTANCE = 0.5;

}  // namespace

PagerSlideView::PagerSlideView(const PageGrid& grid, int totalRecordNum, PagerBehaviour behaviour)
    : Container(grid.size),
      grid_(grid),
      behaviour_(behaviour),
      totalRecordNum_(totalRecordNum),
      pageGroup_(add<Group>()) {
    require(grid.rows > 0 && grid.columns > 0, "a pager needs rows and columns");
    ui::addTouchArea(*this, grid.size);
}

void PagerSlideView::showStroke(bool isVisible, double width, std::optional<Color> color) {
    // The frame is made at the first call and reused, so a colour that is left out keeps the
    // previous one.
    if (!frame_) {
        frame_ = add<RectShape>(grid_.size);
        frame_->clearFill();
        frame_->setStrokeColor(FRAME_COLOR);
    }
    frame_->setStrokeWidth(width);
    if (color) frame_->setStrokeColor(*color);
    frame_->setVisible(isVisible);
}

// Cells.

void PagerSlideView::render() {
    refresh();
    touchManager().registerObject(*this, [this](const RoutedTouch& event) { return touch(event); });
}

void PagerSlideView::refresh() {
    trace("generate cells");
    // The old objects are reached through `cells_`, so they must be cleared before the list is
    // replaced.
    for (Cell& cell : cells_) cell.clearDisplayObject();
    // With `autoBlank_` the last page is filled up: 3 pages of 4 give 12 cells for 10 records.
    cells_ = grid_.generateCells(autoBlank_ ? getTotalPageNum() * getCellsPerPage() : totalRecordNum_);
    if (!behaviour_.sizesCells) {
        for (Cell& cell : cells_) cell.size = {};
    }
    if (lazyLoading_) {
        lazyStep();
    } else {
        renderCells(cells_);
    }
    renderPager();
}

void PagerSlideView::adjustCellNum(int totalRecordNum) {
    totalRecordNum_ = totalRecordNum;
    // The lower bound is applied last, so the page stays 1 even when there are no pages.
    currentPageNo_ = std::max(1, std::min(currentPageNo_, getTotalPageNum()));
    refresh();
}

PagerSlideView::Cell* PagerSlideView::getCellById(int id) {
    // Ids are indexes plus one. The pointer holds until the next refresh replaces the cells.
    return id >= 1 && id <= std::ssize(cells_) ? &cells_[id - 1] : nullptr;
}

std::vector<Handle<DisplayObject>> PagerSlideView::getAllCellsObject() const {
    std::vector<Handle<DisplayObject>> objects;
    for (const Cell& cell : cells_) {
        if (cell.displayObject) objects.push_back(cell.displayObject);
    }
    return objects;
}

std::span<PagerSlideView::Cell> PagerSlideView::cellsOfPage(int page) {
    const auto after = [&](int pages) {
        // Clamping makes a page before the first or after the last an empty span, which `lazyStep`
        // relies on. With 10 cells, 4 to a page, page 3 has two cells and page 4 none.
        return cells_.begin() + clamp(pages * getCellsPerPage(), 0, std::ssize(cells_));
    };
    return {after(page - 1), after(page)};
}

void PagerSlideView::renderCells(std::span<Cell> cells) {
    for (Cell& cell : cells) {
        // Cells already shown are skipped, so repeated calls add only what is missing. One for
        // which `cellRender_` gave nothing is asked again.
        if (cell.displayObject) continue;
        require(cellRender_, "no cellRender method");
        trace(fmt::format("render cell {}", cell.id));
        cell.displayObject = cellRender_(cell, *this);
        if (cell.displayObject) pageGroup_->insert(*cell.displayObject);
    }
}

void PagerSlideView::lazyStep() {
    if (!lazyLoading_) return;
    for (Cell& cell : cells_) {
        if (std::abs(getCellPageNo(cell.id) - currentPageNo_) > 1) cell.clearDisplayObject();
    }
    for (const int away : {0, -1, 1}) renderCells(cellsOfPage(currentPageNo_ + away));
}

void PagerSlideView::renderPager() {
    if (pageRender_) pageRender_(*this);
}

// Turning pages.

void PagerSlideView::swithToPage(int page, Millis time) {
    trace(fmt::format("switch to page {}", page));
    // The page number changes at once, while `renderPager` waits for the slide to complete. Page 3
    // of length 600 lies at -1200.
    currentPageNo_ = page;
    TweenOptions slide{.time = lazyLoading_ ? LAZY_SLIDE_TIME : time, .onComplete = [this] { renderPager(); }};
    (grid_.direction == Axis::Horizontal ? slide.x : slide.y) = (1 - page) * pageLength();
    slide_ = tweens().add(*pageGroup_, std::move(slide));
}

void PagerSlideView::swithToPageImmediatly(int page) {
    trace(fmt::format("jump to page {}", page));
    currentPageNo_ = page;
    lazyStep();
    slide_.cancel();
    pageGroup_->setPosition(vectorAlong(grid_.direction, (1 - page) * pageLength()));
    renderPager();
}

bool PagerSlideView::touch(const RoutedTouch& event) {
    const bool isHeld = event.isFocused && fingers_.holds(event.id);
    if (event.isOver()) {
        if (!isHeld) return false;
        fingers_.release(event.id);
        // Also when dragging has been switched off meanwhile, the pages must not stay half turned.
        if (fingers_.count() == 0) turnTo(scrollAble_ ? pageAtRelease() : currentPageNo_);
    } else if (!scrollAble_) {
        // The position is kept up to date so that dragging can resume without a jump.
        if (isHeld) fingers_.move(event);
    } else if (isHeld) {
        drag(event);
    } else {
        grab(event);
    }
    return scrollAble_;
}

void PagerSlideView::grab(const TouchEvent& event) {
    fingers_.hold(event);
    slide_.cancel();
    const bool restarts = behaviour_.joiningFingerRestarts && event.phase == TouchPhase::Moved;
    // A joining finger normally leaves the start alone, so travel counts from the first one. If
    // the behaviour restarts, a finger taken over in mid-move begins the measurement anew.
    if (fingers_.count() > 1 && !restarts) return;
    startOffset_ = offset();
    startTime_ = engine().now();
}

void PagerSlideView::drag(const TouchEvent& event) {
    slide_.cancel();
    const Vec2 before = contentToLocal(fingers_.average());
    fingers_.move(event);
    const double step = along(grid_.direction, contentToLocal(fingers_.average()) - before);

    const Rect cells = pageGroup_->localBounds().value_or(Rect{}).translated(pageGroup_->position());
    // The strip left bare on the side that this step uncovers, measured before the step; it is
    // positive once the cells' edge is inside the view.
    const Vec2 bare = step > 0 ? cells.topLeft() - clipBox().topLeft() : clipBox().bottomRight() - cells.bottomRight();
    const bool isPulledOffEdge = behaviour_.edgeResistance && along(grid_.direction, bare) > 0;
    pageGroup_->translate(vectorAlong(grid_.direction, isPulledOffEdge ? step * EDGE_RESISTANCE : step));
}

// With pages of 600, page 2 rests at -600. Dragged to -700, the travel of -100 exceeds 90 and
// gives page 3; dragged to -650 it falls short and, unless it is a flick, goes back to 2. A flick
// without travel stays on its page.
int PagerSlideView::pageAtRelease() const {
    const double travel = offset() - startOffset_;
    const bool isFlick = behaviour_.flickTurns && !hasReached(engine().now() - startTime_, FLICK_TIME);
    const bool turns = std::abs(travel) > TURNING_SHARE * pageLength() || isFlick;
    // The later of the two pages in sight; a view at rest on a page must not be rounded on to the next.
    const int later = 1 - static_cast<int>(std::floor(offset() / pageLength() + 1e-9));
    const bool takesEarlier = turns ? travel > 0 : travel < 0;
    return std::max(1, std::min(takesEarlier ? later - 1 : later, getTotalPageNum()));
}

void PagerSlideView::turnTo(int page) {
    // Compared before `swithToPage` overwrites the current page. The slide runs even for the same
    // page, to bring a partly dragged one back.
    const bool isNewPage = page != currentPageNo_;
    swithToPage(page, RELEASE_SLIDE_TIME);
    if (!isNewPage) return;
    if (behaviour_.logsPageChange) appConfig().pushAction(fmt::format("slide to page: {}", page));
    onFlip.emit();
    // A listener of `onFlip` may have removed the view. The lazy step follows the switch because
    // it loads around the new page.
    if (!isRemoved()) lazyStep();
}

void PagerSlideView::trace(std::string_view step) const {
    if (debugMode_) logger().debug(fmt::format("scroll view - {}", step));
}

}  // namespace dz
