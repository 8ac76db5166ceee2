"""A skeleton, described as it is drawn: all in one space, with y down and degrees clockwise."""
import math
from typing import NamedTuple

from kit import Picture, at, polar

from .animation import Animation


class Placement(NamedTuple):
    x: float
    y: float
    angle: float = 0

    def within(self, parent):
        """The same placement as the file states it: from `parent`, with y up and anticlockwise."""
        offset = complex(self.x - parent.x, self.y - parent.y) * complex(*polar(1, -parent.angle))
        return {"x": round(offset.real, 3), "y": round(-offset.imag, 3),
                "rotation": round(parent.angle - self.angle, 3)}


class Part(NamedTuple):
    """A picture that a slot can show, with the placement of its centre."""
    name: str
    picture: Picture
    placement: Placement

    def corners(self):
        turn = complex(*polar(1, self.placement.angle))
        offsets = [complex(x * self.picture.width, y * self.picture.height) * turn for x in (-.5, .5)
                   for y in (-.5, .5)]
        return [(self.placement.x + offset.real, self.placement.y + offset.imag) for offset in offsets]

    def drawing(self):
        x, y, angle = self.placement
        return at(x, y, self.picture.placed(-self.picture.width / 2, -self.picture.height / 2), angle=angle)


class Slot(NamedTuple):
    name: str
    bone: str
    parts: list
    is_shown: bool
    blend: str


def settings_text(name, settings):
    return ";".join([name, *(f"{key}={value}" for key, value in settings.items())])


class Skeleton:
    """Bones and pictures are added from back to front. The baked skeleton has the middle of its setup pose on its
    origin, which is where the app expects it. `settings` are those of the whole skeleton, such as `wheel_scale`."""

    def __init__(self, folder, resolution=1, **settings):
        """`resolution` enlarges everything that is described."""
        self.folder, self.resolution, self.settings = folder, resolution, settings
        self.bones = {"root": (None, Placement(0, 0), 0)}
        self.slots, self.animations = [], {}
        self._paths, self._constraints = {}, {"ik": [], "path": []}

    @property
    def name(self):
        return self.folder.rsplit("/", 1)[-1]

    def bone(self, name, x, y, parent="root", angle=0, length=0):
        self.bones[name] = (parent, Placement(x * self.resolution, y * self.resolution, angle),
                            length * self.resolution)
        return name

    def slot(self, name, bone, pictures, *, on_bone=False, hidden=False, blend="normal", **settings):
        """`pictures` is a Picture, or {name: Picture} of which the first is shown. Each lies where it was drawn, or
        with `on_bone` has its origin on the bone and is turned with it. A picture's name is its file's, so slots that
        show one picture give it one name. Returns the slot's whole name."""
        origin = self.bones[bone][1] if on_bone else Placement(0, 0)
        parts = []
        for picture_name, picture in (pictures if isinstance(pictures, dict) else {name: pictures}).items():
            picture = picture if self.resolution == 1 else picture.scaled(self.resolution)
            centre = (complex(picture.left + picture.width / 2, picture.top + picture.height / 2)
                      * complex(*polar(1, origin.angle)))
            parts.append(Part(picture_name, picture,
                              Placement(origin.x + centre.real, origin.y + centre.imag, origin.angle)))
        self.slots.append(Slot(settings_text(name, settings), bone, parts, not hidden, blend))
        return self.slots[-1].name

    def aim(self, bones, target, bend_clockwise=False):
        """Points one bone at the target bone, or bends two so that they reach it."""
        self._constrain("ik", name=f"{bones[0]}_ik", bones=bones, target=target, bendPositive=not bend_clockwise)

    def belt(self, name, loop, bones):
        """Spreads bones evenly round a `Loop`, each along its tangent."""
        points = [Placement(x * self.resolution, y * self.resolution).within(Placement(0, 0))
                  for x, y in loop.vertices()]
        self._paths[name] = {"type": "path", "closed": True, "vertexCount": len(points),
                             "vertices": [point[axis] for point in points for axis in "xy"],
                             "lengths": [round(length * self.resolution, 3) for length in loop.lengths]}
        self._constrain("path", name=name, bones=bones, target=name, spacingMode="percent", spacing=1 / len(bones))

    def animation(self, name):
        return self.animations.setdefault(name, Animation())

    def picture(self):
        """The setup pose, cut to the box that the app measures."""
        left, top, right, bottom = self._box()
        width, height = math.ceil(round(right - left, 3)), math.ceil(round(bottom - top, 3))
        return Picture(width, height, "".join(part.drawing() for _, part in self._shown()),
                       (left + right - width) / 2, (top + bottom - height) / 2)

    def bake(self, out):
        self._check()
        out.json(f"{self.folder}/export/skeleton.json", self._document())
        self._write_pictures(out, [part for slot in self.slots for part in slot.parts])

    def bake_layers(self, out):
        """The companion file from which the editor lays the setup pose out as plain pictures. It knows no rotation, so
        each tilted part gets an upright picture of its own."""
        layers, upright = [], []
        for number, (slot, part) in enumerate(self._shown()):
            if part.placement.angle % 360:
                part = self._upright(part, f"{part.name}_at_{number}")
                upright.append(part)
            layers.append((slot.name, part))
        self._write_pictures(out, upright)
        out.json(f"{self.folder}/export/psd.json", {
            "skeleton": self._header(),
            "bones": [{"name": "root"}],
            "slots": [{"name": name, "bone": "root", "attachment": part.name} for name, part in layers],
            "skins": [{"name": "default", "attachments": {name: {part.name: self._region(part, Placement(0, 0))}
                                                          for name, part in layers}}]})

    def _constrain(self, kind, **fields):
        self._constraints[kind].append({**fields, "order": sum(map(len, self._constraints.values()))})

    def _shown(self):
        return [(slot, slot.parts[0]) for slot in self.slots if slot.is_shown]

    def _box(self):
        xs, ys = zip(*(corner for _, part in self._shown() for corner in part.corners()))
        return min(xs), min(ys), max(xs), max(ys)

    def _check(self):
        slots = {slot.name: {None, *(part.name for part in slot.parts)} for slot in self.slots}
        for name, animation in self.animations.items():
            missing = set(animation.json.get("bones", ())) - set(self.bones)
            for slot, timelines in animation.json.get("slots", {}).items():
                keyed = {key["name"] for key in timelines.get("attachment", ())}
                missing |= keyed - slots[slot] if slot in slots else {slot}
            if missing:
                raise ValueError(f"{self.folder}: {name} animates {', '.join(sorted(missing))}, which it does not have")

    def _write_pictures(self, out, parts):
        for name, picture in {part.name: part.picture for part in parts}.items():
            out.picture(f"{self.folder}/images/{name}.png", picture)

    @staticmethod
    def _upright(part, name):
        xs, ys = zip(*part.corners())
        width, height = math.ceil(max(xs) - min(xs)), math.ceil(max(ys) - min(ys))
        x, y, _ = part.placement
        return Part(name, Picture(width, height, part.drawing(), x - width / 2, y - height / 2), Placement(x, y))

    @staticmethod
    def _region(part, bone):
        return {**part.placement.within(bone), "width": part.picture.width, "height": part.picture.height}

    def _header(self):
        return {"config": settings_text("root", self.settings)} if self.settings else {}

    def _document(self):
        left, top, right, bottom = self._box()
        middle = Placement((left + right) / 2, (top + bottom) / 2)
        bones = [{"name": name, "parent": parent, "length": length,
                  **placement.within(self.bones[parent][1] if parent else middle)}
                 for name, (parent, placement, length) in self.bones.items()]
        slots = [{"name": slot.name, "bone": slot.bone, "blend": slot.blend,
                  "attachment": slot.parts[0].name if slot.is_shown else None} for slot in self.slots]
        slots += [{"name": name, "bone": "root", "attachment": name} for name in self._paths]
        attachments = {slot.name: {part.name: self._region(part, self.bones[slot.bone][1]) for part in slot.parts}
                       for slot in self.slots}
        attachments |= {name: {name: path} for name, path in self._paths.items()}
        events = {key["name"]: {} for animation in self.animations.values() for key in animation.json.get("events", ())}
        return {"skeleton": self._header(), "bones": bones, "slots": slots, **self._constraints,
                "skins": [{"name": "default", "attachments": attachments}], "events": events,
                "animations": {name: animation.json for name, animation in self.animations.items()}}
