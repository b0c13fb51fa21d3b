#!/usr/bin/env bash
# A bot's quick match recorded headless plays again in a 1280x720 window under Xvfb to the very
# same state line, and one recorded in the window plays again headless: neither the frame pacing
# nor the window changes a ball. The window's last picture is the result panel.
source "$(dirname "$0")/support/window.sh"

"$bin" --headless --autoplay --seed 7 --match quick --overs 1 --data-dir "$dir/rec" --record "$dir/headless.rec" \
  --dump-state >"$dir/headless.out" 2>"$dir/headless.log" || fail "recording headless: $(tail -3 "$dir/headless.log")"
run_in_window --replay "$dir/headless.rec" --dump-state --screenshot "$dir/result.png"
[[ "$(tail -1 "$dir/out.txt")" == "$(tail -1 "$dir/headless.out")" ]] || fail "the window's replay ends elsewhere"
grep -q "ended as recorded" "$dir/err.txt" || fail "the replay did not check its end"
[ -s "$dir/result.png" ] || fail "no picture of the replay's end"

run_in_window --autoplay --seed 21 --match quick --overs 1 --data-dir "$dir/rec2" --record "$dir/window.rec" --dump-state
cp "$dir/out.txt" "$dir/window.out"
"$bin" --headless --replay "$dir/window.rec" --dump-state >"$dir/replayed.out" 2>"$dir/replayed.log" ||
  fail "replaying the window's recording headless: $(tail -3 "$dir/replayed.log")"
[[ "$(tail -1 "$dir/replayed.out")" == "$(tail -1 "$dir/window.out")" ]] || fail "the headless replay ends elsewhere"
python3 - "$dir/window.out" <<'PY' || fail "the recorded match did not reach its result"
import json, sys
state = json.loads(open(sys.argv[1]).read().splitlines()[-1])
assert state["state"] in ("WIN", "LOST"), state["state"]
PY
echo "1 passed, 0 failed"
