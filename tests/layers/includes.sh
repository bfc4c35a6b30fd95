#!/usr/bin/env bash
# Each layer includes only its own headers and those of the layers below it, and only the
# platform layer includes the libraries' headers (CONTRIBUTING.md). FFmpeg's and the system's
# headers lie on the compiler's own path, so only this check keeps them out of the other layers.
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
libraries='^#include <(Q|RtMidi|rtmidi/|jack/|alsa/|libav|sys/xattr\.h)'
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
exit $status
