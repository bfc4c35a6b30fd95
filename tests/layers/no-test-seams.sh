#!/usr/bin/env bash
# The programs given hold none of the platform's test seams (platform/testing/Testing.h): nm
# lists their own symbols, main among them, and no seam.
set -u
seams='SetTestClock|AdvanceTestClock|UseRealClock|GetBitmapCalls|UseMediaModule|UseMidiModule|UseHeaderLengths|WidgetOf|WidgetAccess|WritePng|RunUntilIdle|RunOneMessage|test_clock|get_bitmap_calls'
status=0
for program in "$@"; do
  symbols=$(nm -C "$program") || { echo "FAIL: nm cannot read $program" >&2; exit 1; }
  grep -qE ' T main$' <<<"$symbols" || { echo "FAIL: $program has no symbol table to check" >&2; exit 1; }
  found=$(grep -wE "$seams" <<<"$symbols")
  if [ -n "$found" ]; then
    echo "FAIL: $program holds test seams:" >&2
    echo "$found" >&2
    status=1
  fi
done
exit $status
