"""What one run of the bake was asked to do."""
from pathlib import Path
from typing import NamedTuple


class BakeError(Exception):
    """A fault in the content, with a message that names the item."""


class Settings(NamedTuple):
    sources: Path
    out: Path
    work: Path
    cache: Path
    tools: Path | None
    jobs: int
    sheets: bool
    only: tuple

    def selects(self, family):
        return not self.only or any(f"{family}/".startswith(f"{name}/") for name in self.only)
