"""Reads a MIDI file's tempo map, time signatures and note onsets, and finds the stretches of
constant tempo and metre that an excerpt can be cut from."""

from dataclasses import dataclass

import mido

DEFAULT_TEMPO = 500000  # microseconds per quarter note where a file sets none


@dataclass
class Stretch:
    start_tick: int       # a bar line
    end_tick: int
    microseconds_per_quarter: int
    numerator: int
    denominator: int
    bar_ticks: int


class MidiTiming:
    def __init__(self, path):
        self.file = mido.MidiFile(path)
        self.ticks_per_quarter = self.file.ticks_per_beat
        tempos, signatures, self.onsets = [], [], []  # onsets: (tick, channel)
        for track in self.file.tracks:
            tick = 0
            for message in track:
                tick += message.time
                if message.type == "set_tempo":
                    tempos.append((tick, message.tempo))
                elif message.type == "time_signature":
                    signatures.append((tick, message.numerator, message.denominator))
                elif message.type == "note_on" and message.velocity > 0:
                    self.onsets.append((tick, message.channel))
        self.tempos = self._changes(tempos, (0, DEFAULT_TEMPO))
        self.signatures = self._changes(signatures, None)
        self.onsets.sort()

    @staticmethod
    def _changes(events, default):
        """Events sorted by tick, the last of several at one tick kept, repeats dropped."""
        by_tick = {}
        for event in sorted(events, key=lambda event: event[0]):
            by_tick[event[0]] = event
        changes = [default] if default and 0 not in by_tick else []
        for tick in sorted(by_tick):
            if not changes or changes[-1][1:] != by_tick[tick][1:]:
                changes.append(by_tick[tick])
        return changes

    def seconds(self, tick):
        elapsed, last_tick, tempo = 0.0, 0, DEFAULT_TEMPO
        for change_tick, change_tempo in self.tempos:
            if change_tick >= tick:
                break
            elapsed += (change_tick - last_tick) * tempo / 1e6 / self.ticks_per_quarter
            last_tick, tempo = change_tick, change_tempo
        return elapsed + (tick - last_tick) * tempo / 1e6 / self.ticks_per_quarter

    def tick_at(self, seconds):
        low, high = 0, max(1, self.last_onset()) * 4
        while high - low > 1:
            middle = (low + high) // 2
            low, high = (middle, high) if self.seconds(middle) <= seconds else (low, middle)
        return low

    def last_onset(self):
        return self.onsets[-1][0] if self.onsets else 0

    def stretches(self):
        """Stretches of one tempo and one written metre, each starting on a bar line and ending at
        the next change or the last note. Files without a time signature give none: their metre
        is not known."""
        if not self.signatures:
            return []
        cuts = sorted({tick for tick, _ in self.tempos} | {tick for tick, _, _ in self.signatures})
        result = []
        for index, start in enumerate(cuts):
            end = cuts[index + 1] if index + 1 < len(cuts) else self.last_onset()
            tempo = [value for tick, value in self.tempos if tick <= start][-1]
            signature = [event for event in self.signatures if event[0] <= start]
            if not signature:
                continue
            bar_origin, numerator, denominator = signature[-1]
            bar_ticks = self.ticks_per_quarter * 4 * numerator // denominator
            first_bar = bar_origin + -(-(start - bar_origin) // bar_ticks) * bar_ticks
            if end > first_bar:
                result.append(Stretch(first_bar, end, tempo, numerator, denominator, bar_ticks))
        return result

    def channels_between(self, start_tick, end_tick):
        return {channel for tick, channel in self.onsets if start_tick <= tick < end_tick}

    def longest_gap(self, start_tick, end_tick):
        """The longest time in seconds without a note onset between two ticks."""
        ticks = [start_tick] + [tick for tick, _ in self.onsets if start_tick <= tick < end_tick] + [end_tick]
        return max(self.seconds(b) - self.seconds(a) for a, b in zip(ticks, ticks[1:]))

    def save_until(self, end_tick, path):
        """Writes the file cut after `end_tick`, so that a render need not play all of it."""
        cut = mido.MidiFile(type=self.file.type, ticks_per_beat=self.ticks_per_quarter)
        for track in self.file.tracks:
            kept, tick, last = mido.MidiTrack(), 0, 0
            for message in track:
                tick += message.time
                if tick > end_tick:
                    break
                if message.type != "end_of_track":
                    kept.append(message.copy(time=tick - last))
                    last = tick
            # Notes held over the cut are silenced there: fluidsynth renders until every voice ends.
            wait = max(0, end_tick - last)
            for channel in sorted({message.channel for message in kept if hasattr(message, "channel")}):
                kept.append(mido.Message("control_change", channel=channel, control=123, value=0, time=wait))
                wait = 0
            kept.append(mido.MetaMessage("end_of_track", time=wait))
            cut.tracks.append(kept)
        cut.save(path)
