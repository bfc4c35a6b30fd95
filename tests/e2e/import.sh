#!/usr/bin/env bash
# The real program imports a file chosen by typing its path into the real file dialog, and writes
# the tempo as the file's BPM attribute.
set -u
program=$1
fixtures="$(cd "$(dirname "$0")/../fixtures" && pwd)"
. "$(dirname "$0")/x11.sh"
start_x11
# The dialog keeps its own settings: not in the user's home.
export HOME="$E2E_DIR" XDG_CONFIG_HOME="$E2E_DIR/config"

name="it's a \"take\" 1.wav"
file="$E2E_DIR/$name"
cp "$fixtures/wav-s16.wav" "$file"
checksum=$(sha256sum <"$file")

"$program" & APP_PID=$!
wait_windows "^Tempori - Note Length$"
wid=$(xdotool search --onlyvisible --name "^Tempori - Note Length$" | head -1)
xdotool windowfocus --sync "$wid"
xdotool key ctrl+o
wait_windows "^Tempori - Loop/Sample$"
wait_windows "^Open$"
dialog=$(xdotool search --onlyvisible --name "^Open$" | head -1)
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$file"
xdotool key Return
wait_windows "^it's a \"take\" 1\.wav$"

# "Write BPM Attribute", at (45, 258, 160, 278) on the panel below the 19-pixel menu bar of the
# window at (20, 20).
xdotool mousemove 122 307 click 1
value=""
for _ in $(seq 100); do
  value=$(getfattr --only-values -n user.BPM "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n')
  [ -n "$value" ] && break
  sleep 0.1
done
# 2400.00 BPM, the tempo of one bar in 0.1 s, as a little-endian float.
[ "$value" = "00001645" ] || fail "the BPM attribute holds '$value', not 2400 as a float"
type=$(getfattr --only-values -n user.BPM.type "$file" 2>/dev/null)
[ "$type" = "FLOT" ] || fail "the BPM attribute's type is '$type', not FLOT"
[ "$(sha256sum <"$file")" = "$checksum" ] || fail "the file's content changed"

xdotool key --window "$wid" ctrl+q
wait_exit 0
echo "e2e import: passed"
