#!/usr/bin/env bash
# tests/fuzz/run on stand-ins for cmake, ccache and the fuzz programs: a new
# folder is configured as one clang build with the sanitizers and the fuzz
# targets, through the compiler cache; a folder configured for fuzzing already
# (CI's sanitized build, its suite built and run) is built as it stands, not
# configured again; each target's inputs tried are printed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tests/fuzz/corpus/number_text" "$work/tests/fuzz/corpus/geometry" "$work/bin"
cp -r "$root/tools" "$work/tools"
cp "$root/tests/fuzz/run" "$work/tests/fuzz/run"
log="$work/calls.log"

# cmake records its calls; a configuration with fuzzing on says so in its
# cache, and a build leaves fuzz programs that print libFuzzer's final stats.
cat > "$work/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >> "$log"
if [ "\$1" = "-S" ]; then
  : > "\$4/CMakeCache.txt"
  for a in "\$@"; do [ "\$a" = -DHELVARIN_FUZZ=ON ] && echo HELVARIN_FUZZ:BOOL=ON >> "\$4/CMakeCache.txt"; done
fi
if [ "\$1" = "--build" ]; then
  mkdir -p "\$2/tests/fuzz"
  for t in number_text geometry command_line setup_file; do
    printf '#!/bin/sh\necho "stat::number_of_executed_units: 4321"\necho "stat::average_exec_per_sec: 36"\n' > "\$2/tests/fuzz/fuzz_\$t"
    chmod +x "\$2/tests/fuzz/fuzz_\$t"
  done
fi
STUB
printf '#!/bin/sh\n' > "$work/bin/ccache"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"
unset HELVARIN_BUILD_TYPE
fail() { echo "FAIL: $*" >&2; exit 1; }

# A new folder: configured once, clang, sanitized, fuzzing, the compiler cache.
out="$("$work/tests/fuzz/run" "$work/new" 1 number_text geometry 2>&1)" || fail "the run failed: $out"
[ "$(grep -c -- "^cmake -S" "$log")" = 1 ] || fail "the new folder was not configured once: $(cat "$log")"
configure="$(grep -- "^cmake -S" "$log")"
for option in "-B $work/new " -DCMAKE_CXX_COMPILER=clang++ -DHELVARIN_SANITIZE=ON -DHELVARIN_FUZZ=ON \
              -DCMAKE_CXX_COMPILER_LAUNCHER=ccache; do
  grep -q -- "$option" <<<"$configure" || fail "the new folder was configured without $option: $configure"
done
grep -q -- "^cmake --build $work/new .*--target fuzz_number_text --target fuzz_geometry" "$log" \
  || fail "the fuzz targets were not built: $(cat "$log")"
for name in number_text geometry; do
  grep -qx "fuzz_$name: 4321 inputs (36/s), cov: ?" <<<"$out" || fail "fuzz_$name's inputs were not printed: $out"
done

# CI's sanitized build, configured for fuzzing with its suite: built as it is.
: > "$log"
mkdir -p "$work/sanitize"
echo HELVARIN_FUZZ:BOOL=ON > "$work/sanitize/CMakeCache.txt"
out="$("$work/tests/fuzz/run" "$work/sanitize" 1 number_text 2>&1)" || fail "the run failed: $out"
grep -q -- "^cmake -S" "$log" && fail "the sanitized build was configured again: $(cat "$log")"
grep -q -- "^cmake --build $work/sanitize .*fuzz_number_text" "$log" || fail "the fuzz target was not built: $(cat "$log")"
grep -qx "fuzz_number_text: 4321 inputs (36/s), cov: ?" <<<"$out" || fail "the inputs tried were not printed: $out"
echo "fuzz run: 1 passed, 0 failed"
