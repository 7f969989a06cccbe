#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target hexmerge
exec build/hexmerge --data-dir data "$@"
