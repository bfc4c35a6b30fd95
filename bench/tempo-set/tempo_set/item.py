"""One excerpt of the set: where its audio comes from, where it is cut, and its true tempo."""

from dataclasses import dataclass, field


def beats_per_bar(meter):
    """Counted beats in a bar: quarters, but dotted quarters in a compound metre (6/8, 9/8, 12/8)."""
    numerator, denominator = (int(part) for part in meter.split("/"))
    return numerator // 3 if denominator == 8 and numerator % 3 == 0 else numerator


def bar_seconds(tempo, meter):
    return beats_per_bar(meter) * 60.0 / tempo


def quarters_per_beat(meter):
    return 4 * int(meter.split("/")[0]) / int(meter.split("/")[1]) / beats_per_bar(meter)


@dataclass
class Item:
    name: str            # file name in the set, without folder
    render: str          # key of the full render it is cut from (see render.py)
    start: float         # seconds into the render
    length: float        # seconds; for a loop, whole bars at `tempo`
    tempo: float         # the counted beat per minute
    meter: str           # "4/4", "3/4", "6/8" ...
    tags: list = field(default_factory=list)
    kind: str = "song"   # "song" or "loop"
    bars: int = 0        # whole bars of a loop
    source: str = ""     # where the material and its tempo come from
    degrade: str = ""    # "", "mp3", "noise", "fade-in" or "pad-intro"

    def bar_seconds(self):
        return bar_seconds(self.tempo, self.meter)
