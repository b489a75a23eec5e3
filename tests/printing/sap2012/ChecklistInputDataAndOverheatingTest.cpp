/*
 * Checks the SAP 2012 checklist, input data and overheating sections on a recording device and as
 * PDF files. Tests either draw one section alone through the dispatcher, or lay out the whole
 * report and read it page by page, which shows how rows are shared between pages. Expected texts
 * come from the calculated dwelling where they depend on it. Printing works through the global
 * report and print state, so the order in which that state is set before a draw matters.
 */
#include "printing/sap2012/ChecklistAndInputDataSections.h"
#include "printing/sap2012/OverheatingSection.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/epc/EpcPdf.h"
#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "sapmodel/texts/SapChecklistSections.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/printing/PrintedCheckRows.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <functional>
#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

// These refusals are compared with the whole output of the section, so they must match the printed
// wording exactly.
const QString kYvalueRefusal =
    QStringLiteral("User entered y-value not valid for new build calculations under SAP 9.92");
const QString kNotAccreditedRefusal =
    QStringLiteral("\"Not accredited construction details\" are not valid for new build "
                   "calculations under SAP 9.92 in Scotland");
// This text stands only at the verdict, so counting it shows whether and where an assessment was
// finished.
const QString kVerdict = QStringLiteral("Assessment of likelihood of high internal temperature");

class Sap2012ReportSectionsTest : public PrintingTest {
protected:
    // The current default locale is saved in the initialiser list, before the body replaces it.
    // The default is process-wide, so the destructor has to put it back for other tests.
    Sap2012ReportSectionsTest() : m_locale(QLocale()) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // A constructor cannot use an ASSERT macro, because it returns from the function. A failed
        // load is therefore reported and the test still runs.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        // The input data heading prints this moment, 14:07 on 4 March 2026, as "4 Mar 2026 at
        // 02:07 PM".
        TestClock().set(QDateTime(QDate(2026, 3, 4), QTime(14, 7)));
    }
    ~Sap2012ReportSectionsTest() override { QLocale::setDefault(m_locale); }

    // The shared SAP 2012 house with the change, calculated, added to the project and selected.
    TSAP_V99_Dwelling& useHouse(const std::function<void(TSAP_V99_Dwelling&)>& Change = {}) {
        auto house = MakeSemiDetachedHouse2012();
        house->XMLSAPDataTypeInt = 1;
        // The change is applied before the calculation, so the results and the ratings dwelling
        // used by the overheating tests take it into account. A test that wants contradictory
        // results has to alter the returned house instead.
        if (Change)
            Change(*house);
        house->RecalcV99(false, false, false, false, false, false, 0);
        return addAndSelect(std::move(house));
    }
    // The section drawn alone through the dispatcher at the top of an emptied page.
    SectionResult drawAlone(int Section, bool Preview = true) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        // Cleared after the page is prepared, so that texts() and rulesDrawn() see nothing but the
        // calls of the section.
        device.clear();
        gSapReport.SAPSectionPreview = Preview;
        gSapReport.SAPFirstSectionOnPage = true;
        gPrint.GlobalPrintX = LeftMarginInches(false);
        // Column 0 must agree with the print position; both start at the left margin.
        gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
        SAPPageContext context;
        context.SectionNumber = Section;
        return DrawSAP2012Section(context);
    }
    // Every text the device holds, in drawing order.
    QStringList texts() const {
        QStringList all;
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::TextOut || call.Kind == CanvasCallKind::WrappedText)
                all << call.Text;
        return all;
    }
    // The texts of every page of the selected dwelling's report of the ticked sections.
    std::vector<QStringList> reportPages() {
        std::vector<QStringList> pages;
        // The layout comes first because it fixes the number of pages and what each one holds. The
        // texts are then collected after each page, before the next is drawn.
        const int count = layOutReport();
        for (int page = 1; page <= count; ++page) {
            drawReportPage(page);
            pages.push_back(texts());
        }
        return pages;
    }
    static void tickOnly(std::initializer_list<SectionBox> Boxes) {
        // Every box is cleared first, so the report holds the given sections whatever was ticked
        // before.
        for (SectionBoxState& state : gSapReport.Sections.Boxes)
            state.Checked = false;
        for (const SectionBox box : Boxes)
            gSapReport.Sections.setChecked(box, true);
    }
    // Counts every line call on the device, which for the checklist means one rule per group.
    int rulesDrawn() const { return static_cast<int>(device.callsOf(CanvasCallKind::Line).size()); }

private:
    QLocale m_locale;
};

// Adds Count copies of the house's first window, each 0.1 m2, to the element holding it.
void AddWindows(TSAP_V99_Dwelling& D, int Count) {
    // An element counts only if its first opening is a window; one that begins with a door is
    // passed over even if windows follow. The work ends at the first element that fits, and
    // nothing is added if none does.
    for (int e = 0; e < D.ElementCollection->count(); ++e) {
        TElement& element = *D.ElementCollection->object(e);
        if (!element.GlassCollection || element.GlassCollection->count() == 0)
            continue;
        const TGlassElementV98* window = element.GlassCollection->object(0)->v98();
        if (window == nullptr ||
            window->WindowRooflightDoorElement != WindowRooflightDoorElements::id_Window)
            continue;
        for (int i = 0; i < Count; ++i) {
            auto* copy = new TGlassElementV98(*window);
            copy->SetGlassArea(0.1);
            // The numbering starts at 0, so 40 copies are described "Opening 0" to "Opening 39".
            copy->ChangeDescription(QStringLiteral("Opening %1").arg(i));
            element.AddGlassElement(
                GlassElementSortKey(copy->NewGlassElementType, copy->WindowRooflightDoorElement),
                copy);
        }
        return;
    }
}

} // namespace

// ---- The checklist ----

TEST_F(Sap2012ReportSectionsTest, DataNotValidForANewBuildCheckReplaceTheChecklist) {
    struct Case {
        int version;
        Countries country;
        bool yValue;        // a user-entered y-value of an imported dwelling
        bool notAccredited; // details not accredited, imported
        QString refusal;    // empty: the checklist is printed
    };
    // Each refusal is paired with a case that differs in one respect only: version 991 instead of
    // 992 for the y-value, England instead of Scotland for the details. This shows that the flag
    // alone does not stop the checklist.
    const Case cases[] = {
        {992, Countries::id_England, true, false, kYvalueRefusal},
        {991, Countries::id_England, true, false, {}},
        {992, Countries::id_Scotland, false, true, kNotAccreditedRefusal},
        {992, Countries::id_England, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << static_cast<int>(c.country));
        resetForRow();
        TSAP_V99_Dwelling& house = useHouse([&c](TSAP_V99_Dwelling& d) {
            d.SetSAPVersion(c.version);
            d.Country = c.country;
            d.EnterThermalBridgingYvalue = c.yValue;
            d.SetAB(BoolValue::ImportedForEPCManualYValue, c.yValue);
            if (c.notAccredited)
                d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
            d.SetAB(BoolValue::ImportedForEPCNotAccredited, c.notAccredited);
        });
        // Checked after the calculation, to be sure the version under test is still the one in
        // force when the section is drawn.
        ASSERT_EQ(house.getSAPVersion(), c.version);
        drawAlone(61);
        const QStringList drawn = texts();
        if (c.refusal.isEmpty()) {
            EXPECT_THAT(drawn, Not(Contains(kYvalueRefusal)));
            EXPECT_THAT(drawn, Not(Contains(kNotAccreditedRefusal)));
            EXPECT_EQ(rulesDrawn(), 14); // a rule above each group
        } else {
            // The refusal must be the only text and stand without a rule, so no part of the
            // checklist may be printed beside it.
            EXPECT_EQ(drawn, QStringList{c.refusal});
            EXPECT_EQ(rulesDrawn(), 0);
        }
    }
}

// The checklist of the shared house in each country: every row of every group in its columns and
// styles, group after group, one rule above each.
TEST_F(Sap2012ReportSectionsTest, TheChecklistRowsOfEachCountryInTheirColumnsAndStyles) {
    for (const Countries country :
         {Countries::id_England, Countries::id_Scotland, Countries::id_NortherIreland}) {
        SCOPED_TRACE(static_cast<int>(country));
        resetForRow();
        TSAP_V99_Dwelling& house =
            useHouse([country](TSAP_V99_Dwelling& d) { d.Country = country; });
        gSapReport.SAPWorksheetKind = 0;
        drawAlone(61);
        std::vector<std::string> expected;
        // The keys are walked in the order in which the groups are expected on paper, and the rows
        // are compared in that order too.
        for (const int key : CheckListSectionKeysV99) {
            CheckListLines lines;
            house.getCheckListSectionLines(key, lines); // section 99 has no rows
            for (int i = 0; i < lines.count(); ++i) {
                // An empty cell prints nothing, so its style cannot show.
                TCheckListLine l = *lines.object(i);
                for (auto [text, style] :
                     {std::pair{&l.Col0Text, &l.Col0Style}, std::pair{&l.Col1Text, &l.Col1Style},
                      std::pair{&l.Col2Text, &l.Col2Style}, std::pair{&l.Col3Text, &l.Col3Style},
                      std::pair{&l.Col4Text, &l.Col4Style}, std::pair{&l.Col5Text, &l.Col5Style}})
                    if (text->isEmpty())
                        *style = FontStyles{};
                // A row becomes one string of its six texts followed by its styles, the form that
                // printedCheckRows is compared with. A mismatch in text, column or style then
                // shows in a single line.
                const std::string row =
                    Sap2005ReportRows::Joined(
                        {l.Col0Text, l.Col1Text, l.Col2Text, l.Col3Text, l.Col4Text, l.Col5Text}) +
                    " | " + Sap2005ReportRows::Styles(l);
                // Six empty cells give five separators, and a sixth stands before the styles. A
                // row that begins this way prints nothing and cannot be expected on the device.
                if (!row.starts_with(" |  |  |  |  |  | "))
                    expected.push_back(row);
            }
        }
        ASSERT_FALSE(expected.empty());
        EXPECT_THAT(printedCheckRows(device), ::testing::ElementsAreArray(expected));
        EXPECT_EQ(rulesDrawn(), static_cast<int>(CheckListSectionKeysV99.size()));
    }
}

TEST_F(Sap2012ReportSectionsTest, KeyFeaturesOnlyPrintsTheirGroupAlone) {
    TSAP_V99_Dwelling& house = useHouse();
    gSapReport.Sections.setChecked(SectionBox::KeyFeaturersOnlyCB, true);
    drawAlone(61);
    EXPECT_EQ(rulesDrawn(), 1);
    CheckListLines keyFeatures;
    ASSERT_TRUE(gSap2012.CheckListLinesHook);
    // The expected rows come straight from the hook for group 8, so the test does not repeat their
    // wording.
    gSap2012.CheckListLinesHook(house, 8, keyFeatures);
    ASSERT_GT(keyFeatures.count(), 0);
    EXPECT_THAT(texts(), Contains(keyFeatures.object(0)->Col0Text));
}

// A group longer than a page is placed on the first page it begins, and the report ends.
TEST_F(Sap2012ReportSectionsTest, AGroupTallerThanAPageIsPlacedWhereItBegins) {
    useHouse();
    tickOnly({SectionBox::PartLcheckCB});
    // The shipped hook is kept for two uses: the replacement passes every group but 2 on to it,
    // and it is put back afterwards.
    const auto shipped = gSap2012.CheckListLinesHook;
    gSap2012.CheckListLinesHook = [shipped](TSAP_V99_Dwelling& D, int Section,
                                            CheckListLines& Lines) {
        if (Section != 2)
            return shipped(D, Section, Lines);
        // 120 rows are meant to exceed a page, so the group cannot be kept whole by moving it to
        // the next one.
        for (int i = 0; i < 120; ++i)
            Lines.add(QStringLiteral("2"),
                      std::make_unique<TCheckListLine>(
                          QStringLiteral("Long row %1").arg(i), QString(), QString(), QString(),
                          QString(), QString(), FontStyles{}, FontStyles{}, FontStyles{},
                          FontStyles{}, FontStyles{}, FontStyles{}));
        return true;
    };
    const std::vector<QStringList> pages = reportPages();
    // Put back before the first ASSERT, since a failing ASSERT leaves the test at once and the
    // global hook would stay replaced for later tests.
    gSap2012.CheckListLinesHook = shipped;
    ASSERT_GE(pages.size(), 2U);
    // The upper bound catches a layout that keeps moving the long group on and adds page after
    // page.
    ASSERT_LT(pages.size(), 6U);
    // Every row of every group once over the pages.
    QStringList all;
    for (const QStringList& page : pages)
        all << page;
    // A count of one catches both a row lost at a page break and a row printed on both sides of
    // it.
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Long row %1").arg(i)), 1) << i;
}

// ---- The input data ----

TEST_F(Sap2012ReportSectionsTest, TheInputDataOfAScottishDwellingBeginWithItsComplianceSummary) {
    struct Case {
        Countries country;
        bool summary;
    };
    for (const Case& c : {Case{Countries::id_England, false}, Case{Countries::id_Scotland, true}}) {
        SCOPED_TRACE(static_cast<int>(c.country));
        resetForRow();
        TSAP_V99_Dwelling& house = useHouse([&c](TSAP_V99_Dwelling& d) { d.Country = c.country; });
        drawAlone(62);
        const QStringList drawn = texts();
        EXPECT_THAT(drawn, Contains(QStringLiteral("SAP 2012 input data     Printed on 4 Mar 2026 "
                                                   "at 02:07 PM")));
        // Kept as a flag rather than a direct expectation, because the rows checked below exist
        // only with the summary.
        const bool summary =
            drawn.contains(QStringLiteral("Summary of compliance with standard 6.1"));
        EXPECT_EQ(summary, c.summary);
        if (!c.summary)
            continue;
        EXPECT_THAT(drawn, Contains(QStringLiteral("Domestic Handbook 2010, Section 6")));
        // An empty compliance text means that nothing failed, so the page must say "Pass"; any
        // text in it means "Fail".
        const QString result = house.getOverallCompliance().isEmpty() ? QStringLiteral("Pass")
                                                                      : QStringLiteral("Fail");
        EXPECT_THAT(drawn, Contains(QStringLiteral("Result: ") + result));
        // The rating and its band are those of the ratings dwelling, not of the house itself.
        TSAP_V99_Dwelling& ratings = *house.RattingsSAP_V99_Dwelling;
        EXPECT_THAT(drawn,
                    Contains(QStringLiteral("SAP 2012 rating = %1 %2")
                                 .arg(ratings.getV99SAPratingAsStr(true), ratings.getEIBand())));
    }
}

TEST_F(Sap2012ReportSectionsTest, InputRowsRunOverPagesEachOnce) {
    TSAP_V99_Dwelling& house = useHouse([](TSAP_V99_Dwelling& d) { AddWindows(d, 60); });
    tickOnly({SectionBox::InputDataCB});
    InputDataLines rows;
    house.getInputDataLines(rows);
    const std::vector<QStringList> pages = reportPages();
    ASSERT_GE(pages.size(), 2U);
    // The building description belongs to the head of the page, so it is expected once on each
    // page however the rows are divided.
    for (const QStringList& page : pages)
        EXPECT_EQ(page.count(house.BuildingDescription), 1);
    QStringList all;
    for (const QStringList& page : pages)
        all << page;
    // The 60 small windows, each once.
    EXPECT_EQ(all.count(QStringLiteral("area = 0.10")), 60);
}

TEST_F(Sap2012ReportSectionsTest, TheInputDataPdfHoldsTheInputDataAloneAndPutsTheChoiceBack) {
    useHouse();
    // Two other sections are ticked and the input data are not, so the function has to change the
    // choice for its own run and restore it afterwards.
    tickOnly({SectionBox::zSAPWorksheetCB, SectionBox::PartLcheckCB});
    // A copy by value, so it keeps the choice as it was while the global state changes during
    // printing.
    const SectionsToPrint chosen = gSapReport.Sections;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("input.pdf"));
    const ReportRunResult result = PrintInputDataToPDF(file);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(gSapReport.Sections.Boxes, chosen.Boxes);
    EXPECT_FALSE(gSapReport.PrintForXMLLandmarkSubmission);
    keepCopy(file);
    const QString text = pdfText(file);
    // The checks on the restored state stand above this point and count even where the text of the
    // PDF cannot be read.
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("SAP 2012 input data")));
    EXPECT_FALSE(text.contains(QStringLiteral("Overheating Assessment")));
}

TEST_F(Sap2012ReportSectionsTest, TheEmptySectionsDrawNothingAndAreComplete) {
    useHouse();
    for (const int section : {15, 63, 67, 68, 150}) {
        SCOPED_TRACE(section);
        const SectionResult result = drawAlone(section);
        // Complete rather than PageFull matters here: an empty section must not ask for another
        // page.
        EXPECT_EQ(result, SectionResult::Complete);
        EXPECT_TRUE(texts().isEmpty());
    }
}

// ---- The overheating assessment ----

TEST_F(Sap2012ReportSectionsTest, TheOverheatingFactsAndTables) {
    // A dwelling that faces two ways has no single orientation, so the page has to name the worst
    // case it was calculated for.
    TSAP_V99_Dwelling& house =
        useHouse([](TSAP_V99_Dwelling& d) { d.BuildingFaces = Orientations::id_EW; });
    const TSAP_V99_Dwelling& ratings = *house.RattingsSAP_V99_Dwelling;
    drawAlone(65);
    const QStringList drawn = texts();
    EXPECT_THAT(drawn, Contains(QStringLiteral("SAP 2012 Overheating Assessment for New dwelling "
                                               "as designed")));
    const QString worstCase = OverheatingOrientationText(
        static_cast<int>(ratings.WorstCaseBuildingOrientationForSummerOverheating));
    // An empty name would still give a sentence that could match, so the orientation is checked on
    // its own first.
    EXPECT_FALSE(worstCase.isEmpty());
    EXPECT_THAT(
        drawn,
        Contains(
            QStringLiteral("East/West - calculation done for %1 (worst case)").arg(worstCase)));
    EXPECT_THAT(drawn, Contains(QStringLiteral("(as detailed below)")));
    for (const QString& heading :
         {QStringLiteral("Overhangs"), QStringLiteral("Solar shading"),
          QStringLiteral("Solar gains (calculation for July)"), QStringLiteral("Z_overhangs"),
          QStringLiteral("Jun"), QStringLiteral("Threshold temperature"), kVerdict})
        EXPECT_THAT(drawn, Contains(heading)) << heading.toStdString();
    EXPECT_EQ(drawn.count(kVerdict), 1);
}

TEST_F(Sap2012ReportSectionsTest, ValuesOutsideTheirTablesPrintNothing) {
    // Numbers below and above the tables must give an empty text. Orientation 9, a valid one,
    // shows that the function does not simply return nothing.
    EXPECT_EQ(OverheatingLocationText(22), QString());
    EXPECT_EQ(OverheatingLocationText(-1), QString());
    EXPECT_EQ(OverheatingOrientationText(11), QString());
    EXPECT_EQ(OverheatingOvershadingText(4), QString());
    EXPECT_EQ(OverheatingOrientationText(9), QStringLiteral("East/West"));
}

TEST_F(Sap2012ReportSectionsTest, TheLikelihoodIsShortInTheTableAndLongInTheVerdict) {
    TSAP_V99_Dwelling& house = useHouse();
    TSAP_V99_Dwelling& ratings = *house.RattingsSAP_V99_Dwelling;
    // The results are overwritten after the calculation and drawn as they stand. In the table,
    // 20.49 is expected as "Not sig.", 22.0 as "Medium" and 23.5 as "High"; the last two lie
    // exactly on the start of their band.
    ratings.Monthly.BoxP7[5] = 20.49;
    ratings.Monthly.BoxP7[6] = 22.0;
    ratings.Monthly.BoxP7[7] = 23.5;
    // The same 20.49 as the threshold temperature gives the long form "Not significant" in the
    // verdict.
    ratings.Tthreshold = 20.49;
    drawAlone(65);
    const QStringList drawn = texts();
    // The count compares whole texts, so "Not sig." is not found inside "Not significant" and each
    // form must occur once by itself.
    for (const char* text : {"Not sig.", "Medium", "High", "Not significant"})
        EXPECT_EQ(drawn.count(QString::fromUtf8(text)), 1) << text;
}

// Without twelve lines after "Total" the page is full, so the next page carries the verdict.
TEST_F(Sap2012ReportSectionsTest, AVerdictWithoutRoomGoesToTheNextPage) {
    useHouse();
    tickOnly({SectionBox::PartLComplianceCB});
    SAPPageContext context;
    context.SectionNumber = 65;
    // Runs the section in measuring mode on a fresh page and returns its answer. A limit of 0
    // keeps the page's own bottom; a positive one replaces it.
    const auto measure = [&](double BottomLimit) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        // The row keys are the record of what was placed, so they are emptied before each run;
        // otherwise the second run would still show the verdict of the first.
        gSapReport.SAPOverheatingPart1RowKeys.clear();
        gSapReport.SAPOverheatingPart2RowKeys.clear();
        gSapReport.SAPPageStarts = {QStringLiteral("65")};
        gSapReport.SAPSectionPreview = false;
        gSapReport.SAPFirstSectionOnPage = true;
        gPrint.GlobalMeasureOnly = true;
        // Set after the page is prepared, so that preparing it cannot undo the shorter limit.
        if (BottomLimit > 0)
            gPrint.GlobalPageBottomLimit = BottomLimit;
        const SectionResult result = DrawSAP2012Section(context);
        // Switched off again at once, because the mode is global and would otherwise reach later
        // drawing.
        gPrint.GlobalMeasureOnly = false;
        return result;
    };
    ASSERT_EQ(measure(0), SectionResult::Complete);
    // The verdict leaves one key containing "summer" among the keys of the second part. This
    // proves that it fits on a full page before the page is shortened.
    ASSERT_EQ(gSapReport.SAPOverheatingPart2RowKeys.filter(QStringLiteral("summer")).size(), 1);
    // The page ends three lines above where the verdict ended: the rows and "Total" still fit,
    // the June to August table does not.
    const double end = gPrint.GlobalPrintY;
    EXPECT_EQ(measure(end - 3 * gPrint.GlobalLineHeight), SectionResult::PageFull);
    EXPECT_TRUE(gSapReport.SAPOverheatingPart2RowKeys.filter(QStringLiteral("summer")).isEmpty());
}

// A section that goes on and is not first on its page begins the next page: below another
// section it places nothing and the page it would have started on draws none of it.
TEST_F(Sap2012ReportSectionsTest, AContinuedSectionBelowAnotherBeginsTheNextPage) {
    useHouse([](TSAP_V99_Dwelling& d) { AddWindows(d, 40); });
    tickOnly({SectionBox::PartLComplianceCB});
    SAPPageContext context;
    context.SectionNumber = 65;
    // One set-up serves measuring and drawing, so the calls below differ only in their arguments.
    // The start position is set after the page is prepared, as if another section had already used
    // the space above it.
    const auto call = [&](bool Measuring, bool FirstOnPage, double StartY) {
        int page = 1;
        PrepareReportPage(device, 600, 600, page);
        device.clear();
        gSapReport.SAPPageStarts = {QStringLiteral("1")};
        gSapReport.SAPSectionPreview = false;
        gSapReport.SAPFirstSectionOnPage = FirstOnPage;
        gPrint.GlobalMeasureOnly = Measuring;
        gPrint.GlobalPrintY = StartY;
        const SectionResult result = DrawSAP2012Section(context);
        gPrint.GlobalMeasureOnly = false;
        return result;
    };
    const double middle = gPrint.GlobalPageBottomLimit / 2;
    EXPECT_EQ(call(true, false, middle), SectionResult::PageFull);
    // The empty keys are checked before the last call, which is the one that fills them.
    EXPECT_TRUE(gSapReport.SAPOverheatingPart1RowKeys.isEmpty());
    EXPECT_TRUE(gSapReport.SAPOverheatingPart2RowKeys.isEmpty());
    // Drawing must reach the same answer as measuring; if it did not, rows would appear on a page
    // where the layout had placed none.
    EXPECT_EQ(call(false, false, middle), SectionResult::PageFull);
    EXPECT_TRUE(texts().isEmpty());
    // First on its page it places what fits there and goes on.
    EXPECT_EQ(call(true, true, middle), SectionResult::PageFull);
    EXPECT_FALSE(gSapReport.SAPOverheatingPart1RowKeys.isEmpty());
}

// Over the pages of the report each opening row and the verdict are printed once; the rows
// above the tables and "Total" on every page of the section.
TEST_F(Sap2012ReportSectionsTest, AnAssessmentOverPagesPrintsEachRowOnce) {
    TSAP_V99_Dwelling& house = useHouse([](TSAP_V99_Dwelling& d) { AddWindows(d, 40); });
    tickOnly({SectionBox::PartLComplianceCB});
    const std::vector<QStringList> pages = reportPages();
    ASSERT_GE(pages.size(), 2U);
    const QString heading =
        QStringLiteral("SAP 2012 Overheating Assessment for New dwelling as designed");
    int verdicts = 0;
    int shadingRows = 0;
    for (const QStringList& page : pages) {
        EXPECT_EQ(page.count(heading), 1);
        EXPECT_EQ(page.count(QStringLiteral("Total")), 1);
        verdicts += static_cast<int>(page.count(kVerdict));
        // Each shading row carries the reference "(P8)".
        shadingRows += static_cast<int>(page.count(QStringLiteral("(P8)")));
    }
    EXPECT_EQ(verdicts, 1);
    // Together with the total of one, this puts the verdict on the last page and on no other.
    EXPECT_EQ(pages.back().count(kVerdict), 1);
    int expected = 0;
    const TSAP_V99_Dwelling& ratings = *house.RattingsSAP_V99_Dwelling;
    // The expected number is counted from the ratings dwelling, the one the assessment prints:
    // openings that lose heat and are not doors of the three kinds.
    for (int e = 0; e < ratings.ElementCollection->count(); ++e) {
        const TElement& element = *ratings.ElementCollection->object(e);
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i)
            if (const TGlassElementV98* g = element.GlassCollection->object(i)->v98())
                if (g->getGlassUA(true) != 0 &&
                    g->WindowRooflightDoorElement != WindowRooflightDoorElements::id_SolidDoor &&
                    g->WindowRooflightDoorElement !=
                        WindowRooflightDoorElements::id_HalfGlazedDoor &&
                    g->WindowRooflightDoorElement != WindowRooflightDoorElements::id_FullGlazedDoor)
                    ++expected;
    }
    // The 40 added windows and the one they were copied from make at least 41, which shows that
    // the copies reached the ratings dwelling.
    EXPECT_GE(expected, 41);
    EXPECT_EQ(shadingRows, expected);
}

TEST_F(Sap2012ReportSectionsTest, TheChecklistAndTheAssessmentAsAPdf) {
    useHouse();
    // Two sections are ticked, and the checks on the text below look for the second, so the file
    // must go on past the checklist.
    tickOnly({SectionBox::PartLcheckCB, SectionBox::PartLComplianceCB});
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("checklist.pdf"));
    const ReportRunResult result = RunReportToPdf(file, ReportRun{});
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    keepCopy(file);
    const QString text = pdfText(file);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Overheating Assessment")));
    EXPECT_TRUE(text.contains(kVerdict));
}

// What the opening tables list: windows in all three, rooflights in the shading and gains
// tables, doors in none; a BFRC opening's area without "0.9 x" and its "g & FF" cell ending
// in "--".
TEST_F(Sap2012ReportSectionsTest, TheOpeningTablesListWindowsAndRooflightsOnly) {
    TSAP_V99_Dwelling& house = useHouse([](TSAP_V99_Dwelling& d) {
        for (int e = 0; e < d.ElementCollection->count(); ++e) {
            TElement& element = *d.ElementCollection->object(e);
            for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i)
                if (TGlassElementV98* g = element.GlassCollection->object(i)->v98();
                    g && g->WindowRooflightDoorElement == WindowRooflightDoorElements::id_Window) {
                    // Only the first window found is changed and the return ends the search, so
                    // exactly one BFRC opening is expected in the tables.
                    g->SetSourceOfGlassUvalue(SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue);
                    return;
                }
        }
    });
    const TSAP_V99_Dwelling& ratings = *house.RattingsSAP_V99_Dwelling;
    int windows = 0, rooflights = 0, doors = 0;
    for (int e = 0; e < ratings.ElementCollection->count(); ++e) {
        const TElement& element = *ratings.ElementCollection->object(e);
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i) {
            const TGlassElementV98* g = element.GlassCollection->object(i)->v98();
            // An opening without heat loss is left out of the counts, as the tables are expected
            // to leave it out.
            if (g == nullptr || g->getGlassUA(true) == 0)
                continue;
            using K = WindowRooflightDoorElements;
            const K kind = g->WindowRooflightDoorElement;
            // The three counts are kept apart because each table takes a different set: overhangs
            // only windows, shading and gains also rooflights.
            windows += kind == K::id_Window ? 1 : 0;
            rooflights += kind == K::id_RLightDblUnder70 || kind == K::id_RLightDblOver70 ? 1 : 0;
            doors += kind == K::id_SolidDoor || kind == K::id_HalfGlazedDoor ||
                             kind == K::id_FullGlazedDoor
                         ? 1
                         : 0;
        }
    }
    ASSERT_GT(windows, 0);
    ASSERT_GT(doors, 0); // the house's doors lose heat, yet are listed nowhere
    drawAlone(65);
    const QStringList drawn = texts();
    // Each overhang row shows its ratio or "-"; the house has no overhangs.
    EXPECT_EQ(drawn.count(QStringLiteral("-")), windows);
    EXPECT_EQ(drawn.count(QStringLiteral("(P8)")), windows + rooflights);
    // The filter looks for part of a text. Three spaces and two dashes mark the BFRC cell, which
    // still has to begin with a number below 1.
    const QStringList bfrc = drawn.filter(QStringLiteral("   --"));
    ASSERT_EQ(bfrc.size(), 1);
    EXPECT_TRUE(bfrc.front().startsWith(QStringLiteral("0.")));
    // Every listed opening but the BFRC one carries the factor. With 5 windows and 1 rooflight,
    // for example, 5 such texts would be expected.
    EXPECT_EQ(drawn.filter(QStringLiteral("0.9 x ")).size(), windows + rooflights - 1);
}

TEST_F(Sap2012ReportSectionsTest, AnInputDataPdfThatCannotBeWrittenLeavesNoFileAndTheChoice) {
    useHouse();
    tickOnly({SectionBox::zSAPWorksheetCB});
    const SectionsToPrint chosen = gSapReport.Sections;
    // The folder does not exist and so the file cannot be created, which takes the function down
    // its failure path.
    const QString file = QStringLiteral("/nonexistent-folder/input.pdf");
    EXPECT_FALSE(PrintInputDataToPDF(file).Ok);
    EXPECT_FALSE(QFileInfo::exists(file));
    // The choice and the submission flag must be restored on failure as well, or the next report
    // would print the wrong sections.
    EXPECT_EQ(gSapReport.Sections.Boxes, chosen.Boxes);
    EXPECT_FALSE(gSapReport.PrintForXMLLandmarkSubmission);
}
