/*
 * Builds small trees of groups and 100 by 50 boxes on the stage and checks the helpers that scale,
 * move, sort, empty and mark them. Some helpers exist both inside and outside the `display`
 * namespace under one name and give different results, so the tests set the two side by side.
 * Expected values follow from the position, scale and rotation of the groups around a box.
 */
#include "config/layout.h"
#include "engine/display/text.h"
#include "engine/physics/physics.h"
#include "engine/time/timers.h"
#include "foundation/debug/memory_usage.h"
#include "foundation/debug/overlays.h"
#include "foundation/display/bodies.h"
#include "foundation/display/display_ext.h"
#include "foundation/display/full_screen.h"
#include "foundation/display/world.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;

class DisplayExtTest : public EngineTest {
protected:
    static RectShape& box(Group& parent, Vec2 position = {}, std::string name = {}) {
        auto& shape = parent.add<RectShape>(Vec2{100, 50});
        shape.setPosition(position);
        shape.setName(std::move(name));
        return shape;
    }

    // The group's scale and rotation also act on the boxes inside it, so their place on screen
    // differs from their own position.
    static Group& placedGroup(Vec2 position, double scale, double rotation) {
        auto& group = stage().add<Group>();
        group.setPosition(position);
        group.setScale(scale);
        group.setRotation(rotation);
        return group;
    }
};

TEST_F(DisplayExtTest, FitsByEveryMode) {
    using enum ZoomMode;
    // For a box of 100 by 50 in an area of 50 by 200 the ratios are 0.5 across and 4 down.
    // LetterBox takes the smaller, ZoomEven the larger and ZoomStretch both. The Clamp modes do
    // not enlarge, so ClampToHeight gives 1 where ZoomToHeight gives 4.
    const std::pair<ZoomMode, Vec2> cases[] = {
        {LetterBox, {0.5, 0.5}},    {ZoomEven, {4, 4}},      {ZoomStretch, {0.5, 4}},   {Clamp, {0.5, 0.5}},
        {ClampToWidth, {0.5, 0.5}}, {ClampToHeight, {1, 1}}, {ZoomToWidth, {0.5, 0.5}}, {ZoomToHeight, {4, 4}},
    };
    auto& shape = box(stage());
    for (const auto& [mode, scale] : cases) EXPECT_EQ(getObjectScaleValue(shape, {50, 200}, mode).scale, scale);
    // The box already fits into 500 by 500, and an empty group has no size to scale by, so neither
    // changes.
    EXPECT_FALSE(getObjectScaleValue(shape, {500, 500}, Clamp).changes);
    EXPECT_FALSE(getObjectScaleValue(stage().add<Group>(), {500, 500}).changes);

    shape.setScale(4);
    // The new scale replaces the old 4 and is not multiplied with it: 200 / 100 is 2 and 200 / 50
    // is 4, and the smaller one is set.
    zoomObject(shape, {200, 200});
    EXPECT_EQ(shape.xScale(), 2);
    EXPECT_THAT(addFullScreenColorBackground(stage(), {}).contentBounds(), IsNear(layout().SCREEN_BOUNDS));
}

TEST_F(DisplayExtTest, OnlyOneFormOfChangeParentMindsTheNewParent) {
    Group& from = placedGroup({300, 100}, 2, 90);
    Group& to = placedGroup({-40, 20}, 0.5, 30);
    auto &kept = box(from, {10, 20}), &rebased = box(from, {10, 20});
    kept.setAnchor({0, 1});
    const Rect before = kept.contentBounds();

    // This form keeps the box where it is on screen, so its own values make up for the new parent:
    // scale 2 / 0.5 is 4 and rotation 90 - 30 is 60.
    display::changeParent(kept, to);
    EXPECT_THAT(kept.contentBounds(), IsNear(before));
    EXPECT_EQ(kept.scaleXY(), (Vec2{4, 4}));
    EXPECT_EQ(kept.rotation(), 60);

    // This form sets the box's values from the old parent alone. (10, 20) doubled and turned by 90
    // degrees is (-40, 20), and with (300, 100) added that gives (260, 120). Rotation 90 and scale
    // 2 add up to 92.
    changeParent(rebased, to);
    EXPECT_THAT(rebased.position(), IsNear(Vec2{260, 120}));
    EXPECT_EQ(rebased.rotation() + rebased.xScale(), 92);
}

TEST_F(DisplayExtTest, OnlyOneFormOfWorldScaleCountsTheStage) {
    auto& shape = box(placedGroup({5, 5}, 2, 10), {1, 2});
    stage().setScale(0.5);
    // The group's scale of 2 counts in both forms; the stage's 0.5 only in the second.
    EXPECT_EQ(getWorldScale(shape), (Vec2{2, 2}));
    EXPECT_EQ(display::getWorldScale(shape), (Vec2{1, 1}));
    // The positions are simply added, (5, 5) and (1, 2), without the group's scale or rotation.
    EXPECT_EQ(getOffsetFromParent(shape), (Vec2{6, 7}));
}

TEST_F(DisplayExtTest, ResettingTheCentreMovesNothingOnScreen) {
    Group& group = placedGroup({300, 100}, 2, 90);
    auto& shape = box(group, {200, 40});
    // The second box lies far to one side, so the boxes are not centred on the group's origin
    // beforehand.
    box(group, {500, -80});
    const Rect before = shape.contentBounds();
    display::resetGroupCenter(group);
    EXPECT_THAT(shape.contentBounds(), IsNear(before));
    EXPECT_THAT(getWorldPos(group), IsNear(group.localToContent()));
}

TEST_F(DisplayExtTest, TreesAreCancelledAndEmptiedFromTheLeaves) {
    auto &root = stage().add<Group>(), &inner = root.add<Group>();
    inner.setName("inner");
    box(inner, {}, "a");
    box(root, {}, "b");
    std::vector<std::string> cancelled, removed;
    allChildren(root, [&](DisplayObject& object) {
        object.onTouch([&](const TouchEvent& event) { return cancelled.push_back(event.target->name()), true; });
        // The replacement calls removeSelf() itself, and that inner call does the actual removal:
        // each name is recorded once.
        aliasRemoveSelf(object, [&] { removed.push_back(object.name()), object.removeSelf(); });
    });
    // Counts the two boxes but not the inner group.
    EXPECT_EQ(getDisplayObjectsNum(root), 2);

    cancelAllTouchEvent(root);
    removeAllEvent(root);
    // With the listeners gone this second round adds nothing to the list.
    cancelAllTouchEvent(root);
    // Children come before their parent, first child first, and the unnamed root is last.
    // removeAllChildren() below also starts from the leaves but goes from the last child to the
    // first, and spares the root.
    EXPECT_THAT(cancelled, ElementsAre("a", "inner", "b", ""));

    removeAllChildren(root);
    EXPECT_THAT(removed, ElementsAre("b", "a", "inner"));
    EXPECT_FALSE(root.isRemoved());
}

TEST_F(DisplayExtTest, SortingAGroupIsStable) {
    auto& group = stage().add<Group>();
    // Two pairs share a height, and within each pair x shows the order in which the boxes were
    // added.
    for (const Vec2 position : {Vec2{1, 9}, {2, 3}, {3, 9}, {4, 3}}) box(group, position);
    sortGroup(group, [](DisplayObject& a, DisplayObject& b) { return a.y() < b.y(); });
    EXPECT_THAT(childPositions(group), ElementsAre(Vec2{2, 3}, Vec2{4, 3}, Vec2{1, 9}, Vec2{3, 9}));
}

TEST_F(DisplayExtTest, BodiesAreWeighedAndStripped) {
    physics().start();
    auto& group = stage().add<Group>();
    auto &light = box(group, {0, 0}), &heavy = box(group.add<Group>(), {400, 0});
    physics().addBody(light, BodyType::Dynamic, {Fixture{.density = 1}});
    physics().addBody(heavy, BodyType::Dynamic, {Fixture{.density = 3}});
    // Both boxes have the same area, so density decides: (0 * 1 + 400 * 3) / 4 is 300. The heavy
    // one sits in a nested group, so getAllChildren() has to reach below the first level.
    EXPECT_THAT(getMassCenter(getAllChildren(group)), IsNear(Vec2{300, 0}, 0.01));
    removeAllChildrenPhysics(group);
    // Once the bodies are stripped there is no mass left to average, which is an error and not a
    // position.
    EXPECT_THROW(getMassCenter(getAllChildren(group)), Error);
}

TEST_F(DisplayExtTest, MarksGoAwayAndTheMeterStaysOnTop) {
    showMemoryUsageOnScreenTop();
    showMemoryUsageOnScreenTop();
    rangeDisplay({0, 0, 10, 10});
    pointDisplay({5, 5});
    lineDisplay({0, 0}, {5, 5});
    EXPECT_EQ(timers().activeCount(), 0) << "the marks keep time apart from the app's timers";
    // Long enough for the range, point and line marks to have gone.
    wait(3100ms);
    box(stage());
    step();
    // The box and a single meter remain although the meter was asked for twice. The box was added
    // later, yet after a step the meter is above it again.
    ASSERT_EQ(stage().numChildren(), 2);
    EXPECT_THAT(stage().child(1).as<Text>()->text(),
                testing::MatchesRegex(R"(system:[0-9]+KB texture:0\.000MB objects:[0-9]+ FPS: [0-9]+)"));
}

}  // namespace
}  // namespace dz
