"""Rendered files, kept under the key of everything that went into them. Several builds may share one cache."""
import tempfile
from pathlib import Path
from typing import Callable, NamedTuple


class Job(NamedTuple):
    """Slow work. `render(scratch)` makes a file or a folder inside the scratch folder and returns its path."""
    key: str
    render: Callable[[Path], Path]


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def has(self, key):
        return self._entry(key).exists()

    def fill(self, job):
        entry = self._entry(job.key)
        entry.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=self.folder, prefix="scratch-") as scratch:
            result = job.render(Path(scratch))
            try:
                result.replace(entry)
            except OSError:
                if not entry.exists():  # otherwise another build was quicker, with the same result
                    raise

    def results(self, key, path):
        """Pairs of resource path and cached file, for a job whose result belongs at `path`."""
        entry = self._entry(key)
        if entry.is_file():
            return [(path, entry)]
        return [(f"{path}/{file.relative_to(entry)}", file) for file in sorted(entry.rglob("*")) if file.is_file()]

    def _entry(self, key):
        return self.folder / key[:2] / key
