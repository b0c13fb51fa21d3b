#!/usr/bin/env bash
# The ball-by-ball record: bot-played quick matches and a bowling match are kept in the record
# book, and --report writes them: every ball the bot's commentary tells is in the record with
# its over, delivery, stroke, runs and wicket, the balls add up to the match's score, and the
# totals add up the balls. The stats panel shows the same totals after a restart, a replay of a
# recorded match reports the same balls, and a run without matches reports none.
source "$(dirname "$0")/support/prelude.sh" "$@"

"$bin" --headless --frames 2 --data-dir "$dir/empty" --report "$dir/empty.json" >/dev/null 2>&1 || fail "empty report"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert d['matches']==[] and d['totals']['balls']==0, d" \
  "$dir/empty.json" || fail "a store without matches reports some"

"$bin" --headless --autoplay --seed 5 --matches 2 --match quick --overs 1 --skill 0.3 --data-dir "$dir/data" \
  --record "$dir/quick.rec" --report "$dir/quick.json" >"$dir/quick.out" 2>"$dir/quick.log" ||
  fail "quick matches: $(tail -3 "$dir/quick.log")"
"$bin" --headless --autoplay --seed 9 --match bowling --overs 2 --data-dir "$dir/data" \
  --report "$dir/all.json" >"$dir/bowling.out" 2>"$dir/bowling.log" || fail "bowling: $(tail -3 "$dir/bowling.log")"

python3 - "$dir" <<'PY' || fail "the record does not match the matches played"
import json, re, sys
d = sys.argv[1]

def told(path):  # the bot's commentary, match by match: (over, ball, delivery, stroke, runs, wicket)
    matches, cur, before = [], [], (0, 0)
    for line in open(path):
        m = re.match(r"^(\d+)\.(\d) (\S+) (\S+) (\S+) (\d+)/(\d+)$", line.strip())
        if m:
            score = (int(m[6]), int(m[7]))
            cur.append((m[3], m[4], score[0] - before[0], score[1] > before[1]))
            before = score
        elif line.startswith("RESULT "):
            matches.append(cur); cur, before = [], (0, 0)
    return matches

def check(record, commentary, batting):
    assert record["batting"] is batting, record["batting"]
    assert record["result"] in ("WIN", "LOST")
    balls = record["balls"]
    assert [(b["delivery"], b["stroke"], b["runs"], b["wicket"]) for b in balls] == commentary, (balls, commentary)
    assert sum(b["runs"] for b in balls) == record["score"]
    assert sum(b["wicket"] for b in balls) == record["wickets"]
    for b in balls:
        assert 0 <= b["ball"] <= 5 and 0 <= b["over"] < record["overs"] + 1, b
        if b["hit"]:
            assert b["shot"] is not None and b["class"] in ("BEST", "AVG", "BAD"), b
        if b["landing"] is not None:
            assert b["hit"], b
        assert b["outcome"] in range(0, 7), b

quick = json.load(open(d + "/quick.json"))
allm = json.load(open(d + "/all.json"))
assert len(quick["matches"]) == 2 and len(allm["matches"]) == 3
for record, commentary in zip(quick["matches"], told(d + "/quick.out")):
    check(record, commentary, True)
check(allm["matches"][2], told(d + "/bowling.out")[0], False)

# The totals count the player's innings only: the bowling match's balls are the computer's.
t, batted = allm["totals"], [b for m in allm["matches"] if m["batting"] for b in m["balls"] if not b["wide"]]
assert t["matches"] == 2 and t["balls"] == len(batted), t
assert t["runs"] == sum(b["runs"] for b in batted) and t["dots"] == sum(b["runs"] == 0 for b in batted)
assert t["fours"] == sum(b["runs"] == 4 for b in batted) and t["sixes"] == sum(b["runs"] == 6 for b in batted)
assert abs(t["strikeRate"] - 100.0 * t["runs"] / t["balls"]) < 1e-9
assert t["bestByMode"] == {"OFF": max(m["score"] for m in quick["matches"])}, t["bestByMode"]
open(d + "/expect.txt", "w").write(
    "until MAINMENU 15\nwait 1\nclick MainMenuPanel/Tabs/ExtraTab\nclick MainMenuPanel/ModeContent/extraObject/StatsButton\nexpect_state STAST\n"
    "expect_text StatsPanel/RecordCard/strikeRate %.1f\nexpect_text StatsPanel/RecordCard/boundaries %d\n"
    "expect_text StatsPanel/RecordCard/dots %d\n" % (t["strikeRate"], t["fours"] + t["sixes"], t["dots"]))
PY
"$bin" --headless --data-dir "$dir/data" --script "$dir/expect.txt" >"$dir/stats.out" 2>"$dir/stats.log" ||
  fail "the stats panel: $(grep -v '^\[' "$dir/stats.log" | tail -3)"

# The replay plays in a folder of its own: its report holds the recorded run's matches, ball for ball.
"$bin" --headless --replay "$dir/quick.rec" --report "$dir/replayed.json" >/dev/null 2>"$dir/replay.log" ||
  fail "replay: $(tail -3 "$dir/replay.log")"
cmp -s "$dir/replayed.json" "$dir/quick.json" || fail "the replay's report differs from the recorded run's"
echo "the record holds every ball"
