"""What a part of a machine looks like."""
import math

from kit import Picture, at
from scenes import geometry

MARGIN = 8  # for outlines


class Look:
    """A drawing in the rig's coordinates, and points that reach as far as it does. `drawing` is a function of the paint
    where it takes the machine's colour, and else a string. Looks are stacked with `+`."""

    def __init__(self, drawing, points):
        self.drawing, self.points = drawing, [point[:2] for point in points]

    @classmethod
    def round(cls, drawing, centre, radius):
        return cls(drawing, [geometry.add(centre, (radius * x, radius * y)) for x in (-1, 1) for y in (-1, 1)])

    @classmethod
    def boxed(cls, drawing, left, top, width, height):
        return cls(drawing, [(x, y) for x in (left, left + width) for y in (top, top + height)])

    @property
    def is_painted(self):
        return callable(self.drawing)

    def in_paint(self, paint):
        return self.drawing(paint) if self.is_painted else self.drawing

    def __add__(self, other):
        def both(paint):
            return self.in_paint(paint) + other.in_paint(paint)

        return Look(both if self.is_painted or other.is_painted else both(None), self.points + other.points)

    def placed(self, origin, angle=0):
        """A look that was drawn round (0, 0), turned and moved to its place."""
        def moved(paint):
            return at(*origin, self.in_paint(paint), angle=angle)

        points = [geometry.add(origin, geometry.turned(point, angle)) for point in self.points]
        return Look(moved if self.is_painted else moved(None), points)

    def _frame(self):
        left, top, right, bottom = geometry.bounds(self.points)
        return (math.floor(left) - MARGIN, math.floor(top) - MARGIN,
                math.ceil(right) + MARGIN, math.ceil(bottom) + MARGIN)

    @property
    def centre(self):
        left, top, right, bottom = self._frame()
        return (left + right) / 2, (top + bottom) / 2

    def picture(self, paint=None):
        left, top, right, bottom = self._frame()
        return Picture(right - left, bottom - top, self.in_paint(paint), left, top)
