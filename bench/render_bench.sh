#!/usr/bin/env bash
# The stadium render benchmark in a 1280x720 window under Xvfb with software OpenGL, once with
# llvmpipe's own thread count and once with two rasteriser threads (a two-core phone or laptop):
# prints a JSON line for each, with its thread count, and writes a screenshot of each last frame.
#   bench/render_bench.sh [BUILD_DIR] [OUT_DIR] [extra stadium_render_bench arguments]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
out="${2:-$build/bench-out}"
shift $(( $# < 2 ? $# : 2 ))
bin="$build/stadium_render_bench"
[ -x "$bin" ] || { echo "no $bin: build the stadium_render_bench target first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (Debian package xvfb)" >&2; exit 1; }
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
: >"$out/stadium_render.json"
for threads in default 2; do
  if [ "$threads" = default ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS="$threads"; fi
  xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --screenshot "$out/stadium_render_$threads.png" "$@" \
    2>"$out/stadium_render_$threads.log" | sed "s/^{/{\"rasteriser_threads\":\"$threads\",/" | tee -a "$out/stadium_render.json"
  echo "screenshot: $out/stadium_render_$threads.png" >&2
done
