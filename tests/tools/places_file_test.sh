#!/bin/sh
# The gazetteer the program ships is what tools/places makes from the
# installed GeoNames packages, byte for byte, every time it is made.
#   places_file_test.sh SHIPPED_FILE
set -eu
here=$(dirname "$0")
tool="$here/../../tools/places"
shipped="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" "$work/first.tsv"
"$tool" "$work/second.tsv"
cmp "$work/first.tsv" "$work/second.tsv"
cmp "$work/first.tsv" "$shipped"
# The first line counts the towns that follow it.
towns=$(grep -c '^P	' "$shipped")
head -n 1 "$shipped" | grep -q "^helvarin-places	1	$towns	GeoNames (geonames.org), CC BY 4.0; "
