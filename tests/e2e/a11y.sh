#!/usr/bin/env bash
# Runs an end-to-end test script on a private X server inside a private D-Bus session, whose
# accessibility bus lets the script read the program's windows: a11y.sh SCRIPT ARGUMENTS...
# pyatspi belongs to Debian's own python3, which need not be the first one on PATH.
set -u
. "$(dirname "$0")/x11.sh"
start_x11
export E2E_DIR
PYTHONPATH="$(dirname "$0")" dbus-run-session -- /usr/bin/python3 "$@" 2> >(grep -v "^dbus-daemon\[\|^SpiRegistry daemon is running" >&2)
exit $?
