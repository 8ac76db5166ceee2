"""One animation of a skeleton. Keys are (time in seconds, value) or (time, value, curve to the next key)."""
EASE = {"curve": .42, "c3": .58}
EASE_IN = {"curve": .42}
EASE_OUT = {"curve": 0, "c3": .58}
STEPPED = {"curve": "stepped"}


def _pair(value):
    return value if isinstance(value, tuple) else (value, value)


class Animation:
    """Values are relative to the setup pose, with y down and degrees clockwise. Each method returns the animation."""

    def __init__(self):
        self.json = {}

    def turn(self, bone, *keys, curve=EASE):
        """From key to key a bone turns the shorter way."""
        return self._add("bones", bone, "rotate", keys, curve, lambda angle: {"angle": -angle})

    def spin(self, bone, duration, turns=1):
        """Whole turns at an even speed; negative ones are anticlockwise."""
        steps = abs(turns) * 3
        return self.turn(bone, *((duration * i / steps, 360 * turns * i / steps) for i in range(steps + 1)), curve={})

    def move(self, bone, *keys, curve=EASE):
        return self._add("bones", bone, "translate", keys, curve, lambda offset: {"x": offset[0], "y": -offset[1]})

    def scale(self, bone, *keys, curve=EASE):
        """Values are one factor or a pair."""
        return self._add("bones", bone, "scale", keys, curve, lambda factor: dict(zip("xy", _pair(factor))))

    def fade(self, slot, *keys, curve=EASE):
        """Values are opacities."""
        return self._add("slots", slot, "color", keys, curve,
                         lambda alpha: {"color": f"ffffff{round(alpha * 255):02x}"})

    def show(self, slot, *keys):
        """Values are names of the slot's pictures, or None."""
        return self._add("slots", slot, "attachment", keys, {}, lambda name: {"name": name})

    def event(self, time, name):
        self.json.setdefault("events", []).append({"time": time, "name": name})
        return self

    def _add(self, section, target, kind, keys, curve, fields):
        self.json.setdefault(section, {}).setdefault(target, {})[kind] = [
            {"time": round(time, 4), **fields(value), **(own_curve[0] if own_curve else curve)}
            for time, value, *own_curve in keys]
        return self
