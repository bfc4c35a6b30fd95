#!/usr/bin/env bash
# The installed tempori-tempo, started from elsewhere with no display, finds its media module
# and reads a loop of four bars at 120 BPM as the loop it is, and writes its attribute.
set -u
tool=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d /tmp/tempori-tempo-XXXXXX)
trap 'rm -rf "$work"' EXIT

# A click on every beat, louder on the first of each bar: 4 bars at 120 BPM last 8 s.
click="(0.4+0.4*eq(mod(floor(t/0.5)\\,4)\\,0))*(2*random(0)-1)*exp(-400*mod(t\\,0.5))"
ffmpeg -nostdin -v error -f lavfi -i "aevalsrc='$click':s=44100:d=8" -ac 2 "$work/loop.wav" ||
  fail "ffmpeg made no loop"
cd /
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tool" --tsv --attribute "$work/loop.wav" 2>"$work/err")
status=$?
[ "$status" -eq 0 ] || fail "the tool ended with status $status: $(cat "$work/err")"
row=$(sed -n 2p <<<"$out")
[[ "$row" =~ ^"$work/loop.wav"$'\t'[0-9]+\.[0-9][0-9]$'\t'loop$'\t'4$'\t'120\.00$'\t'$ ]] ||
  fail "the tool printed: $out"
value=$(getfattr --only-values -n user.BPM "$work/loop.wav" | od -An -tx1 | tr -d ' \n')
# 120.00 as a little-endian float.
[ "$value" = "0000f042" ] || fail "the BPM attribute holds '$value', not 120 as a float"
[ "$(cat "$work/err")" = "tempori-tempo: $work/loop.wav: attribute written: 120.00" ] ||
  fail "the tool said: $(cat "$work/err")"
echo "e2e tempo-tool: passed"
