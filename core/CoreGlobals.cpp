/*
 * Defines the one gCore and registers the callback that puts it back to its defaults.
 */
#include "core/CoreGlobals.h"

#include "core/ProgramState.h"

CoreGlobals gCore;

namespace {
// gCore is defined above, so it is fully constructed before this registration runs.
const ProgramState::ResetRegistrar registrar([] { gCore.resetToDefaults(); });
}

std::array<CompanyDetailsForPrintRecord, CoreGlobals::CompanyDetailsCount>
CoreGlobals::defaultCompanyDetails() {
    std::array<CompanyDetailsForPrintRecord, CompanyDetailsCount> details{};
    for (int k = 0; k < CompanyDetailsCount; ++k)
        details[static_cast<std::size_t>(k)].CompanyName = QStringLiteral("Blank %1").arg(k);
    return details;
}

bool IsAutomationMode() {
    return gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject ||
           gCore.GlobalRunningAsMode == RunningAsModes::id_MultiCalcClient;
}
