#!/usr/bin/env bash
# Values the program cannot use end the run before it starts: status 2 and one line naming the
# option, or the script's line. A script from another editor (byte-order mark, CRLF) runs; one that
# is not text is refused without its bytes reaching the terminal.
source "$(dirname "$0")/support/prelude.sh" "$@"
passed=0

# arguments | what the complaint names
options=(
    "--seconds nan|--seconds: must be a finite number"
    "--seconds inf|--seconds: must be a finite number"
    "--seconds -1|--seconds: must be more than 0"
    "--seconds 1e308|--seconds: must be at most 1e+07"
    "--frames 0|--frames: must be at least 1"
    "--frames -5|--frames: must be at least 1"
    "--seed -5|--seed: must not be negative"
    "--skill nan|--skill: must be a finite number"
    "--skill 1.5|--skill: must be at most 1"
    "--overs 0|--overs"
    "--overs many|--overs"
    "--matches 0|--matches"
    "--frames 10 --seconds 1|--frames excludes --seconds"
)
for c in "${options[@]}"; do
    IFS='|' read -r args want <<<"$c"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    "$bin" --headless --data-dir "$dir/data" $args >"$dir/out" 2>"$dir/err" || status=$?
    [[ "$status" == 2 ]] || fail "'$args' exited $status, not 2"
    grep -qF -- "$want" "$dir/err" || fail "'$args' said: $(head -1 "$dir/err")"
    passed=$((passed + 1))
done
status=0
"$bin" --headless --data-dir "" >/dev/null 2>"$dir/err" || status=$?
[[ "$status" == 2 ]] && grep -qF -- "--data-dir: must not be empty" "$dir/err" || fail "an empty --data-dir: $status $(head -1 "$dir/err")"
passed=$((passed + 1))

# script text | the complaint (empty: it runs and passes)
printf '\xEF\xBB\xBFset_pref Marker 7\r\nexpect_pref Marker 7\r\n' >"$dir/bom.txt"
printf 'wait 1\nwait -3\n' >"$dir/negative.txt"
printf 'until MAINMENU 15\ntap 2000 500\n' >"$dir/offscreen.txt"
printf 'wait 1\nset_pref X "\x1b]2;pwned\x07\x00\xff"\n' >"$dir/binary.txt"
scripts=(
    "bom.txt|"
    "negative.txt|negative.txt:2: 'wait -3': seconds '-3' is not a time"
    "offscreen.txt|offscreen.txt:2: 'tap 2000 500': point (2000, 500) is off the 1920x1080 reference screen"
    "binary.txt|binary.txt:2: not a text script (byte 0x1B"
)
for c in "${scripts[@]}"; do
    IFS='|' read -r script want <<<"$c"
    status=0
    "$bin" --headless --data-dir "$dir/data" --script "$dir/$script" >"$dir/out" 2>"$dir/err" || status=$?
    if [[ -z "$want" ]]; then
        [[ "$status" == 0 ]] || fail "$script exited $status: $(tail -2 "$dir/err")"
    else
        [[ "$status" == 2 ]] || fail "$script exited $status, not 2"
        grep -qF -- "$want" "$dir/err" || fail "$script said: $(head -1 "$dir/err")"
        ! grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$dir/err" || fail "$script: control bytes reached the output"
    fi
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
