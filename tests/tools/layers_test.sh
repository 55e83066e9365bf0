#!/usr/bin/env bash
# The layers' includes point down only, and the faces stand side by side:
# base/ builds on nothing of the program; geometry/ on base/; core/ on
# geometry/ and base/, with no Qt header in any of the three (the browser
# build compiles them); each desktop window (main_window/, error_window/,
# field_sheet/) on the core, the platform layer and its own files, never on
# another window; the page's bindings on the core alone.
#   layers_test.sh [ROOT]   (default: this checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
failed=0

# check FOLDER ALLOWED-PREFIXES...: every project include of FOLDER's sources
# starts with one of the allowed folders; with --no-qt, no <Q...> include.
check() {
  local qt=allowed folder="$1"
  shift
  if [ "$1" = --no-qt ]; then qt=refused; shift; fi
  local pattern
  pattern="^($(IFS='|'; echo "$*"))/"
  while IFS= read -r line; do
    local file="${line%%:*}" included
    included="$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")"
    case "$included" in ui_*) continue ;; esac
    if ! [[ "$included" =~ $pattern ]]; then
      echo "FAIL: $file includes $included ($folder/ builds only on $*)"
      failed=$((failed + 1))
    fi
  done < <(cd "$root" && grep -H '^#include "' "$folder"/*.h "$folder"/*.cpp 2>/dev/null || true)
  if [ "$qt" = refused ]; then
    if (cd "$root" && grep -Hn '^#include <Q' "$folder"/*.h "$folder"/*.cpp 2>/dev/null); then
      echo "FAIL: $folder/ includes Qt"
      failed=$((failed + 1))
    fi
  fi
}

check base --no-qt base
check geometry --no-qt geometry base
check core --no-qt core geometry base
check platform platform base translations
for face in main_window error_window field_sheet; do
  check "$face" "$face" core geometry base platform resources translations
done
check web/bindings --no-qt core geometry base

echo "layers: $([ "$failed" = 0 ] && echo "every include points down" || echo "$failed includes out of place")"
[ "$failed" = 0 ]
