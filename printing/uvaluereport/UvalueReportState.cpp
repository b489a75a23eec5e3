/*
 * Holds the single report state and registers its full reset with the program state.
 */
#include "printing/uvaluereport/UvalueReportState.h"

#include "core/ProgramState.h"

UvalueReportState gUvalueReport;

namespace {
const ProgramState::ResetRegistrar registrar([] { gUvalueReport.resetToDefaults(); });
} // namespace

void UvalueReportState::clearLayout() {
    // A fresh value empties everything else, ProductsReportList included; only Options is carried
    // over.
    UvalueReportState cleared;
    cleared.Options = Options;
    *this = std::move(cleared);
}
