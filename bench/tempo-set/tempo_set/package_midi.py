"""Excerpts of MIDI files shipped in Debian packages, rendered with fluidsynth and the
General-MIDI soundfont. The tempo is the file's tempo event over the excerpt, counted in quarter
notes; only stretches of one tempo and one written x/4 metre are used (an x/8 signature in these
files may mean quarters or eighths, depending on the program that wrote them)."""

import glob
import os

from . import excerpt, render
from .item import Item
from .midi_timing import MidiTiming

FOLDERS = {
    "openmsx": "/usr/share/games/openttd/baseset/openmsx",  # openttd-openmsx, GPL-2
    "blupi": "/usr/share/planetblupi/music",               # planetblupi-music-midi, GPL-3
}
LEAD_IN = 10.0       # seconds skipped at the start of a stretch, where intros are
LONGEST_GAP = 2.5    # seconds without a note that an excerpt may hold


def renders(work):
    result = []
    for package, folder in FOLDERS.items():
        for path in sorted(glob.glob(os.path.join(folder, "*.mid"))):
            made = from_file(package, path, work)
            if made:
                result.append(made)
    return result


def from_file(package, path, work):
    timing = MidiTiming(path)
    name = f"{package}-{os.path.splitext(os.path.basename(path))[0]}"
    for stretch in sorted(timing.stretches(), key=lambda s: timing.seconds(s.start_tick) - timing.seconds(s.end_tick)):
        if stretch.denominator != 4:
            continue
        tempo = 60e6 / stretch.microseconds_per_quarter
        bar_seconds = stretch.numerator * 60.0 / tempo
        first, last = timing.seconds(stretch.start_tick), timing.seconds(stretch.end_tick)
        start = excerpt.song_start(first, last, bar_seconds, LEAD_IN) + beat_third(tempo)
        length = excerpt.song_length(bar_seconds, last - start)
        if length < excerpt.SHORTEST_SONG_SECONDS:
            continue
        start_tick, end_tick = timing.tick_at(start), timing.tick_at(start + length)
        if timing.longest_gap(start_tick, end_tick) > LONGEST_GAP:
            continue
        drums = 9 in timing.channels_between(start_tick, end_tick)
        meter = f"{stretch.numerator}/4"
        tags = [f"gm-{meter}", "with-drums" if drums else "no-drums"]
        song = Item(name + ".wav", name, start, length, round(tempo, 3), meter, tags,
                    source=f"{package}: {os.path.basename(path)}, tempo event")
        cut = os.path.join(work, name + ".mid")
        timing.save_until(timing.tick_at(start + length + 2.0), cut)
        return render.Render(name, render.fluidsynth(cut), lambda seconds, song=song: [song])
    return None


def beat_third(tempo):
    return 20.0 / tempo
