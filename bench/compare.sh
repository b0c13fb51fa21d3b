#!/usr/bin/env bash
# The headless match against a bare Bullet world holding the match's bodies, in one run and
# interleaved (this kind of machine is shared and noisy): three rounds of the match bench (ten
# two-over bot matches), bare_bullet_bench and match_frame_bench, then the medians and each
# one's frames/s as a share of the bare Bullet figure of the same run.
#   bench/compare.sh [BUILD_DIR] [OUT_DIR] [ROUNDS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
out="${2:-$build/bench-out}"
rounds="${3:-3}"
for t in cricket bare_bullet_bench match_frame_bench; do
  [ -x "$build/$t" ] || { echo "no $build/$t: build the $t target first (a Release build for figures worth comparing)" >&2; exit 1; }
done
mkdir -p "$out"
results="$out/compare.jsonl"
: >"$results"
for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  echo "{\"bench\": \"match\", $("$here/match_bench.sh" "$build" "$out" 2>/dev/null | sed 's/^{//')" >>"$results"
  echo "{\"bench\": \"bare_bullet\", $("$build/bare_bullet_bench" | sed 's/^{//')" >>"$results"
  SDL_AUDIODRIVER=dummy "$build/match_frame_bench" --benchmark_format=json --benchmark_out="$out/frame_bench.json" \
    --benchmark_out_format=json >/dev/null 2>"$out/frame_bench.log"
  python3 - "$out/frame_bench.json" >>"$results" <<'PY'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    us = b["real_time"] if b["time_unit"] == "us" else b["real_time"] / 1000.0
    print(json.dumps({"bench": b["name"].split("/")[0], "fps": 1e6 / us, "frame_mean_us": us}))
PY
done
python3 - "$results" <<'PY'
import json, statistics, sys
runs = {}
for line in open(sys.argv[1]):
    r = json.loads(line)
    runs.setdefault(r["bench"], []).append(r)
bare = statistics.median(r["fps"] for r in runs["bare_bullet"])
print("%-32s %12s %10s %10s %10s %8s" % ("bench (median of %d)" % len(runs["bare_bullet"]), "frames/s", "p50 us",
                                         "p99 us", "peak MB", "ratio"))
for name, rs in runs.items():
    med = lambda k: statistics.median(r[k] for r in rs) if k in rs[0] else float("nan")
    print("%-32s %12.0f %10.1f %10.1f %10.1f %8.2f" % (name, med("fps"), med("frame_p50_us"), med("frame_p99_us"),
                                                      med("peak_memory_mb"), med("fps") / bare))
PY
