"""The rig writer.

A machine is drawn at rest, facing right, on the bricks' scale (136 x 102 to a brick), with (0, 0) where its foot meets
the deck of its vehicle. Parts are drawn in the order of their making, and the whole lies behind the vehicle. A positive
motor speed turns a part clockwise, or slides it along its axis.
"""
import math
from dataclasses import replace

from kit import Picture, at
from kit.tinting import tint_layers
from scenes import Scene, Soil, between, circle, dynamic, geometry
from scenes.bodies import ROADWAY

from . import ironwork

GROUND = 250
"""Where the ground lies under the test vehicle. A child may well put a machine 250 higher."""
LEVEL_SCALE = .52  # of a rig in a level. Its table row's piston speeds are in the level's units
UNITS_PER_METRE = 160
SOLID_MASK = 63 & ~ROADWAY
"""What a part that touches anything meets: all that the vehicle does (63) but a gate's unseen roadblock, which stops
the vehicle's own body and wheels. A tool that sticks out before the wheels would otherwise meet it first, and the
pushing wheels would rear the vehicle up against the gate."""
FREIGHT = 128
"""The collision category of loads that only skips, forks and jaws touch. Vehicles drive past them."""
BUFFER_STOP = 2048
"""The collision category of what stops a rig's `buffer`, and nothing else."""
BUFFER_RADIUS, BUFFER_MASS = 60, 60
PART_MASS = 14  # kilograms; the vehicle has 400
TRINKET_MASS = .5
ARM_TORQUE = 1100
"""Newton metres: enough to dig and shove, but too little to lever the smallest vehicle over."""
PISTON_FORCE = 1500
MOTORS = ("motor1", "motor2", "motor3")
MARK_SIZE = (8, 8)


def solid_shape(shape, friction=.05):
    """A shape that bumps into the level. Others only give mass and take stickers, so that no arm ever gets stuck."""
    return replace(shape, material={**shape.material, "mask": SOLID_MASK, "friction": friction})


def handler(shape, friction=1):
    """A shape that holds FREIGHT, and passes through all else."""
    return replace(shape, material={**shape.material, "mask": FREIGHT, "friction": friction})


def feeler(shape, mask=SOLID_MASK):
    """A shape that reports what it touches, stops nothing and weighs nothing."""
    return replace(shape, material={"mask": mask, "sensor": True, "density": 0})


def _area(shape):
    if shape.kind == "circle":
        return math.pi * shape.measures["radius"] ** 2
    if shape.kind == "box":
        return 4 * shape.measures["halfWidth"] * shape.measures["halfHeight"]
    return abs(geometry.area(shape.points))


def _body(shapes, mass, weight=0, **options):
    area = sum(_area(shape) for shape in shapes if "density" not in shape.material)
    density = mass / (area * (LEVEL_SCALE / UNITS_PER_METRE) ** 2)
    return dynamic(*shapes, density=round(density, 3), mask=0, bounce=0, gravity_scale=weight, **options)


class Rig:
    """The machine "pasters-machine-white-<kind>". `carrier` is a function from the rig to its test vehicle's Blueprint,
    for a machine that does not suit the usual one. Call `mount` first, then add parts and join them.

    With `standing`, the name of another export, the machine stands by itself there, for the developers: its base is
    fixed where it is drawn, and what is joined to the base turns or slides on it, where a vehicle's machine is joined
    to its vehicle."""

    def __init__(self, kind, carrier=None, standing=None):
        self.kind, self.key, self.carrier = kind, f"pasters-machine-white-{kind}", carrier
        self.standing = standing is not None
        self.scene = Scene(standing or f"machines/{self.key}")
        self.base = None
        self._drawings = {}  # of what shows at rest, by name: functions of the paint

    # Parts.

    def part(self, name, look, *shapes, mass=PART_MASS, weight=0, origin=None, behind=None, body=None, **settings):
        """One body, with `settings` such as `main=1` for the machine's class, and `body` for further Body fields.

        Parts have no `weight` (1 is all of it) unless they must hang or rest on something: so they neither sag nor
        tip the vehicle. The origin is the middle of the picture unless it is given.
        """
        part = self.scene.part(name, origin or look.centre, _body(shapes, mass, weight, **(body or {})))
        if settings:
            part.settings(**settings)
        self.draw(part, name, look)
        return self._put_behind(part, behind)

    def draw(self, group, name, look, hidden=False, **settings):
        """Adds a look to a part, or to a group in it. Only a look without paint can have `settings`, as frames do."""
        if look.is_painted:
            shape, details = tint_layers(look.picture)
            group.sprite(self.scene.art(f"{name}-shape", shape), *look.centre, hidden=hidden).settings(shape=1)
            group.sprite(self.scene.art(f"{name}-details", details), *look.centre, hidden=hidden)
        else:
            sprite = group.drawing(f"{name}-picture", look.picture(), hidden=hidden)
            if settings:
                sprite.settings(**settings)
        if not hidden:
            self._drawings.setdefault(group.name, []).append(look.in_paint)

    def mount(self, look, *shapes, name="base", **options):
        """The part that is welded to the vehicle."""
        self.base = self.part(name, look, *shapes, **options)
        if self.standing:
            self.base.body = replace(self.base.body, type="static")
        else:
            self.scene.mount(self.base)
        return self.base

    def _put_behind(self, thing, other):
        if other:
            self.scene.children.remove(thing)
            self.scene.children.insert(self.scene.children.index(other), thing)
        return thing

    def _speck(self, point, mass=TRINKET_MASS, radius=20, **options):
        """An unseen body."""
        return self.scene.mark(*point, MARK_SIZE, body=_body([circle(0, 0, radius)], mass, **options))

    def marker(self, part, point, joint=None, **settings):
        """An unseen point that rides on a part, such as `compress_point=1`. `joint` names the weld that holds it."""
        mark = self._speck(point, sensor=True)
        self.scene.weld(part, mark, point, name=joint)
        return mark.settings(**settings) if settings else mark

    def buffer(self, x):
        """An unseen bumper that reaches as far as x, level with the ground. A BUFFER_STOP halts the vehicle there just
        before its tool would: a push on the tool folds the arm, and makes the vehicle rear up."""
        centre = x - BUFFER_RADIUS, GROUND
        shape = circle(0, GROUND, BUFFER_RADIUS, mask=BUFFER_STOP, friction=0)
        self.scene.mount(self.scene.mark(centre[0], 0, MARK_SIZE, body=_body([shape], BUFFER_MASS)), "weld", centre)

    def probe(self, part, point, angle, *feelers, **settings):
        """An unseen tool that rides on a part and points in the direction `angle`. Its shapes are drawn round the
        origin, pointing right."""
        mark = self.scene.mark(*point, MARK_SIZE, angle=angle, body=_body([circle(0, 0, 40), *feelers], TRINKET_MASS))
        self.scene.weld(part, mark, point)
        return mark.settings(**settings)

    def eraser(self, part, centre, radius, crown=0, keel=0):
        """The round bite that a part takes out of the ground. Its upper half is drawn up by `crown`, and its lower
        half down by `keel`."""
        ring = [geometry.add(centre, geometry.turned((radius, 0), angle)) for angle in range(0, 360, 45)]
        ring = [(x, y + (crown if y < centre[1] else keel) * (y - centre[1]) / radius) for x, y in ring]
        bite = self.scene.lump(Soil(), ring, name="eraser", hidden=True,
                               body=dynamic(density=.3, mask=0, gravity_scale=0)).settings(eraser=1)
        self.scene.weld(part, bite, centre)

    # Joints. What is joined to the base is joined to the vehicle itself, which is heavy enough not to give.

    def hinge(self, name, a, b, point, limits=None, torque=ARM_TORQUE):
        """Turns b on a. Without a `torque` it swings freely."""
        if a is self.base and not self.standing:
            joint = self.scene.mount(b, "pivot", point, limits=limits, strength=torque, name=name)
        else:
            joint = self.scene.pivot(a, b, point, limits=limits, torque=torque, name=name)
        joint.poses = lambda spot: [geometry.add(point, geometry.turned(geometry.sub(spot, point), angle))
                                    for angle in range(limits[0], limits[1] + 1)]
        return joint

    def slide(self, name, a, b, point, angle, limits, force=PISTON_FORCE):
        """Slides b on a in the direction `angle`: 0 is forwards, 90 down. The control's tag hangs at `point`."""
        axis = tuple(round(value, 5) for value in geometry.turned((1, 0), angle))
        if a is self.base and not self.standing:
            joint = self.scene.mount(b, "piston", point, axis=axis, limits=limits, strength=force, name=name)
        else:
            joint = self.scene.piston(a, b, axis, point, limits=limits, force=force, name=name)
        joint.poses = lambda spot: [geometry.add(spot, geometry.times(axis, travel)) for travel in limits]
        return joint

    def idle_motor(self, name, part=None, point=(0, 0)):
        """A motor that moves nothing, which every missing one of the three becomes. Its control's tag hangs here."""
        self.scene.pivot(part or self.base, self._speck(point), point, limits=(0, 0), torque=0, name=name)

    # Fittings.

    def ram(self, joint, a, foot, b, head, width=40, behind=None, motor=None):
        """A hydraulic ram from `foot` on a to `head` on b, which follows as `joint` moves b on a. One that is itself a
        `motor` starts at its shortest, and pushes at a negative speed."""
        lengths = [math.dist(foot, pose) for pose in joint.poses(head)]
        barrel_length = min(lengths) - width
        rod_length = max(lengths) - barrel_length + width / 2
        if rod_length > min(lengths):
            raise ValueError(f"{self.kind}: the ram of {joint.name} would go from {min(lengths):.0f} to "
                             f"{max(lengths):.0f}, and come apart")
        angle, name = between(foot, head)[2], self.scene.fresh_name("ram")
        mass = PART_MASS if motor else TRINKET_MASS
        rod, barrel = (self.part(f"{name}_{half}", look.placed(end, angle), circle(*end, 2 * width), mass=mass,
                                 origin=end, behind=behind, ignore=1)
                       for half, look, end in (("rod", ironwork.ram_rod(rod_length, width), head),
                                               ("barrel", ironwork.ram_barrel(barrel_length, width), foot)))
        self.scene.pivot(a, barrel, foot)
        self.scene.pivot(b, rod, head)
        if motor:
            self.slide(motor, barrel, rod, head, angle + 180, (min(lengths) - max(lengths), 0), 3 * PISTON_FORCE)
        else:
            self.scene.piston(barrel, rod, geometry.unit(geometry.sub(head, foot)), head)

    def _rope(self, name, look, a, b, turn, line, behind):
        centre, _, angle = between(a, b)
        picture = look(round(math.dist(a, b)))
        rope = self.scene.sprite(self.scene.art(name, picture), *centre, name=name, angle=angle + turn)
        drawing = at(*centre, picture.placed(-picture.width / 2, -picture.height / 2), angle=angle + turn)
        self._drawings[name] = [lambda paint: drawing]
        self._put_behind(rope.settings(line=line), behind)

    def winch(self, boom, tip, load, eye, travel, calm=40):
        """Hangs `load` by its `eye` straight under the boom's `tip`. The third motor winds it, upwards, within
        `travel`. `calm` is how soon it stops swinging."""
        sheave = self._speck(tip, mass=10, radius=120, angular_damping=calm)
        self.scene.pivot(boom, sheave, tip, name="line1")
        self.slide("motor3", sheave, load, eye, -90, travel, force=2 * PISTON_FORCE)
        self._rope("hoist_rope", ironwork.upright_rope, tip, eye, 90, 1, behind=boom)

    def stay(self, a, start, b, end, line=2, behind=None):
        """The rope, only for show, from the joint "fake_line_joint1" on a to "fake_line_joint2" on b."""
        self.marker(a, start, joint="fake_line_joint1")
        self.marker(b, end, joint="fake_line_joint2")
        self._rope("stay", ironwork.lying_rope, start, end, 0, line, behind)

    def back_stay(self, part, start, end, behind=None):
        """A crane's further rope, from a part to the `start` of its stay, which is given here as `end`."""
        self.marker(part, start, joint="fake_line_joint0")
        self._rope("back_stay", ironwork.lying_rope, start, end, 0, 0, behind)

    # What is made of it.

    def bounds(self):
        """The app centres a rig on all that it has, seen or not, so the sticker's picture must be just as large."""
        return geometry.bounds(self.scene.outline())

    def picture(self, paint):
        left, top, right, bottom = self.bounds()
        drawing = "".join(draw(paint) for thing in self.scene.walk() for draw in self._drawings.get(thing.name, ()))
        return Picture(round(right - left), round(bottom - top), drawing, left, top)

    def bake(self, out):
        names = {thing.name for thing in self.scene.children}
        for motor in MOTORS:
            if motor not in names:
                self.idle_motor(motor)
        self.scene.bake(out, sheet=False)
