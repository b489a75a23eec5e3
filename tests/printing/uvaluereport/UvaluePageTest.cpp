#include "printing/uvaluereport/UvaluePage.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/LayerTables.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TUvalueProject.h"

#include <map>

namespace {

// The calls of one drawn page.
struct DrawnPage {
    std::vector<CanvasCall> Calls;
};

class UvaluePageTest : public PrintingTest {
protected:
    // The dry run, then every page; the calls of each page.
    std::vector<DrawnPage> printAll(TConstruction& Construction, bool CondensationSwitch = false) {
        device.clear();
        DrawUvaluePage(&device, -1, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003, 2,
                       &Construction, &project, CondensationSwitch, 0, 0);
        // Measuring draws nothing but the white page.
        for (const CanvasCall& call : device.calls())
            EXPECT_EQ(call.Kind, CanvasCallKind::FillRect)
                << "drawn while measuring: " << call.Text.toStdString();
        std::vector<DrawnPage> pages;
        for (int page = 1; page <= gSapReport.PrintPageCount; ++page) {
            device.clear();
            DrawUvaluePage(&device, page, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003,
                           2, &Construction, &project, CondensationSwitch, 0, 0);
            pages.push_back({device.calls()});
        }
        return pages;
    }

    static bool isFooter(const CanvasCall& Call) { return Call.Font.Size == 8; }

    // How often each text was drawn (as text or wrapped text) over all pages.
    static std::map<QString, int> textCounts(const std::vector<DrawnPage>& Pages) {
        std::map<QString, int> counts;
        for (const DrawnPage& page : Pages)
            for (const CanvasCall& call : page.Calls)
                if (call.Kind == CanvasCallKind::TextOut ||
                    call.Kind == CanvasCallKind::WrappedText)
                    ++counts[call.Text];
        return counts;
    }
    static bool onPage(const DrawnPage& Page, const QString& Text) {
        for (const CanvasCall& call : Page.Calls)
            if (call.Text == Text)
                return true;
        return false;
    }
    static bool onPageStartingWith(const DrawnPage& Page, const QString& Prefix) {
        for (const CanvasCall& call : Page.Calls)
            if (call.Text.startsWith(Prefix))
                return true;
        return false;
    }

    // Every text but the footer's ends above the bottom limit.
    void expectNothingBelowTheLimit(const std::vector<DrawnPage>& Pages) {
        const int limit = px(gPrint.GlobalPageBottomLimit);
        for (std::size_t p = 0; p < Pages.size(); ++p) {
            for (const CanvasCall& call : Pages[p].Calls) {
                if (isFooter(call))
                    continue;
                int bottom = 0;
                if (call.Kind == CanvasCallKind::TextOut)
                    bottom = call.Points.front().y() + px(TextHeightInches(QStringLiteral("Xy")));
                else if (call.Kind == CanvasCallKind::WrappedText)
                    bottom = call.Box.Bottom;
                else
                    continue;
                EXPECT_LE(bottom, limit + 1) << "page " << p + 1 << ": " << call.Text.toStdString();
            }
        }
    }

    // Each layer's name drawn Times times over the report.
    static void expectLayersDrawn(const TConstruction& Construction,
                                  const std::vector<DrawnPage>& Pages, int Times, int Skip = 0) {
        const std::map<QString, int> counts = textCounts(Pages);
        for (int i = 1; i < Construction.LayerCount() - 1 - Skip; ++i) {
            const QString name = Construction.Layer(i)->LayerName;
            const auto found = counts.find(name);
            EXPECT_EQ(found == counts.end() ? 0 : found->second, Times) << name.toStdString();
        }
    }

    TUvalueProject project;
};

TEST_F(UvaluePageTest, ShortWallIsOnePage) {
    const auto wall = ShortWall();
    const std::vector<DrawnPage> pages = printAll(*wall);
    ASSERT_EQ(pages.size(), 1U);
    const DrawnPage& page = pages.front();
    EXPECT_TRUE(onPage(page, QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(onPage(page, QStringLiteral("Construction Type")));
    EXPECT_TRUE(onPage(page, QStringLiteral("Mineral wool batts")));
    EXPECT_TRUE(onPageStartingWith(page, QStringLiteral("U-value = ")));
    EXPECT_TRUE(onPage(page, QStringLiteral("Total thickness")));
    EXPECT_EQ(gUvalueReport.CalculationPageList, QStringList{QStringLiteral("0,5")});
    expectLayersDrawn(*wall, pages, 1);
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, TwoPageLayerTableContinuesWithTheFirstLayerThatDidNotFit) {
    const auto wall = TwelveLayerWall();
    const std::vector<DrawnPage> pages = printAll(*wall);
    const QStringList& list = gUvalueReport.CalculationPageList;
    ASSERT_EQ(list.size(), 2);
    const LayerRange first = ParseLayerRange(list[0]);
    const LayerRange second = ParseLayerRange(list[1]);
    EXPECT_EQ(first.First, 0);
    EXPECT_GT(first.OnePastLast, 1);
    EXPECT_EQ(second.First, first.OnePastLast);
    EXPECT_EQ(second.OnePastLast, wall->LayerCount());
    ASSERT_GE(pages.size(), 2U);
    const int k = first.OnePastLast;
    for (int i = 1; i < wall->LayerCount() - 1; ++i)
        EXPECT_TRUE(onPage(pages[i < k ? 0 : 1], wall->Layer(i)->LayerName)) << i;
    EXPECT_TRUE(onPage(pages.back(), QStringLiteral("Page %1 of %1").arg(pages.size())));
    expectLayersDrawn(*wall, pages, 1);
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, AustralianConstructionPrintsEveryLayerPageForBothDirections) {
    const auto roof = AustralianRoof();
    const std::vector<DrawnPage> pages = printAll(*roof);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(gUvalueReport.CalculationPageList,
              (QStringList{QStringLiteral("0,5"), QStringLiteral("0,5")}));
    EXPECT_TRUE(onPageStartingWith(pages[0], QStringLiteral("R-value (Out) = ")));
    EXPECT_FALSE(onPageStartingWith(pages[0], QStringLiteral("R-value (In)")));
    EXPECT_TRUE(onPageStartingWith(pages[1], QStringLiteral("R-value (In) = ")));
    EXPECT_FALSE(onPageStartingWith(pages[1], QStringLiteral("R-value (Out)")));
    // The Australian result block is the heading alone.
    EXPECT_FALSE(onPage(pages[0], QStringLiteral("Correction factors")));
    expectLayersDrawn(*roof, pages, 2);
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, ResultHeadingWithAndWithoutTheBlank) {
    const auto wall = ShortWall();
    const QString value = QString::asprintf("%0.2f", wall->getCombinedMethodUvalue());
    for (const bool blank : {false, true}) {
        gUvalue.AddSpaceBetweenValueAndUnit = blank;
        const std::vector<DrawnPage> pages = printAll(*wall);
        ASSERT_EQ(pages.size(), 1U);
        const QString expected = QStringLiteral("U-value = %1%2W/m²K")
                                     .arg(value, blank ? QStringLiteral(" ") : QString());
        EXPECT_TRUE(onPage(pages[0], expected)) << expected.toStdString();
    }
}

TEST_F(UvaluePageTest, SuspendedFloorShowsTheDeckUndersideInPlaceOfItsLastLayer) {
    const auto floor = SuspendedFloor();
    const std::vector<DrawnPage> pages = printAll(*floor);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(onPage(pages[0], QStringLiteral("Deck underside surface resistance")));
    EXPECT_TRUE(onPage(pages[0], QStringLiteral("0.170")));
    EXPECT_FALSE(onPage(pages[0], floor->Layer(floor->LayerCount() - 1)->LayerName));
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, UnventedCavityPrintsItsSecondRow) {
    auto wall = MakeConstruction(QStringLiteral("Cavity"), UElementTypes::id_UWall);
    TLayer* cavity = AddReportLayer(
        *wall, ReportLayer(QStringLiteral("Cavity"), 25, 0, LayerTypes::id_UnVentedClearCavityz));
    cavity->SmallAirSpace_mm_b = 25;
    cavity->SmallAirSpace_HeatFlowDirection = 1;
    Calculate(*wall);
    const std::vector<DrawnPage> pages = printAll(*wall);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(onPage(pages[0], QStringLiteral("  (Un-vented cavity - width=25.0mm, hro=5.100, "
                                                "E1=0.900, E2=0.900, upward heat flow)")));
}

TEST_F(UvaluePageTest, ResultBlockThatOverflowsGetsItsOwnPageBeforeTheCondensationPages) {
    const auto wall = ShortWall();
    gUvalueReport.Options.CondensationRiskAnalysis.Checked = true;
    // Long notes push the result block off the last calculation page.
    QStringList notes;
    for (int i = 0; i < 48; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    wall->UvalueReportNotes = notes.join(u'|');
    const std::vector<DrawnPage> pages = printAll(*wall, true);
    ASSERT_EQ(gUvalueReport.ResultBlockOverflow, 1);
    const int C = gUvalueReport.CalcPageCount;
    const int K = gUvalueReport.CondensationPageCount;
    ASSERT_GT(K, 0);
    ASSERT_EQ(static_cast<int>(pages.size()), C + 1 + K);
    // The result block alone on page C + 1; the condensation table on the pages after it.
    const DrawnPage& result = pages[static_cast<std::size_t>(C)];
    EXPECT_TRUE(onPageStartingWith(result, QStringLiteral("U-value = ")));
    EXPECT_FALSE(onPage(result, QStringLiteral("Vapour")));
    EXPECT_EQ(UvalueResultBlockPage(0), C + 1);
    for (int n = C + 1; n < C + 1 + K; ++n) {
        EXPECT_TRUE(onPage(pages[static_cast<std::size_t>(n)], QStringLiteral("Vapour"))) << n;
        EXPECT_FALSE(
            onPageStartingWith(pages[static_cast<std::size_t>(n)], QStringLiteral("U-value = ")))
            << n;
    }
    expectLayersDrawn(*wall, pages, 2);
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, CondensationSectionsNeverPrintWhileTheSwitchIsOff) {
    const auto wall = ShortWall();
    gUvalueReport.Options.CondensationRiskAnalysis.Checked = true;
    const std::vector<DrawnPage> pages = printAll(*wall, false);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_TRUE(gUvalueReport.CondensationPageList.isEmpty());
    EXPECT_FALSE(onPage(pages[0], QStringLiteral("Vapour")));
}

TEST_F(UvaluePageTest, WatermarkTextTurnedInGreyOnEveryDrawnPage) {
    const auto wall = ShortWall();
    gUvalueReport.Options.PrintWatermarkText = true;
    gUvalueReport.Options.WatermarkText = QStringLiteral("DRAFT");
    gUvalueReport.Options.WatermarkTextAngle = QStringLiteral("45.5");
    gUvalueReport.Options.WatermarkTextSize = QStringLiteral("80");
    const std::vector<DrawnPage> pages = printAll(*wall);
    ASSERT_EQ(pages.size(), 1U);
    std::vector<CanvasCall> marks;
    for (const CanvasCall& call : pages[0].Calls)
        if (call.Text == QStringLiteral("DRAFT"))
            marks.push_back(call);
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0].Font.Escapement, 455);
    EXPECT_EQ(marks[0].Font.Size, 80);
    EXPECT_TRUE(marks[0].Font.Style.testFlag(FontStyle::Bold));
    EXPECT_EQ(marks[0].Font.Colour, QColor(192, 192, 192));
}

} // namespace
