"""One export file."""
from collections import Counter

from . import checks, preview
from .art import Shelf
from .groups import Group

EXPORT_FOLDER = "assets/levels/export"


class Scene(Group):
    """The root group of the export `name`, such as "machines/crane". Fill it, then call `bake`."""

    def __init__(self, name, file=None):
        super().__init__(self, name.rsplit("/", 1)[-1])
        self.id, self.file = name, file or f"{EXPORT_FOLDER}/{name}.json"
        self.shelf = Shelf(name)
        self._name_counts = Counter()

    def art(self, name, picture, **options):
        """A picture that only this scene uses, and that is baked with it. See `Shelf.add`."""
        return self.shelf.add(name, picture, **options)

    def fresh_name(self, stem):
        self._name_counts[stem] += 1
        return f"{stem}_{self._name_counts[stem]}"

    def bake(self, out, sheet=True):
        """Checks the scene, writes it with its own pictures and, with `sheet`, offers a contact sheet of it."""
        checks.check(self, out)
        self.shelf.bake(out)
        out.json(self.file, self.document())
        if sheet:
            out.preview("scene-" + self.id.replace("/", "-"), self.sheet)

    def document(self):
        return {"layout": [self.record()]}

    def sheet(self):
        return preview.sheet(self)
