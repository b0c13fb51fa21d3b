#!/usr/bin/env bash
# The bot gets through what a new player meets first: net practice's help pages and lessons, and
# the lessons a new player's beat-your-best sends him to. It swipes as the hand and arrow show,
# so the four lessons come in their order, and the run ends with a result. The nets count no
# balls, and every ball there ends, however short of the net it stops.
source "$(dirname "$0")/support/prelude.sh" "$@"

for mode in netpractice beat; do
    out="$dir/$mode.out"
    "$bin" --headless --autoplay --match "$mode" --seed 3 --data-dir "$dir/$mode" --dump-state >"$out" 2>"$dir/$mode.log" ||
        fail "$mode exited $?: $(tail -3 "$dir/$mode.log")"
    grep -q '^STUCK' "$out" && fail "$mode: $(grep '^STUCK' "$out")"
    grep -q '^RESULT ' "$out" || fail "$mode: no result"
    grep -q '^DEAD BALL' "$out" && fail "$mode: $(grep '^DEAD BALL' "$out")"
    if [[ "$mode" == netpractice ]]; then
        grep -Eq '^RESULT PRACTICE [0-9]+/0 in 0\.0 overs' "$out" || fail "netpractice: $(grep '^RESULT' "$out")"
    fi
    lessons=$(grep -E '^[0-9]+\.[0-9] ' "$out" | head -4 | awk '{print $3}' | tr '\n' ' ')
    [[ "$lessons" == "sweep cover cut drive " ]] || fail "$mode: the first four strokes were '$lessons'"
    python3 - "$out" <<'PY' || fail "$mode: the lessons were not stored as done"
import json, sys
prefs = json.loads(open(sys.argv[1]).read().splitlines()[-1])["prefs"]
sys.exit(0 if prefs.get("TutorialManager") == 1 and prefs.get("Titurial") == 1 else 1)
PY
done
echo "2 passed, 0 failed"
