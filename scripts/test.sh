#!/usr/bin/env bash
# Installs what is missing, builds everything in build/ (the folder play.sh builds the game in) and
# runs every test but the soak, with a summary at the end;
# then builds the game and its tests again with clang under AddressSanitizer and UBSan and runs
# the unit and end-to-end tests there. Non-zero on any failure. The soak runs in scripts/soak.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
ASAN_BUILD="$ROOT/build-asan"
JOBS="$(nproc)"

start=$SECONDS
phase() { echo "== test.sh: $1 (at $((SECONDS - start)) s)"; }

phase "dependencies"
"$ROOT/scripts/install-deps.sh"
export SDL_AUDIODRIVER=dummy

phase "build"
"$ROOT/scripts/build.sh" "$BUILD"
phase "tests"
# The whole output goes to tests.log; the summary gives one line per label, naming any failure.
tests_ok=1
(cd "$BUILD" && ctest --output-on-failure -j"$JOBS" -LE soak --progress >"$BUILD/tests.log" 2>&1) || tests_ok=0
"$ROOT/scripts/test-summary.sh" "$BUILD" "$BUILD/tests.log" || tests_ok=0
if [ "$tests_ok" -eq 0 ]; then
  echo "Some tests failed; their output is in $BUILD/tests.log" >&2
  exit 1
fi

# Any sanitizer finding aborts its test; leaks count as findings.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
phase "sanitizer build"
cmake -S "$ROOT" -B "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DENABLE_SANITIZERS=ON >/dev/null
cmake --build "$ASAN_BUILD" -j"$JOBS" --target engine_tests game_tests cricket
phase "sanitizer tests"
# The unit suites and the end-to-end scripts (the window tests need the desktop build's timing).
(cd "$ASAN_BUILD" && ctest --output-on-failure -j"$JOBS" -L 'unit|e2e')

# A short pass of every fuzz target (20 s each) in its own clang build; a finding fails the run
# and leaves its input in build-fuzz/artifacts/.
phase "fuzz"
FUZZ_JOBS="$JOBS" BUILD_JOBS="$JOBS" "$ROOT/scripts/fuzz-short.sh"
phase "done"
