/*
 * Builds a picker from a paged view and an optional page counter. The view asks the subclass for
 * its cells; an upward pull, where enabled, makes a new object, which the inherited drag code then
 * moves.
 */
#include "ui/pickers/slider_view.h"

#include "config/layout.h"
#include "ui/lists/horizontal_drag.h"
#include "ui/pagers/pagers.h"

namespace dz {
namespace {

constexpr double COUNTER_SIZE = 65;
constexpr Color COUNTER_COLOR = Color::rgb(0x9e9e9e);

}  // namespace

void DraggableSliderView::render(int itemCount, const SliderViewOptions& options) {
    view_ = add<PagerSlideView>(options.grid, itemCount);
    if (options.hasPageCounter) addPageCounter();
    view_->setDebug(options.debug);
    view_->setLazyLoading(options.lazy);
    view_->setAutoBlank(options.autoBlank);
    view_->attachCellRender([this](const PagerSlideViewCell& cell, PagerSlideView&) { return onCellRender(cell); });
    onRender();
    view_->render();
    // A view 800 high and a counter 60 high give a shift of 370, which levels their bottom edges
    // if both are centred alike.
    if (pager_) pager_->translate({0, (view_->height() - pager_->height()) / 2});
}

void DraggableSliderView::addPageCounter() {
    pager_ = add<NumberPager>();
    pager_->text().setFontSize(ppi(COUNTER_SIZE));
    pager_->text().setFillColor(COUNTER_COLOR);
    view_->attachPagerRender([this](PagerSlideView& view) {
        pager_->text().setText(fmt::format("{} / {}", view.getCurrentPageNo(), view.getTotalPageNum()));
    });
}

void DraggableSliderView::addDragUp(DisplayObject& source) {
    component::add<HorizontalDrag>(source, {.onDragUp = [this, &source](const TouchEvent& event) {
                                       newItem(source, event);
                                       return true;
                                   }});
}

void DraggableSliderView::newItem(DisplayObject& source, const TouchEvent& event) {
    DisplayObject* object = onNewItem(source);
    if (!object) return;
    const CardTouch began = ui::fakeBegan(source, *object, event);
    // The new object starts at its group's origin, so this shift puts it at the event's position.
    object->translate(object->parent()->contentToLocal(began.position));
    // The listener catches the later moves; the Began passed to drag starts the record they need.
    makeDraggable(*object);
    drag(*object, began);
}

}  // namespace dz
