#!/usr/bin/env bash
# `cmake --install` into a private prefix makes a whole installed tree.
set -u
build=$1
here=$(dirname "$0")
prefix=$(mktemp -d /tmp/tempori-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: the install failed" >&2; exit 1; }
bash "$here/installed-tree.sh" "$prefix" || exit 1
bash "$here/../layers/no-test-seams.sh" "$prefix/bin/tempori" "$prefix/bin/tempori-tempo" || exit 1
echo "e2e installed: passed"
