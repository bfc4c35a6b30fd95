"""A small MIDI score: notes placed in beats of a given tempo and metre, saved with mido."""

import mido

TICKS = 480  # per quarter note
DRUMS = 9


class Score:
    def __init__(self, quarter_tempo, numerator, denominator):
        self.quarter_tempo, self.numerator, self.denominator = quarter_tempo, numerator, denominator
        self.events = {}  # channel -> [(tick, order, message)]
        self.programs = {}

    def instrument(self, channel, program):
        self.programs[channel] = program

    def note(self, channel, quarter, pitch, velocity, quarters):
        start = round(quarter * TICKS)
        end = max(start + 1, round((quarter + quarters) * TICKS))
        velocity = max(1, min(127, int(velocity)))
        events = self.events.setdefault(channel, [])
        events.append((start, 1, mido.Message("note_on", channel=channel, note=pitch, velocity=velocity)))
        events.append((end, 0, mido.Message("note_off", channel=channel, note=pitch, velocity=0)))

    def save(self, path):
        midi = mido.MidiFile(type=1, ticks_per_beat=TICKS)
        meta = mido.MidiTrack()
        meta.append(mido.MetaMessage("set_tempo", tempo=round(60e6 / self.quarter_tempo)))
        meta.append(mido.MetaMessage("time_signature", numerator=self.numerator, denominator=self.denominator))
        midi.tracks.append(meta)
        for channel in sorted(self.events):
            track = mido.MidiTrack()
            if channel in self.programs:
                track.append(mido.Message("program_change", channel=channel, program=self.programs[channel]))
            last = 0
            for tick, _, message in sorted(self.events[channel], key=lambda event: event[:2]):
                track.append(message.copy(time=tick - last))
                last = tick
            midi.tracks.append(track)
        midi.save(path)
