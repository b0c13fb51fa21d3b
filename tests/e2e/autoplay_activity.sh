#!/usr/bin/env bash
# The bot plays the warm-up headless through the pointer alone, entered at each of its five
# tasks: every run ends on the start-the-match card with the started key of each task it went
# through (and of the card), and no task left half-done.
# Two runs with the same seed end in the same state line.
source "$(dirname "$0")/support/prelude.sh" "$@"

play() { # name, then the options
  local name="$1"; shift
  "$bin" --headless --autoplay --data-dir "$dir/$name" --dump-state "$@" >"$dir/$name.out" 2>"$dir/$name.log" ||
    fail "$name: the run exited $?: $(tail -3 "$dir/$name.log")"
}

for n in 1 2 3 4 5; do
  play "task$n" --seed 11 --match "activity:$n"
  python3 - "$dir/task$n.out" "$n" <<'PY' || fail "task$n: $(tail -3 "$dir/task$n.out" | cut -c1-400)"
import json, sys
lines = open(sys.argv[1]).read().splitlines()
first = int(sys.argv[2])
state = json.loads(lines[-1])
started = [int(l.split()[1]) for l in lines if l.startswith("activity ") and " started at " in l]
assert started == list(range(first, 6)), started
assert any(l.startswith("warm-up complete") for l in lines), "no result line"
a = state["activity"]
assert state["scene"] == "Activity", state["scene"]
assert a["activity"] == 5 and a["state"] == "card", a
prefs = state["prefs"]
for k in range(1, 7):
    want = 1 if k >= first else None
    assert prefs.get("Activity%d" % k) == want, ("Activity%d" % k, prefs.get("Activity%d" % k))
PY
done

# The sweets course collects by contact: the bot's run through the grid stacks some.
grep -q '^warm-up complete: coins [0-9]*, sweets [1-9]' "$dir/task3.out" || fail "task3 collected no sweets"

play again --seed 11 --match activity:1
[ "$(tail -1 "$dir/task1.out")" = "$(tail -1 "$dir/again.out")" ] || fail "the same seed ended in another state"
echo "autoplay_activity: 5 entries, all on the card; same seed, same state"
