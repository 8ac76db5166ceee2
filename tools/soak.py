#!/usr/bin/env python3
"""Tries to break the app: monkeys, endless rounds, killed saves, full disks and damaged input.

Every trial is a run of `playtest` or of the fuzz tests. A failure prints the command that repeats it, and keeps its
files. docs/testing.md describes the parts.
"""

import argparse
import collections
import concurrent.futures
import contextlib
import dataclasses
import hashlib
import json
import os
import random
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "tests/play"

DEVICES = ("desktop", "tablet", "phone")
FRAMES_A_MINUTE = 3600
DERAIL_FRAMES = 1500
SHARED_WORKS = 8
SAVED_BEFORE = ("ice_cream_van", "digger")

COUNTS = ("objects", "textures", "bodies", "timers")
# The first round fills caches.
WARM_UP_ROUNDS = 1

# A save changes the documents folder about this many times; the kill follows one of them.
CHANGES_OF_A_SAVE = 12
POLL_SECONDS = 0.0005
# A save takes 300 ms, and its files are up to some tens of kilobytes.
LATEST_FULL_DISK_MS = 320
ROOM_BYTES = (0, 0, 100, 2000, 10_000, 40_000)

CHATTER = ("monkey ", "[DEBUG]", "[ERROR]", '{"frames"')

# Only a hang takes this long, even under the sanitizers on a busy machine.
HANG_SECONDS = 7200


@dataclasses.dataclass(frozen=True)
class Effort:
    """How much of each part there is."""

    monkey_minutes: int  # Of game time, on each device.
    derails: int  # Play scripts that the monkey takes over.
    rounds: int
    kills: int
    gallery_kills: int  # Each at a random moment of saving, editing or deleting, in a gallery of GALLERY vehicles.
    call_kills: int  # In each of SWEPT_SAVES, on a gallery of four: each at another file call of its saves.
    full_disks: int
    damaged_pictures: int  # Gallery of GALLERY vehicles, each with its thumbnail or its body picture spoilt.
    kept_trains: int  # A train coupled on the train page, with one of its files spoilt.
    fuzz_cases: int  # For each reader.


SHORT = Effort(monkey_minutes=1, derails=3, rounds=3, kills=3, gallery_kills=2, call_kills=10, full_disks=2,
               damaged_pictures=1, kept_trains=1, fuzz_cases=3)
FULL = Effort(monkey_minutes=60, derails=60, rounds=50, kills=30, gallery_kills=200, call_kills=1000, full_disks=20,
              damaged_pictures=40, kept_trains=40, fuzz_cases=200)


class Failure(Exception):
    """The app did not stand a trial."""


class Trial:
    """One attempt, with a seed and a folder of its own."""

    def __init__(self, build, name, seed):
        self.build, self.name, self.seed = build, name, seed
        self.random = random.Random(seed)
        self.folder = Path(tempfile.mkdtemp(prefix=f"soak-{name}-{seed}-"))
        self.documents = self.folder / "documents"
        self.models = build / "share/dozomat/assets/course"
        self.runs = 0

    def stock(self, models):
        """Puts copies of these course models in the gallery."""
        for model in models:
            shutil.copytree(self.models / model, self.documents / "data" / model)
        (self.documents / "saved.data").write_text(json.dumps([{"name": model} for model in models]))

    def playtest(self, script, *options):
        """The command that plays a script (a file, or the text of one) on this trial's documents."""
        if isinstance(script, str):
            self.runs += 1
            text, script = script, self.folder / f"{self.runs}.play"
            script.write_text(text)
        return [self.build / "bin/playtest", "--last-shot", self.folder / "failure.png", *options, script]

    def play(self, script, *options, errors_expected=False):
        """Plays on the documents, and keeps a copy of them as they were before, for whoever repeats a failure."""
        shutil.copytree(self.documents, self.folder / f"documents-before-{self.runs + 1}")
        return run(self.playtest(script, "--seed", self.seed, "--documents", self.documents, *options), errors_expected)


def run(command, errors_expected=False, environment=None):
    """Answers the lines of output. An error in the log fails it, like a crash or an unmet expectation."""
    command = [str(word) for word in command]
    settings = [f"{name}={value}" for name, value in (environment or {}).items()]
    try:
        result = subprocess.run(["env", *settings, *command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                cwd=ROOT / "tests", text=True, errors="replace", timeout=HANG_SECONDS, check=False)
    except subprocess.TimeoutExpired as error:
        raise Failure(f"{shlex.join(settings + command)}\nhangs") from error
    lines = result.stdout.splitlines()
    errors = [] if errors_expected else [line for line in lines if line.startswith("[ERROR]")]
    if result.returncode != 0 or errors:
        told = errors[:5] or [line for line in lines if not line.startswith(CHATTER)][-40:]
        raise Failure("\n".join([shlex.join(settings + command), f"exit status {result.returncode}", *told]))
    return lines


def frames_by_scene(lines):
    """Adds up the monkey's reports of where it has been."""
    frames = collections.Counter()
    for _, scene, count in (line.split() for line in lines if line.startswith("monkey ")):
        frames[scene.rpartition("scene_")[2]] += int(count)
    return frames


def stats_in(lines):
    return [json.loads(line) for line in lines if line.startswith('{"frames"')]


def require_level(stats, names):
    for name in names:
        if any(later[name] > stats[0][name] for later in stats):
            raise Failure(f"{name} grow: {[each[name] for each in stats]}")


@contextlib.contextmanager
def service(trial, models):
    """Runs the stand-in web service with these models on offer, and gives its address."""
    command = [trial.build / "bin/service_stub", "0", *(trial.models / model for model in models)]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as stub:
        try:
            yield stub.stdout.readline().strip()
        finally:
            stub.kill()


def monkey(trial, device, minutes):
    """The monkey has the whole app, with every course model in the gallery. It is sent home once a minute."""
    models = sorted(model.parent.name for model in trial.models.glob("*/data.json"))
    trial.stock(models)
    # It seldom gets through a test drive by itself, so some of its minutes begin further on.
    openings = ("", "", "tap ui7-icon-7-1.png\nwait 1000", "build", "course {model}",
                "course {model}\nassemble", "play {level} assets/course/{model}",
                f"course ice_cream_van\nassemble\ninclude {PLAY}/test_drive.steps")
    levels = sorted(f"normal/{script.stem}" for script in PLAY.glob("levels/normal/level?00.play"))
    script = "home\n"
    for _ in range(minutes):
        opening = trial.random.choice(openings)
        script += opening.format(model=trial.random.choice(models), level=trial.random.choice(levels))
        script += f"\nmonkey {FRAMES_A_MINUTE}\nhome\ntap home/ui1-star.png\nwait 3000\nstats\nhome\n"
    with service(trial, models[:SHARED_WORKS]) as address:
        lines = trial.play(script, "--device", device, "--service", address)
    # The other counts depend on the page at which the monkey has left the selection.
    require_level(stats_in(lines), ("bodies", "timers"))
    return frames_by_scene(lines)


def derail(trial, script, options):
    """The monkey takes over from a play script, and so gets to wherever the scripts do: deep into every level."""
    return frames_by_scene(run(trial.playtest(script, *options, "--derail", DERAIL_FRAMES, trial.seed)))


def rounds(trial, count):
    """Builds, drives, watches and deletes a vehicle again and again. No count may end higher than it began."""
    lines = run(trial.playtest(f"repeat {count}\ninclude {PLAY}/round_trip.steps\nend\n"))
    stats = stats_in(lines)[WARM_UP_ROUNDS:]
    require_level(stats, COUNTS)
    return {"rounds": count, **{name: stats[-1][name] for name in COUNTS}}


START_SAVING = "edit\ntap common/next.png\n"
# Game time runs faster than the clock on the wall: ten hours, that the kill always comes first.
LONG_WAIT = "wait 36000000\n"
DRIVE_ALL = f"drive_gallery {len(SAVED_BEFORE)}\n"


def state_of(folder):
    """Differs after every step of writing a file."""
    state = []
    for parent, _, files in os.walk(folder):
        for name in files:
            try:
                state.append((parent, name, os.stat(os.path.join(parent, name)).st_size))
            except FileNotFoundError:
                pass
        state.append(parent)
    return state


def kill_after_changes(trial, command, changes):
    """Runs the app and kills it once the documents have changed so many times, or once they have stood still for a
    while, the errand being done. Answers the names in data/ at the kill."""
    with subprocess.Popen([str(word) for word in command], stdout=subprocess.DEVNULL) as app:
        state, still_since = state_of(trial.documents), time.monotonic()
        while changes > 0 and app.poll() is None and time.monotonic() - still_since < STILL_SECONDS:
            time.sleep(POLL_SECONDS)
            earlier, state = state, state_of(trial.documents)
            if state != earlier:
                changes -= 1
                still_since = time.monotonic()
        if app.poll() is not None:
            raise Failure(f"{shlex.join(app.args)}\nexit status {app.returncode} before the kill")
        app.kill()
    return set(os.listdir(trial.documents / "data"))


def kill(trial):
    """Kills the app in the middle of saving over a vehicle. The new vehicle, if it was whole, is taken back."""
    trial.stock(SAVED_BEFORE)
    command = trial.playtest(START_SAVING + LONG_WAIT, "--documents", trial.documents)
    folders = kill_after_changes(trial, command, trial.random.randint(1, CHANGES_OF_A_SAVE))
    is_half_saved = any(not (trial.documents / "data" / name / "record.json").exists() for name in folders)
    trial.play("home\n")
    count = len(whole_vehicles(trial.documents))
    if count not in (len(SAVED_BEFORE), len(SAVED_BEFORE) + 1):
        raise Failure(f"{count} vehicles after the kill, from {len(SAVED_BEFORE)}")
    trial.play(f"drive_gallery {count}\n")
    return {"kills": 1, "with the vehicle half written": is_half_saved, "taken back": count > len(SAVED_BEFORE)}


GALLERY = ("ice_cream_van", "digger", "bus", "fire_engine", "dump_truck", "mixer")
KILLS_A_TRIAL = 5
# What a kill interrupts, and the script that starts it from the home screen.
ERRANDS = {
    "saving": START_SAVING,
    "editing": "edit\nmonkey 600\nhome\n",
    "deleting": f"include {PLAY}/open_gallery.steps\ntap delete_switch\nwait 400\ntap cell_1>ui2-delete-1.png\n",
}
WHOLE = ("data.json", "thumb.png", "body.png")
# A start changes the documents a few times before the errand does.
CHANGES_OF_AN_ERRAND = CHANGES_OF_A_SAVE + 4
STILL_SECONDS = 8
MENDING = {"taken back": "back into the gallery", "half-written folders removed": "unfinished vehicle folder",
           "@tmp files removed": "unfinished file", "unreadable lists": "cannot be read"}


def whole_vehicles(documents):
    """The folders in data/ that hold a document and its pictures; the app's own check is stricter."""
    data = documents / "data"
    return {folder.name for folder in data.iterdir()
            if all((folder / name).is_file() and (folder / name).stat().st_size > 0 for name in WHOLE)}


def leftovers(documents):
    """What a save or a deletion left that the gallery does not own."""
    unfinished = [str(path.relative_to(documents)) for pattern in ("*@tmp", "*.part")
                  for path in documents.rglob(pattern)]
    data = documents / "data"
    broken = [folder.name for folder in data.iterdir() if folder.name not in whole_vehicles(documents)]
    return unfinished + broken


def what_start_up_mended(lines):
    """Counts the log's lines of the gallery's recovery."""
    return collections.Counter(kind for line in lines for kind in MENDING if MENDING[kind] in line)


def gallery_kill(trial):
    """Kills the app at a random moment of starting, saving, editing or deleting, again and again. After each new start
    every vehicle that was whole on disk is in the gallery and drives, and nothing is left that the gallery does not
    own. Only the vehicle being deleted may go, and a vehicle saved over may stay beside its new version."""
    models = [model for model in GALLERY if (trial.models / model).is_dir()]
    trial.stock(models)
    errands, mended = [], collections.Counter()
    for _ in range(KILLS_A_TRIAL):
        errand = trial.random.choice(sorted(ERRANDS))
        errands.append(errand)
        before = whole_vehicles(trial.documents)
        command = trial.playtest(ERRANDS[errand] + LONG_WAIT, "--documents", trial.documents,
                                 "--seed", trial.random.randrange(1000))
        kill_after_changes(trial, command, trial.random.randint(1, CHANGES_OF_AN_ERRAND))
        whole_at_kill = whole_vehicles(trial.documents)
        # A new start recovers the gallery; then every vehicle must drive.
        mended.update(what_start_up_mended(trial.play("home\nwait 500\n")))
        if left := leftovers(trial.documents):
            raise Failure(f"after a kill in {errand}, left behind: {left}")
        after = whole_vehicles(trial.documents)
        lost = (before | whole_at_kill) - after
        if len(lost) > 1 or (lost and errand != "deleting" and not after - before):
            raise Failure(f"after a kill in {errand}, lost {sorted(lost)}")
        trial.play(f"drive_gallery {len(after)}\n")
    return {"gallery kills": len(errands), **collections.Counter(errands), **mended}


# The tracer kills the app as it calls one of these, counted on the main thread, where the saves run.
KILLED_CALLS = ("openat", "rename")
# Each makes a vehicle's folder twice: for the test drive, and then for good, in place of the first.
SWEPT_SAVES = {
    "new": f"build\ninclude {PLAY}/build_simple_car.steps\ninclude {PLAY}/test_drive.steps\n"
           f"include {PLAY}/finish_free_build.steps\n",
    "edit": f"edit\ninclude {PLAY}/test_drive.steps\ninclude {PLAY}/finish_free_build.steps\n",
}
SWEPT_GALLERY = GALLERY[:4]


@dataclasses.dataclass(frozen=True)
class Call:
    name: str  # One of KILLED_CALLS.
    number: int  # Among the main thread's calls of that name, from 1.
    path: str  # The first that it names, from the documents when it lies in them; other paths are absolute.
    flags: str  # An opening's.

    def changes_documents(self):
        return not self.path.startswith("/") and (self.name == "rename" or "O_CREAT" in self.flags)


def traced(trial, script, seed, kill=None):
    """Plays the script on the documents under the tracer, which kills the app at that call. Answers the calls, and
    whether it was killed."""
    trace = trial.folder / "trace"
    injection = ["-e", f"inject={kill.name}:signal=KILL:when={kill.number}"] if kill else []
    command = ["strace", "-o", trace, "-e", f"trace={','.join(KILLED_CALLS)}", *injection,
               *trial.playtest(script, "--seed", seed, "--documents", trial.documents)]
    # The sanitizers' leak check cannot run under a tracer.
    checks = ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"), "detect_leaks=0")))
    environment = {**os.environ, "ASAN_OPTIONS": checks}
    result = subprocess.run([str(word) for word in command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            cwd=ROOT / "tests", env=environment, timeout=HANG_SECONDS, check=False)
    killed = result.returncode in (-signal.SIGKILL, 128 + signal.SIGKILL)
    if result.returncode != 0 and not (kill and killed):
        raise Failure(f"{shlex.join(map(str, command))}\nexit status {result.returncode}")
    calls, counts = [], collections.Counter()
    for line in trace.read_text().splitlines():
        name, _, rest = line.partition("(")
        if name in KILLED_CALLS:
            counts[name] += 1
            path = rest.split('"')[1]
            if path == str(trial.documents) or path.startswith(f"{trial.documents}/"):
                path = os.path.relpath(path, trial.documents)
            flags = rest.split(", ")[2].partition(")")[0] if name == "openat" else ""
            calls.append(Call(name, counts[name], path, flags))
    return calls, killed


def listed(trial):
    """The names in the gallery list, which the store keeps enciphered as docs/storage.md tells."""
    plain = trial.documents / "saved.data"
    if not (trial.documents / "saved.data_c").exists():
        return [entry["name"] for entry in json.loads(plain.read_text())] if plain.exists() else []
    cache = (trial.build / "CMakeCache.txt").read_text()
    key = next(line.partition("=")[2] for line in cache.splitlines() if line.startswith("DOZOMAT_SAVE_KEY:")).encode()
    digest = hashlib.sha256(key).digest()
    text = subprocess.run(["openssl", "enc", "-d", "-aes-256-cbc", "-in", trial.documents / "saved.data_c",
                           "-K", digest.hex(), "-iv", hashlib.sha256(digest).hexdigest()[:32]],
                          stdout=subprocess.PIPE, check=True).stdout
    return [entry["name"] for entry in json.loads(text)]


def save_calls(build, errand, seed):
    """The calls of the errand's saves, from the first picture written to the last rename, at which kills leave the
    documents in every state that a save goes through: those that change the documents, from the last back, and
    then the rest."""
    trial = Trial(build, f"{errand}-calls", seed)
    trial.stock(SWEPT_GALLERY)
    calls, _ = traced(trial, SWEPT_SAVES[errand], seed)
    shutil.rmtree(trial.folder)
    writes = [index for index, call in enumerate(calls) if call.changes_documents()]
    first = next(index for index in writes if calls[index].path.startswith("data/"))
    window = calls[first:max(index for index in writes if calls[index].name == "rename") + 1]
    writes = [call for call in window if call.changes_documents()]
    return writes[::-1] + [call for call in window if call not in writes]


def call_kill(trial, errand, seed, call):
    """Kills the app at one file call of the errand's saves, and starts it again. Each vehicle is listed once: the
    one saved over as it was or as it was saved, a new one perhaps not yet. Nothing is left that the gallery does not
    own."""
    trial.stock(SWEPT_GALLERY)
    calls, killed = traced(trial, SWEPT_SAVES[errand], seed, call)
    if not killed or calls[-1] != call:
        raise Failure(f"the {errand} errand went another way, and was not killed at {call}")
    made = set(os.listdir(trial.documents / "data")) - set(SWEPT_GALLERY)
    mended = what_start_up_mended(trial.play("home\nwait 500\n"))
    if left := leftovers(trial.documents):
        raise Failure(f"after a kill at {call}, left behind: {left}")
    names = listed(trial)
    saved_over = {SWEPT_GALLERY[-1]} if errand == "edit" else set()
    versions = [name for name in names if name in made | saved_over]
    others = [name for name in names if name not in versions]
    untouched = sorted(set(SWEPT_GALLERY) - saved_over)
    if len(versions) > 1 or (saved_over and not versions) or sorted(others) != untouched:
        raise Failure(f"after a kill at {call}, the gallery lists {names}")
    return {"call kills": 1, f"in {errand} saves": 1, **mended}


def full_disk(trial):
    """The disk fills in the middle of a save, and stays full until the app has been closed."""
    trial.stock(SAVED_BEFORE)
    filling = f"wait {trial.random.randint(0, LATEST_FULL_DISK_MS)}\ndisk {trial.random.choice(ROOM_BYTES)}\n"
    script = START_SAVING + filling + "wait 3000\nhome\nrestart\nhome\ndisk free\nrestart\n" + DRIVE_ALL
    lines = trial.play(script, errors_expected=True)
    return {"full disks": 1, "saves refused": any("Save failed" in line for line in lines)}


def spoil(chance, picture):
    """Removes the picture, empties it, or writes over it garbage, a part of it or it with some bits flipped."""
    sound = picture.read_bytes()
    damage = chance.choice(("missing", "empty", "garbage", "truncated", "flipped bits"))
    if damage == "missing":
        picture.unlink()
    elif damage == "empty":
        picture.write_bytes(b"")
    elif damage == "garbage":
        picture.write_bytes(chance.randbytes(chance.randint(1, len(sound))))
    elif damage == "truncated":
        picture.write_bytes(sound[:chance.randrange(len(sound))])
    else:
        flipped = bytearray(sound)
        for _ in range(chance.randint(1, 4)):
            flipped[chance.randrange(len(flipped))] ^= 1 << chance.randrange(8)
        picture.write_bytes(bytes(flipped))
    return damage


def damaged_pictures(trial):
    """Spoils the thumbnail or the body picture of every vehicle in the gallery. After a start each has its picture
    again and drives."""
    models = [model for model in GALLERY if (trial.models / model).is_dir()]
    trial.stock(models)
    damages = collections.Counter()
    for model in models:
        picture = trial.documents / "data" / model / trial.random.choice(("thumb.png", "body.png"))
        damages[spoil(trial.random, picture)] += 1
    trial.play(f"drive_gallery {len(models)}\n")
    return {"damaged pictures": len(models), **damages}


# Each carriage is pulled up out of the picker into a slot of the train page, which saves the train as a gallery entry.
COUPLE_A_TRAIN = "home\nrestart train\nexpect visible carriage_cell within 1000\n" + "".join(
    f"down 1 carriage_cell\nmove 1 by 0 -300 200\nmove 1 slot_{slot} 300\nup 1\n" for slot in (1, 2, 3)) + (
    "expect count carriage 3\nwait 500\ntap train_next\nexpect visible train_save within 1000\nwait 1000\n"
    "tap train_save\nexpect file data/*/*/body.png within 1000\nwait 1000\ntap dev_page_close\n"
    "expect bare within 1000\nrestart -\n")


def spoil_document(chance, document, kind):
    """Spoils a train's or a carriage's document as a damaged disk or another device's writer would."""
    if kind == "train":
        way = chance.choice(("xScale 0", "xScale 1e-320", "yScale 200", "x 1e308", "x null", "x missing", "x text",
                             "no carriages", "gone"))
    else:
        way = chance.choice(("gone", "empty", "cut short", "no pieces"))
    if way == "gone":
        document.unlink()
    elif way == "empty":
        document.write_text("")
    elif way == "cut short":
        text = document.read_text()
        document.write_text(text[:chance.randrange(len(text))])
    elif way == "no pieces":
        content = json.loads(document.read_text())
        content["children"] = []
        document.write_text(json.dumps(content))
    else:
        content = json.loads(document.read_text())
        carriages = content["data"]["layout"]["carriages"]
        key, value = way.split(" ")
        transform = chance.choice(carriages)["transform"]
        if way == "no carriages":
            carriages.clear()
        elif value == "missing":
            del transform[key]
        else:
            transform[key] = {"null": None, "text": "4"}[value] if value in ("null", "text") else float(value)
        document.write_text(json.dumps(content))
    return way


def kept_train(trial):
    """Couples a train of three carriages on the train page, then spoils one of its files: its picture, a carriage's
    picture, a carriage's document or its own, and at times the gallery list as well. After a start the gallery lists
    only what drives, every picture of a train that drives is there again, and no folder that holds a document of a
    vehicle or a train is gone."""
    trial.stock(SAVED_BEFORE)
    trial.play(COUPLE_A_TRAIN, "--test-mode")
    data = trial.documents / "data"
    train = next(folder for folder in data.iterdir() if folder.name not in SAVED_BEFORE)
    carriage = trial.random.choice([folder for folder in train.iterdir() if folder.is_dir()])
    target = trial.random.choice(("picture", "carriage picture", "carriage document", "document"))
    if target == "picture":
        damage = spoil(trial.random, train / "thumb.png")
    elif target == "carriage picture":
        damage = spoil(trial.random, carriage / trial.random.choice(("thumb.png", "body.png")))
    elif target == "carriage document":
        damage = spoil_document(trial.random, carriage / "data.json", "carriage")
    else:
        damage = spoil_document(trial.random, train / "data.json", "train")
    is_list_lost = trial.random.random() < 0.5
    if is_list_lost:
        for listed in trial.documents.glob("saved.data*"):
            listed.write_bytes(b"lost")
    # A train's folder without a document of its own may go, carriages and all.
    is_kept = (train / "data.json").exists()
    drives = target in ("picture", "carriage picture")
    trial.play(f"home\nwait 500\ndrive_gallery {len(SAVED_BEFORE) + drives}\n")
    if is_kept and not (train / "data.json").exists():
        raise Failure(f"start-up removed {train.name}, which held a train's document")
    return {"kept trains": 1, target: 1, damage: 1, "with the list lost": is_list_lost, "driving": drives}


def fuzz(trial, test, cases):
    """One of the fuzz tests, with more cases and other luck than it has by itself."""
    run([trial.build / "bin/app_tests", f"--gtest_filter={test}"], errors_expected=True,
        environment={"DOZOMAT_FUZZ_SEED": trial.seed, "DOZOMAT_FUZZ_CASES": cases})
    return {test.partition(".")[2]: cases}


def fuzz_tests(build):
    listing = run([build / "bin/app_tests", "--gtest_list_tests", "--gtest_filter=Fuzz.*:LevelFuzz.*"])
    tests = []
    for line in listing:
        if not line.startswith(" "):
            suite = line.strip()
        else:
            tests.append(suite + line.strip())
    return tests


def call_kill_plans(effort, chance, build):
    plans = []
    for errand in SWEPT_SAVES:
        seed = chance.randrange(1000)
        plans += [(call_kill, errand, seed, call) for call in save_calls(build, errand, seed)[:effort.call_kills]]
    return plans


def play_scripts(chance, count):
    """So many scripts, each with the options of one of its runs. None comes twice before all have come once. Runs on a
    developer page are left out: the page opens in place of the home scene, so no touch leads home from it."""
    scripts = []
    for script in sorted(PLAY.rglob("*.play")):
        lines = script.read_text().splitlines()
        # So is a script that restarts the app on a page.
        if any(line.split()[:1] == ["restart"] and len(line.split()) > 1 for line in lines):
            continue
        runs = [line.split()[2:] for line in lines if line.startswith("# run:")]
        runs = [run for run in runs or [[]] if "--dev-page" not in run]
        if runs:
            scripts.append((script, runs))
    chance.shuffle(scripts)
    for index in range(count):
        script, runs = scripts[index % len(scripts)]
        yield script, chance.choice(runs)


PARTS = {
    "monkey": lambda effort, *_: [(monkey, device, effort.monkey_minutes) for device in DEVICES],
    "rounds": lambda effort, *_: [(rounds, effort.rounds)],
    "derail": lambda effort, chance, _: [(derail, *each) for each in play_scripts(chance, effort.derails)],
    "saving": lambda effort, chance, build: ([(kill,)] * effort.kills + [(full_disk,)] * effort.full_disks
                                             + [(gallery_kill,)] * -(-effort.gallery_kills // KILLS_A_TRIAL)
                                             + [(damaged_pictures,)] * effort.damaged_pictures
                                             + [(kept_train,)] * effort.kept_trains
                                             + call_kill_plans(effort, chance, build)),
    "fuzz": lambda effort, _, build: [(fuzz, test, effort.fuzz_cases) for test in fuzz_tests(build)],
}


def attempt(build, seed, function, *arguments):
    """Answers what the trial counted, or None when it failed."""
    trial = Trial(build, function.__name__, seed)
    try:
        counted = function(trial, *arguments)
    except Failure as failure:
        print(f"FAILED {trial.name}, files in {trial.folder}\n{failure}\n", flush=True)
        return None
    shutil.rmtree(trial.folder)
    return counted


def read_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("parts", nargs="*", metavar="PART", help=f"any of {', '.join(PARTS)}; all by default")
    parser.add_argument("--build", type=Path, default=ROOT / "build/sanitize", help="the build folder")
    parser.add_argument("--short", action="store_true", help="the little that ./test.sh runs")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    for field in dataclasses.fields(Effort):
        parser.add_argument("--" + field.name.replace("_", "-"), type=int, metavar="N")
    arguments = parser.parse_args()
    if unknown := set(arguments.parts) - set(PARTS):
        parser.error(f"there is no part called {unknown.pop()}")
    return arguments


def main():
    arguments = read_arguments()
    asked = {field.name: getattr(arguments, field.name) for field in dataclasses.fields(Effort)}
    effort = dataclasses.replace(SHORT if arguments.short else FULL, **{k: v for k, v in asked.items() if v is not None})
    build = arguments.build.resolve()
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        trials = {}
        for part in arguments.parts or PARTS:
            chance = random.Random(f"{part} {arguments.seed}")
            plans = PARTS[part](effort, chance, build)
            trials[part] = [pool.submit(attempt, build, chance.randrange(1_000_000), *plan) for plan in plans]
        for part, futures in trials.items():
            passed = [counted for future in futures if (counted := future.result()) is not None]
            total = collections.Counter()
            for counted in passed:
                total.update({name: int(count) for name, count in counted.items()})
            print(f"{part}: {len(passed)} of {len(futures)} trials passed; {json.dumps(total)}", flush=True)
            failures += len(futures) - len(passed)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
