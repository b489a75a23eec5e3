#include "printing/sap2012/WorksheetFrame.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sap2012/Sap2012SectionDispatcher.h"
#include "printing/sap2012/WorksheetTitle.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gmock/gmock.h>
#include <numeric>

namespace {

using ::testing::ElementsAre;

// A worksheet section of ListRows rows that runs on over pages as the heat-loss section does:
// it begins a page, keys its rows by page, letter, index and kind, and has no first-on-page
// exception. Results records what it answered.
struct ListSection {
    int ListRows = 0;
    std::vector<SectionResult> Results;

    SectionResult operator()(SAPPageContext& Context) {
        const SectionResult result = draw(Context);
        Results.push_back(result);
        return result;
    }

private:
    SectionResult draw(SAPPageContext& Context) const {
        if (!WorksheetSectionMayBegin())
            return SectionResult::PageFull;
        const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
        if (dwelling == nullptr)
            return SectionResult::Complete;
        PrintWorksheetHeading(QStringLiteral("3. Heat losses and heat loss parameter"));
        ContinuedList list(gSapReport.SAPHeatLossRowKeys, Context);
        for (int i = 0; i < ListRows; ++i) {
            const QString identity = RowIdentity(u"b", i, gSapReport.SAPWorksheetKind);
            if (!list.drawsRow(identity))
                continue;
            PrintPlainRow({QStringLiteral("Row %1").arg(i),
                           {},
                           {},
                           {},
                           QStringLiteral("1.00"),
                           QStringLiteral("3")});
            list.rowDrawn(identity);
        }
        return EndContinuedWorksheetSection();
    }
};

// A short section after it, on the standard frame.
SectionResult shortSection(SAPPageContext&) {
    const TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
    if (dwelling == nullptr)
        return SectionResult::Complete;
    PrintWorksheetHeading(QStringLiteral("4. Water heating energy requirements"));
    PrintLabelLine(QStringLiteral("Water row"));
    return EndWorksheetSection();
}

class WorksheetFrameTest : public PrintingTest {
protected:
    // A SAP 2012 dwelling whose ratings worksheet (sections 1 to 14) is the list section and
    // the short section.
    void useListWorksheet(int rows) {
        selectSap2012Dwelling(992);
        gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
        // The other worksheet sections draw nothing.
        Sap2012Sections() = Sap2012SectionRoutines{};
        list = std::make_shared<ListSection>();
        list->ListRows = rows;
        Sap2012Sections().DrawHeatLossSection = [shared = list](SAPPageContext& c) {
            return (*shared)(c);
        };
        Sap2012Sections().DrawWaterHeatingSection = shortSection;
    }
    // The list rows drawn on the device, by index.
    std::vector<int> rowsDrawn() const {
        std::vector<int> rows;
        for (const CanvasCall& call : textCallsStartingWith(QStringLiteral("Row ")))
            rows.push_back(call.Text.mid(4).toInt());
        return rows;
    }
    // The rows the dry run placed on the first page of a list too long for it (the page after
    // sections 1 and 2: the list begins a page).
    int rowsOnFirstPage() {
        useListWorksheet(400);
        layOutReport();
        const QStringList& keys = gSapReport.SAPHeatLossRowKeys;
        if (keys.isEmpty())
            return 0;
        const QString page = keys.front().section(u'|', 0, 0) + u'|';
        return static_cast<int>(std::ranges::count_if(
            keys, [&page](const QString& key) { return key.startsWith(page); }));
    }

    std::shared_ptr<ListSection> list;
};

TEST_F(WorksheetFrameTest, ContinuedListDrawsEachRowOnceOverAllPages) {
    const int capacity = rowsOnFirstPage();
    ASSERT_GT(capacity, 20);
    for (const int rows :
         {1, capacity - 1, capacity, capacity + 1, 2 * capacity, 2 * capacity + 1}) {
        resetForRow();
        useListWorksheet(rows);
        const int pages = layOutReport();
        std::vector<int> drawn;
        for (int page = 1; page <= pages; ++page) {
            drawReportPage(page);
            const std::vector<int> onPage = rowsDrawn();
            drawn.insert(drawn.end(), onPage.begin(), onPage.end());
        }
        std::vector<int> each(static_cast<std::size_t>(rows));
        std::iota(each.begin(), each.end(), 0);
        EXPECT_EQ(drawn, each) << rows << " rows over " << pages << " pages";
        // Page 1 holds sections 1 and 2; the list fills the pages after it, and the section
        // after it may need one more.
        EXPECT_GE(pages, 1 + (rows + capacity - 1) / capacity) << rows << " rows";
        EXPECT_LE(pages, 3 + rows / capacity) << rows << " rows";
    }
}

TEST_F(WorksheetFrameTest, EveryPageOfAWorksheetRepeatsItsTitle) {
    const int capacity = rowsOnFirstPage();
    resetForRow();
    useListWorksheet(2 * capacity + 1);
    const QString title = WorksheetTitle(2);
    ASSERT_FALSE(title.isEmpty());
    const int pages = layOutReport();
    ASSERT_EQ(pages, 4); // sections 1 and 2, then the list over three pages
    for (int page = 2; page <= pages; ++page) {
        drawReportPage(page);
        const std::vector<CanvasCall> titles = textCalls(title);
        ASSERT_EQ(titles.size(), 1U) << "page " << page;
        // The title is the first text of the page, above every row.
        EXPECT_EQ(device.texts().front(), title) << "page " << page;
    }
    // The short section follows the list on its last page, under no title of its own.
    EXPECT_EQ(textCalls(QStringLiteral("Water row")).size(), 1U);
}

TEST_F(WorksheetFrameTest, SectionPreviewNeverAsksForANewPage) {
    const int capacity = rowsOnFirstPage();
    resetForRow();
    useListWorksheet(2 * capacity + 1);
    ASSERT_TRUE(
        DrawSAPPage(device, 1, 600, 600, 0, KivoProducts::id_CalvixSAPV98, false, false).Ok);
    EXPECT_EQ(rowsDrawn().size(), static_cast<std::size_t>(2 * capacity + 1));
    EXPECT_THAT(list->Results, ElementsAre(SectionResult::Complete));
    EXPECT_TRUE(gSapReport.SAPHeatLossRowKeys.empty()) << "the preview records nothing";
    EXPECT_EQ(textCalls(QStringLiteral("Water row")).size(), 1U);
}

TEST_F(WorksheetFrameTest, ASectionThatDoesNotBeginThePageMovesToTheNext) {
    useListWorksheet(3);
    SetPrintCanvas(&device);
    gPrint.GlobalPageBottomLimit = 11;
    gPrint.GlobalPrintY = 1;
    gSapReport.SAPFirstSectionOnPage = false;
    SAPPageContext context;
    context.SectionNumber = 3;
    EXPECT_EQ((*list)(context), SectionResult::PageFull);
    EXPECT_TRUE(device.calls().empty());
    // First on its page it draws.
    gSapReport.SAPFirstSectionOnPage = true;
    EXPECT_EQ((*list)(context), SectionResult::Complete);
}

TEST_F(WorksheetFrameTest, WorksheetOfAMissingSubDwellingDrawsNothingAndIsComplete) {
    // A dwelling of a kind that owns no sub-dwellings has no notional worksheet.
    addAndSelect(std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::Ratings_V98SAPTypes));
    SetPrintCanvas(&device);
    gSapReport.SAPWorksheetKind = 1;
    gSapReport.SAPFirstSectionOnPage = true;
    SAPPageContext context;
    EXPECT_EQ(shortSection(context), SectionResult::Complete);
    EXPECT_TRUE(textCallsStartingWith(QString()).empty());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{"Error finding SAP Version 9.9 dwelling."});
}

TEST_F(WorksheetFrameTest, StandardResultAndForms) {
    selectSap2012Dwelling(992);
    gPrint.GlobalPageBottomLimit = 10;
    struct Row {
        double Y;
        bool First;
        bool Preview;
        SectionResult Standard;
        SectionResult Continued;
    };
    const Row rows[] = {
        {5, false, false, SectionResult::Complete, SectionResult::Complete},
        {10, false, false, SectionResult::PageFull, SectionResult::PageFull},
        {10, true, false, SectionResult::Complete, SectionResult::PageFull},
        {10, false, true, SectionResult::Complete, SectionResult::Complete},
    };
    for (const Row& row : rows) {
        gSapReport.SAPFirstSectionOnPage = row.First;
        gSapReport.SAPSectionPreview = row.Preview;
        gPrint.GlobalLineHeight = 0.2;
        gPrint.GlobalPrintY = row.Y - 0.2;
        EXPECT_EQ(EndWorksheetSection(), row.Standard) << row.Y << row.First << row.Preview;
        EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, row.Y) << "the closing blank line";
        gPrint.GlobalPrintY = row.Y - 0.2;
        EXPECT_EQ(EndContinuedWorksheetSection(), row.Continued) << row.Y << row.First;
    }
    TSAP_V99_Dwelling dwelling(V98SAPTypes::ActualDER_V98SAPTypes);
    EXPECT_FALSE(UsesCommunityHeatingForm(dwelling));
    dwelling.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    EXPECT_TRUE(UsesCommunityHeatingForm(dwelling));
    EXPECT_EQ(FormSectionNumber(9, false), QStringLiteral("9a."));
    EXPECT_EQ(FormSectionNumber(12, true), QStringLiteral("12b."));
    EXPECT_EQ(FormBox(QStringLiteral("266|377"), true), QStringLiteral("377"));
    EXPECT_EQ(FormBox(QStringLiteral("266|377"), false), QStringLiteral("266"));
    EXPECT_EQ(FormBoxNumber(233, true), QStringLiteral("333"));
    // A lettered box is read from its slot, a numbered one from its own index.
    dwelling.Box[190] = 0.75; // (23a)
    dwelling.Box[38] = 12.5;
    EXPECT_EQ(WorksheetBoxText(dwelling, QStringLiteral("23a")), QStringLiteral("0.75"));
    EXPECT_EQ(WorksheetBoxText(dwelling, QStringLiteral("(38)"), 1), QStringLiteral("12.5"));
    EXPECT_EQ(WorksheetBoxValue(dwelling, QStringLiteral("no box")), 0.0);
}

} // namespace
