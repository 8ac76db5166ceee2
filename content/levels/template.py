"""The two templates. A level lays its ground and its set pieces; the template adds the rest as it is baked."""
import random

from scenes import GROUND_Y, Level, do, dynamic, sensor, static
from skeletons.cast import FRIEND_SIZE, FRIENDS

from . import furniture

APRON = 4000
"""How far the ground runs on beyond the start and the goal, so that the widest screen never sees its end."""
ROOM_BEHIND, ROOM_BEYOND = 1300, 2000  # from the start and from the goal to their barriers
WALL_HEIGHT = 2400
SINK = 8  # of what stands on the ground, so that no gap shows on a slope

OVERVIEW_TIME = 2000  # milliseconds for which the opening shows the whole level
HAND_OVER_TIME = 1200  # of a test drive
SKIP_OFFER_TIME = 30000
LONGEST_DELAY = 10000  # that one action may have
CHEERING_TIME = 1500  # at the goal, before the popup covers it
OVERVIEW_MARGIN = 500
DEPTH_SHARE = 1 / 14  # of the level's length: in the overview, it then lies before the background's plain foreground
LEAST_DEPTH = 1800
COIN_LIFT = 170
GREETING_REACH = 1100  # a friend cheers while the vehicle is within a zone this wide
FINISH_CROWD = (-850, -280, 620, 950)  # from the goal
PIT_DEPTH = 900

DEBRIS = 64
"""A collision category that vehicles pass through."""
WORKS = -7
"""A collision group whose members pass through each other: firm ground, and the moving parts that are set into it."""
SCATTER_SPEEDS = {"x": (100, 700), "y": (-1300, -600), "w": (-400, 400)}


def much_later(time, name, action):
    """Runs an action after more time than one delay allows, through a relay of events."""
    for leg, start in enumerate(range(0, time, LONGEST_DELAY)):
        action = [do.event_register(event=f"{name}_{leg}", once=True, listener=[action]),
                  do.event_dispatcher(event=f"{name}_{leg}", delay=min(LONGEST_DELAY, time - start))]
    return action


class _Drive(Level):
    """Starts at x = 0 and has its goal at x = `length`. Its ground must run from `left` to `right`, and be fairly flat
    round the start and the goal."""

    def __init__(self, name, place, length, bottom):
        super().__init__(name, place, bottom)
        self.length, self.left, self.right = length, -APRON, length + APRON
        self.scenery = self.behind.group("scenery")

    def ground(self, controls, **options):
        if not options.get("solid"):
            options.setdefault("body", static(friction=1, bounce=0, group=WORKS))
        return super().ground(controls, **options)

    def decorate(self, art, *places, **options):
        """Stands scenery upright at each x or (x, scale), behind everything else."""
        spots = [place if isinstance(place, tuple) else (place, 1) for place in places]
        return [self.stand(art, x, lift=-SINK, lean=False, layer=self.scenery, scale=scale, **options)
                for x, scale in spots]

    def scatter(self, art, x, rows, sound, *, actions=(), trigger_x=None, **options):
        """A stack that flies apart as the vehicle runs into it. What merely gets pushed would be bulldozed all the way
        to the goal, and could jam a set piece on the way. `actions` run as it flies. With `trigger_x` it flies as
        soon as the vehicle is there."""
        things = self.stack(art, x, rows, body=dynamic(category=DEBRIS, bounce=.3, linear_damping=.4), **options)
        rng = random.Random(x)
        kicks = [do.set_velocity(target=thing, **{key: rng.randint(*span) for key, span in SCATTER_SPEEDS.items()})
                 for thing in things]
        zone = self.zone(x, rows[0] * art.width, len(rows) * art.height) if trigger_x is None else self.zone(trigger_x)
        zone.on_vehicle(do.audio(name=sound), kicks, actions)
        return things

    def friend(self, name, x, lift=0, flip=False, greets=True):
        """Stands one of `FRIENDS` beside the road. One that `greets` cheers while the vehicle passes; any can be set
        cheering with `do.spine(target=friend, play="cheer")`."""
        friend = self.behind.mark(*self.above(x, lift + FRIEND_SIZE[1] / 2 - SINK), FRIEND_SIZE,
                                  name=self.fresh_name(name), scale=(-1 if flip else 1, 1))
        if greets:
            zone = self.zone(x, GREETING_REACH)
            zone.on("onRepeatableCollided", do.spine(target=friend, play="cheer"))
            zone.on("onReCarEnd", do.spine(target=friend, play="idle"))
        return friend.on_load(do.spine(name=name, play="idle", mix=True))

    def _fence_in(self):
        for x in (self.left, self.right):
            self.y(x)  # raises where the ground falls short
        self.start(0)
        for x, inwards in ((-ROOM_BEHIND, 1), (self.length + ROOM_BEYOND, -1)):
            self.decorate(furniture.BARRIER, x)
            self.wall(x + inwards * 90, WALL_HEIGHT)


class TestDrive(_Drive):
    """A short track for the editor. It has no opening and cannot be failed; its goal tells the editor "arrival".
    After a while a button beside the vehicle does so too, for one that cannot do the job: its arm may face backwards.
    """

    def __init__(self, name, place, length):
        super().__init__(name, place, length, GROUND_Y + LEAST_DEPTH)

    def bake(self, out, sheet=True):
        self._fence_in()
        self.decorate(furniture.FLAG, self.length)
        self.goal(self.length).on_vehicle(do.audio(name="car_g_ok"), do.event_dispatcher(event="arrival", game="root"))
        # The editor has done both by then. This is for play scripts, which drive the track in the game.
        follow = do.camera_transform(resume=True, auto_scale=False, scale_speed=.1, speed=.1,
                                     onComplete=[do.enable_ctrl()])
        self.front.mark(*self.above(0, 200), name="guide").on_load(
            do.script(name="guide_start", delay=HAND_OVER_TIME, onComplete=[follow]),
            much_later(SKIP_OFFER_TIME, "skip_offer", do.tips(events=["arrival"], game="root")))
        super().bake(out, sheet)


class GameLevel(_Drive):
    """A level of the game. It opens on the overview, flies to the vehicle, hands over the controls, and ends under an
    arch among cheering friends. `coin_count` is that of its row in the level table, and `lowest` the y of its lowest
    ground. `zoom` brings the camera nearer than the vehicle asks for: .2 suits a level that is only driven through.

    Before baking, add to `npcs` the placeholders of what else the child may drive, and to `on_ready` and `on_finish`
    any actions for when the controls appear and for when the goal is reached. Those of `on_chosen` run whenever the
    camera has come back to the child's own vehicle.
    """

    def __init__(self, name, place, length, *, coin_count=17, lowest=GROUND_Y, zoom=0):
        super().__init__(name, place, length, lowest + max(LEAST_DEPTH, round(length * DEPTH_SHARE)))
        self.coin_count, self.zoom, self.placed_coins = coin_count, zoom, []
        self.camera_shift = {}  # x and y, by which the vehicle is moved on the screen
        self.npcs, self.on_ready, self.on_chosen, self.on_finish = [], [], [], []

    def coin(self, x, y):
        """Named coin_1, coin_2 ... for play scripts to steer by."""
        coin = self.front.sprite(furniture.COIN, x, y).on_load(do.spine(name="coin", play="spin", physics="static"))
        burst = do.spine(play="collect", loops=False, onComplete=[do.disappear()])
        self.placed_coins.append(coin.on_vehicle(do.coin_counter(), do.audio(name="car_coin"), burst))
        return coin

    def coins(self, left, right, count, lift=COIN_LIFT, arch=0):
        """A row over the ground, low enough for any vehicle unless it is lifted."""
        return [self.coin(*point) for point in self.along(left, right, count, lift, arch)]

    def let_hop(self):
        """A tap makes the vehicle hop and turn upright, which gets it off its roof; a vehicle that lies on its back, or
        stands still on its end, is ringed after a few seconds, to show where to tap. Not for a level with inserted
        pieces, whose triggers would then no longer hear of the vehicle."""
        hopper = self.front.mark(*self.above(0, 200), name="hopper")
        hopper.on_load(do.event_register(event="let_hop", listener=[do.switch_car()]),
                       do.script(name="tip_when_overturned"))
        self.on_ready.insert(0, do.event_dispatcher(event="let_hop"))

    def pit(self, left, right, y=GROUND_Y + PIT_DEPTH, actions=()):
        """Fails a vehicle that sinks to y between two x: quicker than falling out of the level, and the only way out of
        a hole with a floor. `actions` run first, such as a splash."""
        trap = self.behind.mark((left + right) / 2, y + 100, (right - left, 200), name=self.fresh_name("pit"),
                                body=sensor())
        return trap.on_vehicle(actions, do.die(delay=300))

    def bake(self, out, sheet=True):
        if len(self.placed_coins) != self.coin_count:
            raise ValueError(f"{self.id} has {len(self.placed_coins)} coins, not {self.coin_count}")
        self._fence_in()
        self._add_finish()
        self._add_opening()
        self.view(left=-ROOM_BEHIND - OVERVIEW_MARGIN, right=self.length + ROOM_BEYOND + OVERVIEW_MARGIN,
                  bottom=self.bottom)
        super().bake(out, sheet)

    def _add_opening(self):
        """Added last, so that the NPCs exist by the time that the switch buttons look for them."""
        self.decorate(furniture.GO_SIGN, 900)
        hand_over = [do.enable_ctrl(), do.script(name="guide_complete"), self.on_ready]
        fly_in = do.camera_transform(resume=True, auto_scale=False, scale_speed=.05, speed=.05, onComplete=hand_over)
        guide = do.script(name="guide_start", delay=OVERVIEW_TIME, onComplete=[fly_in])
        self.front.mark(*self.above(0, 200), name="guide").on_load(
            do.script(name="set_camera_offset", scale=self.zoom, **self.camera_shift),
            do.script(name="show_level", onComplete=[do.script(name="car_switch_bttn", npcs=self.npcs), guide])
        ).on_camera(self.on_chosen)

    def _add_finish(self):
        self.decorate(furniture.BALLOONS, self.length - 620, self.length + 620)
        self.decorate(furniture.ARCH, self.length)
        names = random.Random(self.id).sample(FRIENDS, len(FINISH_CROWD))
        crowd = [self.friend(name, self.length + x, flip=x > 0, greets=False) for name, x in zip(names, FINISH_CROWD)]
        cheers = [do.spine(target=friend, play="cheer") for friend in crowd]
        self.goal(self.length + 150).on_vehicle(do.audio(name="car_g_ok"), do.disable_ctrl(stop=False), cheers,
                                                self.on_finish, do.game_end(delay=CHEERING_TIME))
