#!/usr/bin/env bash
# SIGKILL during bot play, N times over one data folder. After each kill a fresh start must open the
# store as it is (nothing moved aside as damaged), SQLite must find the file sound, and no counter
# that play only ever adds to may be lower than after the kill before.
# usage: kill_during_play.sh BIN N [WORKDIR]
set -euo pipefail
bin="$1" kills="$2" dir="${3:-$(mktemp -d)}"
rm -rf "$dir" && mkdir -p "$dir"
data="$dir/data"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL after kill $i: $*" >&2; exit 1; }

integrity() {
    if command -v sqlite3 >/dev/null; then
        sqlite3 "$1" "PRAGMA integrity_check"
    else
        python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("PRAGMA integrity_check").fetchone()[0])' "$1"
    fi
}

# Counters bot play only adds to; the state line of the start after each kill gives their values.
check_counters() {
    python3 - "$dir/state.txt" "$dir/counters.json" <<'PY'
import json, re, sys
lines = [l for l in open(sys.argv[1]).read().splitlines() if l.startswith("{")]
prefs = json.loads(lines[-1])["prefs"]
grows = re.compile(r"^(myCoin|myMatchWin|myMatchLose|four|six|myBest|TotalScoreBeatInYourBest|MATCH\d+)$")
now = {k: v for k, v in prefs.items() if grows.match(k) and isinstance(v, int)}
try:
    before = json.load(open(sys.argv[2]))
except FileNotFoundError:
    before = {}
back = ["%s %d -> %d" % (k, v, now.get(k, 0)) for k, v in before.items() if now.get(k, 0) < v]
if back:
    print("went backwards: " + ", ".join(back))
    sys.exit(1)
json.dump(now, open(sys.argv[2], "w"))
print(" ".join("%s=%d" % kv for kv in sorted(now.items()) if kv[0] in ("myCoin", "myMatchLose", "four", "six")))
PY
}

start=$SECONDS
for ((i = 1; i <= kills; i++)); do
    "$bin" --headless --autoplay --matches 50 --seed "$i" --data-dir "$data" >/dev/null 2>"$dir/play.log" &
    pid=$!
    # Anywhere from the first frames to well into the matches: start-up, menus, balls, result panels.
    sleep "$(python3 -c 'import random; print(round(random.uniform(0.05, 2.5), 3))')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    "$bin" --headless --frames 2 --data-dir "$data" --dump-state >"$dir/state.txt" 2>"$dir/start.log" ||
        fail "the start after the kill exited $?: $(tail -3 "$dir/start.log")"
    if compgen -G "$data/prefs.db.*" >/dev/null && ls "$data" | grep -q corrupt; then
        fail "the store was moved aside: $(ls "$data")"
    fi
    grep -qi "moved aside\|not a readable" "$dir/start.log" && fail "$(grep -i "moved aside\|not a readable" "$dir/start.log")"
    result=$(integrity "$data/prefs.db") || fail "integrity check could not run"
    [[ "$result" == ok ]] || fail "integrity check: $result"
    counters=$(check_counters) || fail "$counters"
    ((i % 50 == 0 || i == kills)) && echo "kill $i: store sound; $counters"
done
echo "$kills kills in $((SECONDS - start)) s: 0 stores moved aside, 0 integrity failures, 0 counters went backwards"
