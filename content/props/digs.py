"""What stands round a dig, and what comes out of one."""
from kit import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW,
                 at, ball, block, bolt, box_outline, circle_outline, dark, disc, ellipse, ellipse_outline, flat,
                 hazard_stripes, light, line, path, polygon, rect, solid, star_outline, tube)
from kit.faces import both_sides, face, hard_hat
from kit.signs import sign
from places.backgrounds import site

from . import WOOD, centred, prop, standing

STAGE_WIDTH, STAGE_HEIGHT = 560, 290
TANK_WIDTH, TANK_HEIGHT = 720, 230
BOULDER_RADIUS = 180
LEVER_X, LEVER_Y, LEVER_TRAVEL = -62, -550, 52  # of the slider on a lever sign, which shows over a waiting vehicle
FUR, STONE = "#8b7a9e", "#a39bb3"


def _mole():
    paw = at(62, 22, flat(ellipse_outline(0, 0, 22, 26), PINK, 4) + line("M-7 -22v14M7 -22v14", dark(PINK, .4), 3),
             angle=30)
    return (solid("M-62 120V-10C-62 -90 62 -90 62 -10V120Z", FUR, foot=0, inside=ellipse(0, 90, 40, 50, light(FUR)))
            + at(0, -16, face("grin")) + ball(0, -6, 11, PINK, 3) + at(0, -26, hard_hat(), 1.1) + both_sides(paw))


def _stop_post():
    stripes = hazard_stripes(-30, -190, 60, 200, 60, (WHITE, RED))
    return (solid(box_outline(-28, -190, 56, 210, 10), WHITE, foot=0, inside=stripes) + ball(0, -205, 58, WHITE)
            + disc(0, -205, 46, RED) + rect(-30, -214, 60, 18, WHITE, 6))


def _bucket():
    teeth = flat(polygon([(-30, 28), (-62, 44), (-24, 48)], 3), SILVER, 3)
    return (tube("M-30 -74L0 -30", YELLOW, 18, 4) + teeth
            + solid("M-24 -26L20 -34C62 -14 56 62 -32 48Z", light(STEEL, .12), "M0 -12h18", 8, 5, shine_width=6))


def _lever_sign(way):
    """The boom's slider, and where it takes the bucket."""
    bucket_y, arrow_y = (34, -76) if way == "up" else (-22, 76)
    board = (block(-140, -130, 290, 260, CREAM, 34) + rect(LEVER_X - 40, -106, 80, 212, light(INK, .25), 40)
             + _both_ends(path(polygon([(LEVER_X - 18, -72), (LEVER_X, -96), (LEVER_X + 18, -72)], 4), WHITE))
             + at(62, bucket_y + 10, _bucket(), .85) + at(62, arrow_y, sign(way, GREEN), .7))
    return block(-13, LEVER_Y, 26, 20 - LEVER_Y, BROWN, 8) + at(0, LEVER_Y, board)


def _both_ends(body):
    return body + at(0, 0, body, (1, -1))


def _trestle(width, height):
    half, timber = width / 2 - 50, dark(WOOD, .12)
    braces = line(f"M{-half} -20L{half} {60 - height}M{half} -20L{-half} {60 - height}", dark(WOOD, .34), 16)
    legs = both_sides(block(half - 17, 20 - height, 34, height + 10, timber, 8, 5))
    return braces + legs + block(-width / 2, -height, width, 40, WOOD, 12) + both_sides(bolt(half, 20 - height))


def _tank():
    """Open at its left end. Its legs are long enough to stand in a pond."""
    half, floor = TANK_WIDTH / 2, -STAGE_HEIGHT
    marks = "".join(rect(half - 110, floor - y, 50, 8, WHITE, 4) for y in (70, 120, 170))
    return (rect(-half, floor - TANK_HEIGHT, TANK_WIDTH, TANK_HEIGHT, light(GLASS, .45), 20) + marks
            + tube(f"M{-half} {floor - TANK_HEIGHT}H{half}", SILVER, 10, 4)
            + block(half - 20, floor - TANK_HEIGHT - 20, 44, TANK_HEIGHT + 50, TEAL, 16)
            + at(0, 0, _trestle(TANK_WIDTH + 40, STAGE_HEIGHT)))


def _bones(outline, width=20, more=""):
    return line(outline, dark(CREAM, .45), width + 10) + line(outline, CREAM, width) + more


def _dog_bone():
    ends = [(x, y) for x in (-62, 62) for y in (-17, 17)]
    return ("".join(disc(x, y, 28, dark(CREAM, .45)) for x, y in ends) + _bones("M-60 0H60", 32)
            + "".join(disc(x, y, 23, CREAM) for x, y in ends))


def _kennel():
    return (block(-140, -220, 280, 230, BLUE, 12) + path("M-66 0V-90C-66 -180 66 -180 66 -90V0Z", INK)
            + flat(polygon([(-140, -215), (0, -320), (140, -215)]), BLUE)
            + tube("M-166 -200L0 -326L166 -200", RED, 34) + at(0, -226, _dog_bone(), .45))


def _toolbox():
    return (tube("M-36 -24V-50H36V-24", SILVER, 10, 4) + block(-90, -26, 180, 90, RED, 14)
            + block(-94, -30, 188, 34, light(RED, .15), 12) + block(-16, -12, 32, 36, YELLOW, 8, 4))


def _skull():
    teeth = "".join(flat(polygon([(x, 16), (x + 20, 16), (x + 10, 36)], 3), WHITE, 3) for x in (-88, -62, -36))
    return (_bones("M-80 50H20Q56 46 60 16") + teeth
            + solid("M-104 18Q-116 -34 -40 -36Q-10 -84 50 -66Q104 -40 76 18Z", CREAM, foot=8)
            + disc(22, -26, 20, INK) + disc(16, -32, 6, WHITE) + disc(-80, -10, 6, INK))


def _ribs():
    ribs = "".join(f"M{x} {y}q-22 40 0 {length}" for x, y, length in ((-56, -62, 74), (-14, -70, 96), (28, -64, 84)))
    return _bones(ribs, 13) + _bones("M-116 -100Q-100 -56 -70 -62Q10 -86 110 -36M70 -44l26 78l-26 66h-40"
                                     "M-92 -56l-16 84l12 72h-36")


def _tail():
    spikes = "".join(f"M{x} {y}l8 -34" for x, y in ((-70, 2), (-30, 20), (14, 28), (54, 18)))
    return _bones(spikes, 12) + _bones("M-104 -18Q20 76 108 -22")


def _dinosaur():
    skin = "#6fd06a"
    plates = "".join(at(x, y, flat(polygon([(-30, 14), (0, -44), (30, 14)], 10), ORANGE, 5), angle=angle)
                     for x, y, angle in ((-190, -150, -24), (-120, -205, -36), (-50, -250, -16),
                                         (26, -256, 6), (96, -330, -56)))
    spots = "".join(disc(x, y, r, light(skin, .3)) for x, y, r in ((-60, -190, 20), (0, -205, 14), (-110, -150, 12)))
    body = ("M-330 -190Q-230 -100 -150 -170Q-50 -290 70 -240Q110 -290 110 -380H200Q214 -60 40 -56H-80"
            "Q-290 -50 -330 -190Z")
    head = solid("M90 -400C90 -510 220 -510 240 -450Q330 -450 320 -380Q310 -330 180 -330Q90 -330 90 -400Z", skin,
                 foot=10)
    return (plates + "".join(block(x, -110, 66, 112, dark(skin, .14), 26) for x in (-60, 90))
            + solid(body, skin, inside=spots + ellipse(110, -90, 120, 70, "#e9f7b0"))
            + "".join(block(x, -120, 72, 124, skin, 28) for x in (-130, 20)) + head
            + disc(190, -432, 24, WHITE) + disc(196, -430, 14, INK) + disc(191, -436, 5, WHITE)
            + disc(292, -410, 6, INK)
            + ellipse(160, -384, 20, 13, PINK) + line("M204 -380Q240 -350 286 -368", INK, 6))


def _round_boulder():
    pits = "".join(disc(x, y, r, dark(STONE, .12)) for x, y, r in ((96, -92, 26), (-112, 84, 20), (130, 50, 14)))
    return ball(0, 0, BOULDER_RADIUS, STONE, inside=pits) + at(0, -10, face("smile"), 2.2)


def _gem(colour):
    return (solid(polygon([(0, 30), (20, 0), (70, 0), (90, 30), (70, 70), (20, 70)], 6), colour, foot=14, edge=5)
            + path(polygon([(22, 30), (32, 8), (58, 8), (68, 30)], 3), light(colour, .55)))


def _wagon():
    wheels = both_sides(ball(100, -36, 36, STEEL) + bolt(100, -36, 10))
    return (solid(polygon([(-190, -170), (190, -170), (160, -44), (-160, -44)], 14), ORANGE)
            + block(-204, -186, 408, 34, light(STEEL, .2), 12) + wheels)


def _reeds():
    return "".join(at(x, 6, line(f"M0 0V{-height}", "#3fa54a", 9) + block(-13, -height, 26, 70, BROWN, 13, 4)
                      + path("M0 0Q20 -80 50 -110Q30 -50 10 0Z", GREEN), angle=angle)
                   for x, height, angle in ((-30, 170, -10), (0, 230, 0), (26, 190, 9)))


def _rainbow():
    return "".join(line(f"M{-radius} 0a{radius} {radius} 0 0 1 {2 * radius} 0", light(colour, .25), 36)
                   for radius, colour in zip(range(700, 0, -34), (RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE)))


def _snowball(x, y, radius):
    return solid(circle_outline(x, y, radius), "#f4f9ff", foot=radius * .2)


def _snowman_head():
    return (_snowball(0, 0, 84) + at(0, -4, face("smile"), 1.4) + flat("M-4 2L-70 16L-4 24Z", ORANGE, 4)
            + at(10, -70, block(-50, -84, 100, 84, light(INK, .12), 12, inside=rect(-50, -34, 100, 20, RED))
                 + block(-78, -10, 156, 22, light(INK, .12), 11), angle=9))


def _snowman_body():
    arms = both_sides(line("M90 -250L190 -320M160 -299l42 6M160 -299l2 -42", BROWN, 12))
    return (arms + _snowball(0, -110, 130) + _snowball(0, -250, 100) + block(-80, -352, 160, 40, RED, 20)
            + block(30, -330, 42, 110, RED, 14) + "".join(ball(-14, y, 13, BLUE, 3) for y in (-260, -200, -120)))


def _festive_tree():
    green, body = "#2fa876", block(-30, -80, 60, 96, BROWN, 10)
    for half, y in ((220, -70), (175, -200), (125, -320)):
        body += solid(polygon([(-half, y), (0, y - 220), (half, y)], 22), green)
    baubles = ((-130, -104, RED), (10, -116, YELLOW), (136, -100, BLUE), (-76, -236, PINK), (66, -240, ORANGE),
               (-24, -360, BLUE), (30, -420, RED))
    return (body + "".join(ball(x, y, 22, colour, 4) for x, y, colour in baubles)
            + solid(star_outline(0, -545, 56, rounding=7), YELLOW, foot=6))


MOLE = centred("mole", 190, 240, _mole())
STOP_POST = standing("stop-post", 130, 270, _stop_post())
LEVER_SIGNS = {way: standing(f"lever-{way}", 310, 140 - LEVER_Y, _lever_sign(way)) for way in ("up", "down")}
LEVER_KNOB = centred("lever-knob", 100, 100, ball(0, 0, 45, CREAM, 4) + ball(0, 0, 36, RED, 0))
STAGE = standing("stage", STAGE_WIDTH + 10, STAGE_HEIGHT + 6, _trestle(STAGE_WIDTH, STAGE_HEIGHT))
TANK = standing("tank", TANK_WIDTH + 60, STAGE_HEIGHT + TANK_HEIGHT + 26, _tank())
CLOD = centred("clod", 64, 56, solid(polygon([(-27, -4), (-13, -23), (15, -21), (27, 3), (11, 23), (-17, 20)], 8),
                                     WHITE, foot=10, edge=4))
SPARK = centred("spark", 64, 64, flat(star_outline(0, 2, 30, rounding=4), WHITE, 3))
CROSS = centred("cross", 130, 130, tube("M-40 -40L40 40", RED, 24, 5) + tube("M40 -40L-40 40", RED, 24, 5))
BONE = centred("bone", 190, 100, _dog_bone())
KENNEL = standing("kennel", 390, 356, _kennel())
TOOLBOX = centred("toolbox", 200, 136, _toolbox())
SKULL = centred("skull", 230, 160, _skull())
RIBS = centred("ribs", 300, 240, _ribs())
TAIL = centred("tail", 250, 110, _tail())
PLINTH = standing("plinth", 720, 66, block(-350, -60, 700, 80, PURPLE, 16))
DINOSAUR = standing("spiky-dinosaur", 680, 500, _dinosaur())
ROUND_BOULDER = centred("round-boulder", 2 * BOULDER_RADIUS + 10, 2 * BOULDER_RADIUS + 10, _round_boulder())
GEMS = [prop(f"gem-{number}", 90, 70, _gem(colour)) for number, colour in enumerate(("#5fdcd0", PINK, YELLOW))]
WAGON = standing("wagon", 420, 194, _wagon())
REEDS = standing("reeds", 200, 240, _reeds())
RAINBOW = standing("rainbow", 1440, 724, _rainbow())
SNOWMAN_HEAD = centred("snowman-head", 200, 340, _snowman_head())
SNOWMAN_BODY = standing("snowman-body", 430, 360, _snowman_body())
FESTIVE_TREE = standing("festive-tree", 450, 610, _festive_tree())
SITE_CABIN = standing("site-cabin", 700, 420, at(0, 0, site.cabin(), 1.4))
SITE_PIPES = standing("site-pipes", 460, 300, at(0, 0, site.pipes(), 1.2))
SITE_MIXER = standing("site-mixer", 400, 380, at(0, 0, site.mixer(), 1.3))
