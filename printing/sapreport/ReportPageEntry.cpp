/*
 * Sends a report page one of two ways by its kind: U-value kinds to the registered hook with their
 * arguments bundled, all others directly to DrawSAPPage.
 */
#include "printing/sapreport/ReportPageEntry.h"

#include "printing/sapreport/ReportHooks.h"

ReportPageResult DrawReportPage(PrintDevice& Canvas, int Page, int PageWidthPx, int PageHeightPx,
                                bool IsPreview, int PixelsPerInchX, int PixelsPerInchY,
                                int SectionIndex, KivoProducts Kind, int PassedOn,
                                bool UseStaticEPCRecord, TConstruction* Construction,
                                TUvalueProject* Project, bool CondensationRisk, bool ExportToExcel,
                                const ReportSpreadsheet& Spreadsheet) {
    if (IsUvalueReportKind(Kind)) {
        if (const auto& drawUvaluePage = ReportHooks().DrawUvaluePage) {
            // The values are filled in by position, so they must keep the member order of
            // UvaluePageArguments.
            drawUvaluePage(UvaluePageArguments{&Canvas, Page, PageWidthPx, PageHeightPx, IsPreview,
                                               PixelsPerInchX, PixelsPerInchY, SectionIndex, Kind,
                                               PassedOn, Construction, Project, CondensationRisk});
        }
        // The hook returns nothing, so a U-value page answers with a default result whether or not
        // a routine is registered.
        return {};
    }
    return DrawSAPPage(Canvas, Page, PixelsPerInchX, PixelsPerInchY, SectionIndex, Kind,
                       UseStaticEPCRecord, ExportToExcel, Spreadsheet);
}
