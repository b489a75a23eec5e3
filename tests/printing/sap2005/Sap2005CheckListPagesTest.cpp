#include "printing/sap2005/Sap2005CheckListPages.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/CheckListSectionKeys.h"
#include "tests/printing/PrintedCheckRows.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005ReportRows.h"
#include "tests/support/FixedClock.h"

#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <gmock/gmock.h>
#include <map>
#include <set>

namespace {

using ::testing::ElementsAreArray;

constexpr double kMm = 1.0 / 25.4;

// The rows of the checklist section at Position (from 1) as the page prints them.
std::vector<std::string> sectionRows(TSAP_V98_Dwelling& D, int Position) {
    std::vector<std::string> rows = Sap2005ReportRows::Section(
        D, CheckListSectionKeysV98[static_cast<std::size_t>(Position - 1)]);
    // A row whose texts are all empty prints nothing: the recording has no row for it.
    std::erase_if(rows, [](const std::string& r) { return r.starts_with(" |  |  |  |  |  | "); });
    return rows;
}

using Sap2005CheckListPagesTest = Sap2005WorksheetTest;

// The checklist drawn for the section preview: every checklist section of the house, or only
// its key features, each text in its column and style, each group under a rule across the page.
TEST_F(Sap2005CheckListPagesTest, ChecklistGroupsInTheirColumnsAndStyles) {
    const struct {
        bool KeyFeaturesOnly;
        std::vector<int> Positions;
    } cases[] = {
        {false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {true, {11}},
    };
    for (const auto& c : cases) {
        resetForRow();
        useHouse();
        gSapReport.Sections.setChecked(SectionBox::KeyFeaturersOnlyCB, c.KeyFeaturesOnly);
        gSapReport.SAPWorksheetKind = 0;
        drawAlone(58);
        std::vector<std::string> expected;
        for (const int position : c.Positions)
            for (const std::string& row : sectionRows(*house, position))
                expected.push_back(row);
        EXPECT_THAT(printedCheckRows(device), ElementsAreArray(expected))
            << "key features only " << c.KeyFeaturesOnly;
        EXPECT_EQ(device.callsOf(CanvasCallKind::Line).size(), c.Positions.size());
        EXPECT_EQ(lastResult, SectionResult::Complete);
        EXPECT_TRUE(textCalls(QStringLiteral("Project Information")).empty())
            << "the preview prints no project information";
    }
}

// The checklist in the report: over its pages every group once, nothing below the page's bottom
// limit, the project information on its first page only; key features only have no project
// information at all. A Northern Irish checklist begins its closing notes on a page of its own.
TEST_F(Sap2005CheckListPagesTest, ChecklistPagesPlaceEachGroupOnce) {
    const struct {
        Countries Country;
        bool KeyFeaturesOnly;
        int ProjectHeaders;
    } cases[] = {
        {Countries::id_England, false, 1},
        {Countries::id_England, true, 0},
        {Countries::id_NortherIreland, false, 1},
    };
    for (const auto& c : cases) {
        resetForRow();
        useHouse([&c](TSAP_V98_Dwelling& d) { d.Country = c.Country; });
        gSapReport.Sections.setChecked(SectionBox::PartLcheckCB, true);
        gSapReport.Sections.setChecked(SectionBox::KeyFeaturersOnlyCB, c.KeyFeaturesOnly);
        const int pages = layOutReport();
        ASSERT_GE(pages, 1);
        // The first text of each group that has one, and the page it is drawn on.
        std::map<QString, std::vector<int>> seen;
        int headers = 0;
        const int bottom = px(gPrint.GlobalPageBottomLimit);
        std::vector<QString> firsts;
        for (int position = 1; position <= 20; ++position) {
            if (c.KeyFeaturesOnly && position != 11)
                continue;
            CheckListLines lines;
            house->getCheckListSectionLines(
                CheckListSectionKeysV98[static_cast<std::size_t>(position - 1)], lines);
            if (lines.count() > 0 && !lines.object(0)->Col0Text.isEmpty())
                firsts.push_back(lines.object(0)->Col0Text);
        }
        std::map<QString, int> firstPage;
        for (int page = 1; page <= pages; ++page) {
            drawReportPage(page);
            headers += static_cast<int>(textCalls(QStringLiteral("Project Information")).size());
            for (const CanvasCall& call : device.callsOf(CanvasCallKind::TextOut)) {
                if (std::ranges::find(firsts, call.Text) != firsts.end()) {
                    EXPECT_LE(call.Points.front().y(), bottom) << call.Text.toStdString();
                    seen[call.Text].push_back(page);
                    firstPage.try_emplace(call.Text, page);
                }
            }
        }
        for (const QString& first : firsts)
            EXPECT_EQ(seen[first].size(), 1u) << first.toStdString();
        EXPECT_EQ(headers, c.ProjectHeaders);
        if (c.Country == Countries::id_NortherIreland) {
            // The closing notes (position 20) are the only group of the last page.
            CheckListLines notes;
            house->getCheckListSectionLines(99, notes);
            ASSERT_GT(notes.count(), 0);
            const QString last = notes.object(0)->Col0Text;
            drawReportPage(pages);
            const std::vector<std::string> rows = printedCheckRows(device);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(device.callsOf(CanvasCallKind::Line).size(), 1u)
                << "the closing notes alone on their page";
            EXPECT_GT(pages, 1);
        }
    }
}

// The input data of the house: the headings with the fixed clock's time, the rows in order;
// for a dwelling in Scotland first the summary of compliance with standard 6.1, naming SAP 9.81
// for a SAP 9.81 dwelling.
TEST_F(Sap2005CheckListPagesTest, InputDataHeadingsAndScottishSummary) {
    const struct {
        Countries Country;
        bool Sap981;
        const char* Version; // none: no summary
    } cases[] = {
        {Countries::id_England, false, nullptr},
        {Countries::id_Scotland, false, "9.80"},
        {Countries::id_Scotland, true, "9.81"},
    };
    for (const auto& c : cases) {
        resetForRow();
        TestClock().set(QDateTime(QDate(2026, 3, 4), QTime(14, 5)));
        useHouse([&c](TSAP_V98_Dwelling& d) {
            d.Country = c.Country;
            d.SAP_981 = c.Sap981;
        });
        gSapReport.SAPWorksheetKind = 0;
        drawAlone(59);
        EXPECT_EQ(lastResult, SectionResult::Complete);
        const QStringList texts = device.texts();
        const qsizetype heading = texts.indexOf(
            QStringLiteral("SAP 2005 input data     Printed on 4 Mar 2026 at 02:05 PM"));
        ASSERT_GE(heading, 0) << texts.join(u'\n').toStdString();
        EXPECT_EQ(texts.value(heading + 1), house->BuildingDescription);
        const qsizetype summary =
            texts.indexOf(QStringLiteral("Summary of compliance with standard 6.1"));
        if (c.Version == nullptr) {
            EXPECT_EQ(summary, -1);
            continue;
        }
        ASSERT_GE(summary, 0);
        EXPECT_LT(summary, heading);
        TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
        const QStringList expected{
            QStringLiteral("Technical Handbook 2007, Domestic, Section 6"),
            QStringLiteral("Summary of compliance with standard 6.1"),
            QStringLiteral("Fuel for main heating : ") + house->PrimeFuelName,
            QStringLiteral("Target Carbon Dioxide Emission Rate (TER) for notional dwelling"),
            QStringLiteral("= ") + house->getTCERAsStr(),
            QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER) for proposed dwelling"),
            QStringLiteral("= ") + house->getDCERAsStr(),
            QStringLiteral("Result: ") + (house->getOverallCompliance().isEmpty()
                                              ? QStringLiteral("Pass")
                                              : QStringLiteral("Fail")),
            QStringLiteral("Software: %1 version 6.05.074, implementing SAP 2005 version %2")
                .arg(ProductTitle(), QString::fromUtf8(c.Version)),
            QStringLiteral("SAP 2005 rating = ") + ratings.getV98SAPratingAsStr(true) + u' ' +
                ratings.getEIBand(),
        };
        EXPECT_EQ(texts.mid(texts.indexOf(expected.front()), expected.size()), expected);
    }
}

// The input rows of the house for the section preview: each row's texts in order, a blank row
// half a line.
TEST_F(Sap2005CheckListPagesTest, InputRowsAndHalfLineBlanks) {
    useHouse();
    gSapReport.SAPWorksheetKind = 0;
    drawAlone(59);
    InputDataLines lines;
    house->getInputDataLines(lines);
    ASSERT_GT(lines.count(), 3);
    // The printed first texts of the rows, top to bottom, after the two headings.
    std::vector<std::pair<int, QString>> printed;
    for (const CanvasCall& call : device.calls()) {
        if (call.Kind == CanvasCallKind::WrappedText && !call.Lines.isEmpty())
            printed.emplace_back(call.Box.Top, call.Text);
    }
    std::vector<QString> expected;
    for (int n = 0; n < lines.count(); ++n)
        if (!lines.object(n)->Col0Text.isEmpty())
            expected.push_back(lines.object(n)->Col0Text);
    std::vector<QString> labels;
    for (const auto& [y, text] : printed)
        if (std::ranges::find(expected, text) != expected.end())
            labels.push_back(text);
    EXPECT_THAT(labels, ElementsAreArray(expected));
    // A blank row: the next row is half a line lower than a row would be.
    SetBasePrintFont();
    const double line = px(TextHeightInches(QStringLiteral("Xy")));
    for (int n = 1; n + 1 < lines.count(); ++n) {
        const TInputDataLine& before = *lines.object(n - 1);
        const TInputDataLine& after = *lines.object(n + 1);
        if (!lines.object(n)->isBlankLine() || before.Col0Text.isEmpty() ||
            after.Col0Text.isEmpty() || !before.Col3Text.isEmpty())
            continue;
        int yBefore = -1;
        int yAfter = -1;
        for (const auto& [y, text] : printed) {
            if (text == before.Col0Text && yBefore < 0)
                yBefore = y;
            if (text == after.Col0Text && yBefore >= 0 && y > yBefore && yAfter < 0)
                yAfter = y;
        }
        ASSERT_GE(yAfter, 0) << after.Col0Text.toStdString();
        EXPECT_NEAR(yAfter - yBefore, 1.5 * line, 3) << before.Col0Text.toStdString();
        break;
    }
}

// An input list of more than three pages: every row placed once, the window rows (one
// overshading row each) each drawn once, nothing below the bottom limit, the project information
// at the top of every page.
TEST_F(Sap2005CheckListPagesTest, InputDataOverSeveralPages) {
    constexpr int added = 150;
    useHouse([](TSAP_V98_Dwelling& d) { withManyWindows(d, added); });
    gSapReport.Sections.setChecked(SectionBox::InputDataCB, true);
    const int pages = layOutReport();
    ASSERT_GT(pages, 3);
    InputDataLines lines;
    house->getInputDataLines(lines);
    QSet<QString> inputTexts;
    for (int n = 0; n < lines.count(); ++n)
        inputTexts << lines.object(n)->Col0Text << lines.object(n)->Col3Text;
    std::map<QString, int> placed;
    std::set<QString> keyPages;
    for (const QString& key : gSapReport.SAPInputDataRowKeys) {
        ++placed[key.section(u'|', 1)];
        keyPages.insert(key.section(u'|', 0, 0));
    }
    EXPECT_EQ(placed.size(), static_cast<std::size_t>(lines.count()));
    for (const auto& [index, count] : placed)
        EXPECT_EQ(count, 1) << "row " << index.toStdString();
    EXPECT_GT(keyPages.size(), 3u);
    const int bottom = px(gPrint.GlobalPageBottomLimit);
    int headers = 0;
    int overshading = 0;
    for (int page = 1; page <= pages; ++page) {
        drawReportPage(page);
        headers += static_cast<int>(textCalls(QStringLiteral("Project Information")).size());
        for (const CanvasCall& call : device.calls()) {
            if (call.Kind != CanvasCallKind::WrappedText)
                continue;
            if (!inputTexts.contains(call.Text))
                continue; // the page footer
            EXPECT_LE(call.Box.Top, bottom) << call.Text.toStdString() << " page " << page;
            overshading += call.Text == QStringLiteral("    Overshading:");
        }
    }
    EXPECT_EQ(headers, pages) << "the project information heads every page";
    EXPECT_EQ(overshading, 4 + added);
}

// A page with room: complete above the bottom limit or first on the page; drawn nothing.
TEST_F(Sap2005CheckListPagesTest, PageHasRoom) {
    const struct {
        double Y;
        bool First;
        SectionResult Expected;
    } cases[] = {
        {5, false, SectionResult::Complete},
        {20, false, SectionResult::PageFull},
        {20, true, SectionResult::Complete},
        {std::nan(""), false, SectionResult::Complete},
    };
    int page = 1;
    PrepareReportPage(device, 600, 600, page);
    for (const auto& c : cases) {
        device.clear();
        gPrint.GlobalPrintY = c.Y;
        gSapReport.SAPFirstSectionOnPage = c.First;
        SAPPageContext context;
        EXPECT_EQ(V98PageHasRoom(context), c.Expected) << c.Y << ' ' << c.First;
        EXPECT_TRUE(device.calls().empty());
    }
}

// The report with the checklist, the input data, the summer overheating and the zero carbon home
// pages as a PDF: each page's heading.
TEST_F(Sap2005CheckListPagesTest, ReportPdfShowsEachHeading) {
    useHouse([](TSAP_V98_Dwelling& d) { d.Country = Countries::id_Scotland; });
    for (const SectionBox box :
         {SectionBox::PartLcheckCB, SectionBox::InputDataCB, SectionBox::PartLComplianceCB,
          SectionBox::zAssessmentOfZeroCarbonHomeCB})
        gSapReport.Sections.setChecked(box, true);
    const QString text = reportPdfText(QStringLiteral("sap2005-checklist.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* heading :
         {"REGULATION COMPLIANCE CHECKLIST", "Summary of compliance", "SAP 2005 input data",
          "Summer Overheating Assessment", "ASSESSMENT OF ZERO CARBON HOME AND LZC TECHNOLOGY"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
}

} // namespace
