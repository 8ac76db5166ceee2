/*
 * Builds ready-placed parts into a group that the caller passes in, and keeps no state of its own.
 * The two paged builders go through one template, which adds the view and its pager side by side
 * and registers a callback. From then on the view drives the pager: its page numbers reach the
 * pager through that callback.
 */
#include "ui/base_scene.h"

#include "config/layout.h"
#include "ui/buttons/widget.h"
#include "ui/lists/drag_scroll_list.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/pagers/pagers.h"

namespace dz {
namespace {

constexpr double CORNER_MARGIN = 20;
constexpr Vec2 VIEW_SHARE{0.8, 0.7};

/// A view centred on the usable area, with its pager in `parent` near the bottom.
template <class Pager>
PagerSlideView& addPagedView(Group& parent, int recordCount, int rows, int columns, const PagePaddings& paddings,
                             std::function<void(Pager&, PagerSlideView&)> show) {
    const Layout& screen = layout();
    // A usable area of 1000 by 600 gives a view of 800 by 420.
    const Vec2 size{screen.AW * VIEW_SHARE.x, screen.AH * VIEW_SHARE.y};
    auto& view = parent.add<PagerSlideView>(PageGrid{size, rows, columns, paddings}, recordCount);
    view.setPosition(screen.center());
    auto& pager = parent.add<Pager>();
    pager.setPosition({screen.CX, screen.B - BaseScene::PAGER_RISE});
    // The pager is held by a handle because it is the view's sibling and may be removed first; the
    // callback then does nothing.
    view.attachPagerRender([pager = Handle<Pager>(pager), show = std::move(show)](PagerSlideView& shown) {
        if (pager) show(*pager, shown);
    });
    return view;
}

}  // namespace

ButtonGroup& BaseScene::addTopLeftButton(Group& parent, const std::string& imageBase, Callback onRelease) {
    auto& button = ui::newEasyButton(parent, imageBase + ".png", imageBase + "_hover.png", {}, std::move(onRelease));
    // Half the size turns the corner margin into a centre: a button of 100 by 60 stands at L + 70,
    // T + 50. Empty bounds count as zero size.
    const Vec2 half = button.localBounds().value_or(Rect{}).size() / 2;
    button.setPosition({layout().L + half.x + CORNER_MARGIN, layout().T + half.y + CORNER_MARGIN});
    return button;
}

PagerSlideView& BaseScene::addSlideViewWithDotPager(Group& parent, int recordCount) {
    return addPagedView<DotPager>(
        parent, recordCount, 2, 3, {.left = 50, .right = 50},
        [](DotPager& dots, PagerSlideView& view) { dots.render(view.getCurrentPageNo(), view.getTotalPageNum()); });
}

PagerSlideView& BaseScene::addSlideViewWithNumberPager(Group& parent, int recordCount) {
    return addPagedView<NumberPager>(parent, recordCount, 4, 4, {.top = 100, .bottom = 100},
                                     [](NumberPager& number, PagerSlideView& view) {
                                         number.render(view.getCurrentPageNo(), view.getTotalPageNum());
                                     });
}

DragScrollList& BaseScene::addDragListView(Group& parent, const ListOptions& options) {
    return parent.add<DragScrollList>(options);
}

}  // namespace dz
