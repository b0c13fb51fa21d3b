#!/usr/bin/env bash
# Runs one driver script headless on a fresh data folder: run-script.sh CRICKET DATA_DIR SCRIPT
set -euo pipefail
bin="$1" data="$2" script="$3"
rm -rf "$data"
exec env SDL_AUDIODRIVER=dummy "$bin" --headless --seed 1 --data-dir "$data" --script "$script"
