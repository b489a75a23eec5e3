/*
 * Draws single elements of an energy certificate page on a recording canvas and compares the
 * recorded calls with positions worked out by hand in millimetres. Each test fills an
 * EPCPageContext, calls one or more element routines and then reads two results: the canvas calls
 * in device, and the positions the routine wrote back to the context. Page state such as the line
 * height and the printer offset lives in the global gPrint, so it has to be in place before the
 * drawing call that depends on it. Expected positions go through the same inch-to-pixel conversion
 * as the drawing, which lets points be compared exactly.
 */
#include "printing/epc/EpcPageElements.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "tests/printing/PrintingTestSupport.h"

#include <cmath>

namespace {

// Inverts MMToInches by dividing by the inches in one millimetre, so 1 inch gives 25.4. This holds
// because the conversion is a plain factor without an offset. It lets expectations stay in
// millimetres while the context holds inches.
double inchesToMM(double inches) {
    return inches / MMToInches(1);
}

class EpcPageElementsTest : public PrintingTest {
protected:
    // Both settings are needed before a test draws: the canvas makes device receive the calls, and
    // with GlobalMeasureOnly off the routines draw instead of only measuring.
    EpcPageElementsTest() {
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
    }
    // The pixel of a millimetre position on the page.
    int pxmm(double mm) const { return px(MMToInches(mm)); }
    // The text-out call of the text; fails when there is not exactly one.
    CanvasCall onlyText(const QString& Text) const {
        // A wrong count is reported with EXPECT because the ASSERT macros return without a value
        // and cannot be used in a function that returns one. The default call keeps front() away
        // from an empty list.
        const auto calls = textCalls(Text);
        EXPECT_EQ(calls.size(), 1u) << Text.toStdString();
        return calls.empty() ? CanvasCall{} : calls.front();
    }
};

// ---- DrawRatingArrow ----

TEST_F(EpcPageElementsTest, RatingArrowGeometryFollowsTheBandEdges) {
    // A chart whose row A starts 50 mm down, rows 6 mm high and 1.05 mm apart; the arrow lies in
    // a column from 100 to 113.5 mm, 6 mm high.
    constexpr double top = 50, rowHeight = 6, gap = 1.05, left = 100, right = 113.5;
    // WithinBand is (upper limit - rating) / (upper limit - lower limit) of the band. For rating 0
    // in G, with limits 1 and 20, that is 20 / 19; for 101 in A, with limits 92 and 100, it is -1
    // / 8. Values below 0 or above 1 put the centre outside the row.
    struct Row {
        int Rating;
        int Band;
        double WithinBand; // the centre's place in its row, in row heights from its top
    };
    const Row rows[] = {
        {150, 0, -1.0 / 8},              // taken as 101: an eighth of a row above row A
        {101, 0, -1.0 / 8}, {100, 0, 0}, // the top rating of A on the row's top edge
        {92, 0, 1},                      // the lowest rating of A one row height down
        {91, 1, 0},                      // the top of B
        {1, 6, 1},                       // the lowest rating of G
        {0, 6, 20.0 / 19},               // a nineteenth of a row below rating 1
    };
    for (const Row& row : rows) {
        // The device keeps its calls from row to row, so it is emptied here; otherwise the checks
        // for exactly one polygon and one number would fail from the second row on.
        device.clear();
        EPCPageContext context;
        context.BandsTopY = MMToInches(top);
        context.BandRowHeight = MMToInches(rowHeight);
        context.BandRowGap = MMToInches(gap);
        // A start other than zero shows that the routine adds to the print position and does not
        // overwrite it.
        gPrint.GlobalPrintY = 3.0;
        const QString text = QStringLiteral(" %1").arg(row.Rating);
        // The 0 before the arrow height leaves the centre to be worked out from the rating; the
        // next test passes a centre of its own there.
        DrawRatingArrow(row.Rating, text, EnergyEfficiencyBandColours, MMToInches(left),
                        MMToInches(right), 0, MMToInches(rowHeight), context);

        // Rating 91 is the top of B: 50 + 1 * 7.05 + 0 = 57.05 mm. Rating 1 is the foot of G: 50 +
        // 6 * 7.05 + 6 = 98.3 mm. Rating 150 gives 50 - 6 / 8 = 49.25 mm, the same as 101.
        const double centre = top + row.Band * (rowHeight + gap) + row.WithinBand * rowHeight;
        SCOPED_TRACE(row.Rating);
        EXPECT_EQ(context.ArrowBand, row.Band);
        EXPECT_NEAR(inchesToMM(context.ArrowCentreY), centre, 1e-6);
        EXPECT_NEAR(inchesToMM(context.ArrowTopY), centre - rowHeight / 2, 1e-6);
        EXPECT_NEAR(inchesToMM(context.ArrowBottomY), centre + rowHeight / 2, 1e-6);
        // The points run from the tip on the left, over the upper shoulder and the two right
        // corners, back to the lower shoulder. Half a millimetre stays free at both column edges,
        // so the tip is at 100.5 mm and the right side at 113 mm; the head is 3 mm long. The order
        // matters, since the points are compared by index.
        const QPointF expected[5] = {{left + 0.5, centre},
                                     {left + 3.5, centre - 3},
                                     {right - 0.5, centre - 3},
                                     {right - 0.5, centre + 3},
                                     {left + 3.5, centre + 3}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(inchesToMM(context.ArrowPoints[static_cast<std::size_t>(i)].x()),
                        expected[i].x(), 1e-6);
            EXPECT_NEAR(inchesToMM(context.ArrowPoints[static_cast<std::size_t>(i)].y()),
                        expected[i].y(), 1e-6);
        }
        // One band pitch down, whatever the rating.
        EXPECT_NEAR(gPrint.GlobalPrintY, 3.0 + MMToInches(rowHeight + gap), 1e-12);

        const auto polygons = device.callsOf(CanvasCallKind::Polygon);
        // ASSERT ends the test here when the count is wrong, because polygons[0] is read next.
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0].Brush.Colour,
                  QColor::fromRgb(EnergyEfficiencyBandColours[static_cast<std::size_t>(row.Band)]));
        EXPECT_EQ(polygons[0].Points[0], QPoint(pxmm(left + 0.5), px(context.ArrowCentreY)));
        // The number: one outlined text, white with a black two-pixel outline, 4.5 mm into the
        // column and centred on the arrow's height.
        const auto numbers = device.callsOf(CanvasCallKind::OutlinedText);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0].Text, text);
        EXPECT_EQ(numbers[0].Brush, (CanvasBrush{Qt::white, BrushStyle::Solid}));
        EXPECT_EQ(numbers[0].Pen, (CanvasPen{Qt::black, 2, PenStyle::Solid}));
        EXPECT_EQ(numbers[0].Font.Size, 15);
        EXPECT_TRUE(numbers[0].Font.Style.testFlag(FontStyle::Bold));
        // The number is centred by the height of "88" and not of its own text, so its top depends
        // only on the arrow and the font.
        const double numberTop =
            context.ArrowTopY +
            (context.ArrowBottomY - context.ArrowTopY - TextHeightInches(QStringLiteral("88"))) / 2;
        EXPECT_EQ(numbers[0].Points[0], QPoint(pxmm(left + 4.5), px(numberTop)));
        // The number must appear only as outlined text, with no plain copy of it printed as well.
        EXPECT_TRUE(device.callsOf(CanvasCallKind::TextOut).empty());
    }
}

TEST_F(EpcPageElementsTest, FixedCentreHoldsTheArrowWhateverTheRating) {
    // One rating from the top band and one from a low band: had the rating moved the arrow, the
    // two centres would differ. Following the rating, 95 would lie 5 / 8 of a row, 3.75 mm, below
    // the 2 inch band top, far from the fixed 0.5 inch.
    for (const int rating : {95, 30}) {
        device.clear();
        EPCPageContext context;
        context.BandsTopY = 2;
        context.BandRowHeight = MMToInches(6);
        context.BandRowGap = MMToInches(1.05);
        DrawRatingArrow(rating, QString::number(rating), EnvironmentalImpactBandColours, 1, 1.5,
                        0.5, MMToInches(6), context);
        EXPECT_DOUBLE_EQ(context.ArrowCentreY, 0.5);
        EXPECT_NEAR(context.ArrowTopY, 0.5 - MMToInches(3), 1e-12);
        // The colour still follows the rating: A for 95, F for 30.
        const int band = rating == 95 ? 0 : 5;
        EXPECT_EQ(context.ArrowBand, band);
        EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).at(0).Brush.Colour,
                  QColor::fromRgb(EnvironmentalImpactBandColours[static_cast<std::size_t>(band)]));
    }
}

TEST_F(EpcPageElementsTest, BandLimitsAndEdges) {
    // Each upper limit is one less than the lower limit of the band before it, so every whole
    // rating from 1 to 100 falls in exactly one band. Ratings outside that range are still drawn
    // in A or G, as the arrow test shows.
    const std::pair<int, int> limits[7] = {{92, 100}, {81, 91}, {69, 80}, {55, 68},
                                           {39, 54},  {21, 38}, {1, 20}};
    for (int band = 0; band < 7; ++band) {
        EXPECT_EQ(BandLowerLimit(band), limits[band].first);
        EXPECT_EQ(BandUpperLimit(band), limits[band].second);
    }
}

// ---- The chart frame ----

TEST_F(EpcPageElementsTest, ChartFrameLinesAndBandRowsAtTheirPlaces) {
    EPCPageContext context;
    // Columns, rows and pen are set first because the line drawing takes its positions and width
    // from them. From 20 mm the chart reaches 102.5 mm across; from 100 mm it reaches 169.5 mm
    // down.
    SetChartColumns(context, MMToInches(20));
    SetChartRows(context, MMToInches(100));
    SetChartPen();
    context.BandRowHeight = MMToInches(6);
    context.BandRowGap = MMToInches(1.05);
    EXPECT_NEAR(inchesToMM(context.ChartRight - context.ChartLeft), 82.5, 1e-9);
    EXPECT_NEAR(inchesToMM(context.ChartBottom), 169.5, 1e-9);
    DrawChartLines(context);
    DrawChartBandRows(context, EnergyEfficiencyBandColours);

    // Across at the top, under the headings, under the bands and at the bottom; down at both
    // sides and at the "Current" column; the pen 0.01 inch (6 pixels at 600 dpi).
    const auto lines = device.callsOf(CanvasCallKind::Line);
    ASSERT_EQ(lines.size(), 7u);
    const double across[] = {100, 105, 161.5, 169.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].Points[0], QPoint(pxmm(20), pxmm(across[i])));
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].Points[1].x(), pxmm(102.5));
    }
    // The rule of the "Current" column stands 56.5 mm in from the left side and stops under the
    // bands at 161.5 mm, so it does not cross the bottom strip of the chart.
    EXPECT_EQ(lines[6].Points[0], QPoint(pxmm(76.5), pxmm(100)));
    EXPECT_EQ(lines[6].Points[1], QPoint(pxmm(76.5), pxmm(161.5)));
    for (const CanvasCall& line : lines)
        EXPECT_EQ(line.Pen.Width, 6);

    // Seven bars from 4 mm under the headings, 6 mm high and 7.05 mm apart, growing by 5.75 mm
    // from 19 mm, in the band colours.
    const auto bars = device.callsOf(CanvasCallKind::Rectangle);
    ASSERT_EQ(bars.size(), 7u);
    for (int band = 0; band < 7; ++band) {
        const CanvasCall& bar = bars[static_cast<std::size_t>(band)];
        // The last bar, band 6, starts at 109 + 42.3 = 151.3 mm and ends at 157.3 mm. Its right
        // end is 20 + 19 + 34.5 = 73.5 mm, which stays 3 mm short of the column rule at 76.5 mm.
        const double top = 109 + 7.05 * band;
        EXPECT_EQ(bar.Box.Top, pxmm(top));
        EXPECT_EQ(bar.Box.Bottom, pxmm(top + 6));
        EXPECT_EQ(bar.Box.Right, pxmm(20 + 19 + 5.75 * band));
        EXPECT_EQ(bar.Brush.Colour,
                  QColor::fromRgb(EnergyEfficiencyBandColours[static_cast<std::size_t>(band)]));
        // The letters are the outlined texts, recorded in band order like the bars. Each starts 6
        // mm before its bar's right end and 0.1 mm below its top, so A at 33 mm and G at 67.5 mm.
        const auto letters = device.callsOf(CanvasCallKind::OutlinedText);
        EXPECT_EQ(letters[static_cast<std::size_t>(band)].Points[0],
                  QPoint(pxmm(20 + 19 + 5.75 * band - 6), pxmm(top + 0.1)));
    }
    // Drawing the rows also leaves their extent in the context: the top of the first bar and the
    // bottom of the last. One gap is taken off the seven pitches because none follows the last
    // row, giving 157.3 mm.
    EXPECT_NEAR(inchesToMM(context.BandsTopY), 109, 1e-9);
    EXPECT_NEAR(inchesToMM(context.BandsEndY), 109 + 7 * 7.05 - 1.05, 1e-9);
}

// ---- AssessorCompanyAddressText ----

TEST_F(EpcPageElementsTest, CompanyAddressJoinsTheLinesThatAreSet) {
    struct Row {
        std::array<const char*, 5> Settings; // address lines 1 to 4, postcode
        const char* Text;
    };
    // The parts are trimmed first and tested for emptiness afterwards, so the fourth line of a
    // single space drops out just like an empty one. The separator stands only between parts that
    // remain: a lone postcode gets none, and nothing set gives an empty text.
    const Row rows[] = {
        {{"", "", "", "", ""}, ""},
        {{"", "", "", "", "  AB1 2CD "}, "AB1 2CD"},
        {{" 1 High Street", "", "Townley  ", " ", "AB1 2CD"}, "1 High Street, Townley, AB1 2CD"},
        {{"Unit 4", "Mill Lane", "Townley", "Shire", "AB1 2CD"},
         "Unit 4, Mill Lane, Townley, Shire, AB1 2CD"},
    };
    for (const Row& row : rows) {
        // All five settings are global and are written for every row, empty ones included, so no
        // line of the previous row stays in the address.
        gEpc.AssessorCompanyAddress1 = QString::fromUtf8(row.Settings[0]);
        gEpc.AssessorCompanyAddress2 = QString::fromUtf8(row.Settings[1]);
        gEpc.AssessorCompanyAddress3 = QString::fromUtf8(row.Settings[2]);
        gEpc.AssessorCompanyAddress4 = QString::fromUtf8(row.Settings[3]);
        gEpc.AssessorCompanyPostcode = QString::fromUtf8(row.Settings[4]);
        EXPECT_EQ(AssessorCompanyAddressText(), QString::fromUtf8(row.Text));
    }
}

// ---- DrawEnergyCostTable ----

EPCRecord costRecord() {
    // The figures sit near rounding limits so that the table's texts show which rounding was used:
    // 212.4 prints as 212, 180.6 as 181, 3.25 as 3.3 and 2.94 as 2.9. Current and potential values
    // differ throughout, so swapped columns would be noticed.
    EPCRecord record;
    record.BaseTotalPrimaryEnergyPerm2 = 212.4;
    record.PotentailAnnualEnergyUse_101 = 180.6;
    record.BaseTonnesOfCO2PerYear = 3.25;
    record.PotentailCO2AnnualEmmisions_101 = 2.94;
    // Another x.5 current cost, which prints as £85; like the heating cost, it shows that current
    // costs round the half up.
    record.AnnualLightingCostCurrent = 84.5;
    record.AnnualLightingCostPotential_101 = 51.2;
    // x.5 heating costs: the current one rounds half up through "%0.0f", the potential one down
    // through RoundToNearestInt.
    record.AnnualHeatingCostCurrent = 512.5;
    record.AnnualHeatingCostPotential_101 = 498.5;
    record.AnnualHotWaterCostCurrent = 120.4;
    record.AnnualHotWaterCostPotential_101 = 118.6;
    // These two differ from the Base figures above on purpose. The table shows them only for the
    // SAP 2005 family, and then only when the figures are not taken from the ratings dwelling.
    record.TotalPrimaryEnergyPerm2 = 301.2;
    record.TonnesOfCO2PerYear = 4.04;
    return record;
}

TEST_F(EpcPageElementsTest, EnergyCostTableInEnglish) {
    EPCPageContext context;
    context.LeftX = MMToInches(15);
    context.CurY = MMToInches(100);
    const EPCRecord record = costRecord();
    DrawEnergyCostTable(record, false, context);

    // Six 5 mm rows across the content width and four column rules at 0, 60 and 120 mm and the
    // right edge, in the rule colour.
    const auto lines = device.callsOf(CanvasCallKind::Line);
    ASSERT_EQ(lines.size(), 11u);
    // Six rows need seven horizontal rules, from 100 to 130 mm; they are recorded ahead of the
    // four vertical ones, which therefore have the indexes 7 to 10.
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(lines[static_cast<std::size_t>(row)].Points[0],
                  QPoint(pxmm(15), pxmm(100 + 5 * row)));
    EXPECT_EQ(lines[7].Points[0].x(), pxmm(15));
    EXPECT_EQ(lines[8].Points[0].x(), pxmm(75));
    EXPECT_EQ(lines[9].Points[0].x(), pxmm(135));
    // The right edge is the page width less 15 mm on each side: LeftX already holds the left
    // margin, and the 30 mm takes off both.
    EXPECT_EQ(lines[10].Points[0].x(),
              px(MMToInches(15) + gPrint.GlobalPageWidthInches - MMToInches(30)));
    EXPECT_EQ(lines[10].Points[1].y(), pxmm(130));
    for (const CanvasCall& line : lines)
        EXPECT_EQ(line.Pen.Colour, QColor::fromRgb(EPCTableRuleColour));
    const auto header = device.callsOf(CanvasCallKind::Rectangle);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].Brush.Colour, QColor::fromRgb(EPCTableHeaderColour));

    // Headings centred over the value columns, the labels 2 mm in, the values centred 90 and
    // 150 mm from there.
    EXPECT_EQ(onlyText(QStringLiteral("Current")).Points[0], QPoint(pxmm(105), pxmm(100.5)));
    EXPECT_EQ(onlyText(QStringLiteral("Current")).Alignment, TextAlignment::Centre);
    EXPECT_EQ(onlyText(QStringLiteral("Potential")).Points[0], QPoint(pxmm(165), pxmm(100.5)));
    struct Row {
        const char* Label;
        const char* Current;
        const char* Potential;
    };
    const Row rows[] = {
        {"Energy use", "212 kWh/m² per year", "181 kWh/m² per year"},
        {"Carbon dioxide emissions", "3.3 tonnes per year", "2.9 tonnes per year"},
        {"Lighting", "£85 per year", "£51 per year"},
        {"Heating", "£513 per year", "£498 per year"},
        {"Hot water", "£120 per year", "£119 per year"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Texts start 0.5 mm under the rule of their row. The heading takes the first row, so the
        // first label is at 105.5 mm and the fifth at 125.5 mm.
        const double y = 100.5 + 5.0 * static_cast<double>(i + 1);
        SCOPED_TRACE(rows[i].Label);
        EXPECT_EQ(onlyText(QString::fromUtf8(rows[i].Label)).Points[0], QPoint(pxmm(17), pxmm(y)));
        EXPECT_EQ(onlyText(QString::fromUtf8(rows[i].Current)).Points[0],
                  QPoint(pxmm(107), pxmm(y)));
        EXPECT_EQ(onlyText(QString::fromUtf8(rows[i].Potential)).Points[0],
                  QPoint(pxmm(167), pxmm(y)));
    }

    // The seven paragraph lines from 5 mm under the last row, one line apart; each fits the
    // table's width.
    const double lineHeight = gPrint.GlobalLineHeight;
    const QStringList texts = device.texts();
    const qsizetype first = texts.indexOf(EnergyCostParagraph2012[0].English.toString());
    // indexOf gives -1 for a missing text, so the test has to stop here before first is used as an
    // index.
    ASSERT_GE(first, 0);
    EXPECT_TRUE(texts[first].startsWith(QStringLiteral("The figures in the table above")));
    EXPECT_EQ(texts.size() - first, 7);
    EXPECT_TRUE(texts.back().endsWith(QStringLiteral(
        "because fuel prices can change over time and energy saving recommendations will "
        "evolve.")));
    // The index found in texts() is used on the text-out calls as well, which works only while
    // both lists hold the same texts in the same order.
    const auto outs = device.callsOf(CanvasCallKind::TextOut);
    for (qsizetype i = 0; i < 7; ++i) {
        const CanvasCall& call = outs[static_cast<std::size_t>(first + i)];
        EXPECT_EQ(call.Points[0],
                  QPoint(pxmm(15), px(MMToInches(130.5) + static_cast<double>(i) * lineHeight)));
        EXPECT_LE(TextWidthInches(call.Text), context.ContentWidth) << call.Text.toStdString();
    }
    // CurY ends at the top of the last paragraph line and not below it: seven lines make six steps
    // from 130.5 mm. A caller that prints on has to step down a line itself.
    EXPECT_NEAR(context.CurY, MMToInches(130.5) + 6 * lineHeight, 1e-12);
    EXPECT_DOUBLE_EQ(context.CurX, context.LeftX);
}

TEST_F(EpcPageElementsTest, EnergyCostTableInWelshTranslatesLabelsAndValues) {
    // Each pair reads "English=Welsh". The units are translated word by word, so "per year"
    // becomes "y flwyddyn" from two pairs while kWh/m² stays as it is. Row labels such as "Defnydd
    // o ynni" print in Welsh without a pair here.
    auto& pairs = gSapLookups.GlobalWelshTranslations;
    for (const char* pair :
         {"Current=Cyfredol", "Potential=Posibl", "per=y", "year=flwyddyn", "tonnes=tunnell"})
        pairs.add(QString::fromUtf8(pair));
    EPCPageContext context;
    context.LeftX = MMToInches(15);
    context.CurY = MMToInches(100);
    EPCRecord record = costRecord();
    // Language 1 selects Welsh; the record of the English test leaves the field at its default.
    record.EPCLanguage_id = 1;
    DrawEnergyCostTable(record, false, context);
    const QStringList texts = device.texts();
    for (const char* text :
         {"Cyfredol", "Posibl", "Defnydd o ynni", "Allyriadau carbon deuocsid", "Golau", "Gwres",
          "Dŵr poeth", "212 kWh/m² y flwyddyn", "3.3 tunnell y flwyddyn", "£498 y flwyddyn"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(texts.contains(QStringLiteral("Energy use")));
    // The paragraph has no Welsh wording yet: it prints in English.
    EXPECT_TRUE(texts.contains(EnergyCostParagraph2012[0].English.toString()));
}

TEST_F(EpcPageElementsTest, Sap2005TableTakesItsCurrentFiguresAndSixLines) {
    TSAP_V98_Dwelling& dwelling = selectSap2005Dwelling(true);
    dwelling.RattingsSAP_V98_Dwelling =
        std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::Ratings_V98SAPTypes);
    // These values differ from both sets in the record, so each printed figure reveals its source:
    // 212 is the Base value, 301 the record's other total and 250 the ratings dwelling.
    dwelling.RattingsSAP_V98_Dwelling->TotalPrimaryEnergyPerm2 = 250.2;
    dwelling.RattingsSAP_V98_Dwelling->TonnesOfCO2PerYear = 5.51;
    const EPCRecord record = costRecord();
    struct Row {
        EpcFamily Family;
        bool UseRatingsDwelling;
        const char* EnergyUse;
        const char* Emissions;
        std::size_t ParagraphLines;
    };
    // The flag is tried with both families because it counts only for SAP 2005: the two SAP 2012
    // rows expect the same texts whether it is set or not.
    const Row rows[] = {
        {EpcFamily::Sap2012, false, "212 kWh/m² per year", "3.3 tonnes per year", 7},
        {EpcFamily::Sap2012, true, "212 kWh/m² per year", "3.3 tonnes per year", 7},
        {EpcFamily::Sap2005, false, "301 kWh/m² per year", "4.0 tonnes per year", 6},
        {EpcFamily::Sap2005, true, "250 kWh/m² per year", "5.5 tonnes per year", 6},
    };
    for (const Row& row : rows) {
        device.clear();
        EPCPageContext context;
        context.Family = row.Family;
        context.LeftX = MMToInches(15);
        context.CurY = MMToInches(100);
        DrawEnergyCostTable(record, row.UseRatingsDwelling, context);
        const QStringList texts = device.texts();
        SCOPED_TRACE(row.EnergyUse);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(row.EnergyUse)));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(row.Emissions)));
        const QString firstLine = row.Family == EpcFamily::Sap2012
                                      ? EnergyCostParagraph2012[0].English.toString()
                                      : EnergyCostParagraph2005[0].English.toString();
        const qsizetype first = texts.indexOf(firstLine);
        ASSERT_GE(first, 0);
        // The paragraph is the last thing the table draws, so everything from its first line to
        // the end of the texts belongs to it.
        EXPECT_EQ(static_cast<std::size_t>(texts.size() - first), row.ParagraphLines);
        for (qsizetype i = first; i < texts.size(); ++i)
            EXPECT_LE(TextWidthInches(texts[i]), context.ContentWidth) << texts[i].toStdString();
    }
    EXPECT_TRUE(EnergyCostParagraph2005[0].English.startsWith(
        u"Based on standardised assumptions about occupancy, heating patterns and geographical "
        u"location, the above"));
    EXPECT_EQ(EnergyCostParagraph2005[5].English,
              u"over time and energy saving recommendations will evolve.");
}

// ---- DrawLZCSourceLine ----

TEST_F(EpcPageElementsTest, LowZeroCarbonLinesInBothLanguages) {
    // A bar separates the English from the Welsh half, and in each half only the part before the
    // caret is printed.
    const QString entry = QStringLiteral("Solar photovoltaics^PV|Paneli solar ffotofoltaidd^PV");
    struct Row {
        int Language;
        const char* Heading;
        const char* Text;
    };
    const Row rows[] = {
        {0, "The following low or zero carbon energy sources are provided for this home:",
         "Solar photovoltaics"},
        {1,
         "Darperir y ffynonellau carbon isel neu’r ffynonellau dim carbon canlynol ar gyfer y "
         "cartref hwn:",
         "Paneli solar ffotofoltaidd"},
    };
    for (const Row& row : rows) {
        device.clear();
        SetEpcFont(FontStyles(), 10);
        // Set after the font is chosen, so that the lines below advance by exactly 4 mm: heading
        // at 50, first entry at 54, empty entry at 58 and CurY at 62 mm.
        gPrint.GlobalLineHeight = MMToInches(4);
        EPCPageContext context;
        context.CurX = MMToInches(20);
        context.CurY = MMToInches(50);
        // The flag is passed by reference and belongs to the caller. The first line prints the
        // heading and clears it, so the second call prints only its own bullet and text.
        bool headingPending = true;
        DrawLZCSourceLine(entry, headingPending, row.Language, context);
        DrawLZCSourceLine(QString(), headingPending, row.Language, context);
        EXPECT_FALSE(headingPending);
        const auto outs = device.callsOf(CanvasCallKind::TextOut);
        // The heading, then a bullet and the text per entry (an empty entry keeps its bullet).
        ASSERT_EQ(outs.size(), 5u);
        EXPECT_EQ(outs[0].Text, QString::fromUtf8(row.Heading));
        EXPECT_EQ(outs[0].Points[0], QPoint(pxmm(20), pxmm(50)));
        EXPECT_EQ(outs[1].Text, QStringLiteral("•"));
        EXPECT_EQ(outs[1].Font.Colour, QColor::fromRgb(EPCTitleColour));
        EXPECT_EQ(outs[1].Points[0], QPoint(pxmm(20), pxmm(54)));
        EXPECT_EQ(outs[2].Text, QString::fromUtf8(row.Text));
        EXPECT_EQ(outs[2].Font.Colour, QColor(Qt::black));
        EXPECT_EQ(outs[2].Points[0], QPoint(pxmm(24), pxmm(54)));
        EXPECT_EQ(outs[3].Points[0], QPoint(pxmm(20), pxmm(58)));
        EXPECT_TRUE(outs[4].Text.isEmpty());
        EXPECT_NEAR(context.CurY, MMToInches(62), 1e-12);
    }
}

// ---- Positions ----

TEST_F(EpcPageElementsTest, PositionsTakeTheirOwnPrinterOffset) {
    // A printer 120 pixels in from the left and 60 down at 600 dpi.
    gPrint.GlobalPrinterOffsetX = 120;
    gPrint.GlobalPrinterOffsetY = 60;
    gPrint.PrinterPixelsPerInchX = 600;
    gPrint.PrinterPixelsPerInchY = 600;
    // 25.4 mm is 1 inch. The offsets are 120 / 600 = 0.2 and 60 / 600 = 0.1 inch, which leaves 0.8
    // across and 0.9 down; because they differ, using the wrong axis would fail.
    EXPECT_NEAR(EpcX(25.4), 1 - 0.2, 1e-3);
    EXPECT_NEAR(EpcY(25.4), 1 - 0.1, 1e-3);
}

} // namespace
