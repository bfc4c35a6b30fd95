#!/usr/bin/env bash
# An installed tree under PREFIX has every file in its freedesktop place, its man pages read
# without a warning, and the installed program, started from elsewhere, finds and draws its
# images there and imports a file through its media module; the installed tempori-tempo reads a
# file through the same module without a display.
set -u
prefix=$1
here=$(dirname "$0")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

id=org.example.tempori
for file in bin/tempori bin/tempori-tempo share/tempori/images/metalback.jpg share/tempori/images/calc.jpg \
            share/tempori/images/metalback@2x.jpg share/tempori/images/calc@2x.jpg \
            share/icons/hicolor/scalable/apps/$id.svg share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/man/man1/tempori.1.gz share/man/man1/tempori-tempo.1.gz share/doc/tempori/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for module in tempori_media tempori_midi_system; do
  compgen -G "$prefix/lib*/tempori/$module.so" >/dev/null || fail "the module $module is not installed"
done
for size in 16 32 48 64 128 256; do
  identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -qx "${size}x${size}" ||
    fail "the ${size}x${size} icon is missing or has another size"
done

entry="$prefix/share/applications/$id.desktop"
for line in "Name=Tempori" "Comment=A Musicians Calculator" "Icon=$id" "Categories=AudioVideo;Audio;Music;" \
            "MimeType=audio/aiff;audio/x-aiff;audio/x-mpeg;audio/wav;audio/x-wav;audio/riff;audio/x-riff;"; do
  grep -qxF "$line" "$entry" || fail "the desktop entry has no line $line"
done
grep -q "<summary>A Musicians Calculator</summary>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream file has another summary"
[ "$(grep -c "<mediatype>audio/" "$prefix/share/metainfo/$id.metainfo.xml")" -eq 7 ] ||
  fail "the AppStream file does not list the seven audio types"

# What a software centre reads: the AppStream file with the desktop entry
# it launches, down to the pedantic hints.
report=$(appstreamcli validate-tree --no-net --pedantic "$prefix" 2>&1)
! grep -qE '^ *[PIWE]: ' <<<"$report" || fail "the installed tree does not validate: $report"
for page in tempori tempori-tempo; do
  warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "the man page of $page: $warnings"
done

bash "$here/artwork.sh" "$prefix/bin/tempori" || fail "the installed program does not show its artwork"
bash "$here/import.sh" "$prefix/bin/tempori" || fail "the installed program does not import a file"
bash "$here/tempo-tool.sh" "$prefix/bin/tempori-tempo" || fail "the installed tempori-tempo does not read a file"
