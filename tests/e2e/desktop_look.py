"""The window tests that measure the labels against their controls and compare the panels'
pixels, run on a real X server under a window manager with the font and colours of each qt6ct
desktop of desktop.py, as the platform theme sets them. Argument: the window test binary."""

import os
import subprocess
import sys

from desktop import DESKTOPS, desktop, window_manager
from tempori import fail, xdotool


def main(window_tests):
    xdotool("mousemove", 0, 1023)  # no button lit up by the pointer above it
    with window_manager():
        for points, colours in DESKTOPS:
            environment = desktop(points, colours)
            run = subprocess.run([window_tests, "--gtest_filter=DesktopTest.Panels*:DesktopTest.Labels*"],
                                 env=dict(os.environ, QT_QPA_PLATFORM="xcb", **environment),
                                 capture_output=True, text=True)
            if run.returncode != 0:
                fail(f"the look tests at {points} points:\n{run.stdout[-3000:]}{run.stderr[-2000:]}")
    print("e2e desktop_look: passed")


if __name__ == "__main__":
    main(sys.argv[1])
