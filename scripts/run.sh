#!/usr/bin/env bash
# Sets up the machine, builds the program (RelWithDebInfo) and starts it.
# Arguments are passed to the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$repo/scripts/setup.sh"

build="${CALVIX_RUN_BUILD_DIR:-$repo/build/run}"
cmake -S "$repo" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCALVIX_BUILD_TESTS=OFF \
    -DCALVIX_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j "$jobs" --target calvix
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No desktop session: run on a virtual X server so the program still starts.
    echo "No display found; starting Calvix on a virtual X server (xvfb-run)." >&2
    exec xvfb-run -a "$build/app/calvix" "$@"
fi
exec "$build/app/calvix" "$@"
