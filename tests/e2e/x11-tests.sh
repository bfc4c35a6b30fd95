#!/usr/bin/env bash
# Runs a test program on a private X server without a window manager, where a window is exposed
# as soon as it is mapped: x11-tests.sh PROGRAM ARGUMENTS...
set -u
. "$(dirname "$0")/x11.sh"
start_x11
"$@"
