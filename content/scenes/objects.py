"""What all objects of a scene share, and the simplest of them: sprites and invisible marks."""
import math

from . import geometry
from .actions import list_text
from .bodies import box

MARK_PATH = "res://kestro/_tags/mark.png"


def colour_text(colour, alpha=1):
    """"#rrggbb" and an opacity as the eight digits that exports use."""
    return f"{colour.lstrip('#')}{round(alpha * 255):02x}"


class Thing:
    """An object of a scene, which can carry action lists. Every `on...` method adds to its list and returns the
    object, so that calls can be chained."""

    def __init__(self, name):
        self.name = name
        self.lists = {}

    def on(self, trigger, *actions, prefix=None):
        """Adds to the list of any trigger key. Where the key has a second slot, another prefix takes that."""
        is_contact = trigger in ("onRoleCollied", "onCarEnd", "onRepeatableCollided", "onReCarEnd")
        for key in (trigger, trigger + "1") if is_contact else (trigger,):
            known_prefix, known_actions = self.lists.setdefault(key, (prefix, []))
            if known_prefix == prefix:
                known_actions.extend(actions)
                return self
        raise ValueError(f"{self.name} has no free {trigger} list for '{prefix}'")

    def on_load(self, *actions):
        return self.on("onLoad", *actions)

    def on_vehicle(self, *actions, side=None, always=False):
        """When the player's vehicle first touches the object, or every time; `side` is the object's own."""
        for key in ("onRoleCollied", "onRepeatableCollided") if always else ("onRoleCollied",):
            self.on(key, *actions, prefix=side and f"from={side}")
        return self

    def on_vehicle_gone(self, *actions, side=None, always=False):
        for key in ("onCarEnd", "onReCarEnd") if always else ("onCarEnd",):
            self.on(key, *actions, prefix=side and f"from={side}")
        return self

    def on_contact(self, other, *actions, always=False):
        return self.on("onRptCollidedWith" if always else "onCollidedWith", *actions, prefix=f"with={name_of(other)}")

    def on_contact_end(self, other, *actions, always=False):
        key = "onRptCollidedWithEnded" if always else "onCollidedWithEnded"
        return self.on(key, *actions, prefix=f"with={name_of(other)}")

    def on_count(self, value, *actions):
        return self.on("onCounter", *actions, prefix=f"value={value}")

    def on_touch(self, *actions):
        return self.on("onTouch", *actions)

    def on_camera(self, *actions):
        return self.on("onCamera", *actions)

    def settings(self, **values):
        """What a machine reads from the parts of its rig: `settings(main=1, focus=1)`."""
        return self.on_load(*(f"{key}={value}" for key, value in values.items()))

    def custom_info(self):
        return {key: list_text([prefix, actions]) for key, (prefix, actions) in self.lists.items()}

    def walk(self):
        """This object and all in it, back to front."""
        yield self

    def record(self):
        return {"name": self.name, **({"custom_info": self.custom_info()} if self.lists else {})}


def name_of(thing):
    return thing if isinstance(thing, str) else thing.name


class Sprite(Thing):
    """A picture centred on (x, y). Without `art` it is an invisible mark of the given `size`.

    `size` stretches the picture and leaves the body's shapes alone; `scale` (a number or a pair) and `flip` take them
    along. `frames` makes it play those pictures, `frame_time` milliseconds each, `loops` times (0: for ever).
    """

    def __init__(self, name, art, x, y, *, size=None, scale=1, angle=0, flip=False, tint="#ffffff", alpha=1,
                 hidden=False, anchor=(.5, .5), body=None, tag=0, path=MARK_PATH, frames=(), frame_time=120, loops=0,
                 playing=True):
        super().__init__(name)
        self.art, self.x, self.y, self.angle, self.flip, self.anchor = art, x, y, angle, flip, anchor
        self.size = size or (art.width, art.height)
        self.scale = scale if isinstance(scale, tuple) else (scale, scale)
        self.tint, self.alpha, self.hidden, self.body, self.tag = tint, alpha, hidden, body, tag
        self.path = art.res_path if art else path
        self.frames, self.frame_time, self.loops, self.playing = frames, frame_time, loops, playing

    @property
    def at(self):
        return self.x, self.y

    @property
    def width(self):
        return self.size[0] * abs(self.scale[0])

    @property
    def height(self):
        return self.size[1] * abs(self.scale[1])

    def point(self, dx, dy):
        """The scene's coordinates of a point of the picture, measured from its anchor. For placing joints."""
        offset = (dx * self.scale[0] * (-1 if self.flip else 1), dy * self.scale[1])
        return geometry.add(self.at, geometry.turned(offset, self.angle))

    def outline(self):
        (width, height), (ax, ay) = self.size, self.anchor
        return [self.point((u - ax) * width, (v - ay) * height) for u, v in ((0, 0), (1, 0), (1, 1), (0, 1))]

    def pictures(self):
        return [self.art, *self.frames] if self.art else []

    def record(self):
        record = {**super().record(), "type": "sprite", "res_path": self.path, "x": round(self.x, 2),
                  "y": round(self.y, 2), "width": self.size[0], "height": self.size[1], "xScale": self.scale[0],
                  "yScale": self.scale[1], "rotation": round(self.angle, 3), "anchorX": self.anchor[0],
                  "anchorY": self.anchor[1], "flip_h": self.flip, "color": colour_text(self.tint, self.alpha),
                  "tag": self.tag}
        if self.hidden:
            record["visible"] = False
        if self.body:
            margin = 2 * self.art.margin if self.art else 0
            record["physic_properties"] = self.body.record(box(0, 0, self.size[0] - margin, self.size[1] - margin))
        return {**record, **self._animation()}

    def _animation(self):
        if not self.frames:
            return {}
        files = [{"res_path": art.res_path, "width": art.width, "height": art.height} for art in self.frames]
        animation = {"name": "default", "frames": list(range(1, len(files) + 1)),
                     "time": self.frame_time * len(files), "loopCount": self.loops}
        return {"type": "animated_sprite", "texture_type": "frames", "sheets": {"frames": files}, "frame": 0,
                "animations": [animation], "current": "default", "playing": self.playing, "speed_scale": 1}


def between(a, b):
    """(centre, length, angle in degrees) of the line from a to b, for laying planks and beams."""
    dx, dy = geometry.sub(b, a)
    return geometry.times(geometry.add(a, b), .5), math.hypot(dx, dy), math.degrees(math.atan2(dy, dx))
