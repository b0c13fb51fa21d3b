#!/usr/bin/env bash
# Watching the last ball again from the over panel changes nothing in the match: the batting
# script played with a replay at the end of the first over ends in the same state, ball for ball,
# as the script played straight through.
source "$(dirname "$0")/support/prelude.sh" "$@"
here="$(cd "$(dirname "$0")" && pwd)"
plain="$here/quick_match_batting.txt"
grep -q '^click overPanel/Card/ContinueButton$' "$plain" || fail "the batting script no longer stops at the over panel"

# Full speed, then slowed: the panel stays the one shown all the while.
sed 's|^click overPanel/Card/ContinueButton$|click overPanel/Card/ReplayButton\nwait 32\nexpect_text overPanel/Card/Header/Title "OVER COMPLETE"\n&|' \
    "$plain" >"$dir/with_replay.txt"
for run in plain with_replay; do
    script="$plain"
    [[ "$run" == with_replay ]] && script="$dir/with_replay.txt"
    (printf '%s\n' "$(cat "$script")" && echo dump) >"$dir/$run.script"
    "$bin" --headless --seed 1 --data-dir "$dir/$run" --script "$dir/$run.script" >"$dir/$run.out" 2>"$dir/$run.log" ||
        fail "$run exited $?: $(grep 'script failed' "$dir/$run.log" || tail -3 "$dir/$run.log")"
done
grep -q 'replaying the last ball' "$dir/with_replay.log" || fail "the replay never showed"
# The state line, less the time the replay took.
strip() { grep '^{' "$1" | tail -1 | python3 -c 'import json,sys; d=json.loads(sys.stdin.read()); [d.pop(k, None) for k in ("frames", "seconds", "time")]; print(json.dumps(d, sort_keys=True))'; }
[[ "$(strip "$dir/plain.out")" == "$(strip "$dir/with_replay.out")" ]] ||
    fail "the match differs after a replay: $(diff <(strip "$dir/plain.out" | tr ',' '\n') <(strip "$dir/with_replay.out" | tr ',' '\n') | head -10)"
echo "replay_last_ball: same match with and without the replay"
