"""Installs the Debian packages the set is made from and with, where they are missing."""

import os
import subprocess

PACKAGES = [
    # renderers and the General-MIDI soundfont
    "fluidsynth", "fluid-soundfont-gm", "hydrogen", "lmms", "mma",
    # MIDI files and songs of games and music programs
    "openttd-openmsx", "planetblupi-music-midi",
    # reading and writing MIDI files
    "python3-mido",
    # cutting and degrading
    "sox", "ffmpeg", "lame",
]


def missing(packages):
    def installed(package):
        status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                                capture_output=True, text=True).stdout
        return "install ok installed" in status
    return [package for package in packages if not installed(package)]


def ensure(packages=PACKAGES):
    absent = missing(packages)
    if not absent:
        return
    print("Installing:", " ".join(absent), flush=True)
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + absent,
                   check=True, env=env)
