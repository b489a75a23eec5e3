/*
 * Prints whole U-value reports onto a recording device and checks, page by page, which texts,
 * lines and boxes landed where. Most tests go through printAll, whose measuring run leaves the
 * page count and page lists in global report state before the pages are drawn one at a time. The
 * tests then compare the recorded calls with that state, so it has to be read before another
 * construction is printed. Two derived fixtures also draw single sections directly, the detailed
 * results and the condensation tables, and set up by hand the state these sections need. The graph
 * tests mostly check computed layouts instead of drawn calls.
 */
#include "printing/uvaluereport/UvaluePage.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/CondensationGraph.h"
#include "printing/uvaluereport/CondensationTable.h"
#include "printing/uvaluereport/DetailedResults.h"
#include "printing/uvaluereport/LayerTables.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TUvalueProject.h"

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

namespace {

// The calls of one drawn page.
struct DrawnPage {
    std::vector<CanvasCall> Calls;
};

// Holds the print helpers and the checks that the report tests share. Report options and
// construction notes have to be set before printAll is called, because its measuring run plans the
// pages from them.
class UvaluePageTest : public PrintingTest {
protected:
    // The dry run, then every page; the calls of each page.
    std::vector<DrawnPage> printAll(TConstruction& Construction, bool CondensationSwitch = false) {
        device.clear();
        // Page -1 asks for the measuring run. It must come first, because it sets the page count
        // that bounds the loop below and the page lists that the tests read afterwards. The two
        // 600s are the resolution in dots per inch.
        DrawUvaluePage(&device, -1, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003, 2,
                       &Construction, &project, CondensationSwitch, 0, 0);
        // Measuring draws nothing but the white page.
        for (const CanvasCall& call : device.calls())
            EXPECT_EQ(call.Kind, CanvasCallKind::FillRect)
                << "drawn while measuring: " << call.Text.toStdString();
        std::vector<DrawnPage> pages;
        for (int page = 1; page <= gSapReport.PrintPageCount; ++page) {
            // Clearing before each page keeps the pages apart, so that a text found in one entry
            // was really drawn on that page. Page numbers start at 1 and the returned vector at 0,
            // so page 1 ends up in pages[0].
            device.clear();
            DrawUvaluePage(&device, page, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003,
                           2, &Construction, &project, CondensationSwitch, 0, 0);
            pages.push_back({device.calls()});
        }
        return pages;
    }

    // The footer is recognised by its 8 point font alone. Another text drawn at that size would be
    // taken for footer too and skip the bottom limit check.
    static bool isFooter(const CanvasCall& Call) { return Call.Font.Size == 8; }

    // How often each text was drawn (as text or wrapped text) over all pages.
    static std::map<QString, int> textCounts(const std::vector<DrawnPage>& Pages) {
        // The key is the complete text, leading blanks included. A layer listed with an indent,
        // such as "  Tiles", is therefore counted apart from "Tiles", which lets the layer checks
        // ignore the indented lists of the detailed results.
        std::map<QString, int> counts;
        for (const DrawnPage& page : Pages)
            for (const CanvasCall& call : page.Calls)
                if (call.Kind == CanvasCallKind::TextOut ||
                    call.Kind == CanvasCallKind::WrappedText)
                    ++counts[call.Text];
        return counts;
    }
    // Looks for the exact text in calls of any kind, so "Page 1 of 1" does not match a longer line
    // that contains it. Use onPageStartingWith where a value follows the label.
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
                // A plain text call records just its top point, so one line height is added to get
                // its lower edge. A wrapped text brings its own box. Lines, fills and pictures are
                // not measured against the limit.
                int bottom = 0;
                if (call.Kind == CanvasCallKind::TextOut)
                    bottom = call.Points.front().y() + px(TextHeightInches(QStringLiteral("Xy")));
                else if (call.Kind == CanvasCallKind::WrappedText)
                    bottom = call.Box.Bottom;
                else
                    continue;
                // Top and height are converted to pixels separately, and their rounding can add up
                // to one pixel more than the limit converted in one go. That is the reason for the
                // extra pixel.
                EXPECT_LE(bottom, limit + 1) << "page " << p + 1 << ": " << call.Text.toStdString();
            }
        }
    }

    // Each layer's name drawn Times times over the report.
    static void expectLayersDrawn(const TConstruction& Construction,
                                  const std::vector<DrawnPage>& Pages, int Times, int Skip = 0) {
        const std::map<QString, int> counts = textCounts(Pages);
        // The first and last entries are the surfaces and are passed over, and Skip drops further
        // entries at the end. With five layers i runs over 1, 2 and 3; with four layers and a Skip
        // of 1 it takes just the value 1. Layer names must differ within a construction, as two
        // equal names would be counted together and miss Times.
        for (int i = 1; i < Construction.LayerCount() - 1 - Skip; ++i) {
            const QString name = Construction.Layer(i)->LayerName;
            const auto found = counts.find(name);
            // A name that was never drawn has no entry in the map, so it is compared as 0 instead
            // of being looked up.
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
    // A page list entry is a half-open range of layers. "0,5" covers layers 0 to 4: the two
    // surfaces and the three materials of the fixture.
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
    // More than 1 means that the first page holds at least one real layer besides the outer
    // surface at index 0.
    EXPECT_GT(first.OnePastLast, 1);
    // Since the ranges are half-open, the second page has to start exactly where the first one
    // ended; a larger number would lose a layer and a smaller one would repeat it.
    EXPECT_EQ(second.First, first.OnePastLast);
    EXPECT_EQ(second.OnePastLast, wall->LayerCount());
    // The layer table takes two pages, but what follows it may need more, so this is a lower
    // bound. It is fatal because pages[1] is read below.
    ASSERT_GE(pages.size(), 2U);
    const int k = first.OnePastLast;
    for (int i = 1; i < wall->LayerCount() - 1; ++i)
        EXPECT_TRUE(onPage(pages[i < k ? 0 : 1], wall->Layer(i)->LayerName)) << i;
    // One arg() call replaces both %1 markers, so with two pages the expected text is "Page 2 of
    // 2".
    EXPECT_TRUE(onPage(pages.back(), QStringLiteral("Page %1 of %1").arg(pages.size())));
    expectLayersDrawn(*wall, pages, 1);
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, AustralianConstructionPrintsEveryLayerPageForBothDirections) {
    const auto roof = AustralianRoof();
    const std::vector<DrawnPage> pages = printAll(*roof);
    // One page for each heat-flow direction. The layer table is planned twice, which is why the
    // page list below holds the same range two times and each layer name is expected twice.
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

// With the condensation pages the outward result block closes the outward condensation table
// too: on its last page, or on a page of its own before the inward pages when long notes leave
// no room for it there. The inward block closes the calculation section only.
TEST_F(UvaluePageTest, OutwardResultBlockClosesTheOutwardCondensationPages) {
    // Without notes the outward block fits under the condensation table; 52 note lines leave no
    // room for it, so both places are covered. SCOPED_TRACE tells which of the two rounds failed.
    for (const int noteLines : {0, 52}) {
        SCOPED_TRACE(noteLines);
        auto roof = AustralianRoof();
        QStringList notes;
        for (int i = 0; i < noteLines; ++i)
            notes << QStringLiteral("Note line %1").arg(i);
        // The notes are stored as one string in which '|' separates the lines.
        roof->UvalueReportNotes = notes.join(u'|');
        gUvalueReport.Options.CondensationRiskAnalysis.Checked = true;
        const std::vector<DrawnPage> pages = printAll(*roof, true);
        const bool ownPage = noteLines > 0;
        EXPECT_EQ(gUvalueReport.OutwardCondensationBlockOverflow, ownPage ? 1 : 0);
        // These hold page positions counted from 0, in ascending order, so element 0 is the first
        // page with that text and element 1 the second. "Resistivity" serves as the mark of a
        // condensation table page.
        std::vector<std::size_t> outward;
        std::vector<std::size_t> condensationTables;
        int inward = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (onPageStartingWith(pages[p], QStringLiteral("R-value (Out) = ")))
                outward.push_back(p);
            if (onPageStartingWith(pages[p], QStringLiteral("R-value (In) = ")))
                ++inward;
            if (onPage(pages[p], QStringLiteral("Resistivity")))
                condensationTables.push_back(p);
        }
        // The outward heading is expected twice: once closing the calculation section and once
        // closing the condensation pages. The inward heading closes the calculation section alone
        // and so appears once. These size checks are fatal because elements 0 and 1 are used
        // below.
        ASSERT_EQ(outward.size(), 2U);
        ASSERT_EQ(condensationTables.size(), 2U); // one outward and one inward page
        EXPECT_EQ(inward, 1);
        // After the outward condensation table, before the inward one.
        EXPECT_EQ(outward[1], condensationTables[0] + (ownPage ? 1 : 0));
        EXPECT_LT(outward[1], condensationTables[1]);
        // The winter risk table is still the last page.
        EXPECT_TRUE(onPageStartingWith(pages.back(), QStringLiteral("Winter Condensation Risk")));
        // Four is two heat-flow directions times two tables, the calculation table and the
        // condensation table.
        expectLayersDrawn(*roof, pages, 4);
        expectNothingBelowTheLimit(pages);
    }
}

TEST_F(UvaluePageTest, ResultHeadingWithAndWithoutTheBlank) {
    const auto wall = ShortWall();
    // The expected number is taken from the calculated construction and rounded to two decimals,
    // so the test checks the heading's format and does not depend on a fixed U-value.
    const QString value = QString::asprintf("%0.2f", wall->getCombinedMethodUvalue());
    for (const bool blank : {false, true}) {
        // The flag puts one blank before the unit: a value of 0.30 prints as "0.30W/m²K" without
        // it and as "0.30 W/m²K" with it.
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
    // The innermost entry's own name must be gone, because the deck underside row takes its place;
    // finding both would mean that the row was added instead of swapped.
    EXPECT_FALSE(onPage(pages[0], floor->Layer(floor->LayerCount() - 1)->LayerName));
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, UnventedCavityPrintsItsSecondRow) {
    auto wall = MakeConstruction(QStringLiteral("Cavity"), UElementTypes::id_UWall);
    TLayer* cavity = AddReportLayer(
        *wall, ReportLayer(QStringLiteral("Cavity"), 25, 0, LayerTypes::id_UnVentedClearCavityz));
    // These are set on the layer that AddReportLayer returned, which is the one in the
    // construction, and before Calculate so that the results take them in. Width 25 and direction
    // 1 come back in the printed row as "width=25.0mm" and "upward heat flow".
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
    // The condensation pages need this option and also the switch passed to printAll below.
    gUvalueReport.Options.CondensationRiskAnalysis.Checked = true;
    // Long notes push the result block off the last calculation page.
    QStringList notes;
    for (int i = 0; i < 48; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    wall->UvalueReportNotes = notes.join(u'|');
    const std::vector<DrawnPage> pages = printAll(*wall, true);
    ASSERT_EQ(gUvalueReport.ResultBlockOverflow, 1);
    // The pages follow the order calculation, result block, condensation, winter risk table. With
    // C = 1 and K = 1 that makes four: pages[0] is the calculation, pages[1] the result block,
    // pages[2] the condensation table and pages[3] the winter table. The loop below then visits n
    // = 2 alone.
    const int C = gUvalueReport.CalcPageCount;
    const int K = gUvalueReport.CondensationPageCount;
    ASSERT_GT(K, 0);
    // The winter condensation risk table takes the last page.
    ASSERT_EQ(static_cast<int>(pages.size()), C + 1 + K + 1);
    // The result block alone on page C + 1; the condensation table on the pages after it.
    const DrawnPage& result = pages[static_cast<std::size_t>(C)];
    EXPECT_TRUE(onPageStartingWith(result, QStringLiteral("U-value = ")));
    EXPECT_FALSE(onPage(result, QStringLiteral("Vapour")));
    // UvalueResultBlockPage counts from 1, so the page it names is the one found at index C.
    EXPECT_EQ(UvalueResultBlockPage(0), C + 1);
    for (int n = C + 1; n < C + 1 + K; ++n) {
        EXPECT_TRUE(onPage(pages[static_cast<std::size_t>(n)], QStringLiteral("Vapour"))) << n;
        EXPECT_FALSE(
            onPageStartingWith(pages[static_cast<std::size_t>(n)], QStringLiteral("U-value = ")))
            << n;
    }
    // Each name appears twice, once in the calculation table and once in the condensation table.
    expectLayersDrawn(*wall, pages, 2);
    expectNothingBelowTheLimit(pages);
}

TEST_F(UvaluePageTest, CondensationSectionsNeverPrintWhileTheSwitchIsOff) {
    const auto wall = ShortWall();
    // The option is on but the switch argument is off, which shows that the option alone does not
    // bring the condensation pages.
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
    // The angle is given as text in degrees, while the font's escapement is in tenths of a degree,
    // so "45.5" has to arrive as 455.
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

// Which page (1-based) first shows the text; 0 none.
int pageOf(const std::vector<DrawnPage>& Pages, const QString& Text) {
    // Searches the pages in order and stops at the first match, so a text that is repeated on
    // later pages still gives its first page. The text must match completely.
    for (std::size_t p = 0; p < Pages.size(); ++p)
        for (const CanvasCall& call : Pages[p].Calls)
            if (call.Text == Text)
                return static_cast<int>(p) + 1;
    return 0;
}

TEST_F(UvaluePageTest, EveryFixturePrintsEachLayerOncePerDirectionAboveTheFoot) {
    struct Case {
        const char* Name;
        std::unique_ptr<TConstruction> Construction;
        int Directions;
        int SkippedLayers; // the suspended floor's last layer is its deck underside row
    };
    Case cases[] = {
        {"short wall", ShortWall(), 1, 0},
        {"12-layer wall", TwelveLayerWall(), 1, 0},
        {"Australian roof", AustralianRoof(), 2, 0},
        {"solid floor", SolidFloor(), 1, 0},
        {"suspended floor", SuspendedFloor(), 1, 1},
        {"basement", BasementWall(), 1, 0},
        {"variable layer", VariableLayerWall(4), 1, 0},
    };
    // Each case is printed and checked in full before the next one, because the next measuring run
    // overwrites the global page count and lists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<DrawnPage> pages = printAll(*c.Construction);
        EXPECT_EQ(static_cast<int>(pages.size()), gSapReport.PrintPageCount);
        expectLayersDrawn(*c.Construction, pages, c.Directions, c.SkippedLayers);
        expectNothingBelowTheLimit(pages);
        // One result heading (bold italic) per direction.
        int headings = 0;
        for (const DrawnPage& page : pages)
            for (const CanvasCall& call : page.Calls)
                if (call.Font.Style.testFlag(FontStyle::Italic) &&
                    (call.Text.startsWith(QStringLiteral("U-value")) ||
                     call.Text.startsWith(QStringLiteral("R-value ("))))
                    ++headings;
        // Italic separates the result heading from other texts with the same start, such as the
        // column heading "U-value". The opening bracket after "R-value" limits that match to the
        // headings with a direction.
        EXPECT_EQ(headings, c.Directions);
    }
}

TEST_F(UvaluePageTest, GroundFloorRowsByFloorType) {
    struct Case {
        const char* Name;
        std::unique_ptr<TConstruction> Construction;
        bool Block;
        bool VentilationRows;
    };
    auto zealand = SuspendedFloor();
    zealand->ConstructionProjectRegion = UValueRegions::id_NewZealand_UvalueRegion;
    // The cases own their constructions through unique_ptr, so the named floor has to be moved in;
    // zealand is empty afterwards.
    Case cases[] = {
        {"solid", SolidFloor(), true, false},
        {"suspended", SuspendedFloor(), true, true},
        {"suspended in New Zealand", std::move(zealand), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The New Zealand floor prints both heat-flow directions, a page each.
        const std::vector<DrawnPage> pages = printAll(*c.Construction);
        ASSERT_FALSE(pages.empty());
        // The checks below use count() of this map, which gives 1 for a text however often it was
        // drawn. They test whether a row is present, not how many times.
        const std::map<QString, int> counts = textCounts(pages);
        EXPECT_EQ(counts.count(QStringLiteral("Ground Floor Details")), c.Block ? 1U : 0U);
        EXPECT_EQ(counts.count(QStringLiteral("Average wind speed, V:")),
                  c.VentilationRows ? 1U : 0U);
        EXPECT_EQ(counts.count(QStringLiteral("External surface resistance, Rse")),
                  c.VentilationRows ? 1U : 0U);
        const DrawnPage& page = pages[0];
        // The floor block comes before the result block.
        if (c.Block) {
            // Both are pixel heights measured from the top of the page, so the smaller one is
            // printed higher up.
            double floorY = 0;
            double resultY = 0;
            for (const CanvasCall& call : page.Calls) {
                if (call.Text == QStringLiteral("Ground Floor Details"))
                    floorY = call.Points.front().y();
                if (call.Text.startsWith(QStringLiteral("U-value = ")))
                    resultY = call.Points.front().y();
            }
            EXPECT_LT(floorY, resultY);
        }
    }
}

TEST_F(UvaluePageTest, SolidFloorPrintsItsEdgeInsulationDepthAndArea) {
    const auto floor = SolidFloor();
    const std::vector<DrawnPage> pages = printAll(*floor);
    ASSERT_EQ(pages.size(), 1U);
    // These values come from the fixture: a perimeter of 40 m, an area of 100 m² and an insulation
    // extent of 600 mm. As the insulation is vertical, the 600 mm is labelled as a depth, and the
    // width label must be missing.
    for (const char* text : {": Solid floor", ": EN ISO 13370:2007", ": 40.00 m", ": 100.00 m²",
                             ": Vertical", ": Extruded polystyrene", "Insulation depth", ": 600mm"})
        EXPECT_TRUE(onPage(pages[0], QString::fromUtf8(text))) << text;
    EXPECT_FALSE(onPage(pages[0], QStringLiteral("Insulation width")));
}

TEST_F(UvaluePageTest, SuspendedFloorLabelsTheExternalSurfaceResistanceWithItsOwnValue) {
    const auto floor = SuspendedFloor();
    const double external =
        floor->zgetExternalSurfaceResistance(AustralianHeatflowInOutTypes::id_ReturnUK);
    const double internal =
        floor->getInternalSurfaceResistance(AustralianHeatflowInOutTypes::id_ReturnUK);
    // A precondition of the test: if both resistances were equal at three decimals, the checks at
    // the end could not tell which one was printed.
    ASSERT_NE(QString::asprintf("%0.3f", external), QString::asprintf("%0.3f", internal));
    const std::vector<DrawnPage> pages = printAll(*floor);
    ASSERT_EQ(pages.size(), 1U);
    const DrawnPage& page = pages[0];
    // The value drawn on the label's line, right of it.
    int labelY = -1;
    for (const CanvasCall& call : page.Calls)
        if (call.Text == QStringLiteral("External surface resistance, Rse"))
            labelY = call.Points.front().y();
    // labelY still holds -1 if the label was not drawn. Stopping here avoids collecting the texts
    // of a line that does not exist.
    ASSERT_GE(labelY, 0);
    // Label and value are separate calls that share the same top pixel, so everything drawn at
    // that height is gathered and then searched.
    QStringList onLine;
    for (const CanvasCall& call : page.Calls)
        if (call.Kind == CanvasCallKind::TextOut && call.Points.front().y() == labelY)
            onLine << call.Text;
    EXPECT_TRUE(onLine.contains(QString::asprintf(": %0.3f m²K/W", external)))
        << onLine.join(" | ").toStdString();
    EXPECT_FALSE(onLine.contains(QString::asprintf(": %0.3f m²K/W", internal)));
}

TEST_F(UvaluePageTest, FloorBlockNearTheFootMovesToTheNextPage) {
    // More layers until the basement block no longer fits under the table.
    for (int layers = 10; layers < 60; ++layers) {
        const auto basement = BasementWall(layers);
        const std::vector<DrawnPage> pages = printAll(*basement);
        // Once the layer table itself needs a second page, more layers can no longer give the case
        // wanted here, so the search ends and runs into FAIL below. Until then, layer counts whose
        // floor block still fits under the table are skipped.
        if (gUvalueReport.CalcPageCount != 1)
            break;
        if (gUvalueReport.FloorBlockOverflow == 0)
            continue;
        SCOPED_TRACE(layers);
        ASSERT_EQ(pages.size(), 2U);
        EXPECT_EQ(pageOf(pages, QStringLiteral("Basement Details")), 2);
        // The last layer is still on page 1, which shows that the floor block moved as a whole and
        // took no part of the table with it.
        EXPECT_EQ(pageOf(pages, QStringLiteral("Basement layer %1").arg(layers)), 1);
        EXPECT_TRUE(onPage(pages[1], QStringLiteral(": Basement wall")));
        EXPECT_TRUE(onPage(pages[1], QStringLiteral("Basement floor insulation")));
        EXPECT_TRUE(onPageStartingWith(pages[1], QStringLiteral("U-value = ")));
        EXPECT_TRUE(onPage(pages[1], QStringLiteral("Page 2 of 2")));
        expectNothingBelowTheLimit(pages);
        expectLayersDrawn(*basement, pages, 1);
        return;
    }
    FAIL() << "no layer count put the basement block past the foot of page 1";
}

TEST_F(UvaluePageTest, VariableLayerTableListsEveryAlternativeOnceAndContinuesOverPages) {
    // Three alternatives fit in one part of the table, while 60 force it to continue, so the plain
    // and the continued heading are both covered.
    for (const int alternatives : {3, 60}) {
        SCOPED_TRACE(alternatives);
        const auto wall = VariableLayerWall(alternatives);
        const std::vector<DrawnPage> pages = printAll(*wall);
        const std::map<QString, int> counts = textCounts(pages);
        for (int i = 0; i < alternatives; ++i) {
            const auto found = counts.find(wall->VarLayerCollection.object(i)->LayerName);
            EXPECT_EQ(found == counts.end() ? 0 : found->second, 1) << i;
        }
        EXPECT_EQ(pageOf(pages, QStringLiteral("Variable Layers")),
                  ParseLayerRange(gUvalueReport.VariableLayerPageList[0]).OnePastLast > 0 ? 1 : 2);
        // The list has one range for each part of the table. The first part shares the calculation
        // page and each further part takes a page of its own, so three parts would give two extra
        // pages.
        const int parts = static_cast<int>(gUvalueReport.VariableLayerPageList.size());
        EXPECT_EQ(gUvalueReport.VariableLayerExtraPages, parts - 1);
        if (alternatives > 40) {
            ASSERT_GT(parts, 1);
            EXPECT_GT(counts.count(QStringLiteral("Variable Layers (continued)")), 0U);
        } else {
            EXPECT_EQ(parts, 1);
        }
        // A variable layer gives no total thickness, and the result heading has no value.
        EXPECT_EQ(counts.count(QStringLiteral("Total thickness")), 0U);
        // The result heading (bold italic, unlike the column heading "U-value") on the last page.
        std::vector<int> headingPages;
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const CanvasCall& call : pages[p].Calls)
                if (call.Text == QStringLiteral("U-value") &&
                    call.Font.Style.testFlag(FontStyle::Italic))
                    headingPages.push_back(static_cast<int>(p) + 1);
        // Comparing the complete list checks two things at once: there is a single result heading,
        // and it is on the last page.
        EXPECT_EQ(headingPages, std::vector<int>{static_cast<int>(pages.size())});
        // The total is the calculation page, the extra table pages and a page for the result block
        // if it did not fit. Two parts without overflow give 1 + 1 + 0 = 2.
        EXPECT_EQ(static_cast<int>(pages.size()),
                  1 + gUvalueReport.VariableLayerExtraPages + gUvalueReport.ResultBlockOverflow);
        expectNothingBelowTheLimit(pages);
    }
}

TEST_F(UvaluePageTest, AssociationLogoStretchedFromTheSettingsRectangle) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    // The picture is twice as wide as it is high. The options give a width but no height, so the
    // height drawn must come from this ratio.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    const auto wall = ShortWall();
    // This is a reference to the global options, so each change through it takes effect in the
    // next printAll.
    UvalueReportOptions& options = gUvalueReport.Options;
    options.AssociationLogoFileName = file;
    options.mmAssociationLogoLeft = 25;
    options.mmAssociationLogoTop = 12;
    options.mmAssociationLogoWidth = 40;
    for (const bool chosen : {false, true}) {
        options.PrintAssociationLogo = chosen;
        const std::vector<DrawnPage> pages = printAll(*wall);
        ASSERT_EQ(pages.size(), 1U);
        std::vector<PixelRect> boxes;
        for (const CanvasCall& call : pages[0].Calls)
            if (call.Kind == CanvasCallKind::StretchDraw)
                boxes.push_back(call.Box);
        ASSERT_EQ(boxes.size(), chosen ? 1U : 0U);
        if (!chosen)
            continue;
        // 600 dpi: 25 mm, 12 mm and 40 mm truncated to pixels; the height half the width.
        EXPECT_EQ(boxes[0].Left, 590);
        // 12 mm is 12 * 600 / 25.4 = 283.46, cut to 283. In the same way 25 mm is 590.55 and gives
        // 590, and 40 mm is 944.88 and gives 944.
        EXPECT_EQ(boxes[0].Top, 283);
        EXPECT_EQ(boxes[0].Right - boxes[0].Left, 944);
        EXPECT_NEAR(boxes[0].Bottom - boxes[0].Top, 472, 1);
    }
    // A missing file is left out.
    options.AssociationLogoFileName = folder.filePath(QStringLiteral("missing.png"));
    const std::vector<DrawnPage> pages = printAll(*wall);
    for (const CanvasCall& call : pages[0].Calls)
        EXPECT_NE(call.Kind, CanvasCallKind::StretchDraw);
}

// The detailed results section.
class DetailedResultsTest : public UvaluePageTest {
protected:
    // Switches the bridge details on for every test of this fixture. Whether the section then
    // appears depends on the construction having a bridged layer.
    DetailedResultsTest() {
        gUvalueReport.Options.BridgeDetails.Checked = true;
        gUvalueReport.Options.BridgeDetails.Visible = true;
    }

    // The texts drawn by the section alone on a fresh measuring page from State, with Lines
    // left of PerPage; the state it ends at.
    int drawFrom(TConstruction& Construction, int State, double Lines, int PerPage) {
        device.clear();
        SetPrintCanvas(&device);
        // With measuring off the section's texts reach the recording device, and the callers can
        // look them up.
        gPrint.GlobalMeasureOnly = false;
        gPrint.GlobalPrintY = TopMarginPage2Inches(false);
        // The state counts the sub-tables: drawing begins at this one and goes on until the lines
        // run out or the section ends at state 8. The value returned therefore tells how far it
        // got.
        gUvalueReport.DetailedResultsState = State;
        gUvalueReport.GlobalLinesPerPage = PerPage;
        gUvalueReport.GlobalLinesLeft = Lines;
        DrawDetailedUvalueResults(0, &Construction);
        return gUvalueReport.DetailedResultsState;
    }
};

TEST_F(DetailedResultsTest, UnbridgedConstructionHasNoDetailedResults) {
    const auto wall = ShortWall();
    const std::vector<DrawnPage> pages = printAll(*wall);
    EXPECT_EQ(pages.size(), 1U);
    EXPECT_EQ(gUvalueReport.DetailedResultPages, 0);
    EXPECT_EQ(textCounts(pages).count(QStringLiteral("Detailed U-value Calculation Results")), 0U);
    // The counting function gives 1 even for an unbridged wall or a null construction, whereas the
    // report plans 0 pages for the section. The two numbers must not be mixed up.
    EXPECT_EQ(CountDetailedResultPages(0, wall.get()), 1);
    EXPECT_EQ(CountDetailedResultPages(0, nullptr), 1);
    device.clear();
    // Asking directly for the first page of the section draws nothing at all for a wall without
    // bridges.
    DrawDetailedUvalueResultsPage(1, 0, wall.get());
    EXPECT_TRUE(device.calls().empty());
}

TEST_F(DetailedResultsTest, SeveralPagesAsPlannedEverySubTableOnceAboveTheFoot) {
    const auto wall = TwelveLayerWall();
    const std::vector<DrawnPage> pages = printAll(*wall);
    const int D = gUvalueReport.DetailedResultPages;
    ASSERT_GE(D, 2);
    EXPECT_EQ(static_cast<int>(pages.size()), gUvalueReport.CalcPageCount + D);
    expectNothingBelowTheLimit(pages);
    expectLayersDrawn(*wall, pages, 1); // the section lists them indented
    const std::map<QString, int> counts = textCounts(pages);
    // The fixture bridges the layers whose index leaves 1 when divided by 3. Among twelve layers
    // these are 1, 4, 7 and 10, hence "4 bridged layers".
    for (const char* heading :
         {"Construction includes 4 bridged layers", "Non-bridged layers", "Bridged layers",
          "Resistance and fraction of heat flow paths", "Upper resistance limit",
          "Lower resistance limit", "Total resistance of wall"}) {
        const auto found = counts.find(QString::fromUtf8(heading));
        EXPECT_EQ(found == counts.end() ? 0 : found->second, 1) << heading;
    }
    // Each page of the section starts on an empty page: no "(continued)".
    EXPECT_EQ(counts.at(QStringLiteral("Detailed U-value Calculation Results")), D);
    EXPECT_EQ(counts.count(QStringLiteral("Detailed U-value Calculation Results (continued)")), 0U);
    // The page tables: the state at each page's start, the counter after the last page.
    const std::vector<int>& starts = gUvalueReport.DetailedResultsStartState;
    // The list is indexed by page number from 1 and has one more entry for the state after the
    // last page, so index D + 1 must exist. With D = 2 it needs at least four elements.
    ASSERT_GE(starts.size(), static_cast<std::size_t>(D) + 2);
    EXPECT_EQ(starts[1], 0);
    // Strictly rising start states mean that each page finishes at least one sub-table; an equal
    // pair would be a page without progress.
    for (int page = 2; page <= D; ++page)
        EXPECT_GT(starts[static_cast<std::size_t>(page)],
                  starts[static_cast<std::size_t>(page - 1)]);
    EXPECT_EQ(starts[static_cast<std::size_t>(D) + 1], 8);
    EXPECT_EQ(gUvalueReport.DetailedResultsCompleted[static_cast<std::size_t>(D)],
              wall->zElements.count());
}

TEST_F(DetailedResultsTest, SubTableDrawnOnExactFitAndMovedOnAQuarterLineShort) {
    const auto wall = TwelveLayerWall();
    SetPrintCanvas(&device);
    SetBasePrintFont();
    // The sections are drawn here without a page run, so the line height they are measured with
    // has to be set by hand, after the font it depends on.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    for (const int state : {0, 1, 2, 5, 6, 7}) {
        SCOPED_TRACE(state);
        const double needed = DetailedResultsLinesNeeded(state, 0, *wall);
        // The states do not run through without gaps for this wall: 2 is followed by 5, and 7
        // leads to the end state 8. The others advance by one.
        const int next = state == 2 ? 5 : state == 7 ? 8 : state + 1;
        // The heading takes two lines; the page already holds something (no empty-page rule).
        EXPECT_EQ(drawFrom(*wall, state, 2 + needed, 1000), next);
        // A quarter line short is enough to hold the sub-table back. The state stays where it was
        // for the next page to pick up, and the lines left are set to 0 so that nothing more is
        // placed on this one.
        EXPECT_EQ(drawFrom(*wall, state, 2 + needed - 0.25, 1000), state);
        EXPECT_EQ(gUvalueReport.GlobalLinesLeft, 0);
        EXPECT_FALSE(
            textCalls(QStringLiteral("Detailed U-value Calculation Results (continued)")).empty());
    }
    // Three or more bridged layers: sub-table 1 asks for at least b + 5 lines.
    EXPECT_GE(DetailedResultsLinesNeeded(1, 0, *wall), 4 + 5);
}

TEST_F(DetailedResultsTest, ZeroResistanceLayerAndTheLoftSpaceInTheNonBridgedList) {
    auto roof = MakeConstruction(QStringLiteral("Loft"), UElementTypes::id_UPitchedRoofz);
    // The pitch applies to layers on the outer side of the roof space. The tiles must show " *
    // cos(35.0)" behind their resistance, while the plasterboard below the space must not.
    roof->RoofPitch = 35;
    AddReportLayer(*roof, ReportLayer(QStringLiteral("Tiles"), 15, 1.0));
    // With a thickness of 0 the membrane has no resistance, and the list is expected to leave it
    // out.
    AddReportLayer(*roof, ReportLayer(QStringLiteral("Membrane"), 0, 0.2));
    AddReportLayer(*roof,
                   ReportLayer(QStringLiteral("Roof space"), 0, 0, LayerTypes::id_LoftSpace));
    TLayerCreationArgs wool = ReportLayer(QStringLiteral("Wool between joists"), 100, 0.04);
    BridgeByTimber(wool);
    AddReportLayer(*roof, wool);
    AddReportLayer(*roof, ReportLayer(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate(*roof);
    ASSERT_TRUE(roof->isConstructionBridged(false));
    drawFrom(*roof, 0, 1000, 1000);
    EXPECT_TRUE(textCalls(QStringLiteral("  Membrane")).empty());
    const std::vector<CanvasCall> tiles = textCalls(QStringLiteral("  Tiles"));
    const std::vector<CanvasCall> board = textCalls(QStringLiteral("  Plasterboard"));
    ASSERT_EQ(tiles.size(), 1U);
    ASSERT_EQ(board.size(), 1U);
    // Finds the resistance printed on the same pixel line as a label. value(0) gives a default
    // point for a call without points, where front() would be invalid; an empty string means that
    // no value was found.
    const auto valueOnLine = [&](const CanvasCall& Label) {
        for (const CanvasCall& call : device.calls())
            if (call.Points.value(0).y() == Label.Points.front().y() && call.Text.contains("m²K/W"))
                return call.Text;
        return QString();
    };
    EXPECT_TRUE(valueOnLine(tiles[0]).endsWith(QStringLiteral(" * cos(35.0))")))
        << valueOnLine(tiles[0]).toStdString();
    EXPECT_FALSE(valueOnLine(board[0]).contains(QStringLiteral("cos(")));
}

TEST_F(DetailedResultsTest, EdgeInsulationLogarithmsOfTheSuspendedFloor) {
    struct Case {
        EdgeInsulationTypes Edge;
        const char* Heading;
        bool Doubled;
    };
    const Case cases[] = {
        {EdgeInsulationTypes::id_VertEdgeInsulation, "Vertical edge insulation", true},
        {EdgeInsulationTypes::id_HorizEdgeInsulation, "Horizontal edge insulation", false},
        {EdgeInsulationTypes::id_NoEdgeInsulation, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Edge));
        const auto floor = BridgedSuspendedFloor(c.Edge);
        ASSERT_TRUE(floor->isConstructionBridged(false));
        // State 7 is the last sub-table, so drawing it with ample room ends at 8. The edge
        // insulation formulas are expected within it.
        EXPECT_EQ(drawFrom(*floor, 7, 1000, 1000), 8);
        const std::vector<CanvasCall> psi = textCallsStartingWith(QStringLiteral("  Psi = "));
        if (c.Heading == nullptr) {
            EXPECT_TRUE(psi.empty());
            continue;
        }
        EXPECT_EQ(textCalls(QString::fromUtf8(c.Heading)).size(), 1U);
        ASSERT_EQ(psi.size(), 1U);
        // The vertical formula contains the doubled logarithm twice and the horizontal one not at
        // all, so the count shows which of the two was printed.
        EXPECT_EQ(psi[0].Text.count(QStringLiteral("ln((2 x ")), c.Doubled ? 2 : 0)
            << psi[0].Text.toStdString();
        EXPECT_FALSE(textCallsStartingWith(QStringLiteral("  Ug = ((2 x ")).empty());
    }
}

TEST_F(DetailedResultsTest, ThreePercentRuleNamesBothRainscreenTerms) {
    struct Case {
        double AirGap;
        const char* Start;
    };
    const Case cases[] = {
        {0, "(Delta Uf + Delta Ug + Delta Up + Delta Ur) is less than 3% of (1 / Rt)"},
        {0.04, "U = (1 / Rt) + (Delta Uf + Delta Ug + Delta Up + Delta Urc1 + Delta Urc2) = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AirGap);
        auto wall = MakeConstruction(QStringLiteral("Studs"), UElementTypes::id_UWall);
        AddReportLayer(*wall, ReportLayer(QStringLiteral("Brick"), 102.5, 0.77));
        TLayerCreationArgs wool = ReportLayer(QStringLiteral("Wool between studs"), 140, 0.035);
        BridgeByTimber(wool);
        // The correction has to be in the arguments before the layer is added. The lower
        // resistance limit already puts 1 / Rt below 0.3, so 3% of it is less than 0.01. A
        // correction of 0 stays under that and is dropped, while 0.04 exceeds it and is added to
        // the U-value.
        wool.NewAirGapDeltaU = c.AirGap;
        AddReportLayer(*wall, wool);
        Calculate(*wall);
        drawFrom(*wall, 7, 1000, 1000);
        bool found = false;
        for (const CanvasCall& call : device.calls())
            found = found || call.Text.startsWith(QString::fromUtf8(c.Start));
        EXPECT_TRUE(found);
    }
}

// The condensation risk tables and the dew-point graph.
class CondensationPagesTest : public UvaluePageTest {
protected:
    // Season 0 is winter and 1 is summer. The table is drawn from the construction as it stands,
    // so a test can overwrite calculated results first.
    void drawTable(int Season, const TConstruction& Construction) {
        device.clear();
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
        DrawCondensationRiskTable(Season, Construction);
    }
    // The texts of the calls on the line of the call whose text is Label, in drawing order.
    QStringList lineOf(const QString& Label) const {
        // If the label occurs more than once, the line of its first occurrence is used. A missing
        // label gives an empty list, and the label itself is part of the result.
        const std::vector<CanvasCall> labels = textCalls(Label);
        QStringList texts;
        if (labels.empty())
            return texts;
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::TextOut &&
                call.Points.front().y() == labels.front().Points.front().y())
                texts << call.Text;
        return texts;
    }
};

TEST_F(CondensationPagesTest, LastTwoPagesAreTheWinterAndSummerTablesWithTheirGraphs) {
    const auto wall = TwoSeasonWall();
    UvalueReportOptions& options = gUvalueReport.Options;
    options.CondensationRiskAnalysis.Checked = true;
    options.SummerCondensation.Checked = true;
    const std::vector<DrawnPage> pages = printAll(*wall, true);
    // The two pages at the end are the winter and the summer table, which is why they are reached
    // as n - 2 and n - 1.
    ASSERT_EQ(static_cast<int>(pages.size()),
              gUvalueReport.CalcPageCount + gUvalueReport.CondensationPageCount + 2);
    const QString title =
        QStringLiteral("Condensation Risk Analysis (no account taken of thermal bridges)");
    const std::size_t n = pages.size();
    EXPECT_TRUE(onPage(pages[n - 2], QStringLiteral("Winter ") + title));
    EXPECT_TRUE(onPage(pages[n - 1], QStringLiteral("Summer ") + title));
    for (std::size_t p = n - 2; p < n; ++p) {
        int red = 0;
        for (const CanvasCall& call : pages[p].Calls)
            if (call.Kind == CanvasCallKind::Line && call.Pen.Colour == QColor(Qt::red)) {
                ++red;
                EXPECT_EQ(call.Pen.Width, 9); // 0.015 inch at 600 dpi
            }
        // The red line has one segment for each layer except the outer surface: four for this wall
        // of five layers.
        EXPECT_EQ(red, wall->LayerCount() - 1) << p;
    }
    expectNothingBelowTheLimit(pages);
    // Without the summer option only the winter page.
    options.SummerCondensation.Checked = false;
    const std::vector<DrawnPage> winter = printAll(*wall, true);
    // Dropping the summer option removes exactly one page, so the rest of the plan is unaffected
    // by it.
    EXPECT_EQ(winter.size(), n - 1);
    EXPECT_TRUE(onPage(winter.back(), QStringLiteral("Winter ") + title));
}

TEST_F(CondensationPagesTest, LayerWithoutWinterBuildupShowsNoCondensationInSummer) {
    auto wall = TwoSeasonWall();
    // Summer build-up everywhere but no winter build-up, except in the insulation.
    for (int i = 0; i < wall->LayerCount(); ++i) {
        // These replace the calculated amounts, so the wall must not be calculated again before
        // the table is drawn.
        wall->Layer(i)->SetWinterBuildupBelow(0);
        wall->Layer(i)->SetSummerBuildupBelow(12);
    }
    // Index 2 is the insulation, since index 0 is the outer surface and index 1 the brick.
    TLayer* wool = wall->Layer(2);
    wool->SetWinterBuildupBelow(30);
    wool->SetSummerBuildupBelow(-5);
    drawTable(1, *wall);
    // An interface row after every layer but the last.
    const std::size_t withoutWinter = static_cast<std::size_t>(wall->LayerCount()) - 2;
    // The wall has five layers and so four interface rows. One of them belongs to the insulation,
    // which leaves three rows with "No" and two dashes in each, six in total.
    EXPECT_EQ(textCalls(QStringLiteral("  No")).size(), withoutWinter);
    EXPECT_EQ(textCalls(QStringLiteral("-")).size(), 2 * withoutWinter);
    // The summer amount of 12 must not be printed where there was no winter amount to begin with.
    EXPECT_TRUE(textCalls(QStringLiteral("12")).empty());
    const QStringList woolLine = lineOf(QStringLiteral("  Yes"));
    EXPECT_TRUE(woolLine.contains(QStringLiteral("-5"))) << woolLine.join('|').toStdString();
    // The amount left after summer is the sum of both seasons: 30 - 5 = 25.
    EXPECT_TRUE(woolLine.contains(QStringLiteral("25"))) << woolLine.join('|').toStdString();
}

TEST_F(CondensationPagesTest, GroundFloorTableHasHeadingsAndNamesFromTheLastLayerOnly) {
    const auto floor = SolidFloor();
    drawTable(0, *floor);
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Winter ")).empty());
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Internal / External")).empty());
    EXPECT_FALSE(textCalls(QStringLiteral("Interface")).empty());
    EXPECT_TRUE(textCalls(QStringLiteral("  No")).empty());
    EXPECT_TRUE(textCalls(QStringLiteral("  Yes")).empty());
    // Numbered by position, listed from the inside down.
    std::vector<int> tops;
    // Names carry a number counted from 1, so number i belongs to Layer(i - 1). Going down from
    // the highest number follows the expected printing order, and the tops collected this way must
    // come out in rising order.
    for (int i = floor->LayerCount(); i >= 1; --i) {
        const QString name = QStringLiteral("%1 %2").arg(i).arg(floor->Layer(i - 1)->LayerName);
        bool found = false;
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::WrappedText && call.Text == name) {
                tops.push_back(call.Box.Top);
                found = true;
            }
        EXPECT_TRUE(found) << name.toStdString();
    }
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
}

TEST_F(CondensationPagesTest, MonthlyGridMarksTheColdestMonthOnly) {
    auto wall = ShortWall();
    wall->Use2003CondensationMethod = true;
    // The first and the last month are tried, so an index that is off by one at either end of the
    // year would show.
    for (const int coldest : {1, 12}) {
        wall->ColdestMonth = coldest;
        drawTable(0, *wall);
        int worst = 0;
        for (const CanvasCall& call : device.calls())
            if (call.Text.endsWith(QStringLiteral(" (worst)"))) {
                ++worst;
                // The marked month is set at size 7. Together with the exact text and the count
                // below this makes sure that no other month carries the mark.
                EXPECT_EQ(call.Font.Size, 7);
                EXPECT_EQ(call.Text, coldest == 1 ? QStringLiteral("Jan (worst)")
                                                  : QStringLiteral("Dec (worst)"));
            }
        EXPECT_EQ(worst, 1);
        EXPECT_FALSE(
            textCallsStartingWith(QStringLiteral("Worst case internal / external conditions"))
                .empty());
    }
}

TEST(CondensationGraphTest, ScaleLabelsAndTheFiveDegreeAxis) {
    // The thickness is converted from millimetres to inches. 300 mm is 11.81 inches and fits the 6
    // inch space when divided by 2. For 50 mm, or 1.97 inches, M is 0.5 and doubles the drawing to
    // 3.94 inches. The label names the ratio the other way round for enlargements.
    const GraphScale thick = CondensationGraphScale(300 / 25.4, 6);
    EXPECT_EQ(thick.M, 2);
    EXPECT_EQ(thick.Label, QStringLiteral("Scale 1:2"));
    const GraphScale thin = CondensationGraphScale(50 / 25.4, 6);
    EXPECT_DOUBLE_EQ(thin.M, 0.5);
    EXPECT_EQ(thin.Label, QStringLiteral("Scale 2:1"));

    struct Case {
        double Internal, External, InternalDew, ExternalDew;
        int Hi, Lo;
    };
    // The axis spans the surface temperatures and the dew points in steps of five. In the first
    // case 20 is the highest value and gives 25, and -2 is the lowest and gives -5. In the second
    // a value of exactly 10 moves a full step each way, to 15 and 5. The third differs in one dew
    // point of 7, which takes the lower end to 0.
    const Case cases[] = {
        {20, -2, 8, -1.5, 25, -5},
        {10, 10, 10, 10, 15, 5},
        {10, 10, 7, 10, 15, 0},
    };
    for (const Case& c : cases) {
        const GraphAxis axis =
            CondensationGraphAxis(c.Internal, c.External, c.InternalDew, c.ExternalDew);
        EXPECT_EQ(axis.Hi, c.Hi) << c.InternalDew;
        EXPECT_EQ(axis.Lo, c.Lo) << c.InternalDew;
    }
    // The first argument is the direction, down for -1 and up for 1. A value that is already a
    // multiple of five still moves on to the next step, so 20 becomes 25.
    EXPECT_EQ(RoundToFiveStep(-1, -2), -5);
    EXPECT_EQ(RoundToFiveStep(1, 20), 25);
}

TEST_F(CondensationPagesTest, GraphTicksTurnedFloorAndNothingWithoutThickness) {
    SetPrintCanvas(&device);
    gPrint.GlobalPrintY = 3;
    const auto wall = TwoSeasonWall();
    const CondensationGraphLayout upright =
        LayOutCondensationGraph(0, 1, *wall, AustralianHeatflowInOutTypes::id_ReturnUK);
    ASSERT_FALSE(upright.Empty);
    EXPECT_EQ(upright.Rotation, 0);
    // There is a tick for each degree with both ends included, so an axis from -5 to 25 would have
    // 31.
    ASSERT_EQ(static_cast<int>(upright.Ticks.size()), upright.Axis.Hi - upright.Axis.Lo + 1);
    // The topmost tick is a multiple of five, so counting from it each fifth tick falls on a
    // multiple of five and is a major one.
    for (std::size_t i = 0; i < upright.Ticks.size(); ++i)
        EXPECT_EQ(upright.Ticks[i].Major, i % 5 == 0) << i;
    EXPECT_EQ(upright.Ticks.front().Degree, upright.Axis.Hi);
    EXPECT_DOUBLE_EQ(upright.Ticks.back().Y, upright.J);
    // The bands fill the box from S on, one per layer but the outer surface.
    EXPECT_EQ(static_cast<int>(upright.Bands.size()), wall->LayerCount() - 1);
    EXPECT_DOUBLE_EQ(upright.Bands.front().Start, upright.S);

    const auto floor = SolidFloor();
    const CondensationGraphLayout turned =
        LayOutCondensationGraph(0, 1, *floor, AustralianHeatflowInOutTypes::id_ReturnUK);
    // A floor's layers lie flat, so its graph is turned by a quarter; the wall above keeps a
    // rotation of 0.
    EXPECT_EQ(turned.Rotation, 90);
    const auto has = [](const CondensationGraphLayout& g, const QString& Text) {
        return std::any_of(g.Texts.begin(), g.Texts.end(),
                           [&](const GraphText& t) { return t.Text == Text; });
    };
    const auto direction = AustralianHeatflowInOutTypes::id_ReturnUK;
    EXPECT_TRUE(has(
        turned, QString::asprintf("Rsi=%0.2f", floor->getInternalSurfaceResistance(direction))));
    EXPECT_TRUE(has(
        turned, QString::asprintf("Rso=%0.2f", floor->zgetExternalSurfaceResistance(direction))));
    EXPECT_TRUE(has(turned, QStringLiteral("Temperature")));

    device.clear();
    // Having its surfaces alone, this construction has no thickness to scale. The graph must draw
    // nothing and leave the page rotation at 0.
    const auto empty = MakeConstruction(QStringLiteral("Nothing"), UElementTypes::id_UWall);
    DrawCondensationGraph(0, &device, 1, *empty, direction);
    EXPECT_TRUE(device.calls().empty());
    EXPECT_EQ(gPrint.GlobalPageRotation, 0);
}

TEST_F(CondensationPagesTest, GraphPageOfAWindowDrawsTheGraphAlone) {
    const auto wall = TwoSeasonWall();
    RecordingPrintDevice window(96, 96);
    // Page -2 asks for the graph alone, here in a window of 665 by 351 pixels at 96 dots per inch.
    // The expected page size is 50 pixels less each way: 615 by 301 pixels, divided by 96 to give
    // inches.
    DrawUvaluePage(&window, -2, 0, 0, false, 96, 96, -1, KivoProducts::id_UvaluePro2003, 1,
                   wall.get(), &project, true, 665, 351);
    EXPECT_NEAR(gPrint.GlobalPageWidthInches, 615.0 / 96, 1e-9);
    EXPECT_NEAR(gPrint.GlobalPageHeightInches, 301.0 / 96, 1e-9);
    bool red = false;
    for (const CanvasCall& call : window.calls()) {
        EXPECT_FALSE(call.Text.startsWith(QStringLiteral("Page "))) << "a footer on the graph";
        red = red || (call.Kind == CanvasCallKind::Line && call.Pen.Colour == QColor(Qt::red));
    }
    // Without this check an empty window would pass, as the loop above would then find nothing to
    // object to.
    EXPECT_TRUE(red);
}

} // namespace
