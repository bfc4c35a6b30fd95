"""Measures Tempori and a yardstick side by side in the same run, taking turns, and prints the
medians and their ratios. Arguments: the folder of the benchmark programs and the folder of the
one-hour media files. Needs an X server (bench/run starts one)."""

import json
import os
import statistics
import subprocess
import sys
import time

START_UPS = 15
IMPORTS = 7
LATENCY_PROCESSES = 3
DETECTIONS = 3


def values(output, name):
    return [int(line.split("=", 1)[1]) for line in output.splitlines() if line.startswith(name + "=")]


def start_up(program):
    """Milliseconds from the process start to its first painted window, and its idle MiB."""
    start = time.monotonic_ns() // 1000
    output = subprocess.run([program, "startup"], capture_output=True, text=True, check=True).stdout
    return (values(output, "first_paint_us")[0] - start) / 1000, values(output, "rss_kb")[0] / 1024


def latencies(program):
    output = subprocess.run([program, "latency"], capture_output=True, text=True, check=True).stdout
    rounds = values(output, "latency_us")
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
    output = subprocess.run([f"{programs}/import_bench", media, "--benchmark_format=json"],
                            capture_output=True, text=True, check=True).stdout
    return {run["name"].split("/")[0]: run["real_time"] for run in json.loads(output)["benchmarks"]}


def side_by_side(count, ours, theirs):
    """Runs the two `count` times in turn; the lists of their results."""
    mine, yours = [], []
    for _ in range(count):
        mine.append(ours())
        yours.append(theirs())
    return mine, yours


def main(programs, media):
    tempori, minimal = f"{programs}/tempori_probe", f"{programs}/minimal_window"
    rows = []

    mine, yours = side_by_side(START_UPS, lambda: start_up(tempori), lambda: start_up(minimal))
    rows.append(("start-up to first painted window (ms)", [m[0] for m in mine], [y[0] for y in yours],
                 "empty Qt window"))
    rows.append(("memory when idle, resident (MiB)", [m[1] for m in mine], [y[1] for y in yours],
                 "empty Qt window"))

    mine, yours = side_by_side(LATENCY_PROCESSES, lambda: latencies(tempori), lambda: latencies(minimal))
    rows.append(("tempo committed to 19 lengths repainted (ms)", sum(mine, []), sum(yours, []),
                 "Qt fields set directly"))

    # ffprobe reads an MP3's length from its header; counting its packets is the exact count
    # that Tempori makes.
    for name, probe in [("hour.wav", []), ("hour.flac", []), ("hour.mp3", []),
                        ("hour.mp3", ["-count_packets"])]:
        path = f"{media}/{name}"
        mine, yours = side_by_side(IMPORTS, lambda: wall([tempori, "import", path]),
                                   lambda: wall(["ffprobe", "-v", "error", *probe, "-show_format", "-show_streams",
                                                 path]))
        rows.append((f"import {name}, a process each (ms)", mine, yours, " ".join(["ffprobe", *probe, "FILE"])))

    rows += detections(programs, media)

    print(f"{'measured':46} {'Tempori':>9} {'yardstick':>10}  {'ratio':>6}  yardstick")
    for what, mine, yours, yardstick, *found in rows:
        a, b = statistics.median(mine), statistics.median(yours)
        print(f"{what:46} {a:9.2f} {b:10.2f}  {a / b:6.2f}  {yardstick}{'  ' + found[0] if found else ''}")
    print("\nMedians of", START_UPS, "start-ups,", LATENCY_PROCESSES * 200, "commits and", IMPORTS,
          "imports each, taken in turn. Inside the running program an import takes:")
    for name, ms in in_program_imports(programs, media).items():
        print(f"  {name}: {ms:.2f} ms")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
