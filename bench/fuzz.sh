#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) in build-fuzz and runs
# each for SECONDS (default 600) on a copy of its seed corpus, all at once (FUZZ_JOBS at a time).
# Prints each target's executions and coverage; exits 1 if any target found a crash, a leak or a
# timeout, whose input is left in build-fuzz/artifacts/.
# usage: bench/fuzz.sh [SECONDS]
set -euo pipefail
seconds="${1:-600}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${FUZZ_JOBS:-8}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRICKET_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzzers -j"${BUILD_JOBS:-6}" >/dev/null

export SDL_AUDIODRIVER=dummy
# The targets write their inputs to files; in memory, a store's synchronous writes cost nothing.
scratch_root=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch_root=/dev/shm
TMPDIR="$(mktemp -d "$scratch_root/cricket-fuzz.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
mkdir -p "$build/artifacts" "$build/logs"
run() {
    local name="$1" work="$build/corpus/$1"
    mkdir -p "$work"
    local rc=0
    # New inputs go to the working copy; the seed corpus in the tree stays as committed.
    "$build/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" "$work" "$root/tests/fuzz/corpus/$name" \
        >"$build/logs/$name.log" 2>&1 || rc=$?
    # The verdict goes through a file: the job-slot loop's `jobs` may reap a finished run, after
    # which `wait` no longer knows its status.
    echo "$rc" >"$build/logs/$name.status"
}

targets=()
for src in "$root"/tests/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
status=0
for name in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do sleep 1; done
    rm -f "$build/logs/$name.status"
    run "$name" &
done
wait
for name in "${targets[@]}"; do
    log="$build/logs/$name.log"
    if [[ "$(cat "$build/logs/$name.status" 2>/dev/null)" == 0 ]]; then verdict=clean; else verdict="FOUND (see $log)" status=1; fi
    execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
    ft=$(grep -o 'ft: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
    corp=$(grep -o 'corp: [0-9]*' <<<"$last" | grep -o '[0-9]*' || echo "?")
    printf '%-22s %10s executions  %6s edges  %7s features  %5s inputs  %s\n' "$name" "$execs" "$cov" "$ft" "$corp" "$verdict"
done
exit "$status"
