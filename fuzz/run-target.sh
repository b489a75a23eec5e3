#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time on its seeds and its corpus.
#
#   run-target.sh BINARY SEED_MANIFEST CORPUS_DIR ARTIFACT_DIR SECONDS [libFuzzer options...]
#
# SECONDS is the time of the whole run, laying out the seeds included; every
# seed and corpus input runs even when that takes longer.
#
# SEED_MANIFEST (written by fuzz/CMakeLists.txt) has one "<kind> <path>" a line:
# "dir" a folder of seeds, "files" a pattern of seed files (a folder matched
# gives all files under it), "lines" a pattern of files each of whose lines is
# a seed (at most CALVIX_FUZZ_SEED_LINES lines a file, evenly spread; 0 takes
# them all), "dict" the target's dictionary. The seeds are laid out in a
# temporary folder for the run; the inputs the fuzzer finds go to CORPUS_DIR,
# which may persist between runs. A crash, a leak, a sanitizer report or an
# input running longer than CALVIX_FUZZ_INPUT_TIMEOUT seconds is written to
# ARTIFACT_DIR and makes the script fail.
set -euo pipefail
if [ $# -lt 5 ]; then
    echo "usage: $0 BINARY SEED_MANIFEST CORPUS_DIR ARTIFACT_DIR SECONDS [options...]" >&2
    exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/.." && pwd)"
binary="$1" manifest="$2" corpus="$3" artifacts="$4" seconds="$5"
shift 5
name="$(basename "$binary")"
max_lines="${CALVIX_FUZZ_SEED_LINES:-1000}"

mkdir -p "$corpus" "$artifacts"
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT

count=0
add_file() {
    count=$((count + 1))
    cp -- "$1" "$seeds/f$count"
}
add_lines() {
    local total step
    total="$(wc -l <"$1")"
    step=1
    if [ "$max_lines" -gt 0 ] && [ "$total" -gt "$max_lines" ]; then
        step=$(((total + max_lines - 1) / max_lines))
    fi
    count=$((count + 1))
    LC_ALL=C awk -v out="$seeds/l$count-" -v step="$step" '
        (NR - 1) % step == 0 {
            sub(/\r$/, "")
            file = out NR
            printf "%s", $0 > file
            close(file)
        }' "$1"
}

# The files and folders a pattern matches, each ended by a NUL; none when it
# matches nothing. Blanks in the pattern's folders are kept.
expand() {
    local IFS=$'\n' match
    for match in $1; do
        printf '%s\0' "$match"
    done
}

dict=()
shopt -s nullglob globstar
while read -r kind path; do
    case "$kind" in
    dir)
        if [ -d "$path" ]; then
            while IFS= read -r -d '' f; do add_file "$f"; done < <(find "$path" -type f -print0)
        fi
        ;;
    files | lines)
        mapfile -d '' matches < <(expand "$path")
        for match in "${matches[@]}"; do
            if [ -d "$match" ]; then
                while IFS= read -r -d '' f; do
                    if [ "$kind" = files ]; then add_file "$f"; else add_lines "$f"; fi
                done < <(find "$match" -type f -print0)
            elif [ "$kind" = files ]; then
                add_file "$match"
            else
                add_lines "$match"
            fi
        done
        ;;
    dict) dict=("-dict=$path") ;;
    "") ;;
    *)
        echo "$manifest: unknown seed kind '$kind'" >&2
        exit 2
        ;;
    esac
done <"$manifest"
shopt -u nullglob globstar

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
# The readers' input files and the files the targets save (atomically, each
# save synced to disk) go to memory when it can hold them: a disk sync per
# input would slow a target to a few runs a second.
if [ -z "${CALVIX_FUZZ_KEEP_TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

log="$artifacts/last-run.log"
# The time left after laying out the seeds (bash's $SECONDS is the time the
# script has run so far), at least one second.
fuzz_seconds=$((seconds - SECONDS))
if [ "$fuzz_seconds" -lt 1 ]; then
    fuzz_seconds=1
fi
echo "$name: $(find "$seeds" -type f | wc -l) seeds, $(find "$corpus" -type f | wc -l) corpus inputs, ${fuzz_seconds} s"
status=0
"$binary" -max_total_time="$fuzz_seconds" -timeout="${CALVIX_FUZZ_INPUT_TIMEOUT:-10}" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" "${dict[@]}" "$@" \
    "$corpus" "$seeds" >"$log" 2>&1 || status=$?
executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
if [ "$status" -ne 0 ]; then
    tail -n 80 "$log"
    echo "$name: FAILED (exit $status); the input is in $artifacts, the log in $log"
    exit 1
fi
echo "$name: ${executions:-0} executions in ${SECONDS} s, corpus $(find "$corpus" -type f | wc -l) inputs"
