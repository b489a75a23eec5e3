#pragma once

#include <functional>

// Program-wide state lives in one plain struct per subsystem (CoreGlobals,
// UvalueGlobals, ...). Each struct registers its reset-to-defaults routine here
// so that the test harness (and a "new session" in the program) can put every
// program-wide value back to its default without knowing every subsystem.

namespace ProgramState {

// Registers a routine that resets one group of program-wide values. Called
// from a static initialiser in the translation unit that defines the group.
void registerReset(std::function<void()> reset);

// Runs every registered reset routine, in registration order.
void resetAll();

// Helper object for static registration.
struct ResetRegistrar {
    explicit ResetRegistrar(std::function<void()> reset) { registerReset(std::move(reset)); }
};

} // namespace ProgramState
