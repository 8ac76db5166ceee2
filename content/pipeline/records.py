"""What the bake remembers of each family from one run to the next."""
import json
import os
from urllib.parse import quote, unquote

from .files import stamp, write_if_changed


class Record:
    """The result of a family's last run."""

    def __init__(self, inputs=None, basis="", outputs=None, sizes=None, names=(), references=()):
        self.inputs = inputs or {}  # source path -> stamp
        self.basis = basis  # for a tool family, the key of everything baked before it
        self.outputs = outputs or {}  # resource path -> key of its contents
        self.sizes = sizes or {}  # picture path -> [width, height]
        self.names = names  # declared names that are not files
        self.references = references  # [path or name, who wants it]

    def is_current(self, out, basis):
        return (bool(self.inputs) and self.basis == basis
                and all(stamp(path) == known for path, known in self.inputs.items())
                and all(os.path.exists(f"{out}/{path}") for path in self.outputs))


class RecordStore:
    """One file for each family, so that families baking side by side never share one."""

    def __init__(self, work):
        self.folder = work / "records"

    def families(self):
        return sorted(unquote(path.stem) for path in self.folder.glob("*.json"))

    def load(self, family):
        path = self._path(family)
        return Record(**json.loads(path.read_bytes())) if path.exists() else Record()

    def save(self, family, record):
        write_if_changed(self._path(family), json.dumps(vars(record)).encode())

    def forget(self, family):
        self._path(family).unlink()

    def _path(self, family):
        return self.folder / f"{quote(family, safe='')}.json"
