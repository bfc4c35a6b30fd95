"""Accompaniments that mma (Musical MIDI Accompaniment) writes from its groove library, one
style each, rendered with fluidsynth. The tempo comes from the MIDI file mma writes: mma puts a
beat of its own on each MIDI quarter note (a groove's `Time` of them to the bar), so the counted
beat is the tempo event times the counted beats per bar (the numerator, or its third in 6/8)
over the groove's `Time`."""

import glob
import math
import os
import random
import re
import subprocess

from . import package_midi
from .item import beats_per_bar

LIBRARY = "/usr/share/mma/lib/stdlib"
SONG_SECONDS = 45.0
CHORDS = ["C", "Am", "F", "G7", "Dm", "Em", "A7", "D7", "Fmaj7", "E7"]
SWUNG, ELECTRONIC = ["drums-swing"], ["electronic"]

# groove, tempo written to mma (its own beats per minute), tags
SONGS = [
    ("Swing", 132, SWUNG),
    ("FastSwing", 192, SWUNG),
    ("EasySwing", 96, SWUNG),
    ("BigBand", 160, SWUNG),
    ("ShuffleBoggie", 118, SWUNG),
    ("JazzWaltz", 126, SWUNG),
    ("Waltz", 100, []),
    ("CountryWaltz", 84, []),
    ("Jazz54", 150, SWUNG),
    ("68Swing", 300, SWUNG),
    ("Blues68", 210, []),
    ("68March", 112, []),
    ("BossaNova", 130, []),
    ("Rhumba", 110, []),
    ("Tango", 124, []),
    ("Trance", 138, ELECTRONIC),
    ("SlowBlues", 66, []),
    ("Ballad", 72, []),
    ("Ska", 150, []),
    ("Dixie", 180, SWUNG),
    ("Ragtime", 88, []),
]


def groove_time(groove):
    """The `Time` of the library file that defines the groove."""
    for path in sorted(glob.glob(os.path.join(LIBRARY, "*.mma"))):
        with open(path, errors="replace") as file:
            text = file.read()
        if re.search(rf"^\s*DefGroove\s+{re.escape(groove)}\b", text, re.MULTILINE | re.IGNORECASE):
            return int(re.search(r"^\s*Time\s+(\d+)", text, re.MULTILINE | re.IGNORECASE).group(1))
    raise LookupError(groove)


def renders(work):
    result = []
    for index, (groove, tempo, tags) in enumerate(SONGS):
        time = groove_time(groove)
        bars = math.ceil(SONG_SECONDS * tempo / 60.0 / time)
        rng = random.Random(index + 1)
        lines = [f"Tempo {tempo}", f"Groove {groove}", f"RndSeed {index + 1}"]
        lines += [f"{bar + 1} {rng.choice(CHORDS)}" for bar in range(bars)]
        name = groove.lower()
        folder = os.path.join(work, "mma")
        os.makedirs(folder, exist_ok=True)
        text, midi = os.path.join(folder, name + ".mma"), os.path.join(folder, name + ".mid")
        with open(text, "w") as out:
            out.write("\n".join(lines) + "\n")
        subprocess.run(["mma", "-f", midi, text], check=True, capture_output=True)

        def counted(stretch, time=time):
            meter = f"{stretch.numerator}/{stretch.denominator}"
            # A groove whose written signature does not match its beats is left out: its metre is
            # not known (VieneseWaltz, 3 beats under mma's default 4/4, is such a one).
            if time not in (stretch.numerator, stretch.numerator / 3 if stretch.denominator == 8 else None):
                return None
            return 60e6 / stretch.microseconds_per_quarter * beats_per_bar(meter) / time, meter
        made = package_midi.from_file("mma", midi, work, 0, counted, tags, f"groove {groove}, tempo event")
        if made:
            result.append(made)
    return result
