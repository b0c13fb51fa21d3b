#!/usr/bin/env bash
# N bot matches across the modes the bot can finish: half of them quick matches back to back in one
# process (memory must stay flat from the tenth to the last), the other half spread over
# tournament, bowling and beat (the tutorial done first), one process per match, since --matches
# goes on with quick matches after the first. Each mode keeps its own data folder, whose store must
# agree with what was played: 20 coins a win or a showing of the beat panel, a loss in "myMatchLose", every four
# and six of the batting modes' ball lines in "four" and "six" (bowling counts none).
# Net practice is left out: it pays nothing and ends when the bot closes it, so the store has
# nothing to agree with (tests/e2e/practice_autoplay.sh plays it).
# usage: bench/soak.sh BIN N [WORKDIR]
set -euo pipefail
bin="$1" total="$2" dir="${3:-$(mktemp -d)}"
rm -rf "$dir" && mkdir -p "$dir"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*" >&2; exit 1; }

quick=$(((total + 1) / 2))
rest=$((total - quick))
modes=(tournament bowling beat)
start=$SECONDS

"$bin" --headless --autoplay --matches "$quick" --seed 7 --data-dir "$dir/quick/data" --dump-state \
    >"$dir/quick.out" 2>"$dir/quick.log" || fail "quick: the run exited $?: $(tail -3 "$dir/quick.log")"

for ((i = 0; i < rest; i++)); do
    mode="${modes[$((i % ${#modes[@]}))]}"
    data="$dir/$mode/data"
    if [[ "$mode" == beat && ! -d "$data" ]]; then
        # A new player's first match would be the tutorial; this player has been through it.
        printf 'set_pref TutorialManager 1\nset_pref OldTiturial 1\nset_pref Tutorial 1\n' >"$dir/tutorial-done.txt"
        "$bin" --headless --data-dir "$data" --script "$dir/tutorial-done.txt" >/dev/null 2>"$dir/beat.log" ||
            fail "beat: the set-up script exited $?"
    fi
    "$bin" --headless --autoplay --match "$mode" --seed "$((100 + i))" --data-dir "$data" --dump-state \
        >>"$dir/$mode.out" 2>"$dir/$mode.log" || fail "$mode (match $((i + 1))): the run exited $?: $(tail -3 "$dir/$mode.log")"
done
echo "$total matches in $((SECONDS - start)) s ($quick quick in one process, $rest over ${modes[*]})"

python3 - "$dir" "$quick" "$rest" "${modes[@]}" <<'PY' || fail "see $dir/*.out"
import json, re, sys
dir, quick, rest, modes = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
planned = {"quick": quick}
for i in range(rest):
    planned[modes[i % len(modes)]] = planned.get(modes[i % len(modes)], 0) + 1
problems = []
for mode, count in planned.items():
    lines = open("%s/%s.out" % (dir, mode)).read().splitlines()
    states = [l for l in lines if l.startswith("{")]
    prefs = json.loads(states[-1])["prefs"]
    stuck = [l for l in lines if l.startswith("STUCK")]
    if stuck:
        problems.append("%s: %s" % (mode, stuck[0]))
    # Only the first match of each process is in the mode; the bot stops after it.
    results = [l.split()[1] for l in lines if l.startswith("RESULT ")]
    if len(results) != count:
        problems.append("%s: %d matches ended, not %d" % (mode, len(results), count))
    rss = [(int(m.group(2)), float(m.group(1))) for m in (re.match(r"RSS ([\d.]+) MB after match (\d+)", l) for l in lines) if m]
    if mode == "quick":
        by_match = dict(rss)
        if 10 in by_match and quick in by_match:
            growth = by_match[quick] - by_match[10]
            print("quick: resident memory %.1f MB after match 10, %.1f MB after match %d (%+.1f MB)" % (by_match[10], by_match[quick], quick, growth))
            if growth >= 5.0:
                problems.append("quick: memory grew %.1f MB from match 10 to match %d" % (growth, quick))
        else:
            problems.append("quick: no memory line for match 10 or %d" % quick)
    elif rss:
        values = [v for _, v in rss]
        print("%s: resident memory after its match %.1f to %.1f MB over %d processes" % (mode, min(values), max(values), len(values)))
    balls = [l.split() for l in lines if re.match(r"^\d+\.\d ", l)]
    batting = mode != "bowling"
    fours = sum(1 for b in balls if b[-2] == "FOUR") if batting else 0
    sixes = sum(1 for b in balls if b[-2] == "SIX") if batting else 0
    paid = results.count("WIN")
    if mode == "beat":
        # The beat panel pays at each showing (the last-chance offer shows it once more); each
        # showing logs its win or loss event.
        events = [json.loads(l)["name"] for l in open("%s/beat/data/analytics.jsonl" % dir)]
        paid = sum(1 for e in events if e in ("No of win ", "No of losses "))
    want = {"four": fours, "six": sixes, "myMatchLose": results.count("LOSS"), "myCoin": 20 * paid}
    for key, value in want.items():
        if prefs.get(key, 0) != value:
            problems.append("%s: '%s' is %s, the matches say %d" % (mode, key, prefs.get(key, 0), value))
    print("%s: %d matches: %s; %d balls, %d fours, %d sixes counted" % (
        mode, len(results), ", ".join("%d %s" % (results.count(r), r) for r in sorted(set(results))), len(balls), fours, sixes))
for p in problems:
    print("FAIL:", p, file=sys.stderr)
sys.exit(1 if problems else 0)
PY
echo "soak passed"
