"""The drill: an auger that runs down a mast, which the arm can tilt until it points ahead."""
import kit
from kit import INK, SILVER, STEEL, YELLOW, block, hazard_stripes, light, rect, solid
from scenes import box, circle

from ..arms import turret_boom
from ..ironwork import IRON, casing, hose, lug, pin, plate, sheave
from ..look import Look
from ..rig import Rig, feeler, solid_shape

MAST_X, MAST_TOP, MAST_FOOT = 480, -760, 110
AUGER_X, AUGER_TOP, AUGER_TIP = 596, -520, 140
FLIGHT_PITCH = 84
FEED = 590
BITE = 108


def _auger(turn):
    """`turn` is the share of a whole turn by which the flights have crept up."""
    shaft = block(-19, AUGER_TOP, 38, AUGER_TIP - AUGER_TOP - 60, STEEL, 6)
    flight = solid("M-62 22Q-70 4 -50 -2L50 -32Q70 -34 62 -14Q30 14 -62 22Z", SILVER, "M-40 4L30 -17", 8, 5,
                   shine_width=6)
    flights = "".join(kit.at(0, AUGER_TIP - 110 - FLIGHT_PITCH * (i + turn), flight) for i in range(6))
    point = solid(kit.polygon([(-52, AUGER_TIP - 92), (52, AUGER_TIP - 92), (0, AUGER_TIP + 6)], 12), light(STEEL, .3),
                  inside=kit.at(60 * turn - 30, AUGER_TIP - 50, rect(-7, -70, 14, 140, IRON), angle=40), foot=0)
    return Look.boxed(shaft + flights + point, -68, AUGER_TOP, 136, AUGER_TIP - AUGER_TOP).placed((AUGER_X, 0))


def _mast(wrist):
    height = MAST_FOOT - MAST_TOP
    holes = "".join(rect(MAST_X - 11, y, 22, 44, INK, 11, opacity=.5)
                    for y in range(MAST_TOP + 70, MAST_FOOT - 150, 78))
    stripes = hazard_stripes(MAST_X - 40, MAST_FOOT - 130, 80, 100, 56, (YELLOW, INK))
    return (plate([(MAST_X, wrist[1] - 90), (wrist[0] - 44, wrist[1], 50), (MAST_X, wrist[1] + 90)], IRON) + pin(wrist)
            + casing(MAST_X - 38, MAST_TOP, 76, height, inside=holes + stripes)
            + casing(MAST_X - 60, MAST_FOOT - 24, 110, 36, IRON)
            + casing(MAST_X - 46, MAST_TOP - 30, 180, 56, IRON) + sheave((AUGER_X, MAST_TOP), 38))


def drill():
    rig = Rig("drill")
    wrist, ram_foot, ram_head = (400, -290), (60, -385), (420, -400)
    boom = turret_boom(rig, [(170, -300, 56), (*wrist, 36)], (-35, 25), (190, -290), lug(ram_foot, (120, -270)),
                       base_name="body")
    mast = rig.part("mast", lug(ram_head, (MAST_X, -400), 19) + _mast(wrist),
                    box(MAST_X, (MAST_TOP + MAST_FOOT) / 2, 76, MAST_FOOT - MAST_TOP),
                    solid_shape(circle(MAST_X, MAST_FOOT - 40, 52)))
    rig.ram(rig.hinge("motor2", boom, mast, wrist, (-80, 15)), boom, ram_foot, mast, ram_head, 34)

    vents = "".join(rect(AUGER_X - 30, AUGER_TOP - y, 76, 10, INK, 5, opacity=.5) for y in (76, 54))
    head = (hose((50, -90), (130, -90), (120, 0), (50, -20)).placed((AUGER_X, AUGER_TOP))
            + casing(MAST_X - 50, AUGER_TOP - 100, 110, 84, IRON) + casing(AUGER_X - 44, AUGER_TOP - 10, 88, 44, IRON)
            + casing(AUGER_X - 74, AUGER_TOP - 120, 148, 120, radius=22, inside=vents))
    bit = rig.part("bit", head, box(AUGER_X, AUGER_TOP - 60, 148, 120), mass=6)
    # The point only feels, at several heights: one that already rests on the ground still makes a new contact.
    rig.probe(bit, (AUGER_X, AUGER_TIP - 44), 90, *(feeler(circle(-50 * i, 0, 44)) for i in range(3)), drill=1)
    for frame in (1, 2, 3):
        rig.draw(bit, f"auger{frame}", _auger((frame - 1) / 3), hidden=frame > 1, frame=frame)
    rig.slide("motor3", mast, bit, (AUGER_X, AUGER_TOP - 60), 90, (0, FEED))
    rig.stay(mast, (AUGER_X, MAST_TOP), bit, (AUGER_X, AUGER_TOP - 110), line=1, behind=mast)
    rig.eraser(bit, (AUGER_X, AUGER_TIP - 72), BITE)
    return rig


RIGS = [drill()]
