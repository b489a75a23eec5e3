/*
 * Checks the Predicted Energy Assessment page by recording what is drawn on a test canvas and
 * comparing texts, fonts and positions with millimetre values taken from the page layout. A test
 * first selects a SAP 2012 or SAP 2005 dwelling, then changes any options, and only then lays out
 * and draws the report, because the checks read the calls that drawing recorded. One shared
 * routine checks what both families' pages have in common, with the vertical positions passed in.
 * Other tests cover an omitted cost rating, a dwelling without a rating, printer offsets, the
 * mapping from version to methodology year, and the finished PDF read back as text.
 */
#include "printing/epc/PredictedEnergyAssessmentPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class PredictedEnergyAssessmentTest : public PrintingTest {
protected:
    // The fixed clock and the producer name reappear on the page as "7 March 2026" and "Calvix
    // 6.05", so changing either here means changing the values in expectPage too.
    PredictedEnergyAssessmentTest() {
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        gSapReport.ReportProducerName = QStringLiteral("Calvix 6.05");
        gSapReport.Sections.setChecked(SectionBox::PEA_EPC_CB, true);
    }
    // The shared SAP 2012 house, calculated with the shipped heating tables and EPC prices.
    TSAP_V99_Dwelling& selectSap2012House() {
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // Tables and fuel prices have to be in place before RecalcV99, which works out the ratings
        // the tests read later.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        AddEpcFuelPriceTable();
        std::unique_ptr<TSAP_V99_Dwelling> house = MakeSemiDetachedHouse2012();
        house->RecalcV99(false, false, false, false, false, false, 0);
        // Ownership is given away here, so later code must use the returned reference and not the
        // local pointer.
        return dressed(addAndSelect(std::move(house)));
    }
    TSAP_V98_Dwelling& selectSap2005House() { return dressed(addAndSelect(RunHeatedHouse())); }
    // Address lines 1, 2 and 4 set, no reference.
    template <class D> D& dressed(D& Dwelling) {
        Dwelling.BuildingProjectStrs = {QStringLiteral("Plot 7"),
                                        QStringLiteral("Mill Lane"),
                                        QString(),
                                        QStringLiteral("AB1 2CD"),
                                        QString(),
                                        QString()};
        // Two blanks rather than an empty string: expectPage finds no "Ref:" line, which shows
        // that a reference of blanks alone counts as none.
        Dwelling.BuildingProjectRef = QStringLiteral("  ");
        Dwelling.HouseType = QStringLiteral("Semi-detached house");
        return Dwelling;
    }
    // Layout comes first and must give exactly one page. A failed ASSERT leaves only this helper,
    // so the calling test still runs on and may report further failures.
    void drawAssessment() {
        ASSERT_EQ(layOutReport(), 1);
        drawReportPage(1);
    }
    QPoint atMM(double x, double y) const { return {px(MMToInches(x)), px(MMToInches(y))}; }
    // Matches the whole text, not a prefix, and returns the start of the first such call. A
    // missing text is recorded as a failure and gives (-1, -1), so the caller can carry on without
    // reading an empty list.
    QPoint firstAt(const QString& Text) const {
        const auto calls = textCalls(Text);
        EXPECT_FALSE(calls.empty()) << Text.toStdString();
        return calls.empty() ? QPoint(-1, -1) : calls.front().Points[0];
    }
    std::vector<CanvasCall> outlined() const {
        return device.callsOf(CanvasCallKind::OutlinedText);
    }

    // What both families' pages show of the dwelling, with the heading bars at HeadingTop and
    // the charts' top at ChartTop.
    void expectPage(double HeadingTop, double ChartTop, const QString& SAPText, int EIRating,
                    const QString& Methodology) {
        EXPECT_EQ(firstAt(PEATitle.toString()), atMM(17, 17));
        EXPECT_EQ(textCalls(PEATitle.toString()).front().Font.Size, 16);
        // The line height is measured, not written down as a number, so the checks follow the
        // font's real metrics. Canvas and font size 11 must be set first, since the measurement
        // depends on both. The result is in inches, so it is added after MMToInches and before px,
        // which keeps the rounding to a single step.
        const double line = [this] {
            SetPrintCanvas(&device);
            SetEpcFont(FontStyles(), 11);
            return TextHeightInches(QStringLiteral("Xy"));
        }();
        // Three address lines one under the other, no gap for the empty one, no reference line.
        EXPECT_EQ(firstAt(QStringLiteral("Plot 7")), atMM(15, 40));
        EXPECT_EQ(firstAt(QStringLiteral("Mill Lane")),
                  QPoint(px(MMToInches(15)), px(MMToInches(40) + line)));
        // Fourth address string but third printed line, hence two line heights below 40 mm and not
        // three.
        EXPECT_EQ(firstAt(QStringLiteral("AB1 2CD")),
                  QPoint(px(MMToInches(15)), px(MMToInches(40) + 2 * line)));
        EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Ref:")).empty());
        const char* labels[] = {"Dwelling type:", "Date of assessment:", "Produced by",
                                "Total floor area:"};
        // An empty value means that only the label is checked. The floor area differs between
        // dwellings, so the SAP 2012 test looks for its value itself.
        const QString values[] = {QStringLiteral("Semi-detached house"),
                                  QStringLiteral("7 March 2026"), QStringLiteral("Calvix 6.05"),
                                  QString()};
        for (int i = 0; i < 4; ++i) {
            const int y = px(MMToInches(40) + i * line);
            EXPECT_EQ(firstAt(QString::fromLatin1(labels[i])), QPoint(px(MMToInches(75)), y));
            if (!values[i].isEmpty()) {
                EXPECT_EQ(firstAt(values[i]), QPoint(px(MMToInches(127)), y));
            }
        }
        EXPECT_EQ(textCallsStartingWith(Methodology).size(), 1u) << Methodology.toStdString();

        // Two heading bars, two charts of seven bands with their ranges, each chart with one
        // arrow: fourteen outlined letters and two outlined ratings.
        EXPECT_EQ(firstAt(EnergyEfficiencyChartHeading.toString()), atMM(17, HeadingTop + 0.5));
        for (int band = 0; band < 7; ++band) {
            const auto ranges = textCalls(
                QStringLiteral("(%1-%2)").arg(BandLowerLimit(band)).arg(BandUpperLimit(band)));
            // One range per chart. The size is asserted before ranges[0], the first chart's entry,
            // is read.
            ASSERT_EQ(ranges.size(), 2u);
            EXPECT_EQ(ranges[0].Font.Colour, band < 2 ? QColor(Qt::white) : QColor(Qt::black));
            // Rows are 7.05 mm apart and start 11 mm below the chart's top: with ChartTop 121.5
            // the first range is at 132.5 mm and the seventh at 174.8 mm.
            EXPECT_EQ(ranges[0].Points[0].y(), px(MMToInches(ChartTop + 9 + 2 + band * 7.05)));
        }
        const auto numbers = outlined();
        ASSERT_EQ(numbers.size(), 16u);
        QStringList shown;
        for (const CanvasCall& call : numbers)
            shown.append(call.Text);
        // Calls are kept in drawing order, so the indexes follow the charts: 0 to 6 are the first
        // chart's letters, 7 the SAP rating, 8 to 14 the second chart's letters and 15 the
        // environmental rating.
        EXPECT_EQ(shown.mid(0, 7), QStringList({"A", "B", "C", "D", "E", "F", "G"}));
        EXPECT_EQ(shown[7], SAPText);
        EXPECT_TRUE(SAPText.startsWith(u' ')) << "the SAP rating shows a leading blank";
        EXPECT_EQ(shown[15], QString::number(EIRating));
        // The SAP arrow from the middle of the "Current" column (56.5 + 6.75 mm into the chart).
        const auto arrows = device.callsOf(CanvasCallKind::Polygon);
        ASSERT_EQ(arrows.size(), 2u);
        // 78.75 mm for the first arrow; the second chart stands 93 mm further right, which puts
        // its arrow at 171.75 mm.
        EXPECT_EQ(arrows[0].Points[0].x(), px(MMToInches(15 + 63.25 + 0.5)));
        EXPECT_EQ(arrows[1].Points[0].x(), px(MMToInches(15 + 93 + 63.25 + 0.5)));
        EXPECT_EQ(textCalls(EnglandAndWalesStrip.toString()).size(), 2u);
        // The flag stretched into each country strip.
        const auto flags = device.callsOf(CanvasCallKind::StretchDraw);
        ASSERT_EQ(flags.size(), 2u);
        EXPECT_FALSE(flags[0].Image.isNull());
        EXPECT_EQ(flags[0].Box.Left, px(MMToInches(15 + 72)));
        EXPECT_EQ(flags[0].Box.Top, px(MMToInches(ChartTop + 61.5 + 0.5)));
        // No draft mark, no report footer.
        EXPECT_TRUE(textCalls(QStringLiteral("DRAFT")).empty());
        EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Page ")).empty());
    }
};

TEST_F(PredictedEnergyAssessmentTest, SharedSap2012House) {
    TSAP_V99_Dwelling& house = selectSap2012House();
    // 992 is the version for which PEAMethodologyYear gives 2012, in line with the methodology
    // sentence expected below.
    house.SetSAPVersion(992);
    drawAssessment();
    // The ratings come from this separate dwelling object, while the address and floor area are
    // read from the house itself.
    TSAP_V99_Dwelling& ratings = *house.RattingsSAP_V99_Dwelling;
    // A negative rating would draw no SAP arrow, and expectPage relies on two arrows and sixteen
    // outlined texts.
    ASSERT_GT(ratings.getV99SAPrating(), 0);
    expectPage(114, 121.5, ratings.getV99SAPratingAsStr(false), ratings.getEIRating(),
               QStringLiteral("Energy performance has been assessed using the SAP 2012 "
                              "methodology"));
    EXPECT_EQ(firstAt(PEAIntroduction2012[0].toString()), atMM(15, 75));
    // firstAt needs the complete text, so the sentence is first found by its opening words and
    // then looked up in full.
    EXPECT_EQ(firstAt(textCallsStartingWith(QStringLiteral("Energy performance")).at(0).Text),
              atMM(15, 95));
    EXPECT_EQ(firstAt(FormatFixed(house.TotalFloorArea, 0) + QStringLiteral(" m²")).x(),
              px(MMToInches(127)));
    EXPECT_EQ(firstAt(PEAEnergyEfficiencyExplanation[0].toString()), atMM(15, 192));
    EXPECT_EQ(firstAt(PEAEnvironmentalExplanationStart[0].toString()), atMM(108, 192));
}

TEST_F(PredictedEnergyAssessmentTest, Sap2005TestHouse) {
    TSAP_V98_Dwelling& house = selectSap2005House();
    drawAssessment();
    // From the introduction down, the positions checked here are 10 mm higher than on the SAP 2012
    // page: introduction 65 against 75, headings 104 against 114, explanations 182 against 192.
    // The address block stays at 40 mm.
    expectPage(104, 111.5, house.getV98SAPratingAsStr(false), house.getEIRating(),
               QStringLiteral("Energy performance has been assessed using the SAP 2005 "
                              "methodology"));
    EXPECT_EQ(firstAt(PEAIntroduction2005[0].toString()), atMM(15, 65));
    EXPECT_TRUE(textCalls(PEAIntroduction2012[0].toString()).empty());
    EXPECT_EQ(firstAt(PEAEnergyEfficiencyExplanation[0].toString()), atMM(15, 182));
}

TEST_F(PredictedEnergyAssessmentTest, OmitCostRatingLeavesOnlyTheEnvironmentalChart) {
    selectSap2012House();
    gSapReport.Sections.setChecked(SectionBox::OmitCostRatingCB, true);
    drawAssessment();
    EXPECT_EQ(textCalls(QStringLiteral("(92-100)")).size(), 1u);
    // Seven band letters and one rating, half of the sixteen on the full page.
    EXPECT_EQ(outlined().size(), 8u);
    EXPECT_TRUE(textCalls(VeryEnergyEfficient.toString()).empty());
    EXPECT_TRUE(textCalls(PEAEnergyEfficiencyExplanation[0].toString()).empty());
    // Both heading bars are still there; the chart stands 47 mm right of the content's edge.
    EXPECT_EQ(firstAt(EnergyEfficiencyChartHeading.toString()), atMM(17, 114.5));
    EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).at(0).Points[0].x(),
              px(MMToInches(15 + 47 + 63.25 + 0.5)));
    // The explanation moves with its chart: 15 + 47 = 62 mm, where the full page has it at 15 + 93
    // = 108 mm.
    EXPECT_EQ(firstAt(PEAEnvironmentalExplanationStart[0].toString()), atMM(62, 192));
}

// On a printer whose drawing area starts 0.2 inch in and 0.1 inch down, the page keeps its
// place on the paper: the horizontal offset comes off x, the vertical offset off y.
TEST_F(PredictedEnergyAssessmentTest, PrinterOffsetsComeOffTheirOwnAxes) {
    TSAP_V99_Dwelling& house = selectSap2012House();
    // An offset of 120 by 60 pixels at 600 per inch gives the 0.2 and 0.1 inch. The two differ on
    // purpose, so swapped axes would show up in the result.
    RecordingPrintDevice printer(600, 600, QSize(), QPoint(120, 60));
    // The page is drawn directly here, without layOutReport and drawReportPage, so canvas,
    // offsets, measuring flag and context are all set up by hand before DrawPEAPage.
    SetPrintCanvas(&printer);
    ReadPrinterOffsets(printer);
    gPrint.GlobalMeasureOnly = false;
    EPCPageContext context;
    context.Dwelling = &house;
    DrawPEAPage(context);
    bool found = false;
    for (const CanvasCall& call : printer.callsOf(CanvasCallKind::TextOut)) {
        if (call.Text != PEATitle.toString())
            continue;
        found = true;
        EXPECT_EQ(call.Points[0], QPoint(px(MMToInches(17) - 0.2), px(MMToInches(17) - 0.1)));
    }
    // Without this flag the loop would pass even if the title had never been drawn.
    EXPECT_TRUE(found);
    // Puts the fixture's device back as canvas before the local printer goes out of scope.
    SetPrintCanvas(&device);
}

TEST_F(PredictedEnergyAssessmentTest, DwellingWithoutARatingGetsNoSapArrow) {
    TSAP_V98_Dwelling& dwelling = dressed(selectSap2005Dwelling(true));
    // Makes sure the dwelling really is the unrated case, which shows as a negative rating;
    // otherwise the counts below would prove nothing.
    ASSERT_LT(dwelling.getV98SAPrating(), 0);
    drawAssessment();
    // The fourteen band letters and the environmental impact number; one arrow.
    EXPECT_EQ(outlined().size(), 15u);
    EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).size(), 1u);
    for (const CanvasCall& call : outlined())
        EXPECT_LE(call.Text.size(), 3) << call.Text.toStdString();
}

TEST(PEAMethodologyYear, ByVersion) {
    EXPECT_EQ(PEAMethodologyYear(990), 2009);
    EXPECT_EQ(PEAMethodologyYear(991), 2009);
    EXPECT_EQ(PEAMethodologyYear(992), 2012);
    // A version outside the known ones gives -1 and not a default year.
    EXPECT_EQ(PEAMethodologyYear(981), -1);
}

// The assessment of each family as a PDF, read back with poppler.
TEST_F(PredictedEnergyAssessmentTest, PdfOfEachFamily) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are needed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool sap2012 : {true, false}) {
        // The fixture's constructor runs once for the whole test, so after each reset the clock
        // and the section box have to be set again before the next dwelling is selected.
        resetForRow();
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        gSapReport.Sections.setChecked(SectionBox::PEA_EPC_CB, true);
        QString sapText;
        int eiRating = 0;
        if (sap2012) {
            TSAP_V99_Dwelling& ratings = *selectSap2012House().RattingsSAP_V99_Dwelling;
            // Trimmed because the rating text carries a leading blank, which the extracted PDF
            // text need not keep.
            sapText = ratings.getV99SAPratingAsStr(false).trimmed();
            eiRating = ratings.getEIRating();
        } else {
            TSAP_V98_Dwelling& house = selectSap2005House();
            sapText = house.getV98SAPratingAsStr(false).trimmed();
            eiRating = house.getEIRating();
        }
        const QString file = folder.filePath(sap2012 ? QStringLiteral("PEA2012.pdf")
                                                     : QStringLiteral("PEA2005.pdf"));
        ReportRun run;
        const ReportRunResult result = RunReportToPdf(file, run);
        // Stops the test here with the run's own error text, since the checks below need a
        // finished file.
        ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
        keepCopy(file);
        EXPECT_EQ(pdfPageCount(file), 1);
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("Predicted Energy Assessment")));
        EXPECT_TRUE(text.contains(QStringLiteral("7 March 2026")));
        EXPECT_TRUE(
            text.contains(sap2012 ? QStringLiteral("SAP 2012") : QStringLiteral("SAP 2005")));
        EXPECT_TRUE(text.contains(QStringLiteral("(92-100)")));
        // The outlined rating numbers are text too.
        EXPECT_TRUE(text.contains(sapText)) << sapText.toStdString();
        EXPECT_TRUE(text.contains(QString::number(eiRating)));
    }
}

} // namespace
