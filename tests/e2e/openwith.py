"""Open with Tempori, as a file manager runs it: the installed desktop entry's Exec line with %F
given a folder and a file opens the window on File Tempo Calc with the folder's audio files (its
hidden one left out) and the file listed."""

import os
import shlex
import subprocess
import sys

from tempori import Program, fail, find, key, wait_for


def exec_words(entry, program, files):
    with open(entry, encoding="utf-8") as desktop:
        line = next(line for line in desktop if line.startswith("Exec="))
    words = []
    for word in shlex.split(line[len("Exec="):].strip()):
        if word == "%F":
            words.extend(files)
        elif word == "tempori":
            words.append(program)
        else:
            words.append(word)
    return words


def main(path, entry):
    directory = os.environ["E2E_DIR"]
    folder = os.path.join(directory, "loops")
    os.makedirs(os.path.join(folder, "more"))
    made = [os.path.join(folder, "a.wav"), os.path.join(folder, "more", "b.flac"), os.path.join(folder, ".hidden.wav"),
            os.path.join(directory, "single.wav")]
    for file in made:
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                        "aevalsrc=sin(2*PI*55*t)*exp(-25*mod(t\\,0.5)):s=44100:d=4", file], check=True)
    words = exec_words(entry, path, [folder, made[3]])
    with Program(words[0], args=words[1:], env={"HOME": directory}) as program:
        window = program.window("Tempori - File Tempo")
        panel = program.panel(window, "File Tempo Calc")
        files = wait_for("the list of files", lambda: find(panel, "Files"))
        rows = wait_for("three rows", lambda: files.queryTable().nRows == 3 or None)
        if not rows:
            fail("the list does not hold three rows")
        names = [files.queryTable().getAccessibleAt(row, 0).name for row in range(3)]
        if names != ["a.wav", "b.flac", "single.wav"]:
            fail(f"the list holds {names}")
        key("ctrl+q")
        program.wait_exit()
    print("e2e openwith: passed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
