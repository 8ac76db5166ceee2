"""Cabs, each with someone at the wheel. Vehicles face right."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, block,
                 box_outline, faces, flat, polygon, rect, star_outline, tube)

from ..fittings import (RUBBER, builder, driver, firefighter, glass, handle, lamp, lens, metal, racer, recess, rider,
                        seam, shell, slats, studs, vents, warning_band)
from ..piece import brick
from ..tabs import HEAD


def small_cab(paint):
    return (studs(paint, 0, 204) + shell([(0, 0), (212, 0, 30), (272, 140), (272, 204), (0, 204)], paint,
                                         "M18 60V18H60")
            + glass([(32, 26), (196, 26), (246, 146), (32, 146)], paint, driver(112, 92, builder(2, ORANGE), BLUE, .76,
                                                                                faces.SKINS[2]), (200, 56))
            + handle(40, 160))


def digger_cab(paint):
    window = "M52 34H180Q200 34 208 56Q238 130 244 214Q244 238 222 238H150L112 198H52Q34 198 34 180V52Q34 34 52 34Z"
    return (studs(paint, 0, 204)
            + shell("M0 16Q0 0 16 0H186Q222 0 234 36Q272 140 272 240V292Q272 306 258 306H14Q0 306 0 292Z", paint,
                    "M17 90V17H90")
            + glass(window, paint, driver(118, 120, builder(1), ORANGE, 1.0), (206, 84))
            + handle(36, 218) + warning_band(20, 256, 232, 28))


def truck_cab(paint):
    return (studs(paint, 0, 340)
            + shell([(0, 0), (372, 0, 44), (402, 170), (402, 306), (0, 306)], paint, "M18 18H200",
                    rect(0, 196, 408, 24, CREAM))
            + glass(box_outline(28, 44, 62, 84, 16), paint) + seam("M116 30V262H300L336 226V190", paint)
            + glass([(136, 36), (346, 36), (372, 176), (136, 176)], paint,
                    driver(226, 106, faces.person(faces.SKINS[3], faces.cap(BLUE), "grin"), RED, .88, faces.SKINS[3]),
                    (334, 54))
            + handle(136, 228) + slats(28, 236, 2, 62, paint) + lens(368, 214, 36, 44)
            + metal(312, 268, 96, 38, SILVER))


def fire_cab(paint):
    return (studs(paint, 0, 476)
            + shell([(0, 0), (500, 0, 50), (538, 170), (538, 306), (0, 306)], paint, "M18 18H280",
                    rect(0, 192, 544, 30, CREAM) + rect(0, 202, 544, 10, YELLOW))
            + seam("M232 30V280", paint)
            + glass(box_outline(30, 38, 178, 136, 20), paint, rider(118, 112, faces.dog(WHITE), YELLOW, .86))
            + glass([(256, 38), (474, 38), (506, 174), (256, 174)], paint,
                    driver(356, 114, firefighter(1), YELLOW, .86), (466, 54))
            + handle(32, 238) + handle(256, 238) + flat(polygon([(352, 230), (404, 230), (404, 262), (378, 282),
                                                                 (352, 262)], 7), YELLOW, 4)
            + lens(504, 222, 36, 40) + metal(440, 268, 104, 38, SILVER))


def bus_front(paint):
    door = (flat(box_outline(24, 44, 128, 244, 14), SILVER, 5)
            + "".join(glass(box_outline(x, 56, 48, 200, 12), SILVER, edge=4) for x in (35, 93)))
    return (studs(paint, 0, 272)
            + shell([(0, 0), (388, 0, 90), (404, 190), (404, 306), (0, 306)], paint, "M18 18H200",
                    rect(0, 212, 408, 22, CREAM))
            + door + glass([(176, 44), (362, 44, 50), (380, 194), (176, 194)], paint,
                           driver(256, 118, faces.bear(), BLUE, .9, BROWN), (350, 76))
            + lamp(372, 242, 22) + metal(300, 272, 108, 34))


def crane_cab(paint):
    return (studs(paint, 0, 204)
            + shell([(0, 0), (220, 0), (272, 96, 30), (232, 204), (0, 204)], paint, "M17 70V17H50")
            + glass([(62, 24), (204, 24), (246, 96), (216, 178), (128, 178), (62, 140)], paint,
                    driver(134, 92, faces.person(faces.SKINS[0], faces.hair(ORANGE, True) + faces.hard_hat(WHITE)),
                           GREEN,
                           .76, faces.SKINS[0]), (212, 62))
            + slats(16, 100, 4, 30, paint, 20))


def racing_cockpit(paint):
    return (glass("M258 112L268 62Q330 70 372 122Z", STEEL, edge=5) + rider(188, 68, racer(BLUE), WHITE, .9)
            + shell("M0 100Q20 30 96 14Q122 10 122 34Q122 126 170 126H240Q262 108 290 108L396 116Q408 118 408 130V191"
                    "Q408 204 395 204H13Q0 204 0 191Z", paint, "M28 86Q46 46 88 34", rect(0, 148, 408, 20, CREAM))
            + recess(88, 46, 16, 40, paint))


def tractor_cab(paint):
    return (tube("M30 24V210M232 24L250 210", STEEL, 11, 5) + block(42, 120, 40, 110, RUBBER, 18, 5)
            + driver(126, 112, faces.pig(), BLUE, .98, "#ffb3c7")
            + studs(paint, 0, 272) + block(0, 0, 272, 36, paint, 16)
            + shell([(0, 190), (70, 190), (100, 216), (200, 216), (224, 190), (272, 190), (272, 306), (0, 306)], paint,
                    "M18 208H56") + vents(92, 240, 4, 38, paint) + lamp(238, 236, 19))


def open_seat(paint):
    return (block(22, 40, 44, 110, RUBBER, 20, 5) + glass([(226, 128), (204, 40), (226, 36), (264, 128)], STEEL, edge=5)
            + driver(112, 62, faces.cat(), TEAL, .9, ORANGE)
            + shell([(0, 116), (60, 116), (84, 146), (180, 146), (204, 116), (272, 116), (272, 204), (0, 204)], paint,
                    "M18 134H44") + handle(104, 162))


def bubble_cab(paint):
    return (glass("M22 150C10 -44 262 -44 250 150Z", STEEL, driver(122, 88, faces.frog(), PURPLE, .8, GREEN), (204, 50))
            + block(0, 138, 272, 66, paint, 24)
            + "".join(lamp(x, 174, 13, color) for x, color in ((82, YELLOW), (136, PINK), (190, TEAL))))


def car_roof(paint):
    return (studs(paint, 136, 340)
            + shell("M0 190Q30 0 140 0H350Q410 0 450 56L540 186Q548 204 528 204H14Q-2 204 0 190Z", paint,
                    "M58 72Q84 20 140 18H230")
            + glass([(112, 36, 56), (246, 36), (246, 164), (50, 164)], paint,
                    rider(166, 116, faces.rabbit(), PINK, .72))
            + glass([(272, 36), (400, 36, 44), (484, 164), (272, 164)], paint,
                    driver(342, 104, faces.person(faces.SKINS[2], faces.hair(INK)), GREEN, .78, faces.SKINS[2])))


def van_front(paint):
    """Its slope follows the cells that the building rules leave free beside "car-2"."""
    return (studs(paint, 0, 272)
            + shell([(0, 0), (320, 0, 44), (410, 160, 20), (530, 204, 50), (540, 306), (0, 306)], paint, "M18 18H190")
            + seam("M96 30V276H330L372 232V196", paint)
            + glass([(118, 34), (298, 34, 26), (374, 172), (118, 172)], paint,
                    driver(206, 108, faces.panda(), RED, .88, RUBBER), (300, 78))
            + handle(118, 196) + vents(400, 214, 3, 40, paint, 22) + lamp(504, 238, 22)
            + metal(448, 272, 96, 34, SILVER))


def engine_cab(paint):
    return (block(18, 26, 236, 280, paint) + shell("M0 30Q136 -34 272 30V50H0Z", STEEL, "M50 26Q90 14 130 13")
            + glass("M56 196V120C56 50 216 50 216 120V196Z", paint,
                    rider(134, 138, faces.mouse(), BLUE, .86))
            + flat(box_outline(42, 190, 188, 16, 8), YELLOW, 4)
            + flat(star_outline(136, 250, 30, rounding=4), YELLOW, 4))


def patrol_cab(paint):
    badge = flat(star_outline(206, 166, 29, rounding=3), YELLOW, 4)
    return (studs(paint, 68, 272)
            + shell([(50, 0, 26), (296, 0, 40), (380, 112), (408, 120), (408, 204), (0, 204), (0, 112)], paint,
                    "M36 76L62 18H140", rect(110, 128, 176, 80, WHITE))
            + glass([(76, 30), (120, 30), (120, 116), (38, 116)], paint)
            + glass([(142, 24), (284, 24, 26), (352, 124), (142, 124)], paint,
                    driver(210, 80, faces.dog(), BLUE, .7, "#f2d3a0"), (296, 66)) + badge + handle(120, 140))


def safari_cab(paint):
    return (tube("M24 130L52 16H250L320 130", STEEL, 14, 5) + block(84, 50, 36, 100, RUBBER, 16, 5)
            + driver(166, 84, faces.fox(), GREEN, .76, ORANGE)
            + shell([(0, 116), (110, 116), (136, 152), (236, 152), (262, 116), (408, 116), (408, 204), (0, 204)], paint,
                    "M18 134H84") + vents(300, 138, 3, 38, paint) + lamp(276, 22, 20))


PIECES = [
    brick("blocks-head-white-1", HEAD, 2, 2, small_cab),
    brick("blocks-head-white-2", HEAD, 2, 3, digger_cab),
    brick("blocks-head-white-3", HEAD, 3, 3, truck_cab),
    brick("blocks-head-white-4", HEAD, 2, 2, crane_cab),
    brick("blocks-head-white-5", HEAD, 4, 3, fire_cab),
    brick("blocks-head-white-6", HEAD, 3, 3, bus_front),
    brick("blocks-head-white-7", HEAD, 3, 2, racing_cockpit),
    brick("blocks-head-white-8", HEAD, 2, 3, tractor_cab),
    brick("blocks-head-white-9", HEAD, 2, 2, open_seat),
    brick("blocks-head-white-10", HEAD, 2, 2, bubble_cab),
    brick("blocks-head-white-11", HEAD, 4, 2, car_roof),
    brick("blocks-car-white-2", HEAD, 4, 3, van_front),
    brick("blocks-head-white-12", HEAD, 2, 3, engine_cab),
    brick("blocks-head-white-13", HEAD, 3, 2, patrol_cab),
    brick("blocks-head-white-14", HEAD, 3, 2, safari_cab),
]
