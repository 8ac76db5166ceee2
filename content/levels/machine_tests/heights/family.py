"""The test drive of the lift and the ladder: balloons to pop, a street lamp to mend and a cat to fetch."""
import jobs
from kit import (BLUE, BROWN, GREEN, ORANGE, PINK, RED, STEEL, YELLOW, Picture, at, ball, block, disc, faces, light,
                 polygon, solid, tube)
from levels.machine_tests import flat_track
from places import TOWN
from props.festive import party_balloon
from scenes import box, do, dynamic, sensor

LAMP_X, LAMP_LIFT = 1900, 760
TREE_X, BRANCH_LIFT = 3300, 550
CAT_X = TREE_X - 380


def _on_platform_touch(thing, *actions):
    thing.on_load(do.prop(interactType="collider"), do.event_register(event="on_collide", id="self", listener=actions))


def add_balloons(level):
    for i, (colour, x, lift) in enumerate(((RED, 800, 520), (BLUE, 1000, 590), (PINK, 1200, 520)), 1):
        art = level.art(f"balloon{i}", Picture.centred(160, 330, at(0, 150, party_balloon(colour, 140))))
        balloon = level.behind.sprite(art, *level.above(x, lift), name=f"balloon{i}", body=sensor())
        _on_platform_touch(balloon, do.audio(name="car_pop"), do.remove())


def _lantern(glass):
    return solid(polygon([(-56, -50), (56, -50), (36, 50), (-36, 50)], 12), glass) + block(-70, -72, 140, 30, STEEL, 12)


def add_lamp(level):
    """Its region holds the whole platform of either machine, rider and all."""
    post = (tube(f"M240 0V{-LAMP_LIFT - 60}q0 -90 -120 -90T0 {-LAMP_LIFT - 70}", STEEL, 22)
            + block(200, -110, 80, 120, STEEL) + at(0, -LAMP_LIFT, _lantern("#8d9db8")))
    level.decorate(level.art("lamp", Picture(600, LAMP_LIFT + 180, post, -300, -LAMP_LIFT - 180)), LAMP_X)
    glow = "".join(disc(0, 0, radius, YELLOW, opacity=.25) for radius in (190, 140, 100)) + _lantern(light(YELLOW, .4))
    shine = level.behind.sprite(level.art("glow", Picture.centred(400, 400, glow)), *level.above(LAMP_X, LAMP_LIFT - 8),
                                name="lamp_light", hidden=True)
    region = level.behind.sprite(level.art("region", jobs.art.bay(700, 520)), *level.above(LAMP_X, 660),
                                 name="lamp_region", scale=(1, -1), body=sensor())
    mended = [do.prop(target=shine, visible=True), do.audio(name="car_g_ok"), do.prop(visible=False)]
    region.on_load(do.prop(interactType="region"), do.event_register(event="on_region", id="self", listener=mended))


def _tree():
    crown = "".join(ball(x, y, radius, GREEN)
                    for x, y, radius in ((-160, -890, 140), (170, -830, 160), (0, -940, 190), (0, -790, 150)))
    apples = "".join(ball(x, y, 20, RED, 4) for x, y in ((-180, -880), (-30, -980), (170, -790), (20, -760)))
    return (tube(f"M0 -380Q-90 {22 - BRANCH_LIFT} -220 {22 - BRANCH_LIFT}H-470", BROWN, 30)
            + block(-48, -720, 96, 740, BROWN, 24) + crown + apples)


def _cat():
    """Sitting on the origin."""
    return (tube("M36 -14Q92 -20 78 -84", ORANGE, 16, 4) + solid("M-44 0Q-56 -96 0 -100Q56 -96 44 0Z", ORANGE, edge=4)
            + "".join(ball(x, -10, 15, light(ORANGE, .5), 4) for x in (-19, 19)) + at(0, -122, faces.cat(), .85))


def add_cat(level):
    """The lift takes a passenger only through a region that it has touched, so an unseen one surrounds the cat."""
    level.decorate(level.art("tree", Picture(1000, 1140, _tree(), -500, -1140)), TREE_X)
    perch = level.behind.mark(*level.above(CAT_X, BRANCH_LIFT), (500, 400), name="perch", body=sensor())
    perch.on_load(do.prop(interactType="region"))
    cat = level.behind.sprite(level.art("kitten", Picture.centred(200, 200, at(0, 94, _cat()))),
                              *level.above(CAT_X, BRANCH_LIFT + 84), name="kitten",
                              body=dynamic(box(0, 66, 90, 56), sensor=True, gravity_scale=0))
    board = do.event_dispatcher(event=f"on_platform-{perch.name}", target=cat, jointType="weld")
    _on_platform_touch(cat, board, do.audio(name="car_g_ok"))


def bake(out):
    level = flat_track("lift", TOWN, 3900)
    add_balloons(level)
    add_lamp(level)
    add_cat(level)
    level.bake(out)
