"""All the pieces."""
import importlib
import pkgutil

from . import sets


def all_pieces():
    """Every set's pieces. Sets that share a tab follow one another in the order of their module names."""
    return [piece for module in pkgutil.iter_modules(sets.__path__)
            for piece in importlib.import_module(f"{sets.__name__}.{module.name}").PIECES]
