"""A parallax background: a still sky, then layers that repeat sideways.

Everything is placed in the coordinates of the screen, 2048 high. A layer's x runs from 0 to PERIOD, and the middle of
that stretch starts in the middle of the screen.
"""
from kit import Picture, at, box_outline, gradient

from . import geometry, preview
from .objects import Sprite
from .scene import Scene

SCREEN_WIDTH, SCREEN_HEIGHT = 2732, 2048
PERIOD = 4096
PIECES = 3  # covers a screen of 32:9 with room to spare on both sides
OVERLAP = 4  # so that no hairline opens between two pieces
OVERSCAN = 1200  # above and below the design, for windows that are taller than it
SKY_WIDTH = 3 * SCREEN_WIDTH
VERTICAL_SHARE = .2  # of a layer's sideways parallax; it is also its share of the camera's zoom


class Wash(Sprite):
    """A box that fades from one colour down to another. It has no picture, which makes it cheap to draw."""

    def __init__(self, name, x, width, top, bottom, upper, lower):
        super().__init__(name, None, x, (top + bottom) / 2, size=(width, bottom - top), tint=upper)
        self.drawing = gradient(box_outline(x - width / 2, top, width, bottom - top), upper, lower)
        if lower != upper:
            self.on_load(f"gradient,to={lower.lstrip('#')}")

    def record(self):
        return {**super().record(), "visible": True}


class Background(Scene):
    """`sky` lists the colours from the top of the screen to `horizon`; the last one goes on below it."""

    def __init__(self, name, sky, horizon=1400):
        super().__init__(f"background/{name}")
        self.sky = self.group("sky")
        levels = [-OVERSCAN, *(horizon * i / (len(sky) - 1) for i in range(len(sky))), SCREEN_HEIGHT + OVERSCAN]
        colours = [sky[0], *sky, sky[-1]]
        for top, bottom, upper, lower in zip(levels, levels[1:], colours, colours[1:]):
            self.sky.add(Wash(self.fresh_name("sky"), SCREEN_WIDTH / 2, SKY_WIDTH, top, bottom + OVERLAP, upper, lower))

    def layer(self, name, parallax, drift=0):
        """`parallax` is its share of the camera's movement; `drift` its own speed, in units a frame."""
        return Layer(self, name, parallax, drift)

    def sheet(self):
        left = (SCREEN_WIDTH - PERIOD) / 2 - 300
        return Picture(PERIOD + 600, SCREEN_HEIGHT, preview.draw(self), left).scaled(.4)


class Layer:
    """Whatever is added goes into each of the layer's pieces."""

    def __init__(self, background, name, parallax, drift):
        self.background, self.name = background, name
        group = background.group(name).on_load(
            f"bg,speed1={drift:g},speed2={parallax:g},speedy={parallax * VERTICAL_SHARE:g},hasRange=true")
        first = (SCREEN_WIDTH - PIECES * PERIOD) / 2
        self.pieces = [(group.group(), first + i * PERIOD) for i in range(PIECES)]
        for piece, left in self.pieces:  # gives a piece its width, however little is in it
            piece.mark(left + (PERIOD + OVERLAP) / 2, SCREEN_HEIGHT / 2, (PERIOD + OVERLAP, 10))

    def band(self, drawing, top, bottom, *, resolution=.6, name="band"):
        """A strip from `top` to `bottom`. What is drawn past one end comes in again at the other."""
        body = "".join(at(shift, 0, drawing) for shift in (-PERIOD, PERIOD, 0))
        picture = Picture(PERIOD + OVERLAP, bottom - top, body, 0, top)
        art = self.background.art(f"{self.name}-{name}", picture, resolution=resolution)
        self.sprite(art, art.width / 2, (top + bottom) / 2)

    def floor(self, colour, top):
        """Plain colour from `top` to far below the screen."""
        width = PERIOD + OVERLAP
        for piece, left in self.pieces:
            piece.add(Wash(self.background.fresh_name("floor"), left + width / 2, width, top, SCREEN_HEIGHT + OVERSCAN,
                           colour, colour))

    def landmark(self, name, picture, x, y, *, resolution=.6):
        """Something too tall for the band, drawn round the point that comes to lie at (x, y)."""
        art = self.background.art(name, picture, resolution=resolution)
        self.sprite(art, x + picture.left + picture.width / 2, y + picture.top + picture.height / 2)

    def sprite(self, art, x, y, **options):
        for piece, left in self.pieces:
            self._check_inside(piece.sprite(art, left + x, y, **options), left)

    def spinner(self, art, x, y, seconds):
        for piece, left in self.pieces:
            self._check_inside(piece.spinner(art, left + x, y, seconds), left, reach=art.width * .21)

    def traveller(self, art, controls, seconds, **motion):
        """A sprite that moves along a line. See `Path` for the options."""
        for piece, left in self.pieces:
            line = [(left + x, y) for x, y in controls]
            sprite = piece.path(line, seconds, relative=True, **motion).sprite(art, *line[0])
            for x, _ in line:
                self._check_inside(sprite, left + sprite.x - x)

    def _check_inside(self, sprite, left, reach=0):
        """Pieces are laid edge to edge by their bounds, so anything that sticks out would tear the layer."""
        low, _, high, _ = geometry.bounds(sprite.outline())
        if low - reach < left - .01 or high + reach > left + PERIOD + OVERLAP + .01:
            raise ValueError(f"{self.background.id}: {sprite.name} sticks out of the layer {self.name}")
