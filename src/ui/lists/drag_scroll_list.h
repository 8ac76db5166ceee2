#pragma once

#include "engine/display/container.h"
#include "ui/components/gesture_component.h"
#include "ui/lists/card_touch.h"
#include "ui/lists/scroll_motion.h"
#include "ui/pagers/pager_slide_view_cell.h"

namespace dz {

/// A pencil view is laid out like a vertical list, but does not scroll.
enum class ListDirection { Horizontal, Vertical, PencilView };

struct ListOptions {
    ListDirection direction = ListDirection::Horizontal;
    Vec2 size;
    ListPadding padding;
    /// How many cards `render` asks the card renderer for.
    int recordNum = 0;
    bool scrollDisabled = false;
    /// The strip only scrolls, and gives out no copies.
    bool dragDisabled = false;
};

/// On a card that cannot be pulled out when the list is rendered; an attachment.
struct LockedCard {};

/// A clipped strip of cards that scrolls, and lets a finger pull out a copy of a card: upwards from a horizontal strip,
/// rightwards from a vertical one. Give it cards, by a renderer or as ready-made content; attach the callbacks; then
/// call `render`. Cards count from 0.
class DragScrollList : public Container {
public:
    using CardRender = std::function<DisplayObject&(int index, DragScrollList&)>;
    /// Makes the copy, in the group where it is to live. Null refuses.
    using NewCardRender = std::function<DisplayObject*(DisplayObject& card)>;

    explicit DragScrollList(const ListOptions& options);

    // Setting up.

    /// The renderer adds its card to `handleGroup`, and the list places it.
    void attachCardRender(CardRender render) { attachItem_ = std::move(render); }
    /// Takes a group of ready-made cards in place of the handle group, where it stands.
    void setHandleGroup(Group& content);
    /// The same, but centres the cards on the group's origin, unless told not to, and lines it up with the leading
    /// edge.
    void insertContent(Group& content, bool keepPosition = false);
    void attachNewCardRender(NewCardRender render) { attachNewItem_ = std::move(render); }
    /// Gets every touch of each copy, from the fake beginning on, in place of the default drag.
    void onNewDragTouch(CardTouchListener listener) { onNewDragTouch_ = std::move(listener); }
    /// Gets only the fake beginning, and sees to the rest itself.
    void dealWithSpecialDrag(std::function<void(DisplayObject&, const CardTouch&)> handler) {
        particularCaseDrag_ = std::move(handler);
    }
    /// Hears every touch of the strip, and of its cards if it is vertical.
    void attachAllTouchCallBack(TouchCallback callback) { onAllTouch_ = std::move(callback); }
    /// Runs after each release on a horizontal strip.
    void attacTouchOnAfter(TouchCallback callback) { touchOnAfter_ = std::move(callback); }
    /// While on, as it is at first, a copy on the default drag cannot be moved again once it is let go.
    void setReleaseEvent(bool dragRelease) { dragRelease_ = dragRelease; }
    /// Puts the object behind the cards; with `fit`, at the size of the list.
    void addListBkg(DisplayObject& background, bool fit);

    /// Lays out the renderer's cards, or takes the content's children as the cards, and then calls `addEvent`.
    void render();
    /// Wires the cards of `itemList` and the strip. It puts a touch area at the back of the handle group.
    void addEvent();

    // Cards.

    Group& handleGroup() const { return *handleGroup_; }
    /// Null outside the list.
    DisplayObject* getItem(int index) const;
    void handlItem(int index, const std::function<void(DisplayObject&)>& visit) const;
    /// Of the renderer's cards.
    const std::vector<PagerSlideViewCell>& cells() const { return cells_; }
    void lockItem(int index);
    void unlockItem(int index);
    /// The gap between the renderer's cards. Cards that exist move that much further apart.
    void setSeparate(double sep);
    /// The other cards keep their places.
    void removeOneObject(int index);
    /// Removes every card.
    void destroy();

    std::vector<Handle<DisplayObject>> itemList;

    // Copies.

    /// Makes a copy of the card, lays it on the card and hands it the finger. Null when it is refused.
    DisplayObject* createNewItem(DisplayObject& card, const TouchEvent& event);
    /// Sends a copy back to where it was made, and removes it there.
    void destroyDragObject(DisplayObject& item);
    bool isDragable() const { return isDragable_; }
    /// A horizontal strip leaves it to the new-card renderer to ask.
    void setItemDragable(bool isDragable) { isDragable_ = isDragable; }

    // Scrolling.

    /// While it rolls: whether it will once the roll is over.
    bool isScrollable() const { return beforeRoll_ ? beforeRoll_->isScrollable : isScrollable_; }
    /// While it rolls, scrolling stays off, and this says how it scrolls once the roll is over.
    void setListScrollable(bool isScrollable);
    /// A change in place moves the ends at which the strip settles.
    ListPadding& getPadding();
    void setPadding(ListPadding padding) { getPadding() = padding; }
    /// Measures the content again.
    void resetBounds();
    /// Brings the strip into range. While scrolling is off it has to be forced.
    void scrollToProperPosition(bool force = false);
    /// Shows the end of the strip and then runs to its start. Scrolling and `isDragable` are off meanwhile.
    void roll(Millis delay, Millis time, Callback onDone = {});

private:
    struct Switches {
        bool isScrollable, isDragable;
    };

    Axis axis() const { return options_.direction == ListDirection::Horizontal ? Axis::Horizontal : Axis::Vertical; }
    ScrollRange& range();
    double overflow() const;
    void layOutCards();
    void addCardListener(DisplayObject& card);
    void addTableViewTouchListener();
    void observe(const TouchEvent& event) const;
    void startDefaultDrag(DisplayObject& copy, const CardTouch& began) const;
    void switchScrolling(bool isScrollable);

    ListOptions options_;
    Handle<Group> handleGroup_;
    Handle<DisplayObject> backing_;
    std::vector<PagerSlideViewCell> cells_;
    double sep_ = 0;
    /// Serves until a scroller has its own.
    ScrollRange range_;
    bool isScrollable_;
    bool isDragable_ = true;
    bool dragRelease_ = true;
    std::optional<Switches> beforeRoll_;
    Subscription roll_, observer_;

    CardRender attachItem_;
    NewCardRender attachNewItem_;
    CardTouchListener onNewDragTouch_;
    std::function<void(DisplayObject&, const CardTouch&)> particularCaseDrag_;
    TouchCallback onAllTouch_, touchOnAfter_;
};

namespace ui {

inline DragScrollList& newScrollView(Group& parent, const ListOptions& options) {
    return parent.add<DragScrollList>(options);
}
inline DragScrollList& newHorizontalList(Group& parent, Vec2 size, ListPadding padding = {}, int recordNum = 0) {
    return newScrollView(parent, {ListDirection::Horizontal, size, padding, recordNum});
}
inline DragScrollList& newVerticalList(Group& parent, Vec2 size, ListPadding padding = {}, int recordNum = 0) {
    return newScrollView(parent, {ListDirection::Vertical, size, padding, recordNum});
}

}  // namespace ui
}  // namespace dz
