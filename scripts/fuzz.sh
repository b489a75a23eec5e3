#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them.
#
#   scripts/fuzz.sh [TARGET|all] [SECONDS]   run one target, or each in turn
#                                            (default all, 60 s each)
#   scripts/fuzz.sh --build                  only configure and build
#   scripts/fuzz.sh --list                   list the targets
#
# Each target keeps its corpus in build/fuzz-corpus/<target> (seeded from
# fuzz/corpus/<target> and the target's fixtures) and writes crashing inputs
# and its last log to build/fuzz-artifacts/<target>. Further arguments after
# SECONDS go to libFuzzer (e.g. -fork=4 to use four processes).
# CALVIX_UNITY=ON builds in unity batches, as scripts/test.sh does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build="${CALVIX_FUZZ_BUILD_DIR:-$repo/build/fuzz}"
corpora="${CALVIX_FUZZ_CORPUS_DIR:-$repo/build/fuzz-corpus}"
artifacts="${CALVIX_FUZZ_ARTIFACT_DIR:-$repo/build/fuzz-artifacts}"

build_targets() {
    "$repo/scripts/setup.sh"
    CC=clang-14 CXX=clang++-14 cmake -S "$repo" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Debug \
        -DCALVIX_FUZZ=ON \
        -DCALVIX_BUILD_TESTS=OFF \
        -DCALVIX_BUILD_BENCHMARKS=OFF \
        -DCALVIX_UNITY="${CALVIX_UNITY:-OFF}" >/dev/null
    cmake --build "$build" -j "$jobs"
}

list_targets() {
    for manifest in "$build"/fuzz/*.seeds; do
        basename "$manifest" .seeds
    done
}

case "${1:-all}" in
--build)
    build_targets
    exit 0
    ;;
--list)
    build_targets >/dev/null
    list_targets
    exit 0
    ;;
esac

which="${1:-all}"
seconds="${2:-60}"
shift $(($# < 2 ? $# : 2))
build_targets
if [ "$which" = all ]; then
    mapfile -t targets < <(list_targets)
else
    if [ ! -f "$build/fuzz/$which.seeds" ]; then
        echo "No fuzz target '$which'; the targets are:" >&2
        list_targets >&2
        exit 2
    fi
    targets=("$which")
fi

failed=()
for target in "${targets[@]}"; do
    "$repo/fuzz/run-target.sh" "$build/fuzz/fuzz_$target" "$build/fuzz/$target.seeds" \
        "$corpora/$target" "$artifacts/$target" "$seconds" "$@" || failed+=("$target")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
