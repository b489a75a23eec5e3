/*
 * Keeps the reset callbacks in a function-local static, so that a registration from another file's
 * static initialiser finds the list already built.
 */
#include "core/ProgramState.h"

#include <vector>

namespace ProgramState {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void registerReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetAll() {
    for (const auto& reset : resets())
        reset();
}

} // namespace ProgramState
