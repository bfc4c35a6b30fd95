"""Hydrogen's demo songs, exported with h2cli. The tempo is the song's <bpm> (these songs have
no tempo markers), the metre 4/4 (every pattern is 192 ticks of 48 to the quarter). A song
with a swing factor of 0.1 or more counts as swung."""

import glob
import os
import xml.etree.ElementTree as ET

from . import excerpt, render
from .item import Item

FOLDER = "/usr/share/hydrogen/data/demo_songs"  # hydrogen-data, GPL-2
SWUNG = 0.1
ELECTRONIC = {"TR808kit-demo"}
LOOPS = {"TR808kit-demo": 4, "GM_kit_demo1": 2, "GM_kit_Jazzy": 1, "GM_kit_Diddley": 8}  # bars, from bar 2
TAIL = 1.0  # seconds of ring-out left off the end


def renders(work):
    result = []
    for path in sorted(glob.glob(os.path.join(FOLDER, "*.h2song"))):
        song = ET.parse(path).getroot()
        markers = song.find("BPMTimeLine")
        if markers is not None and len(markers):
            continue
        sizes = {int(size.text) for size in song.iter("size")}
        if sizes != {192}:
            continue
        tempo = float(song.findtext("bpm"))
        swing = float(song.findtext("swing_factor") or 0)
        stem = os.path.splitext(os.path.basename(path))[0]
        tags = ["drums-swing" if swing >= SWUNG else "drums-straight"]
        if stem in ELECTRONIC:
            tags.append("electronic")
        name = "hydrogen-" + stem
        source = f"hydrogen: {os.path.basename(path)}, <bpm>"

        def plan(seconds, name=name, tempo=tempo, tags=tags, source=source, loop=LOOPS.get(stem)):
            # The export starts with the song's first tick, so bar lines fall at whole bars.
            bar = 4 * 60.0 / tempo
            start = excerpt.song_start(0.0, seconds - TAIL, bar, bar) + excerpt.beat_third(tempo)
            length = excerpt.song_length(bar, seconds - TAIL - start)
            made = []
            if length >= excerpt.SHORTEST_SONG_SECONDS:
                made.append(Item(name + ".wav", name, start, length, tempo, "4/4", tags, source=source))
            if loop and (1 + loop) * bar <= seconds - TAIL:
                made.append(Item(f"loop-{name}-{loop}bar.wav", name, bar, loop * bar, tempo, "4/4", tags + ["loop"],
                                 kind="loop", bars=loop, source=source))
            return made
        # Hydrogen humanizes at random, with no seed to fix: the copy rendered has it off, so that
        # the set is the same on every run.
        for setting in ("humanize_time", "humanize_velocity"):
            song.find(setting).text = "0"
        copy = os.path.join(work, name + ".h2song")
        ET.ElementTree(song).write(copy, encoding="UTF-8", xml_declaration=True)
        result.append(render.Render(name, render.hydrogen(copy), plan))
    return result
