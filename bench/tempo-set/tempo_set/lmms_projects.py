"""LMMS's demo projects, rendered with its command line. The tempo is the project's bpm, which
counts quarter notes; projects whose tempo is automated or whose metre is not x/4 are left out."""

import glob
import os
import xml.etree.ElementTree as ET
import zlib

from . import excerpt, render
from .item import Item

FOLDER = "/usr/share/lmms/projects"  # lmms-common; the demos' licences are in its copyright file
LEAD_IN = 30.0
TAIL = 4.0


def read_project(path):
    with open(path, "rb") as file:
        data = file.read()
    if path.endswith(".mmpz"):
        data = zlib.decompress(data[4:])  # Qt's qCompress: a 4-byte length, then zlib
    return ET.fromstring(data)


def tempo_of(project):
    """The project's constant tempo and metre, or None where the tempo is automated."""
    head = project.find("head")
    automated = {target.get("id") for pattern in project.iter("automationpattern")
                 for target in pattern.iter("object")}
    model = head.find("bpm")
    if model is not None:
        if model.get("id") in automated:
            return None
        tempo = model.get("value")
    else:
        tempo = head.get("bpm")
    return float(tempo), int(head.get("timesig_numerator", 4)), int(head.get("timesig_denominator", 4))


def renders(work):
    result = []
    for folder in ("demos", "shorties"):
        for path in sorted(glob.glob(os.path.join(FOLDER, folder, "**", "*.mmp*"), recursive=True)):
            found = tempo_of(read_project(path))
            if not found or found[2] != 4:
                continue
            tempo, numerator, _ = found
            stem = os.path.splitext(os.path.basename(path))[0]
            name = "lmms-" + "".join(c if c.isalnum() or c in "-_" else "_" for c in stem)
            meter = f"{numerator}/4"
            source = f"lmms: {os.path.relpath(path, FOLDER)}, head bpm"

            def plan(seconds, name=name, tempo=tempo, meter=meter, source=source):
                bar = int(meter.split("/")[0]) * 60.0 / tempo
                start = excerpt.song_start(0.0, seconds - TAIL, bar, LEAD_IN) + excerpt.beat_third(tempo)
                length = excerpt.song_length(bar, seconds - TAIL - start)
                if length < excerpt.SHORTEST_SONG_SECONDS:
                    return []
                return [Item(name + ".wav", name, start, length, tempo, meter, ["electronic"], source=source)]
            result.append(render.Render(name, render.lmms(path), plan))
    return result
