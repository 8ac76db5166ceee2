"""Wells: water under a bed of soft ground before a gate. Struck by the drill, it comes out, whatever was dry beyond the
gate comes to life, and once the bit is out of the shaft the water wells up it.

A vehicle stopped at the gate has its bit somewhere over the water, which spans the stretch from a long lorry's bit to
a short one's."""
import jobs
from levels.excavator.site import Event, hide, show
from levels.gated import GatedJob, ring_control
from levels.set_pieces import burst, flutter
from props import creatures, frozen, street
from props.festive import PARTY_COLOURS
from props.gadgets import STAR
from scenes import GROUND_Y, do, sensor

from . import art

BED = (-1400, 1000)
"""From the gate: the soft ground."""
WATER_AT = 0
"""From the gate: the middle of the water, which is `art.SPRING_WIDTH` wide."""
WATER_DEPTH = 150
SPRING_PITCH = 150
BED_DEPTH = 260
WELLED_UP = 0
"""How far above the springs the line lies that their water must reach: as soon as a spring is struck, for a child
who holds the drill down and does not yet let the water up the shaft."""
SIGHT = 1450
"""From the gate: where what the water brings to life stands."""
HOLE_DEPTH = 70
HOLE_PATIENCE = 15000
"""Milliseconds to wait for each hole, and once more for the drive up."""
POINTER_LIFT, POINTER_SCALE = 130, 1.2
"""Of the arrows that show where to bore."""
SPOTS = ((-400, 400), (-1150, -550))
"""From the gate: where the first hole may be bored, with the vehicle at the gate, and where the second, once it has
backed up a little."""


def gaps(*gates):
    """The gaps in the road that the wells before these gates fill."""
    return [(gate + BED[0], gate + BED[1]) for gate in gates]


def lay_ground(level, *gates):
    """Level ground from one end to the other, with the wells' gaps in it."""
    edges = [level.left, *[edge for gap in gaps(*gates) for edge in gap], level.right]
    for left, right in zip(edges[::2], edges[1::2]):
        level.ground([(left, GROUND_Y), (right, GROUND_Y)])


def _bore_here(job, x, width, depth, index=0, **options):
    """A dashed frame in the ground, from the road down to `depth`, and an arrow over it that points down into it.
    Play scripts know them as frame_`name` and hint_`name`, or with the `index` after "frame" and "hint"."""
    number = index or ""
    frame = job.level.art(f"bore{number}_{job.name}", jobs.art.bay(width, depth, arrow=False))
    return [job.level.front.sprite(frame, x, GROUND_Y + depth / 2, name=f"frame{number}_{job.name}", **options),
            jobs.pointer(job.level, x, GROUND_Y - POINTER_LIFT, scale=POINTER_SCALE, name=f"hint{number}_{job.name}",
                         **options)]


class Well(GatedJob):
    """Play scripts know the water as spring_`name`."""

    def __init__(self, level, name, gate_x, **options):
        left, right = gaps(gate_x)[0]
        x, y, half = gate_x + WATER_AT, GROUND_Y + WATER_DEPTH, art.SPRING_WIDTH / 2
        # Water comes out where the spring is struck, so that it is fed from beside any shaft. Each hollow is thin, so
        # that the water soon wells up.
        springs = [x + offset for offset in range(-SPRING_PITCH * 2, SPRING_PITCH * 3, SPRING_PITCH)]
        hollows = [[(at - 70, y), (at, y - 12), (at + 70, y), (at, y + 12)] for at in springs]
        jobs.soft_ground(level, left, right, GROUND_Y, BED_DEPTH, name=f"bed_{name}", holes=hollows)
        super().__init__(level, name, gate_x, control="knob3", **options)
        spring = level.front.sprite(art.SPRING, x, y, name=f"spring_{name}")
        ends = [level.behind.mark(x + side * half, y - WELLED_UP, (20, 20), name=f"{name}_{side}")
                for side in (-1, 1)]
        check = do.script(name="check_drill", target=spring, key="drill", a=ends[0], b=ends[1], noCountDown=True,
                          noBlink=True)
        spring.on_load(do.event_register(event="mission_complete", id="self", listener=[self.done.happen]), check)
        for index, at in enumerate(springs):
            source = level.front.mark(at, y, (SPRING_PITCH, 60), name=f"{name}_water{index}", body=sensor())
            source.on_load(do.prop(interactType="water", liquidColor=art.WATER))
            self.then(do.remove(target=source))  # one spring is enough water, and more would swamp the physics
        self.tips.insert(0, do.script(name="show_tip", target=spring))
        self.hinted_by(*_bore_here(self, x, art.SPRING_WIDTH, WATER_DEPTH - 30))
        self.sight = gate_x + SIGHT


class Holes(GatedJob):
    """Holes to bore in the bed before the gate: one where the bit is at the gate and, for a second, a little further
    back. Each is `found` when the bit gets down to it; play scripts know the places as hole0_`name` and so on."""

    def __init__(self, level, name, gate_x, count=1, **options):
        left, right = gaps(gate_x)[0]
        bed = jobs.soft_ground(level, left, right, GROUND_Y, BED_DEPTH, name=f"bed_{name}")
        super().__init__(level, name, gate_x, control="knob3", patience=HOLE_PATIENCE * (count + 1), **options)
        tally = level.behind.mark(gate_x, GROUND_Y, name=f"{name}_tally")
        tally.on_count(count, self.done.happen)
        self.spots, self.found = [], []
        hints = [_bore_here(self, gate_x + (near + far) / 2, far - near, HOLE_DEPTH + 40, index, hidden=index > 0)
                 for index, (near, far) in enumerate(SPOTS[:count])]
        for index, (near, far) in enumerate(SPOTS[:count]):
            spot = level.behind.mark(gate_x + (near + far) / 2, GROUND_Y + HOLE_DEPTH, (far - near, 40),
                                     name=f"hole{index}_{name}")
            found = Event(level, f"{name}_found{index}").then(do.counter(id=tally, delta=1), hide(*hints[index]))
            spot.on_load(do.script(name="check_dug", terrain=bed, onComplete=[found.happen]))
            self.then(found.happen)  # should the job be done by itself
            self.spots.append(spot)
            self.found.append(found)
        self.tips.insert(0, do.script(name="show_tip", target=self.spots[0]))
        for spot, hint, found in zip(self.spots[1:], hints[1:], self.found):
            found.then(show(*hint), do.script(name="show_tip", target=spot), ring_control(level, "pad_back"))
        self.hinted_by(*(part for hint in hints for part in hint))


def fishing(level, name, gate_x, count=1, **options):
    """Holes in the ice of a frozen lake, one for each penguin who waits beside it; fish leap out of each, and the
    penguin has one, which play scripts know as found0_`name` and so on."""
    job = Holes(level, name, gate_x, count, **options)
    for index, (spot, found) in enumerate(zip(job.spots, job.found)):
        x = spot.at[0]
        # It stands on the bed, which lies over the ground of the basin.
        level.scenery.sprite(frozen.PENGUIN, x + 280, GROUND_Y - frozen.PENGUIN.height * .35 + 8, scale=.7, flip=True)
        fish = burst(level, creatures.FISH, x, GROUND_Y - 20, count=4, reach=520, spread=60, fall=1, seconds=1.2,
                     tints=("#ffffff",))
        caught = level.scenery.sprite(creatures.FISH, x + 190, GROUND_Y - 120, scale=.6, angle=60, hidden=True,
                                      name=f"found{index}_{name}")
        found.then(fish, show(caught), do.audio(name="car_splash"), do.audio(name="car_chirrup", delay=700))
    return job


def planting(level, name, gate_x, count=1, **options):
    """Holes for young trees, each of which grows out of its hole at once. Play scripts know them as found0_`name` and
    so on."""
    job = Holes(level, name, gate_x, count, **options)
    for index, (spot, found) in enumerate(zip(job.spots, job.found)):
        x = spot.at[0]
        # It stands on the bed, which lies over the ground of the basin.
        tree = level.scenery.sprite(street.TREE, x, GROUND_Y - street.TREE.height * .35 + 8, scale=.7, hidden=True,
                                    name=f"found{index}_{name}")
        leaves = burst(level, street.LEAF, x, GROUND_Y - 300, count=10, reach=450, spread=160, seconds=1,
                       tints=("#7fd36b", "#4fb85a"))
        found.then(show(tree), leaves, do.audio(name="car_sparkle"))
    return job


def pond(level, name, gate_x, creature=creatures.DUCK, **options):
    """A dry pond, which fills; then the ducks, or whoever, come back."""
    job = Well(level, name, gate_x, **options)
    dry, = level.decorate(art.DRY_POND, job.sight)
    full, = level.decorate(art.POND, job.sight, hidden=True, name=f"pond_{name}")
    ducks = [level.stand(creature, job.sight + dx, lift=20, hidden=True, flip=dx > 0) for dx in (-260, 60, 300)]
    splash = burst(level, art.DROP, *level.above(job.sight, 60), count=12, reach=420, spread=140, seconds=1)
    job.then(hide(dry), show(full, *ducks), splash, do.audio(name="car_splash"), do.audio(name="car_quack", delay=500))
    return job


def flowers(level, name, gate_x, **options):
    """A bed of drooping flowers, which bloom; then butterflies come."""
    job = Well(level, name, gate_x, **options)
    dry, = level.decorate(art.DRY_FLOWERS, job.sight)
    bloom, = level.decorate(art.FLOWERS, job.sight, hidden=True, name=f"flowers_{name}")
    butterflies = [flutter(level, creatures.BUTTERFLY, job.sight + dx, level.y(job.sight) - 520 - dy, reach=500,
                           seconds=3 + dy / 100) for dx, dy in ((-150, 0), (180, 90))]
    for butterfly in butterflies:
        butterfly.hidden = True
    job.then(hide(dry), show(bloom, *butterflies), do.audio(name="car_sparkle"),
             burst(level, STAR, *level.above(job.sight, 300), count=10, reach=500, spread=160, tints=PARTY_COLOURS))
    return job


def fountain(level, name, gate_x, **options):
    """A dry fountain in a square, which springs up."""
    job = Well(level, name, gate_x, **options)
    dry, = level.decorate(art.DRY_FOUNTAIN, job.sight)
    jet, = level.decorate(art.FOUNTAIN, job.sight, hidden=True, name=f"fountain_{name}")
    spray = burst(level, art.DROP, *level.above(job.sight, 600), count=16, reach=500, spread=200, seconds=1.2)
    job.then(hide(dry), show(jet), spray, do.audio(name="car_bubbles"), do.audio(name="car_g_ok", delay=400))
    return job
