/*
 * Puts the payback page routine into the hooks for report pages.
 */
#include "printing/widgets/PrintingWidgets.h"

#include "printing/sapreport/ReportHooks.h"
#include "printing/widgets/PaybackReport.h"

void RegisterPrintingWidgets() {
    ReportHooks().DrawPVPaybackReport = DrawPVPaybackReport;
}
