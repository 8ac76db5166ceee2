"""Fingerprints of files and values, and writes that no reader sees half done."""
import hashlib
import os
from pathlib import Path


def digest(*parts):
    """A key that changes when any of the parts (bytes, or values with a stable repr) does."""
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else repr(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()[:32]


def stamp(path):
    """A cheap sign of change: a file's time and size, or the names of a folder's files."""
    try:
        if os.path.isdir(path):
            return digest(sorted(entry.name for entry in os.scandir(path) if entry.is_file()))
        status = os.stat(path)
        return f"{status.st_mtime_ns}:{status.st_size}"
    except FileNotFoundError:
        return None


def write_if_changed(path: Path, data: bytes):
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def remove_with_empty_folders(root: Path, relative):
    path = root / relative
    path.unlink(missing_ok=True)
    for folder in path.parents:
        if folder == root or not folder.is_dir() or any(folder.iterdir()):
            break
        folder.rmdir()
