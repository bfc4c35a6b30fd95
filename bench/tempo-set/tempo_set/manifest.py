"""The set's manifest: one row per excerpt, tab-separated, with a header."""

import csv

COLUMNS = ["file", "tempo", "subset", "meter", "kind", "bars", "source"]


def tempo_text(tempo):
    """Four decimals at most: a tempo from a MIDI file's whole microseconds is not a round number."""
    return f"{tempo:.4f}".rstrip("0").rstrip(".")


def write(items, path):
    with open(path, "w", newline="") as out:
        writer = csv.writer(out, delimiter="\t", lineterminator="\n")
        writer.writerow(COLUMNS)
        for item in sorted(items, key=lambda item: item.name):
            writer.writerow([item.name, tempo_text(item.tempo), ",".join(item.tags), item.meter, item.kind,
                             item.bars if item.kind == "loop" else "", item.source])


def read(path):
    with open(path, newline="") as file:
        rows = list(csv.DictReader(file, delimiter="\t"))
    for row in rows:
        row["tempo"] = float(row["tempo"])
        row["subsets"] = [tag for tag in row["subset"].split(",") if tag]
        row["bars"] = int(row["bars"]) if row["bars"] else 0
    return rows
