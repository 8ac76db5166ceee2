/*
 * Moves a machine between named states by firing events. Rules and state objects are registered
 * first, then start checks them against each other and enters the initial state. An ordinary event
 * asks the state of the same name for consent, has the current state end its stay, and completes
 * now or later through a callback. A forced event completes directly.
 */
#include "level/role/state_machine.h"

#include <algorithm>

namespace dz {
namespace {

constexpr const char* NO_STATE = "none";

bool leadsFrom(const StateRule& rule, const std::string& state) {
    return std::ranges::count(rule.from, state) > 0;
}

class CallbackState final : public BaseState {
public:
    // For a state named "run" the callbacks are looked up as "onEnter_run" and "onLeave_run".
    CallbackState(const std::string& name, StateCallbacks callbacks)
        : BaseState(name), onEnter_(callbacks["onEnter_" + name]), onLeave_(callbacks["onLeave_" + name]) {}

private:
    void enter(const StateEvent&) override {
        if (onEnter_) onEnter_(*this);
    }
    void leave(const StateEvent&) override {
        if (onLeave_) onLeave_(*this);
    }

    std::function<void(BaseState&)> onEnter_;
    std::function<void(BaseState&)> onLeave_;
};

}  // namespace

// A state of the same name is replaced, and the old object is destroyed.
BaseState& BaseStateMachine::registerStateObject(std::unique_ptr<BaseState> state) {
    std::unique_ptr<BaseState>& slot = stateObjects_[state->name()];
    slot = std::move(state);
    return *slot;
}

void BaseStateMachine::start(const std::string& initial) {
    bool knowsInitial = false;
    const auto check = [&](const std::string& state) {
        // These two names stand for no state and for any state, so they need no object.
        if (state == NO_STATE || state == StateRule::ANY) return;
        require(getStateObject(state), "not state with name{}", state);
        knowsInitial |= state == initial;
    };
    for (const StateRule& rule : events_) {
        std::ranges::for_each(rule.from, check);
        check(rule.to);
    }
    require(knowsInitial, "no event names the initial state {}", initial);
    // The first entry goes straight to completion, as there is no earlier state to leave.
    complete({"startup", NO_STATE, initial, {}});
}

bool BaseStateMachine::canDoEvent(const std::string& name) const {
    // The rule is looked up first, so an unknown event name fails the requirement even while a
    // transition is pending.
    return ruleFromHere(name) && !pending_;
}

std::optional<TransitionResult> BaseStateMachine::doEvent(const std::string& name, Properties args) {
    if (!canDoEvent(name)) return std::nullopt;
    // Dereferencing is fine here: canDoEvent is true only if there is a current state and a rule
    // that leads from it.
    return perform({name, *current_, ruleFromHere(name)->to, std::move(args)}, false);
}

TransitionResult BaseStateMachine::doEventForce(const std::string& name, Properties args) {
    const StateRule* allowed = ruleFromHere(name);
    // When no rule fits the current state, the first rule of that name is used. It exists, because
    // ruleFromHere has already required it.
    const StateRule& rule = allowed ? *allowed : *getEvent(name);
    // Dropping the pending event expires its ticket, so a transition still waiting to be called
    // will do nothing.
    pending_.reset();
    return perform({name, current_.value_or(NO_STATE), rule.to, std::move(args)}, true);
}

BaseState* BaseStateMachine::getStateObject(const std::string& name) const {
    const auto state = stateObjects_.find(name);
    return state == stateObjects_.end() ? nullptr : state->second.get();
}

const StateRule* BaseStateMachine::getEvent(const std::string& name) const {
    const auto rule = std::ranges::find(events_, name, &StateRule::name);
    return rule == events_.end() ? nullptr : &*rule;
}

void BaseStateMachine::removeSelf() {
    if (current_) getStateObject(*current_)->removeSelf();
}

const StateRule* BaseStateMachine::ruleFromHere(const std::string& name) const {
    require(getEvent(name), "state machine has no event {}", name);
    if (!current_) return nullptr;

    // A rule that lists the current state wins over one that accepts any state, wherever they
    // stand in the list. Among exact matches the first is taken, among the others the last.
    const StateRule* fromAnywhere = nullptr;
    for (const StateRule& rule : events_) {
        if (rule.name != name) continue;
        if (leadsFrom(rule, *current_)) return &rule;
        if (leadsFrom(rule, StateRule::ANY)) fromAnywhere = &rule;
    }
    return fromAnywhere;
}

TransitionResult BaseStateMachine::perform(const StateEvent& event, bool isForced) {
    BaseState* namesake = getStateObject(event.name);
    // `before` is called for forced events too, but its refusal is then ignored.
    if (namesake && !namesake->before(event) && !isForced) return TransitionResult::Cancelled;

    if (event.to == event.from) {
        if (namesake) namesake->after(event);
        return TransitionResult::NoTransition;
    }
    if (isForced) {
        complete(event);
        return TransitionResult::Succeeded;
    }

    pending_ = std::make_shared<StateEvent>(event);
    // The weak ticket tells whether this very event is still pending. It expires once the event
    // completes or a forced event discards it, even if another event has since become pending.
    const std::weak_ptr<StateEvent> ticket = pending_;
    getStateObject(event.from)->endStay(event, [this, ticket] {
        // Emptying pending_ before completing lets the new state fire events from its enter. The
        // exchanged pointer keeps the event alive until complete returns.
        if (!ticket.expired()) complete(*std::exchange(pending_, nullptr));
    });
    // Expired already means that endStay ran the transition within the call; otherwise it will
    // come later.
    return ticket.expired() ? TransitionResult::Succeeded : TransitionResult::Pending;
}

void BaseStateMachine::complete(const StateEvent& event) {
    // Set before beginStay, so events fired while entering start from the new state.
    current_ = event.to;
    getStateObject(event.to)->beginStay(event);
    // Iterates over a copy, so a listener may change the list while it is being called.
    for (const Listener& listener : std::vector(changeStateListeners_)) listener(event);
    if (BaseState* namesake = getStateObject(event.name)) namesake->after(event);
}

std::unique_ptr<BaseStateMachine> newSimpleStateMachine(const std::string& initial,
                                                        const std::vector<StateRule>& events,
                                                        const StateCallbacks& callbacks) {
    auto machine = std::make_unique<BaseStateMachine>();
    for (const StateRule& rule : events) {
        // Objects are made only for the targets of rules, so a state that appears only in a `from`
        // list fails the check in start. Several rules with one target just replace its object
        // with an equal one.
        machine->registerStateObject(std::make_unique<CallbackState>(rule.to, callbacks));
        machine->addEvent(rule);
    }
    machine->start(initial);
    return machine;
}

}  // namespace dz
