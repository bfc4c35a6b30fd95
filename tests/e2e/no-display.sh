#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line and ends with status
# 1, without a core dump: nothing set, and a display that does not exist.
set -u
program=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for display in "" ":9999"; do
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>"$errors" </dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "with DISPLAY='$display' the program ended with status $status, not 1: $(cat "$errors")"
  [ "$(wc -l <"$errors")" -eq 1 ] || fail "with DISPLAY='$display' stderr is not one line: $(cat "$errors")"
  grep -q "^tempori: no display could be opened" "$errors" || fail "with DISPLAY='$display' stderr says: $(cat "$errors")"
done
echo "e2e no-display: passed"
