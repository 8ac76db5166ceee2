"""A drawing with a size."""
import math


class Picture:
    """A drawing cut to whole pixels. (`left`, `top`) is the point of the drawing at the picture's top left corner."""

    def __init__(self, width, height, body, left=0, top=0):
        self.width, self.height = math.ceil(width), math.ceil(height)
        self.body, self.left, self.top = body, left, top

    @classmethod
    def centred(cls, width, height, body):
        """A picture of something drawn round the origin."""
        return cls(width, height, body, -math.ceil(width) / 2, -math.ceil(height) / 2)

    @classmethod
    def standing(cls, width, height, body):
        """For a drawing that stands on the origin."""
        return cls(width, height, body, -width / 2, -height)

    def scaled(self, factor):
        return Picture(round(self.width * factor), round(self.height * factor),
                       f'<g transform="scale({factor:g})">{self.body}</g>', self.left * factor, self.top * factor)

    def placed(self, x, y, scale=1):
        """The picture as part of another drawing, with its top left corner at (x, y)."""
        return (f'<svg x="{x:g}" y="{y:g}" width="{self.width * scale:g}" height="{self.height * scale:g}" '
                f'viewBox="{self._view_box()}">{self.body}</svg>')

    def fitted(self, x, y, width, height):
        """The picture as part of another drawing, as large as fits a box centred on (x, y)."""
        scale = min(width / self.width, height / self.height)
        return self.placed(x - self.width * scale / 2, y - self.height * scale / 2, scale)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="{self._view_box()}">{self.body}</svg>')

    def _view_box(self):
        return f"{self.left:g} {self.top:g} {self.width} {self.height}"
