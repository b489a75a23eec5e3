/*
 * Prints pages of the U-value report onto a recording device and checks the moisture,
 * tapered-insulation and thermal-mass pages by the texts, boxes and polygons they leave there.
 * Printing takes two passes: DrawUvaluePage with page -1 is the dry run, after which
 * gSapReport.PrintPageCount bounds the loop that draws the pages by number. One helper walks the
 * whole report this way, while another makes the dry run and then calls a single page function
 * directly. Options and print position live in the globals gUvalueReport and gPrint, so they must
 * be set before drawing starts. The last test sends the same pages through the PDF runner.
 */
#include "printing/uvaluereport/MoistureMassAndTaperPages.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvaluePage.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/model/TUvalueProject.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::Not;

class MoistureMassAndTaperPagesTest : public PrintingTest {
protected:
    // The dry run, then every page: the texts of each page.
    std::vector<QStringList> printAll(TConstruction& Construction) {
        device.clear();
        DrawUvaluePage(&device, -1, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003, 2,
                       &Construction, &project, false, 0, 0);
        std::vector<QStringList> pages;
        for (int page = 1; page <= gSapReport.PrintPageCount; ++page) {
            // Each page starts on an empty device. Otherwise the texts of page 1 would turn up
            // again in the list of page 2, and a check that a page lacks some text would mean
            // nothing.
            device.clear();
            DrawUvaluePage(&device, page, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003,
                           2, &Construction, &project, false, 0, 0);
            QStringList texts;
            for (const CanvasCall& call : device.calls()) {
                if (call.Kind == CanvasCallKind::TextOut ||
                    call.Kind == CanvasCallKind::WrappedText)
                    texts << call.Text;
                // Nothing but the footer below the page's limit.
                if (call.Kind == CanvasCallKind::WrappedText && call.Font.Size != 8) {
                    // The box is in device pixels and the limit in inches, so px converts the
                    // limit first. The footer is told apart by its font size of 8, which means no
                    // box in that size is measured here.
                    EXPECT_LE(call.Box.Bottom, px(gPrint.GlobalPageBottomLimit))
                        << call.Text.toStdString();
                }
            }
            pages.push_back(texts);
        }
        return pages;
    }
    // One page alone on the device.
    void drawAlone(const std::function<void()>& Draw) {
        int page = 1;
        // This dry run gets no construction. It is made for the print state it leaves behind, and
        // whatever it recorded is cleared before Draw runs.
        DrawUvaluePage(&device, -1, 0, 0, false, 600, 600, -1, KivoProducts::id_UvaluePro2003, 2,
                       nullptr, &project, false, 0, 0);
        (void)page;
        device.clear();
        // With measuring on, a page function would move the print position without recording
        // anything, so the tests would find an empty device.
        gPrint.GlobalMeasureOnly = false;
        Draw();
    }
    QStringList texts() const {
        QStringList all;
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::TextOut || call.Kind == CanvasCallKind::WrappedText)
                all << call.Text;
        return all;
    }
    // Finds only wrapped texts that equal Text as a whole. A string that went out as a plain
    // text-out is not counted, unlike in texts().
    std::vector<CanvasCall> boxesOf(const QString& Text) const {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : device.calls())
            if (call.Kind == CanvasCallKind::WrappedText && call.Text == Text)
                found.push_back(call);
        return found;
    }

    // Keeps its default content and is handed by address to every dry run, page and PDF run of the
    // fixture.
    TUvalueProject project;
};

// A flat roof with a tapered layer of two cases: rectangular and flat boards.
std::unique_ptr<TConstruction> TaperedRoof() {
    auto c = MakeConstruction(QStringLiteral("Flat roof"), UElementTypes::id_UFlatRoof);
    AddReportLayer(*c, ReportLayer(QStringLiteral("Membrane"), 5, 0.2));
    AddReportLayer(
        *c, ReportLayer(QStringLiteral("Tapered PIR"), 25, 0.022, LayerTypes::id_TapperedLayer));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Concrete deck"), 150, 1.35));
    // Adds one area and files it under its own description, so the two calls below use different
    // names.
    const auto area = [&c](TaperTypes Type, const char* Name, double T, double Area) {
        TTaperedAreaInputs in;
        in.TaperType = Type;
        in.TaperDescription = QString::fromLatin1(Name);
        in.mmTaperThickness = T;
        in.TaperArea = Area;
        // Both areas share this minimum of 25, but only the rectangular one prints it, as "25.0".
        // The table test relies on that when it expects exactly one such box.
        in.mmTaperMinThickness = 25;
        in.TaperLambda = 0.022;
        c->TaperedAreas.add(in.TaperDescription, std::make_unique<TTaperedArea>(in));
    };
    area(TaperTypes::id_RectArea, "Main fall", 100, 40);
    area(TaperTypes::id_SumpGullyFlatArea, "Sump", 60, 2);
    // Comes last because the calculation has to find the layers and the areas already in place.
    Calculate(*c);
    return c;
}

} // namespace

TEST_F(MoistureMassAndTaperPagesTest, TheThreePagesFollowTheResultsInTheirOrder) {
    auto roof = TaperedRoof();
    UvalueReportOptions& options = gUvalueReport.Options;
    options.ISOMoisturePage.Checked = true;
    options.TaperedInsulation.Checked = true;
    options.ThermalMass.Checked = true;
    const std::vector<QStringList> pages = printAll(*roof);
    // Three optional pages plus at least one page of results in front of them.
    ASSERT_GE(pages.size(), 4U);
    // The pages are counted from the end, so the test holds however many pages the results fill.
    const std::size_t last = pages.size() - 1;
    EXPECT_THAT(pages[last - 2],
                Contains(QStringLiteral("Condensation calculations performed in accordance with "
                                        "BS5250:2021")));
    EXPECT_THAT(pages[last - 1], Contains(QStringLiteral("Tapered Insulation Details")));
    EXPECT_THAT(pages[last], Contains(QStringLiteral("Thermal Mass Details")));
    // Covers the pages in front of the last three. With five pages last is 4, so p takes 0 and 1.
    // Adding 3 to p, instead of subtracting it from last, keeps the unsigned numbers from wrapping
    // below zero.
    for (std::size_t p = 0; p + 3 <= last; ++p)
        EXPECT_THAT(pages[p], Not(Contains(QStringLiteral("Thermal Mass Details"))));
}

// A case without areas has no table; flat boards show "-" for d0.
TEST_F(MoistureMassAndTaperPagesTest, TheTaperTablesOfTheCasesWithAreas) {
    auto roof = TaperedRoof();
    drawAlone([&] { DrawTaperedInsulationDetails(roof.get()); });
    const QStringList drawn = texts();
    EXPECT_THAT(drawn, Contains(QStringLiteral("Rectangular area")));
    EXPECT_THAT(drawn, Contains(QStringLiteral("Flat boards")));
    EXPECT_THAT(drawn, Not(Contains(QStringLiteral("Triangular area, thickest at apex"))));
    EXPECT_THAT(drawn, Not(Contains(QStringLiteral("Triangular area, thinnest at apex"))));
    EXPECT_THAT(drawn, Contains(QStringLiteral("Description: Tapered PIR")));
    // d0 of the rectangular row, "-" of the flat one.
    EXPECT_EQ(boxesOf(QStringLiteral("25.0")).size(), 1U);
    EXPECT_EQ(boxesOf(QStringLiteral("-")).size(), 1U);
    EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).size(), 4U); // two pictures
    // Without a tapered layer nothing is drawn.
    auto wall = ShortWall();
    // drawAlone clears the device first, so the empty list below speaks for the wall alone and not
    // for the roof drawn before it.
    drawAlone([&] { DrawTaperedInsulationDetails(wall.get()); });
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(MoistureMassAndTaperPagesTest, EachCondensingInterfaceHasItsColumnPair) {
    // Zero interfaces must still give the table with its month column, just without any interface
    // headings.
    for (const int interfaces : {0, 3}) {
        SCOPED_TRACE(interfaces);
        auto wall = TimberFrameWall(6);
        for (int i = 0; i < interfaces; ++i)
            wall->Layer(1 + i)->WaterBuildup[0] = 12.5;
        // Clears the layers that were not set above, from layer 4 for three interfaces and from
        // layer 1 for none, so that no other buildup adds a column. Layer 0 is left as it is.
        for (int t = 1 + interfaces; t < wall->LayerCount(); ++t)
            wall->Layer(t)->WaterBuildup.fill(0);
        drawAlone([&] { DrawMonthlyMoistureTable(wall.get()); });
        const QStringList drawn = texts();
        EXPECT_THAT(drawn, Contains(QStringLiteral("Jan")));
        EXPECT_THAT(drawn, Contains(QStringLiteral("Month")));
        // The pattern is anchored at both ends, so only a heading such as "Interface 2" counts and
        // not a longer text that contains it.
        EXPECT_EQ(static_cast<int>(drawn.filter(QRegularExpression("^Interface \\d+$")).size()),
                  interfaces);
        if (interfaces == 0)
            continue;
        // The stored 12.5 is printed divided by 1000 with five decimals, once for each of the
        // three interfaces.
        EXPECT_EQ(boxesOf(QStringLiteral("0.01250")).size(), 3U);
        const std::vector<CanvasCall> first = boxesOf(QStringLiteral("Interface 1"));
        const std::vector<CanvasCall> second = boxesOf(QStringLiteral("Interface 2"));
        const std::vector<CanvasCall> third = boxesOf(QStringLiteral("Interface 3"));
        ASSERT_EQ(first.size(), 1U);
        ASSERT_EQ(third.size(), 1U);
        // The pairs stand two interface widths apart.
        const int pair = second.front().Box.Left - first.front().Box.Left;
        EXPECT_GT(pair, 0);
        // Box edges are whole pixels, so the two gaps may differ a little through rounding. The
        // tolerance of 2 allows for that.
        EXPECT_NEAR(third.front().Box.Left - second.front().Box.Left, pair, 2);
    }
}

TEST_F(MoistureMassAndTaperPagesTest, TheLimitingConditionOfTheKappaValue) {
    auto wall = ShortWall();
    // A null text means that no limiting condition may be printed, as for the value 5, which has
    // no wording of its own.
    const std::pair<int, const char*> cases[] = {
        {0, "Limiting condition: 100mm in"},
        {1, "Limiting condition: mid-point"},
        {2, "Limiting condition: insulation"},
        {5, nullptr},
    };
    for (const auto& [condition, text] : cases) {
        SCOPED_TRACE(condition);
        wall->KappaMLimitingCondition = condition;
        drawAlone([&] { DrawThermalMassDetails(wall.get(), gUvalueReport.Options); });
        const QStringList drawn = texts();
        EXPECT_THAT(drawn, Contains(QStringLiteral("Thermal Mass Details")));
        EXPECT_THAT(drawn, Contains(QStringLiteral("Mineral wool batts")));
        if (text) {
            EXPECT_THAT(drawn, Contains(QString::fromLatin1(text)));
        } else {
            // The filter looks for a part of a text, so a line with any wording after "Limiting
            // condition" would be caught.
            EXPECT_TRUE(drawn.filter(QStringLiteral("Limiting condition")).isEmpty());
        }
    }
}

// Interfaces count from 1 and the first stands at the start position. The third is two pairs
// further on: 3.0 + 2 * 2 * 0.5 = 5.0.
TEST(InterfaceColumns, TwoWidthsApart) {
    EXPECT_DOUBLE_EQ(InterfaceColumnX(1, 3.0, 0.5), 3.0);
    EXPECT_DOUBLE_EQ(InterfaceColumnX(3, 3.0, 0.5), 5.0);
}

TEST_F(MoistureMassAndTaperPagesTest, TheThreePagesInAPdf) {
    auto roof = TaperedRoof();
    // Gives the moisture page of the PDF one interface with water in it.
    roof->Layer(1)->WaterBuildup[0] = 12.5;
    UvalueReportOptions& options = gUvalueReport.Options;
    options.ISOMoisturePage.Checked = true;
    options.TaperedInsulation.Checked = true;
    options.ThermalMass.Checked = true;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("taper-report.pdf"));
    ReportRun run;
    run.Kind = KivoProducts::id_UvaluePro2003;
    run.Construction = roof.get();
    run.Project = &project;
    const ReportRunResult result = RunReportToPdf(file, run);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    // The copy is made while the folder still exists, because QTemporaryDir deletes it together
    // with the file when the test ends.
    keepCopy(file);
    const QString text = pdfText(file);
    // Empty text is taken as a sign that the tool is absent. The run itself has been checked by
    // then, so only the content checks are skipped.
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Tapered Insulation Details")));
    EXPECT_TRUE(text.contains(QStringLiteral("Thermal Mass Details")));
}
