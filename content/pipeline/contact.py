"""Contact sheets: every picture of a family side by side, and the previews that families draw themselves."""
import base64
import re

from kit.contact import baked, contact_sheet
from kit.picture import Picture

from .files import write_if_changed
from .renderers import rasterise

PICTURES_A_SHEET = 96
MOST_SHEETS = 4  # a family with more pictures than these hold shows them in previews of its own


def write_previews(out, sizes, settings):
    """Writes the family's sheets as SVG. They may show other families' pictures, so they are rendered last."""
    previews = {name: draw() for name, draw in out.previews.items()}
    items = [("/".join(path.split("/")[-2:]), Picture(*size, baked(path, 0, 0, *size))) for path, size in sizes.items()]
    if len(items) <= PICTURES_A_SHEET * MOST_SHEETS:
        stem = out.family.removesuffix("/family").replace("/", "-")
        for page, first in enumerate(range(0, len(items), PICTURES_A_SHEET), 1):
            previews[f"{stem}-{page}"] = contact_sheet(items[first:first + PICTURES_A_SHEET])
    for name, picture in previews.items():
        write_if_changed(settings.work / "sheets" / f"{name}.svg", picture.svg().encode())


def render_previews(settings):
    def embed(match):
        kind = "png" if match[1].endswith(".png") else "jpeg"
        return f'href="data:image/{kind};base64,{base64.b64encode((settings.out / match[1]).read_bytes()).decode()}"'

    for source in sorted((settings.work / "sheets").glob("*.svg")):
        source.with_suffix(".png").write_bytes(rasterise(re.sub(r'href="baked:([^"]+)"', embed, source.read_text())))
        source.unlink()
        print(source.with_suffix(".png"))
