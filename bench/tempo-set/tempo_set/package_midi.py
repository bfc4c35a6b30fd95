"""Excerpts of MIDI files shipped in Debian packages, rendered with fluidsynth and the
General-MIDI soundfont. The tempo is the file's tempo event over the excerpt, counted in quarter
notes; only stretches of one tempo and one written x/4 metre are used (an x/8 signature in these
files may mean quarters or eighths, depending on the program that wrote them)."""

import glob
import os

from . import excerpt, render
from .item import Item, bar_seconds
from .midi_timing import MidiTiming

FOLDERS = {
    "openmsx": "/usr/share/games/openttd/baseset/openmsx",  # openttd-openmsx, GPL-2
    "blupi": "/usr/share/planetblupi/music",               # planetblupi-music-midi, GPL-3
}
LEAD_IN = 10.0       # seconds skipped at the start of a stretch, where intros are
LONGEST_GAP = 2.5    # seconds without a note that an excerpt may hold


LOOP_EVERY = 3             # every third file gives a loop too, taken from the bar the excerpt starts on
LOOP_BARS = [1, 2, 4, 8]


def renders(work):
    result = []
    files = [(package, path) for package, folder in FOLDERS.items()
             for path in sorted(glob.glob(os.path.join(folder, "*.mid")))]
    for index, (package, path) in enumerate(files):
        loop = LOOP_BARS[index // LOOP_EVERY % len(LOOP_BARS)] if index % LOOP_EVERY == 0 else 0
        made = from_file(package, path, work, loop)
        if made:
            result.append(made)
    return result


def quarters(stretch):
    """The counted beat of a file written in quarter notes: x/4 only."""
    if stretch.denominator != 4:
        return None
    return 60e6 / stretch.microseconds_per_quarter, f"{stretch.numerator}/4"


def from_file(package, path, work, loop, counted=quarters, tags=(), source_note="tempo event"):
    """The render and items of the longest usable stretch of a MIDI file; `counted` gives a
    stretch's counted tempo and metre, or None where they are not known."""
    timing = MidiTiming(path)
    name = f"{package}-{os.path.splitext(os.path.basename(path))[0]}"
    for stretch in sorted(timing.stretches(), key=lambda s: timing.seconds(s.start_tick) - timing.seconds(s.end_tick)):
        if not counted(stretch):
            continue
        tempo, meter = counted(stretch)
        bar = bar_seconds(tempo, meter)
        first, last = timing.seconds(stretch.start_tick), timing.seconds(stretch.end_tick)
        bar_line = excerpt.song_start(first, last, bar, LEAD_IN)
        start = bar_line + excerpt.beat_third(tempo)
        length = excerpt.song_length(bar, last - start)
        if length < excerpt.SHORTEST_SONG_SECONDS:
            continue
        start_tick, end_tick = timing.tick_at(start), timing.tick_at(start + length)
        if timing.longest_gap(start_tick, end_tick) > LONGEST_GAP:
            continue
        drums = 9 in timing.channels_between(start_tick, end_tick)
        all_tags = [f"gm-{meter}", "with-drums" if drums else "no-drums"] + list(tags)
        source = f"{package}: {os.path.basename(path)}, {source_note}"
        made = [Item(name + ".wav", name, start, length, tempo, meter, all_tags, source=source)]
        if loop and loop * bar <= length:
            made.append(Item(f"loop-{name}-{loop}bar.wav", name, bar_line, loop * bar, tempo, meter,
                             all_tags + ["loop"], kind="loop", bars=loop, source=source))
        cut = os.path.join(work, name + ".mid")
        timing.save_until(timing.tick_at(start + length + 2.0), cut)
        return render.Render(name, render.fluidsynth(cut), lambda seconds, made=made: made)
    return None
