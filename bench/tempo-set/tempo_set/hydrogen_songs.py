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

        def plan(seconds, name=name, tempo=tempo, tags=tags, source=source):
            bar = 4 * 60.0 / tempo
            start = excerpt.song_start(0.0, seconds - TAIL, bar, bar) + 20.0 / tempo
            length = excerpt.song_length(bar, seconds - TAIL - start)
            if length < excerpt.SHORTEST_SONG_SECONDS:
                return []
            return [Item(name + ".wav", name, start, length, tempo, "4/4", tags, source=source)]
        result.append(render.Render(name, render.hydrogen(path), plan))
    return result
