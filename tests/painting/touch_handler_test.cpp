/*
 * Drives the touch listeners with a simulated finger: brush strokes, a plain drag, a scrolling
 * strip, puzzle pieces and bugs dragged onto each other. Each fixture builds a small scene,
 * attaches the listener to it and records its callbacks in counters or a list of points. Nearly
 * all tests press, step, move, lift and step again, then wait a little over 200 ms where a piece,
 * bug or strip has to travel to its place. Several end by checking that the listener has let go of
 * the finger, since a kept focus would swallow later touches.
 */
#include "painting/touch_handler.h"

#include "config/layout.h"
#include "engine/display/container.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/input/touches.h"
#include "engine/time/timers.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using namespace touch_handler;

class TouchHandlerTest : public EngineTest {
protected:
    // Records instead of painting: each point to be stamped goes into `stamps`. The callbacks and
    // the flag point back into the fixture, so a surface must not outlive it.
    DrawingSurface surface(double diameter) {
        return {.group = pad,
                .canvasFlags = {&stopped},
                .getBrushSize = [diameter] { return diameter; },
                .onDrawEvent = [this](Vec2 point) { stamps.push_back(point); },
                .invalidate = [this] { ++invalidations; }};
    }

    // Large enough that every touch of these tests lands on it.
    RectShape& pad = stage().add<RectShape>(Vec2{4000, 4000});
    std::vector<Vec2> stamps;
    int invalidations = 0;
    bool stopped = false;
};

TEST_F(TouchHandlerTest, TheBezierListenerWaitsForMoreThanFourUnitsAndCountsItsSteps) {
    StrokeListener& listener = touch_handler::addCanvasTouchListener(surface(10));
    press({0, 0});
    step();
    EXPECT_EQ(stamps.size(), 1u);
    EXPECT_TRUE(stopped) << "the other canvases wait while this one draws";
    // More than 4 units away in a straight line, but not more than 4 on either axis, so it draws
    // nothing.
    moveTo({4, 4});
    EXPECT_EQ(stamps.size(), 1u);
    // The segment ends at the midpoint of the last two points, so its length is 4.1 / 2 = 2.05.
    // The steps are the smaller of a and b plus one: 1 + 1 = 2.
    moveTo({4.1, 0});
    EXPECT_GT(stamps.size(), 1u);
    EXPECT_EQ(listener.MAX_STEPS, 2) << "a = ceil(0.4 x 2.05) = 1, b = 2";
    // From the midpoint 2.05 to the midpoint (4.1 + 100) / 2 = 52.05 makes 50 units; the smaller
    // count is 20, hence 21 steps.
    moveTo({100, 0});
    EXPECT_EQ(listener.MAX_STEPS, 21) << "a segment of 50: a = 20, b = 25";
    lift();
    step();
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(listener.lastP);
    EXPECT_FALSE(touches().focusOf(1));
}

TEST_F(TouchHandlerTest, TheLinearListenerTrailsSmallStampsAndReachesTheFingerWithLargeOnes) {
    struct Case {
        double diameter;
        std::size_t count;
        double last;
    };
    // For a move of 100 units, a diameter of 10 gives 40 stamps that get only 40 units along,
    // while a diameter of 50 gives 10 stamps that cover the whole way.
    for (const Case& each : {Case{10, 40, 40}, Case{50, 10, 100}}) {
        StrokeListener listener(surface(each.diameter), StrokeListener::Kind::Linear);
        press({0, 0});
        step();
        // This short move sets the starting point at x = 1. The stamps so far are then dropped, so
        // the count covers the long move alone.
        moveTo({1, 0});
        stamps.clear();
        moveTo({101, 0});
        ASSERT_EQ(stamps.size(), each.count) << each.diameter;
        EXPECT_NEAR(stamps.back().x, 1 + each.last, 1e-9) << each.diameter;
        lift();
        step();
    }
}

TEST_F(TouchHandlerTest, ACancelledDragLetsGoOfTheFingerWithoutARelease) {
    auto& box = stage().add<RectShape>(Vec2{100, 100});
    touch_handler::DragEvent& drag = touch_handler::addDragEvent(box);
    int released = 0;
    drag.onRelease = [&released](const TouchEvent&) { ++released; };
    press({0, 0});
    step();
    moveTo({30, 10});
    EXPECT_EQ(box.position(), Vec2(30, 10));
    touches().cancel(0);
    step();
    EXPECT_FALSE(drag.isFocus);
    EXPECT_FALSE(touches().focusOf(1));
    EXPECT_EQ(released, 0);
    // The cancel left the box at (30, 10). With the drag removed, the same gesture must no longer
    // move it.
    drag.removeDragEvent();
    press({30, 10});
    step();
    moveTo({60, 10});
    EXPECT_EQ(box.position(), Vec2(30, 10));
}

TEST_F(TouchHandlerTest, TheAdaptiveArcStartsAndEndsOnTheCurveAndBendsWithMorePoints) {
    // Calls the curve directly, without touches: `lastP` is the start, and the call moves it to
    // the end. The points come back as a copy, so `bent` survives the clearing done by the next
    // call.
    const auto arc = [this](Vec2 control) {
        StrokeListener listener(surface(10), StrokeListener::Kind::Bezier);
        stamps.clear();
        listener.lastP = Vec2{0, 0};
        listener.quadraticBezier1(control, {100, 0});
        EXPECT_THAT(*listener.lastP, IsNear(Vec2{100, 0}));
        return stamps;
    };
    EXPECT_EQ(arc({50, 0}).size(), 2u) << "a straight arc needs its ends alone";
    const std::vector<Vec2> bent = arc({50, 80});
    ASSERT_GT(bent.size(), 20u);
    EXPECT_THAT(bent.front(), IsNear(Vec2{0, 0}));
    EXPECT_THAT(bent.back(), IsNear(Vec2{100, 0}));
    for (std::size_t i = 1; i < bent.size(); ++i) {
        // Each chord's midpoint lies on the curve within a fraction of a unit.
        const Vec2 mid = (bent[i] + bent[i - 1]) * 0.5;
        double nearest = 1e9;
        // The start of the curve is the origin, so its term drops out of the formula. Near the
        // ends the curve covers about 189 units per unit of t, which puts these samples some 0.019
        // apart; a coarser step could break the 0.01 limit by itself.
        for (double t = 0; t <= 1; t += 1e-4) {
            const Vec2 on = Vec2{50, 80} * (2 * t * (1 - t)) + Vec2{100, 0} * (t * t);
            nearest = std::min(nearest, on.distanceTo(mid));
        }
        ASSERT_LT(nearest, 0.01) << i;
    }
    EXPECT_GT(arc({50, 400}).size(), bent.size()) << "a sharper bend takes more points";
}

class ScrollStripTest : public EngineTest {
protected:
    /// A strip of 1000 in a window of 400 by 400: it may lie from -300 to 300 on either axis.
    ScrollStripTest() { window.add<RectShape>(Vec2{1000, 1000}, Color{1, 1, 1, 0.1}); }
    // `frame` must stay above `window`: members are built in this order, and both exist before the
    // constructor adds the strip.
    Container& frame = stage().add<Container>(Vec2{400, 400});
    Group& window = frame.add<Group>();
};

TEST_F(ScrollStripTest, BeyondAnEndTheStripFollowsByHalfAndIsPulledBackWithoutGliding) {
    ScrollStrip& strip = touch_handler::addTableViewTouchListener(window, ScrollStrip::Direction::Horizontal);
    EXPECT_THAT(strip.sliderBoundary, IsNear(Rect{-300, -300, 300, 300}));
    press({0, 0});
    step();
    moveTo({100, 0});
    EXPECT_DOUBLE_EQ(window.x(), 100);
    moveTo({250, 0});
    // This move of 150 would end at 400, past the limit of 300, so it counts half: 250 + 75 = 325.
    moveTo({400, 0});
    EXPECT_DOUBLE_EQ(window.x(), 325) << "half of the way past 300";
    lift();
    step();
    wait(Millis(210));
    EXPECT_NEAR(window.x(), 300, 1e-9);
    EXPECT_FALSE(strip.slideAuto.isActive());
    // A second wait shows that the strip rests at its limit and no late glide sets in.
    wait(Millis(300));
    EXPECT_NEAR(window.x(), 300, 1e-9);
    EXPECT_FALSE(touches().focusOf(1));
}

TEST_F(ScrollStripTest, ALetGoStripGlidesOnAndSlowsToAStop) {
    for (const auto direction : {ScrollStrip::Direction::Horizontal, ScrollStrip::Direction::Vertical}) {
        const bool vertical = direction == ScrollStrip::Direction::Vertical;
        const auto along = [vertical](double at) { return vertical ? Vec2{0, at} : Vec2{at, 0}; };
        const auto position = [&] { return vertical ? window.y() : window.x(); };
        // Both directions use the same window, so the second run must start from the middle again.
        window.setPosition({});
        ScrollStrip& strip = touch_handler::addTableViewTouchListener(window, direction);
        press(along(0));
        step();
        moveTo(along(-20));
        moveTo(along(-40));
        lift();
        step();
        EXPECT_TRUE(strip.slideAuto.isActive());
        wait(Millis(1000));
        EXPECT_FALSE(strip.slideAuto.isActive());
        const double speed = -20 / FRAME_TIME.count();
        // The speed falls from tick to tick, and 1 + 0.95 + ... + 0.05 adds up to 10.5. With 15
        // for each tick that makes 15 x 10.5 = 157.5 times the starting speed, on top of the -40
        // already dragged.
        EXPECT_NEAR(position(), -40 + 157.5 * speed, 1) << "twenty ticks, each slower by a twentieth";
    }
}

TEST_F(ScrollStripTest, ATapStartsNoGlideAndTheFirstMoveUndoesAPressedChild) {
    ScrollStrip& strip = touch_handler::addTableViewTouchListener(window, ScrollStrip::Direction::Vertical);
    press({0, 0});
    step();
    lift();
    step();
    EXPECT_FALSE(strip.slideAuto.isActive());
    int resets = 0;
    // Stands in for a child pressed inside the strip. It is reset once although two moves follow,
    // because the first move also drops it.
    strip.focusChild = StripChild{.reset = [&resets] { ++resets; }};
    press({0, 0});
    step();
    moveTo({0, 10});
    moveTo({0, 20});
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(strip.focusChild) << "the vertical strip forgets the child";
    lift();
    step();
}

class PuzzleTest : public EngineTest {
protected:
    RectShape& piece(const std::string& name, Vec2 at) {
        RectShape& shape = stage().add<RectShape>(Vec2{50, 50});
        shape.setPosition(at);
        RectShape& outline = stage().add<RectShape>(Vec2{50, 50}, Color{0, 0, 0, 0.2});
        // The piece finds its box by `name` in the board's `edgeByName`, so the names used here
        // must match the ones the fixture enters.
        touch_handler::moveTouch(shape, {.name = name, .originalSize = {50, 50}, .tiedEdge = outline}, board,
                                 [this] { ++allPlaced; });
        return shape;
    }
    PuzzleTest() {
        PuzzleBoard& places = board.attach<PuzzleBoard>();
        places.edgeByName = {{"a", Rect{100, 100, 200, 200}}, {"b", Rect{-200, 100, -100, 200}}};
        // Counts the pieces still to be placed: it drops by one at each snap, and `allPlaced` is
        // called when the last one is in.
        places.count = 2;
    }
    Group& board = stage().add<Group>();
    int allPlaced = 0;
};

TEST_F(PuzzleTest, PiecesSnapIntoTheirBoxesOrGoBackAndTheLastCallsOnce) {
    RectShape& a = piece("a", {-300, 300});
    RectShape& b = piece("b", {300, 300});
    press({-300, 300});
    step();
    // Exactly on the left edge of the box, which runs from 100 to 200; the piece then travels on
    // to the centre, (150, 150).
    moveTo({100, 150});
    EXPECT_EQ(board.alpha(), 1) << "the board shows while a piece is dragged";
    lift();
    step();
    EXPECT_EQ(board.alpha(), 0);
    wait(Millis(210));
    EXPECT_THAT(a.position(), IsNear(Vec2{150, 150})) << "its origin on the box's edge counts as inside";
    EXPECT_FALSE(a.find<PuzzlePiece>()->tiedEdge->isVisible());
    EXPECT_EQ(board.find<PuzzleBoard>()->count, 1);
    drag({150, 150}, {0, 0});
    wait(Millis(210));
    EXPECT_THAT(a.position(), IsNear(Vec2{150, 150})) << "a placed piece stays";

    // Outside its box, the piece keeps its x of 500 and goes down until its lower edge meets the
    // screen's: half of its height of 50 is 25.
    drag({300, 300}, {500, 0});
    wait(Millis(210));
    EXPECT_THAT(b.position(), IsNear(Vec2{500, layout().B - 25})) << "back to the bottom of the screen";
    EXPECT_EQ(allPlaced, 0);
    // Dropped right on the centre of its box, and still the call comes only after the travelling
    // time has passed.
    drag(b.position(), {-150, 150});
    EXPECT_EQ(allPlaced, 0) << "not before the snap";
    wait(Millis(210));
    EXPECT_EQ(allPlaced, 1);
    EXPECT_FALSE(touches().focusOf(1));
}

class BugTest : public EngineTest {
protected:
    // Every bug gets the same speed, bounds and scare delay, so the tests differ only in kind and
    // place.
    RectShape& bug(const std::string& kind, Vec2 at) {
        RectShape& shape = bugs.add<RectShape>(Vec2{40, 40});
        shape.setPosition(at);
        touch_handler::addBugTouch(shape,
                                   {.speed = {3, 1},
                                    .nameId = kind,
                                    .resetCounter = [this] { ++resets; },
                                    .clampBoundary = {-400, -400, 400, 400},
                                    .scared_timer_delay = 90},
                                   bugs, {.garbageGroup = garbage, .counter = &counter});
        return shape;
    }
    Group& bugs = stage().add<Group>();
    Group& garbage = stage().add<Group>();
    BugCounter counter{.text = stage().add<Text>(TextOptions{.text = "x0", .fontSize = 40})};
    int resets = 0;
};

TEST_F(BugTest, ABugDroppedOnItsKindGoesWithItAndOnAnotherWandersOn) {
    RectShape& red = bug("red", {-200, 0});
    RectShape& blue = bug("blue", {0, 0});
    RectShape& red2 = bug("red", {200, 0});

    press({-200, 0});
    step();
    // A held bug stands still; its old speed of (3, 1) comes back after a failed drop.
    EXPECT_EQ(red.find<Bug>()->speed, Vec2{});
    moveTo({0, 5});
    lift();
    step();
    const Bug& dropped = *red.find<Bug>();
    EXPECT_EQ(dropped.speed, Vec2(3, 1)) << "another kind: on its way again";
    EXPECT_FALSE(dropped.loseTheFreedom);
    EXPECT_EQ(dropped.scared_timer, 90);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(counter.count, 0);

    // The red and the blue bug now overlap here. The press has to take the red one, although it
    // was added before the blue, or the pair below would not match.
    press({0, 5});
    step();
    moveTo({190, 10});
    lift();
    step();
    // A matched pair counts once, not once for each bug.
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(counter.text->text(), "x1");
    EXPECT_FALSE(red.isVisible());
    EXPECT_FALSE(red2.isVisible());
    EXPECT_EQ(red.parent(), &garbage);
    EXPECT_EQ(red2.parent(), &garbage);
    EXPECT_EQ(blue.parent(), &bugs);
    wait(Millis(250));
    EXPECT_NEAR(counter.text->xScale(), 1, 1e-9) << "the pulse is over";
}

TEST_F(BugTest, ABugDroppedAtTheEdgeIsBroughtBackInsideBeforeItWandersOn) {
    RectShape& lone = bug("red", {300, 0});
    press({300, 0});
    step();
    // Half of the bug's 40 units puts its right edge at 415, past the bound of 400. It is brought
    // back until that edge is at 395, and it gets its speed only when it has arrived.
    moveTo({395, 0});
    lift();
    step();
    EXPECT_EQ(lone.find<Bug>()->speed, Vec2{}) << "not yet";
    wait(Millis(210));
    EXPECT_NEAR(lone.contentBounds().xMax, 395, 1e-6) << "5 units inside";
    EXPECT_EQ(lone.find<Bug>()->speed, Vec2(3, 1));
}

}  // namespace
}  // namespace dz
