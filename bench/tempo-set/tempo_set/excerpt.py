"""Where in a stretch of known tempo a song excerpt or a loop is cut."""

import math

SONG_SECONDS = 30.0
SHORTEST_SONG_SECONDS = 15.0


def song_length(bar_seconds, room):
    """About 30 s (less where the room is shorter) and deliberately not whole bars, so that a
    song excerpt never passes for a loop."""
    bars = math.floor(min(SONG_SECONDS, room) / bar_seconds - 0.375)
    return (bars + 0.375) * bar_seconds if bars >= 1 else 0.0


def song_start(first_bar, last_second, bar_seconds, lead_in):
    """A third of a beat after a bar line at least `lead_in` seconds in, leaving room for a full
    excerpt where there is any."""
    room = last_second - first_bar
    skip = min(lead_in, max(0.0, room - SONG_SECONDS))
    bars = math.ceil(skip / bar_seconds - 1e-9)
    return first_bar + bars * bar_seconds


def beat_third(tempo):
    """Where a song excerpt starts after its bar line: off the beat, as a cut anywhere would."""
    return 20.0 / tempo
