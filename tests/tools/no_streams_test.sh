#!/usr/bin/env bash
# The sources compiled into the browser's module use no C++ stream: one
# stream anywhere among them (a std::cerr, an istringstream, an ifstream)
# links the C++ library's whole locale machinery into the module, some 35 KB
# gzipped of a page that a phone downloads. Files are read with C's stdio,
# numbers with from_chars and the project's own number texts.
#   no_streams_test.sh [ROOT]   (default: this checkout)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root"
pattern='#include <(iostream|sstream|fstream|istream|ostream)>|std::(cout|cerr|clog|cin)\b|std::(i|o)?(string|f)?stream\b'
found=$(grep -rnE "$pattern" --include='*.cpp' --include='*.h' base geometry core web/bindings || true)
if [ -n "$found" ]; then
  echo "FAIL: C++ streams in the browser's sources:"
  echo "$found"
  exit 1
fi
echo "no_streams: the browser's sources use no C++ stream"
