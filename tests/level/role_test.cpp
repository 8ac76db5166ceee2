/*
 * Exercises the action queue, the state machines and a role that owns actions of its own. Requests
 * go into a queue where one action runs while later ones wait, and moving the engine on by wait or
 * step lets the running one end and the next begin. Most callbacks append to one shared text log,
 * so a single comparison shows which of them ran and in what order.
 */
#include "level/context/root_context.h"
#include "level/role/game_role.h"
#include "level/role/system_actions.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct RoleTest : EngineTest {
    // The text is captured by value, so a temporary may be passed. The log is reached through the
    // fixture.
    Callback noting(const std::string& text) {
        return [this, text] { log += text; };
    }
    ActionParams delay(const std::string& name) { return {.time = 200ms, .onAfter = noting(name)}; }

    std::string log;
    // Declared after the log and therefore destroyed before it, so a callback run while the queue
    // goes down would still find the log alive.
    ActionManager queue;
};

// The requests come at 0, 100 and 200 ms, and each stops the delay before it. Left alone, the
// first would end at 200 ms; instead only c runs out, at 400 ms.
TEST_F(RoleTest, ADelayRunsOutUnlessTheRequestSaysStop) {
    for (const char* name : {"a", "b", "c"}) {
        queue.setNextAction("sys.delay", delay(name), DelayAction::STOP);
        wait(100ms);
    }
    EXPECT_EQ(log, "");
    wait(100ms);
    EXPECT_EQ(log, "c");

    ActionParams dropped = delay("e");
    dropped.onRemove = [this](Action&) { log += "-"; };
    // Without a stop, d keeps running while e waits. The request for f pushes e out at once, so
    // the dash is logged before d ends. Then d and f take 200 ms each, within the 500 waited.
    queue.setNextAction("sys.delay", delay("d"))
        .setNextAction("sys.delay", dropped)
        .setNextAction("sys.delay", delay("f"));
    wait(500ms);
    EXPECT_EQ(log, "c-df");
}

TEST_F(RoleTest, AProtectedActionStartsAndIsThenInterruptedWithoutTheReason) {
    queue.registerAction<EmptyAction>();
    Handle<Action> running;
    // Keeps a handle on the running action, which the test needs to end it by hand further down.
    queue.setNextAction("sys.async", {.mainFunc = [&](Action& action) { running = action; }});
    queue.setNextAction("sys.empty", {.mustHappen = true});
    queue.setNextAction("sys.delay", {.time = 200ms, .onAfter = noting("kept"), .mustHappen = true});
    // The stop is requested while the protected delay is still waiting. That delay later runs its
    // full 200 ms and logs "kept", so the stop never reached it.
    queue.setNextAction("sys.uninterruptable", {.onExecute = [this](Action&) { log += " last"; }}, DelayAction::STOP);
    EXPECT_THAT([&] { queue.finishAction(queue.actionQueue().back().get()); },
                ThrowsMessage<Error>("Can only finish current action"));

    running->over();
    // Once the first action is over, the empty one starts and ends at once, which leaves the delay
    // as the current action.
    EXPECT_EQ(queue.previousAction()->name(), "sys.empty");
    wait(200ms);
    EXPECT_EQ(log, "kept last");
    EXPECT_TRUE(queue.actionQueue().empty());
    EXPECT_THAT([&] { queue.setNextAction("fly"); },
                ThrowsMessage<Error>("cannot found action with name fly in action register table "));
}

// The running action makes the request from its own main function, so the queue is entered again
// while it starts an action. The reason must arrive exactly once, before the destruction.
TEST_F(RoleTest, ARequestFromInsideInterruptsTheRunningActionOnce) {
    queue.setNextAction("sys.interruptable",
                        {.mainFunc = [this](Action&) { queue.setNextAction("sys.delay", delay("next"), "why"); },
                         .interruptFunc = [this](Action&, const std::string& reason) { log += reason + " "; },
                         .destroyFunc = [this](Action&) { log += "destroyed "; }});
    wait(200ms);
    EXPECT_EQ(log, "why destroyed next");
}

TEST_F(RoleTest, ASimpleMachineFollowsItsRules) {
    const auto says = [this](const char* sign) {
        return [this, sign](BaseState& state) { log += sign + state.name(); };
    };
    // A rule is an event, the states it may start from and the state it leads to; the star stands
    // for every state.
    const std::vector<StateRule> rules{
        {"go", {"idle"}, "run"}, {"stop", {"run", "walk"}, "idle"}, {"walk", {"*"}, "walk"}};
    const auto machine = newSimpleStateMachine(
        "idle", rules, {{"onEnter_idle", says("+")}, {"onLeave_idle", says("-")}, {"onEnter_run", says("+")}});
    int changes = 0;
    // Added after the machine has entered idle, so that entry is not counted. The three changes
    // are go, walk and the forced go; the refused go and the walk from walk to itself add none.
    machine->addChangeStateListener([&](const StateEvent&) { ++changes; });

    EXPECT_EQ(machine->doEvent("go"), TransitionResult::Succeeded);
    EXPECT_EQ(log, "+idle-idle+run");
    EXPECT_EQ(machine->doEvent("go"), std::nullopt);
    EXPECT_EQ(machine->doEvent("walk"), TransitionResult::Succeeded);
    EXPECT_EQ(machine->doEvent("walk"), TransitionResult::NoTransition);
    EXPECT_TRUE(machine->canDoEvent("stop"));
    EXPECT_EQ(machine->doEventForce("go"), TransitionResult::Succeeded);
    EXPECT_EQ(machine->getStateName(), "run");
    EXPECT_EQ(changes, 3);
    EXPECT_THAT([&] { machine->doEvent("fly"); }, ThrowsMessage<Error>(HasSubstr("fly")));
    EXPECT_THAT(
        [] {
            // Idle is only a source here: no rule leads to it and no handler names it, so there is
            // no such state to start in.
            newSimpleStateMachine("idle", {{"go", {"idle"}, "run"}}, {});
        },
        ThrowsMessage<Error>("not state with nameidle"));
}

TEST_F(RoleTest, AnAsyncStateHoldsItsTransitionUntilItIsDone) {
    struct Busy final : AsyncState {
        using AsyncState::AsyncState;
        void onDestroy() override { ++destroyed; }
        int destroyed = 0;
    };
    BaseStateMachine machine;
    // The machine takes ownership and hands back a reference, which stays usable for as long as
    // the machine keeps the state.
    auto& busy = static_cast<Busy&>(machine.registerStateObject(std::make_unique<Busy>("busy")));
    machine.registerStateObject(std::make_unique<BaseState>("free"));
    machine.addEvent({"rest", {"*"}, "free"});
    machine.addEvent({"work", {"*"}, "busy"});
    EXPECT_EQ(machine.getStateName(), std::nullopt);
    machine.start("busy");

    EXPECT_EQ(machine.doEvent("rest"), TransitionResult::Pending);
    // The state may not be interrupted yet, so this changes nothing and the transition stays
    // pending, which also blocks the next event.
    busy.interrupt();
    step(3);
    EXPECT_FALSE(machine.canDoEvent("work"));
    busy.setInterruptable(true);
    busy.interrupt();
    step();
    EXPECT_EQ(machine.getStateName(), "free");
    busy.removeSelf();
    EXPECT_EQ(busy.destroyed, 1);
}

TEST_F(RoleTest, ARoleObeysAnimationEventsAndTakesItsActionsAlong) {
    RootContext ctx;
    auto& role = stage().add<GameRole>(ctx);
    EXPECT_FALSE(role.isVisible());
    EXPECT_TRUE(role.handleAnimationEvent("action_show", 0));
    EXPECT_TRUE(role.isVisible());
    EXPECT_FALSE(role.handleAnimationEvent("step", 0));
    role.handleAnimationEvent("action_fade_out", 300);
    wait(150ms);
    // Half of the 300 ms have passed, so about half of the alpha is left. The tolerance allows for
    // time moving in whole frames.
    EXPECT_NEAR(role.alpha(), 0.5, 0.06);

    role.addAction("sys.delay", delay("late"));
    role.removeSelf();
    // Outlasts the 200 ms delay, so an action that survived its role would have written to the
    // log.
    wait(300ms);
    EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace dz
