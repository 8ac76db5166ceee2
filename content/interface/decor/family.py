"""Ready-made movements' pictures: three water sprays, a fuse with its spark, bomb and bang, and a cartoon eye."""
import math
import random

from kit import (BLUE, CREAM, GLASS, INK, ORANGE, RED, SAND, STEEL, WHITE, YELLOW, Picture, at, ball, dark, disc,
                 ellipse, light, line, path, star_outline, stroke)

DECOR = "assets/images/decor"
# frames, width, height: each spray's sheet has frames of one size
SPRAYS = {"spray1": (5, 397, 211), "spray2": (8, 348, 170), "spray": (11, 392, 162)}
FUSE_SIZE = (760, 34)
SPARK_FRAMES, BANG_FRAMES = 4, 6


def spray_frame(frame, count, width, height, seed):
    """Water thrown up and out from the bottom middle, spreading and thinning as the frames go on."""
    generator = random.Random(seed * 100 + frame)
    share = (frame + 1) / count
    fade = round(1 - share * .55, 2)
    body = ""
    for _ in range(40):
        angle = math.radians(generator.uniform(-165, -15))
        reach = share * generator.uniform(.4, 1)
        x = width / 2 + math.cos(angle) * reach * (width / 2 - 26)
        y = height - 26 + math.sin(angle) * reach * (height - 52)
        radius = generator.uniform(9, 22) * (1.2 - share * .5)
        body += disc(x, y, radius, light(BLUE, .15), opacity=fade, **stroke(dark(BLUE, .1), 2))
        body += disc(x - radius * .3, y - radius * .35, radius * .32, WHITE, opacity=fade)
    spout = ellipse(width / 2, height - 22, width * (.1 + share * .25), 16, light(BLUE, .45), opacity=fade)
    return Picture(width, height, spout + body)


def fire_line():
    """A twisted cord, sandy, with dark twists."""
    width, height = FUSE_SIZE
    cord = line(f"M6 {height / 2:g}H{width - 6:g}", dark(SAND, .1), 18)
    twists = "".join(line(f"M{x:g} {height / 2 - 8:g}l10 16", dark(SAND, .4), 4) for x in range(14, width - 14, 18))
    return Picture(width, height, cord + twists + line(f"M10 {height / 2 - 5:g}H{width - 10:g}", light(SAND, .5), 3))


def bomb():
    """A round steel-blue bomb with a cap for the fuse."""
    body = ball(0, 10, 58, dark(STEEL, .35), edge=5)
    cap = ball(-2, -50, 15, dark(STEEL, .1), edge=4)
    return Picture.centred(150, 150, cap + body + disc(-24, -12, 9, light(STEEL, .6), opacity=.8))


def spark(frame):
    """A fizzing star, turning and pulsing."""
    radius = (22, 28, 24, 30)[frame]
    star = star_outline(0, 0, radius, .45, 6 + frame % 2 * 2, 3)
    glow = disc(0, 0, radius * .9, YELLOW, opacity=.35)
    return Picture.centred(72, 72, glow + at(0, 0, path(star, YELLOW, **stroke(ORANGE, 3)), angle=frame * 20)
                           + disc(0, 0, radius * .25, WHITE))


def bang(frame):
    """A burst that grows, flashes and fades into puffs."""
    share = (frame + 1) / BANG_FRAMES
    radius = 40 + share * 110
    fade = round(max(.15, 1.1 - share * .9), 2)
    burst = path(star_outline(0, 0, radius, .55, 12, 6), ORANGE, opacity=fade, **stroke(RED, 6))
    core = path(star_outline(0, 0, radius * .62, .6, 10, 6), YELLOW, opacity=fade)
    puffs = "".join(disc(math.cos(a) * radius * .9, math.sin(a) * radius * .9, 22 * share + 8, light(INK, .6),
                         opacity=round(share * .7, 2)) for a in (i * math.pi / 4 for i in range(8)))
    return Picture.centred(340, 340, puffs + burst + core)


def eye_base():
    return Picture.centred(220, 180, ellipse(0, 0, 104, 84, WHITE, **stroke(dark(CREAM, .35), 6)))


def pupil():
    return Picture.centred(90, 90, disc(0, 0, 40, dark(BLUE, .25)) + disc(0, 0, 22, INK) + disc(-12, -14, 9, WHITE))


def eyelid():
    """Skin wide enough to cover the whole eye, with a darker lash line along one edge."""
    return Picture.centred(240, 180, path("M-120 -90H120V82Q0 96 -120 82Z", SAND)
                           + line("M-116 84Q0 98 116 84", dark(SAND, .45), 7))


def eye_mask():
    return Picture.centred(220, 180, ellipse(0, 0, 107, 87, WHITE))


def bake(out):
    for seed, (name, (count, width, height)) in enumerate(SPRAYS.items()):
        out.sheet(f"{DECOR}/{name}", {f"{name}_{frame + 1}": spray_frame(frame, count, width, height, seed)
                                      for frame in range(count)})
    out.picture(f"{DECOR}/fireLine.png", fire_line())
    out.picture(f"{DECOR}/bomb.png", bomb())
    out.sheet(f"{DECOR}/spark", {f"spark_{frame + 1}": spark(frame) for frame in range(SPARK_FRAMES)})
    out.sheet(f"{DECOR}/bang", {f"bang_{frame + 1}": bang(frame) for frame in range(BANG_FRAMES)})
    out.picture(f"{DECOR}/eye_base.png", eye_base())
    out.picture(f"{DECOR}/eye_pupil.png", pupil())
    out.picture(f"{DECOR}/eyelid.png", eyelid())
    out.picture(f"{DECOR}/eye_mask.png", eye_mask())
