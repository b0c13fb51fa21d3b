#!/usr/bin/env bash
# SIGTERM and SIGINT end a headless bot run as its end would: status 0, the bot's summary, the
# state line, and a store that holds exactly what that state line printed.
source "$(dirname "$0")/support/prelude.sh" "$@"

for sig in TERM INT; do
    data="$dir/data-$sig" out="$dir/$sig.out" log="$dir/$sig.log"
    "$bin" --headless --autoplay --matches 100 --seed 11 --data-dir "$data" --dump-state >"$out" 2>"$log" &
    pid=$!
    # Into play: a few balls bowled.
    for _ in $(seq 200); do
        (($(grep -c '^[0-9]*\.[0-9] ' "$out" || true) >= 3)) && break
        sleep 0.05
    done
    kill -s "$sig" "$pid"
    status=0
    wait "$pid" || status=$?
    [[ "$status" == 0 ]] || fail "SIG$sig: exit $status, not 0: $(tail -3 "$log")"
    grep -q "SIG$sig received: ending the run" "$log" || fail "SIG$sig: the log does not say why the run ended"
    grep -q '^SUMMARY matches' "$out" || fail "SIG$sig: no summary"
    tail -1 "$out" | grep -q '^{' || fail "SIG$sig: the state line is not the last line"

    # A fresh start finds every value the stopped run printed.
    "$bin" --headless --data-dir "$data" --frames 1 --dump-state >"$dir/reopen.out" 2>"$dir/reopen.log" ||
        fail "SIG$sig: the store does not open again"
    python3 - "$out" "$dir/reopen.out" <<'PY' || fail "SIG$sig: the store lost values"
import json, sys
printed = json.loads(open(sys.argv[1]).read().splitlines()[-1])["prefs"]
stored = json.loads(open(sys.argv[2]).read().splitlines()[-1])["prefs"]
lost = {k: (v, stored.get(k)) for k, v in printed.items() if stored.get(k) != v}
if lost:
    print("printed vs stored:", lost)
    sys.exit(1)
PY
done
echo "2 passed, 0 failed"
