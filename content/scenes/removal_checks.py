"""Finds the lists that may name an object after another list has removed it. The app builds an action from its list
as the list runs, and refuses one whose object is not there: the child would meet the error.

Every list of an object, and every list nested in a statement, is a run. A name is safe where its run cannot come after
the removal: a list run as the level loads; the very list that removes the object, if it runs once and looks the object
up no later; a list of the object itself, or of its contact with it, whose trigger goes with it; a list of an object
that is removed first; or a run that happens once, without which the removal cannot happen, and which looks the object
up before the removal can have come of it. A nested list runs after its statement, a counter's list a frame after the
lists that count it up, and a listener after its event is dispatched; a delay holds any of them up.
"""
import math
import re
from dataclasses import dataclass, field

from .actions import nested_list, own_statements

STRICT_KEYS = {"target", "goal", "anchor", "other", "obj1", "obj2", "targets"}
"""What an action cannot do without. `with`, `blastCenter` and a counter's `id` pass a missing object over."""
STRICT_KEYS_BY_ACTION = {"move_to_and_fro": {"from"}, "rope": {"start", "end"}, "animate_node": {"list"},
                         "animate_mgr": {"list"}}
ONCE = {"onLoad", "onRoleCollied", "onRoleCollied1", "onCarEnd", "onCarEnd1", "onCollidedWith", "onCollidedWithEnded",
        "onCounter"}
"""The triggers that fire at most once."""
ENDINGS = {"onCarEnd", "onCarEnd1", "onReCarEnd", "onReCarEnd1", "onCollidedWithEnded", "onRptCollidedWithEnded"}
"""The triggers that the removal of their object may fire itself."""
COUNTED = {"onCounter", "onRptCounter"}
AT_ONCE = {"if", "let"}
"""Their `order` runs within the statement, on the statement's object or on each of its `targets`."""
MISSION_CHECKS = {"check_mission", "check_drill"}
"""Scripts that dispatch their target's mission_complete, a frame or more after they begin."""
APP_EVENTS = {"compressed_complete", "compress_complete", "on_collide", "on_region", "on_concrete_complete",
              "on_platform"}
"""Events that the app dispatches, whenever a machine gets there."""
FRAME = 1e-3
"""What a watch of the app waits at least: the next frame, here a mere step later."""
AFTER = 1e-6
"""How much later than its statement a nested list runs: once the statement has."""
PLAYER = "_PLAYER_"


@dataclass(eq=False)
class _Run:
    carrier: str
    trigger: str
    parent: "_Run | None" = None
    start: float = 0
    """Milliseconds after its parent's beginning, at the earliest."""
    once: bool = True
    partner: str | None = None
    value: float = 0
    event: str | None = None
    """For a listener, the event that it waits for; None if that cannot be told."""
    statements: list = field(default_factory=list)
    """(type, properties, delay, the objects that it acts on by default)"""


@dataclass
class _Need:
    """Runs that must have happened before a run can: `value` of their `steps` (a run and how long after its beginning
    it takes its step) or, without a value, any of them."""
    steps: dict
    value: float = 0

    def met(self, reached):
        if not self.value:
            return any(run in reached for run in self.steps)
        return sum(count for run, (_, count) in self.steps.items() if run in reached) >= self.value

    def earliest(self, times):
        """How soon it is met, given when each run may begin at the earliest."""
        soonest = sorted((times[run] + lag, count) for run, (lag, count) in self.steps.items())
        total = 0
        for time, count in soonest:
            total += count
            if total >= (self.value or 1):
                return time
        return math.inf


def _names(value):
    return [name for name in value.strip("{}").split(",") if name and name != PLAYER and "$" not in name]


class _NotANumber(ValueError):
    """A delay or a counter's value that is written as a number but is none, such as "1.2.3"."""


def _number(text, what):
    """What a delay or a counter's value comes to; one that the bake cannot tell, such as "$wait", counts as 0."""
    if not text or not re.fullmatch(r"-?[\d.]+", text):
        return 0
    try:
        return float(text)
    except ValueError:
        raise _NotANumber(f"{what} {text} is not a number") from None


def _event(properties, objects):
    """The name of the event that an event_register or event_dispatcher statement means, as the app makes it."""
    event, id_ = properties.get("event", ""), properties.get("id", "")
    if not id_:
        return event
    if id_ == "self":
        return f"{event}-{objects[0]}" if objects else None
    return None if "$" in id_ or id_ == "INSERTED_TARGET" else f"{event}-{id_}"


def _runs(thing):
    for trigger, text in thing.custom_info().items():
        statements = list(own_statements(text))
        prefix = statements.pop(0)[1] if statements and statements[0][0] == "" else {}
        run = _Run(thing.name, trigger, once=trigger in ONCE, partner=prefix.get("with"),
                   value=_number(prefix.get("value"), f"{thing.name} {trigger}: its value"))
        yield run
        yield from _fill(run, statements, (thing.name,), 0)


def _fill(run, statements, objects, offset):
    """Adds the statements to the run, and yields the runs nested in them."""
    for action, properties in statements:
        delay = offset + _number(properties.get("delay"), f"{run.carrier} {run.trigger}: {action}'s delay")
        run.statements.append((action, properties, delay, objects))
        own = tuple(_names(properties["target"])) if "target" in properties else objects
        for key, value in properties.items():
            inner = nested_list(value)
            if inner is None:
                continue
            if action in AT_ONCE and key == "order":
                yield from _fill(run, own_statements(inner),
                                 tuple(_names(properties.get("targets", ""))) if action == "let" else own, delay)
                continue
            listens = key == "listener" and action == "event_register"
            repeats = key == "listener" and (properties.get("once") != "true" if listens else
                                             action.startswith("collide_") and properties.get("repeatable") != "false")
            nested = _Run(run.carrier, run.trigger, run, delay + AFTER, run.once and not repeats,
                          event=_event(properties, own) if listens else None)
            yield nested
            yield from _fill(nested, own_statements(inner), own, 0)


def _add_step(steps, run, lag, count):
    earlier, counted = steps.get(run, (math.inf, 0))
    steps[run] = min(earlier, lag), counted + (count if run.once else math.inf)


def _needs(runs):
    """For each run, what must have happened before it can."""
    counting, dispatching = {}, {}
    for run in runs:
        for action, properties, delay, objects in run.statements:
            own = tuple(_names(properties.get("target", ""))) or objects
            delta = _number(properties.get("delta"), f"{run.carrier} {run.trigger}: counter's delta") \
                if action == "counter" else 0
            if delta > 0:
                _add_step(counting.setdefault(properties.get("id"), {}), run, delay + FRAME, delta)
            elif action == "event_dispatcher":
                _add_step(dispatching.setdefault(_event(properties, own), {}), run, delay, 1)
            elif action == "script" and properties.get("name") in MISSION_CHECKS:
                told = None if "event" in properties else f"mission_complete-{own[0]}"
                _add_step(dispatching.setdefault(told, {}), run, delay + FRAME, 1)
            elif action != "event_register":
                # Tips tell the events of their choices, and mini-games their signals.
                for told in (name for key in ("event", "events", "signal") for name in
                             properties.get(key, "").strip("{}").split(",") if name):
                    _add_step(dispatching.setdefault(None if "$" in told else told, {}), run, delay, 1)
    needs = {}
    for run in runs:
        needs[run] = []
        if run.parent is not None:
            needs[run].append(_Need({run.parent: (run.start, 1)}))
        elif run.trigger in COUNTED and run.value > 0:
            needs[run].append(_Need({**counting.get(run.carrier, {}), **counting.get(None, {})}, run.value))
        # Where a list tells an event that cannot be worked out, any listener may hear it.
        told_by_the_app = run.event is None or run.event.split("-")[0] in APP_EVENTS or None in dispatching
        if not told_by_the_app and (run.event in dispatching or run.event.startswith("mission_complete-")):
            needs[run].append(_Need(dispatching.get(run.event, {})))
    return needs


class _Order:
    """What must come before what."""

    def __init__(self, runs):
        self.runs, self.needs, self.without, self.times = runs, _needs(runs), {}, {}

    def possible_without(self, missing):
        """The runs that can happen even if `missing` never does."""
        if missing not in self.without:
            reached, changed = set(), True
            while changed:
                changed = False
                for run in self.runs:
                    if run not in reached and run is not missing and all(
                            need.met(reached) for need in self.needs[run]):
                        reached.add(run)
                        changed = True
            self.without[missing] = reached
        return self.without[missing]

    def after(self, first, then):
        """How many milliseconds after the beginning of `first` the run `then` begins at the earliest, if it cannot
        happen without `first`; otherwise None."""
        free = self.possible_without(first)
        if then in free:
            return None
        if first not in self.times:
            times = {run: -math.inf if run in free else math.inf for run in self.runs}
            times[first] = 0
            for _ in self.runs:
                changed = False
                for run in self.runs:
                    if run is first or run in free:
                        continue
                    soonest = max((need.earliest(times) for need in self.needs[run]), default=-math.inf)
                    if soonest < times[run]:
                        times[run], changed = soonest, True
                if not changed:
                    break
            self.times[first] = times
        return self.times[first][then]


def _named(action, properties):
    keys = (STRICT_KEYS | STRICT_KEYS_BY_ACTION.get(action, set())) & set(properties)
    return [(key, name) for key in sorted(keys) for name in _names(properties[key])]


def check(things, inside=None):
    """Each fault as a line that names the object, the list that may name it too late, and the list that removes it.
    `inside` gives the names of what each group holds, which goes with it."""
    inside = inside or {}
    try:
        runs = [run for thing in things for run in _runs(thing)]
        order = _Order(runs)
    except _NotANumber as unreadable:
        yield str(unreadable)
        return
    removals = [(gone, (run, index, delay)) for run in runs
                for index, (action, properties, delay, objects) in enumerate(run.statements) if action == "remove"
                for name in (_names(properties["target"]) if "target" in properties else objects)
                for gone in (name, *inside.get(name, ()))]
    if not removals:
        return

    def precedes(first, then):
        """Whether the statement `first` has run by the time that `then` does."""
        (run, index, delay), (later, at, after) = first, then
        if run is later:
            return (delay, index) < (after, at)
        lag = order.after(run, later) if run.once else None
        return lag is not None and delay < lag + after

    def comes_first(naming, key, name, removal):
        """Whether the statement looks its object up before the `removal` can have happened."""
        run, index, delay = naming
        by, at, after = removal
        if run.parent is None and (run.trigger not in ENDINGS and name in (run.carrier, run.partner) or any(
                gone == run.carrier and precedes(first, removal) for gone, first in removals)):
            return True
        if run is by:
            return run.once and (key == "target" or (delay, index) <= (after, at))
        if run.parent is None and run.trigger == "onLoad" and (key == "target" or delay == 0):
            return True
        # An action's target is looked up as its list is built, before any of the list runs.
        return precedes((run, index, -FRAME if key == "target" else delay), removal)

    for run in runs:
        for index, (action, properties, delay, _) in enumerate(run.statements):
            for key, name in _named(action, properties):
                for removed, removal in removals:
                    if removed == name and (removal[:2] != (run, index) or not run.once) and \
                            not comes_first((run, index, delay), key, name, removal):
                        yield f"{run.carrier} {run.trigger}: {action} may name {name} after {removal[0].carrier} " \
                              f"{removal[0].trigger} has removed it"
                        break
