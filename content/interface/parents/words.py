"""Words inside pictures, in the faces that the app sets its own text in."""
from kit.svg import element

FONTS = "Quicksand, WenQuanYi Micro Hei"


def words(text, size, color):
    """One line, centred on the origin."""
    return element("text", text, y=size * .35, font_family=FONTS, font_size=size, font_weight="bold", fill=color,
                   text_anchor="middle")
