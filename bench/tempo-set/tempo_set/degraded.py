"""Degraded copies of some song excerpts: MP3 at 128 kbit/s, added noise, a long fade-in, and a
beatless pad before the beat. Every `EVERY`-th song excerpt (by name) gets one, the kinds taken
in turn, so that each source has its share."""

import dataclasses
import os

KINDS = ["mp3", "noise", "fade-in", "pad-intro"]
EVERY = 3


def copies(items):
    songs = sorted((item for item in items if item.kind == "song" and not item.degrade), key=lambda item: item.name)
    result = []
    for index, item in enumerate(songs[::EVERY]):
        kind = KINDS[index % len(KINDS)]
        stem = os.path.splitext(item.name)[0]
        name = f"{stem}.mp3" if kind == "mp3" else f"{stem}.{kind}.wav"
        result.append(dataclasses.replace(item, name=name, degrade=kind, tags=item.tags + ["degraded", "degraded-" + kind]))
    return result
