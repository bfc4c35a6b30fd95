"""Times Write Tag against python3-mutagen and metaflac, taking turns in one run, on FLAC files of
10 MB, 200 MB and 1 GB with and without room in their tag (a PADDING block, or none), each write
on a fresh copy of the file; and a plain copy of the file flushed to disk, the least a rewrite of
the whole file costs. Prints the median of REPEATS runs of each and how long the thread that
started the write (the window's, in the program) waited at most meanwhile.

Usage: tag_write.py BUILD MEDIA  (run by bench/tag-write)."""
import os
import shutil
import statistics
import subprocess
import sys
import time

REPEATS = 3
SIZES = [("10 MB", 10e6), ("200 MB", 200e6), ("1 GB", 1e9)]
# Pink noise at 44.1 kHz in stereo FLAC takes about this many bytes a second.
BYTES_PER_SECOND = 100e3

build, media = sys.argv[1], sys.argv[2]
work = os.path.join(media, "work.flac")


def made(name, seconds, room):
    path = os.path.join(media, name)
    if not os.path.exists(path):
        partial = path + ".partial.flac"
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        f"anoisesrc=color=pink:amplitude=0.3:sample_rate=44100:duration={seconds}",
                        "-ac", "2", "-map_metadata", "-1", partial], check=True)
        if not room:
            subprocess.run(["metaflac", "--remove", "--block-type=PADDING", "--dont-use-padding", partial],
                           check=True)
        os.rename(partial, path)
    return path


def mutagen_write(path):
    subprocess.run([sys.executable, "-c",
                    "import sys, mutagen.flac\nf = mutagen.flac.FLAC(sys.argv[1])\nf['BPM'] = '128.00'\nf.save()\n",
                    path], check=True)


def copy_and_sync(path):
    with open(path, "rb") as source, open(path + ".copy", "wb") as copy:
        shutil.copyfileobj(source, copy, 1 << 20)
        copy.flush()
        os.fsync(copy.fileno())
    os.remove(path + ".copy")


waits = []


def tempori_write(path):
    out = subprocess.run([os.path.join(build, "tag_write_bench"), path, "128"], check=True,
                         capture_output=True, text=True).stdout
    waits.append(float(out.split("longest_wait_ms=")[1].split()[0]))


TOOLS = [
    ("Tempori", tempori_write),
    ("mutagen", mutagen_write),
    ("metaflac", lambda path: subprocess.run(["metaflac", "--set-tag=BPM=128.00", path], check=True)),
    ("copy+sync", copy_and_sync),
]

print(f"{'file':8} {'tag':8} " + " ".join(f"{name:>10}" for name, _ in TOOLS) +
      f" {'/mutagen':>9} {'/metaflac':>9} {'wait ms':>8}")
for label, size in SIZES:
    for room in (True, False):
        original = made(f"{label.replace(' ', '')}-{'room' if room else 'full'}.flac", size / BYTES_PER_SECOND, room)
        times = {name: [] for name, _ in TOOLS}
        waits.clear()
        for _ in range(REPEATS):
            for name, write in TOOLS:
                shutil.copyfile(original, work)
                os.sync()
                start = time.perf_counter()
                write(work)
                times[name].append(time.perf_counter() - start)
        median = {name: statistics.median(values) for name, values in times.items()}
        print(f"{label:8} {'room' if room else 'no room':8} " +
              " ".join(f"{median[name]:>9.3f}s" for name, _ in TOOLS) +
              f" {median['Tempori'] / median['mutagen']:>9.2f} {median['Tempori'] / median['metaflac']:>9.2f}"
              f" {max(waits):>8.1f}")
os.remove(work)
