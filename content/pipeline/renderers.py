"""The jobs that turn descriptions into pictures, sounds and the results of our own programs."""
import array
import ast
import functools
import importlib.util
import struct
import subprocess
import sys
from pathlib import Path

from .cache import Job
from .files import digest
from .settings import BakeError

JPEG_QUALITY = 92
MP3_QUALITY = 4  # lame's variable bit rate scale, 0 (best) to 9
RECIPE = 1  # part of every key: raise it when a command below changes


def run(command, feed=b""):
    """Runs a program and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"the program {command[0]} is not there") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def png_size(path):
    with open(path, "rb") as file:
        return list(struct.unpack(">II", file.read(24)[16:]))


def rasterise(svg):
    return run(["rsvg-convert", "--unlimited"], svg.encode())


def picture_job(svg, suffix):
    def render(scratch):
        data = rasterise(svg)
        if suffix != ".png":
            opaque = run(["pngtopnm", "-mix", "-background=#ffffff"], data)
            data = run(["pnmtojpeg", f"-quality={JPEG_QUALITY}"], opaque)
        (scratch / "picture").write_bytes(data)
        return scratch / "picture"

    return Job(digest(RECIPE, suffix, svg.encode()), render)


def sound_job(suffix, synth, arguments, rate, effects, sources):
    if synth.__closure__ or synth.__name__ == "<lambda>" or " at 0x" in repr(arguments):
        raise BakeError(f"{synth.__qualname__}: a sound needs a module-level function and plain values as arguments")

    def render(scratch):
        samples = synth(*arguments)
        channels = samples if isinstance(samples, tuple) else (samples,)
        frames = array.array("f", (sample for frame in zip(*channels) for sample in frame))
        wave, mp3 = scratch / "sound.wav", scratch / "sound.mp3"
        run(["sox", "-R", "-D", "-t", "f32", "-r", rate, "-c", len(channels), "-", "-b", 16, wave, *effects.split()],
            frames.tobytes())
        if suffix == ".wav":
            return wave
        run(["lame", "--quiet", "-V", MP3_QUALITY, wave, mp3])
        return mp3

    code = [path.read_bytes() for path in sorted(_import_closure(synth.__module__, sources))]
    return Job(digest(RECIPE, suffix, synth.__module__, synth.__qualname__, arguments, rate, effects, *code), render)


THEORA_QUALITY = 8  # ffmpeg's scale for Theora, 0 to 10 (best)


def video_job(svgs, rate):
    def render(scratch):
        for number, svg in enumerate(svgs):
            (scratch / f"frame{number:04d}.png").write_bytes(rasterise(svg))
        clip = scratch / "clip.ogv"
        # Bit-exact, or the container would number its stream at random.
        run(["ffmpeg", "-v", "error", "-nostdin", "-fflags", "+bitexact", "-framerate", rate,
             "-i", scratch / "frame%04d.png", "-c:v", "libtheora", "-q:v", THEORA_QUALITY, "-g", rate,
             "-pix_fmt", "yuv420p", "-flags:v", "+bitexact", clip])
        return clip

    return Job(digest(RECIPE, "video", rate, *(svg.encode() for svg in svgs)), render)


def tool_job(program, arguments, inputs, resources, ingredients):
    def render(scratch):
        result = scratch / "result"
        result.mkdir()
        for name, text in inputs.items():
            (scratch / name).write_text(text)
        run([program, *(word.format(out=result, inputs=scratch, resources=resources) for word in arguments)])
        return result

    return Job(digest(RECIPE, program.name, arguments, inputs, *ingredients), render)


def _import_closure(module_name, sources):
    """The source files of a content module and of every content module that it imports, however indirectly."""
    files, waiting = set(), [module_name]
    while waiting:
        module = sys.modules.get(waiting.pop())
        path = Path(getattr(module, "__file__", None) or "")
        if sources in path.parents and path not in files:
            files.add(path)
            waiting += _imported_names(path, module.__package__)
    return files


@functools.cache
def _imported_names(path, package):
    names = []
    for node in ast.walk(ast.parse(path.read_bytes())):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), package)
            names += [base, *(f"{base}.{alias.name}" for alias in node.names)]
    return names
