# Sourced by the shell e2e tests as `source "$(dirname "$0")/support/prelude.sh" "$@"`, called as
# TEST CRICKET DATA_DIR: strict mode, the binary in $bin, a fresh $dir, silent audio, fail and field.
set -euo pipefail
bin="$1" dir="$2"
rm -rf "$dir" && mkdir -p "$dir"
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*" >&2; exit 1; }
# Prints the field `$1` (a Python expression over d) of the last state line on stdin.
field() { python3 -c "import json,sys; d=json.loads(sys.stdin.read().strip().splitlines()[-1]); print(eval(sys.argv[1]))" "$1"; }
