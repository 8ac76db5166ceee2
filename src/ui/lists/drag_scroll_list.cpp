#include "ui/lists/drag_scroll_list.h"

#include "foundation/display/world.h"
#include "ui/box_in_parent.h"
#include "ui/controls/draggable.h"
#include "ui/lists/horizontal_drag.h"
#include "ui/lists/scrollable.h"
#include "ui/lists/vertical_scroller.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Millis RETURN_TIME = 200ms;

/// On a card of a vertical list.
struct CardListener {
    Subscription subscription;
};

/// On a copy: where it was made.
struct OriginPos {
    Vec2 position;
};

}  // namespace

DragScrollList::DragScrollList(const ListOptions& options)
    : Container(options.size),
      options_(options),
      handleGroup_(add<Group>()),
      range_{.padding = options.padding},
      isScrollable_(!options.scrollDisabled) {}

// Setting up.

void DragScrollList::setHandleGroup(Group& content) {
    insert(content);
    if (handleGroup_ && handleGroup_.get() != &content) handleGroup_->removeSelf();
    handleGroup_ = content;
}

void DragScrollList::insertContent(Group& content, bool keepPosition) {
    if (!keepPosition) display::centeringDisplayGroup(content);
    setHandleGroup(content);
    content.translate(vectorAlong(axis(), overflow() / 2));
}

void DragScrollList::addListBkg(DisplayObject& background, bool fit) {
    if (fit) background.setSize(size());
    insert(0, background);
}

void DragScrollList::render() {
    if (backing_) backing_->removeSelf();
    if (attachItem_) {
        layOutCards();
    } else {
        itemList = handleGroup_->childHandles();
    }
    addEvent();
}

void DragScrollList::layOutCards() {
    destroy();
    double edge = along(axis(), clipBox().topLeft()) + getPadding().leading;
    for (int index = 0; index < options_.recordNum; ++index) {
        DisplayObject& card = attachItem_(index, *this);
        handleGroup_->insert(card);
        const Vec2 cardSize = ui::boxInParent(card).size();
        const double center = edge + along(axis(), cardSize) / 2;
        card.translate(vectorAlong(axis(), center - along(axis(), card.position())));
        edge += along(axis(), cardSize) + sep_;
        itemList.emplace_back(card);
        cells_.push_back({index + 1, vectorAlong(axis(), center), cardSize, card});
    }
}

void DragScrollList::addEvent() {
    for (const auto& card : itemList) {
        if (card && !options_.dragDisabled && !card->has<LockedCard>()) addCardListener(*card);
    }
    resetBounds();
    addTableViewTouchListener();
}

void DragScrollList::addCardListener(DisplayObject& card) {
    if (axis() == Axis::Horizontal) {
        const auto pullOut = [list = Handle{this}, &card](const TouchEvent& event) {
            if (list) list->createNewItem(card, event);
            return true;
        };
        component::add<HorizontalDrag>(card, {.onDragUp = pullOut}).enable();
        return;
    }
    card.ensure<CardListener>().subscription = card.touchSignal().connect(*this, [this](const TouchEvent& event) {
        if (!isDragable_) return false;
        observe(event);
        auto* scroller = component::get<VerticalScroller>(*handleGroup_);
        if (scroller && event.phase == TouchPhase::Began) scroller->focusChild = event.target;
        return false;
    });
}

void DragScrollList::addTableViewTouchListener() {
    Group& content = *handleGroup_;
    const auto observing = [this](const TouchEvent& event) { observe(event); };
    if (options_.direction == ListDirection::Horizontal) {
        component::add<Scrollable>(content, {.overflow = range_.overflow,
                                             .padding = range_.padding,
                                             .isScrollable = isScrollable_,
                                             .touchCallBack = observing,
                                             .onAfter = [this](const TouchEvent& event) {
                                                 if (touchOnAfter_) touchOnAfter_(event);
                                             }});
    } else if (options_.direction == ListDirection::Vertical) {
        observer_ = content.onTouch([observing](const TouchEvent& event) {
            observing(event);
            return false;
        });
        const ScrollMotion::Options motion{Axis::Vertical, range_.overflow, range_.padding};
        const auto pullOut = [this](DisplayObject& card, const TouchEvent& event) { createNewItem(card, event); };
        component::add<VerticalScroller>(content, {motion, pullOut}).isScrollable = isScrollable_;
    }
}

void DragScrollList::observe(const TouchEvent& event) const {
    if (onAllTouch_) onAllTouch_(event);
}

// Cards.

DisplayObject* DragScrollList::getItem(int index) const {
    return index >= 0 && index < std::ssize(itemList) ? itemList[index].get() : nullptr;
}

void DragScrollList::handlItem(int index, const std::function<void(DisplayObject&)>& visit) const {
    if (DisplayObject* card = getItem(index)) visit(*card);
}

void DragScrollList::lockItem(int index) {
    handlItem(index, [](DisplayObject& card) {
        component::disable<HorizontalDrag>(card);
        card.detach<CardListener>();
    });
}

void DragScrollList::unlockItem(int index) {
    handlItem(index, [this](DisplayObject& card) { addCardListener(card); });
}

void DragScrollList::setSeparate(double sep) {
    sep_ = sep;
    if (itemList.empty()) return;
    for (int index = 0; index < std::ssize(itemList); ++index) {
        handlItem(index, [&](DisplayObject& card) { card.translate(vectorAlong(axis(), index * sep)); });
    }
    resetBounds();
}

void DragScrollList::removeOneObject(int index) {
    handlItem(index, [&](DisplayObject& card) {
        itemList.erase(itemList.begin() + index);
        card.removeSelf();
    });
}

void DragScrollList::destroy() {
    cells_.clear();
    for (const auto& card : std::exchange(itemList, {})) {
        if (card) card->removeSelf();
    }
}

// Copies.

DisplayObject* DragScrollList::createNewItem(DisplayObject& card, const TouchEvent& event) {
    DisplayObject* copy = attachNewItem_ ? attachNewItem_(card) : nullptr;
    if (!copy || copy->isRemoved()) return nullptr;
    const CardTouch began = ui::fakeBegan(card, *copy, event);
    copy->setPosition(copy->parent()->contentToLocal(began.position));
    copy->ensure<OriginPos>().position = copy->position();

    if (particularCaseDrag_) {
        particularCaseDrag_(*copy, began);
    } else if (onNewDragTouch_) {
        ui::setCardTouchListener(*copy, *copy, onNewDragTouch_);
        onNewDragTouch_(*copy, began);
    } else {
        startDefaultDrag(*copy, began);
    }
    return copy;
}

void DragScrollList::startDefaultDrag(DisplayObject& copy, const CardTouch& began) const {
    const auto drop = [&copy, isFinal = dragRelease_](const DragEvent&) {
        if (isFinal) component::remove<Draggable>(copy);
    };
    component::add<Draggable>(copy, {.onEnded = drop, .onCancelled = drop});
    copy.dispatchTouch(began);
}

void DragScrollList::destroyDragObject(DisplayObject& item) {
    const auto* origin = item.find<OriginPos>();
    const Vec2 home = origin ? origin->position : item.position();
    tweens().add(item, {.time = RETURN_TIME, .x = home.x, .y = home.y, .onComplete = [&item] { item.removeSelf(); }});
}

// Scrolling.

ScrollRange& DragScrollList::range() {
    if (auto* scrollable = component::get<Scrollable>(*handleGroup_)) return scrollable->range();
    if (auto* scroller = component::get<VerticalScroller>(*handleGroup_)) return scroller->motion.range;
    return range_;
}

double DragScrollList::overflow() const {
    return along(axis(), ui::boxInParent(*handleGroup_).size() - size());
}

ListPadding& DragScrollList::getPadding() {
    return range().padding;
}

void DragScrollList::resetBounds() {
    if (backing_) backing_->removeSelf();
    // So that a finger between two cards reaches the strip.
    const Rect box = handleGroup_->localBounds().value_or(Rect{});
    backing_ = ui::addTouchArea(*handleGroup_, box.size(), box.center());
    backing_->toBack();
    range_.initPos = along(axis(), handleGroup_->position());
    range().overflow = overflow();
}

void DragScrollList::setListScrollable(bool isScrollable) {
    if (beforeRoll_) {
        beforeRoll_->isScrollable = isScrollable;
    } else {
        switchScrolling(isScrollable);
    }
}

void DragScrollList::switchScrolling(bool isScrollable) {
    isScrollable_ = isScrollable;
    if (auto* scrollable = component::get<Scrollable>(*handleGroup_)) scrollable->setScrollable(isScrollable);
    if (auto* scroller = component::get<VerticalScroller>(*handleGroup_)) scroller->isScrollable = isScrollable;
}

void DragScrollList::scrollToProperPosition(bool force) {
    if (!isScrollable_ && !force) return;
    if (auto* scrollable = component::get<Scrollable>(*handleGroup_)) scrollable->settle();
    if (auto* scroller = component::get<VerticalScroller>(*handleGroup_)) {
        scroller->motion.stop();
        scroller->motion.release();
    }
}

void DragScrollList::roll(Millis delay, Millis time, Callback onDone) {
    // A roll that replaces another must not take that one's switches for the list's own.
    if (!beforeRoll_) beforeRoll_ = {isScrollable_, isDragable_};
    switchScrolling(false);
    isDragable_ = false;

    handleGroup_->translate(vectorAlong(axis(), range().end() - along(axis(), handleGroup_->position())));
    TweenOptions run{.time = time, .delay = delay, .transition = easing::outQuad, .onComplete = [this, onDone] {
                         const Switches before = *std::exchange(beforeRoll_, std::nullopt);
                         switchScrolling(before.isScrollable);
                         isDragable_ = before.isDragable;
                         if (onDone) onDone();
                     }};
    (axis() == Axis::Horizontal ? run.x : run.y) = range().start();
    roll_ = tweens().add(*handleGroup_, std::move(run));
}

}  // namespace dz
