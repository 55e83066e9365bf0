#!/usr/bin/env bash
# The layers' includes point down only, and the faces stand side by side:
# base/ builds on nothing of the program; geometry/ on base/; core/ on
# geometry/ and base/, with no Qt header in any of the three (the browser
# build compiles them), and within core/ each layer's folder on itself and
# the folders below it (ground, engines, sessions, startup, views; Program at
# core/'s top on all of them); each desktop window (main_window/, error_window/,
# field_sheet/) on the core, the platform layer and its own files, never on
# another window; the page's bindings on the core alone. And no cycle: the
# modules of base/, geometry/ and core/ (a header and its source are one
# module) include one another along a graph with no loop.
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
# core/'s layers, bottom up.
core_layers=(ground engines sessions startup views)
below=()
for layer in "${core_layers[@]}"; do
  below+=("core/$layer")
  check "core/$layer" --no-qt "${below[@]}" geometry base
done
check core --no-qt core geometry base
# Every source of core/ stands in one of its layers, or at its top.
while IFS= read -r file; do
  echo "FAIL: $file lies in none of core/'s layers (${core_layers[*]})"
  failed=$((failed + 1))
done < <(cd "$root" && find core -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) |
  grep -vE "^core/($(IFS='|'; echo "${core_layers[*]}"))/[^/]+$" || true)
check platform platform base translations
for face in main_window error_window field_sheet; do
  check "$face" "$face" core geometry base platform resources translations
done
check web/bindings --no-qt core geometry base

# The include graph of the Qt-free layers: one "module included-module" line
# per include between two modules, for tsort, which names the modules of a
# loop and fails when it finds one.
include_graph() {
  (cd "$root" && find base geometry core -name '*.h' -o -name '*.cpp') | sort | while IFS= read -r file; do
    local module="${file%.*}"
    sed -nE 's/^#include "((base|geometry|core)\/[^"]+)\.h".*/\1/p' "$root/$file" | while IFS= read -r included; do
      [ "$included" = "$module" ] || echo "$module $included"
    done
  done | sort -u
}
graph="$(include_graph)"
if ! loops="$(tsort <<<"$graph" 2>&1 >/dev/null)"; then
  echo "FAIL: the includes run in a loop through these modules:"
  sed -n 's/^tsort: \([^-].*[^:]\)$/  \1/p' <<<"$loops" | sort -u
  failed=$((failed + 1))
else
  echo "layers: $(wc -l <<<"$graph") includes between $(tr ' ' '\n' <<<"$graph" | sort -u | wc -l) modules, no cycle"
fi
# How core/'s layers lean on one another: the includes from each folder to
# each, the top (Program) as "core".
awk '$1 ~ /^core\// && $2 ~ /^core\// {
    from = $1; to = $2
    sub(/\/[^\/]+$/, "", from); sub(/\/[^\/]+$/, "", to)
    if (from != to) count[from " -> " to]++
  } END { for (pair in count) printf "layers:   %s: %d\n", pair, count[pair] }' <<<"$graph" | sort

echo "layers: $([ "$failed" = 0 ] && echo "every include points down" || echo "$failed faults, named above")"
[ "$failed" = 0 ]
