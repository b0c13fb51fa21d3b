#!/usr/bin/env bash
# Configures and builds into build/ (the one folder both play.sh and test.sh use, so the second
# command builds only what the first left out), showing one progress line that updates in place;
# the full output goes to build/build.log and its tail is shown when the build fails.
#   scripts/build.sh [BUILD_DIR] [cmake --build arguments, e.g. --target cricket]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
shift $(( $# > 0 ? 1 : 0 ))
mkdir -p "$BUILD"
log="$BUILD/build.log"
if ! cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
  tail -30 "$log" >&2
  echo "Configuring failed; the whole log is in $log" >&2
  exit 1
fi
# Make prints "[ 42%] Building ...": keep the percentage and the file on one line.
set +e
cmake --build "$BUILD" -j"$(nproc)" "$@" 2>&1 | tee -a "$log" | awk '
  /^\[ *[0-9]+%\]/ { pct = $0; sub(/\].*/, "", pct); sub(/^\[ */, "", pct); name = $NF; sub(/.*\//, "", name)
                     printf "\r\033[Kbuilding: %s %s", pct, name; fflush() }
  END { printf "\r\033[K" }' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  grep -E "error|Error" "$log" | head -20 >&2
  echo "The build failed; the whole log is in $log" >&2
  exit 1
fi
echo "built in $BUILD" >&2
