/*
 * Drags, flicks and pulls at strips of cards, pickers and pages, and checks how far they scroll
 * and when a card comes out. A finger may be claimed by a cell, by the strip or by a card being
 * pulled out, and most tests are about which of them gets it and what is left when it is lost.
 * Scrolling is read from the position of the handle group, which is 0 at the start and goes
 * negative towards the end. Gliding and snapping back need time, so tests wait before reading
 * where a strip has come to rest.
 */
#include "foundation/touch/blockers.h"
#include "support/ui/ui_test.h"
#include "ui/components/focus_button.h"
#include "ui/lists/drag_scroll_list.h"
#include "ui/lists/scrollable.h"
#include "ui/lists/tap.h"
#include "ui/pagers/pagers.h"
#include "ui/pickers/picker_view.h"
#include "ui/pickers/slider_view.h"

namespace dz {
namespace {

constexpr Vec2 MIDDLE{1000, 1000};
constexpr Vec2 CARD{200, 200};

/// Twenty cards in a strip that shows five, the third of them in the middle.
class ListTest : public UiTest {
protected:
    // Fills in what a test leaves open: the size follows the direction, and a record count of 0
    // becomes 20. Both renderers are attached before render(), which needs them to make the cards.
    DragScrollList& addList(ListOptions options = {}) {
        options.size = options.direction == ListDirection::Horizontal ? Vec2{1000, 200} : Vec2{200, 1000};
        if (options.recordNum == 0) options.recordNum = 20;
        auto& list = ui::newScrollView(stage(), options);
        list.setPosition(MIDDLE);
        // The return type auto& hands back the box itself; plain auto would try to copy it.
        list.attachCardRender([](int, DragScrollList& l) -> auto& { return addBox({}, CARD, l.handleGroup()); });
        list.attachNewCardRender([this](DisplayObject&) { return (copy = addBox({}, CARD)).get(); });
        list.render();
        return list;
    }

    // The card pulled out last, empty as long as none has been; tests use it to see whether a pull
    // succeeded.
    Handle<DisplayObject> copy;
};

TEST_F(ListTest, TakesAFingerOverFromItsCellWithoutAJumpAndGlides) {
    auto& list = addList({.dragDisabled = true});
    auto& cell = component::add<FocusButton>(*list.getItem(2), {.onRelease = noting("cell"), .tap = true});
    // At 99 the cell still keeps the finger and its release counts; at 101 it has lost it.
    drag(MIDDLE, MIDDLE - Vec2{99, 0});
    EXPECT_EQ(notes(), Notes{"cell"});

    press(MIDDLE);
    moveTo(MIDDLE - Vec2{101, 0});
    EXPECT_FALSE(cell.pressed());
    // The strip starts counting from here, so it does not jump by the 150 already travelled; the
    // next 50 move it by exactly 50.
    moveTo(MIDDLE - Vec2{150, 0});
    EXPECT_EQ(list.handleGroup().x(), 0);
    moveTo(MIDDLE - Vec2{200, 0});
    EXPECT_NEAR(list.handleGroup().x(), -50, 1e-6);
    lift();
    wait(1s);
    // The last 50 were made in one frame, and the glide carries the strip 17.17 * 0.8 * 50, about
    // 687, further.
    EXPECT_NEAR(list.handleGroup().x(), -50 - 17.17 * 0.8 * 50, 1);
    EXPECT_EQ(notes(), Notes{});
}

TEST_F(ListTest, ResistsBeyondItsEndsAndSnapsBack) {
    auto& list = addList({.dragDisabled = true});
    press(MIDDLE);
    // This small first move starts at the very end of the range and counts in full. The next 300
    // lie beyond it and count 0.4 each, giving 130.
    moveTo(MIDDLE + Vec2{10, 0});
    moveTo(MIDDLE + Vec2{310, 0}, 200ms);
    EXPECT_NEAR(list.handleGroup().x(), 10 + 0.4 * 300, 1e-6);
    lift();
    wait(220ms);
    EXPECT_EQ(list.handleGroup().x(), 0);

    list.getPadding().trailing = 70;
    drag(MIDDLE + Vec2{450, 0}, MIDDLE - Vec2{900, 0}, 100ms);
    wait(1s);
    // Twenty cards of 200 less the 1000 in view leave 3000 to scroll, and the trailing padding
    // adds 70.
    EXPECT_EQ(list.handleGroup().x(), -3000 - 70);
}

// Three cards take 600 of the 1000 in view, so there is nowhere to scroll to and the strip
// returns.
TEST_F(ListTest, ContentThatFitsAlwaysGoesBackToTheStart) {
    auto& list = addList({.recordNum = 3, .dragDisabled = true});
    drag(MIDDLE, MIDDLE - Vec2{300, 0});
    wait(1s);
    EXPECT_EQ(list.handleGroup().x(), 0);
}

TEST_F(ListTest, NoLostFingerSlowsLaterDrags) {
    auto& list = addList({.dragDisabled = true});
    // In the second and third way the finger is lifted while the strip is switched off or covered,
    // so it may not learn of the lift. The order matters: switching back first would let the lift
    // arrive as usual.
    const Callback waysToLose[] = {
        [&] { cancelFinger(); },
        [&] {
            list.setListScrollable(false);
            lift();
            list.setListScrollable(true);
        },
        [&] {
            screenCover().raise();
            lift();
            screenCover().lower();
        },
    };
    for (const Callback& lose : waysToLose) {
        press(MIDDLE);
        lose();
        // Read afresh each time, as earlier rounds leave the strip moved. A finger still counted
        // from before would make this drag fall short of the full 100.
        const double before = list.handleGroup().x();
        press(MIDDLE, 1);
        moveTo(MIDDLE - Vec2{100, 0}, 100ms, 1);
        EXPECT_NEAR(list.handleGroup().x(), before - 100, 1e-6);
        lift(1);
    }
}

TEST_F(ListTest, ACardIsPulledUpAndOutAndASidewaysPullScrolls) {
    auto& list = addList();
    press(MIDDLE);
    // A pull of 80 is not yet enough; at 81 the copy appears, and it starts from the card's place
    // rather than from the finger.
    moveTo(MIDDLE - Vec2{0, 80});
    EXPECT_FALSE(copy);
    moveTo(MIDDLE - Vec2{0, 81});
    ASSERT_TRUE(copy);
    EXPECT_THAT(copy->position(), IsNear(MIDDLE));
    moveTo({1400, 300}, 100ms);
    lift();
    drag({1400, 300}, {1800, 300});
    EXPECT_THAT(copy->position(), IsNear(Vec2{1400, 300})) << "a released copy stays";
    EXPECT_EQ(list.handleGroup().x(), 0);

    copy.reset();
    // The locked card cannot be pulled out. The next drag goes 400 sideways and 50 up, so it
    // scrolls instead.
    list.lockItem(2);
    drag(MIDDLE, MIDDLE - Vec2{0, 300});
    drag(MIDDLE + Vec2{200, 0}, MIDDLE - Vec2{200, 50});
    EXPECT_FALSE(copy);
    EXPECT_LT(list.handleGroup().x(), -200);
}

TEST_F(ListTest, AVerticalStripGivesCardsToTheRightAndScrollsOtherwise) {
    auto& list = addList({.direction = ListDirection::Vertical});
    drag(MIDDLE, MIDDLE + Vec2{500, 0});
    ASSERT_TRUE(copy);
    // The copy has followed the finger the whole way to the right.
    EXPECT_THAT(copy->position(), IsNear(MIDDLE + Vec2{500, 0}));
    drag(MIDDLE, MIDDLE + Vec2{0, 200});
    // Pulling down at the start goes beyond the range, so the strip follows just partly and then
    // snaps back to 0.
    EXPECT_GT(list.handleGroup().y(), 50);
    wait(220ms);
    EXPECT_EQ(list.handleGroup().y(), 0);
    drag(MIDDLE, MIDDLE - Vec2{0, 300});
    wait(1s);
    EXPECT_LT(list.handleGroup().y(), -500);
}

// A strip that moves 15 under the finger still allows the tap, while 40 cancels it, as does a lost
// finger.
TEST_F(ListTest, ATapSurvivesALittleScrollingButNotMoreNorACancel) {
    auto& list = addList({.dragDisabled = true});
    component::add<Tap>(*list.getItem(2), {.onTapEnded = noting("tap"), .onTapCancelled = noting("cancel")});
    drag(MIDDLE, MIDDLE - Vec2{15, 0});
    press(MIDDLE);
    cancelFinger();
    drag(MIDDLE, MIDDLE - Vec2{40, 0});
    EXPECT_EQ(notes(), (Notes{"tap", "cancel", "cancel"}));
}

class BoxPicker : public PickerView {
public:
    // Set up here and not in the base class, because the overrides below cannot be reached until
    // the base is fully built.
    BoxPicker() { initialize(10, {.width = 1000, .draggable = true}); }

    std::vector<Vec2> drops;

private:
    void onCellRender(int index) override { view().add<RectShape>(CARD).setX(index * CARD.x); }
    DisplayObject* onNewItem(DisplayObject&) override { return &stage().add<RectShape>(CARD); }
    void onDragEnded(DisplayObject& object, const CardTouch&) override { drops.push_back(object.position()); }
};

TEST_F(ListTest, APickerGivesOutNothingUntilItHasRolledIn) {
    auto& picker = stage().add<BoxPicker>();
    picker.setPosition(MIDDLE);
    picker.roll(100ms, 100ms);
    // A second roll begins on top of the first; once both are over, scrolling must be on again.
    picker.roll(500ms, 500ms);
    // The strip starts a roll with its last card at the right edge, 1500, and ends it with its
    // first card at the left edge, 500.
    EXPECT_EQ(picker.view().contentBounds().xMax, 1500);
    // This pull comes during the roll and must give out nothing, so the one drop recorded below
    // belongs to the later drag.
    drag(MIDDLE, {1000, 300});
    wait(1s);
    EXPECT_EQ(picker.view().contentBounds().xMin, 500);
    EXPECT_TRUE(picker.picker().isScrollable());
    drag(MIDDLE, {1100, 300});
    EXPECT_THAT(picker.drops, testing::ElementsAre(IsNear(Vec2{1100, 300})));
}

// A roll holds scrolling off while it runs; what the strip is told meanwhile is how it scrolls once the roll is over.
TEST_F(ListTest, ARollingStripScrollsAfterwardsAsItWasLastTold) {
    struct Case {
        bool scrollsAtFirst;
        // Empty means that nothing is said to the strip during the roll.
        std::optional<bool> toldWhileRolling;
        bool scrollsAfterwards;
    };
    const Case cases[] = {{true, {}, true}, {true, false, false}, {false, true, true}, {false, {}, false}};
    for (const auto& [scrollsAtFirst, told, scrollsAfterwards] : cases) {
        SCOPED_TRACE(testing::Message() << "scrolls at first: " << scrollsAtFirst
                                        << ", told: " << (told ? (*told ? "on" : "off") : "nothing"));
        auto& list = addList({.scrollDisabled = !scrollsAtFirst, .dragDisabled = true});
        list.roll(100ms, 500ms);
        wait(300ms);
        if (told) list.setListScrollable(*told);
        // Asked in mid-roll, the strip already answers with what will hold afterwards, not with
        // the pause it is in.
        EXPECT_EQ(list.isScrollable(), scrollsAfterwards);
        // A swipe in mid-roll does not stop the strip from running to its start.
        drag(MIDDLE, MIDDLE - Vec2{300, 0}, 100ms);
        wait(1s);
        EXPECT_EQ(list.handleGroup().x(), 0);

        drag(MIDDLE, MIDDLE - Vec2{300, 0}, 100ms);
        wait(1s);
        // The swipe alone is 300 long, so getting past -300 shows that the strip both followed and
        // glided on.
        EXPECT_EQ(list.handleGroup().x() < -300, scrollsAfterwards) << list.handleGroup().x();
        list.removeSelf();
    }
}

TEST_F(ListTest, AVerticalScrollerStopsAtItsEndAndAPencilViewStandsStill) {
    auto& window = stage().add<Container>(Vec2{400, 1000});
    window.setPosition(MIDDLE);
    auto& sheet = addBox({0, 300}, {400, 1600}, window);
    // The sheet is 1600 high in a window of 1000, which leaves the 600. Its centre can therefore
    // go from 300 down to -300; the drag of 900 stops there, and its 100 sideways is ignored.
    component::add<Scrollable>(sheet, {.mode = Axis::Vertical, .overflow = 600});
    drag(MIDDLE + Vec2{0, 450}, MIDDLE - Vec2{100, 450});
    wait(2s);
    EXPECT_THAT(sheet.position(), IsNear(Vec2{0, -300}));
    // Cleared away so that the next drag, at the same place, reaches the pencil view.
    window.removeSelf();

    auto& pencils = addList({.direction = ListDirection::PencilView});
    drag(MIDDLE, MIDDLE - Vec2{0, 400});
    EXPECT_EQ(pencils.handleGroup().y(), 0);
}

TEST_F(ListTest, ASecondFingerCannotSnatchWhatWasPulledOutOfAPicker) {
    auto& picker = stage().add<BoxPicker>();
    picker.setPosition(MIDDLE);
    const Vec2 held{1000, 500};
    press(MIDDLE);
    moveTo(held, 200ms);
    // The second finger lands right on the card that the first one holds. Its move and lift must
    // not drop the card or carry it off; the card falls where the first finger lets go.
    press(held, 1);
    moveTo({2000, 200}, 200ms, 1);
    lift(1);
    EXPECT_TRUE(picker.drops.empty());
    lift();
    EXPECT_THAT(picker.drops, testing::ElementsAre(IsNear(held)));
}

class PagedPicker : public DraggableSliderView {
public:
    // Seven cells at three to a page make three pages. Rendering from this constructor reaches the
    // overrides below, since the base is complete by then.
    PagedPicker() { render(7, {.grid = {{900, 300}, 1, 3}}); }

    Handle<DisplayObject> made;

private:
    DisplayObject* onCellRender(const PagerSlideViewCell& cell) override {
        auto& box = view().pageGroup().add<RectShape>(cell.size);
        box.setPosition(cell.position);
        // Registers the cell for being pulled upwards, while sideways drags are left to turn the
        // page.
        addDragUp(box);
        return &box;
    }
    DisplayObject* onNewItem(DisplayObject&) override { return (made = stage().add<RectShape>(CARD)).get(); }
};

TEST_F(ListTest, APagedPickerTurnsSidewaysAndGivesOutUpwards) {
    auto& picker = stage().add<PagedPicker>();
    picker.setPosition(MIDDLE);
    drag(MIDDLE, MIDDLE - Vec2{400, 0});
    // Lets the page finish turning, so that the next pull takes hold of a cell at rest on the
    // second page.
    wait(250ms);
    EXPECT_EQ(picker.pager()->text().text(), "2 / 3");
    drag(MIDDLE, {1000, 300});
    ASSERT_TRUE(picker.made);
    EXPECT_THAT(picker.made->position(), IsNear(Vec2{1000, 300}));
}

}  // namespace
}  // namespace dz
