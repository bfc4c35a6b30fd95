#!/usr/bin/env bash
# Each layer includes only its own headers and those of the layers below it, and only the
# platform layer includes the libraries' headers (CONTRIBUTING.md). FFmpeg's and the system's
# headers lie on the compiler's own path, so only this check keeps them out of the other layers.
# Inside platform/, each folder includes only itself and the folders before it in
# `platform_order`, so that no two of them include each other.
set -u
cd "$(dirname "$0")/../.."
declare -A allowed=(
  [calc]="calc"
  [audio]="audio calc platform"
  [platform]="platform calc"
  [midi]="midi calc platform"
  [views]="views platform"
  [window]="window audio calc midi platform views"
  [app]="app window views platform"
  [cli]="cli audio calc platform"
)
platform_order=(support kernel app storage interface media midi translation testing)
libraries='^#include <(Q|RtMidi|rtmidi/|jack/|alsa/|libav|taglib/|sys/xattr\.h)'
status=0
for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line text; do
    folder=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")
    if [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "$file:$line: $layer/ may not include $folder/: $text"
      status=1
    fi
  done < <(grep -rnE '^#include "[^/"]+/' "$layer" --include='*.h' --include='*.cpp')
  [ "$layer" = platform ] && continue
  while IFS= read -r found; do
    echo "$found: only platform/ includes the libraries"
    status=1
  done < <(grep -rnE "$libraries" "$layer" --include='*.h' --include='*.cpp')
done

# The place of a folder of platform/ in platform_order; none for a folder not in it.
place_in_platform() {
  local i
  for i in "${!platform_order[@]}"; do
    [ "${platform_order[$i]}" = "$1" ] && echo "$i" && return
  done
}
while IFS=: read -r file line text; do
  folder=$(cut -d/ -f2 <<<"$file")
  included=$(sed -E 's/^#include "platform\/([^/"]+)\/.*/\1/' <<<"$text")
  own=$(place_in_platform "$folder")
  other=$(place_in_platform "$included")
  if [ -z "$own" ] || [ -z "$other" ]; then
    echo "$file:$line: platform/$folder/ or platform/$included/ has no place in platform_order: $text"
    status=1
  elif [ "$other" -gt "$own" ]; then
    echo "$file:$line: platform/$folder/ may not include platform/$included/, which comes after it: $text"
    status=1
  fi
done < <(grep -rnE '^#include "platform/' platform --include='*.h' --include='*.cpp')
exit $status
