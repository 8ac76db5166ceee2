"""The friends who wait along the road. All have one build, standing on the origin, and each its own habits."""
from dataclasses import dataclass

from kit import (BLUE, BROWN, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SILVER, STEEL, TEAL, WHITE, YELLOW, Picture,
                 at, circle_outline, dark, disc, edge_of, ellipse, ellipse_outline, faces, flat, light, line, mirrored,
                 path, polar, polygon, rect, shadow, solid, star_outline, stroke)
from kit.faces import EDGE, MOUTHS

from .. import EASE_IN, EASE_OUT, LEVEL_FOLDER, Skeleton

RESOLUTION = 1.5
HEAD_Y, NECK_Y, HIP_Y = -182, -138, -58
SHOULDER_X, SHOULDER_Y, HIP_X = 34, -120, 19
ARM_LENGTH = 58
ARM_REST = 24  # degrees out from hanging straight down
HELD_ANGLE = -152  # up and outwards
SIDES = (("left", -1), ("right", 1))

VEST = rect(-29, -140, 13, 100, CREAM) + rect(16, -140, 13, 100, CREAM) + rect(-50, -84, 100, 11, CREAM)
STRIPES = "".join(rect(-50, y, 100, 11, WHITE) for y in (-116, -94, -72))
SCARF = flat(polygon([(-36, -140), (36, -140), (0, -92)], 8), RED, 3) + disc(0, -116, 4, WHITE)
WRENCH = (line("M0 -16V46", edge_of(SILVER), 18) + line("M0 -16V46", SILVER, 11)
          + flat("M-7 72V56H7V72A19 19 0 1 0 -7 72Z", SILVER, 3.5))
PENNANT = line("M0 -12V78", BROWN, 7) + flat(polygon([(-3, 80), (-3, 38), (-50, 60)], 5), RED, 3.5)
CARROT = (line("M0 -12L-9 -30M0 -12V-34M0 -12L9 -30", GREEN, 8)
          + flat(polygon([(-13, -14, 10), (13, -14, 10), (0, 62, 8)]), ORANGE, 3.5)
          + line("M-7 20h7M1 32h4", dark(ORANGE), 3))
LAUGHING_MUZZLE = (ellipse(0, 13, 7, 5, INK) + path("M-12 23H12Q12 39 0 39Q-12 39 -12 23Z", INK, **stroke(INK, 2))
                   + ellipse(0, 34, 7, 4.5, "#ff7d85"))


def overalls(color):
    return (rect(-26, -108, 52, 70, color, 8) + rect(-50, -72, 100, 40, color)
            + line("M-20 -104L-26 -138M20 -104L26 -138", color, 9) + disc(-16, -98, 4, YELLOW)
            + disc(16, -98, 4, YELLOW))


def tail(outline, color, width):
    return line(outline, edge_of(color), width + 2 * EDGE) + line(outline, color, width)


@dataclass
class Friend:
    name: str
    head: str  # with open eyes and a plain mouth, as kit.faces draws it
    skin: str
    shirt: str
    legs: str
    shoes: str
    pattern: str
    pace: float  # seconds that one breath takes
    held: str = ""  # in the right hand, from the grip downwards
    tail: str = ""  # from the origin, to the left
    ear: str = ""  # a right ear that moves, from its root
    ear_at: tuple = (0, 0)
    ears_in_front: bool = False


def _friends():
    light_skin, dark_skin, fur = faces.SKINS[1], faces.SKINS[3], "#f2d3a0"
    dog_head = faces.skull(fur, ellipse(19, -2, 16, 19, light(BROWN, .2))) + faces.face("muzzle")
    rabbit_ear = at(0, 0, flat(ellipse_outline(0, -34, 15, 38), WHITE, EDGE) + ellipse(0, -34, 7, 26, PINK), angle=10)
    return [
        Friend("builder", faces.person(light_skin, faces.hard_hat()), light_skin, ORANGE, BLUE, BROWN, VEST, 1.5,
               WRENCH),
        Friend("engineer", faces.person(dark_skin, faces.hair(INK, True) + faces.hard_hat(WHITE)), dark_skin, GREEN,
               STEEL, YELLOW, VEST, 1.35, PENNANT),
        Friend("dog", dog_head, fur, BLUE, fur, fur, SCARF, 1, tail=tail("M0 0Q-34 -4 -42 -38", BROWN, 15),
               ear=flat("M-4 -4Q32 -8 34 42Q32 64 18 58Q6 44 -4 -4Z", BROWN, EDGE), ear_at=(34, -38),
               ears_in_front=True),
        Friend("cat", faces.cat(), ORANGE, TEAL, ORANGE, CREAM, STRIPES, 1.7,
               tail=tail("M0 0Q-50 10 -46 -30Q-42 -56 -58 -66", ORANGE, 14) + disc(-58, -66, 7, CREAM)),
        Friend("bear", faces.bear() + at(0, -14, faces.cap(BLUE), .72), BROWN, YELLOW, GREEN, BROWN, overalls(GREEN),
               1.9),
        Friend("rabbit", faces.skull(WHITE) + faces.face("muzzle"), WHITE, PINK, PURPLE, WHITE, overalls(PURPLE), 1.15,
               CARROT, flat(star_outline(-22, 0, 19, .8, 8, 6), WHITE, EDGE), rabbit_ear, (17, -36)),
    ]


def _expressions(head):
    """The head at rest, blinking, and laughing."""
    blinking = head.replace(faces.eyes(), faces.eyes(closed=True))
    laughing = (blinking.replace(MOUTHS["smile"], MOUTHS["grin"])
                .replace(MOUTHS["muzzle"], LAUGHING_MUZZLE))
    return {name: Picture(168, 136, drawing, -84, -80)
            for name, drawing in (("head", head), ("head_blinking", blinking), ("head_laughing", laughing))}


def _arm(friend):
    sleeve = f"M0 0V{ARM_LENGTH - 12}"
    return (line(sleeve, edge_of(friend.shirt), 29) + line(sleeve, friend.shirt, 21)
            + flat(circle_outline(0, ARM_LENGTH, 15), friend.skin, EDGE))


def _leg(friend):
    """A right one, from the hip."""
    return (line("M0 0V36", edge_of(friend.legs), 34) + line("M0 0V36", friend.legs, 26)
            + solid("M-17 56V44Q-17 32 0 32Q30 32 31 50Q31 56 24 56Z", friend.shoes, foot=6, edge=EDGE))


def _add_ears(skeleton, friend):
    for side, sign in SIDES if friend.ear else ():
        bone = skeleton.bone(f"ear_{side}", sign * friend.ear_at[0], HEAD_Y + friend.ear_at[1], "head")
        top = -10 if friend.ears_in_front else -76
        skeleton.slot(bone, bone, Picture(80, 84, friend.ear if sign > 0 else mirrored(friend.ear), -40, top),
                      on_bone=True)


def _build(friend):
    skeleton = Skeleton(f"{LEVEL_FOLDER}/{friend.name}", RESOLUTION)
    # As wide as the widest pose, so that every friend is centred on its feet and fits the same mark.
    skeleton.slot("shadow", skeleton.bone("shadow", 0, -4), Picture(220, 20, shadow(0, -4, 60), -110, -14))
    skeleton.bone("feet", 0, 0)
    skeleton.bone("body", 0, HIP_Y, "feet")
    skeleton.bone("head", 0, NECK_Y, "body")
    if friend.tail:
        skeleton.slot("tail", skeleton.bone("tail", -26, HIP_Y - 6, "body"), Picture(88, 104, friend.tail, -74, -80),
                      on_bone=True)
    for side, sign in SIDES:
        leg = skeleton.bone(f"leg_{side}", sign * HIP_X, HIP_Y, "feet")
        skeleton.slot(leg, leg, Picture(72, 80, _leg(friend) if sign > 0 else mirrored(_leg(friend)), -36, -20),
                      on_bone=True)
    trunk = "M-43 -60V-96Q-42 -142 0 -142Q42 -142 43 -96V-60Q43 -44 28 -44H-28Q-43 -44 -43 -60Z"
    skeleton.slot("body", "body",
                  Picture(96, 108, solid(trunk, friend.shirt, foot=8, edge=EDGE, inside=friend.pattern), -48, -146))
    if not friend.ears_in_front:
        _add_ears(skeleton, friend)
    skeleton.slot("head", skeleton.bone("face", 0, HEAD_Y, "head"), _expressions(friend.head), on_bone=True)
    if friend.ears_in_front:
        _add_ears(skeleton, friend)
    _add_arms(skeleton, friend)
    return skeleton


def _add_arms(skeleton, friend):
    for side, sign in SIDES:
        x = sign * SHOULDER_X
        arm = skeleton.bone(f"arm_{side}", x, SHOULDER_Y, "body", -sign * ARM_REST)
        if friend.held and sign > 0:
            hand = skeleton.bone("hand", *polar(ARM_LENGTH, 90 - ARM_REST, x, SHOULDER_Y), arm, HELD_ANGLE)
            skeleton.slot("held", hand, Picture(76, 124, friend.held, -54, -40), on_bone=True)
        skeleton.slot(arm, arm, {"arm": Picture(36, 96, _arm(friend), -18, -18)}, on_bone=True)


def _swing(length, count, there, back):
    """Keys that go to and fro `count` times."""
    return [(length * i / (2 * count), back if i % 2 else there) for i in range(2 * count + 1)]


def _idle(animation, friend):
    """Four breaths, with a look about, two blinks, and a wave to the child."""
    pace = friend.pace
    length = 4 * pace
    animation.move("body", *_swing(length, 4, (0, 0), (0, 3.5)))
    animation.turn("body", *_swing(length, 2, -1.5, 1.5))
    animation.turn("head", (0, 0), (.8 * pace, 6), (1.6 * pace, 6), (2.2 * pace, -3), (2.6 * pace, 8), (3.5 * pace, 8),
                   (length, 0))
    animation.show("head", (0, "head"), *((time * pace + delay, name) for time in (1.1, 3.7)
                                          for delay, name in ((0, "head_blinking"), (.13, "head"))))
    wave = [((2.55 + i * .18) * pace, 88 if i % 2 else 120) for i in range(6)]
    animation.turn("arm_left", (0, 0), (pace, 5), (2.2 * pace, 0), *wave, (3.9 * pace, 0))
    animation.turn("arm_right", *_swing(length, 4, 0, -6))
    if friend.tail:
        animation.turn("tail", *_swing(length, round(8 / pace ** 2), -10, 14))
    for side, sign in SIDES if friend.ear else ():
        animation.turn(f"ear_{side}", *_swing(length, 4, 0, sign * (-9 if friend.ears_in_front else 9)))


def _cheer(animation, friend):
    """Two star jumps, leaning one way and then the other."""
    hop = .45 + friend.pace * .15
    height = 110 - friend.pace * 25

    def each_hop(*keys):
        return [(hop * (n + share), *rest) for n in (0, 1) for share, *rest in keys] + [(2 * hop, keys[0][1])]

    animation.move("feet", *each_hop((0, (0, 0)), (.2, (0, 0), EASE_OUT), (.58, (0, -height), EASE_IN), (.96, (0, 0))))
    animation.scale("feet",
                    *each_hop((0, (1.05, .94)), (.12, (1.1, .87)), (.3, (.95, 1.07)), (.6, 1), (.92, (.97, 1.04))))
    animation.scale("shadow", *each_hop((0, 1), (.2, 1), (.58, .65)))
    animation.turn("feet", (0, 0), (.58 * hop, -6), (hop, 0), (1.58 * hop, 6), (2 * hop, 0))
    animation.turn("head", (0, 0), (.7 * hop, -7), (1.7 * hop, 7), (2 * hop, 0))
    animation.show("head", (0, "head_laughing"))
    for side, sign in SIDES:
        animation.turn(f"arm_{side}", *each_hop((0, -sign * 92), (.15, -sign * 78), (.55, -sign * 112)))
        animation.turn(f"leg_{side}", *each_hop((0, 0), (.25, 0), (.58, -sign * 28), (.9, 0)))
        if friend.ear:
            animation.turn(f"ear_{side}",
                           *each_hop((0, 0), (.35, sign * 14), (.8, -sign * (55 if friend.ears_in_front else 8))))
    if friend.held:
        animation.turn("hand", *each_hop((0, 78), (.55, 104)))
    if friend.tail:
        animation.turn("tail", *_swing(2 * hop, 5, -16, 20))


def friends():
    skeletons = []
    for friend in _friends():
        skeleton = _build(friend)
        _idle(skeleton.animation("idle"), friend)
        _cheer(skeleton.animation("cheer"), friend)
        skeletons.append(skeleton)
    return skeletons
