"""What a family's `bake(out)` is handed."""
import json
from pathlib import Path, PurePosixPath

from . import renderers
from .packing import pack
from .records import RecordStore
from .settings import BakeError

SAMPLE_RATE = 44100
LARGEST_PICTURE = 4096  # pixels a side that every supported GPU can hold


class Output:
    """Collects one family's files. Paths are relative to the resource folder, such as "assets/images/go.png".

    Nothing is rendered here: slow work is noted as jobs, which run only when the cache lacks their result.
    """

    def __init__(self, family, settings):
        self.family = family
        self.files = {}
        self.jobs = {}
        self.sizes = {}
        self.names = set()
        self.references = set()
        self.inputs = set()
        self.previews = {}
        self._settings = settings

    def picture(self, path, picture):
        """A PNG or JPEG of a `kit.Picture`, listed in the image-info table."""
        suffix = self._claim(path, (".png", ".jpg"))
        if not (0 < picture.width <= LARGEST_PICTURE and 0 < picture.height <= LARGEST_PICTURE):
            raise BakeError(f"{path} cannot be {picture.width} x {picture.height} pixels")
        self.jobs[path] = renderers.picture_job(picture.svg(), suffix)
        self.sizes[path] = [picture.width, picture.height]

    def sheet(self, stem, frames):
        """`stem`.png and `stem`.json: a sprite sheet of {frame name: Picture}, numbered from 1 in that order."""
        picture, places = pack(list(frames.values()))
        self.picture(f"{stem}.png", picture)
        layout = {"frames": places, "sheetContentWidth": picture.width, "sheetContentHeight": picture.height}
        self.json(f"{stem}.json", {"sheet": layout, "frameIndex": {name: i + 1 for i, name in enumerate(frames)}})

    def json(self, path, value):
        self.text(path, json.dumps(value, ensure_ascii=False, allow_nan=False, separators=(",", ":")))

    def text(self, path, text):
        self.data(path, text.encode())

    def data(self, path, data):
        self._claim(path)
        self.files[path] = data

    def sound(self, path, synth, *arguments, rate=SAMPLE_RATE, effects=""):
        """An MP3 or WAV of `synth(*arguments)`, passed through the given sox effects.

        `synth` returns samples from -1 to 1, or a tuple of such sequences, one for each channel. It runs again only
        when its arguments, its module or a module that this imports have changed.
        """
        suffix = self._claim(path, (".mp3", ".wav"))
        self.jobs[path] = renderers.sound_job(suffix, synth, arguments, rate, effects, self._settings.sources)

    def video(self, path, frames, rate):
        """An Ogg Theora clip of `kit.Picture` frames at `rate` a second, and its still: the first frame as a JPEG of
        the same name beside it, which is listed in the image-info table."""
        self._claim(path, (".ogv",))
        if not frames or any((frame.width, frame.height) != (frames[0].width, frames[0].height) for frame in frames):
            raise BakeError(f"{path} needs frames, all of one size")
        self.jobs[path] = renderers.video_job([frame.svg() for frame in frames], rate)
        self.picture(str(PurePosixPath(path).with_suffix(".jpg")), frames[0])

    def tool(self, folder, program, arguments, inputs=None, uses=(), code=()):
        """In a tool family: fills `folder` with whatever one of our own programs writes to "{out}".

        `inputs` is {file name: text}, laid in "{inputs}"; "{resources}" is the resource folder. The program runs
        again when these change, or a resource whose path starts with one of `uses`, or one of the `code` files
        (glob patterns from the repository's root).
        """
        self._claim(folder)
        store = RecordStore(self._settings.work)
        used = sorted((path, key) for family in store.families() if family != self.family
                      for path, key in store.load(family).outputs.items() if path.startswith(tuple(uses)))
        files = sorted(path for pattern in code for path in self._settings.sources.parent.glob(pattern))
        self.inputs.update(files)
        self.jobs[folder] = renderers.tool_job(self._settings.tools / program, list(arguments), inputs or {},
                                               self._settings.out, [used, *(path.read_bytes() for path in files)])

    def read(self, path):
        """The text of a source file that is not Python, such as an SVG; the family runs again when it changes."""
        source = self._settings.sources / Path(path)
        self.inputs.add(source)
        return source.read_text()

    def declare(self, name):
        """Makes known something that is not a file, such as "sound:coin", for any family to refer to."""
        self.names.add(name)

    def refer(self, name, by):
        """Fails the bake, naming `by`, unless some family makes this path or declares this name."""
        self.references.add((name, by))

    def preview(self, name, draw):
        """A contact sheet for people to look at. `draw()` returns a Picture, and is called only with --sheets."""
        self.previews[name] = draw

    def _claim(self, path, suffixes=None):
        parsed = PurePosixPath(path)
        if parsed.is_absolute() or ".." in parsed.parts or str(parsed) != path:
            raise BakeError(f"{path} is not a plain path inside the resource folder")
        if suffixes and parsed.suffix not in suffixes:
            raise BakeError(f"{path} must end in {' or '.join(suffixes)}")
        if path in self.files or path in self.jobs:
            raise BakeError(f"{path} is made twice")
        return parsed.suffix
