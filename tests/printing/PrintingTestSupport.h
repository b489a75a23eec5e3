#pragma once

#include "core/print/RecordingPrintDevice.h"
#include "printing/sapreport/SapReportTypes.h"
#include "tests/sapmodel/project/FakeBuildings.h"

#include "printing/sapreport/SectionsToPrint.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class TBuilding;
class TPsivalueCalculation;
class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

// A section of a stub report: Rows lines of text. A section that may run over pages opens a page
// and places its rows one by one while they fit; any other section moves to the next page whole
// unless it is the first on its page. NeverFits answers "page full" even at the top of an empty
// page.
struct StubSection {
    int Rows = 1;
    bool RunsOverPages = false;
    bool NeverFits = false;
};

// A section dispatcher over stub sections; a section not listed is not selected.
class StubReport {
public:
    std::map<int, StubSection> Sections;
    // The (section, page) of every section drawn while not measuring.
    std::vector<std::pair<int, int>> Drawn;

    SectionResult operator()(SAPPageContext& Context);
};

// ---- Section dispatchers ----
// A routine of a dispatcher's routine table, with a name for the test's records.
template <class Routines> struct NamedSectionRoutine {
    std::function<SectionResult(SAPPageContext&)> Routines::*Slot;
    const char* Name;
};
// The section numbers First to Last.
std::set<int> SectionRange(int First, int Last);
using SectionDispatcher = SectionResult (*)(SAPPageContext& Context);
// The section drawn through the dispatcher at the top of the emptied device (an A4 page at 600
// dpi), for the section preview or for the report, first on its page or not.
SectionResult DrawSectionAlone(RecordingPrintDevice& Device, SectionDispatcher Dispatcher,
                               int Section, bool Preview, bool FirstOnPage);
// The sections 0 to Last that the dispatcher does not skip (on the first pass of a dry run).
std::set<int> SectionsNotSkipped(SectionDispatcher Dispatcher, int Last);
// With every box of the sections to print clear, the sections 0 to Last not skipped are
// Uncontrolled; with each box ticked alone, those and the box's sections in Expected.
void ExpectSectionsUnderEachBox(SectionDispatcher Dispatcher, int Last,
                                const std::set<int>& Uncontrolled,
                                const std::map<SectionBox, std::set<int>>& Expected);

// The output of a poppler tool (pdfinfo, pdftotext, pdffonts) run with the arguments; empty when
// the tool is missing.
QString popplerOutput(const QString& tool, const QStringList& arguments);
// The pages of a PDF file (-1 without pdfinfo) and its text laid out as on the page.
int pdfPageCount(const QString& file);
QString pdfText(const QString& file);
// A folder named by CALVIX_KEEP_REPORT_PDFS gets a copy of each PDF a test makes, to look at.
void keepCopy(const QString& file);

// The program version the footers print in these tests.
inline const QString kTestProgramVersion = QStringLiteral("6.05.074");

// Each test starts with the library registered, the program version set, an empty project and
// a project tree whose selection the test sets. The recording device is an A4 page at 600 dpi.
class PrintingTest : public ::testing::Test {
protected:
    PrintingTest();
    ~PrintingTest() override;

    // Adds the building to the project and selects it (buildings are listed by key).
    template <typename T>
    T& addAndSelect(std::unique_ptr<T> building, const QString& key = QStringLiteral("House"));
    TSAP_V99_Dwelling& selectSap2012Dwelling(int version,
                                             Countries country = Countries::id_England);
    TSAP_V98_Dwelling& selectSap2005Dwelling(bool sap981);
    TPsivalueCalculation& selectPsiCalculation();

    // Every program-wide value back at its default, as between two tests, for the next row of
    // a table of cases.
    void resetForRow();

    // The dry run of the selected dwelling's full SAP report on the device; its page count.
    int layOutReport();
    // Page n of that report, on the emptied device.
    void drawReportPage(int Page);

    // The text-out calls whose text is Text.
    std::vector<CanvasCall> textCalls(const QString& Text) const;
    // The text-out calls whose text starts with Prefix.
    std::vector<CanvasCall> textCallsStartingWith(const QString& Prefix) const;
    // Device pixels of inches.
    int px(double inches) const;
    // The device point of a position in millimetres on the sheet.
    QPoint atMM(double x, double y) const;
    // Where the first text-out of Text starts; (-1, -1), and a failure, when there is none.
    QPoint firstAt(const QString& Text) const;
    // The device box of a rectangle in millimetres on the sheet.
    PixelRect boxMM(double x1, double y1, double x2, double y2) const;
    // The boxes of the rectangles filled in Colour, in drawing order.
    std::vector<PixelRect> filledBoxes(QRgb Colour) const;
    // The texts of the outlined text calls, in drawing order.
    QStringList outlinedTexts() const;

    RecordingPrintDevice device{600, 600};
    ScriptedTreeSelection tree;

private:
    void selectBuilding(TBuilding* building);
    QString m_savedVersion;
};
