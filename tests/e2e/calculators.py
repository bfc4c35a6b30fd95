"""The calculators of the real program as a user meets them: typing into fields and pressing
Enter, clicking radio buttons and pop-up menus, the module shortcuts, the about box and Quit,
all read back through the accessibility tree."""

import subprocess
import sys

import pyatspi

from tempori import Program, click, fail, field_texts, find, key, showing, type_into, wait_for, xdotool

# The "Modules" labels, which name the panels, from the program's module table.
PANELS = [line.split("\t")[0] for line in
          subprocess.run([sys.argv[2]], capture_output=True, text=True, check=True).stdout.splitlines()]


def switch(program, shortcut, title, panel_name, size):
    """Switches module with its shortcut: the window takes the module's title and size, and only
    the module's panel is shown. Returns the panel."""
    key(shortcut)
    window = program.window(title)
    panel = program.panel(window, panel_name)
    others = [name for name in PANELS if name != panel_name and showing(find(window, name, "filler"))]
    if others:
        fail(f"{', '.join(others)} still shown beside {panel_name}")
    wait_for(f"the window to be {size[0]} x {size[1]}", lambda: (lambda box: (box.width, box.height) == size)(
        window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
    return panel


def note_length(program, window):
    panel = program.panel(window, "Note Length Calc")
    type_into(program.field(panel, "Tempo"), "120")
    field_texts(program, panel, {"Whole": "2000.00", "Dotted quarter": "750.00", "Triplet eighth": "166.67",
                                 "Sixty-fourth": "31.25"})
    # A length typed in gives the tempo; the others follow it, and the typed text stays.
    type_into(program.field(panel, "Quarter"), "250")
    field_texts(program, panel, {"Tempo": "240.00", "Whole": "1000.00", "Quarter": "250", "Half": "500.00"})


def loop_sample(program):
    panel = switch(program, "ctrl+l", "Tempori - Loop/Sample", "Loop/Sample Calc", (383, 321))
    type_into(program.field(panel, "BPM"), "120")
    field_texts(program, panel, {"Samples": "88200", "Bytes": "352800", "Seconds": "2.00"})
    program.choose(program.field(panel, "Sample Rate"), 3, "48 kHz")
    field_texts(program, panel, {"Samples": "96000", "Bytes": "384000"})
    click(program.field(panel, "Mono"))
    field_texts(program, panel, {"Bytes": "192000"})
    click(program.field(panel, "One bar more"))
    field_texts(program, panel, {"Number of Bars": "2", "BPM": "240.00"})


def two_inputs(program):
    panel = switch(program, "ctrl+d", "Tempori - Delay", "Delay Calc", (331, 321))
    type_into(program.field(panel, "Tempo"), "100")
    field_texts(program, panel, {"Delay": "600.00"})
    type_into(program.field(panel, "Beat Frequency"), "0")
    field_texts(program, panel, {"Delay": "---"})

    panel = switch(program, "ctrl+s", "Tempori - Time Stretch", "Time Stretch Calc", (331, 321))
    type_into(program.field(panel, "Target Tempo"), "96")
    field_texts(program, panel, {"Stretch": "125.00"})


def time_code(program):
    panel = switch(program, "ctrl+t", "Tempori - Time Code", "Time Code Calc", (383, 321))
    type_into(program.field(panel, "Seconds, first time code"), "59")
    type_into(program.field(panel, "Frames, first time code"), "29")
    type_into(program.field(panel, "Frames, second time code"), "1")
    field_texts(program, panel, {"Hours, result": "0", "Minutes, result": "1", "Seconds, result": "0",
                                 "Frames, result": "0"})
    # The operation alone does not recompute; the next Enter does.
    click(program.field(panel, "Subtract"))
    type_into(program.field(panel, "Frames, second time code"), "30")
    field_texts(program, panel, {"Minutes, result": "0", "Seconds, result": "58", "Frames, result": "29"})


def patch_change(program):
    panel = switch(program, "ctrl+p", "Tempori - Patch Change", "Patch Change Calc", (331, 321))
    type_into(program.field(panel, "0 based"), "10")
    field_texts(program, panel, {"1 based": "11", "Octal": "A 23"})
    type_into(program.field(panel, "Octal"), "b 23")
    field_texts(program, panel, {"0 based": "74", "1 based": "75"})


def note_frequency(program):
    panel = switch(program, "ctrl+f", "Tempori - Note Frequency", "Note Frequency Calc", (331, 321))
    note = program.field(panel, "MIDI note")
    program.choose(note, 70, " 69   A4")
    field_texts(program, panel, {"Fundamental": "440.00", "Seventh overtone": "3520.00",
                                 "Overtone at index": "3960.00"})


def about_box(program, window):
    """"About Tempori..." from the File menu; a click on the box away from its address closes it."""
    click(find(window, "File", "menu item"))
    click(wait_for("the item 'About Tempori...' to show", lambda: (lambda item: item if showing(item) else None)(
        find(window, "About Tempori...", "menu item"))))
    box = program.window("About Box").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", box.x + 20, box.y + box.height // 2, "click", 1)
    program.gone("About Box")


def main(path):
    with Program(path) as program:
        window = program.window("Tempori - Note Length")
        program.focus("Tempori - Note Length")
        note_length(program, window)
        loop_sample(program)
        two_inputs(program)
        time_code(program)
        patch_change(program)
        note_frequency(program)
        # Back on Note Length from a shorter module: full size again, the lengths as they were.
        panel = switch(program, "ctrl+n", "Tempori - Note Length", "Note Length Calc", (733, 321))
        field_texts(program, panel, {"Tempo": "240.00", "Quarter": "250"})
        about_box(program, window)
        program.focus("Tempori - Note Length")
        key("ctrl+q")
        program.wait_exit(0)
    print("e2e calculators: passed")


if __name__ == "__main__":
    main(sys.argv[1])
