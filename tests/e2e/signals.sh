#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the real program as "Quit" does: with two windows open, it
# ends with status 0 (so every window was closed and its JACK client with it) and its ports are
# gone from the server.
set -u
# Job control, so the program is not started with SIGINT ignored as a script's background job is.
set -m
program=$1
. "$(dirname "$0")/x11.sh"
. "$(dirname "$0")/jack.sh"
start_x11
if [ -e /dev/snd/seq ]; then
  echo "skipped: this machine has an ALSA sequencer, where the program listens instead of JACK"
  exit 77
fi
start_jack

for signal in TERM INT HUP; do
  "$program" 9>&- & APP_PID=$!
  wait_windows "^Tempori - Note Length$"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Tempori - Note Length$" | head -1)"
  xdotool key ctrl+shift+n
  wait_windows "^Tempori - " 2
  wait_jack_ports "^Tempori-[0-9]+:MIDI In$" 2
  kill -s "$signal" "$APP_PID"
  wait_exit 0
  [ -z "$(jack_ports "^Tempori")" ] || fail "SIG$signal left the ports $(jack_ports "^Tempori" | tr '\n' ' ')"
done
echo "e2e signals: passed"
