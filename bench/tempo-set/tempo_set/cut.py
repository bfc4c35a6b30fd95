"""Cuts an item out of its render, sample-exact, and degrades the copies that ask for it."""

import os
import subprocess
import tempfile

from .render import RATE

PAD_SECONDS = 8.0
FADE_SECONDS = 12.0
NOISE_VOLUME = 0.3  # pink noise about 10 dB under the music


def sox(*arguments):
    # -R: the same random numbers (noise, dither) on every run
    subprocess.run(["sox", "-R", "-V1", *arguments], check=True, stdin=subprocess.DEVNULL)


def trim(source, start, length, out):
    first, frames = round(start * RATE), round(length * RATE)
    sox(source, "-b", "16", out, "trim", f"{first}s", f"{frames}s")


def make(item, render_path, pad_path, folder):
    out = os.path.join(folder, item.name)
    if os.path.exists(out):
        return out
    with tempfile.TemporaryDirectory(dir=folder, prefix="partial-") as scratch:
        plain = os.path.join(scratch, "plain.wav")
        trim(render_path, item.start, item.length, plain)
        done = os.path.join(scratch, "done" + os.path.splitext(item.name)[1])
        if item.degrade == "":
            os.replace(plain, done)
        elif item.degrade == "mp3":
            subprocess.run(["lame", "--quiet", "-b", "128", plain, done], check=True)
        elif item.degrade == "noise":
            sox("-m", plain, "|sox -R " + plain + " -p synth pinknoise vol " + str(NOISE_VOLUME), done)
        elif item.degrade == "fade-in":
            sox(plain, done, "fade", "t", str(FADE_SECONDS))
        elif item.degrade == "pad-intro":
            # The pad plays alone, then goes on under the music and fades out.
            pad = os.path.join(scratch, "pad.wav")
            sox(pad_path, pad, "trim", "0", str(PAD_SECONDS + 4), "fade", "t", "1", str(PAD_SECONDS + 4), "4")
            sox("-m", pad, "|sox " + plain + " -p pad " + str(PAD_SECONDS), done)
        else:
            raise ValueError(item.degrade)
        os.replace(done, out)
    return out
