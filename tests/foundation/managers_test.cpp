/*
 * Runs timers, tweens, entrances, signals and the log through the managers that hold groups of
 * them. Callbacks add letters to `calls`, whose text then shows which of them came, how often and
 * in what order; an 'x' stands for one that must not come. The tests let engine time pass with
 * wait and check afterwards. Several act on a manager from inside one of its own callbacks, which
 * has to leave it usable.
 */
#include "foundation/display/node.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/signals/signals_manager.h"
#include "foundation/time/entrances.h"
#include "foundation/time/timer_manager.h"
#include "foundation/time/transition_manager.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class ManagersTest : public EngineTest {
protected:
    // The callback keeps a pointer to the fixture, so it must not run after the test has ended.
    Callback note(char letter) {
        return [this, letter] { calls += letter; };
    }

    // Members are destroyed in reverse order, so both managers are gone before `calls`, which
    // their callbacks write to.
    std::string calls;
    Node& node = stage().add<Node>();
    TimerManager timerMgr;
    TransitionManager transMgr;
};

TEST_F(ManagersTest, TimersPauseAndResumeTogether) {
    timerMgr.setTimeout(100ms, note('a'));
    timerMgr.setTimeout(150ms, note('b')).pause();
    timerMgr.pauseAll();
    // Pauses do not add up: a single resumeAll undoes both, and also the pause put on the second
    // timer alone.
    timerMgr.pauseAll();
    wait(1s);
    EXPECT_EQ(calls, "");
    timerMgr.resumeAll();
    wait(200ms);
    EXPECT_EQ(calls, "ab");
}

TEST_F(ManagersTest, TimersEndWithTheManagerOrTheirOwner) {
    // Held in an optional so that the manager can be destroyed in mid-test, which must end its
    // timer.
    std::optional<TimerManager> shortLived(std::in_place);
    shortLived->setTimeout(owner, 50ms, note('x'));
    shortLived.reset();
    // Three ways to end a timer are covered: its manager goes, the node its manager belongs to
    // goes, or the node the timer itself was given goes.
    TimerManager ofNode(node);
    ofNode.setTimeout(50ms, note('x'));
    timerMgr.setTimeout(node, 50ms, note('x'));
    node.removeSelf();

    // The condition is asked again every 20 ms, and the note comes once, when it holds.
    timerMgr.peroidCheck(
        20ms, [this] { return engine().now() > 50ms; }, note('a'));
    // The first tick cancels everything, its own interval included, so there is one 'b'. The
    // timeout added next is due at the same moment and must still be dropped.
    timerMgr.setInterval(200ms, [this](const TimerEvent&) { calls += 'b', timerMgr.cancelAll(); });
    timerMgr.setTimeout(200ms, note('x'));
    wait(1s);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(timers().activeCount(), 0);
}

TEST_F(ManagersTest, CancellingFromACompletionLeavesLaterTweensCancellable) {
    // cancelAll comes while the manager is finishing this very tween. The second tween shows that
    // it keeps count correctly afterwards: it is found and cancelled, and x stays at 10.
    transMgr.add(node, {.time = 50ms, .x = 10, .onComplete = [this] { transMgr.cancelAll(); }});
    wait(100ms);
    transMgr.add(node, {.time = 50ms, .x = 20, .onComplete = note('x')});
    EXPECT_TRUE(transMgr.cancelAll());
    wait(100ms);
    EXPECT_EQ(node.x(), 10);
    EXPECT_EQ(calls, "");
}

TEST_F(ManagersTest, CancellingAnIdleManagerEndsItsPause) {
    transMgr.pauseAll();
    // There is nothing to cancel, hence false, but the pause is lifted all the same. That is why
    // pauseAll below finds a running tween and answers true.
    EXPECT_FALSE(transMgr.cancelAll());
    transMgr.add(node, {.time = 50ms, .x = 10});
    EXPECT_TRUE(transMgr.pauseAll());
    wait(100ms);
    EXPECT_EQ(node.x(), 0);
    EXPECT_TRUE(transMgr.resumeAll());
    wait(100ms);
    EXPECT_EQ(node.x(), 10);
}

TEST_F(ManagersTest, CancellingAnObjectSparesOtherTweens) {
    Node& other = stage().add<Node>();
    transMgr.add(node, {.x = 10});
    transMgr.add(node, {.y = 10});
    transMgr.add(other, {.x = 10});
    // Started without transMgr, so cancelling the node there leaves it running. The sum below is
    // 90 from this rotation and 10 from the other node.
    tweens().add(node, {.rotation = 90});
    transMgr.cancel(node);
    wait(1s);
    EXPECT_EQ(node.position(), Vec2{});
    EXPECT_EQ(node.rotation() + other.x(), 100);
}

TEST_F(ManagersTest, APanelGoesInAndOutByTurns) {
    EXPECT_TRUE(objectTransOut(node, {.x = -100, .onComplete = note('x'), .transMgr = &transMgr}));
    // Going in replaces the way out, whose completion then never comes. A second call to go in is
    // refused, so x ends at 100 and not at 500.
    EXPECT_TRUE(objectTransIn(node, {.x = 100, .onComplete = note('a'), .transMgr = &transMgr}));
    EXPECT_FALSE(objectTransIn(node, {.x = 500}));
    wait(350ms);
    EXPECT_EQ(node.x(), 100);
    EXPECT_EQ(calls, "a");
}

TEST_F(ManagersTest, DelayedLoadingFadesInOneAtATime) {
    // The return type has to be written out: a deduced one would drop the reference and return a
    // copy of the child.
    const Builder builder = [this]() -> DisplayObject& { return node.add<Node>(); };
    delayLoad(timerMgr, transMgr, {builder, builder, builder});
    wait(150ms);
    // After 150 ms two of the three are built, and the earlier one is further into its fade.
    ASSERT_EQ(node.numChildren(), 2);
    EXPECT_GT(node.child(0).alpha(), node.child(1).alpha());
    wait(1s);
    EXPECT_EQ(node.child(2).alpha(), 1);
}

TEST_F(ManagersTest, AnEmitSurvivesClearingButSkipsTheCancelled) {
    SignalRegistry<> signals;
    Ticket third;
    // An emit goes on with the listeners it started with, so clearing the registry does not keep
    // the second from its turn, while a cancelled ticket is skipped. The second emit finds nobody.
    signals.registerListener("go", owner, [&] { signals.clearAll(), third.cancel(); });
    signals.registerListener("go", owner, note('a'));
    third = signals.registerListener("go", owner, note('x'));
    signals.emit("go");
    signals.emit("go");
    EXPECT_EQ(calls, "a");
}

TEST_F(ManagersTest, AOneTimeListenerIsGoneBeforeItRuns) {
    SignalsManager<char> game;
    // The listener emits its own signal. Being unregistered before it runs, it is not called again
    // and no 'x' appears.
    game.sigRegisterOnce("on_coin", owner, [&](char letter) { calls += letter, game.sigEmit("on_coin", 'x'); });
    game.sigRegister("other", owner, [&](char) { calls += 'x'; });
    game.signals.emitPattern("^on_", 'a');
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(game.signals.hasRegistered("on_coin"));
}

TEST_F(ManagersTest, ALogLineIsTextWhateverItWasGiven) {
    std::vector<std::string> lines;
    Log log({.name = "Scene"});
    log.setConsole([&](const std::string& line) { lines.push_back(line); });
    log.info("a \xff\xfe byte");
    // The byte e5 begins a character of three bytes and breaks off, so it gives one replacement.
    // Above, ff and fe begin none and give one each.
    log.error("出\xe5");
    EXPECT_THAT(lines, ElementsAre("[INFO][Scene]a \uFFFD\uFFFD byte", "[ERROR][Scene]出\uFFFD"));
}

TEST_F(ManagersTest, LogLinesCarryLevelNameAndPath) {
    std::vector<std::string> lines;
    Log log({.name = "Scene", .debugMode = false});
    log.setConsole([&](const std::string& line) { lines.push_back(line); });
    log.debug("hidden");
    log.info("one");
    log.setDebugMode(true);
    // No line comes from D here, although debug mode is on by now; dump does write one.
    log.D("simulator only");
    log.dump("list=", Json::array({1}));
    log.setShowPath(true);
    log.error("three");
    EXPECT_THAT(lines, ElementsAre("[INFO][Scene]one", "[DUMP][Scene]list=[1]",
                                   MatchesRegex(R"(\[ERROR\]\[Scene\]\[.*managers_test.cpp\]three)")));
}

}  // namespace
}  // namespace dz
