/*
 * Puts two paged views under simulated fingers: the tests drag, tap or lift, then read the current
 * page, the page group's offset and the notes that the callbacks left. The views stand with their
 * middle at `MIDDLE`, and the cells' positions count from there, with 1000 added for each page
 * further on. After a drag the tests wait, because the group slides to its page over time.
 */
#include "ui/pagers/pagers.h"
#include "config/app_config.h"
#include "support/ui/ui_test.h"
#include "ui/components/focus_button.h"
#include "ui/pagers/draggable_slide_view.h"
#include "ui/pagers/pager_slide_view.h"

namespace dz {
namespace {

constexpr Vec2 MIDDLE{1000, 1000};

/// Five pages of 2 x 3 buttons, the last one short.
class PagerTest : public UiTest {
protected:
    PagerTest() {
        view.setPosition(MIDDLE);
        view.setLazyLoading(true);
        view.attachCellRender([this](const PagerSlideViewCell& cell, PagerSlideView&) {
            auto& box = addBox(cell.position, cell.size, view.pageGroup());
            component::add<FocusButton>(box, {.onRelease = noting("cell"), .tap = true});
            return &box;
        });
        view.onFlip.connect(owner, noting("flip"));
        view.render();
    }

    /// From the gap between the rows.
    void swipe(double distance, Millis time) {
        // The rows' centres lie 160 above and below the middle and the cells reach 140 from them.
        // That leaves 40 units free, so the finger lands on no button.
        drag(MIDDLE, MIDDLE + Vec2{distance, 0}, time);
        wait(250ms);
    }

    std::set<int> pagesMade() {
        std::set<int> pages;
        for (const auto& cell : view.getCells()) {
            if (cell.displayObject) pages.insert(view.getCellPageNo(cell.id));
        }
        return pages;
    }

    PagerSlideView& view = stage().add<PagerSlideView>(PageGrid{{1000, 800}, 2, 3, {.cellW = 280, .cellH = 280}}, 25);
};

TEST_F(PagerTest, SpacesItsCellsEvenlyAndFillsTheLastPageOnRequest) {
    // Three cells of 280 leave 160 of the width, which makes four gaps of 40. The rows keep the
    // same 40 between them, so 800 - 560 - 40 = 200 of the height remains, 100 at either end.
    EXPECT_THAT(view.getBoundary().padding, IsNear(Vec2{40, 100}));
    EXPECT_THAT(view.getCellById(1)->position, IsNear(Vec2{-320, -160}));
    EXPECT_THAT(view.getCellById(12)->position, IsNear(Vec2{1320, 160}));
    EXPECT_EQ(view.getCellById(26), nullptr);
    // Seven cells need two pages, which blanks fill up to twelve cells. The view stood on page 5,
    // which is gone, and comes back to the last page left.
    view.swithToPageImmediatly(5);
    view.setAutoBlank(true);
    view.adjustCellNum(7);
    EXPECT_EQ(view.getCells().size(), 12u);
    EXPECT_EQ(view.getCurrentPageNo(), 2);
}

TEST_F(PagerTest, TurnsForALongDragOrAFlickAndMakesItsCellsLazily) {
    EXPECT_EQ(pagesMade(), (std::set{1, 2}));
    // A slow drag of 140 falls back and one of 160 turns the page; 140 in 50 ms turns it as a
    // flick. The first drag goes right from page 1, which has no page before it.
    const struct {
        double distance;
        Millis time;
        int page;
    } SWIPES[] = {{400, 300ms, 1}, {-140, 300ms, 1}, {-160, 300ms, 2}, {140, 300ms, 2}, {-140, 50ms, 3}};
    for (const auto& each : SWIPES) {
        swipe(each.distance, each.time);
        EXPECT_EQ(view.getCurrentPageNo(), each.page) << each.distance;
        EXPECT_EQ(view.pageGroup().x(), (1 - each.page) * 1000);
    }
    // Page 3 keeps a neighbour on either side, and page 1 has given up its cells.
    EXPECT_EQ(pagesMade(), (std::set{2, 3, 4}));
    EXPECT_EQ(notes(), (Notes{"flip", "flip"}));
    EXPECT_EQ(appConfig().actionQueue().back(), "slide to page: 3");
}

TEST_F(PagerTest, TakesAFingerFromACellAndForgetsOneLiftedWhileSwitchedOff) {
    // The finger lands on the sixth cell and goes 520 to the left. The drag takes it over, so the
    // cell's release is not noted.
    drag(MIDDLE + Vec2{320, 160}, MIDDLE + Vec2{-200, 160}, 300ms);
    wait(250ms);
    EXPECT_EQ(notes(), Notes{"flip"});

    press(MIDDLE);
    moveTo(MIDDLE - Vec2{300, 0});
    view.setScrollAble(false);
    lift();
    view.setScrollAble(true);
    wait(250ms);
    press(MIDDLE);
    moveTo(MIDDLE - Vec2{100, 0});
    // Page 2 rests at -1000 and the new finger has gone 100. The 300 of the finger lifted in
    // between are not counted.
    EXPECT_EQ(view.pageGroup().x(), -1100);
}

TEST_F(PagerTest, ADotJumpsToItsPage) {
    auto& dots = stage().add<DotPager>();
    dots.setPosition({1000, 1600});
    view.attachPagerRender([&](PagerSlideView&) { dots.render(view.getCurrentPageNo(), view.getTotalPageNum()); });
    dots.onSelectPage.connect(owner, [this](int page) { view.swithToPageImmediatly(page); });
    view.refresh();
    tap({1200, 1600});
    EXPECT_EQ(pagesMade(), (std::set{4, 5}));
}

using VerticalPagerTest = UiTest;

TEST_F(VerticalPagerTest, TurnsUpwardsOnly) {
    auto& pager = stage().add<PagerSlideView>(PageGrid{.size = {1000, 800}, .direction = Axis::Vertical}, 3);
    pager.setPosition(MIDDLE);
    pager.attachCellRender([](auto& cell, auto& view) { return &addBox(cell.position, cell.size, view.pageGroup()); });
    pager.render();
    // The sideways drag must turn nothing: had it turned a page as well, the pager would stand at
    // 3.
    for (const Vec2 swipe : {Vec2{-400, 0}, Vec2{0, -300}}) {
        drag(MIDDLE, MIDDLE + swipe);
        wait(450ms);
    }
    EXPECT_EQ(pager.getCurrentPageNo(), 2);
    EXPECT_THAT(pager.getCellById(2)->displayObject->localToContent(), IsNear(MIDDLE));
}

/// The earlier view over the same records and grid as `PagerTest`.
class DraggableViewTest : public UiTest {
protected:
    DraggableViewTest() {
        view.setPosition(MIDDLE);
        view.attachCellRender([](auto& cell, auto& view) {
            return &addBox(cell.position, {100, 100}, view.pageGroup());
        });
        view.onFlip.connect(owner, noting("flip"));
        view.render();
    }

    DraggableSlideView& view = stage().add<DraggableSlideView>(PageGrid{{1000, 800}, 2, 3}, 25);
};

TEST_F(DraggableViewTest, TurnsOnlyForALongDragAndFollowsTheFingerPastTheEnds) {
    EXPECT_EQ(view.getCellById(1)->size, (Vec2{}));
    press(MIDDLE);
    moveTo(MIDDLE + Vec2{300, 0}, 100ms);
    EXPECT_DOUBLE_EQ(view.pageGroup().x(), 300);
    lift();
    wait(450ms);
    EXPECT_EQ(view.pageGroup().x(), 0);

    const auto before = appConfig().actionQueue().size();
    // Speed does not count in this view: 100 in 50 ms falls back, and so does 140 in 30 ms.
    const struct {
        double distance;
        Millis time;
        int page;
    } SWIPES[] = {{-100, 50ms, 1}, {-160, 300ms, 2}, {-160, 30ms, 3}, {140, 30ms, 3}};
    for (const auto& each : SWIPES) {
        drag(MIDDLE, MIDDLE + Vec2{each.distance, 0}, each.time);
        wait(450ms);
        EXPECT_EQ(view.getCurrentPageNo(), each.page) << each.distance;
    }
    EXPECT_EQ(notes(), (Notes{"flip", "flip"}));
    EXPECT_EQ(appConfig().actionQueue().size(), before);
}

TEST_F(DraggableViewTest, ASecondFingerJoiningWithAMoveStartsTheGestureAgain) {
    press(MIDDLE);
    moveTo(MIDDLE - Vec2{300, 0}, 100ms);
    // The view has not seen this finger begin: it comes in from below.
    press(MIDDLE + Vec2{0, 600}, 1);
    moveTo(MIDDLE + Vec2{0, 300}, 50ms, 1);
    // One of two fingers moves 200, so the mean of both, which the grid follows, moves 100.
    moveTo(MIDDLE + Vec2{-200, 300}, 50ms, 1);
    lift(1);
    lift();
    wait(450ms);
    // From the join the grid has gone only 100 to the left, too little to turn; counted from the first finger, it would
    // have gone 400.
    EXPECT_EQ(view.getCurrentPageNo(), 1);
}

}  // namespace
}  // namespace dz
