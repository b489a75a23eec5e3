#pragma once

#include "core/print/RecordingPrintDevice.h"
#include "printing/sapreport/SapReportTypes.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h" // Fixed

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

class TSAP_V99_Dwelling;

// A line of a worksheet section as the recording device holds it: the texts by the column they
// stand in (a number right-aligned on its column + 0.5 inch, other texts from the column; a
// description word-wrapped from 0.1 inch right of column 0 counts as column 0), the box "(n)"
// 0.75 inch right of the last value column, and the twelve framed month cells when the line is a
// monthly row. A text at no column is put in column 0 with "?" before it.
struct WorksheetLine {
    QStringList Cells;
    QString Box;
    QStringList Months;
    bool operator==(const WorksheetLine&) const = default;
};
void PrintTo(const WorksheetLine& Line, std::ostream* os);

// The lines of the device's texts, top to bottom, for the columns (in inches, column 0 first) and
// the x of the boxes.
std::vector<WorksheetLine> DrawnLines(const RecordingPrintDevice& Device,
                                      const std::vector<double>& Columns, double BoxX);

// Lines as the tests write them: a row of the five worksheet columns (label, text, c1, c2, c3)
// and box; a line of only a label (a heading, a label line); a line of month cells and box.
WorksheetLine Row(const QString& Label, const QString& Text, const QString& C1,
                  const QString& C2 = {}, const QString& C3 = {}, const QString& Box = {});
WorksheetLine Only(const QString& Label);
WorksheetLine Cells(const QStringList& Months, const QString& Box = {});
// The month cells of a monthly row: each month's value with two decimals (one from 2000 up in
// size) for the months shown (January to December, October to May, June to August), "-" for the
// others; the month names and the days of the months.
enum class Shown { All, OctoberToMay, JuneToAugust };
QStringList MonthTexts(const std::array<double, 12>& Values, Shown Months = Shown::All);
QStringList MonthNameCells();
QStringList DayCells();

// The worksheet sections of the shared SAP 2012 house, each drawn alone.
class Sap2012WorksheetTest : public PrintingTest {
protected:
    // The house with the change made before its run, calculated, added and selected.
    TSAP_V99_Dwelling& useHouse(const std::function<void(TSAP_V99_Dwelling&)>& Change = {});
    // A variant of the house made by its builder (Sap2012TestVariants.h), calculated, added and
    // selected.
    TSAP_V99_Dwelling& useVariant(std::unique_ptr<TSAP_V99_Dwelling> Made);
    // The house's dwelling of a calculation kind (0 the house itself).
    TSAP_V99_Dwelling& dwellingOfKind(int Kind) const;
    // The section drawn through the dispatcher at the top of an emptied page, for the section
    // preview or for the report, first on the page or not; the answer in lastResult.
    void drawAlone(int Section, bool Preview = true, bool FirstOnPage = true);
    // The lines of the section drawn alone for the section preview in the worksheet columns.
    std::vector<WorksheetLine> drawSection(int Section);
    // The worksheet columns the dispatcher sets, in inches.
    static std::vector<double> worksheetColumns();
    static double boxX();

    TSAP_V99_Dwelling* house = nullptr;
    SectionResult lastResult = SectionResult::PageFull;
};

// The first section of each worksheet of the report by calculation kind, and the section of
// a worksheet's sub-section 1 to 8c (place 0 to 8) and 8f.
int WorksheetFirstSection(int Kind);
// The place of section 9, 10, 11, 12 or 13 (Section) of a worksheet of the calculation kind: after
// its sections 1 to 8c, and 8f in the fabric energy efficiency and EPC-cost worksheets.
int WorksheetSection9To13(int Kind, int Section);
