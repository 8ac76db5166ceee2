"""Splits a drawing into the two layers from which the app shows it in any colour.

The app paints a "shape" layer flat in the chosen colour and lays a "details" layer over it. Every shade that the kit
makes of a colour is a mix of it with a fixed one, so each pixel is `share * paint + rest`. Drawing once in black
gives the rest, and the difference from drawing in white gives the share. So a tinted thing is drawn like any other,
as a function of its paint.
"""
from .picture import Picture
from .svg import definition, element, group

BLACK_PAINT, WHITE_PAINT = "#000000", "#ffffff"
SHAPE_OVERLAP = 2  # how far the shape reaches under unpainted parts, so that no seam opens when it is scaled

_SHARE = ('<feFlood flood-color="#000" result="ground"/>'
          '<feComposite in="white" in2="ground" result="bright"/>'
          '<feComposite in="SourceGraphic" in2="ground" result="dim"/>'
          '<feBlend in="bright" in2="dim" mode="difference"/>')
_DETAILS = ('<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0"/>'
            '<feComposite in2="SourceGraphic" operator="arithmetic" k2="-1" k3="1"/>')
_SHAPE = ('<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 40 0 0 -.2"/>'
          f'<feMorphology operator="dilate" radius="{SHAPE_OVERLAP}"/>'
          '<feComposite in2="SourceGraphic" operator="in"/>')


def tint_layers(picture_in):
    """The shape and the details of `picture_in(paint)`, as two Pictures of its size."""
    black, white = picture_in(BLACK_PAINT), picture_in(WHITE_PAINT)
    width, height = black.width, black.height
    white_copy, white_reference = definition("g", white.placed(0, 0))
    load_white = element("feImage", href=white_reference[4:-1], result="white")

    def layer(steps):
        defined, reference = definition("filter", load_white + _SHARE + steps, filterUnits="userSpaceOnUse", x=0, y=0,
                                        width=width, height=height, color_interpolation_filters="sRGB")
        return Picture(width, height, element("defs", white_copy + defined)
                       + group(black.placed(0, 0), filter=reference))

    return layer(_SHAPE), layer(_DETAILS)
