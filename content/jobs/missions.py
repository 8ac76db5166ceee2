"""Missions, and the tips that explain them without words."""
from scenes import do

from . import art

GHOST_ALPHA = .65
BOB = 50


def bay(level, x, width=500, height=400, *, lift=0, name=None):
    """A marked place on the ground to bring things to."""
    name = name or level.fresh_name("bay")
    return level.stand(level.art(name, art.bay(width, height)), x, lift=lift, lean=False, name=name)


def pointer(level, x, y, way="down", *, scale=1, bob=BOB, layer=None, **options):
    """A green arrow centred on (x, y) that points `way`, "down" or "up", at where a job is to be done, and bobs `bob`
    back from there and again; in front of everything unless in another `layer`."""
    back = (-bob if way == "down" else bob) * scale
    return (layer or level.front).path([(x, y), (x, y + back)], .5).sprite(art.POINTERS[way], x, y, scale=scale,
                                                                          **options)


def ghost(level, picture, x, y, *, layer=None, **options):
    """A pale picture of what is wanted at (x, y), in front of everything unless in another `layer`."""
    return (layer or level.front).sprite(picture, x, y, alpha=GHOST_ALPHA, **options)


def deliver(level, things, goals, *on_done, tip_at=None, percent=100, strict=False, count_down=True, begins=None):
    """Runs `on_done` once `percent` of the things lie in the goals, with no machine holding them.

    A goal is a `bay`, any mark, or the placeholder of an NPC with a load container. `strict` wants each thing in the
    goal of its own place in the list. As the vehicle reaches x = `tip_at`, each thing and then its goal is ringed,
    unless the mission is done by then. It begins as the level does, or with the list `begins`, if one is given.
    """
    mission = level.behind.mark(*goals[0].at, name=level.fresh_name("mission"))
    check = do.script(name="check_mission", target=mission, goals=goals, targets=things, percent=percent, blink=True,
                      isStrict=strict or None, noCountDown=None if count_down else True, delay=1)
    if tip_at is not None:
        tips = level.zone(tip_at).on_vehicle(do.script(name="show_mission_tips", goals=goals, targets=things))
        on_done = (do.remove(target=tips), *on_done)
    if begins is None:
        mission.on_load(check)
    else:
        begins.append(check)
    return mission.on_load(on_done and do.event_register(event="mission_complete", id="self", once=True,
                                                         listener=on_done))


def tip(thing, *then):
    """An action that draws a ring round the thing, and runs `then` when that has faded."""
    return do.script(name="show_tip", target=thing, onComplete=then or None)
