/*
 * Exercises DrawSAPPage, which lays a report out in a dry run and then draws single pages from
 * that layout. The dry run, page -1, stores in gSapReport the section each page starts with,
 * closed by an end marker, and the page total; drawing a page depends on both, so it has to come
 * second. A stub in the section hook plays sections of chosen length and records which were drawn
 * on which page. Section previews take the other path: a group number picks the sections and no
 * dry run is needed. Further tests cover the spreadsheet mirror, failures and the older report
 * kinds.
 */
#include "printing/sapreport/SapPageRoutine.h"

#include "core/files/FileOpener.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/seams/RecordingSpreadsheetSink.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;

// Rows of the base font that fill more than half of a page.
constexpr int kMoreThanHalfAPage = 30;
// Rows for about two and a half pages.
constexpr int kTwoAndAHalfPages = 150;

// The helpers wrap the three ways of calling the page routine: layout, one page of the report, and
// a preview of one section group. They share the device and the stub, whose records are cleared
// before each drawing so that a test sees just the latest page.
class SapPageRoutineTest : public PrintingTest {
protected:
    // A SAP 2012 dwelling whose report is the stub report.
    void useStubReport(int version = 992) {
        selectSap2012Dwelling(version);
        ReportHooks().DrawSAP2012Section = std::ref(report);
    }
    // Sets the total to -1 first, so a count read afterwards comes from this layout and not from
    // an earlier one.
    ReportPageResult dryRun(KivoProducts kind = KivoProducts::id_CalvixSAPV98) {
        gSapReport.PrintPageCount = -1;
        return DrawSAPPage(device, -1, 600, 600, -1, kind, false, false);
    }
    // Needs a successful dry run before it, because the page's first section is looked up in the
    // stored starts.
    ReportPageResult drawPage(int page, KivoProducts kind = KivoProducts::id_CalvixSAPV98) {
        report.Drawn.clear();
        device.clear();
        return DrawSAPPage(device, page, 600, 600, -1, kind, false, false);
    }
    // Passes a group number where the other helpers pass -1. The group alone decides the sections,
    // so the stored page starts play no part.
    ReportPageResult preview(int group) {
        report.Drawn.clear();
        device.clear();
        return DrawSAPPage(device, 1, 600, 600, group, KivoProducts::id_CalvixSAPV98, false, false);
    }
    QStringList pageStarts() const { return gSapReport.SAPPageStarts; }

    StubReport report;
};

TEST_F(SapPageRoutineTest, NoSelectedSectionGivesOneBlankPageEndingWithTheMarker) {
    useStubReport();
    ASSERT_TRUE(dryRun().Ok);
    // A list of n + 1 entries describes n pages: the single page starts at 137, and 138 closes the
    // list.
    EXPECT_THAT(pageStarts(), ElementsAre("137", "138"));
    EXPECT_EQ(gSapReport.PrintPageCount, 1);
    // The dry run draws nothing but the white page.
    EXPECT_EQ(device.calls().size(), 1U);
    EXPECT_EQ(device.calls().front().Kind, CanvasCallKind::FillRect);
}

TEST_F(SapPageRoutineTest, SectionOverThreePagesGivesThreeEqualStarts) {
    useStubReport();
    report.Sections[5] = {kTwoAndAHalfPages, true};
    ASSERT_TRUE(dryRun().Ok);
    // A section that runs on is entered again for every page it continues on, so three equal
    // starts and the marker mean three pages.
    EXPECT_THAT(pageStarts(), ElementsAre("5", "5", "5", "138"));
    EXPECT_EQ(gSapReport.PrintPageCount, 3);

    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(drawPage(page).Ok);
        // Each pair is a section and the page it was asked to draw; the page number lets the
        // section pick its share of the rows.
        EXPECT_THAT(report.Drawn, ElementsAre(Pair(5, page))) << "page " << page;
    }
    // Every row once, over the three pages.
    int rows = 0;
    // drawPage clears the device, so the rows have to be added up page by page.
    for (int page = 1; page <= 3; ++page) {
        drawPage(page);
        rows += static_cast<int>(textCallsStartingWith(QStringLiteral("S5 row")).size());
    }
    EXPECT_EQ(rows, kTwoAndAHalfPages);
}

TEST_F(SapPageRoutineTest, SectionThatDoesNotFitMovesWithAllThatFollow) {
    useStubReport();
    report.Sections[1] = {kMoreThanHalfAPage};
    report.Sections[2] = {kMoreThanHalfAPage};
    report.Sections[4] = {1};
    ASSERT_TRUE(dryRun().Ok);
    // Sections 1 and 2 each need more than half a page, so the second moves over whole. Section 4
    // has one row and shares page 2, which is why it has no entry of its own.
    EXPECT_THAT(pageStarts(), ElementsAre("1", "2", "138"));

    drawPage(1);
    EXPECT_THAT(report.Drawn, ElementsAre(Pair(1, 1)));
    drawPage(2);
    EXPECT_THAT(report.Drawn, ElementsAre(Pair(2, 2), Pair(4, 2)));
}

TEST_F(SapPageRoutineTest, OneSectionPageAlsoDrawsTheSectionListedToFollowIt) {
    // Section 3 follows section 2 on a page of its own; section 5 never follows section 4.
    struct Row {
        int Alone;
        int Next;
        bool NextDrawnOnPage1;
    };
    for (const Row row : {Row{2, 3, true}, Row{4, 5, false}}) {
        // Assigning a fresh stub keeps the same object, but the reset restores the hooks, so the
        // stub is installed again after it.
        report = StubReport{};
        resetForRow();
        useStubReport();
        report.Sections[row.Alone] = {kMoreThanHalfAPage};
        report.Sections[row.Next] = {kMoreThanHalfAPage};
        ASSERT_TRUE(dryRun().Ok);
        ASSERT_THAT(pageStarts(),
                    ElementsAre(QString::number(row.Alone), QString::number(row.Next), "138"));
        drawPage(1);
        // Page 2 starts at section 3 in the first row, and yet drawing page 1 calls section 3 as
        // well, with page number 1.
        if (row.NextDrawnOnPage1)
            EXPECT_THAT(report.Drawn, ElementsAre(Pair(row.Alone, 1), Pair(row.Next, 1)));
        else
            EXPECT_THAT(report.Drawn, ElementsAre(Pair(row.Alone, 1)));
    }
}

TEST_F(SapPageRoutineTest, PageOfSeveralSectionsDrawsItsFooterOnce) {
    useStubReport();
    report.Sections[1] = {2};
    report.Sections[2] = {2};
    report.Sections[4] = {2};
    ASSERT_TRUE(dryRun().Ok);
    drawPage(1);
    EXPECT_EQ(report.Drawn.size(), 3U);
    // The footer belongs to the page and not to the section: three sections on one page still give
    // one footer.
    EXPECT_EQ(textCalls(QStringLiteral("Page 1 of 1")).size(), 1U);
}

TEST_F(SapPageRoutineTest, DryRunStopsAtThePageLimitWithAMessage) {
    useStubReport();
    // The third field makes the section report a full page however often it is retried, so without
    // a limit the layout would open new pages forever.
    report.Sections[7] = {1, false, true};
    const ReportPageResult result = dryRun();
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.ErrorText.contains(QStringLiteral("2000 pages")));
    ASSERT_EQ(TestUser().messages().size(), 1U);
    EXPECT_EQ(TestUser().messages().front().text, result.ErrorText);
    // A failed layout leaves nothing behind: no count and no starts that a later drawing could
    // take for a complete report.
    EXPECT_EQ(gSapReport.PrintPageCount, 0);
    EXPECT_TRUE(gSapReport.SAPPageStarts.isEmpty());
}

TEST_F(SapPageRoutineTest, VersionRoutingOfTheDwellingReport) {
    // 991 is a SAP 2009 dwelling like 990 and 992; no dwelling at all prints the error.
    struct Row {
        int Version; // 0: nothing selected
        bool DispatcherCalled;
        bool ErrorShown;
    };
    for (const Row row : {Row{990, true, false}, Row{991, true, false}, Row{992, true, false},
                          Row{0, false, true}}) {
        resetForRow();
        report = StubReport{};
        report.Sections[1] = {1};
        ReportHooks().DrawSAP2012Section = std::ref(report);
        if (row.Version != 0)
            selectSap2012Dwelling(row.Version);
        ASSERT_TRUE(dryRun().Ok);
        drawPage(1);
        EXPECT_EQ(!report.Drawn.empty(), row.DispatcherCalled) << row.Version;
        // Without a dwelling the error is shown once by the dry run and once by the drawing, hence
        // two messages.
        EXPECT_EQ(TestUser().messages().size(), row.ErrorShown ? 2U : 0U) << row.Version;
        EXPECT_EQ(gSapReport.PrintPageCount, 1) << row.Version;
    }
}

TEST_F(SapPageRoutineTest, Sap970ReportEndsWithItsMarker) {
    std::vector<int> asked;
    // Section 10 fills its page once: it opens page 2.
    int fullOnce = 0;
    ReportHooks().DrawSAP2001Section = [&](int section, int) {
        asked.push_back(section);
        // The count goes up only when section 10 asks, because the left side is tested first. Its
        // first call reports a full page; the repeat on page 2 finds the count at 1 and completes.
        return section == 10 && fullOnce++ == 0 ? SectionResult::PageFull : SectionResult::Complete;
    };
    ASSERT_TRUE(dryRun(KivoProducts::id_SAP).Ok);
    // The marker of this kind is 27, one past its last section: page 1 starts at 1, page 2 at 10.
    EXPECT_THAT(pageStarts(), ElementsAre("1", "10", "27"));
    EXPECT_EQ(gSapReport.PrintPageCount, 2);
    // The dry run has called the same hook, so its sections must be dropped before the drawing is
    // checked.
    asked.clear();
    drawPage(2, KivoProducts::id_SAP);
    std::vector<int> expected;
    for (int section = 10; section <= 26; ++section)
        expected.push_back(section);
    EXPECT_THAT(asked, ElementsAreArray(expected));
    EXPECT_EQ(textCalls(QStringLiteral("Page 2 of 2")).size(), 1U);
}

TEST_F(SapPageRoutineTest, SectionGroupsOfTheSectionPreview) {
    // Group, Scottish dwelling, the sections drawn and the worksheet kind.
    struct Row {
        int Group;
        bool Scotland;
        std::vector<int> Drawn;
        int WorksheetKind;
    };
    auto range = [](int first, int last) {
        std::vector<int> sections;
        for (int s = first; s <= last; ++s)
            sections.push_back(s);
        return sections;
    };
    const std::vector<Row> rows{
        {0, false, range(1, 14), 2},
        {1, false, range(21, 33), 1},
        {2, false, range(41, 53), 0},
        {3, false, {61}, 0},
        {4, false, {65}, 0},
        {5, false, range(71, 80), 0},
        {5, true, range(82, 94), 0},
        {9, true, range(152, 169), 0},
        {10, true, {}, 0},
        {11, false, range(152, 169), 0},
        {12, false, {}, 0},
    };
    for (const Row& row : rows) {
        resetForRow();
        report = StubReport{};
        // Every number from 0 to 170 gets a row, so the record shows exactly what a group asks
        // for, without gaps from unselected sections.
        for (int s = 0; s <= 170; ++s)
            report.Sections[s] = {1};
        selectSap2012Dwelling(992, row.Scotland ? Countries::id_Scotland : Countries::id_England);
        ReportHooks().DrawSAP2012Section = std::ref(report);
        // A known total would allow a "Page 1 of 4" footer; the check at the end shows that a
        // preview leaves it out even so.
        gSapReport.PrintPageCount = 4;
        ASSERT_TRUE(preview(row.Group).Ok);
        std::vector<int> drawn;
        for (const auto& [section, page] : report.Drawn)
            drawn.push_back(section);
        EXPECT_EQ(drawn, row.Drawn) << "group " << row.Group << " scotland " << row.Scotland;
        EXPECT_EQ(gSapReport.SAPWorksheetKind, row.WorksheetKind) << "group " << row.Group;
        EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Page ")).empty());
    }
}

// A workbook that cannot be written.
class FailingSink final : public SpreadsheetSink {
public:
    // The cells are accepted without complaint, so the failure first shows here, when the workbook
    // is finished.
    bool finish() override { return false; }
    QString errorString() const override { return QStringLiteral("Disk full (error 28)"); }

protected:
    void putText(int, int, const QString&) override {}
    void putNumber(int, int, double, const QString&) override {}
};

TEST_F(SapPageRoutineTest, SectionGroupRowsGoToTheSpreadsheet) {
    selectSap2012Dwelling(992);
    // Writes one worksheet row per section, so the sheet's row number equals the section number:
    // group 0 covers sections 1 to 14 and fills A1 to A14.
    ReportHooks().DrawSAP2012Section = [](SAPPageContext& context) {
        PrintWorksheetRow(QStringLiteral("Row of %1").arg(context.SectionNumber), QString(),
                          QStringLiteral("1.50"), QString(), QString(), QStringLiteral("4"), false);
        return SectionResult::Complete;
    };
    std::vector<bool> pointer;
    ReportHooks().ShowBusyPointer = [&pointer](bool busy) { pointer.push_back(busy); };
    QStringList opened;
    SetFileOpener([&opened](const QString& path) { opened.append(path); });

    RecordingSpreadsheetSink sink;
    const ReportPageResult written =
        DrawSAPPage(device, 1, 600, 600, 0, KivoProducts::id_CalvixSAPV98, false, true,
                    ReportSpreadsheet{&sink, QStringLiteral("/tmp/worksheet.xlsx")});
    EXPECT_TRUE(written.Ok);
    EXPECT_TRUE(sink.finished());
    EXPECT_EQ(sink.text("A1"), QStringLiteral("Row of 1"));
    EXPECT_EQ(sink.text("A14"), QStringLiteral("Row of 14"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("/tmp/worksheet.xlsx")});

    // A workbook that cannot be written is a failed result; the mirror is off again and the
    // pointer normal, and nothing is opened.
    FailingSink failing;
    const ReportPageResult failed =
        DrawSAPPage(device, 1, 600, 600, 0, KivoProducts::id_CalvixSAPV98, false, true,
                    ReportSpreadsheet{&failing, QStringLiteral("/tmp/other.xlsx")});
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.ErrorText, QStringLiteral("Disk full (error 28)"));
    EXPECT_FALSE(gPrint.GlobalExcelExportOn);
    EXPECT_EQ(gPrint.GlobalExcelApplication, nullptr);
    EXPECT_EQ(opened.size(), 1);
    // One busy and normal pair for the run that worked and one for the run that failed.
    EXPECT_EQ(pointer, (std::vector<bool>{true, false, true, false}));
    // The opener refers to the local list, so it must not outlive this test.
    SetFileOpener(nullptr);
}

TEST_F(SapPageRoutineTest, SingleSectionGroupsFollowTheDwelling) {
    // Group 3 (compliance) and 4 (overheating) by SAP version and country.
    EXPECT_THAT(SectionGroupStarts(3, 992, false), ElementsAre("61", "61"));
    EXPECT_THAT(SectionGroupStarts(3, 991, false), ElementsAre("61", "61"));
    EXPECT_THAT(SectionGroupStarts(3, 981, true), ElementsAre("59", "59"));
    EXPECT_THAT(SectionGroupStarts(3, 980, false), ElementsAre("58", "58"));
    EXPECT_THAT(SectionGroupStarts(4, 990, false), ElementsAre("65", "65"));
    EXPECT_THAT(SectionGroupStarts(4, 981, false), ElementsAre("62", "62"));
}

TEST_F(SapPageRoutineTest, PsiValueReportKeepsTheCallersPageCount) {
    selectPsiCalculation();
    gSapReport.PrintPageCount = 1;
    // Calls the routine directly because dryRun would first overwrite the count that has to
    // survive.
    ASSERT_TRUE(DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_PsiValue, false, false).Ok);
    EXPECT_EQ(gSapReport.PrintPageCount, 1);
}

} // namespace
