/*
 * Holds the one shared report state, registers the callback that returns it to its defaults, and
 * empties its continuation lists.
 */
#include "printing/sapreport/SapReportState.h"

#include "core/ProgramState.h"

SapReportState gSapReport;

namespace {
const ProgramState::ResetRegistrar registrar([] { gSapReport.resetToDefaults(); });
} // namespace

void SapReportState::clearContinuation() {
    // The two worksheet result pages are plain numbers and are not reset here.
    for (QStringList* keys :
         {&SAPHeatLossRowKeys, &SAPSolarGainRowKeys, &SAPLightingRowKeys, &SAPCheckListRowKeys,
          &SAPInputDataRowKeys, &SAPWindowRowKeys, &SAPTargetUvalueRowKeys,
          &SAPOverheatingPart1RowKeys, &SAPOverheatingPart2RowKeys, &HtbPageRecords})
        keys->clear();
}
