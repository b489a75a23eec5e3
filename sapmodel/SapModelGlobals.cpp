/*
 * Holds the shared settings and registers their reset with ProgramState.
 */
#include "sapmodel/SapModelGlobals.h"

#include "core/ProgramState.h"

SapModelGlobals gSapModel;

namespace {
const ProgramState::ResetRegistrar registrar([] { gSapModel.resetToDefaults(); });
}
