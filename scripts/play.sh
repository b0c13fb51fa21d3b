#!/usr/bin/env bash
# Installs what is missing, builds, and plays: a window where there is a display, else a headless run.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/scripts/install-deps.sh"
log="$ROOT/build/build.log"
mkdir -p "$ROOT/build"
echo "Building the game (the first build takes a few minutes)..." >&2
if ! { cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$ROOT/build" --target cricket -j"$(nproc)"; } >"$log" 2>&1; then
  tail -30 "$log" >&2
  echo "The build failed; the whole log is in $log" >&2
  exit 1
fi
exec "$ROOT/build/cricket" "$@"
