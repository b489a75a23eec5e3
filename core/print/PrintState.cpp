/*
 * Holds the single print state and registers its reset to defaults.
 */
#include "core/print/PrintState.h"

#include "core/ProgramState.h"

PrintState gPrint;

namespace {
const ProgramState::ResetRegistrar registrar([] { gPrint.resetToDefaults(); });
}
