#pragma once

#include "core/print/RecordingPrintDevice.h"
#include "printing/sap2005/Sap2005WorksheetFrame.h"
#include "printing/sapreport/SapReportTypes.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <QString>
#include <array>
#include <ostream>
#include <vector>

// A worksheet row as the recording device holds it: the texts of one print line by the column
// they stand in (a number right-aligned on its column + 0.5 inch, other texts from the column),
// the reference "(n)" 0.75 inch right of column 4. Descriptions under a row, word-wrapped from
// 0.1 inch right of column 0, are rows of their own with only a text.
using PrintedRow = V98Row;
void PrintTo(const V98Row& Row, std::ostream* os);

// The columns 0 to 4 of a worksheet section, in inches.
using WorksheetColumns = std::array<double, 5>;
// Those the dispatcher sets from column 0 (in the report font).
WorksheetColumns DispatcherColumns(double Column0);

// The rows of the device's text calls, top to bottom; a text at no column is put in Text with
// "?" before it.
std::vector<PrintedRow> PrintedRows(const RecordingPrintDevice& Device,
                                    const WorksheetColumns& Columns);

// A value as the worksheet prints it ("%0.2f" unless told), and box n of a dwelling so.
QString Fixed(double Value, int Decimals = 2);
QString BoxText(const TSAP_V98_Dwelling& Dwelling, int Box, int Decimals = 2);
// A row with only a text (a heading, a text line).
PrintedRow TextRow(const QString& Text);

// Count more small windows (0.1 m²) in the house's front wall (of that GUID), copies of its
// first, each described "Opening n".
void withManyWindows(TSAP_V98_Dwelling& d, int Count,
                     const char* FrontWallGuid = TwoStoreyHouse::FrontWallGuid);

// The worksheet sections of the shared SAP 2005 house, each drawn alone.
class Sap2005WorksheetTest : public PrintingTest {
protected:
    // The house with the change, calculated, added to the project and selected.
    TSAP_V98_Dwelling& useHouse(const HouseVariant& Change = {});
    // The house's dwelling of a calculation kind: 0 itself, 1 target, 2 ratings.
    const TSAP_V98_Dwelling& dwellingOfKind(int Kind) const;
    // The rows of one section drawn alone for the section preview, at the top of a page (the
    // answer in lastResult); section 6 prints with columns 1 and 2 moved right.
    std::vector<PrintedRow> drawSection(int Section, bool SolarColumns = false);
    // The section drawn alone through the dispatcher at the top of an emptied page, for the
    // section preview or for the report, first on the page or below another section; the answer
    // in lastResult.
    void drawAlone(int Section, bool Preview = true, bool FirstOnPage = true);
    // The selected dwelling's report of the ticked sections as a PDF file of the name in a
    // temporary folder (kept as keepCopy says): its text, empty (the test to be skipped) without
    // pdftotext; a report that fails is a test failure.
    QString reportPdfText(const QString& FileName);

    TSAP_V98_Dwelling* house = nullptr;
    SectionResult lastResult = SectionResult::PageFull;
};
