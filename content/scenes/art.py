"""Pictures as scenes use them."""
from dataclasses import dataclass

from kit import Picture

FOLDER = "assets/levels/godot/"


@dataclass(frozen=True)
class Art:
    """A baked picture and the size at which it is shown. `margin` is the clear border round what it depicts, which
    bodies and the ground ignore. Made by a Shelf, or directly for a picture that some other family bakes."""
    path: str
    width: float
    height: float
    margin: float = 0

    @property
    def name(self):
        return self.path.rsplit("/", 1)[-1].split(".")[0].replace("-", "_")

    @property
    def res_path(self):
        return ("res://kestro/" + self.path.removeprefix(FOLDER) if self.path.startswith(FOLDER)
                else "res://" + self.path)


class Shelf:
    """A folder of pictures that any number of scenes may use. Exactly one family calls its `bake`."""

    def __init__(self, folder):
        self.folder = folder
        self.pictures = {}

    def add(self, name, picture, *, margin=0, resolution=1):
        """`resolution` is in pixels to a unit: less than 1 saves memory on what is large and soft."""
        path = f"{FOLDER}{self.folder}/{name}.png"
        if path in self.pictures:
            raise ValueError(f"{path} is drawn twice")
        self.pictures[path] = picture if resolution == 1 else picture.scaled(resolution)
        return Art(path, picture.width, picture.height, margin)

    def standing(self, name, width, height, drawing):
        """Adds a drawing that stands on the origin."""
        return self.add(name, Picture.standing(width, height, drawing))

    def centred(self, name, width, height, drawing):
        """Adds a drawing that lies round the origin."""
        return self.add(name, Picture.centred(width, height, drawing))

    def bake(self, out):
        for path, picture in self.pictures.items():
            out.picture(path, picture)
