"""Joints between the bodies of one scene. Anchors are given in the scene's coordinates; angles in degrees."""
from . import geometry
from .objects import Thing

DOWN, RIGHT = (0, 1), (1, 0)


class Joint(Thing):
    """A joint record. `a` and `b` are the joined objects; `b` is None where that is the vehicle or a point."""

    def __init__(self, name, kind, a, b, anchor_a, anchor_b, settings):
        super().__init__(name)
        self.kind, self.a, self.b, self.values = kind, a, b, settings
        self.anchor_a, self.anchor_b = anchor_a or a.at, anchor_b or anchor_a or a.at

    def record(self):
        record = {"joint": True, "name": self.name, "type": self.kind, "a": self.a.name,
                  "anchor_a": _offset(self.anchor_a, self.a), **self.values}
        if self.b:
            record.update(b=self.b.name, anchor_b=_offset(self.anchor_b, self.b))
        return record


def _offset(point, thing):
    return geometry.flat([geometry.sub(point, thing.at)])


def _motor(strength_key, strength, speed):
    return {"isMotorEnabled": strength is not None, strength_key: strength or 0, "motorSpeed": speed}


def _limits(key, limits):
    return {"isLimitEnabled": limits is not None, key: list(limits or (0, 0))}


class Joinery:
    """The joint-making half of a Scene. A motor runs when its `torque` or `force` is given."""

    def _join(self, name, kind, a, b, anchor_a, anchor_b=None, **settings):
        return self.add(Joint(name or self.scene.fresh_name(kind), kind, a, b, anchor_a, anchor_b, settings))

    def pivot(self, a, b, at=None, *, limits=None, torque=None, speed=0, name=None):
        """Lets b turn about `at` (its own centre unless given) on a."""
        return self._join(name, "pivot", a, b, at or b.at, **_motor("maxMotorTorque", torque, speed),
                          **_limits("rotationLimit", limits))

    def piston(self, a, b, axis, at=None, *, limits=None, force=None, speed=0, collide=False, name=None):
        """Lets b slide along `axis` on a."""
        return self._join(name, "piston", a, b, at or b.at, axis=list(axis), collide_connected=collide,
                          **_motor("maxMotorForce", force, speed), **_limits("limit", limits))

    def weld(self, a, b, at=None, *, frequency=0, damping=0, name=None):
        return self._join(name, "weld", a, b, at or b.at, frequency=frequency, dampingRatio=damping)

    def wheel(self, a, wheel, *, axis=DOWN, frequency=4, damping=.7, torque=None, speed=0, name=None):
        return self._join(name, "wheel", a, wheel, wheel.at, axis=list(axis), springFrequency=frequency,
                          springDampingRatio=damping, **_motor("maxMotorTorque", torque, speed))

    def rope(self, a, b, from_=None, to=None, *, length=0, name=None):
        """Keeps two points no farther apart than `length`, or than they start."""
        return self._join(name, "rope", a, b, from_, to or b.at, maxLength=length)

    def spring(self, a, b, from_=None, to=None, *, frequency=0, damping=0, collide=False, name=None):
        """Keeps two points at their distance: rigidly, unless it has a `frequency`."""
        return self._join(name, "distance", a, b, from_, to or b.at, frequency=frequency, dampingRatio=damping,
                          collide_connected=collide)

    def friction(self, a, b, at=None, *, force, torque, name=None):
        return self._join(name, "friction", a, b, at or b.at, maxForce=force, maxTorque=torque)

    def pin(self, a, at=None, *, frequency=5, damping=.7, force=0, name=None):
        """Holds a point of a softly where it is."""
        return self._join(name, "touch", a, None, at, frequency=frequency, dampingRatio=damping, maxForce=force)

    def pulley(self, a, b, over_a, over_b, from_=None, to=None, *, ratio=1, name=None):
        return self._join(name, "pulley", a, b, from_, to or b.at, ratio=ratio, rope_anchor_a=_offset(over_a, a),
                          rope_anchor_b=_offset(over_b, b))

    def gear(self, first, second, ratio=1, *, name=None):
        """Couples two pivots or pistons."""
        return self._join(name, "gear", first.b, second.b, None, joint_a=first.name, joint_b=second.name, ratio=ratio)

    def mount(self, part, kind="weld", at=None, *, axis=RIGHT, limits=None, strength=None, speed=0, frequency=0,
              damping=0, name=None):
        """Joins a rig's part to the vehicle that will carry it, by a "weld", "pivot" or "piston"."""
        return self._join(name, "fake", part, None, at, joint_type=kind, axis=list(axis), frequency=frequency,
                          dampingRatio=damping, **_motor("maxMotorTorque", strength, speed), **_limits("limit", limits))
