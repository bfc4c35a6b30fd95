"""File Tempo Calc in the real program, as the user of a loop meets it: a four-bar loop at 128
BPM opened in the file dialog reads 128.00 and 4 bars, another bar count gives its tempo, Write
Tag puts the tempo into the file's own tag with its audio unchanged, and To Loop/Sample imports
the file there with the same bars."""

import os
import subprocess
import sys

from tempori import Program, click, field_texts, fail, find, key, poll, type_into, wait_for, xdotool

# A kick on beats 1 and 3, a snare on 2 and 4 and a hi-hat on every eighth, at 128 BPM.
BEAT = "(60/128)"
IN_BEAT = f"mod(t\\,{BEAT})"
DRUMS = (f"0.8*if(eq(mod(floor(t/{BEAT})\\,2)\\,0)\\,sin(2*PI*55*{IN_BEAT})*exp(-25*{IN_BEAT})\\,"
         f"(2*random(0)-1)*0.5*exp(-40*{IN_BEAT}))+0.2*(2*random(1)-1)*exp(-200*mod(t\\,{BEAT}/2))")


def output(*words):
    return subprocess.run(words, capture_output=True, text=True, check=True).stdout


def decoded_md5(path):
    return output("ffmpeg", "-nostdin", "-v", "error", "-i", path, "-map", "0:a", "-f", "md5", "-")


def probed_tempo(path):
    return output("ffprobe", "-v", "error", "-show_entries", "format_tags=BPM", "-of", "default=nw=1:nk=1",
                  path).strip()


def x_window(name):
    return poll(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                                       capture_output=True, text=True).stdout.split(), 30)


def main(path):
    directory = os.environ["E2E_DIR"]
    loop = os.path.join(directory, "four bars.flac")
    subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", f"aevalsrc='{DRUMS}':s=44100:d=7.5",
                    "-ac", "2", loop], check=True)
    audio = decoded_md5(loop)
    # The dialog keeps its own settings: not in the user's home.
    with Program(path, env={"HOME": directory, "XDG_CONFIG_HOME": os.path.join(directory, "config")}) as program:
        program.window("Tempori - Note Length")
        program.focus("Tempori - Note Length")
        key("ctrl+b")
        window = program.window("Tempori - File Tempo")
        panel = program.panel(window, "File Tempo Calc")
        click(find(panel, "Open audio file"))
        dialog = x_window("Open")
        if not dialog:
            fail("no file dialog")
        xdotool("windowfocus", "--sync", dialog[0])
        xdotool("type", "--delay", 20, loop)
        key("Return")
        field_texts(program, panel, {"Number of Bars": "4", "Loop BPM": "128.00"})
        detected = float(program.field(panel, "Detected").queryText().getText(0, -1))
        if abs(detected - 128) > 1.28:
            fail(f"the detected tempo is {detected}, not 128 within 1 %")

        program.focus("Tempori - File Tempo")
        type_into(program.field(panel, "Number of Bars"), "8")
        field_texts(program, panel, {"Loop BPM": "256.00"})
        type_into(program.field(panel, "Number of Bars"), "4")
        field_texts(program, panel, {"Loop BPM": "128.00"})

        click(find(panel, "Write Tag"))
        wait_for("the tag to hold 128.00", lambda: probed_tempo(loop) == "128.00")
        if decoded_md5(loop) != audio:
            fail("the audio changed with the tag")

        click(find(panel, "To Loop/Sample"))
        window = program.window("four bars.flac")
        loop_panel = program.panel(window, "Loop/Sample Calc")
        field_texts(program, loop_panel, {"Number of Bars": "4", "BPM": "128.00", "Seconds": "7.50"})
        key("ctrl+q")
        program.wait_exit()
    print("e2e filetempo: passed")


if __name__ == "__main__":
    main(sys.argv[1])
