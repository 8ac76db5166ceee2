"""Things in the road that give way to a hammer. They always go as a whole, and so leave no stump to stick at."""
from dataclasses import dataclass

import jobs
from kit import CREAM, ORANGE, WHITE, YELLOW, dark, light
from machines.rig import BUFFER_STOP
from props import blows as props
from props import frozen, gadgets, ruins
from scenes import Art, box, circle, do, dynamic, sensor, static
from scenes.bodies import EVERYTHING

from ..set_pieces import burst
from ..template import DEBRIS, SINK, much_later

BLOW_PACE = 450  # milliseconds before the next blow counts
CRUMBLING_TIME = 900  # for which masonry loses single bricks, before the rest comes down
PATIENCE = 15000
"""After this long an obstacle cracks by itself: a child's hammer may well point backwards."""
TIP_DISTANCE = 1250
STRIKE_HEIGHT = 230
COMB_TEETH, COMB_PITCH, COMB_LEAD, COMB_HEIGHT = 14, 45, 260, 1800
PIECE_SIZE = 70
SKIN = 24  # of an obstacle's picture, which lies outside its body
BLAST_HEIGHT, BLAST_IMPULSE = .16, .8  # for each unit of the obstacle's height
KEG_RUN, KEG_SPEED = 680, 620
SWITCH_FACES = [Art(f"assets/images/scene/game/controller/switch-{state}.png", 210, 210) for state in ("off7", "on7")]


@dataclass(frozen=True)
class Stuff:
    """How something breaks. What `crumbles` loses pieces just where it is struck; the rest shows cracks."""
    colour: str
    sound: str
    chip: Art = props.CHIP
    dust: str = CREAM
    crumbles: bool = False


STONE = Stuff("#a39bb3", "car_collapse")
MASONRY = Stuff(ruins.BRICK, "car_collapse", crumbles=True)
TIMBER = Stuff(ruins.OLD_WOOD, "car_wood_break")
ICE = Stuff(frozen.ICE, "car_ice_break", frozen.SHARD, WHITE)


def _comb(level, face):
    """Feels one blow. It is a grid of thin sensors, since only a contact that begins during a stroke counts: so a
    hammer finds one at any height, however deep it has been driven in, and whichever way it strikes. A hammer that
    points up or down strikes along the upright teeth and never begins a contact with one, so rungs cross them, closer
    together than a stroke is long."""
    teeth = [box(index * COMB_PITCH - COMB_LEAD, 0, 4, COMB_HEIGHT) for index in range(COMB_TEETH)]
    width = (COMB_TEETH - 1) * COMB_PITCH
    rungs = [box(width / 2 - COMB_LEAD, index * COMB_PITCH - COMB_HEIGHT / 2, width, 4)
             for index in range(round(COMB_HEIGHT / COMB_PITCH) + 1)]
    return level.behind.mark(*level.above(face, COMB_HEIGHT / 2), body=sensor(*teeth, *rungs),
                             name=level.fresh_name("comb"))


def _await_blow(comb, actions, delay=None):
    return do.script(name="add_damage_handler", target=comb, listener=actions, delay=delay)


def _standing(level, art, x, name, stuff, mask=EVERYTHING):
    body = static(box(0, 0, art.width - 2 * SKIN, art.height), friction=0, bounce=0, mask=mask)
    thing = level.stand(art, x, lift=-SINK, lean=False, name=name, body=body)
    inset = 0 if stuff.crumbles else SKIN
    level.behind.mark(*level.above(x), (art.width - 2 * inset, COMB_HEIGHT), name=f"{name}_stop",
                      body=static(category=BUFFER_STOP, mask=EVERYTHING - DEBRIS, friction=0, bounce=0))
    return thing.on_load(do.destructible(gridW=PIECE_SIZE),
                         do.destructible_mgr(state="create") if stuff.crumbles else None)


def _shatter(level, thing, stuff):
    """The actions that throw its pieces up and apart in a cloud of dust."""
    centre = level.behind.mark(*level.above(thing.x - thing.width / 10, BLAST_HEIGHT * thing.height))
    dust = burst(level, props.DUST, *level.above(thing.x, 60), count=9, reach=thing.width * .5 + 220, spread=170,
                 fall=0, seconds=.55, tints=(stuff.dust, light(stuff.colour, .6)))
    return [do.destructible_mgr(target=thing, state="blast", blastCenter=centre,
                                impulse=round(BLAST_IMPULSE * thing.height)),
            do.remove(target=f"{thing.name}_stop"), do.audio(name=stuff.sound), do.script(name="screen_shake"), dust]


def _hint(level, thing):
    """A speech bubble over it, in which the hammer's button is pressed again and again."""
    x, y = thing.x + 40, thing.y - thing.height / 2 - 210
    return [level.behind.sprite(props.SPEECH_BUBBLE, x, y, hidden=True),
            level.behind.sprite(SWITCH_FACES[0], x, y, frames=SWITCH_FACES, frame_time=400, hidden=True)]


def obstacle(level, name, art, x, stuff, *on_broken, blows=3, hint=False):
    """Blocks level ground until it has had its `blows`, at most four; then `on_broken` runs. Whatever was stood at x
    before is hidden behind it. It is ringed as the vehicle comes, and a `hint` also shows which button to press."""
    thing = _standing(level, art, x, name, stuff, EVERYTHING - DEBRIS)
    face = x - art.width / 2
    spot = level.above(face + 30, STRIKE_HEIGHT)
    size = min(art.width, art.height) * .84
    cracks = [level.behind.sprite(picture, face + 20 + size / 2, spot[1] + 20, size=(size, size), hidden=True,
                                  tint=dark(stuff.colour, .62)) for picture in props.CRACKS[4 - blows:]]
    bullseye = level.behind.sprite(props.BULLSEYE, spot[0] + 70, spot[1], name=f"bullseye_{name}")
    hints = _hint(level, thing) if hint else []
    combs = [_comb(level, face) for _ in range(blows)]

    def chips():
        return burst(level, stuff.chip, *spot, count=7, reach=430, spread=150, fall=1.2, seconds=.6,
                     tints=(stuff.colour, light(stuff.colour)))

    # The tips at the arrival go first: a long hammer may break the obstacle before the vehicle has come.
    arrival = level.zone(face - TIP_DISTANCE)
    ending = [do.remove(target=arrival), [do.remove(target=mark) for mark in (bullseye, *cracks, *hints)],
              _shatter(level, thing, stuff), on_broken]
    end = level.behind.mark(*spot, name=level.fresh_name("end")).on_count(1, ending)
    blow = [chips(), do.counter(id=end, delta=1, delay=CRUMBLING_TIME if stuff.crumbles else None)]
    for comb, crack in reversed(list(zip(combs[1:], cracks))):
        blow = [chips(), do.prop(target=crack, visible=True), _await_blow(comb, blow, BLOW_PACE)]
    combs[0].on_load(_await_blow(combs[0], blow))

    by_itself = [do.script(name="add_damage_handler", method="damage", target=comb, delay=3 * BLOW_PACE * index)
                 for index, comb in enumerate(combs)]
    arrival.on_vehicle(jobs.tip(bullseye), [do.prop(target=mark, visible=True) for mark in hints],
                       much_later(PATIENCE, f"{name}_patience", by_itself))
    return thing


def blasting(level, name, art, x, stuff, *on_blasted):
    """Something too big for a hammer, on level ground. A crate stands before it, with a powder keg inside that rolls
    up to it and goes off after a count-down."""
    face = x - art.width / 2
    giant = _standing(level, art, x, name, stuff)
    bay = jobs.bay(level, face - 190, 380, 300)
    radius = ruins.POWDER_KEG.width / 2 - 6
    keg = level.behind.sprite(ruins.POWDER_KEG, *level.above(face - KEG_RUN, radius), name=f"{name}_keg",
                              body=dynamic(circle(0, 0, radius), category=DEBRIS, bounce=0, friction=1))
    # The keg's mission begins as the crate breaks and sets it rolling: one that a hammer knocked into the bay before
    # would blow the giant up with the crate still standing.
    begins = []
    obstacle(level, f"{name}_crate", ruins.KEG_CRATE, keg.x, TIMBER, do.set_velocity(target=keg, x=KEG_SPEED, w=300),
             jobs.tip(bay), begins, blows=2)
    giant.on_contact(keg, do.physic_to_static(target=keg, delay=1), do.audio(name="car_g_hit1"))
    flash = [burst(level, picture, *level.above(face - 60, 160), count=14, reach=reach, spread=200, fall=0, seconds=.6,
                   tints=(YELLOW, ORANGE)) for picture, reach in ((props.DUST, 520), (gadgets.STAR, 1000))]
    jobs.deliver(level, [keg], [bay], do.audio(name="car_g_tnt_explode1"), do.remove(target=keg), do.remove(target=bay),
                 flash, _shatter(level, giant, stuff), on_blasted, begins=begins)
    return giant


def sprout(level, art, x, delay=0):
    """Something that waits underground. Returns the actions that make it spring up."""
    line = [level.above(x, lift) for lift in (-art.height / 2 - 60, art.height / 2 + 50, art.height / 2 - SINK)]
    line[1] = (x + 4, line[1][1])  # a path cannot turn on the spot
    thing = level.scenery.path(line, .5, repeat=None, start=False).sprite(art, *line[0], hidden=True)
    return [do.prop(target=thing, visible=True, delay=delay), do.path(target=thing, delay=delay),
            do.audio(name="car_pop", delay=delay)]


def run_off(level, art, x, to, seconds, *, hop=130, stride=380, **options):
    """A creature that waits at x. `do.path` sends it hopping to another."""
    steps = 2 * max(1, round(abs(to - x) / stride))
    line = [level.above(x + (to - x) * step / steps, art.height / 2 - SINK + step % 2 * hop)
            for step in range(steps + 1)]
    return level.behind.path(line, seconds, repeat=None, start=False).sprite(art, *line[0], **options)
