#!/usr/bin/env bash
# Recordings: a bot-played quick match and a scripted menu-and-match run are recorded and played
# again from their files alone, headless, to the same state line (the replay checks it too), even
# into a folder whose store says otherwise. A damaged file, one cut short and one that is no
# recording exit 2 with their reason and leave the folder they were given untouched.
source "$(dirname "$0")/support/prelude.sh" "$@"
here="$(cd "$(dirname "$0")" && pwd)"

state() { tail -1 "$1"; }

# A store with some progress first, so that the recording has to carry it.
"$bin" --headless --data-dir "$dir/store" --frames 2 >/dev/null 2>&1
cat >"$dir/coins.txt" <<'TXT'
set_pref myCoin 345
set_pref PlayerName "Ravi Tano"
TXT
"$bin" --headless --data-dir "$dir/store" --script "$dir/coins.txt" >/dev/null 2>&1 || fail "cannot prepare the store"

"$bin" --headless --autoplay --seed 11 --match quick --overs 1 --data-dir "$dir/store" --record "$dir/bot.rec" \
  --dump-state >"$dir/bot.out" 2>"$dir/bot.log" || fail "recording the bot's match: $(tail -3 "$dir/bot.log")"
grep -q '"state":"WIN"\|"state":"LOST"' <(state "$dir/bot.out") || fail "the recorded match did not end"
grep -q '"myCoin":3[0-9][0-9]' <(state "$dir/bot.out") || fail "the recorded run did not start from the store"

# Into a fresh folder of its own, and into one whose store holds other progress.
"$bin" --headless --replay "$dir/bot.rec" --dump-state >"$dir/replay1.out" 2>"$dir/replay1.log" ||
  fail "replay: $(tail -3 "$dir/replay1.log")"
[[ "$(state "$dir/replay1.out")" == "$(state "$dir/bot.out")" ]] || fail "the replay ends in another state"
mkdir -p "$dir/other"
"$bin" --headless --data-dir "$dir/other" --script "$dir/coins.txt" >/dev/null 2>&1
"$bin" --headless --replay "$dir/bot.rec" --data-dir "$dir/other" --dump-state >"$dir/replay2.out" \
  2>"$dir/replay2.log" || fail "replay over another store: $(tail -3 "$dir/replay2.log")"
[[ "$(state "$dir/replay2.out")" == "$(state "$dir/bot.out")" ]] || fail "the replay over another store differs"

# A player's own run through the menus, from a script: the same again.
"$bin" --headless --seed 1 --data-dir "$dir/scripted" --script "$here/quick_match_batting.txt" --record "$dir/script.rec" \
  --dump-state >"$dir/script.out" 2>"$dir/script.log" || fail "recording the script: $(tail -3 "$dir/script.log")"
"$bin" --headless --replay "$dir/script.rec" --dump-state >"$dir/replay3.out" 2>"$dir/replay3.log" ||
  fail "replaying the script: $(tail -3 "$dir/replay3.log")"
[[ "$(state "$dir/replay3.out")" == "$(state "$dir/script.out")" ]] || fail "the scripted replay differs"

# Damaged recordings: exit 2, the reason on stderr, nothing written.
python3 - "$dir/bot.rec" "$dir" <<'PY'
import sys
text = open(sys.argv[1], "rb").read()
out = sys.argv[2]
i = text.index(b"\nframes ") + 8
open(out + "/flipped.rec", "wb").write(text[:i] + bytes([text[i] ^ 1]) + text[i + 1:])
open(out + "/cut.rec", "wb").write(text[: len(text) // 2])
open(out + "/png.rec", "wb").write(b"\x89PNG\r\n\x1a\n")
PY
for bad in flipped:"checksum does not match" cut:"cut short" png:"not a recording"; do
  name="${bad%%:*}" why="${bad#*:}"
  set +e
  "$bin" --headless --replay "$dir/$name.rec" --data-dir "$dir/untouched" >"$dir/$name.out" 2>"$dir/$name.log"
  rc=$?
  set -e
  [[ $rc -eq 2 ]] || fail "$name: exit $rc, expected 2"
  grep -q "cannot replay.*$why" "$dir/$name.log" || fail "$name: no '$why' in: $(cat "$dir/$name.log")"
  [[ ! -e "$dir/untouched" ]] || fail "$name: the data folder was touched"
  [[ ! -s "$dir/$name.out" ]] || fail "$name: printed $(head -c 200 "$dir/$name.out")"
done
echo "recordings replay"
