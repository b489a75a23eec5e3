#!/usr/bin/env bash
# Times the program's start: runs the built program ten times under a virtual X server with
# CALVIX_QUIT_WHEN_SHOWN=1 (it quits once its main window is shown and the events before are
# done) and prints the medians of the time to the shown window, of the settings read and of the
# support facts' collection, which the program reports on standard error. The settings file read
# holds every key (a first, untimed run writes it). Each run gets fresh
# temporary user and all-users folders; the real product characteristics files
# (CALVIX_SHARED_DATA/pcdb, ../shared/data/pcdb beside the checkout) are put in its user data
# folder when they are there, else the shipped ones are read.
#
#   scripts/startup-time.sh [path/to/calvix]   (default: build/rel/app/calvix)
# CALVIX_STARTUP_CPU=7 runs the program alone on processor 7 (the X server stays off it).
# Exit code 77 when no virtual X server is installed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
program="${1:-$repo/build/rel/app/calvix}"
runs="${CALVIX_STARTUP_RUNS:-10}"
pcdb="${CALVIX_SHARED_DATA:-$repo/../shared/data}/pcdb"
if ! command -v xvfb-run >/dev/null; then
    echo "startup-time: xvfb-run is not installed" >&2
    exit 77
fi
if [ ! -x "$program" ]; then
    echo "startup-time: no program at $program (build it first)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
times="$work/times"
: >"$times"
# Run 0 writes a settings file with every key, which the timed runs then read.
for run in $(seq 0 "$runs"); do
    home="$work/run$run"
    mkdir -p "$home/config" "$home/data/Kivo" "$home/user" "$home/runtime"
    chmod 700 "$home/runtime"
    if [ -f "$pcdb/pcdf2009.dat" ]; then
        cp "$pcdb"/*.dat "$home/user/"
    fi
    if [ "$run" = 0 ]; then
        # The user data folder, and no question about the product database's date.
        printf '[SAP_2]\r\nUserDateSourceFolderUserDefined=%s\r\nCheckPCDBDate=0\r\n' \
            "$home/user" >"$home/data/Kivo/brinmore.ini"
    else
        sed "s|$work/run0/|$home/|g" "$work/run0/data/Kivo/brinmore.ini" >"$home/data/Kivo/brinmore.ini"
    fi
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
        CALVIX_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=xcb \
 xvfb-run -a ${CALVIX_STARTUP_CPU:+taskset -c "$CALVIX_STARTUP_CPU"} "$program" 2>"$home/stderr" >/dev/null </dev/null || {
        echo "startup-time: run $run failed:" >&2
        cat "$home/stderr" >&2
        exit 1
    }
    [ "$run" = 0 ] && continue
    grep -o 'startup-times: .*' "$home/stderr" >>"$times" || {
        echo "startup-time: run $run reported no times:" >&2
        cat "$home/stderr" >&2
        exit 1
    }
done

median() { # the field's median over the runs
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$times" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
if [ -f "$pcdb/pcdf2009.dat" ]; then
    echo "product database: $pcdb"
else
    echo "product database: the shipped files (no $pcdb)"
fi
echo "runs: $runs"
echo "median time to the shown window: $(median shown) ms"
echo "median settings read: $(median settings) ms"
echo "median support facts: $(median facts) ms"
