/*
 * Places boxes with the alignment helper and compares their bounds or positions with the frame
 * they were aligned to. That frame is the screen for a child of the stage or of the registered
 * scene view, the parent's bounds for a child of another group, and a reference shape where one is
 * passed. Margins push inwards from the named edge. The last test covers flips, which scale
 * through zero in two timed phases.
 */
#include "graphics/layout/magnet.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "graphics/layout/flip.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class MagnetTest : public EngineTest {
protected:
    RectShape& box(Group& parent, Vec2 anchor) {
        auto& shape = parent.add<RectShape>(Vec2{80, 50});
        shape.setAnchor(anchor);
        return shape;
    }

    Magnet& m = magnet();
};

TEST_F(MagnetTest, EdgesOfTheScreenAreFlushAtAnyAnchor) {
    const Rect screen = Rect::at(m.screenOrigin(), m.screenSize());
    for (const Vec2 anchor : {Vec2{0, 0}, Vec2{0.5, 0.5}, Vec2{1, 1}, Vec2{0.2, 0.9}}) {
        RectShape& shape = box(stage(), anchor);
        m.right(shape);
        m.bottom(shape, 10);
        EXPECT_NEAR(shape.contentBounds().xMax, screen.xMax, 1e-9) << anchor.x;
        EXPECT_NEAR(shape.contentBounds().yMax, screen.yMax - 10, 1e-9) << anchor.y;
        m.topLeft(shape, 5, 7);
        EXPECT_THAT(shape.contentBounds().topLeft(), IsNear(screen.topLeft() + Vec2{5, 7}));
        shape.removeSelf();
    }
}

TEST_F(MagnetTest, InsideAParentOrAReferenceTheFrameIsTheirs) {
    auto& parent = stage().add<Group>();
    parent.add<RectShape>(Vec2{300, 200});
    RectShape& shape = box(parent, {0.5, 0.5});
    shape.setSize({60, 50});
    EXPECT_TRUE(m.isRelativeToParent(shape));
    m.top(shape);
    // The parent spans -150 to 150 by -100 to 100, so the box, 50 high and anchored at its middle,
    // sits at -100 + 25.
    EXPECT_EQ(shape.y(), -75);
    m.bottomRight(shape, 10, 0);
    EXPECT_THAT(shape.position(), IsNear(Vec2{150 - 10 - 30, 75}));
    RectShape& corner = box(parent, {1, 0});
    m.bottomLeft(corner, 0, 0);
    EXPECT_NEAR(corner.contentBounds().xMin, -150, 1e-9);
    EXPECT_NEAR(corner.contentBounds().yMax, 100, 1e-9);

    const auto& reference = stage().add<RectShape>(Vec2{1000, 40});
    RectShape& loose = box(stage(), {0, 1});
    EXPECT_FALSE(m.isRelativeToParent(loose));
    m.centerRight(loose, 0, 3, &reference);
    // The right edge meets the reference's at 500; with the anchor at the left, x is that less the
    // width 80.
    EXPECT_THAT(loose.position(), IsNear(Vec2{500 - 80, 3}));

    // Sized first, and so kept within the parent, whose size it is part of.
    shape.setPosition({});
    // Margins run top, right, bottom, left: 300 - 40 - 20 leaves 240 wide and 200 - 10 - 30 leaves
    // 160 high.
    m.snapToParent(shape, 10, 20, 30, 40);
    EXPECT_THAT(shape.contentBounds(), IsNear(Rect::at(Vec2{-150 + 40, -100 + 10}, {240, 160})));
}

TEST_F(MagnetTest, TheSceneViewCountsAsTheScreen) {
    auto& view = stage().add<Group>();
    RectShape& shape = box(view, {0.5, 0.5});
    EXPECT_TRUE(m.isRelativeToParent(shape));
    m.sceneView = [&view] { return &view; };
    EXPECT_FALSE(m.isRelativeToParent(shape));
    m.center(shape, 4, -4);
    EXPECT_THAT(shape.position(), IsNear(layout().center() + Vec2{4, -4}));
    // The callback refers to a group made by this test, so it is taken off again before the test
    // ends.
    m.sceneView = {};
}

TEST_F(MagnetTest, AlignToCallsAnOperationByName) {
    RectShape& shape = box(stage(), {0.5, 0.5});
    shape.setPosition({123, 456});
    EXPECT_FALSE(m.alignTo("sideways", shape, 1, 2, 3));
    EXPECT_THAT(shape.position(), IsNear(Vec2{123, 456}));
    EXPECT_TRUE(m.alignTo("topCenter", shape, 0, 12));
    EXPECT_THAT(shape.position(), IsNear(Vec2{layout().CX, m.screenOrigin().y + 12 + 25}));
    EXPECT_EQ(m.getPercentX(50), m.screenSize().x / 2);
    EXPECT_EQ(m.getPercentY(10), m.screenSize().y / 10);
}

TEST_F(MagnetTest, FlipsEndMirroredAfterTwoPhases) {
    RectShape& shape = box(stage(), {0.5, 0.5});
    shape.setXScale(-2);
    bool done = false;
    // Each phase takes the full 100 ms: -2 to 0, then 0 to 1, so the flip lasts 200 ms in all.
    flip::flipX(shape, 1, 100ms, [&] { done = true; });
    wait(150ms);
    // On its way out the other side.
    EXPECT_GT(shape.xScale(), 0);
    EXPECT_LT(shape.xScale(), 1);
    EXPECT_FALSE(done);
    wait(150ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(shape.xScale(), 1);

    flip::flipY(shape, 3, 50ms);
    wait(200ms);
    // The argument gives only the size; the sign is the opposite of the current one, so the next
    // call returns to 3.
    EXPECT_EQ(shape.yScale(), -3);
    flip::flipY(shape, 3, 50ms);
    wait(200ms);
    EXPECT_EQ(shape.yScale(), 3);
}

}  // namespace
}  // namespace dz
