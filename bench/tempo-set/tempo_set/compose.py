"""Pieces this script writes itself, to cover what the packages lack: drum grooves straight and
swung, electronic grooves, waltzes, 6/8, 5/4, piano and orchestral pieces without drums, slow
and fast. Each piece is a Score of a known tempo; timing and velocity vary a little, from a fixed
seed, as a player's would."""

import random

from .item import beats_per_bar, quarters_per_beat
from .score import DRUMS, Score

KICK, SNARE, CLAP, HAT, OPEN_HAT, PEDAL_HAT, RIDE, CRASH, RIM = 36, 38, 39, 42, 46, 44, 51, 49, 37
# Chord progressions as scale degrees of a major key.
PROGRESSIONS = [[0, 5, 3, 4], [0, 3, 4, 0], [5, 3, 0, 4], [0, 4, 5, 3], [1, 4, 0, 0]]
MAJOR = [0, 2, 4, 5, 7, 9, 11]


class Piece:
    """What to play: the counted tempo, the metre, the parts, the bars, and the swing (the part of
    a subdivision by which every second one is late)."""

    def __init__(self, name, tempo, meter, parts, bars=40, swing=0.0, seed=1):
        self.name, self.tempo, self.meter, self.parts = name, tempo, meter, parts
        self.bars, self.swing, self.seed = bars, swing, seed

    def beats(self):
        return beats_per_bar(self.meter)

    def quarters_per_beat(self):
        return quarters_per_beat(self.meter)

    def score(self):
        numerator, denominator = (int(part) for part in self.meter.split("/"))
        score = Score(self.tempo * self.quarters_per_beat(), numerator, denominator)
        player = Player(self, score, random.Random(self.seed))
        for part in self.parts:
            PARTS[part](player)
        return score


class Player:
    """Places notes by bar, beat and fraction of a beat, with swing and a little looseness."""

    def __init__(self, piece, score, rng):
        self.piece, self.score, self.rng = piece, score, rng
        self.key = 48 + rng.randrange(12)
        self.progression = rng.choice(PROGRESSIONS)

    def swung(self, fraction, grid):
        """Delays every second subdivision of `grid` per beat to the triplet position."""
        step = 1.0 / grid
        index = round(fraction / step)
        if self.piece.swing and index % 2 == 1 and abs(fraction - index * step) < 1e-9:
            return fraction + step * self.piece.swing
        return fraction

    def play(self, channel, bar, beat, pitch, velocity, beats=0.25, grid=2, loose=0.01):
        fraction = beat % 1
        at = bar * self.piece.beats() + int(beat) + self.swung(fraction, grid)
        at += self.rng.uniform(-loose, loose)
        quarters = self.piece.quarters_per_beat()
        self.score.note(channel, max(0.0, at) * quarters, pitch, velocity + self.rng.randint(-8, 8), beats * quarters)

    def chord(self, bar, octave=0):
        degree = self.progression[bar % len(self.progression)]
        return [self.key + 12 * octave + MAJOR[(degree + step) % 7] + 12 * ((degree + step) // 7) for step in (0, 2, 4)]

    def bars(self):
        return range(self.piece.bars)


def drum_rock(p):
    for bar in p.bars():
        beats = p.piece.beats()
        for beat in range(beats):
            p.play(DRUMS, bar, beat, KICK if beat % 2 == 0 else SNARE, 110)
            for half in (0, 0.5):
                p.play(DRUMS, bar, beat + half, HAT, 80 if half == 0 else 60)
        p.play(DRUMS, bar, beats - 2 + 0.5, KICK, 90)
        if bar % 8 == 0:
            p.play(DRUMS, bar, 0, CRASH, 100)


def drum_funk(p):
    kicks, ghosts = [0, 0.75, 2.5], [1.75, 2.25, 3.25]
    for bar in p.bars():
        for beat in range(4):
            for quarter in (0, 0.25, 0.5, 0.75):
                p.play(DRUMS, bar, beat + quarter, HAT, 85 if quarter == 0 else 55, grid=4)
        for at in kicks:
            p.play(DRUMS, bar, at, KICK, 110, grid=4)
        for at in (1, 3):
            p.play(DRUMS, bar, at, SNARE, 115)
        for at in ghosts:
            p.play(DRUMS, bar, at, SNARE, 40, grid=4)


def drum_shuffle(p):
    """Swung eighths: the hats' second eighth of each beat on the last triplet."""
    for bar in p.bars():
        for beat in range(4):
            p.play(DRUMS, bar, beat, KICK if beat % 2 == 0 else SNARE, 105)
            p.play(DRUMS, bar, beat, HAT, 85)
            p.play(DRUMS, bar, beat + 0.5, HAT, 60)


def drum_swing16(p):
    for bar in p.bars():
        for beat in range(4):
            for quarter in (0, 0.25, 0.5, 0.75):
                p.play(DRUMS, bar, beat + quarter, HAT, 80 if quarter in (0, 0.5) else 50, grid=4)
        for at in (0, 1.75, 2.5):
            p.play(DRUMS, bar, at, KICK, 110, grid=4)
        for at in (1, 3):
            p.play(DRUMS, bar, at, SNARE, 110)


def drum_jazz(p):
    """Ride "ding, ding-a ding" with swung eighths, hi-hat pedal on the off-beats."""
    beats = p.piece.beats()
    for bar in p.bars():
        for beat in range(beats):
            p.play(DRUMS, bar, beat, RIDE, 90 if beat % 2 else 75)
            if beat % 2 == 1:
                p.play(DRUMS, bar, beat + 0.5, RIDE, 60)
                p.play(DRUMS, bar, beat, PEDAL_HAT, 70)
        p.play(DRUMS, bar, 0, KICK, 55)


def drum_house(p):
    for bar in p.bars():
        for beat in range(4):
            p.play(DRUMS, bar, beat, KICK, 120, loose=0)
            p.play(DRUMS, bar, beat + 0.5, OPEN_HAT, 70, loose=0)
            if beat % 2:
                p.play(DRUMS, bar, beat, CLAP, 100, loose=0)


def drum_techno(p):
    for bar in p.bars():
        for beat in range(4):
            p.play(DRUMS, bar, beat, KICK, 125, loose=0)
            for quarter in (0.25, 0.5, 0.75):
                p.play(DRUMS, bar, beat + quarter, HAT, 70 if quarter == 0.5 else 45, grid=4, loose=0)
        p.play(DRUMS, bar, 3.75, RIM, 70, grid=4, loose=0)


def drum_dnb(p):
    """The two-step break of drum and bass: kick on 1 and the and of 2, snare on 2 and 4."""
    for bar in p.bars():
        for at in (0, 2.5):
            p.play(DRUMS, bar, at, KICK, 115, loose=0.005)
        for at in (1, 3):
            p.play(DRUMS, bar, at, SNARE, 120, loose=0.005)
        p.play(DRUMS, bar, 3.75, SNARE, 50, grid=4)
        for eighth in range(8):
            p.play(DRUMS, bar, eighth / 2, RIDE if bar % 4 == 3 else HAT, 70 if eighth % 2 == 0 else 50)


def drum_waltz(p):
    for bar in p.bars():
        p.play(DRUMS, bar, 0, KICK, 100)
        for beat in (1, 2):
            p.play(DRUMS, bar, beat, PEDAL_HAT if p.piece.swing else SNARE, 70)
            p.play(DRUMS, bar, beat, RIDE if p.piece.swing else HAT, 65)


def drum_six_eight(p):
    """6/8 counted in two: kick on 1, snare on 2, hats on every eighth."""
    for bar in p.bars():
        p.play(DRUMS, bar, 0, KICK, 105)
        p.play(DRUMS, bar, 1, SNARE, 100)
        for eighth in range(6):
            p.play(DRUMS, bar, eighth / 3, HAT, 80 if eighth % 3 == 0 else 55)


def drum_five_four(p):
    """5/4 as 3 + 2: kick on 1 and 4, snare on 3 and 5, ride on every beat."""
    for bar in p.bars():
        for beat in range(5):
            p.play(DRUMS, bar, beat, RIDE, 80)
            p.play(DRUMS, bar, beat + 0.5, RIDE, 55)
        for at in (0, 3):
            p.play(DRUMS, bar, at, KICK, 100)
        for at in (2, 4):
            p.play(DRUMS, bar, at, SNARE, 95)


def bass(p, program, pattern):
    p.score.instrument(1, program)
    for bar in p.bars():
        root = p.chord(bar, -1)[0]
        for at, interval in pattern:
            p.play(1, bar, at, root + interval, 100, beats=0.45)


def bass_rock(p):
    bass(p, 33, [(beat / 2, 0) for beat in range(2 * p.piece.beats())])


def bass_walking(p):
    p.score.instrument(1, 32)
    for bar in p.bars():
        chord = p.chord(bar, -1)
        line = [chord[0], chord[1], chord[2], chord[1] + 2]
        for beat in range(p.piece.beats()):
            p.play(1, bar, beat, line[beat % 4], 95, beats=0.9)


def bass_synth_offbeat(p):
    bass(p, 38, [(beat + 0.5, 0) for beat in range(4)])


def bass_synth_sixteenths(p):
    bass(p, 39, [(step / 4, 12 if step % 4 == 2 else 0) for step in range(16)])


def bass_reese(p):
    p.score.instrument(1, 38)
    for bar in p.bars():
        p.play(1, bar, 0, p.chord(bar, -1)[0] - 12, 105, beats=1.4)
        p.play(1, bar, 2.5, p.chord(bar, -1)[0] - 12, 95, beats=1.4)


def downbeats(p):
    """The root on each bar's first beat and the fifth on its middle (waltz, 6/8, 5/4)."""
    beats = p.piece.beats()
    return [(0, 0), (beats // 2 + beats % 2 if beats > 2 else 1, 7)]


def bass_downbeats(p):
    bass(p, 32, downbeats(p))


def cello_downbeats(p):
    bass(p, 42, downbeats(p))


def comp_chords(p, program, channel, at_beats, length=0.4, velocity=70):
    p.score.instrument(channel, program)
    for bar in p.bars():
        for at in at_beats(p.piece.beats()):
            for pitch in p.chord(bar, 1):
                p.play(channel, bar, at, pitch, velocity, beats=length, loose=0.005)


def piano_offbeats(p):
    comp_chords(p, 0, 2, lambda beats: [beat for beat in range(1, beats)])


def piano_three_two(p):
    comp_chords(p, 4, 2, lambda beats: [0, 1.5, 3], length=0.6)


def synth_stabs(p):
    comp_chords(p, 81, 2, lambda beats: [1.5, 3.5], length=0.2, velocity=80)


def pad_chords(p):
    comp_chords(p, 89, 3, lambda beats: [0], length=p.piece.beats() * 0.98, velocity=55)


def strings_chords(p):
    comp_chords(p, 48, 3, lambda beats: [0], length=p.piece.beats() * 0.95, velocity=60)


def piano_arpeggio(p):
    """Left hand broken chords on every eighth (every third of a compound beat)."""
    p.score.instrument(4, 0)
    steps = 3 if p.piece.meter.endswith("/8") else 2
    for bar in p.bars():
        chord = p.chord(bar, -1)
        notes = [chord[0], chord[2], chord[1] + 12, chord[2]]
        for index in range(p.piece.beats() * steps):
            p.play(4, bar, index / steps, notes[index % 4], 80 if index % steps == 0 else 60, beats=0.9, grid=steps)


def melody(p, channel, program, octave, velocity):
    """A stepwise tune in quarters and eighths, starting each bar on a chord note."""
    p.score.instrument(channel, program)
    for bar in p.bars():
        chord = p.chord(bar, octave)
        pitch = p.rng.choice(chord)
        beat = 0.0
        while beat < p.piece.beats() - 0.01:
            length = p.rng.choice([1.0, 0.5, 0.5, 1.0, 2.0] if beat % 1 == 0 else [0.5])
            length = min(length, p.piece.beats() - beat)
            p.play(channel, bar, beat, pitch, velocity + (12 if beat == 0 else 0), beats=length * 0.9)
            pitch += p.rng.choice([-2, -1, 1, 2, 0, 3, -3])
            beat += length


def piano_melody(p):
    melody(p, 5, 0, 1, 85)


def flute_melody(p):
    melody(p, 6, 73, 2, 80)


def orchestra_pulse(p):
    """Pizzicato strings on every beat and horns on the first: the pulse of an orchestra."""
    p.score.instrument(7, 45)
    p.score.instrument(8, 60)
    for bar in p.bars():
        chord = p.chord(bar, 0)
        for beat in range(p.piece.beats()):
            p.play(7, bar, beat, chord[beat % 3], 90 if beat == 0 else 70, beats=0.3)
        for pitch in chord:
            p.play(8, bar, 0, pitch, 85, beats=0.8)


PARTS = {name: function for name, function in list(globals().items())
         if callable(function) and name.startswith(("drum_", "bass_", "cello_", "piano_", "synth_", "pad_",
                                                      "strings_", "flute_", "orchestra_"))}
