# A private JACK server on the dummy driver for the real program. Source it after x11.sh and call
# start_jack after start_x11; stop_x11 stops it too. JACK servers on one machine get in each
# other's way, so this one waits for the lock that the MIDI tests take as well.

start_jack() {
  exec 9>>/tmp/tempori-tests-jack.lock
  flock 9
  export JACK_DEFAULT_SERVER="tempori-e2e-$$"
  jackd -n "$JACK_DEFAULT_SERVER" --no-realtime -d dummy -r 48000 -p 256 >"$E2E_DIR/jackd.log" 2>&1 9>&- &
  JACK_PID=$!
  trap 'stop_jack; stop_x11' EXIT
  # jack_lsp answers only once the server takes clients.
  for _ in $(seq 100); do
    jack_lsp >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the JACK server did not start"
}

stop_jack() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  kill "$JACK_PID" 2>/dev/null
  wait "$JACK_PID" 2>/dev/null
}

# The ports whose names match the pattern.
jack_ports() {
  jack_lsp 2>/dev/null | grep -E "$1"
}

# Waits up to ten seconds until COUNT ports match the pattern.
wait_jack_ports() {
  local pattern=$1 count=$2
  for _ in $(seq 100); do
    [ "$(jack_ports "$pattern" | wc -l)" -ge "$count" ] && return 0
    sleep 0.1
  done
  fail "no $count JACK port(s) matching '$pattern'"
}
