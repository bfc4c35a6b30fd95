#!/usr/bin/env bash
# `cpack -G DEB` makes a package whose dependencies come from the program's own libraries, and
# unpacked into a scratch root it is a whole installed tree.
set -u
build=$1
here=$(dirname "$0")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d /tmp/tempori-package-XXXXXX)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = tempori ] || fail "the package has another name"
[ "$(dpkg-deb -f "$deb" Version)" = "0.7.7~beta" ] || fail "the package has another version"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libavformat59 libavcodec59 libavutil57 \
               librtmidi6 fonts-dejavu-core; do
  grep -qE "(^|, )${package//+/\\+}( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
bash "$here/installed-tree.sh" "$root/usr" || exit 1
echo "e2e package: passed"
