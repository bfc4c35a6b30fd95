#!/usr/bin/env bash
# Each layer includes only its own headers and those of the layers below it (CONTRIBUTING.md).
set -u
cd "$(dirname "$0")/../.."
declare -A allowed=(
  [calc]="calc"
  [platform]="platform"
  [midi]="midi calc platform"
  [views]="views platform"
  [window]="window calc midi platform views"
  [app]="app window views platform"
)
status=0
for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line text; do
    folder=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")
    if [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "$file:$line: $layer/ may not include $folder/: $text"
      status=1
    fi
  done < <(grep -rnE '^#include "[^/"]+/' "$layer" --include='*.h' --include='*.cpp')
done
exit $status
