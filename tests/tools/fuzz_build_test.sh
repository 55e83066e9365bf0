#!/usr/bin/env bash
# CI's one clang build for the sanitizers and fuzzing: configured with both, it
# holds the libFuzzer programs among its targets and the corpus replays among
# its tests, so that the sanitized suite and the fuzzing need one compile.
# Skipped (77) where clang is not installed (tools/install-deps dev installs it).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
command -v clang++ >/dev/null || { echo "no clang++: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$root" -B "$work" -DCMAKE_CXX_COMPILER=clang++ -DHELVARIN_SANITIZE=ON -DHELVARIN_FUZZ=ON \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "the sanitized fuzz build does not configure"; }
targets="$(cmake --build "$work" --target help)"
tests="$(ctest --test-dir "$work" -N)"
for name in number_text geometry command_line setup_file; do
  grep -qx "\.\.\. fuzz_$name" <<<"$targets" || fail "the build has no libFuzzer program fuzz_$name"
  grep -qE "Test +#[0-9]+: fuzz_${name}_replay$" <<<"$tests" || fail "the build does not replay the corpus of $name"
done
grep -qE "Test +#[0-9]+: monkey" <<<"$tests" || fail "the build lacks the monkey test: $tests"
echo "fuzz build: 1 passed, 0 failed"
