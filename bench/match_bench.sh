#!/usr/bin/env bash
# Ten two-over quick matches played headless by the bot in one run, timed with --bench: frames per
# second, per-frame p50 and p99 in microseconds and peak memory, as one JSON line, then in words.
# Headless frames cover the whole loop but not drawing. The times include the start-up and the
# menu between matches.
#   bench/match_bench.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
out="${2:-$build/bench-out}"
bin="$build/cricket"
[ -x "$bin" ] || { echo "no $bin: build the cricket target first (a Release build for figures worth comparing)" >&2; exit 1; }
mkdir -p "$out"
rm -rf "$out/match_bench_data"
SDL_AUDIODRIVER=dummy "$bin" --headless --autoplay --matches 10 --overs 2 --seed 1 --data-dir "$out/match_bench_data" --bench \
  >"$out/match_bench.out" 2>"$out/match_bench.log" || { echo "the run failed: $(tail -3 "$out/match_bench.log")" >&2; exit 1; }
python3 - "$out/match_bench.out" <<'PY'
import json, sys
lines = open(sys.argv[1]).read().splitlines()
bench = json.loads(next(l for l in lines if l.startswith("bench "))[len("bench "):])
played = [l for l in lines if l.startswith("RESULT ")]
report = {k: bench[k] for k in ("frames", "wall_s", "fps", "frame_p50_us", "frame_p99_us", "peak_memory_mb")}
report["matches"] = len(played)
print(json.dumps(report))
print("%d matches, %d frames in %.2f s: %.0f frames/s, frame p50 %.1f us, p99 %.1f us, peak memory %.1f MB" %
      (len(played), bench["frames"], bench["wall_s"], bench["fps"], bench["frame_p50_us"], bench["frame_p99_us"],
       bench["peak_memory_mb"]), file=sys.stderr)
PY
