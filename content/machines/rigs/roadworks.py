"""The machines that make roads: the roller and the concrete mixer."""
import kit
from kit import CREAM, INK, SILVER, STEEL, YELLOW, ball, bolt, dark, disc, hazard_stripes, light, line, solid, tube
from scenes import box, circle

from ..carriers import lorry
from ..ironwork import (HOSE, IRON, TURRET_PIN, TURRET_SHAPE, along, casing, hose, hose_along, limb, limb_shape, lug,
                        pin, plate, turret)
from ..look import Look
from ..rig import GROUND, Rig, solid_shape

DRUM_RADIUS = 185
MIXING_FRAMES = 4
STRIPE_PITCH = 150
BARREL_CENTRE, BARREL_TILT = (-70, -235), 11
BARREL = kit.polygon([(-270, -70), (-110, -165, 70), (150, -165, 70), (250, -95, 40), (250, 95, 40), (150, 165, 70),
                      (-110, 165, 70), (-270, 70)], 10)
POURING_ANGLE = 62


def _drum(centre):
    holes = kit.around(6, disc(0, -98, 25, IRON, **kit.stroke(dark(IRON, .3), 4)))
    bolts = kit.around(12, bolt(0, -163, 7), 15)
    drawing = (disc(0, 0, DRUM_RADIUS, STEEL, **kit.stroke(kit.edge_of(STEEL), 7)) + bolts
               + disc(0, 0, 143, SILVER, **kit.stroke(kit.edge_of(STEEL), 5)) + holes)
    return Look.round(drawing, (0, 0), DRUM_RADIUS).placed(centre)


def _yoke(knuckle, axle):
    x, y = axle
    guard = kit.arc(x, y, DRUM_RADIUS + 32, 215, 320)
    hood = Look.boxed(lambda paint: tube(guard, paint, 30), x - 200, y - 240, 390, 140)
    lamp = Look.round(ball(x + 20, y - 250, 26, YELLOW, 5), (x + 20, y - 250), 28)
    bumper = casing(x + 150, y - 62, 76, 124, IRON, 18, hazard_stripes(x + 150, y - 62, 76, 124, 50, (YELLOW, INK)))
    spine = [(*knuckle, 40), (x - 60, y - 4, 54), (x + 150, y, 42)]
    return lamp + hood + limb(spine, stripes=False) + bumper + pin(knuckle) + pin(axle, 38)


def roller():
    """The yoke floats, so the drum follows the road. The boom takes up that slack to lift it."""
    rig = Rig("roller")
    knuckle, axle, ram_foot, ram_head = (255, -10), (570, GROUND - DRUM_RADIUS - 6), (-60, -250), (190, -190)
    base = rig.mount(lug(ram_foot, (-40, -150)) + turret(), TURRET_SHAPE)
    spine = [(*TURRET_PIN, 42), (165, -110, 52), (*knuckle, 38)]
    boom = rig.part("boom", lug(ram_head, (160, -110)) + limb(spine, stripes=False), limb_shape(spine), behind=base)
    rig.ram(rig.hinge("motor1", base, boom, TURRET_PIN, (-32, 22)), base, ram_foot, boom, ram_head, 34)

    drum = rig.part("drum", _drum(axle), solid_shape(circle(*axle, DRUM_RADIUS), friction=.6), weight=1, origin=axle,
                    body={"angular_damping": .5}, hammer=1)
    yoke = rig.part("yoke", _yoke(knuckle, axle), box(axle[0] - 50, axle[1], 520, 100), mass=10)
    rig.hinge("float", boom, yoke, knuckle, (-45, 16), torque=None)
    rig.hinge("axle", yoke, drum, axle, torque=None)
    rig.marker(yoke, (axle[0] + 60, axle[1]), compress_point=1)
    return rig


def _on_barrel(drawing):
    return Look.boxed(drawing, -274, -168, 528, 336).placed(BARREL_CENTRE, BARREL_TILT)


def _stripes(turn):
    """`turn` is the share of their pitch by which they have crept along."""
    stripe = kit.path("M0 -170c70 90 -10 250 70 340h56c-80 -90 0 -250 -70 -340z", CREAM)
    spiral = "".join(kit.at(STRIPE_PITCH * (i + turn), 0, stripe) for i in range(-3, 2))
    shade = kit.rect(-280, 104, 560, 70, INK, opacity=.14) + line("M-212 -66L-100 -126H110", kit.WHITE, 13, opacity=.6)
    return _on_barrel(kit.clipped(BARREL, spiral + shade) + line(BARREL, INK, 6, opacity=.55)
                      + kit.block(-290, -82, 36, 164, STEEL, 10))


def _mixer_body(mast_top):
    stands = (plate([(-330, -20), (-300, -240), (-250, -240), (-210, -20)], IRON)
              + casing(160, -250, 70, 110, IRON) + plate([(170, -20), (200, mast_top[1] - 10, 40),
                                                           (290, mast_top[1] - 10, 40), (330, -20)]))
    funnel = plate([(-450, -450), (-310, -450), (-340, -300), (-396, -300)], SILVER, 14, "M-420 -426H-370")
    steps = "M-384 -290V-20M-424 -290V-20" + "".join(f"M-424 {y}h40" for y in range(-250, -30, 52))
    dial = Look.round(ball(262, -110, 30, CREAM, 5) + line("M262 -110l12 -16", kit.RED, 6), (262, -110), 32)
    ladder = Look.boxed(tube(steps, SILVER, 7, 3), -432, -296, 56, 284)
    return (casing(-290, -10, 580, 60, IRON) + stands + ladder + funnel
            + _on_barrel(lambda paint: solid(BARREL, paint, foot=0)) + casing(-430, -34, 770, 40, STEEL, 12) + dial
            + pin(mast_top, 32))


def _nozzle(tip):
    ribs = "".join(line(f"M{x} -19V19", light(HOSE, .25), 5) for x in range(36, 110, 16))
    drawing = (kit.block(0, -22, 120, 44, HOSE, 12, 5, ribs)
               + solid(kit.polygon([(108, -26), (160, -40), (160, 40), (108, 26)], 8), SILVER, foot=8))
    return Look.boxed(drawing, 0, -42, 162, 84).placed(tip, POURING_ANGLE) + pin(tip)


def concrete():
    """A pump's boom carries the concrete over the cab. Its nozzle never turns, since the flow's direction is fixed."""
    rig = Rig("concrete", lorry)
    root, elbow, heel, tip = (245, -330), (560, -620), (490, -690), (900, -470)
    body = rig.mount(_mixer_body(root), box(-40, -200, 640, 380), name="body")
    frames = body.group("ani-group", at=body.at)
    for i in range(MIXING_FRAMES):
        rig.draw(frames, f"stripes{i}", _stripes(i / MIXING_FRAMES), hidden=i > 0)

    spine, ram_foot = [(*root, 34), (*elbow, 32)], (270, -480)
    boom = rig.part("boom", lug(ram_foot, (335, -410), 20) + hose_along(spine) + limb(spine, stripes=False),
                    limb_shape(spine), behind=body)
    rig.ram(rig.hinge("motor1", body, boom, root, (-25, 25)), body, (310, -190), boom, (420, -470), 32)
    spine = [(*heel, 20), (*elbow, 38), (*tip, 26)]
    jib = rig.part("jib", hose((600, -640), (760, -640), (890, -500)) + limb(spine) + pin(elbow), limb_shape(spine))
    rig.ram(rig.hinge("motor2", boom, jib, elbow, (-35, 30)), boom, ram_foot, jib, heel, 30)

    nozzle = rig.part("nozzle", _nozzle(tip), circle(*tip, 40), mass=4, origin=tip, body={"fixed_rotation": True})
    rig.hinge("swivel", jib, nozzle, tip, torque=None)
    rig.idle_motor("motor3", nozzle, tip)
    for outlet, distance in ((1, 100), (2, 160)):
        rig.marker(nozzle, along(tip, POURING_ANGLE, distance), outlet=outlet)
    return rig


RIGS = [roller(), concrete()]
