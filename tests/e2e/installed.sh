#!/usr/bin/env bash
# `cmake --install` into a private prefix puts every file in its freedesktop place, and the
# installed program, started from elsewhere, finds and draws its images there and imports a file
# through its media module.
set -u
build=$1
here=$(dirname "$0")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
prefix=$(mktemp -d /tmp/tempori-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "the install failed"
for file in bin/tempori share/tempori/images/metalback.jpg share/tempori/images/calc.jpg \
            share/icons/hicolor/16x16/apps/tempori.png share/icons/hicolor/32x32/apps/tempori.png \
            share/applications/tempori.desktop share/metainfo/tempori.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
compgen -G "$prefix/lib*/tempori/tempori_media.so" >/dev/null || fail "the media module is not installed"
for size in 16 32; do
  identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/tempori.png" | grep -qx "${size}x${size}" ||
    fail "the ${size}x${size} icon has another size"
done

entry="$prefix/share/applications/tempori.desktop"
for line in "Name=Tempori" "Comment=A Musicians Calculator" "Icon=tempori" "Categories=AudioVideo;Audio;Music;" \
            "MimeType=audio/aiff;audio/x-aiff;audio/x-mpeg;audio/wav;audio/x-wav;audio/riff;audio/x-riff;"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry has no line $line"
done
grep -q "<summary>A Musicians Calculator</summary>" "$prefix/share/metainfo/tempori.metainfo.xml" ||
  fail "the AppStream file has another summary"
[ "$(grep -c "<mimetype>audio/" "$prefix/share/metainfo/tempori.metainfo.xml")" -eq 7 ] ||
  fail "the AppStream file does not list the seven audio types"

bash "$here/artwork.sh" "$prefix/bin/tempori" || fail "the installed program does not show its artwork"
bash "$here/import.sh" "$prefix/bin/tempori" || fail "the installed program does not import a file"
echo "e2e installed: passed"
