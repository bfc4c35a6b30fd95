#!/usr/bin/env bash
# The real program started away from the source tree finds its images (beside itself in the
# build, in the data directory once installed), draws them on a real X server, and shows the
# about box from the "File" menu.
set -u
program=$(realpath "$1")
images=$(realpath "$(dirname "$0")/../../images")
. "$(dirname "$0")/x11.sh"
start_x11

# The colour of one pixel of an image, as #RRGGBB.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
screenshot() { import -window root "$E2E_DIR/screen.png" && echo "$E2E_DIR/screen.png"; }

# Takes screenshots until CHECK (a function of the screenshot's path that prints what is wrong)
# prints nothing, for up to ten seconds; the window may still be painting.
until_shown() {
  local check=$1 problem
  for _ in $(seq 50); do
    problem=$($check "$(screenshot)")
    [ -z "$problem" ] && return 0
    sleep 0.2
  done
  fail "$problem"
}
mapped_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }

panel_drawn() {
  local screen_file=$1
  # The panel starts below the 19-pixel menu bar of the window at (20, 20).
  for point in "600 12" "150 296" "400 10"; do
    set -- $point
    want=$(pixel "$images/metalback.jpg" $(($1 % 262)) $(($2 % 241)))
    got=$(pixel "$screen_file" $((20 + $1)) $((39 + $2)))
    [ "$got" = "$want" ] || echo "panel pixel ($1, $2) is $got, not the background's $want"
  done
  # The title box's pattern: (8, 11) is a set bit (white), (6, 11) a clear one (amber).
  [ "$(pixel "$screen_file" 28 50)" = "#FFFFFF" ] || echo "the title box is not white at (8, 11)"
  [ "$(pixel "$screen_file" 26 50)" = "#FFCA00" ] || echo "the title box is not amber at (6, 11)"
}
about_drawn() {
  local screen_file=$1
  [ "$(pixel "$screen_file" $((491 + 150)) $((362 + 150)))" = "$(pixel "$images/calc.jpg" 150 150)" ] ||
    echo "the about box does not show its picture"
  [ "$(pixel "$screen_file" $((491 + 200)) $((362 + 287)))" = "#0000FF" ] || echo "the address is not underlined in blue"
}

(cd "$E2E_DIR" && exec "$program") & APP_PID=$!
wait_windows "^Tempori - Note Length$"
until_shown panel_drawn

# The "Port" menu's title is drawn as the others are, also once MIDI has been set up (after the
# first paint; here there is none): the window's first frame is its finished one.
darkest() { convert "$1" -crop "$2" -colorspace Gray -format '%[fx:int(255*minima)]' info:; }
sleep 1.5
screen_file=$(screenshot)
port=$(darkest "$screen_file" 30x17+126+21)
file=$(darkest "$screen_file" 30x17+24+21)
[ "$port" -le $((file + 16)) ] || fail "the Port menu's title is greyed: its darkest is $port, File's $file"

# "File", then "About Tempori..." once the menu is open.
menus_before=$(mapped_windows)
xdotool mousemove 40 29 click 1
for _ in $(seq 100); do
  [ "$(mapped_windows)" -gt "$menus_before" ] && break
  sleep 0.1
done
xdotool mousemove 100 115 click 1
wait_windows "^About Box$"
geometry=$(xdotool getwindowgeometry "$(xdotool search --onlyvisible --name "^About Box$" | head -1)")
echo "$geometry" | grep -q "Position: 491,362" || fail "the about box is not centred on 1280 x 1024: $geometry"
echo "$geometry" | grep -q "Geometry: 299x301" || fail "the about box is not 299 x 301: $geometry"
until_shown about_drawn

# A click beside the address hides the box; the program goes on until the last window closes.
xdotool mousemove $((491 + 20)) $((362 + 150)) click 1
for _ in $(seq 50); do
  [ -z "$(xdotool search --onlyvisible --name "^About Box$" 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name "^About Box$" 2>/dev/null)" ] || fail "a click did not hide the about box"
close_window "$(xdotool search --onlyvisible --name "^Tempori - Note Length$" | head -1)"
wait_exit 0

# At a scale of 2 the panel is drawn from the background made for twice the pixels, pixel for
# pixel, not from the plain one enlarged.
panel_drawn_twice_as_fine() {
  local screen_file=$1
  for point in "150 296" "400 10" "600 60"; do
    set -- $point
    want=$(pixel "$images/metalback@2x.jpg" $((2 * ($1 % 262) + 1)) $((2 * ($2 % 241) + 1)))
    got=$(pixel "$screen_file" $((2 * (20 + $1) + 1)) $((2 * (39 + $2) + 1)))
    [ "$got" = "$want" ] || echo "panel pixel ($1, $2) at scale 2 is $got, not the fine background's $want"
  done
}
(cd "$E2E_DIR" && QT_SCALE_FACTOR=2 exec "$program") & APP_PID=$!
wait_windows "^Tempori - Note Length$"
until_shown panel_drawn_twice_as_fine
close_window "$(xdotool search --onlyvisible --name "^Tempori - Note Length$" | head -1)"
wait_exit 0
echo "e2e artwork: passed"
