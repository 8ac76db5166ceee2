"""The forks: one on a mast that stands before the vehicle, and one on a telescopic boom."""
import kit
from kit import INK, SILVER, STEEL, YELLOW, ball, bolt, hazard_stripes, line, rect, solid
from scenes import box, circle

from ..arms import telescopic_boom
from ..ironwork import CHROME, IRON, casing, hose, lug, pin, plate, sheave
from ..look import Look
from ..rig import GROUND, Rig, handler, solid_shape

TINE_Y = GROUND - 50  # its top
TINE_LENGTH, BACK_HEIGHT = 400, 290
MAST_X, MAST_TOP, MAST_FOOT = 235, -500, 150
LIFTING_FORCE = 700  # too little to lift the vehicle, when the fork is pressed on the ground
DROP = 280  # that a tall vehicle needs to reach the ground


def _fork(x):
    """Its back stands at x."""
    top, tip = TINE_Y - BACK_HEIGHT, x + TINE_LENGTH
    tine = kit.polygon([(x - 6, top + 110), (x + 28, top + 110), (x + 28, TINE_Y, 14), (tip, TINE_Y),
                        (tip, TINE_Y + 10), (tip - 130, TINE_Y + 32), (x - 6, TINE_Y + 32, 26)], 4)
    slots = "".join(rect(x - 26, y, 26, 22, INK, 7, opacity=.5) for y in range(top + 26, top + 110, 36))
    stripes = hazard_stripes(x - 44, TINE_Y - 130, 60, 130, 50, (YELLOW, INK))
    return (casing(x - 44, top, 60, BACK_HEIGHT, inside=slots + stripes)
            + Look.boxed(solid(tine, SILVER, f"M{x + 50} {TINE_Y + 9}H{tip - 120}", 8, shine_width=6)
                         + bolt(x + 11, top + 136), x - 6, top + 110, TINE_LENGTH + 6, BACK_HEIGHT - 76))


def _fork_shapes(x):
    """A small unseen hump at the tip keeps the load on when the vehicle brakes."""
    return [handler(box(x + TINE_LENGTH / 2, TINE_Y + 16, TINE_LENGTH, 32), friction=2),
            handler(box(x, TINE_Y - BACK_HEIGHT / 2, 56, BACK_HEIGHT), friction=0),
            handler(circle(x + TINE_LENGTH - 20, TINE_Y, 20))]


def forklift():
    rig, height = Rig("forklift"), MAST_FOOT - MAST_TOP
    foot, ram_foot, ram_head = (MAST_X - 50, 10), (-50, -90), (MAST_X - 62, -240)
    bracket = (plate([(-96, 0), (-80, -122, 40), (-10, -122, 40), (70, -40), (190, -34, 30), (190, 50), (-96, 50)],
                     shine="M-64 -40L-58 -70") + casing(-110, -24, 220, 32, STEEL, 12))
    base = rig.mount(bracket, box(30, -30, 260, 120))

    links = line(f"M{MAST_X + 26} {MAST_TOP + 10}V{MAST_FOOT - 60}", INK, 12, stroke_dasharray="10 16")
    inner = rig.part("inner_mast", casing(MAST_X - 6, MAST_TOP - 30, 62, height, CHROME, 10, links)
                     + sheave((MAST_X + 26, MAST_TOP - 30), 42), box(MAST_X + 25, MAST_TOP + height / 2, 62, height))
    holes = "".join(rect(MAST_X - 25, y, 18, 44, INK, 9, opacity=.5) for y in range(MAST_TOP + 90, MAST_FOOT - 90, 76))
    lamp = Look.round(ball(MAST_X - 66, MAST_TOP + 70, 26, YELLOW, 5), (MAST_X - 66, MAST_TOP + 70), 28)
    look = (hose((MAST_X - 40, -380), (MAST_X - 130, -350), (MAST_X - 40, -280)) + lamp
            + lug(ram_head, (MAST_X - 16, -240), 20)
            + casing(MAST_X - 46, MAST_TOP, 60, height, IRON, 12, holes) + casing(MAST_X - 54, MAST_TOP - 10, 76, 44)
            + casing(MAST_X - 54, MAST_FOOT - 36, 76, 44) + pin(foot))
    mast = rig.part("mast", look, box(MAST_X - 16, MAST_TOP + height / 2, 60, height))
    rig.ram(rig.hinge("motor1", base, mast, foot, (-10, 4)), base, ram_foot, mast, ram_head, 36)

    back = MAST_X + 90
    fork = rig.part("fork", _fork(back), *_fork_shapes(back), solid_shape(circle(back, GROUND - 70, 58), friction=0),
                    mass=8, main=1)
    rig.slide("motor3", inner, fork, (back, TINE_Y - 200), -90, (-DROP, 400), LIFTING_FORCE)
    rig.slide("motor2", mast, inner, (MAST_X, MAST_TOP + 140), -90, (0, 440))
    return rig


def stretchable_forklift():
    """The fork stays level by itself."""
    rig = Rig("stretchable_forklift")
    boom, tip = telescopic_boom(rig, 4, 520, [("motor2", 290), ("motor4", 290)], (-58, 16))
    back = tip[0] + 80
    hanger = plate([(tip[0] - 40, tip[1] - 36, 36), (back - 20, tip[1] - 36), (back - 20, TINE_Y - 50),
                    (tip[0] - 10, TINE_Y - 110, 30)], IRON)
    fork = rig.part("fork", hanger + _fork(round(back)) + pin(tip), *_fork_shapes(back), mass=8, origin=tip,
                    body={"fixed_rotation": True}, main=1)
    rig.hinge("swivel", boom, fork, tip, torque=None)
    return rig


RIGS = [forklift(), stretchable_forklift()]
