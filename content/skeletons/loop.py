"""The way that a belt takes round its wheels."""
import cmath
import math
from itertools import accumulate
from typing import NamedTuple


class Stretch(NamedTuple):
    """A straight line or an arc. Points are complex numbers, and `turn` is in radians."""
    start: complex
    heading: complex
    length: float
    turn: float

    def at(self, share):
        """The point and the heading after that share of the way."""
        if not self.turn:
            return self.start + self.heading * self.length * share, self.heading
        heading = self.heading * cmath.exp(1j * self.turn * share)
        return self.start + (heading - self.heading) * self.length / (1j * self.turn), heading

    def handle_length(self):
        """Of the bezier curve that best stands for it."""
        return 4 / 3 * math.tan(self.turn / 4) * self.length / self.turn if self.turn else self.length / 3


class Loop:
    """A taut loop round circles (x, y, radius), which are given clockwise. It runs clockwise too."""

    def __init__(self, circles):
        wheels = [(complex(x, y), radius) for x, y, radius in circles]
        pairs = list(zip(wheels, wheels[1:] + wheels[:1]))
        normals = [cmath.phase(b - a) - math.acos((r - s) / abs(b - a)) for (a, r), (b, s) in pairs]
        self.stretches = []
        for ((a, r), (b, s)), normal, next_normal in zip(pairs, normals, normals[1:] + normals[:1]):
            outwards = cmath.exp(1j * normal)
            self.stretches.append(Stretch(a + r * outwards, 1j * outwards, abs(b - a + (s - r) * outwards), 0))
            half_turn = (next_normal - normal) % math.tau / 2
            for outwards in (outwards, outwards * cmath.exp(1j * half_turn)):
                self.stretches.append(Stretch(b + s * outwards, 1j * outwards, s * half_turn, half_turn))
        self.lengths = list(accumulate(stretch.length for stretch in self.stretches))

    def at(self, share):
        """(x, y, heading in degrees) after that share of the whole way."""
        distance = share * self.lengths[-1]
        stretch, end = next(pair for pair in zip(self.stretches, self.lengths) if pair[1] >= distance)
        point, heading = stretch.at(1 - (end - distance) / stretch.length)
        return point.real, point.imag, round(math.degrees(cmath.phase(heading)), 3)

    def vertices(self):
        """For each curve: the handle before its start, its start, and the handle after."""
        points = [stretch.start + stretch.heading * reach
                  for before, stretch in zip(self.stretches[-1:] + self.stretches, self.stretches)
                  for reach in (-before.handle_length(), 0, stretch.handle_length())]
        return [(point.real, point.imag) for point in points]

    def outline(self):
        points = [f"{x:.2f} {y:.2f}" for x, y in self.vertices()]
        return f"M{points[1]}C{' '.join(points[2:] + points[:2])}Z"
