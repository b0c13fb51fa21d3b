#!/usr/bin/env bash
# The real binary, headless: the first run reaches the menu with its first-run keys, a second run on
# the same folder keeps every key, a garbage database is moved aside and the game still starts, and
# bad input (a script line that does not parse, a folder that cannot be made) fails with a message.
source "$(dirname "$0")/support/prelude.sh" "$@"

first=$("$bin" --headless --seconds 12 --data-dir "$dir/a" --dump-state 2>/dev/null)
[ "$(echo "$first" | field 'd["scene"]')" = MainMenu ] || fail "scene: $first"
[ "$(echo "$first" | field 'd["state"]')" = MAINMENU ] || fail "state: $first"
for key in LEVEL1 worldcupLEVEL0 KIT1 STADIUM1 RATEManagerOnMainMenu; do
  [ "$(echo "$first" | field "d['prefs']['$key']")" = 1 ] || fail "$key: $first"
done

second=$("$bin" --headless --seconds 12 --data-dir "$dir/a" --dump-state 2>/dev/null)
python3 - "$first" "$second" <<'PY' || fail "second run lost keys"
import json, sys
a, b = (json.loads(s.strip().splitlines()[-1])["prefs"] for s in sys.argv[1:3])
missing = [k for k in a if k not in b]
sys.exit(1 if missing else 0)
PY

mkdir -p "$dir/garbage" && head -c 8192 /dev/urandom > "$dir/garbage/prefs.db"
out=$("$bin" --headless --seconds 12 --data-dir "$dir/garbage" --dump-state 2>"$dir/garbage.log")
[ "$(echo "$out" | field 'd["state"]')" = MAINMENU ] || fail "garbage store: $out"
ls "$dir/garbage" | grep -q 'prefs.db.corrupt' || fail "the unreadable file was not kept aside"
grep -q "not a readable" "$dir/garbage.log" || fail "no logged error for the unreadable file"

printf 'wait 1\nfrobnicate 3\n' > "$dir/bad.txt"
set +e
"$bin" --headless --data-dir "$dir/b" --script "$dir/bad.txt" 2>"$dir/bad.log"; status=$?
set -e
[ $status -ne 0 ] || fail "a bad script line did not fail the run"
grep -q "bad.txt:2" "$dir/bad.log" || fail "the message does not name the line: $(cat "$dir/bad.log")"

touch "$dir/afile"
set +e
"$bin" --headless --frames 1 --data-dir "$dir/afile/sub" 2>"$dir/folder.log"; status=$?
set -e
[ $status -ne 0 ] || fail "an uncreatable data folder did not fail the run"
grep -q "afile/sub" "$dir/folder.log" || fail "the message does not name the folder: $(cat "$dir/folder.log")"

printf 'expect_state SETTING\n' > "$dir/expect.txt"
set +e
"$bin" --headless --data-dir "$dir/c" --script "$dir/expect.txt" 2>"$dir/expect.log"; status=$?
set -e
[ $status -eq 1 ] || fail "a failed expectation exits $status, not 1"
grep -q "expect.txt:1" "$dir/expect.log" || fail "failed expectation does not name its line"
echo "1 passed, 0 failed"
