#pragma once

#include <QString>
#include <array>

class PrintDevice;
class SpreadsheetSink;

// The program-wide state of the print canvas: the target the primitives draw
// on, its resolution, the page geometry, the measuring switch of a dry run,
// the page rotation, the printer's unprintable offsets, the current print
// position, and the worksheet columns and spreadsheet mirror of the worksheet
// rows (core/print/WorksheetRows.h). Positions and lengths are inches from the top-left corner of
// the drawing area, X to the right and Y downwards. One report draws at a time. The page margins
// are settings and live in gCore.
struct PrintState {
    // The target; not owned. Set by each page renderer before it draws.
    PrintDevice* GlobalPrintCanvas = nullptr;
    int GlobalPixelsPerInchX = 0;
    int GlobalPixelsPerInchY = 0;
    // A4 unless a renderer draws into a picture of its own size.
    static constexpr double A4PageWidthInches = 8.2677;
    static constexpr double A4PageHeightInches = 11.6929;
    double GlobalPageWidthInches = A4PageWidthInches;
    double GlobalPageHeightInches = A4PageHeightInches;
    // Dry run: the drawing primitives change nothing, measuring goes on.
    bool GlobalMeasureOnly = false;
    // Degrees by which most primitives turn their points about the centre.
    int GlobalPageRotation = 0;
    double GlobalRotationCentreX = 0;
    double GlobalRotationCentreY = 0;
    // PrintLine sets the pen width to 0.005 inch while this is on.
    bool GlobalScalePenWidth = true;
    // The printer's unprintable offsets in pixels of the printer's own
    // resolution; 0 for a preview and a PDF page.
    int GlobalPrinterOffsetX = 0;
    int GlobalPrinterOffsetY = 0;
    int PrinterPixelsPerInchX = 0;
    int PrinterPixelsPerInchY = 0;
    // Current text position; GlobalPrintY is the current print line.
    double GlobalPrintX = 0;
    double GlobalPrintY = 0;
    // Height of "Xy" in the current font.
    double GlobalLineHeight = 0;
    // Lowest Y for text on the page.
    double GlobalPageBottomLimit = 0;

    // Worksheet rows: the X positions of columns 1 to 10 (index 0 is the
    // text column), set by each report before its rows, and the further
    // positions 11, 12 and 13 of some reports' own row code.
    std::array<double, 10> GlobalWorksheetColumns{};
    std::array<double, 3> GlobalFurtherColumns{};
    // The save area of SaveWorksheetColumns: columns 1 to 10, positions 12
    // and 13.
    std::array<double, 10> SavedWorksheetColumns{};
    std::array<double, 2> SavedFurtherColumns{};
    // Rows print no reference in parentheses and mirror none.
    bool GlobalOmitWorksheetRefs = false;
    // While on, worksheet rows are also written to GlobalExcelApplication
    // (not owned), row GlobalExcelRow (from 1), one sheet row per row.
    bool GlobalExcelExportOn = false;
    SpreadsheetSink* GlobalExcelApplication = nullptr;
    int GlobalExcelRow = 1;

    // The report options of the settings file (section [SAP_2]; the registry for the two Code
    // for Sustainable Homes assessor values), filled by the settings file at start.
    // "PrintHeader": report pages begin with the company page header.
    bool PrintHeader = false;
    // "OmitFilenameOnPrintout", "OmitDateOnPrintout": the page footer prints no project file
    // name, the report pages no date.
    bool OmitFilenameOnPrintout = false;
    bool OmitDateOnPrintout = false;
    // "PrintSAPWatermark": the report-kind watermark on SAP report pages.
    bool PrintSAPWatermark = false;
    // "PrintSAPDisclaimer": the SAP disclaimer on the report pages.
    bool PrintSAPDisclaimer = false;
    QString CSHAssessorName;
    QString CSHAssessorNumber;
    // The signature picture of the summary pages and its place in millimetres.
    QString SigFileName;
    int mmSigTop = 20;
    int mmSigLeft = 20;
    int mmSigWidth = 65;
    QString AssessorCompanyURL;

    void resetToDefaults() { *this = PrintState{}; }
};

// The one instance.
extern PrintState gPrint;
