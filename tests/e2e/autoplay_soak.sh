#!/usr/bin/env bash
# A hundred bot-played quick matches back to back in one process, through the menu and match
# scenes each time: no crash, no hang, memory flat from the tenth match to the last, and the
# store agrees with what was played (wins pay 20 coins; quick-match losses count in "myMatchLose",
# while "myMatchWin" counts only level wins; every four and six of the ball lines is in "four"
# and "six").
source "$(dirname "$0")/support/prelude.sh" "$@"

start=$SECONDS
"$bin" --headless --autoplay --matches 100 --seed 7 --data-dir "$dir/data" --dump-state >"$dir/out.txt" 2>"$dir/log.txt" ||
  fail "the run exited $?: $(tail -3 "$dir/log.txt")"
echo "100 matches in $((SECONDS - start)) s"

python3 - "$dir/out.txt" <<'PY' || fail "see $dir/out.txt"
import json, re, sys
lines = open(sys.argv[1]).read().splitlines()
state = json.loads(lines[-1])
prefs = state["prefs"]
problems = []
stuck = [l for l in lines if l.startswith("STUCK")]
if stuck:
    problems.append(stuck[0])
results = [l.split()[1] for l in lines if l.startswith("RESULT ")]
if len(results) != 100:
    problems.append("%d matches ended, not 100" % len(results))
rss = {int(m.group(2)): float(m.group(1)) for m in (re.match(r"RSS ([\d.]+) MB after match (\d+)", l) for l in lines) if m}
if 10 in rss and 100 in rss:
    growth = rss[100] - rss[10]
    print("resident memory: %.1f MB after match 10, %.1f MB after match 100 (%+.1f MB)" % (rss[10], rss[100], growth))
    if growth >= 5.0:
        problems.append("memory grew %.1f MB from match 10 to match 100" % growth)
else:
    problems.append("no memory line for match 10 or 100")

balls = [l.split() for l in lines if re.match(r"^\d+\.\d ", l)]
fours = sum(1 for b in balls if b[-2] == "FOUR")
sixes = sum(1 for b in balls if b[-2] == "SIX")
wins, losses = results.count("WIN"), results.count("LOSS")
want = {"four": fours, "six": sixes, "myMatchLose": losses, "myMatchWin": 0, "myCoin": 20 * wins}
for key, value in want.items():
    if prefs.get(key, 0) != value:
        problems.append("'%s' is %s, the matches say %d" % (key, prefs.get(key, 0), value))
dead = [l for l in lines if l.startswith("DEAD BALL")]
print("%d wins, %d losses, %d abandoned on a dead ball; %d balls, %d fours, %d sixes" %
      (wins, losses, results.count("ABANDONED"), len(balls), fours, sixes))
for l in dead[:3]:
    print("  " + l)
for p in problems:
    print("FAIL:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "1 passed, 0 failed"
