"""What a vehicle carries behind its cab."""
from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SAND, SILVER, STEEL, TEAL, WHITE, YELLOW,
                 at, ball, block, bolt, box_outline, circle_outline, dark, disc, edge_of, faces, flat, line, path, pin,
                 polygon, rect, solid, tube)
from kit.signs import sign

from ..fittings import (builder, glass, handle, hose_reel, ladder, metal, recess, rib, rider, seam, shell, slab, studs,
                        vents, warning_band)
from ..piece import brick
from ..tabs import BODY


def engine_house(paint):
    return (studs(paint, 68, 408)
            + shell([(0, 0, 70), (408, 0), (408, 204), (0, 204)], paint, "M22 60Q26 22 66 18H230")
            + seam(box_outline(56, 46, 188, 96, 14), paint) + vents(78, 62, 6, 64, paint)
            + seam(box_outline(268, 46, 112, 96, 14), paint) + handle(284, 86) + warning_band(20, 156, 368, 26))


def tipper(paint):
    heap = "M30 110Q70 50 140 54Q190 -6 280 12Q350 10 390 56Q450 60 480 110Z"
    stones = "".join(at(x, y, flat(polygon([(-18, 8), (-10, -12), (12, -14), (20, 8)], 8), color, 4), angle=x)
                     for x, y, color in ((130, 78, SILVER), (232, 44, BROWN), (306, 68, SILVER), (392, 82, BROWN)))
    return (solid(heap, SAND, "M170 54Q196 26 236 24") + stones + metal(120, 262, 400, 44)
            + shell([(0, 110), (530, 110), (530, 274), (92, 274)], paint)
            + "".join(rib(x, 140, 26, 106, paint) for x in range(116, 500, 88))
            + shell([(0, 92), (452, 92), (490, 40), (544, 40), (544, 126), (0, 126)], paint, "M18 108H300")
            + pin(140, 284, 19))


def quarry_bed(paint):
    return (shell([(0, 50), (400, 50), (440, 0), (680, 0), (680, 34), (560, 46), (490, 204), (190, 204), (0, 104)],
                  paint,
                  "M20 68H280")
            + seam("M20 90H420L456 44H540", paint)
            + "".join(at(x, 106, rib(0, 0, 26, height, paint), angle=14)
                      for x, height in ((150, 46), (240, 76), (330, 76), (420, 76))))


def tanker(paint):
    bands = "".join(rect(x, 0, 22, 204, SILVER) for x in (110, 412))
    return (metal(222, 0, 100, 40, SILVER) + metal(80, 160, 90, 44) + metal(374, 160, 90, 44)
            + solid(box_outline(0, 22, 544, 164, 78), paint, "M44 66Q56 46 90 44M156 44H330", 30, inside=bands)
            + flat(circle_outline(272, 108, 46), WHITE, 4) + at(272, 110, sign("drop", BLUE), .6))


def mixer(paint):
    spiral = "".join(path(f"M{x} -130q70 130 10 260h46q60 -130 -10 -260z", CREAM) for x in (-170, -50, 70))
    drum = polygon([(-236, -52), (-70, -120, 60), (130, -120, 60), (220, -60, 30), (220, 60, 30), (130, 120, 60),
                    (-70, 120, 60), (-236, 52)], 10)
    return (shell([(70, 150), (130, 150), (170, 290), (50, 290)], STEEL)
            + shell([(450, 170), (520, 170), (540, 290), (420, 290)], STEEL)
            + at(290, 132, solid(drum, paint, "M-190 -48L-70 -96H20", 28, inside=spiral), angle=10)
            + shell([(0, 16), (104, 16), (84, 150), (44, 150)], SILVER, "M22 34H60") + block(0, 266, 544, 40, paint))


def container(paint):
    return (slab(544, 204, paint) + "".join(recess(x, 40, 20, 128, paint) for x in range(52, 500, 47))
            + "".join(bolt(x, y, 8) for x in (22, 522) for y in (42, 166)))


def fire_lockers(paint):
    def shutter(x):
        return (flat(box_outline(x, 36, 148, 124, 10), SILVER, 5) + rect(x + 50, 140, 48, 9, STEEL, 4)
                + line("".join(f"M{x + 12} {y}h124" for y in range(56, 134, 18)), dark(SILVER, .22), 4))

    return (slab(544, 204, paint, rect(0, 168, 544, 14, CREAM)) + shutter(24) + shutter(372)
            + recess(192, 36, 160, 122, paint) + hose_reel(272, 98, 54))


def rescue_ladder(paint):
    return (shell([(50, 110), (150, 110), (190, 180), (20, 180)], paint) + tube("M160 176L290 104", SILVER, 12, 4)
            + tube("M160 176L224 141", STEEL, 22, 4) + block(0, 168, 272, 36, paint)
            + at(300, 48, ladder(376, 46, WHITE), angle=-7) + at(14, 76, ladder(470, 62), angle=-7) + pin(96, 130, 20))


def bus_seats(paint):
    riders = (rider(0, 0, faces.person(faces.SKINS[2], faces.hair(INK, True), "grin"), PINK, .82),
              rider(0, 4, faces.cat(), GREEN, .82),
              rider(0, 0, faces.person(faces.SKINS[0], faces.cap(RED)), PURPLE, .82))
    return (slab(544, 306, paint, rect(0, 212, 544, 22, CREAM))
            + "".join(glass(box_outline(x, 44, 152, 150, 22), paint, at(x + 74, 126, one))
                      for x, one in zip((24, 196, 368), riders)))


def logs(paint):
    def log(x, y, length):
        grain = line(f"M{x + 90} {y + 32}h70m50 8h90", dark(BROWN, .25), 4)
        return (block(x, y, length, 58, BROWN, 26, 5, grain) + flat(circle_outline(x + 29, y + 29, 29), SAND, 5)
                + line(circle_outline(x + 29, y + 29, 13), BROWN, 4))

    return (log(10, 108, 520) + log(26, 56, 510) + log(4, 4, 500)
            + "".join(block(x, 20, 30, 170, paint, 12) for x in (110, 420)) + block(0, 162, 544, 42, paint))


def kiosk(paint):
    awning = "".join(flat(f"M{x} 34h60v46a30 26 0 0 1 -60 0z", WHITE if i % 2 else PINK, 4)
                     for i, x in enumerate(range(24, 384, 60)))
    treat = (flat(polygon([(-20, -4), (20, -4), (0, 50)], 5), SAND, 4) + ball(0, -18, 24, PINK, 4))
    return (slab(408, 306, paint)
            + glass(box_outline(40, 70, 328, 160, 12), paint,
                    rider(150, 166, faces.panda(), TEAL, .8) + at(280, 172, treat))
            + awning + metal(24, 222, 360, 24, CREAM)
            + "".join(disc(x, 270, 9, color) for x, color in zip(range(84, 340, 60), (PINK, CREAM, TEAL, CREAM, PINK))))


def farm_pen(paint):
    planks = "".join(block(0, y, 408, 34, paint, 10) for y in (124, 170))
    return (rider(112, 70, faces.pig(), "#ffb3c7", .92) + rider(292, 72, faces.dog(), "#f2d3a0", .92)
            + rect(10, 140, 388, 50, dark(SAND, .3)) + planks
            + "".join(block(x, 96, 30, 108, paint, 10) + bolt(x + 15, 141, 6) + bolt(x + 15, 184, 6)
                      for x in (0, 189, 378)))


def recycler(paint):
    leaf = flat("M-34 30Q-44 -34 38 -36Q44 34 -34 30Z", GREEN, 4) + line("M-40 38L14 -12", edge_of(GREEN), 5)
    return (studs(paint, 0, 476) + shell([(0, 0), (544, 0, 60), (544, 306), (0, 306)], paint, "M18 18H320")
            + "".join(at(x, 46, rib(0, 0, 26, 220, paint), angle=6) for x in (56, 126, 414, 484))
            + flat(circle_outline(272, 150, 76), WHITE, 5) + at(272, 150, leaf, 1.15))


def chassis(paint):
    return (studs(paint, 0, 816) + metal(20, 30, 776, 72) + block(0, 0, 816, 48, paint)
            + "".join(bolt(x, 74, 7) for x in (50, 90, 726, 766)) + metal(318, 44, 180, 58, SILVER, 26)
            + line("M356 48V98M460 48V98", STEEL, 7))


def side_pod(paint):
    return (studs(paint, 0, 544) + block(0, 0, 544, 102, paint)
            + path(polygon([(420, 32), (510, 32), (490, 76), (330, 76)], 12), dark(paint, .55))
            + "".join(at(x, 34, recess(0, 0, 13, 46, paint), angle=24) for x in (170, 200, 230)))


def lattice(paint):
    braces = "M22 20L250 150L22 286M250 20L22 150L250 286"
    return (studs(paint, 0, 272) + tube(braces, paint, 14) + block(0, 0, 36, 306, paint) + block(236, 0, 36, 306, paint)
            + block(0, 0, 272, 36, paint) + block(0, 270, 272, 36, paint) + bolt(136, 85, 9) + bolt(136, 218, 9))


def jib(paint):
    braces = "M20 -30" + "".join(f"L{x} {30 if i % 2 == 0 else -30}" for i, x in enumerate(range(66, 560, 46)))
    boom = tube(braces, paint, 9, 5) + tube("M0 -32H540L590 0L540 32H0Z", paint, 14, 5)
    hook = tube("M636 204V226Q608 234 614 260Q634 284 656 254", STEEL, 11, 4)
    return (line("M636 50V190", INK, 8) + hook + ball(636, 190, 24, RED, 5) + tube("M220 280L290 206", SILVER, 14, 4)
            + at(70, 246, boom, angle=-19.5) + pin(630, 46, 28)
            + shell([(40, 206), (112, 206), (150, 280), (10, 280)], paint) + block(0, 266, 272, 40, paint)
            + pin(76, 240, 20))


def crew_hut(paint):
    return (slab(408, 204, paint) + glass(box_outline(28, 40, 226, 118, 18), paint,
                                          rider(88, 108, builder(3, YELLOW, "grin"), ORANGE, .68)
                                          + rider(192, 108, builder(0, WHITE), TEAL, .68))
            + seam(box_outline(282, 36, 100, 146, 14), paint) + glass(circle_outline(332, 80, 26), paint)
            + handle(294, 128))


PIECES = [
    brick("blocks-body-white-1", BODY, 3, 2, engine_house),
    brick("blocks-body-white-2", BODY, 4, 3, tipper),
    brick("blocks-body-white-3", BODY, 6, 1, chassis),
    brick("blocks-body-white-4", BODY, 4, 3, mixer),
    brick("blocks-body-white-5", BODY, 4, 2, fire_lockers),
    brick("blocks-body-white-6", BODY, 5, 2, rescue_ladder),
    brick("blocks-body-white-7", BODY, 4, 3, bus_seats),
    brick("blocks-body-white-8", BODY, 4, 2, tanker),
    brick("blocks-body-white-9", BODY, 5, 2, quarry_bed),
    brick("blocks-body-white-10", BODY, 4, 2, logs),
    brick("blocks-body-white-11", BODY, 3, 3, kiosk),
    brick("blocks-body-white-12", BODY, 3, 2, farm_pen),
    brick("blocks-body-white-13", BODY, 4, 3, recycler),
    brick("blocks-body-white-14", BODY, 4, 2, container),
    brick("blocks-body-white-15", BODY, 4, 1, side_pod),
    brick("blocks-body-white-16", BODY, 2, 3, lattice),
    brick("blocks-body-white-17", BODY, 3, 2, crew_hut),
    brick("blocks-body-white-18", BODY, 5, 3, jib),
]
