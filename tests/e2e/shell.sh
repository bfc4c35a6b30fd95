#!/usr/bin/env bash
# The real program in a real X window: start, module shortcut, new window, quit, close.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
start_x11

"$program" & APP_PID=$!
wait_windows "^Tempori - Note Length$"
wid=$(xdotool search --onlyvisible --name "^Tempori - Note Length$" | head -1)
geometry=$(xdotool getwindowgeometry "$wid")
echo "$geometry" | grep -q "Position: 20,20" || fail "the window is not at (20, 20): $geometry"
echo "$geometry" | grep -q "Geometry: 733x321" || fail "the window is not 733 x 321: $geometry"

xdotool windowfocus --sync "$wid"
xdotool key ctrl+l
wait_windows "^Tempori - Loop/Sample$"
xdotool key ctrl+shift+n
wait_windows "^Tempori - " 2
xdotool key ctrl+q
wait_exit 0

"$program" & APP_PID=$!
wait_windows "^Tempori - Note Length$"
close_window "$(xdotool search --onlyvisible --name "^Tempori - Note Length$" | head -1)"
wait_exit 0
echo "e2e shell: passed"
