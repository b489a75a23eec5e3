#!/usr/bin/env bash
# Sets up the machine, builds the tests (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors) and runs them with ctest,
# then builds the fuzz targets with clang and runs each for a short, bounded
# time (CALVIX_SKIP_FUZZ=1 leaves them out).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
"$repo/scripts/setup.sh"

build="${CALVIX_TEST_BUILD_DIR:-$repo/build/test}"
cmake -S "$repo" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCALVIX_SANITIZE=ON \
    -DCALVIX_WERROR=ON \
    -DCALVIX_BUILD_BENCHMARKS=ON
cmake --build "$build" -j "$jobs"

export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
trap 'rm -rf "$runtime"' EXIT
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0"

cd "$build"
if command -v dbus-run-session >/dev/null 2>&1 && [ "${CALVIX_TESTS_NEED_BUS:-0}" = 1 ]; then
    dbus-run-session -- ctest --output-on-failure -j "$jobs" "$@"
else
    ctest --output-on-failure -j "$jobs" "$@"
fi

# The file readers' fuzz targets: a second, smaller clang build of the reader
# libraries, in which each target runs briefly on its seeds as a ctest test.
if [ "${CALVIX_SKIP_FUZZ:-0}" != 1 ]; then
    "$repo/scripts/fuzz.sh" --build
    cd "${CALVIX_FUZZ_BUILD_DIR:-$repo/build/fuzz}"
    ctest --output-on-failure -j "$jobs" "$@"
fi
