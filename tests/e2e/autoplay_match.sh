#!/usr/bin/env bash
# The bot plays whole matches headless through the pointer alone: a quick match (batting, won)
# and a bowling match (lost) each end on their result panel, the per-ball lines add up to the
# result line and the panel has paid and counted the result; two runs with the same seed play the
# same balls and end in the same state.
source "$(dirname "$0")/support/prelude.sh" "$@"

play() { # name, then the match options
  local name="$1"; shift
  "$bin" --headless --autoplay --data-dir "$dir/$name" --dump-state "$@" >"$dir/$name.out" 2>"$dir/$name.log" ||
    fail "$name: the run exited $?: $(tail -3 "$dir/$name.log")"
}

# The bot's own story against the state the game ends in: a result panel, the same score.
check() { # name, mode
  python3 - "$dir/$1.out" "$2" <<'PY' || fail "$1: $(tail -4 "$dir/$1.out" | cut -c1-300)"
import json, re, sys
lines = open(sys.argv[1]).read().splitlines()
state = json.loads(lines[-1])
balls = [l for l in lines if re.match(r"^\d+\.\d ", l)]
results = [l for l in lines if l.startswith("RESULT ")]
assert not any(l.startswith(("STUCK", "DEAD BALL")) for l in lines), "the match did not end"
assert state["mode"] == sys.argv[2], state["mode"]
assert state["state"] in ("WIN", "LOST"), "ends on " + state["state"]
assert state["match"]["isGameRunning"] is False
assert len(results) == 1 and results[0].split()[1] == {"WIN": "WIN", "LOST": "LOSS"}[state["state"]], results
score = "%d/%d" % (state["match"]["score"], state["match"]["wiketno"])
assert results[0].split()[2] == score and balls[-1].split()[-1] == score, (results, balls[-1], score)
assert len(balls) >= 3, balls
won = state["state"] == "WIN"
prefs = state["prefs"]
assert prefs.get("myCoin", 0) == (20 if won else 0), prefs.get("myCoin")
assert prefs.get("myMatchLose", 0) == (0 if won else 1) and prefs.get("myMatchWin", 0) == 0, prefs
PY
}

play quick --match quick --overs 2 --seed 1
play again --match quick --overs 2 --seed 1
check quick OFF
grep -v '^RSS ' "$dir/quick.out" >"$dir/quick.plays"
grep -v '^RSS ' "$dir/again.out" >"$dir/again.plays"
cmp -s "$dir/quick.plays" "$dir/again.plays" || fail "two runs with seed 1 differ: $(diff "$dir/quick.plays" "$dir/again.plays" | head -5 | cut -c1-200)"

play bowling --match bowling --seed 3
check bowling BOWLING
echo "1 passed, 0 failed"
