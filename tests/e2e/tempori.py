"""Drives the real program on a private X server as a user would, and reads what it shows
through the accessibility tree. Run under tests/e2e/a11y.sh, which provides the X server and
the D-Bus session, with Debian's own python3 (it has pyatspi)."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

# Every wait ends after this many seconds; a slow machine only makes the test slower.
PATIENCE = 90


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def poll(condition, patience):
    """Returns the first true value of condition(), polled until the patience runs out, or None."""
    deadline = time.monotonic() + patience
    while True:
        try:
            value = condition()
        except Exception:  # an object that went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)


def wait_for(what, condition, patience=PATIENCE):
    """Returns the first true value of condition(); fails once the patience runs out."""
    value = poll(condition, patience)
    if not value:
        fail("gave up waiting for " + what)
    return value


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def children(accessible):
    return [child for child in accessible if child is not None]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find(root, name, role=None):
    """The first descendant of root with that name (and role name), or None."""
    return pyatspi.findDescendant(
        root, lambda x: x is not None and x.name == name and (role is None or x.getRoleName() == role))


def text(accessible):
    return accessible.queryText().getText(0, -1)


def centre(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(accessible):
    x, y = centre(accessible)
    xdotool("mousemove", x, y, "click", 1)


def key(*keys):
    xdotool("key", *keys)


def type_into(field, typed):
    """Clicks into the field, replaces its text by typing and presses Enter."""
    click(field)
    key("ctrl+a")
    xdotool("type", "--delay", 20, typed)
    key("Return")


def wait_text(field, expected):
    wait_for(f"'{field.name}' to show {expected!r} (it shows {text(field)!r})", lambda: text(field) == expected)


class Program:
    """The program under test, started with the accessibility bridge on."""

    def __init__(self, path, env=None, args=()):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        self.process = subprocess.Popen([os.path.abspath(path), *args], env=environment,
                                        cwd=os.environ.get("E2E_DIR"))
        self.app = wait_for("the program on the accessibility bus", self._find_app)
        # Everything is read from the program itself: it does not tell of every change it makes,
        # such as a pop-up menu opening.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _find_app(self):
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.get_process_id() == self.process.pid and app.childCount > 0:
                return app
        return None

    def window(self, title):
        """The program's visible window of that title."""
        return wait_for(f"a window '{title}'", lambda: next(
            (w for w in children(self.app) if w.name == title and showing(w)), None))

    def gone(self, title):
        wait_for(f"the window '{title}' to go",
                 lambda: not any(w.name == title and showing(w) for w in children(self.app)))

    def panel(self, window, name):
        """A module's panel, once it is the one shown."""
        return wait_for(f"the panel '{name}' to show", lambda: (lambda p: p if p and showing(p) else None)(
            find(window, name, "filler")))

    def field(self, panel, name):
        return wait_for(f"a field '{name}' on '{panel.name}'", lambda: find(panel, name))

    def focus(self, title):
        """Gives the window of that title the keyboard focus, as a click on it would."""
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                capture_output=True, text=True).stdout.split()
        if not window:
            fail(f"no X window '{title}'")
        xdotool("windowfocus", "--sync", window[0])

    def x_windows(self):
        """The program's X windows that are mapped: its windows and its open pop-up menus."""
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                              capture_output=True, text=True).stdout.split()

    def choose(self, menu_field, downs, label):
        """Opens a pop-up menu with a click and picks its item `downs` places down with the
        arrow keys: the toolkit does not put pop-up menus in the accessibility tree."""
        before = len(self.x_windows())
        click(menu_field)
        wait_for(f"the menu of '{menu_field.name}' to open", lambda: len(self.x_windows()) > before)
        key("--repeat", downs, "Down")
        key("Return")
        wait_for(f"'{menu_field.name}' to show '{label}'", lambda: menu_field.description == label)

    def wait_exit(self, expected=0):
        try:
            status = self.process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the program is still running")
        if status != expected:
            fail(f"the program ended with status {status}, not {expected}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def field_texts(program, panel, expected):
    """Waits until every named field of the panel shows its text."""
    for name, value in expected.items():
        wait_text(program.field(panel, name), value)
