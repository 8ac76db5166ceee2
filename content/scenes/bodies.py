"""Bodies and their shapes: `dynamic(box(0, 0, 120, 80), circle(0, -60, 40), density=.5)`.

A body without shapes takes the box of its object. A sprite's shapes are measured from its centre, before it is scaled
or turned; a part's shapes are in the scene's coordinates, like the sprites in it.
"""
from dataclasses import dataclass

from . import geometry

EVERYTHING = 65535
ROADWAY = 16
"""A collision category that holds up vehicles, but that hooks pass through."""
CARGO = 128
"""A collision category that hooks touch, but that vehicles pass through."""


@dataclass(frozen=True)
class Shape:
    """One of `box`, `circle`, `polygon` and `chain`, with the material values in which it differs from its body."""
    kind: str
    points: tuple
    measures: dict
    material: dict

    def record(self, origin):
        points = [geometry.sub(point, origin) for point in self.points]
        if self.kind == "polygon":
            corners = [index for triangle in geometry.triangulate(points) for index in triangle]
            return {"vertices": geometry.flat(points), "indices": corners}
        if self.kind == "chain":
            return {"chain": geometry.flat(points)}
        x, y = geometry.flat(points)
        if self.kind == "circle" and x == y == 0:
            return dict(self.measures)
        return {self.kind: {"x": x, "y": y, **self.measures}}


def box(x, y, width, height, angle=0, **material):
    """A rectangle centred on (x, y)."""
    return Shape("box", ((x, y),), {"halfWidth": width / 2, "halfHeight": height / 2, "angle": angle}, material)


def circle(x, y, radius, **material):
    return Shape("circle", ((x, y),), {"radius": radius}, material)


def polygon(points, **material):
    """Any simple outline; it may be concave."""
    return Shape("polygon", tuple(points), {}, material)


def chain(points, **material):
    """An open line without thickness, for sprites that do not move."""
    return Shape("chain", tuple(points), {}, material)


@dataclass(frozen=True)
class Body:
    """Made by `static`, `kinematic`, `dynamic` or `sensor`, which take these fields as keywords."""
    type: str
    shapes: tuple = ()
    density: float = 1
    friction: float = .6
    bounce: float = .05
    sensor: bool = False
    category: int = 1
    mask: int = EVERYTHING
    group: int = 0
    fixed_rotation: bool = False
    bullet: bool = False
    can_sleep: bool = True
    linear_damping: float = 0
    angular_damping: float = 0
    angular_velocity: float = 0
    gravity_scale: float = 1
    velocity: tuple = (0, 0)

    def material(self, **changes):
        value = {**vars(self), **changes}
        if unknown := set(changes) - {"density", "friction", "bounce", "sensor", "category", "mask", "group"}:
            raise ValueError(f"a shape has no {', '.join(sorted(unknown))}")
        return {"density": value["density"], "friction": value["friction"], "bounce": value["bounce"],
                "is_sensor": value["sensor"], "category": value["category"], "mask": value["mask"],
                "group_index": value["group"]}

    def record(self, default_shape=None, origin=(0, 0)):
        shapes = self.shapes or ([default_shape] if default_shape else [])
        fixtures = [{**self.material(**shape.material), **shape.record(origin)} for shape in shapes]
        return {"object_type": self.type, "fixtures": fixtures or [self.material()],
                "fixed_roation": self.fixed_rotation, "is_bullet": self.bullet, "can_sleep": self.can_sleep,
                "linear_damping": self.linear_damping, "angular_damping": self.angular_damping,
                "angular_velocity": self.angular_velocity, "gravity_scale": self.gravity_scale,
                "linear_velocity": list(self.velocity)}


def static(*shapes, **settings):
    return Body("static", shapes, **settings)


def kinematic(*shapes, **settings):
    return Body("kinematic", shapes, **settings)


def dynamic(*shapes, **settings):
    return Body("dynamic", shapes, **settings)


def sensor(*shapes, **settings):
    """A fixed body that reports what touches it and stops nothing."""
    return Body("static", shapes, sensor=True, **settings)
