"""The pieces this script writes (see compose.py), rendered with fluidsynth: a song excerpt of
each, and whole-bar loops of some. The tempo is the one written into the file."""

import math
import os

from . import excerpt, render
from .compose import Piece
from .item import Item, bar_seconds

TRIPLET = 1.0 / 3.0  # swing that puts the second eighth (or sixteenth) on the last triplet
ROCK = ["drum_rock", "bass_rock", "piano_offbeats"]
FUNK = ["drum_funk", "bass_synth_sixteenths", "piano_offbeats"]
SHUFFLE = ["drum_shuffle", "bass_walking", "piano_offbeats"]
JAZZ = ["drum_jazz", "bass_walking", "piano_three_two"]
HOUSE = ["drum_house", "bass_synth_offbeat", "synth_stabs", "pad_chords"]
TECHNO = ["drum_techno", "bass_synth_sixteenths", "synth_stabs"]
DNB = ["drum_dnb", "bass_reese", "pad_chords"]
WALTZ = ["drum_waltz", "bass_downbeats", "piano_offbeats", "flute_melody"]
SIX_EIGHT = ["drum_six_eight", "bass_downbeats", "piano_arpeggio"]
FIVE_FOUR = ["drum_five_four", "bass_downbeats", "piano_three_two", "piano_melody"]
PIANO = ["piano_arpeggio", "piano_melody"]
ORCHESTRA = ["strings_chords", "cello_downbeats", "orchestra_pulse", "flute_melody"]
STRAIGHT, SWUNG, ELECTRONIC, NO_DRUMS = ["drums-straight"], ["drums-swing"], ["electronic"], ["no-drums"]

# name, tempo (counted beats), metre, parts, swing, tags, loops (bars)
PIECES = [
    ("rock-100", 100, "4/4", ROCK, 0, STRAIGHT, [4]),
    ("rock-118", 118, "4/4", ROCK, 0, STRAIGHT, [1]),
    ("rock-72", 72, "4/4", ROCK, 0, STRAIGHT, [2]),
    ("rock-182", 182, "4/4", ROCK, 0, STRAIGHT, [8]),
    ("rock-150", 150, "4/4", ROCK, 0, STRAIGHT, []),
    ("funk-96", 96, "4/4", FUNK, 0, STRAIGHT, [2]),
    ("funk-108", 108, "4/4", FUNK, 0, STRAIGHT, []),
    ("shuffle-84", 84, "4/4", SHUFFLE, TRIPLET, SWUNG, [4]),
    ("shuffle-126", 126, "4/4", SHUFFLE, TRIPLET, SWUNG, [1]),
    ("shuffle-168", 168, "4/4", SHUFFLE, TRIPLET, SWUNG, []),
    ("swing16-90", 90, "4/4", ["drum_swing16", "bass_rock", "piano_offbeats"], TRIPLET, SWUNG, [2]),
    ("swing16-102", 102, "4/4", ["drum_swing16", "bass_synth_offbeat"], 0.5 * TRIPLET, SWUNG, []),
    ("jazz-140", 140, "4/4", JAZZ, TRIPLET, SWUNG, [4]),
    ("jazz-186", 186, "4/4", JAZZ, TRIPLET, SWUNG, []),
    ("jazz-76", 76, "4/4", JAZZ, TRIPLET, SWUNG, []),
    ("house-124", 124, "4/4", HOUSE, 0, ELECTRONIC, [1, 4, 16]),
    ("house-128", 128, "4/4", HOUSE, 0, ELECTRONIC, [2]),
    ("techno-134", 134, "4/4", TECHNO, 0, ELECTRONIC, [8]),
    ("techno-145", 145, "4/4", TECHNO, 0, ELECTRONIC, [1]),
    ("dnb-174", 174, "4/4", DNB, 0, ELECTRONIC, [2, 8, 16]),
    ("dnb-172", 172, "4/4", DNB, 0, ELECTRONIC, [4]),
    ("dnb-178", 178, "4/4", DNB, 0, ELECTRONIC, [1]),
    ("waltz-90", 90, "3/4", WALTZ, 0, [], [4]),
    ("waltz-72", 72, "3/4", WALTZ, 0, [], []),
    ("waltz-176", 176, "3/4", WALTZ, 0, [], [8]),
    ("jazzwaltz-150", 150, "3/4", ["drum_waltz", "bass_walking", "piano_three_two"], TRIPLET, SWUNG, []),
    ("six-eight-66", 66, "6/8", SIX_EIGHT, 0, [], [2]),
    ("six-eight-92", 92, "6/8", SIX_EIGHT, 0, [], []),
    ("six-eight-120", 120, "6/8", SIX_EIGHT, 0, [], [4]),
    ("six-eight-piano-76", 76, "6/8", PIANO, 0, NO_DRUMS, []),
    ("five-four-120", 120, "5/4", FIVE_FOUR, 0, [], [2]),
    ("five-four-168", 168, "5/4", FIVE_FOUR, 0, [], []),
    ("five-four-80", 80, "5/4", FIVE_FOUR, TRIPLET, SWUNG, []),
    ("piano-64", 64, "4/4", PIANO, 0, NO_DRUMS, []),
    ("piano-100", 100, "4/4", PIANO, 0, NO_DRUMS, [4]),
    ("piano-132", 132, "4/4", PIANO, 0, NO_DRUMS, []),
    ("piano-waltz-108", 108, "3/4", PIANO, 0, NO_DRUMS, []),
    ("orchestra-68", 68, "4/4", ORCHESTRA, 0, NO_DRUMS, []),
    ("orchestra-96", 96, "4/4", ORCHESTRA, 0, NO_DRUMS, [2]),
    ("orchestra-122", 122, "4/4", ORCHESTRA, 0, NO_DRUMS, []),
    ("orchestra-waltz-140", 140, "3/4", ORCHESTRA, 0, NO_DRUMS, []),
    ("orchestra-six-eight-80", 80, "6/8", ORCHESTRA, 0, NO_DRUMS, []),
    ("orchestra-164", 164, "4/4", ORCHESTRA, 0, NO_DRUMS, []),
    ("rock-88", 88, "4/4", ROCK, 0, STRAIGHT, []),
    ("funk-124", 124, "4/4", FUNK, 0, STRAIGHT, []),
    ("rock-136", 136, "4/4", ROCK, 0, STRAIGHT, []),
    ("rock-164", 164, "4/4", ROCK, 0, STRAIGHT, [2]),
]
LOOP_START_BAR = 2
PAD = Piece("pad", 30, "4/4", ["pad_chords", "strings_chords"], bars=4, seed=7)


def renders(work):
    result = []
    for index, (name, tempo, meter, parts, swing, tags, loops) in enumerate(PIECES):
        bar = bar_seconds(tempo, meter)
        bars = LOOP_START_BAR + math.ceil((excerpt.SONG_SECONDS + max([0] + loops) * bar) / bar) + 2
        piece = Piece(name, tempo, meter, parts, bars=bars, swing=swing, seed=index + 1)
        midi = os.path.join(work, "generated-" + name + ".mid")
        score = piece.score()
        score.save(midi)
        true_tempo = 60e6 / round(60e6 / score.quarter_tempo) / piece.quarters_per_beat()
        drums = ["with-drums"] if any(part.startswith("drum_") for part in parts) else []
        kind_tags = [f"gm-{meter}"] + tags + drums
        result.append(render.Render("generated-" + name, render.fluidsynth(midi),
                                    lambda seconds, name=name, tempo=true_tempo, meter=meter, tags=kind_tags,
                                    loops=loops: items(name, tempo, meter, tags, loops)))
    return result


def items(name, tempo, meter, tags, loops):
    bar = bar_seconds(tempo, meter)
    source = "generated: tempo written by the script"
    start = LOOP_START_BAR * bar + excerpt.beat_third(tempo)
    made = [Item(f"generated-{name}.wav", "generated-" + name, start, excerpt.song_length(bar, excerpt.SONG_SECONDS),
                 tempo, meter, tags, source=source)]
    for bars in loops:
        made.append(Item(f"loop-{name}-{bars}bar.wav", "generated-" + name, LOOP_START_BAR * bar, bars * bar, tempo,
                         meter, tags + ["loop"], kind="loop", bars=bars, source=source))
    return made


def pad(work):
    midi = os.path.join(work, "pad.mid")
    PAD.score().save(midi)
    return midi
