"""A job that waits before a gate, which rises once the job is done. No such job can hold a child up for good: a while
after the vehicle has come, it is done by itself, as a load floats to its place or a dig crumbles."""
from scenes import do

from .crane.hauling import fence, gate
from .excavator.site import Event, hide

ARRIVAL = 1500  # from the gate, where the vehicle has come
PATIENCE = 20000  # milliseconds from the arrival until the job does itself


def ring_control(level, control, *then):
    """An action that rings one of the vehicle's controls. A script belongs to its target, so each ring has a mark of
    its own."""
    return do.script(name="show_tip", target=level.behind.mark(0, 0, name=level.fresh_name(f"{control}_tip")),
                     control=control, onComplete=list(then) or None)


class GatedJob:
    """A job before a gate at `gate_x`. `done` is its event, and `on_done` a list to add to. `tips` run as the vehicle
    comes, unless the job is done by then; in a `lesson` they also ring the `control` that does the job. Play scripts
    know the gate as gate_`name` and its green lamp as go_`name`. `by_itself` is the event that the wait of `patience`
    milliseconds brings about, by default the job's being done.
    """

    def __init__(self, level, name, gate_x, *, control=None, lesson=False, by_itself=None, patience=PATIENCE):
        self.level, self.name, self.gate_x, self.on_done, self.tips = level, name, gate_x, [], []
        # A machine that reaches far may do the job before the vehicle has come.
        arrival = level.zone(gate_x - ARRIVAL)
        self.done = Event(level, f"{name}_done").then(do.remove(target=arrival), gate(level, gate_x, f"go_{name}"),
                                                      self.on_done)
        fence(level, gate_x + 200)
        level.behind.mark(*level.above(gate_x, 100), name=f"gate_{name}")
        if lesson:
            self.tips.append(ring_control(level, control))
        arrival.on_vehicle((by_itself or self.done).at_the_latest(patience), self.tips)

    def then(self, *actions):
        self.on_done.extend(actions)
        return self

    def hinted_by(self, *hints):
        """What shows the job without words, and goes once it is done."""
        return self.then(hide(*hints))

    def cheered_by(self, name, x):
        friend = self.level.friend(name, x, flip=x > self.gate_x, greets=False)
        return self.then(do.spine(target=friend, play="cheer"))
