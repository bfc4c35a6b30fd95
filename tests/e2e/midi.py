"""MIDI in the real program: a note and a program change played on a fake keyboard on a private
JACK server show in Note Frequency Calc and Patch Change Calc, and a program typed in goes out to
the keyboard. Arguments: the program and the fake keyboard (tests/midi/FakeKeyboardTool.cpp)."""

import contextlib
import fcntl
import os
import subprocess
import sys

from tempori import Program, fail, field_texts, key, poll, type_into, wait_for

# Shared with the MIDI tests of tests/midi: JACK servers on one machine get in each other's way.
LOCK = "/tmp/tempori-tests-jack.lock"


@contextlib.contextmanager
def jack_server():
    """A private JACK server on the dummy driver, the default one of this process and its children."""
    with open(LOCK, "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        name = f"tempori-e2e-{os.getpid()}"
        os.environ["JACK_DEFAULT_SERVER"] = name
        server = subprocess.Popen(["jackd", "-n", name, "--no-realtime", "-d", "dummy", "-r", "48000", "-p", "256"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            # jack_lsp answers only once the server takes clients.
            wait_for("the JACK server", lambda: server.poll() is None and subprocess.run(
                ["jack_lsp", "-s", name], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
            yield
        finally:
            server.terminate()
            server.wait()


class Keyboard:
    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            fail("the fake keyboard did not start")

    def send(self, *data):
        self.process.stdin.write("send " + " ".join(f"{byte:02x}" for byte in data) + "\n")
        self.process.stdin.flush()

    def received(self):
        self.process.stdin.write("received\n")
        self.process.stdin.flush()
        return list(iter(lambda: self.process.stdout.readline().strip(), "end"))

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def sent_until(keyboard, data, condition):
    """Plays the bytes until the condition holds: what is played before the program's port is
    connected is lost, so the first event is repeated until one gets through."""
    def once():
        keyboard.send(*data)
        return condition()
    return wait_for(f"the program to take {data}", once)


def typed_until(program, panel, keyboard, typed, heard):
    """Types the program number until the keyboard hears it: on a loaded machine a JACK cycle
    that runs late can drop an event between two programs, so an entry that is lost is typed
    again; each entry sends one program change."""
    def once():
        type_into(program.field(panel, "0 based"), typed)
        field_texts(program, panel, {"1 based": str(int(typed) + 1)})
        return poll(lambda: heard in keyboard.received(), 2.0)
    return wait_for(f"the keyboard to hear '{heard}'", once)


def main(program_path, keyboard_path):
    if os.path.exists("/dev/snd/seq"):
        print("skipped: this machine has an ALSA sequencer, where the program listens instead of JACK")
        sys.exit(77)
    with jack_server():
        keyboard = Keyboard(keyboard_path)
        with Program(program_path) as program:
            program.window("Tempori - Note Length")
            program.focus("Tempori - Note Length")

            key("ctrl+f")
            panel = program.panel(program.window("Tempori - Note Frequency"), "Note Frequency Calc")
            fundamental = program.field(panel, "Fundamental")
            sent_until(keyboard, (0x90, 69, 100), lambda: fundamental.queryText().getText(0, -1) == "440.00")
            keyboard.send(0x90, 60, 100)
            field_texts(program, panel, {"Fundamental": "261.63", "Seventh overtone": "2093.00"})
            note = program.field(panel, "MIDI note")
            wait_for("the note menu to show ' 60   C4'", lambda: note.description == " 60   C4")

            key("ctrl+p")
            panel = program.panel(program.window("Tempori - Patch Change"), "Patch Change Calc")
            keyboard.send(0xC0, 5)
            field_texts(program, panel, {"0 based": "5", "1 based": "6", "Octal": "A 16"})
            typed_until(program, panel, keyboard, "10", "c0 0a")

            key("ctrl+q")
            program.wait_exit(0)
        keyboard.close()
    print("e2e midi: passed")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
