"""Full renders that excerpts are cut from, each made once into the work folder."""

import os
import subprocess
import tempfile

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100


class Render:
    """A full render: `make(path)` writes it as a 44.1 kHz WAV; `plan(seconds)` gives the items
    cut from it, knowing its length."""

    def __init__(self, key, make, plan):
        self.key, self.make, self.plan = key, make, plan


def fluidsynth(midi, reverb=True):
    def make(path):
        effects = [] if reverb else ["-R", "0", "-C", "0"]
        run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), *effects, "-F", path, SOUNDFONT, midi])
    return make


def hydrogen(song):
    def make(path):
        run(["h2cli", "-s", song, "-r", str(RATE), "-b", "16", "-o", path])
    return make


def lmms(project, tries=3):
    def make(path):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        # LMMS 1.2 now and then crashes as it quits a render ("QThread: Destroyed while thread is
        # still running"); a second try renders the same.
        for attempt in range(tries):
            try:
                return run(["lmms", "--allowroot", "render", project, "-o", path, "-f", "wav", "-s", str(RATE)],
                           env=env)
            except RuntimeError:
                if attempt == tries - 1:
                    raise
    return make


def run(command, env=None):
    result = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, env=env)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')[-400:]}")


def ensure(render, folder):
    """Makes the render unless it is there already; a failed or interrupted one leaves nothing."""
    path = os.path.join(folder, render.key + ".wav")
    if not os.path.exists(path):
        handle, partial = tempfile.mkstemp(dir=folder, prefix="partial-", suffix=".wav")
        os.close(handle)
        try:
            render.make(partial)
            os.chmod(partial, 0o644)
            os.replace(partial, path)
        finally:
            if os.path.exists(partial):
                os.remove(partial)
    return path


def seconds(path):
    frames = subprocess.run(["soxi", "-s", path], capture_output=True, text=True, check=True).stdout
    return int(frames) / RATE
