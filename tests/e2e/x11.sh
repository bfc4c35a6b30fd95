# Helpers for driving the real program on a private X server. Source it, then call start_x11.

start_x11() {
  E2E_DIR=$(mktemp -d /tmp/tempori-e2e-XXXXXX)
  trap stop_x11 EXIT
  # Without -noreset the server resets when its last client leaves and refuses the next one
  # for a moment: a program started right after another would fail to connect.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$E2E_DIR/display" 2>"$E2E_DIR/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$E2E_DIR/display" ] && break
    sleep 0.1
  done
  [ -s "$E2E_DIR/display" ] || fail "the X server did not start"
  export DISPLAY=":$(cat "$E2E_DIR/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$E2E_DIR"
  # Without a session bus a program on this display would start one of its own that outlives
  # the test; a script that needs one runs under dbus-run-session, which sets its own.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  # In the sanitizer build the real program runs without the leak check; the in-process tests
  # check the program's own code for leaks. On a display, Qt's accessibility bridge starts Qt's
  # D-Bus thread, whose own data the check now and then reports at exit, with a stack that stops
  # at Qt's first frame and so cannot be told from the program's leaks by a suppression.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

stop_x11() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$E2E_DIR"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to ten seconds until COUNT windows have a name matching PATTERN.
wait_windows() {
  local pattern=$1 count=${2:-1}
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | wc -l)" -ge "$count" ] && return 0
    sleep 0.1
  done
  fail "no $count visible window(s) named '$pattern'"
}

# Waits up to ten seconds for the program to end and checks its exit status.
wait_exit() {
  local expected=$1
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "the program is still running"
  wait "$APP_PID"
  local status=$?
  APP_PID=
  [ "$status" -eq "$expected" ] || fail "the program ended with status $status, not $expected"
}

# Asks a window to close as a window manager's close button does, until it has gone: under load
# Qt now and then drops a close request that arrives right after a popup or another window closed.
close_window() {
  for _ in 1 2 3 4 5; do
    request_close "$1"
    for _ in $(seq 20); do
      xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
      sleep 0.1
    done
  done
}

request_close() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
protocols, delete = d.intern_atom("WM_PROTOCOLS"), d.intern_atom("WM_DELETE_WINDOW")
w.send_event(protocol.event.ClientMessage(window=w, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
PY
}
