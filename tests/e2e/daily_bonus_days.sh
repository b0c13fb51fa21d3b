#!/usr/bin/env bash
# The daily gifts over four launches of the game on one store: each day the next gift pays once
# (an earlier gift pays nothing again), the fourth stays open and pays again. The gifts are
# taken in order with no clock in between, so the stored times of the wheel play no part.
source "$(dirname "$0")/support/prelude.sh" "$@"
data="$dir/data"

# day: gift to claim, a gift already taken, balance before, balance after
days=("1 2 0 10" "2 1 10 30" "3 2 30 60" "4 3 60 100" "4 1 100 140")
n=0
for d in "${days[@]}"; do
    read -r gift taken before after <<<"$d"
    n=$((n + 1))
    {
        echo "until MAINMENU 15"
        echo "wait 0.5"
        [[ $n == 1 ]] && echo "set_pref myCoin 0"
        echo "click MainMenuPanel/Tabs/CustomTab"
        echo "click MainMenuPanel/ModeContent/customObject/DailyBonusButton"
        echo "expect_state DAILYBONUS"
        echo "expect_text dailyBounusPanel/Card/CoinBox/mycoins $before"
        # Neither a gift already taken nor a later one pays.
        echo "click dailyBounusPanel/Card/Rows/$((taken - 1))/$taken"
        echo "expect_pref myCoin $before"
        echo "click dailyBounusPanel/Card/Rows/$((gift - 1))/$gift"
        echo "expect_state MAINMENU"
        echo "expect_pref myCoin $after"
        echo "expect_pref DAILYBONUS $((gift < 4 ? gift : 3))"
        echo "wait 1"
    } >"$dir/day$n.txt"
    "$bin" --headless --seed 1 --data-dir "$data" --script "$dir/day$n.txt" >"$dir/day$n.out" 2>"$dir/day$n.log" ||
        fail "day $n (gift $gift): $(grep -h 'script failed' "$dir/day$n.log" "$dir/day$n.out" | tail -1)"
done
echo "$n days passed, 0 failed"
