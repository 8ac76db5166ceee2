/*
 * Drives the engine frame by frame and checks when timers, tweens, signals and frame listeners
 * call back. The tests lean on a fixed frame of a sixtieth of a second, about 16.7 ms, so delays
 * shorter than that fall due together in one frame. Several callbacks destroy what they were
 * called from, an owner, a signal or a tween's object, and the rest of that frame has to cope.
 */
#include "engine/time/timers.h"
#include "engine/time/tweens.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using TimeTest = EngineTest;

// The timer removes the object in the middle of the frame, yet its finalize signal comes last:
// removal is only completed once the other steps have run.
TEST_F(TimeTest, AFrameRunsItsStepsInOrder) {
    std::string order;
    Group& object = stage().add<Group>();
    object.finalizeSignal().connect(owner, [&] { order += "finalize"; });
    engine().onFrame(owner, [&] { order += "frame "; });
    engine().onPhase(Phase::Physics).connect(owner, [&] { order += "physics "; });
    timers().after(owner, 0ms, [&] {
        order += "timer ";
        object.removeSelf();
    });
    tweens().add(object, {.time = 0ms, .onComplete = [&] { order += "tween "; }});
    touches().onTouch.connect(owner, [&](const TouchEvent&) {
        order += "touch ";
        return true;
    });
    press({});
    EXPECT_EQ(order, "touch tween timer physics frame finalize");
}

// The 1 ms timer fires once in each of the 600 frames, not 10000 times. The 25 ms one spans a
// frame and a half: counted from when it was due it fires 400 times, but counted from the frame it
// fired in it would slip to every second frame, 300 times.
TEST_F(TimeTest, TimersFireInDueOrderOnceAFrameWithoutDrift) {
    std::vector<int> order;
    for (const int delay : {9, 3, 6}) timers().after(owner, Millis(delay), [&, delay] { order.push_back(delay); });
    int fast = 0, slow = 0;
    timers().every(owner, 1ms, [&](const TimerEvent& event) { fast = event.count; });
    timers().every(owner, 25ms, [&](const TimerEvent& event) { slow = event.count; });
    wait(10s);
    EXPECT_THAT(order, ElementsAre(3, 6, 9));
    EXPECT_EQ(fast, 600);
    EXPECT_EQ(slow, 400);
}

// 300 ms remain, which is 18 frames: 17 steps make about 283 ms and must not fire it, the next one
// does. The second spent paused does not count.
TEST_F(TimeTest, APausedTimerKeepsItsRemainingTime) {
    bool hasFired = false;
    const Timer timer = timers().after(owner, 500ms, [&] { hasFired = true; });
    wait(200ms);
    EXPECT_NEAR(timer.pause().count(), 300, 1e-6);
    EXPECT_EQ(timer.pause(), 0ms);
    wait(1s);
    timer.resume();
    step(17);
    EXPECT_FALSE(hasFired);
    step();
    EXPECT_TRUE(hasFired);
}

// Both timers are due in the first frame, so the second is already due when the first destroys
// their owner.
TEST_F(TimeTest, ACallbackMayDestroyItsOwnerAndWithItWhatIsDueNext) {
    auto doomed = std::make_unique<Owner>();
    timers().every(*doomed, 1ms, [&](const TimerEvent&) { doomed.reset(); });
    timers().after(*doomed, 2ms, [] { ADD_FAILURE(); });
    engine().onFrame(*doomed, [] { ADD_FAILURE(); });
    step(2);
    EXPECT_EQ(timers().activeCount(), 0);
}

// Replacing the subscription drops a listener that the running emit has not reached, and adds one
// that must wait for the next round. In round 2 the signal itself goes while it is still emitting.
TEST_F(TimeTest, ASignalMayBeChangedOrDestroyedByItsListeners) {
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> calls;
    Subscription second;
    signal->connect(owner, [&](int round) {
        calls.push_back(round);
        second = signal->connect([](int) { ADD_FAILURE(); });
        if (round == 2) signal.reset();
    });
    second = signal->connect([](int) { ADD_FAILURE(); });
    signal->emit(1);
    signal->emit(2);
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(TimeTest, TweenModesReadTheirStartWhenTheDelayEnds) {
    struct Case {
        TweenMode mode;
        double halfWay, end;
    };
    // The start is the 20 set during the delay, not the 10 from before it. To runs from 20 to 100,
    // By from 20 to 20 + 100, and From back to the 10 held when it was added, so halfway is (20 +
    // 10) / 2 = 15.
    for (const Case& c : {Case{TweenMode::To, 60, 100}, {TweenMode::By, 70, 120}, {TweenMode::From, 15, 10}}) {
        Group& object = stage().add<Group>();
        object.setX(10);
        tweens().add(object, {.time = 200ms, .delay = 100ms, .x = 100, .mode = c.mode});
        EXPECT_EQ(object.x(), c.mode == TweenMode::From ? 100 : 10);
        object.setX(20);
        wait(200ms);
        EXPECT_NEAR(object.x(), c.halfWay, 1e-6);
        wait(100ms);
        EXPECT_EQ(object.x(), c.end);
    }
}

// Three iterations have two repeats between them. Only the first tween completes: the second is
// cancelled, and the third loses its object in its own update.
TEST_F(TimeTest, TweensRepeatAndCompleteOnceUnlessCancelledOrOrphaned) {
    Group &kept = stage().add<Group>(), &removed = stage().add<Group>();
    int repeats = 0, completions = 0;
    const Callback count = [&] { ++completions; };
    tweens().add(kept, {.time = 100ms, .y = 1, .iterations = 3, .onRepeat = [&] { ++repeats; }, .onComplete = count});
    tweens().add(kept, {.time = 100ms, .onComplete = count}).cancel();
    tweens().add(removed, {.time = 0ms, .onUpdate = [&](double) { removed.removeSelf(); }, .onComplete = count});
    wait(300ms);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completions, 1);
}

// An unknown name gives the progress back unchanged, and the elastic and back curves overshoot 1
// on their way.
TEST(Easing, GivesKnownValuesByName) {
    const std::tuple<const char*, double, double> cases[] = {
        {"inQuad", 0.5, 0.25},        {"outQuad", 0.5, 0.75},   {"inOutCubic", 0.25, 0.0625},
        {"outInQuad", 0.25, 0.375},   {"outBack", 0.5, 1.0877}, {"outBounce", 0.5, 0.7656},
        {"outElastic", 0.15, 1.3536}, {"outElastic", 1, 1},     {"continuousLoop", 0.75, 0.5},
        {"no such thing", 0.3, 0.3}};
    for (const auto& [name, progress, share] : cases) EXPECT_NEAR(Easing::named(name)(progress), share, 1e-4) << name;
}

TEST_F(TimeTest, AnErrorInACallbackBecomesAnEventAndTheFrameGoesOn) {
    std::string message;
    bool hasGoneOn = false;
    engine().onUnhandledError.connect(owner, [&](const std::string& text) {
        message = text;
        return true;
    });
    // Both timers fall due in the same frame, so the second shows that the error did not cut the
    // timer step short.
    timers().after(owner, 1ms, [] { fail("no picture {}", "a.png"); });
    timers().after(owner, 2ms, [&] { hasGoneOn = true; });
    step();
    EXPECT_EQ(message, "no picture a.png");
    EXPECT_TRUE(hasGoneOn);
}

}  // namespace
}  // namespace dz
