#pragma once

#include "printing/sapreport/SapPageRoutine.h"

class PrintDevice;
class TConstruction;
class TUvalueProject;

// The page drawing entry of every report, printed, previewed or saved as PDF: the U-value
// report kinds (1, 2, 3 and 7) go to the registered U-value page (nothing is drawn while none is
// registered) with the construction, project and condensation-risk flag; every other kind goes
// to DrawSAPPage with the canvas, page, resolution, section index, kind, static-EPC flag and
// spreadsheet export. Page -1 asks for the dry run. PassedOn (every caller passes 2) is handed
// on unchanged.
ReportPageResult DrawReportPage(PrintDevice& Canvas, int Page, int PageWidthPx, int PageHeightPx,
                                bool IsPreview, int PixelsPerInchX, int PixelsPerInchY,
                                int SectionIndex, KivoProducts Kind, int PassedOn,
                                bool UseStaticEPCRecord, TConstruction* Construction,
                                TUvalueProject* Project, bool CondensationRisk, bool ExportToExcel,
                                const ReportSpreadsheet& Spreadsheet = {});
