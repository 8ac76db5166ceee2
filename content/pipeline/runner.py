"""Runs families, each in a fresh process, so that the modules it has imported are exactly its inputs."""
import importlib
import multiprocessing
import sys
from pathlib import Path

from .cache import Cache
from .contact import write_previews
from .files import digest, stamp, write_if_changed
from .output import Output
from .records import Record, RecordStore
from .renderers import png_size
from .settings import BakeError

FORK = multiprocessing.get_context("fork")


def run_families(families, settings, basis):
    """Bakes the families side by side and returns those that failed."""
    cores = FORK.Semaphore(settings.jobs)
    processes = [FORK.Process(target=_run_family, name=family, args=(family, settings, basis, cores))
                 for family in families]
    for process in processes:
        process.start()
    for process in processes:
        process.join()
    return [process.name for process in processes if process.exitcode != 0]


def _run_family(family, settings, basis, cores):
    try:
        out = Output(family, settings)
        with cores:
            importlib.import_module(family.replace("/", ".")).bake(out)
        inputs = {str(path): stamp(path) for path in (*_imported_sources(settings.sources), *out.inputs)}
        cache = Cache(settings.cache)
        _render_missing(out.jobs, cache, cores, settings.jobs)
        record = Record(inputs, basis, sizes=out.sizes, names=sorted(out.names), references=sorted(out.references))
        _install(out, cache, record, RecordStore(settings.work), settings.out)
        if settings.sheets:
            write_previews(out, record.sizes, settings)
    except BakeError as error:
        sys.exit(f"bake: error: {family}: {error}")


def _imported_sources(sources):
    """The content modules in use, and their folders: a family may import whatever it finds in one."""
    roots = {sources, Path(__file__).parent.parent}
    files = [Path(module.__file__) for module in list(sys.modules.values()) if getattr(module, "__file__", None)]
    files = [path for path in files if roots.intersection(path.parents)]
    return sorted({*files, *(path.parent for path in files)})


def _render_missing(jobs, cache, cores, worker_count):
    missing = list({job.key: (path, job) for path, job in jobs.items() if not cache.has(job.key)}.values())
    taken = FORK.Value("i", 0)

    def work():
        while True:
            with taken.get_lock():
                index, taken.value = taken.value, taken.value + 1
            if index >= len(missing):
                return
            path, job = missing[index]
            try:
                with cores:
                    cache.fill(job)
            except BakeError as error:
                sys.exit(f"bake: error: {path}: {error}")

    workers = [FORK.Process(target=work) for _ in range(min(worker_count, len(missing)))]
    for worker in workers:
        worker.start()
    for worker in workers:
        worker.join()
    if any(worker.exitcode != 0 for worker in workers):
        raise BakeError("rendering failed")


def _install(out, cache, record, store, root):
    """Puts the family's files in place and records them."""
    installed = store.load(out.family).outputs
    for path, data in out.files.items():
        record.outputs[path] = digest(data)
        write_if_changed(root / path, data)
    for job_path, job in out.jobs.items():
        for path, source in cache.results(job.key, job_path):
            record.outputs[path] = job.key
            if installed.get(path) != job.key or not (root / path).exists():
                write_if_changed(root / path, source.read_bytes())
            if path.endswith(".png") and path not in record.sizes:
                record.sizes[path] = png_size(source)
    store.save(out.family, record)
