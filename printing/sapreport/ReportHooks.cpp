/*
 * Holds the one set of report routines that other code fills in through ReportHooks(), and empties
 * it when the program state is reset.
 */
#include "printing/sapreport/ReportHooks.h"

#include "core/ProgramState.h"

namespace {
SapReportHooks gHooks;
const ProgramState::ResetRegistrar registrar([] { gHooks.resetToDefaults(); });
} // namespace

SapReportHooks& ReportHooks() {
    return gHooks;
}

bool IsUvalueReportKind(KivoProducts Kind) {
    using enum KivoProducts;
    return Kind == id_UvalueStd || Kind == id_UvaluePro || Kind == id_UvalueEnh ||
           Kind == id_UvaluePro2003;
}
