/*
 * Holds the shell's one set of values and registers its reset.
 */
#include "app/settings/ShellGlobals.h"

#include "core/ProgramState.h"

ShellGlobals gShell;

namespace {
const ProgramState::ResetRegistrar shellRegistrar([] { gShell.resetToDefaults(); });
} // namespace
