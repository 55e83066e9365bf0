#!/usr/bin/env bash
# The README's two quick-start commands, tools/run and tools/test, on a copy
# of tools/ with stand-ins for cmake, ctest and the program: whichever runs
# first, the test command builds with the tests and fails when it finds none;
# the run command installs only what building and running need, and a second
# run with nothing changed configures nothing; the test command runs the
# browser edition's tests too; CI's Release build type reaches both builds.
set -euo pipefail
source_tools="$(cd "$(dirname "$0")/../../tools" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$source_tools" "$work/tools"
mkdir -p "$work/bin"
log="$work/calls.log"

# Every package is taken as installed, so nothing is installed here.
cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo "install ok installed"
STUB
# cmake records its calls; a build of the program leaves a program that says so.
cat > "$work/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$*" >> "$log"
if [ "\$1" = "-S" ]; then touch "\$4/CMakeCache.txt"; fi
if [ "\$1" = "--build" ]; then mkdir -p "\$2/app"; printf '#!/bin/sh\necho "program \$*"\n' > "\$2/app/helvarin"; chmod +x "\$2/app/helvarin"; fi
STUB
cat > "$work/bin/ctest" <<STUB
#!/usr/bin/env bash
echo "ctest \$*" >> "$log"
STUB
# The browser edition's tests, which the test command runs after the desktop's.
mkdir -p "$work/web/tests"
cat > "$work/web/tests/run" <<STUB
#!/usr/bin/env bash
echo "web-tests \$HELVARIN_DESKTOP" >> "$log"
STUB
chmod +x "$work/bin/"* "$work/web/tests/run"
export PATH="$work/bin:$PATH"
# A newcomer's shell: CI's own settings (warnings as errors, Release) must not
# leak into what is checked here.
unset HELVARIN_WERROR HELVARIN_BUILD_TYPE

fail() { echo "FAIL: $*" >&2; exit 1; }

# The run group has what building and running need and none of the test tools.
run_group="$("$work/tools/install-deps" --list run)"
test_group="$("$work/tools/install-deps" --list test)"
grep -qx qt6-base-dev <<<"$run_group" || fail "the run group lacks qt6-base-dev"
for tool in libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev; do
  grep -qx "$tool" <<<"$run_group" && fail "the run group installs $tool"
done
grep -qx libgtest-dev <<<"$test_group" || fail "the test group lacks libgtest-dev"

# The newcomer's order: run, then test.
out="$("$work/tools/run" --report 2>/dev/null)"
[ "$out" = "program --report" ] || fail "tools/run did not start the program with its arguments: $out"
"$work/tools/test" 2>/dev/null
grep -q -- "-B $work/build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHELVARIN_BUILD_TESTS=ON" "$log" \
  || fail "tools/test did not configure build/ with the tests on: $(cat "$log")"
grep -q -- "-B $work/build-run .*-DHELVARIN_BUILD_TESTS=OFF" "$log" \
  || fail "tools/run did not configure a folder of its own without tests: $(cat "$log")"
grep -q -- "^ctest .*--no-tests=error" "$log" || fail "ctest may pass without running a test"
grep -qx -- "web-tests $work/build/app/helvarin" "$log" \
  || fail "tools/test did not run the browser edition's tests against the desktop it built: $(cat "$log")"

# Warnings are errors where CI asks for it, and only there.
grep -q -- "-B $work/build .*-DHELVARIN_WERROR=OFF" "$log" || fail "tools/test made warnings errors unasked: $(cat "$log")"
HELVARIN_WERROR=ON "$work/tools/test" 2>/dev/null
grep -q -- "-B $work/build .*-DHELVARIN_WERROR=ON" "$log" \
  || fail "tools/test did not make warnings errors as CI asks: $(cat "$log")"
grep -qx "export HELVARIN_WERROR=ON" "$source_tools/../.ci/run" || fail "CI does not make warnings errors"

# A second run with nothing changed configures nothing.
before="$(grep -c -- '^cmake -S' "$log")"
"$work/tools/run" >/dev/null 2>&1
[ "$(grep -c -- '^cmake -S' "$log")" = "$before" ] || fail "a second tools/run configured again"

# CI builds both Release, alike, so that the test build takes the program's
# objects from the compiler cache and the package is made of what was tested.
: > "$log"
HELVARIN_BUILD_TYPE=Release "$work/tools/run" >/dev/null 2>&1
HELVARIN_BUILD_TYPE=Release "$work/tools/test" 2>/dev/null
for folder in build-run build; do
  grep -q -- "-B $work/$folder -DCMAKE_BUILD_TYPE=Release " "$log" \
    || fail "$folder/ was not configured with the build type asked for: $(cat "$log")"
done
grep -qx "export HELVARIN_BUILD_TYPE=Release" "$source_tools/../.ci/run" || fail "CI does not build Release"
grep -q -- "^packaging/check-deb build$" "$source_tools/../.ci/run" || fail "CI does not package the tested build"
echo "quick start: 1 passed, 0 failed"
