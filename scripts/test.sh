#!/usr/bin/env bash
# Sets up the machine, builds the tests (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, unity batches) and runs them
# with ctest (on the offscreen platform, the screenshot tests then under
# xvfb-run), then builds the fuzz targets with clang and runs them all on
# their seeds within one short total time (CALVIX_SKIP_FUZZ=1 leaves them
# out). At its end, passed or failed, it prints how long each step took.
# Arguments go to every ctest run (e.g. -R test_core). CALVIX_JOBS sets the
# number of parallel jobs (default: the processor count); CALVIX_UNITY=OFF
# builds every file on its own, as the developers' builds do.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export CALVIX_UNITY="${CALVIX_UNITY:-ON}"

# Steps and their times: wall clock, and processor time (user + system) of
# the processes the step ran, which a shared machine does not inflate.
phase_names=()
phase_times=()
phase_name=""
phase_wall=""
phase_cpu=""
children_cpu() {
    local -a stat
    read -ra stat </proc/$$/stat
    # Fields 16 and 17: user and system clock ticks of waited-for children.
    echo $((stat[15] + stat[16]))
}
end_phase() {
    local outcome="${1:-}" ticks wall cpu
    if [ -z "$phase_name" ]; then
        return
    fi
    ticks="$(getconf CLK_TCK)"
    wall="$(awk -v a="$phase_wall" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')"
    cpu="$(awk -v a="$phase_cpu" -v b="$(children_cpu)" -v t="$ticks" \
        'BEGIN { printf "%.1f", (b - a) / t }')"
    phase_names+=("$phase_name$outcome")
    phase_times+=("$wall $cpu")
    phase_name=""
}
begin_phase() {
    end_phase
    phase_name="$1"
    phase_wall="$EPOCHREALTIME"
    phase_cpu="$(children_cpu)"
}
print_phases() {
    local i wall cpu total_wall=0 total_cpu=0
    end_phase " (failed)"
    echo
    printf '%-22s %10s %12s\n' "Step ($jobs jobs)" "wall s" "CPU s"
    for i in "${!phase_names[@]}"; do
        read -r wall cpu <<<"${phase_times[$i]}"
        printf '%-22s %10s %12s\n' "${phase_names[$i]}" "$wall" "$cpu"
        total_wall="$(awk -v a="$total_wall" -v b="$wall" 'BEGIN { print a + b }')"
        total_cpu="$(awk -v a="$total_cpu" -v b="$cpu" 'BEGIN { print a + b }')"
    done
    printf '%-22s %10.1f %12.1f\n' "total" "$total_wall" "$total_cpu"
}
runtime=""
finish() {
    local status=$?
    if [ -n "$runtime" ]; then
        rm -rf "$runtime"
    fi
    print_phases
    exit "$status"
}
trap finish EXIT

begin_phase "set-up"
"$repo/scripts/setup.sh"

begin_phase "configure"
build="${CALVIX_TEST_BUILD_DIR:-$repo/build/test}"
cmake -S "$repo" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCALVIX_SANITIZE=ON \
    -DCALVIX_WERROR=ON \
    -DCALVIX_BUILD_BENCHMARKS=ON \
    -DCALVIX_UNITY="$CALVIX_UNITY"

begin_phase "build"
cmake --build "$build" -j "$jobs"

begin_phase "unit tests"
export QT_QPA_PLATFORM=offscreen
runtime="$(mktemp -d)"
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0"

cd "$build"
# Every test but the screenshot tests runs on the offscreen platform, in a session bus of its
# own (the automation service's tests need one; CALVIX_TESTS_NEED_BUS=0 leaves it out, and
# those tests are then skipped).
if command -v dbus-run-session >/dev/null 2>&1 && [ "${CALVIX_TESTS_NEED_BUS:-1}" = 1 ]; then
    dbus-run-session -- ctest --output-on-failure -j "$jobs" -LE screenshot "$@"
else
    ctest --output-on-failure -j "$jobs" -LE screenshot "$@"
fi

# The screenshot tests (label "screenshot") show their windows on a virtual X
# server and write build/.../screenshots/<window>.png for a person to look at.
# The X keyboard library's strndup reads a bounded name that has no NUL at
# its end, which AddressSanitizer's strict string checks report: they are off
# for these tests only.
begin_phase "screenshot tests"
ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}" \
    xvfb-run -a ctest --output-on-failure -j "$jobs" -L screenshot "$@"

# The file readers' fuzz targets: a second, smaller clang build of the reader
# libraries, in which every target runs on its seeds as a ctest test, all of
# them together within CALVIX_FUZZ_SMOKE_SECONDS (fuzz/CMakeLists.txt).
if [ "${CALVIX_SKIP_FUZZ:-0}" != 1 ]; then
    begin_phase "fuzz build"
    "$repo/scripts/fuzz.sh" --build
    begin_phase "fuzz runs"
    cd "${CALVIX_FUZZ_BUILD_DIR:-$repo/build/fuzz}"
    ctest --output-on-failure -j "$jobs" "$@"
fi
end_phase
