/*
 * Defines the shared switches and registers a lambda that restores their defaults.
 */
#include "uvalue/UvalueGlobals.h"

#include "core/ProgramState.h"

UvalueGlobals gUvalue;

namespace {
const ProgramState::ResetRegistrar registrar([] { gUvalue.resetToDefaults(); });
}
