#!/usr/bin/env bash
# The translation catalogue is complete: lupdate, run over every source on a
# copy of the committed catalogue, finds no text without its English (a new
# tr()/TrText text shows up as unfinished) and none the sources no longer have.
#   complete_test.sh LUPDATE CATALOGUE.ts SOURCE... -- LUPDATE_OPTIONS...
set -euo pipefail
lupdate="$1"; catalogue="$2"; shift 2
sources=(); options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do sources+=("$1"); shift; done
[ $# -gt 0 ] && shift
options=("$@")
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/check.ts"
# Without -no-obsolete, texts gone from the sources stay as "vanished".
filtered=()
for o in "${options[@]}"; do [ "$o" = "-no-obsolete" ] || filtered+=("$o"); done
"$lupdate" "${sources[@]}" "${filtered[@]}" -ts "$work/check.ts" >"$work/lupdate.log" 2>&1 \
  || { cat "$work/lupdate.log"; exit 1; }
status=0
unfinished=$(grep -c 'type="unfinished"' "$work/check.ts" || true)
vanished=$(grep -c -E 'type="(vanished|obsolete)"' "$work/check.ts" || true)
if [ "$unfinished" != 0 ]; then
  echo "$unfinished text(s) without their English; run the update_translations target and translate them:"
  grep -B3 'type="unfinished"' "$work/check.ts" | grep '<source>' | head -n 20
  status=1
fi
if [ "$vanished" != 0 ]; then
  echo "$vanished text(s) in the catalogue that no source has any more (update_translations removes them):"
  grep -B3 -E 'type="(vanished|obsolete)"' "$work/check.ts" | grep '<source>' | head -n 20
  status=1
fi
messages=$(grep -c '<message>' "$work/check.ts")
[ "$status" = 0 ] && echo "translations: $messages texts, all in English"
exit "$status"
