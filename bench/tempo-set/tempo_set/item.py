"""One excerpt of the set: where its audio comes from, where it is cut, and its true tempo."""

from dataclasses import dataclass, field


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

    def beats_per_bar(self):
        numerator, denominator = (int(part) for part in self.meter.split("/"))
        # A compound metre (6/8, 9/8, 12/8) is counted in dotted quarters.
        if denominator == 8 and numerator % 3 == 0:
            return numerator // 3
        return numerator

    def bar_seconds(self):
        return self.beats_per_bar() * 60.0 / self.tempo
