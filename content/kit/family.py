"""The kit bakes no files, only a contact sheet of what it offers."""
from . import faces
from .buttons import DELETE, GO, NAVIGATE, WORK, button
from .colors import BLUE, GREEN, ORANGE, RED
from .contact import contact_sheet
from .lettering import GLYPHS, lettering
from .picture import Picture
from .signs import SIGNS


def sampler():
    roles = (GO, NAVIGATE, WORK, DELETE)
    hats = (faces.hard_hat, faces.cap, faces.fire_helmet, faces.racing_helmet, faces.hair)
    heads = {hat.__name__: faces.person(faces.SKINS[i % 4], hat(), ("smile", "grin")[i % 2])
             for i, hat in enumerate(hats)}
    heads.update((name, animal()) for name, animal in faces.ANIMALS.items())
    items = [(name, button(roles[i % len(roles)], name)) for i, name in enumerate(SIGNS)]
    items += [(name, Picture(160, 180, head, -80, -110)) for name, head in heads.items()]
    characters = "".join(GLYPHS)
    items += [("", Picture.centred(440, 160, lettering(characters[i:i + 4], [RED, ORANGE, GREEN, BLUE])))
              for i in range(0, len(characters), 4)]
    return contact_sheet(items)


def bake(out):
    out.preview("kit", sampler)
