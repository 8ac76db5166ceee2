/*
 * Checks who hears a finger when several parties compete for it: registered listeners, focus
 * holders, blockers, a gesture manager, the touch record and a dragger for several fingers. The
 * tests lay boxes of 100 by 100 on the stage and move simulated fingers over them. Where order
 * matters, listeners append one letter per event to a shared string, so a single comparison shows
 * what arrived, in which order and what did not arrive.
 */
#include "engine/display/rect_shape.h"
#include "foundation/touch/blockers.h"
#include "foundation/touch/mtouch_dragger.h"
#include "foundation/touch/touch_manager.h"
#include "foundation/touch/touch_record.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class TouchRoutingTest : public EngineTest {
protected:
    static RectShape& box(Vec2 position, Group& parent = stage()) {
        auto& shape = parent.add<RectShape>(Vec2{100, 100});
        shape.setPosition(position);
        return shape;
    }

    // The phase's number indexes the string, so its letters must stay in the order of the
    // TouchPhase values.
    static char letterOf(const TouchEvent& event) { return "bmec"[static_cast<int>(event.phase)]; }

    /// Takes the focus as a list does, and notes each phase: in capitals when it came through the focus.
    void registerAsList(DisplayObject& object) {
        // The letter is noted before the focus is taken, so a began is lower case and what follows
        // it is in capitals.
        touchManager().registerObject(object, [this, &object](const RoutedTouch& event) {
            phases += static_cast<char>(event.isFocused ? std::toupper(letterOf(event)) : letterOf(event));
            if (event.phase == TouchPhase::Began) touchManager().setFocus(object, event.id);
            if (event.isOver()) touchManager().unsetFocus(event.id);
            return true;
        });
    }

    std::string phases;
};

TEST_F(TouchRoutingTest, AFocusedTouchReachesItsHolderAnywhere) {
    auto& list = box({100, 100});
    registerAsList(list);
    // The repeat is deliberate: if both registrations were served, each letter below would come
    // twice.
    registerAsList(list);
    // This box lies where the finger goes next, and its listener fails the test if it is called at
    // all.
    touchManager().registerObject(box({500, 100}), [](const RoutedTouch&) { return ADD_FAILURE(), true; });
    press({100, 100});
    moveTo({500, 100});
    moveTo({900, 900});
    lift();
    EXPECT_EQ(phases, "bMME");
}

TEST_F(TouchRoutingTest, SlidingOntoABlockerCancelsTheHolder) {
    registerAsList(box({100, 100}));
    box({500, 100}).onTouch(TOUCH_BLOCKER);
    press({100, 100});
    moveTo({500, 100});
    lift();
    // The cancel also ends the touch for the list, so the lift adds no letter.
    EXPECT_EQ(phases, "bC");
}

TEST_F(TouchRoutingTest, UnregisteringCancelsEachHeldTouch) {
    auto& list = box({100, 100});
    registerAsList(list);
    press({100, 100}, 0);
    press({110, 100}, 1);
    touchManager().unregister(list);
    // Neither this lift nor the fresh tap may reach the removed listener, so nothing follows the
    // two cancels.
    lift(0);
    tap(list);
    EXPECT_EQ(phases, "bbCC");
}

TEST_F(TouchRoutingTest, AListenerMayCleanUpInMidDispatch) {
    auto& list = box({100, 100});
    // This listener writes no letters. The "bE" comes from the list registered afterwards, which
    // shows that the manager still works after being emptied during its own dispatch.
    touchManager().registerObject(list, owner, [](const RoutedTouch&) { return touchManager().cleanUp(), false; });
    tap(list);
    registerAsList(list);
    tap(list);
    EXPECT_EQ(phases, "bE");
}

TEST_F(TouchRoutingTest, AGestureManagerCanHoldTouchesBack) {
    struct Gestures : GestureManager {
        void touch(const RoutedTouch&) override { ++seen; }
        int seen = 0;
    } gestures;
    gestures.shouldDelayBeganTouches = true;
    auto& list = box({100, 100});
    registerAsList(list);
    touchManager().registerGestureMgr(list, gestures);
    tap(list);
    EXPECT_EQ(gestures.seen, 2);
    // The held back began never reached the list, so it took no focus and the end is in lower
    // case.
    EXPECT_EQ(phases, "e");
}

TEST_F(TouchRoutingTest, TheRecordForgetsHoweverATouchEnds) {
    touchRecordMgr().start();
    box({500, 100}).onTouch(TOUCH_BLOCKER);
    press({100, 100}, 0);
    press({200, 100}, 1);
    EXPECT_EQ(touchRecordMgr().getAllTouchCount(), 2);
    touches().cancel(0);
    moveTo({500, 100}, FRAME_TIME, 1);
    lift(1);
    EXPECT_EQ(touchRecordMgr().getAllTouchCount(), 0);
}

TEST_F(TouchRoutingTest, AFilteredListenerHearsOneFingerOnly) {
    auto& pad = box({100, 100});
    touchRecordMgr().createTableListener(
        pad, [this](const TouchEvent& event) { return phases += letterOf(event), true; },
        [&pad](const DisplayObject* target) { return target == &pad; });
    press({100, 100}, 0);
    press({110, 100}, 1);
    moveTo({120, 100}, FRAME_TIME, 1);
    // The record takes in finger 1's move although the listener's string shows no m for it.
    EXPECT_EQ(touchRecordMgr().getTargetTouchEvents(pad).back().position, (Vec2{120, 100}));
    lift(1);
    EXPECT_EQ(phases, "be");
}

TEST_F(TouchRoutingTest, CoversAndTapBlockersCanBeLifted) {
    auto& button = box({100, 100});
    button.onTap([this](const TapEvent&) { return phases += 't', true; });
    button.onTouch([this](const TouchEvent& event) { return phases += letterOf(event), true; });
    auto& panel = stage().add<Group>();
    box({100, 100}, panel);

    addTapBlocker(panel);
    // Blockers are not counted: two adds are undone by the single removal below.
    addTapBlocker(panel);
    screenCover().raise();
    tap(button);
    EXPECT_EQ(phases, "");
    removeTapBlocker(panel);
    screenCover().lower();
    tap(button);
    EXPECT_EQ(phases, "bet");
}

TEST_F(TouchRoutingTest, EveryFingerDragsWhatItLandedOn) {
    auto& layer = stage().add<Group>();
    layer.setScale(2);
    auto &first = box({100, 100}, layer), &second = box({400, 100}, layer);
    MTouchDragger dragger;
    dragger.addObject(first);
    dragger.addObject(second);
    press({200, 200}, 0);
    press({220, 200}, 1);
    press({800, 200}, 2);
    moveTo({200, 1200}, FRAME_TIME, 0);
    moveTo({320, 200}, FRAME_TIME, 1);
    moveTo({700, 200}, FRAME_TIME, 2);
    // The layer doubles sizes, so screen distances are halved. Finger 0 adds (0, 1000) / 2 and
    // finger 1 adds (100, 0) / 2 to (100, 100), which gives (150, 600).
    EXPECT_EQ(first.position(), (Vec2{150, 600}));
    EXPECT_EQ(second.position(), (Vec2{350, 100}));

    // The dragger is removed from within its own report while finger 2 is still down, and no
    // second report may follow.
    dragger.onPMDrag.connect(owner, [&](const TouchEvent& event) { phases += letterOf(event), dragger.removeSelf(); });
    touches().cancel(0);
    step();
    lift(1);
    EXPECT_EQ(phases, "e");
    EXPECT_EQ(stage().numChildren(), 1) << "no tracking dot is left";
}

}  // namespace
}  // namespace dz
