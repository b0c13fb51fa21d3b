#!/usr/bin/env bash
# The stadium render benchmark in a 1280x720 window under Xvfb with software OpenGL, once with
# llvmpipe's own thread count and once with two rasteriser threads (a two-core phone or laptop):
# prints a JSON line for each, with its thread count, and writes a screenshot of each last frame.
#   bench/render_bench.sh [BUILD_DIR] [OUT_DIR] [extra stadium_render_bench arguments]
# ROUNDS=N repeats the pair N times and prints the median frames/s of each thread count.
# BASELINE=OTHER/stadium_render_bench runs that build too, interleaved with this one in every round
# (the machine is shared and noisy), and prints this build's frames/s as a share of the baseline's.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
out="${2:-$build/bench-out}"
shift $(( $# < 2 ? $# : 2 ))
bin="$build/stadium_render_bench"
rounds="${ROUNDS:-1}"
[ -x "$bin" ] || { echo "no $bin: build the stadium_render_bench target first" >&2; exit 1; }
[ -z "${BASELINE:-}" ] || [ -x "$BASELINE" ] || { echo "no baseline $BASELINE" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (Debian package xvfb)" >&2; exit 1; }
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
: >"$out/stadium_render.json"
for round in $(seq "$rounds"); do
  for build_name in this ${BASELINE:+baseline}; do
    b="$bin"; [ "$build_name" = baseline ] && b="$BASELINE"
    for threads in default 2; do
      if [ "$threads" = default ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS="$threads"; fi
      shot="$out/stadium_render_${threads}${BASELINE:+_$build_name}.png"
      xvfb-run -a -s "-screen 0 1280x720x24" "$b" --screenshot "$shot" "$@" 2>"$out/stadium_render_$threads.log" |
        sed "s/^{/{\"build\":\"$build_name\",\"round\":$round,\"rasteriser_threads\":\"$threads\",/" |
        tee -a "$out/stadium_render.json"
      [ "$round" = "$rounds" ] && echo "screenshot: $shot" >&2
    done
  done
done
[ "$rounds" -gt 1 ] || [ -n "${BASELINE:-}" ] || exit 0
python3 - "$out/stadium_render.json" <<'PY'
import json, statistics, sys
runs = {}
for line in open(sys.argv[1]):
    r = json.loads(line)
    runs.setdefault((r["rasteriser_threads"], r["build"]), []).append(r)
for (threads, build), rs in sorted(runs.items()):
    fps = statistics.median(r["fps"] for r in rs)
    base = runs.get((threads, "baseline"))
    share = " %.2f of the baseline" % (fps / statistics.median(r["fps"] for r in base)) if base and build == "this" else ""
    print("threads %-7s %-8s median of %d: %5.1f frames/s, %5.2f ms a frame, peak %5.1f MB%s" % (
        threads, build, len(rs), fps, statistics.median(r["frame_median_ms"] for r in rs),
        max(r["peak_memory_mb"] for r in rs), share))
PY
