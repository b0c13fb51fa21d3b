#!/usr/bin/env bash
# Remote configuration and analytics through the real binary, headless: a remote document changes the
# easy-ball allowance and the main menu's button order, a garbage one leaves the defaults with one
# warning, a missing one stops the start, and a bot's quick match leaves its events in analytics.jsonl.
source "$(dirname "$0")/support/prelude.sh" "$@"
state() { grep '^{' | head -1; }
field() { python3 -c "import json,sys; d=json.loads(sys.stdin.read()); print(eval(sys.argv[1]))" "$1"; }

set +e
"$bin" --headless --frames 1 --data-dir "$dir/m" --remote-config "$dir/nowhere.json" 2>"$dir/missing.log"; status=$?
set -e
[ $status -eq 2 ] || fail "a missing remote document exits $status, not 2"
grep -q "nowhere.json" "$dir/missing.log" || fail "the message does not name the file: $(cat "$dir/missing.log")"

cat >"$dir/good.json" <<'JSON'
{"Easy_Balls": "{\"easy_balls\": 5}", "BoundayCount_Ad": {"boundayCount_Ad": 7},
 "ModeJson": {"modeUnlockIndex": 5, "zeroMode": 4, "firstMode": 3, "secondMode": 2, "thirdMode": 1, "fourthMode": 0}}
JSON
# The values arrive about ten seconds after start, as the service's answer would.
out=$("$bin" --headless --seconds 12 --data-dir "$dir/g" --remote-config "$dir/good.json" --dump-state --dump-ui 2>"$dir/good.log")
line=$(echo "$out" | state)
[ "$(echo "$line" | field 'd["remote"]["easy_balls"]')" = 5 ] || fail "easy balls: $line"
[ "$(echo "$line" | field 'd["remote"]["boundaryCount_Ad"]')" = 7 ] || fail "boundary ads: $line"
ui=$(echo "$out" | grep '^\[' | tail -1)
order=$(echo "$ui" | python3 -c "
import json,sys
row='Canvas/MainMenuPanel/ModeContent/ModeRow/'
# the cards themselves, not the controls on them (a locked card's tap cover)
print(' '.join(c['path'][len(row):] for c in json.loads(sys.stdin.read())
               if c['path'].startswith(row) and '/' not in c['path'][len(row):] and c['kind']=='button'))")
[ "$order" = "ChallengeButton TournamentButton WorldCupButton BeatButton LevelModeButton" ] || fail "button order: $order"
# The same document from the data folder, without the option.
mkdir -p "$dir/f" && cp "$dir/good.json" "$dir/f/remote_config.json"
line=$("$bin" --headless --seconds 12 --data-dir "$dir/f" --dump-state 2>/dev/null | state)
[ "$(echo "$line" | field 'd["remote"]["easy_balls"]')" = 5 ] || fail "data-folder document: $line"

echo '{"Easy_Balls": {"easy_balls": "lots"}, "BoundayCount_Ad": ' >"$dir/garbage.json"
set +e
line=$("$bin" --headless --seconds 12 --data-dir "$dir/x" --remote-config "$dir/garbage.json" --dump-state 2>"$dir/garbage.log" | state); status=$?
set -e
[ $status -eq 0 ] || fail "a garbage document exits $status"
[ "$(echo "$line" | field 'd["remote"]["easy_balls"]')" = 0 ] || fail "garbage changed easy balls: $line"
[ "$(echo "$line" | field 'd["remote"]["boundaryCount_Ad"]')" = 4 ] || fail "garbage changed boundary ads: $line"
[ "$(grep -c 'warn.*garbage.json' "$dir/garbage.log")" = 1 ] || fail "not one warning naming the file: $(cat "$dir/garbage.log")"

echo '{"Easy_Balls": {"easy_balls": "lots"}}' >"$dir/badtype.json"
line=$("$bin" --headless --seconds 12 --data-dir "$dir/t" --remote-config "$dir/badtype.json" --dump-state 2>"$dir/badtype.log" | state)
[ "$(echo "$line" | field 'd["remote"]["easy_balls"]')" = 0 ] || fail "a wrong type changed easy balls: $line"
[ "$(grep -c "warn.*'Easy_Balls'" "$dir/badtype.log")" = 1 ] || fail "not one warning naming the key: $(cat "$dir/badtype.log")"

"$bin" --headless --autoplay --seed 3 --match quick --overs 1 --data-dir "$dir/a" >/dev/null 2>"$dir/autoplay.log" ||
  fail "the bot's match failed: $(tail -3 "$dir/autoplay.log")"
python3 - "$dir/a/analytics.jsonl" <<'PY' || fail "analytics.jsonl lacks the match's events"
import json, sys
events = [json.loads(l) for l in open(sys.argv[1])]
assert all({"time", "session", "channel", "name", "params"} <= e.keys() for e in events)
assert len({e["session"] for e in events}) == 1
names = [e["name"] for e in events]
assert "UnlockBats" in names, names
result = [e for e in events if e["name"] in ("No of win ", "No of losses ")]
assert len(result) == 1, names
assert result[0]["params"] in ({"win": "1"}, {"Loses": "1"}), result
PY
echo "1 passed, 0 failed"
