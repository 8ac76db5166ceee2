"""Things that break."""
from scenes import do, dynamic, static

from . import art

PIECE_DENSITY = 10


def wall(level, x, columns=2, rows=6, *, colour=art.BRICK, whole=False, name=None, **options):
    """A brick wall, measured in squares of 80. A hammer or a drill knocks it down square by square.

    A `whole` wall instead bursts at one blow of a breaker, or when `do.destructible_mgr(state="blast")` is run on it.
    """
    name = name or level.fresh_name("wall")
    picture = level.art(name, art.masonry(columns, rows, colour))
    sprite = level.stand(picture, x, lean=False, name=name, body=static(), **options)
    return sprite.on_load(do.destructible(gridW=art.BRICK_SIZE, density=PIECE_DENSITY),
                          None if whole else do.destructible_mgr(state="create"))


def explosive(level, x, *on_explosion, blasts=(), force=2.5, **options):
    """A charge that a crane can carry. It goes off at a knock harder than `force`, such as a fall of its own height
    twice over, takes the walls in `blasts` with it, and runs `on_explosion`."""
    charge = level.stand(art.CHARGE, x, body=dynamic(density=1), **options)
    effects = [do.destructible_mgr(target=thing, state="blast", blastCenter=charge, impulse=500) for thing in blasts]
    return charge.on_load(do.prop(interactType="cargo"), do.mark_as_explosive(
        force=force, density=2, onExplosion=[*effects, do.script(name="screen_shake"), *on_explosion]))
