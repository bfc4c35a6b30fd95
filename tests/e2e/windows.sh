#!/usr/bin/env bash
# The real program with ten windows, each switched to a module by its own shortcut, closed one by
# one in a mixed order: it keeps running until the last closes and then ends cleanly (in the
# sanitizer build that includes no leak found at exit).
set -u
program=$1
module_table=$2
. "$(dirname "$0")/x11.sh"
start_x11

# Every module of the program's table: its shortcut and its title.
keys=()
titles=()
while IFS=$'\t' read -r _ shortcut title _; do
  keys+=("ctrl+${shortcut,,}")
  titles+=("$title")
done < <("$module_table")
[ ${#keys[@]} -gt 0 ] || fail "no module table from $module_table"

"$program" & APP_PID=$!
wait_windows "^Tempori - Note Length$"
windows=("$(xdotool search --onlyvisible --name "^Tempori - " | head -1)")
for i in $(seq 1 9); do
  xdotool windowfocus --sync "${windows[-1]}"
  xdotool key ctrl+shift+n
  wait_windows "^Tempori - " $((i + 1))
  new=$(xdotool search --onlyvisible --name "^Tempori - " | grep -v -x -F "$(printf '%s\n' "${windows[@]}")" | head -1)
  [ -n "$new" ] || fail "window $i did not open"
  windows+=("$new")
done

for i in "${!windows[@]}"; do
  module=$((i % ${#keys[@]}))
  xdotool windowfocus --sync "${windows[i]}"
  xdotool key "${keys[module]}"
  for _ in $(seq 100); do
    [ "$(xdotool getwindowname "${windows[i]}")" = "${titles[module]}" ] && break
    sleep 0.1
  done
  [ "$(xdotool getwindowname "${windows[i]}")" = "${titles[module]}" ] ||
    fail "window $i shows '$(xdotool getwindowname "${windows[i]}")', not ${titles[module]}"
done

order=(3 7 0 9 5 1 8 2 6 4)
for n in "${!order[@]}"; do
  close_window "${windows[${order[n]}]}"
  left=$((9 - n))
  [ "$left" -eq 0 ] && break
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name "^Tempori - " 2>/dev/null | wc -l)" -eq "$left" ] && break
    sleep 0.1
  done
  [ "$(xdotool search --onlyvisible --name "^Tempori - " 2>/dev/null | wc -l)" -eq "$left" ] ||
    fail "after closing window ${order[n]}, not $left windows left"
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with $left windows open"
done
wait_exit 0
echo "e2e windows: passed"
