"""The real program on desktops as users have them: a window manager, the font and colours of a
platform theme (qt6ct at 8, 11 and 16 points, light and dark) and a German locale, which writes
decimal commas. The numbers are written as in the C locale and read with a point or a comma, the three menus are on screen, the panels
keep their pixels, the window stays where it is put, a new one opens beside it, and everything
works from the keyboard.
Argument: the program."""

import contextlib
import os
import re
import subprocess
import sys

import pyatspi
from Xlib import X, display

from tempori import Program, fail, field_texts, find, key, poll, showing, type_into, wait_for, xdotool

IMAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "images")
FOLDER = os.environ["E2E_DIR"]
MENU_BAR_HEIGHT = 19


def make_german_locale():
    """de_DE.UTF-8 made into a private folder, so that no root is needed: its LOCPATH."""
    folder = os.path.join(FOLDER, "locale")
    os.makedirs(folder)
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(folder, "de_DE.UTF-8")], check=True)
    return folder


def desktop(points, colours, locales=None):
    """The environment of a session whose qt6ct settings give this font size and colour scheme, in
    German where the folder of that locale is given."""
    config = os.path.join(FOLDER, f"config-{points}")
    os.makedirs(os.path.join(config, "qt6ct"))
    scheme = f"color_scheme_path=/usr/share/qt6ct/colors/{colours}\ncustom_palette=true" if colours else ""
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as settings:
        settings.write(f"[Appearance]\nstyle=Fusion\n{scheme}\n\n[Fonts]\n"
                       f'general="DejaVu Sans,{points},-1,5,50,0,0,0,0,0"\n'
                       f'fixed="DejaVu Sans Mono,{points},-1,5,50,0,0,0,0,0"\n')
    environment = {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}
    if locales:
        environment.update(LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8", LOCPATH=locales)
    return environment


@contextlib.contextmanager
def window_manager():
    """Openbox on the test's X server, from when it manages windows until the block ends."""
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        screen = display.Display()
        check = screen.intern_atom("_NET_SUPPORTING_WM_CHECK")
        wait_for("the window manager", lambda: screen.screen().root.get_full_property(check, X.AnyPropertyType))
        yield
    finally:
        manager.terminate()
        manager.wait()


def x_window(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True, text=True).stdout.split()[0]


def content_corner(window):
    """Where the window's content starts on the screen, inside the window manager's frame."""
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y


def screen_pixel(x, y):
    image = display.Display().screen().root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
    blue, green, red = image.data[0], image.data[1], image.data[2]
    return f"#{red:02X}{green:02X}{blue:02X}"


def image_pixel(name, x, y):
    out = subprocess.run(["convert", os.path.join(IMAGES, name), "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    return re.search(r"#[0-9A-F]{6}", out.splitlines()[-1]).group(0)


def panel_pixels_problem(corner):
    """What differs from the artwork test's pixels of the Note Length panel, or None."""
    x, y = corner[0], corner[1] + MENU_BAR_HEIGHT
    for px, py in [(600, 12), (150, 296), (400, 10)]:
        want, got = image_pixel("metalback.jpg", px % 262, py % 241), screen_pixel(x + px, y + py)
        if got != want:
            return f"panel pixel ({px}, {py}) is {got}, not the background's {want}"
    if screen_pixel(x + 8, y + 11) != "#FFFFFF" or screen_pixel(x + 6, y + 11) != "#FFCA00":
        return "the title box's pattern is not white and amber"
    return None


def expect_three_menus(window):
    """"File", "Modules" and "Port" all show inside the 19-pixel bar, none hidden behind "»"."""
    bar = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for name in ["File", "Modules", "Port"]:
        item = wait_for(f"the menu '{name}'", lambda: find(window, name, "menu item"))
        box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if not showing(item) or box.y < bar.y or box.y + box.height > bar.y + MENU_BAR_HEIGHT \
                or box.x + box.width > bar.x + bar.width:
            fail(f"the menu '{name}' is not shown in the menu bar: {box.x},{box.y} {box.width}x{box.height}")


def opens_menu(program, keys):
    """The keys open a menu, and Esc closes it again."""
    before = len(program.x_windows())
    key(keys)
    wait_for(f"{keys} to open a menu", lambda: len(program.x_windows()) > before)
    key("Escape")
    wait_for("Esc to close the menu", lambda: len(program.x_windows()) == before)


def keyboard_only(program, window):
    """From the start, without a click: the tempo field has the focus, the menus open with F10 and
    Alt plus their letter, a module is chosen with the arrows and Enter, Esc closes the about box."""
    panel = program.panel(window, "Note Length Calc")
    xdotool("type", "--delay", 20, "120")
    key("Return")
    field_texts(program, panel, {"Whole": "2000.00", "Quarter": "500.00"})
    opens_menu(program, "F10")
    opens_menu(program, "alt+m")
    opens_menu(program, "alt+f")

    key("ctrl+d")
    delay = program.panel(program.window("Tempori - Delay"), "Delay Calc")
    key("ctrl+a")
    xdotool("type", "--delay", 20, "120")
    key("Return", "Tab", "ctrl+a")
    xdotool("type", "--delay", 20, "5.333")
    key("Return")
    field_texts(program, delay, {"Delay": "375.02", "Tempo": "120"})

    key("alt+m")
    key("--delay", 50, "Down", "Down", "Down", "Down", "Return")
    program.panel(program.window("Tempori - Time Code"), "Time Code Calc")

    key("F10")
    key("--delay", 50, "Down", "Down", "Down", "Return")
    program.window("About Box")
    key("Escape")
    program.gone("About Box")


def typed_in_german(program, window):
    """The numbers of every module, typed and shown as in the C locale."""
    cases = [("ctrl+n", "Note Length Calc", "Triplet quarter", "333.33", {"Tempo": "120.00"}),
             ("ctrl+n", "Note Length Calc", "Tempo", "93.75", {"Quarter": "640.00", "Whole": "2560.00"}),
             ("ctrl+l", "Loop/Sample Calc", "Seconds", "1.5", {"BPM": "160.00", "Samples": "66150"}),
             ("ctrl+t", "Time Code Calc", "Seconds, first time code", "2.5e1", {"Seconds, result": "25"}),
             ("ctrl+p", "Patch Change Calc", "0 based", "74.9", {"1 based": "75", "Octal": "B 23"}),
             ("ctrl+s", "Time Stretch Calc", "Target Tempo", "96.5", {"Stretch": "124.35"})]
    for shortcut, panel_name, field, typed, expected in cases:
        key(shortcut)
        panel = program.panel(window, panel_name)
        type_into(program.field(panel, field), typed)
        field_texts(program, panel, expected)
    # A comma between digits is the decimal mark too; results keep their point.
    for shortcut, panel_name, field, typed, expected in [
            ("ctrl+d", "Delay Calc", "Beat Frequency", "5,333", {"Delay": "375.02"}),
            ("ctrl+n", "Note Length Calc", "Tempo", "128,5", {"Quarter": "466.93"})]:
        key(shortcut)
        panel = program.panel(window, panel_name)
        type_into(program.field(panel, field), typed)
        field_texts(program, panel, expected)
    key("ctrl+f")
    panel = program.panel(window, "Note Frequency Calc")
    program.choose(program.field(panel, "MIDI note"), 70, " 69   A4")
    field_texts(program, panel, {"Fundamental": "440.00", "Overtone at index": "3960.00"})


def stays_where_put(program, title):
    """Moved by the window manager, the window keeps its place through every module switch."""
    xdotool("windowmove", "--sync", x_window(title), 300, 200)
    corner = wait_for("the window to move", lambda: (lambda c: c if c[0] >= 300 else None)(
        content_corner(program.window(title))))
    for shortcut, module in [("ctrl+l", "Loop/Sample"), ("ctrl+d", "Delay"), ("ctrl+s", "Time Stretch"),
                             ("ctrl+t", "Time Code"), ("ctrl+p", "Patch Change"), ("ctrl+f", "Note Frequency"),
                             ("ctrl+b", "File Tempo"), ("ctrl+n", "Note Length")]:
        key(shortcut)
        moved_to = content_corner(program.window(f"Tempori - {module}"))
        if moved_to != corner:
            fail(f"switching to {module} moved the window from {corner} to {moved_to}")
    return corner


def x_property(window, name):
    screen = display.Display()
    value = screen.create_resource_object("window", int(window)).get_full_property(
        screen.intern_atom(name), X.AnyPropertyType)
    return list(value.value) if value else []


def calculator_windows():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tempori - "],
                          capture_output=True, text=True).stdout.split()


def new_windows_under_the_manager(program, title):
    """A new window opens down and right by the first one's title bar, the window manager offers
    no maximise button, and Ctrl+W closes the window it is pressed in."""
    first = x_window(title)
    top_border = x_property(first, "_NET_FRAME_EXTENTS")[2]
    if top_border < 10:
        fail(f"the window manager draws no title bar above the window: {top_border}")
    maximise = [display.Display().intern_atom(f"_NET_WM_ACTION_MAXIMIZE_{way}") for way in ("HORZ", "VERT")]
    if any(action in maximise for action in x_property(first, "_NET_WM_ALLOWED_ACTIONS")):
        fail("the window manager offers to maximise the window")
    corner = content_corner(program.window(title))
    key("ctrl+shift+n")
    second = wait_for("a second window", lambda: next((w for w in calculator_windows() if w != first), None))
    expected = (corner[0] + top_border, corner[1] + top_border)
    if not poll(lambda: content_corner(program.window("Tempori - Note Length")) == expected, 5):
        fail(f"the new window is not at {expected}, down and right of {corner} by {top_border}: "
             f"{content_corner(program.window('Tempori - Note Length'))}")
    xdotool("windowfocus", "--sync", second)
    key("ctrl+w")
    wait_for("Ctrl+W to close the new window", lambda: calculator_windows() == [first])
    program.focus(title)


# Font sizes and colour schemes of qt6ct: the defaults of the big desktops, and the ends of the range.
DESKTOPS = [(11, "darker.conf"), (8, None), (16, "darker.conf")]


def main(path):
    locales = make_german_locale()
    with window_manager():
        for points, colours in DESKTOPS:
            environment = desktop(points, colours, locales)
            with Program(path, environment) as program:
                title = "Tempori - Note Length"
                window = program.window(title)
                program.focus(title)
                expect_three_menus(window)
                if poll(lambda: panel_pixels_problem(content_corner(window)) is None, 10) is None:
                    fail(f"at {points} points: {panel_pixels_problem(content_corner(window))}")
                if points == 11:
                    keyboard_only(program, window)
                    typed_in_german(program, window)
                    new_windows_under_the_manager(program, "Tempori - Note Frequency")
                else:
                    corner = stays_where_put(program, title)
                    problem = panel_pixels_problem(corner)
                    if problem:
                        fail(f"at {points} points after moving: {problem}")
                key("ctrl+q")
                program.wait_exit(0)
    print("e2e desktop: passed")


if __name__ == "__main__":
    main(sys.argv[1])
