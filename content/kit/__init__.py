"""The drawing kit that gives all pictures one look. Drawings are SVG fragments in plain strings, joined with `+`.

Colours, SVG elements, outlines and the house style come from `kit` itself; faces, signs, buttons, lettering and
contact sheets from their own modules.
"""
from .colors import (BLUE, BROWN, CREAM, GLASS, GREEN, INK, ORANGE, PINK, PURPLE, RED, SAND, SILVER, STEEL, TEAL, WHITE,
                     YELLOW, dark, edge_of, hazy, light, mix, rgb)
from .outlines import arc, box_outline, circle_outline, ellipse_outline, gear_outline, polar, polygon, star_outline
from .picture import Picture
from .style import OUTLINE, ball, block, bolt, flat, hazard_stripes, pin, shadow, solid, tube
from .svg import (around, at, clipped, cut, disc, ellipse, faded, gradient, group, line, mirrored, path,
                  radial_gradient, rect, stroke)
