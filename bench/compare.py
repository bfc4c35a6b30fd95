"""Measures Tempori and its yardsticks side by side in the same run, taking turns, and prints the
medians, the median of the paired ratios and their spread (the interquartile range of the paired
ratios). Arguments: the folder of the benchmark programs and the folder of the media files.
Needs an X server (bench/run starts one)."""

import json
import os
import statistics
import subprocess
import sys
import time

START_UPS = 15
EXTRA_WINDOWS = 9
IMPORTS = 7
LATENCY_PROCESSES = 3
DETECTIONS = 3

# The files imported against ffprobe, one hour each, then the ten-hour ones.
HOUR_FILES = ["hour.wav", "hour.flac", "hour-cbr.mp3", "hour-cbr-untagged.mp3", "hour-vbr.mp3", "hour.ogg",
              "hour.opus", "hour.m4a"]
TEN_HOUR_FILES = ["ten-hours.wav", "ten-hours.flac", "ten-hours-cbr.mp3"]
# Ten hours against one minute of the same kind: the import's cost is flat with the length.
FLAT = [("ten-hours.wav", "minute.wav"), ("ten-hours.flac", "minute.flac"), ("ten-hours-cbr.mp3", "minute-cbr.mp3")]


def values(output, name):
    return [int(line.split("=", 1)[1]) for line in output.splitlines() if line.startswith(name + "=")]


def run(command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def start_up(program, mode="startup"):
    """Milliseconds from the process start to its first painted window, and its idle MiB."""
    start = time.monotonic_ns() // 1000
    output = run([program, mode])
    return (values(output, "first_paint_us")[0] - start) / 1000, values(output, "rss_kb")[0] / 1024


def extra_window(program):
    output = run([program, "extra"])
    return values(output, "extra_window_us")[0] / 1000, values(output, "extra_window_kb")[0] / 1024


def latencies(program):
    rounds = values(run([program, "latency"]), "latency_us")
    if not rounds or min(rounds) < 0:
        sys.exit(f"{program}: a commit was not repainted")
    return [us / 1000 for us in rounds]


def wall(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000


def detection(command, shell=False):
    """Milliseconds, the largest resident memory in MiB, and the tempo printed."""
    start = time.perf_counter()
    process = subprocess.Popen(command, shell=shell, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    printed = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = status
    ms = (time.perf_counter() - start) * 1000
    numbers = [word for word in printed.replace("=", " ").split() if word.replace(".", "", 1).isdigit()]
    return ms, usage.ru_maxrss / 1024, numbers[-1] if numbers else "none"


def detections(programs, media):
    """Tempori's detection against soundstretch and bpm-tools, on the same files in turn."""
    rows = []
    for name in ["drums-5min.wav", "drums-hour.wav"]:
        path = f"{media}/{name}"
        yardsticks = [("soundstretch FILE -bpm", ["soundstretch", path, "-bpm"], False),
                      ("sox FILE -t raw ... | bpm", f"sox '{path}' -t raw -r 44100 -e float -c 1 - | bpm", True)]
        for label, command, shell in yardsticks:
            mine, yours = side_by_side(DETECTIONS, lambda: detection([f"{programs}/tempo_bench", path]),
                                       lambda: detection(command, shell))
            rows.append((f"detect {name} (ms)", [m[0] for m in mine], [y[0] for y in yours], label,
                         f"{mine[-1][2]} / {yours[-1][2]} BPM"))
        rows.append((f"detect {name}, most resident (MiB)", [m[1] for m in mine], [y[1] for y in yours], label, ""))
    return rows


def in_program_imports(programs, media):
    output = run([f"{programs}/import_bench", media, "--benchmark_format=json"])
    return {run["name"].split("/")[0]: run["real_time"] for run in json.loads(output)["benchmarks"]}


def side_by_side(count, ours, theirs):
    """Runs the two `count` times in turn; the lists of their results."""
    mine, yours = [], []
    for _ in range(count):
        mine.append(ours())
        yours.append(theirs())
    return mine, yours


def ratio_and_spread(mine, yours):
    ratios = sorted(a / b for a, b in zip(mine, yours))
    quartiles = statistics.quantiles(ratios, n=4, method="inclusive")
    return statistics.median(ratios), quartiles[0], quartiles[2]


def main(programs, media):
    tempori, minimal = f"{programs}/tempori_probe", f"{programs}/minimal_window"
    rows = []

    for mode, name in [("startup", "empty Qt window"), ("content", "Qt window, same content")]:
        mine, yours = side_by_side(START_UPS, lambda: start_up(tempori), lambda: start_up(minimal, mode))
        rows.append(("start-up to first painted window (ms)", [m[0] for m in mine], [y[0] for y in yours], name))
        rows.append(("memory when idle, resident (MiB)", [m[1] for m in mine], [y[1] for y in yours], name))

    mine, yours = side_by_side(LATENCY_PROCESSES, lambda: latencies(tempori), lambda: latencies(minimal))
    rows.append(("tempo committed to 19 lengths repainted (ms)", sum(mine, []), sum(yours, []),
                 "Qt fields set directly"))

    extras = [extra_window(tempori) for _ in range(EXTRA_WINDOWS)]
    rows.append(("extra window to its first paint (ms)", [e[0] for e in extras], None, ""))
    rows.append(("memory of an extra window (MiB)", [e[1] for e in extras], None, ""))

    # ffprobe reads an MP3's length from its header; counting its packets is an exact count.
    for name in HOUR_FILES + TEN_HOUR_FILES:
        path = f"{media}/{name}"
        for probe in [[], ["-count_packets"]]:
            mine, yours = side_by_side(IMPORTS, lambda: wall([tempori, "import", path]),
                                       lambda: wall(["ffprobe", "-v", "error", *probe, "-show_format",
                                                     "-show_streams", path]))
            rows.append((f"import {name}, a process each (ms)", mine, yours, " ".join(["ffprobe", *probe, "FILE"])))

    for long, short in FLAT:
        mine, yours = side_by_side(IMPORTS, lambda: wall([tempori, "import", f"{media}/{long}"]),
                                   lambda: wall([tempori, "import", f"{media}/{short}"]))
        rows.append((f"import {long} (ms)", mine, yours, f"import {short}"))

    rows += detections(programs, media)

    print(f"{'measured':52} {'Tempori':>9} {'yardstick':>10}  {'ratio':>6}  {'IQR':>11}  yardstick")
    for what, mine, yours, yardstick, *found in rows:
        a = statistics.median(mine)
        if yours is None:
            print(f"{what:52} {a:9.2f}")
            continue
        ratio, low, high = ratio_and_spread(mine, yours)
        print(f"{what:52} {a:9.2f} {statistics.median(yours):10.2f}  {ratio:6.2f}  {low:5.2f}-{high:5.2f}  {yardstick}"
              f"{'  ' + found[0] if found else ''}")
    print(f"\nMedians of {START_UPS} start-ups, {EXTRA_WINDOWS} extra windows, {LATENCY_PROCESSES * 200} commits,",
          f"{IMPORTS} imports and {DETECTIONS} detections each, taken in turn; ratios are medians of the paired ratios, with their",
          "interquartile range. Inside the running program an import takes:")
    for name, ms in in_program_imports(programs, media).items():
        print(f"  {name}: {ms:.2f} ms")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
