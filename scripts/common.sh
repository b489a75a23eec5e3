# Shared settings of the build scripts (sourced, not run).
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Parallel compile and test jobs; CALVIX_JOBS overrides the processor count.
jobs="${CALVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# ccache's store; the CMake build sets how it keys files (CMakeLists.txt), so
# that clones in other folders hit it.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
