/*
 * Builds small display trees, feeds them touches, and checks where objects lie, how they are
 * ordered, when they are finalized and who hears a touch. Touch listeners append to one shared
 * string, so a single comparison proves both who was called and in which order. Finalization waits
 * for the frame, so its test looks at the log before and after a step.
 */
#include "engine/display/container.h"
#include "engine/display/rect_shape.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

class DisplayTreeTest : public EngineTest {
protected:
    // The position is that of the centre unless the anchor is changed: a box of the default size
    // at {0, 0} covers -50 to 50 both ways.
    static RectShape& box(Group& parent, Vec2 position, Vec2 size = {100, 100}) {
        auto& shape = parent.add<RectShape>(size);
        shape.setPosition(position);
        return shape;
    }

    /// Notes each touch as the object's name and the first letter of the phase.
    void listen(DisplayObject& object, std::string name, bool takesIt = false) {
        // Copies the name, since the parameter is gone by the time a touch arrives. The phase
        // indexes the four letters, so their order has to match the enumerators, counted from 0.
        object.onTouch([=, this](const TouchEvent& event) {
            heard += name + ":" + "bmec"[static_cast<int>(event.phase)] + " ";
            return takesIt;
        });
    }

    std::string heard;
};

TEST_F(DisplayTreeTest, AnchorsPlaceAShapeButItsOriginStaysAtItsCentre) {
    RectShape& shape = box(stage(), {100, 100}, {40, 20});
    // From this anchor the centre lies (0.5 - 0) * 40 = 20 across and (0.5 - 2) * 20 = -30 down.
    // Turned by 90 that is {30, 20}, which puts it at {130, 120}.
    shape.setAnchor({0, 2});
    shape.setRotation(90);
    EXPECT_THAT(shape.localToContent(), IsNear(Vec2{130, 120}));
    shape.setWidth(80);
    EXPECT_THAT(shape.contentBounds(), IsNear(Rect{120, 100, 140, 180}));
    EXPECT_THAT(shape.contentToLocal({120, 100}), IsNear(Vec2{-40, 10}));
}

TEST_F(DisplayTreeTest, GroupBoundsFollowEveryChangeBelowAndIncludeHiddenChildren) {
    Group& outer = stage().add<Group>();
    Group& inner = outer.add<Group>();
    outer.add<Group>().setPosition({-999, -999});
    box(inner, {0, 0}).setVisible(false);
    RectShape& mover = box(inner, {100, 0});
    outer.setAnchor({0, 0});
    EXPECT_THAT(outer.contentBounds(), IsNear(Rect{-50, -50, 150, 50}));

    outer.setAnchorChildren(true);
    EXPECT_THAT(outer.contentBounds(), IsNear(Rect{0, 0, 200, 100}));
    // The mover now starts at -250 and the hidden box still ends at 50, hence a width of 300.
    mover.setX(-200);
    EXPECT_THAT(outer.contentBounds(), IsNear(Rect{0, 0, 300, 100}));
    // A group's width comes from its children, so setting it changes the scale instead: 600 / 300
    // = 2.
    outer.setWidth(600);
    EXPECT_EQ(outer.width(), 300);
    EXPECT_EQ(outer.xScale(), 2);
}

TEST_F(DisplayTreeTest, InsertingReordersAndReparents) {
    Group &group = stage().add<Group>(), &other = stage().add<Group>();
    for (const char* name : {"a", "b", "c", "d"}) group.add<Group>().setName(name);
    const auto order = [&] {
        std::string names;
        for (const DisplayObject& child : group.children()) names += child.name();
        return names;
    };
    group.insert(group.child(0));
    EXPECT_EQ(order(), "bcda");
    // The index counts before the move: "b" lands in front of "d", which stood at 2, and so ends
    // up at 1.
    group.insert(2, group.child(0));
    EXPECT_EQ(order(), "cbda");
    group.child(2).toBack();
    other.insert(group.child(1));
    EXPECT_EQ(order(), "dba");
    // That child is "c", which lives in the other group, so this would make a group its own
    // descendant.
    EXPECT_THROW(other.child(0).asGroup()->insert(other), Error);
}

TEST_F(DisplayTreeTest, RemovalIsImmediateButEachObjectIsFinalizedOnceAtTheEndOfTheFrame) {
    struct Probe : Group {
        Probe(std::vector<int>& log, int id) : log(log), id(id) {}
        void onRemove() override {
            log.push_back(id);
            // The children are already on their way out, so removing them again must not log them
            // twice.
            removeChildren();
        }
        std::vector<int>& log;
        int id;
    };
    std::vector<int> log;
    Probe& parent = stage().add<Probe>(log, 1);
    const Handle<Probe> child = parent.add<Probe>(log, 2);
    parent.removeSelf();
    parent.removeSelf();
    // A removed object cannot be brought back, and whatever is added to it counts as removed at
    // once.
    stage().insert(parent);
    EXPECT_TRUE(parent.add<Probe>(log, 3).isRemoved());
    EXPECT_FALSE(child);
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_THAT(log, ElementsAre());
    step();
    EXPECT_THAT(log, ElementsAre(1, 2, 3));
}

TEST_F(DisplayTreeTest, ATouchGoesTopFirstThenToTheGroupThenToTheApp) {
    Group& group = stage().add<Group>();
    listen(group, "group");
    listen(box(group, {0, 0}), "low");
    listen(box(group, {0, 0}), "high");
    for (const bool isHitTestable : {false, true}) {
        RectShape& hidden = box(group, {0, 0});
        hidden.setAlpha(0);
        hidden.setHitTestable(isHitTestable);
        listen(hidden, isHitTestable ? "testable" : "hidden");
    }
    // The container clips to -5 to 5, so a press at {20, 20} misses this box although it lies on
    // top.
    listen(box(group.add<Container>(Vec2{10, 10}), {0, 0}), "clipped");
    touches().onTouch.connect(owner, [this](const TouchEvent&) {
        heard += "app";
        return false;
    });
    press({20, 20});
    EXPECT_EQ(heard, "testable:b high:b low:b group:b app");
}

TEST_F(DisplayTreeTest, WithoutFocusATouchIsHitTestedAfreshInEveryPhase) {
    listen(box(stage(), {0, 0}), "left", true);
    listen(box(stage(), {200, 0}), "right", true);
    press({0, 0});
    // Still over the left box, yet never heard: a second move follows before the frame, and only
    // the last position counts.
    touches().move(0, {10, 0});
    moveTo({200, 0});
    lift();
    EXPECT_EQ(heard, "left:b right:m right:e ");
}

TEST_F(DisplayTreeTest, FocusIsPerFingerAndCanBeHandedOver) {
    RectShape &list = box(stage(), {0, 0}), &item = box(stage(), {0, 0}), &button = box(stage(), {500, 0});
    listen(list, "list", true);
    listen(button, "button", true);
    item.onTouch([&](const TouchEvent& event) {
        touches().setFocus(event.phase == TouchPhase::Began ? item : list, event.id);
        if (event.phase == TouchPhase::Moved) item.removeSelf();
        return true;
    });
    press({0, 0}, 0);
    moveTo({500, 0}, FRAME_TIME, 0);
    list.setVisible(false);
    press({500, 0}, 1);
    lift(1);
    // The list is hidden and the finger is over the button, but focus alone decides who hears
    // finger 0.
    moveTo({510, 0}, FRAME_TIME, 0);
    engine().post(SystemEvent::Suspend);
    step();
    EXPECT_EQ(heard, "button:b button:e list:m list:c ");
}

TEST_F(DisplayTreeTest, ATapNeedsAFingerThatStayedAndHasItsOwnPropagation) {
    std::vector<int> taps;
    box(stage(), {0, 0}, {400, 400}).onTap([&](const TapEvent& event) {
        taps.push_back(event.numTaps);
        return true;
    });
    listen(box(stage(), {0, 0}), "cover", true);
    tap({0, 0});
    tap({0, 0});
    // The drag ends inside the large box, which reaches to 200, so only the distance moved can
    // rule out a tap.
    drag({0, 0}, {150, 0});
    EXPECT_THAT(taps, ElementsAre(1, 2));
}

}  // namespace
}  // namespace dz
