"""Cuts an item out of its render, sample-exact, and degrades the copies that ask for it."""

import os
import re
import subprocess
import tempfile

from .render import RATE

PAD_SECONDS = 8.0
FADE_SECONDS = 12.0
NOISE_DECIBELS = 10.0  # pink noise this far under the music's RMS level


def sox(*arguments):
    # -R: the same random numbers (noise, dither) on every run
    subprocess.run(["sox", "-R", "-V1", *arguments], check=True, stdin=subprocess.DEVNULL)


def rms(path):
    stat = subprocess.run(["sox", "-R", path, "-n", "stat"], capture_output=True, text=True, check=True).stderr
    return float(re.search(r"RMS\s+amplitude:\s+([0-9.]+)", stat).group(1))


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
            noise = os.path.join(scratch, "noise.wav")
            sox(plain, noise, "synth", "pinknoise")
            gain = rms(plain) / rms(noise) * 10 ** (-NOISE_DECIBELS / 20)
            # Both halved, as -m alone would, so that the sum does not clip.
            sox("-m", "-v", "0.5", plain, "-v", f"{gain / 2:.6f}", noise, done)
        elif item.degrade == "fade-in":
            sox(plain, done, "fade", "t", str(FADE_SECONDS))
        elif item.degrade == "pad-intro":
            # The pad plays alone, a little under the music's level, then goes on under it and fades.
            pad, delayed = os.path.join(scratch, "pad.wav"), os.path.join(scratch, "delayed.wav")
            seconds = str(PAD_SECONDS + 4)
            sox(pad_path, pad, "trim", "0", seconds, "norm", "-2", "fade", "t", "1", seconds, "4")
            sox(plain, delayed, "pad", str(PAD_SECONDS))
            sox("-m", pad, delayed, done)
        else:
            raise ValueError(item.degrade)
        os.replace(done, out)
    return out
