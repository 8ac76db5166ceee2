"""One run of the bake, from finding the families to the final checks."""
import fcntl
import json
import subprocess

from .files import digest, remove_with_empty_folders, stamp, write_if_changed
from .records import RecordStore
from .settings import BakeError

IMAGE_INFO = "assets/image_info.json"
FAMILY_FILE = "family.py"
TOOL_FAMILY_FILE = "tool_family.py"
SCENE_FOLDER = "assets/levels/export/"
# Scenes whose custom info holds no action lists: the rigs, of machines and of the developers' standing machines, read
# their own marks, and backgrounds none.
SCENES_WITHOUT_ACTIONS = (SCENE_FOLDER + "background/", SCENE_FOLDER + "machines/", SCENE_FOLDER + "spine/")
LEVEL_CHECKER = "check_levels"


def bake(settings):
    settings.work.mkdir(parents=True, exist_ok=True)
    with open(settings.work / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        Bakery(settings).run()


def find_families(sources, file_name):
    """Families are named by their module's path, such as "levels/crane/family"."""
    return sorted(path.relative_to(sources).with_suffix("").as_posix() for path in sources.rglob(file_name))


class Bakery:
    def __init__(self, settings):
        self.settings = settings
        self.store = RecordStore(settings.work)
        self.records = {family: self.store.load(family) for family in self.store.families()}

    def run(self):
        plain = find_families(self.settings.sources, FAMILY_FILE)
        with_tools = find_families(self.settings.sources, TOOL_FAMILY_FILE)
        if self.settings.only and not any(map(self.settings.selects, plain + with_tools)):
            raise BakeError(f"no family is called {' or '.join(self.settings.only)}")
        self._drop_all_but(plain + with_tools)
        self._bake_stage(plain, basis="")
        if self.settings.tools:
            basis = digest([self.records[family].outputs for family in plain if family in self.records])
            self._bake_stage(with_tools, basis)
        if not self.settings.only:
            self._check_references(plain + with_tools if self.settings.tools else plain)
            if self.settings.tools:
                self._check_action_lists()
        if self.settings.sheets:
            from .contact import render_previews
            render_previews(self.settings)

    def _drop_all_but(self, families):
        for family in set(self.records) - set(families):
            self._remove_unclaimed(self.records.pop(family).outputs)
            self.store.forget(family)

    def _bake_stage(self, families, basis):
        due = [family for family in families if self.settings.selects(family) and self._is_due(family, basis)]
        if due:
            from .runner import run_families  # imported late: a bake with nothing to do should start fast
            earlier = [path for family in due if family in self.records for path in self.records[family].outputs]
            failed = run_families(due, self.settings, basis)
            self.records.update((family, self.store.load(family)) for family in due)
            self._remove_unclaimed(earlier)
            if failed:
                raise BakeError(f"could not bake {', '.join(failed)}")
        self._check_single_owners()
        self._write_image_info()

    def _is_due(self, family, basis):
        record = self.records.get(family)
        return self.settings.sheets or not record or not record.is_current(self.settings.out, basis)

    def _remove_unclaimed(self, paths):
        claimed = {path for record in self.records.values() for path in record.outputs}
        for path in set(paths) - claimed:
            remove_with_empty_folders(self.settings.out, path)

    def _check_single_owners(self):
        owners = {}
        for family, record in self.records.items():
            for path in record.outputs:
                if owners.setdefault(path, family) != family:
                    (self.settings.out / path).unlink(missing_ok=True)  # so that whichever keeps it writes it anew
                    raise BakeError(f"{path} is made by both {owners[path]} and {family}")

    def _write_image_info(self):
        sizes = {path: size for record in self.records.values() for path, size in record.sizes.items()}
        write_if_changed(self.settings.out / IMAGE_INFO, json.dumps(sizes, sort_keys=True).encode())

    def _check_action_lists(self):
        """Runs the app's own check of the levels' action lists and of its tables' pictures, again only when a scene, the
        image-info table or the checker has changed."""
        scenes = sorted(path for record in self.records.values() for path in record.outputs
                        if path.startswith(SCENE_FOLDER) and path.endswith(".json")
                        and not path.startswith(SCENES_WITHOUT_ACTIONS))
        checker = self.settings.tools / LEVEL_CHECKER
        if not scenes:
            return
        if not checker.is_file():
            raise BakeError(f"{checker} is needed to check the levels")
        # The checker also finds the pictures of the app's own tables in the image-info table.
        key = digest(stamp(checker), stamp(self.settings.out / IMAGE_INFO),
                     [(path, stamp(self.settings.out / path)) for path in scenes])
        done = self.settings.work / "checked_levels"
        if done.is_file() and done.read_text() == key:
            return
        result = subprocess.run([checker, *scenes], cwd=self.settings.out, capture_output=True, text=True)
        if result.returncode != 0:
            raise BakeError(f"the action lists of these levels name what the app does not know:\n{result.stderr}")
        write_if_changed(done, key.encode())

    def _check_references(self, families):
        known = {name for family in families for name in (*self.records[family].outputs, *self.records[family].names)}
        missing = [f"{family}: {user} names {name}, which is not there"
                   for family in families for name, user in self.records[family].references if name not in known]
        if missing:
            raise BakeError("\n".join(missing))
