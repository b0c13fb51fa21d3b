#!/usr/bin/env bash
# A bot-won quick match credits 20 coins to a stored balance: a full balance stays full instead of
# wrapping negative, and a negative (damaged) balance counts as none.
source "$(dirname "$0")/support/prelude.sh" "$@"

# stored balance -> balance after one win
cases=("2147483647 2147483647" "2147483630 2147483647" "-2147483629 20" "0 20")
for c in "${cases[@]}"; do
    read -r stored want <<<"$c"
    data="$dir/data$stored"
    printf 'set_pref myCoin %s\nexpect_pref myCoin %s\n' "$stored" "$stored" >"$dir/set.txt"
    "$bin" --headless --data-dir "$data" --script "$dir/set.txt" >/dev/null 2>"$dir/set.log" ||
        fail "setting myCoin $stored: $(tail -2 "$dir/set.log")"
    "$bin" --headless --autoplay --matches 1 --seed 7 --data-dir "$data" --dump-state >"$dir/out.txt" 2>"$dir/log.txt" ||
        fail "the match from $stored exited $?: $(tail -3 "$dir/log.txt")"
    grep -q '^RESULT WIN' "$dir/out.txt" || fail "from $stored the bot did not win: $(grep '^RESULT' "$dir/out.txt")"
    got=$(tail -1 "$dir/out.txt" | python3 -c 'import json, sys; print(json.load(sys.stdin)["prefs"]["myCoin"])')
    [[ "$got" == "$want" ]] || fail "from $stored one win left myCoin $got, not $want"
done
echo "${#cases[@]} passed, 0 failed"
