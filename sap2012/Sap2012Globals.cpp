/*
 * Holds gSap2012 and registers its reset, which also clears the hooks and EpcContent.
 */
#include "sap2012/Sap2012Globals.h"

#include "core/ProgramState.h"

Sap2012Globals gSap2012;

namespace {
const ProgramState::ResetRegistrar registrar([] { gSap2012.resetToDefaults(); });
} // namespace
