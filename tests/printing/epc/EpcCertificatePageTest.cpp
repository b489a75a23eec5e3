/*
 * Checks the front page of the certificate: the address and summary lines, the two rating charts
 * with their arrows, the pictures and the wording in each language. A test takes a record filled
 * from a calculated house, changes what it needs, draws the page on a recording device and
 * compares the recorded texts, points, fonts and shapes. Several checks pick calls by index, so
 * they also fix the drawing order, with the energy chart before the environmental one. Expected
 * positions combine fixed millimetres with a line height measured in the page's font.
 */
#include "printing/epc/EpcCertificatePage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>

namespace {

class EpcCertificatePageTest : public PrintingTest {
protected:
    EpcCertificatePageTest() {
        // The certificate date is today's date, so the clock is fixed at 7 March 2026; the
        // assessment date comes from the record and is 2 March.
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
        for (const char* pair : {"Semi-detached house=T\u0177 p\u00e2r", "March=Mawrth",
                                 "Page=Tudalen", "of=o", "Current=Cyfredol", "Potential=Posibl"})
            gSapLookups.GlobalWelshTranslations.add(QString::fromUtf8(pair));
    }
    // The record of the shared SAP 2012 house, calculated with the shipped heating tables:
    // address lines 1 and 4 only.
    EPCRecord houseRecord(int Language) {
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // The tables have to be loaded before the house is recalculated, since its ratings are
        // worked out with them.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        std::unique_ptr<TSAP_V99_Dwelling> house = MakeSemiDetachedHouse2012();
        house->RecalcV99(false, false, false, false, false, false, 0);
        EPCRecord record;
        record.EPCLanguage_id = Language;
        // Six address strings with text at positions 0 and 3 only. The page closes the gap, so the
        // postcode is expected one line under the first line and not three.
        record.BuildingProjectStrs = {QStringLiteral("Plot 7"),  QString(), QString(),
                                      QStringLiteral("AB1 2CD"), QString(), QString()};
        record.HouseType = QStringLiteral("Semi-detached house");
        // The date is kept as English text; the Welsh page swaps the month through the word pairs
        // and prints "2 Mawrth 2026".
        record.BuildingProjectDate = QStringLiteral("2 March 2026");
        record.EPCReferenceNumber = QStringLiteral("0123-4567-8901-2345-6789");
        record.TotalFloorArea = house->TotalFloorArea;
        record.BaseSAPValue = house->getV99SAPrating();
        // The potential ratings are not calculated but set 9 and 7 points above the current ones.
        // The current and potential figures of a chart therefore differ, and an exchange of the
        // two would show in the outlined texts.
        record.ImprovedSAPValue_101 = record.BaseSAPValue + 9;
        record.BaseEIValue = house->getEIRating();
        record.ImprovedEIValue_101 = record.BaseEIValue + 7;
        return record;
    }
    void draw(const EPCRecord& Record, EpcFamily Family = EpcFamily::Sap2012) {
        device.clear();
        EPCPageContext context;
        context.Record = Record;
        context.Family = Family;
        DrawEPCCertificatePage(context, EPCPageArguments{1, 5});
        // The page leaves the position of the environmental chart in its context, so the context
        // is kept after drawing for the tests to read ChartLeft.
        last = context;
    }
    QPoint atMM(double x, double y) const { return {px(MMToInches(x)), px(MMToInches(y))}; }
    QPoint firstAt(const QString& Text) const {
        const auto calls = textCalls(Text);
        EXPECT_FALSE(calls.empty()) << Text.toStdString();
        return calls.empty() ? QPoint(-1, -1) : calls.front().Points[0];
    }
    double lineHeight(const char* Sample = "Xy") {
        // Sets the font as a side effect, because the height is measured in the current font. The
        // result is in inches.
        SetEpcFont(FontStyles(), 11);
        return TextHeightInches(QString::fromLatin1(Sample));
    }
    QStringList outlinedTexts() const {
        // Keeps the drawing order, which the tests rely on when they pick letters and ratings by
        // index.
        QStringList shown;
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::OutlinedText))
            shown.append(call.Text);
        return shown;
    }
    EPCPageContext last;
};

TEST_F(EpcCertificatePageTest, SharedSap2012HouseInEnglishAndWelsh) {
    struct Case {
        int Language;
        const char* Title;
        const char* HouseType;
        const char* Assessed;
        const char* Certified;
        const char* AssessmentType;
        const char* PageNumber;
        const char* Strip;
    };
    const Case cases[] = {
        {0, "Energy Performance Certificate", "Semi-detached house", "2 March 2026", "7 March 2026",
         "SAP, new dwelling", "Page 1 of 5", "England & Wales"},
        {1, "Tystysgrif Perfformiad Ynni", "T\u0177 p\u00e2r", "2 Mawrth 2026", "7 Mawrth 2026",
         "SAP, annedd newydd", "Tudalen 1 o 5", "Cymru a Lloegr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        const EPCRecord record = houseRecord(c.Language);
        const double h = lineHeight();
        // Turns the height from inches into millimetres, so that it can be added to the millimetre
        // figures of the charts: 0.2 inches would give 5.08.
        const double hmm = h / MMToInches(1);
        draw(record);
        EXPECT_EQ(firstAt(QString::fromUtf8(c.Title)), atMM(17, 20));
        EXPECT_EQ(textCalls(QString::fromUtf8(c.Title)).front().Font.Size, 16);
        // Address lines 1 and 4 one under the other.
        EXPECT_EQ(firstAt(QStringLiteral("Plot 7")), atMM(15, 36));
        EXPECT_EQ(firstAt(QStringLiteral("AB1 2CD")),
                  QPoint(px(MMToInches(15)), px(MMToInches(36) + h)));
        // Six labels at 90 mm and their values at 145 mm, one line apart.
        const QString values[] = {QString::fromUtf8(c.HouseType),
                                  QString::fromUtf8(c.Assessed),
                                  QString::fromUtf8(c.Certified),
                                  record.EPCReferenceNumber,
                                  QString::fromUtf8(c.AssessmentType),
                                  FormatEpcValue(PEAFloorAreaFormat, record.TotalFloorArea)};
        for (int i = 0; i < 6; ++i) {
            // Row 0 lies at 36 mm and row 5 five line heights lower. The sum is rounded to pixels
            // once, so rounding errors do not add up from row to row.
            const int y = px(MMToInches(36) + i * h);
            const QString label = SelectPrintField(
                EPCCertificateLabels[static_cast<std::size_t>(i)].toString(), c.Language);
            EXPECT_EQ(firstAt(label), QPoint(px(MMToInches(90)), y)) << label.toStdString();
            EXPECT_EQ(firstAt(values[i]), QPoint(px(MMToInches(145)), y))
                << values[i].toStdString();
        }
        // The Welsh house type gets its caret over the "ŷ".
        EXPECT_EQ(textCalls(QStringLiteral("^")).size(), c.Language == 1 ? 1u : 0u);
        // A third explanation line in Welsh only.
        EXPECT_EQ(textCalls(QString::fromUtf8("allyriadau carbon deuocsid (CO")).size(),
                  c.Language == 1 ? 1u : 0u);
        // Both charts: the band A label, white on the energy chart, black on the environmental
        // one; bands E to G white on the environmental chart.
        const auto plus = textCalls(QStringLiteral("(92 plus)"));
        // Index 0 is the energy chart and index 1 the environmental one. The assertion ends the
        // test before a missing chart could lead to reading past the end.
        ASSERT_EQ(plus.size(), 2u);
        EXPECT_EQ(plus[0].Font.Colour, QColor(Qt::white));
        EXPECT_EQ(plus[1].Font.Colour, QColor(Qt::black));
        // Both charts start two text lines below 77.5 mm, so their top moves with the height of
        // the font.
        const double chartTop = 77.5 + 2 * hmm;
        EXPECT_EQ(plus[0].Points[0], QPoint(px(MMToInches(17)), px(MMToInches(chartTop + 11))));
        // The label sits 2 mm inside its chart: at 17 mm on the left chart, which starts at 15,
        // and at 110 mm on the right one, which starts at 108.
        EXPECT_EQ(plus[1].Points[0].x(), px(MMToInches(15 + 93 + 2)));
        const auto e = textCalls(QStringLiteral("(39-54)"));
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0].Font.Colour, QColor(Qt::black));
        EXPECT_EQ(e[1].Font.Colour, QColor(Qt::white));
        // Rows start 9 mm below the chart's top and follow each other every 7.05 mm, with the
        // label 2 mm into its row. Band E is row 4, so 9 + 28.2 + 2 gives 39.2 mm; band A is row
        // 0, which gives the 11 mm used above.
        EXPECT_EQ(e[1].Points[0].y(), px(MMToInches(chartTop + 9 + 4 * 7.05 + 2)));
        // Seven letters and two ratings per chart as outlined text.
        const QStringList shown = outlinedTexts();
        // Each chart adds nine texts: indexes 0 to 6 are the letters, 7 the current and 8 the
        // potential rating. The second chart repeats this from 9, so its potential rating is at
        // 17.
        ASSERT_EQ(shown.size(), 18);
        EXPECT_EQ(shown.mid(0, 7), QStringList({"A", "B", "C", "D", "E", "F", "G"}));
        EXPECT_EQ(shown[7], RoundNonNegativeStr(record.BaseSAPValue));
        EXPECT_EQ(shown[8], RoundNonNegativeStr(record.ImprovedSAPValue_101));
        EXPECT_EQ(shown[17], RoundNonNegativeStr(record.ImprovedEIValue_101));
        // One arrow for the current and one for the potential rating on each of the two charts.
        EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).size(), 4u);
        EXPECT_EQ(textCalls(QString::fromUtf8(c.Strip)).size(), 2u);
        // Crown, energy saving logo and two flags.
        const auto pictures = device.callsOf(CanvasCallKind::StretchDraw);
        ASSERT_EQ(pictures.size(), 4u);
        EXPECT_EQ(pictures[0].Box.Left, px(MMToInches(15 + 156)));
        EXPECT_EQ(pictures[0].Box.Top, px(MMToInches(18)));
        // The advice run ends with the web address; the page number right-aligned at the edge.
        EXPECT_EQ(textCalls(gEpc.EPCAdviceWebAddress).size(), 1u);
        // The longer Welsh run and label are made smaller to stay within the banner and before
        // the values' column; the English ones keep their sizes.
        EXPECT_EQ(textCalls(QStringLiteral("0800 512 012")).front().Font.Size,
                  c.Language == 0 ? 10 : 9);
        const QString areaLabel = SelectPrintField(EPCCertificateLabels[5].toString(), c.Language);
        EXPECT_EQ(textCalls(areaLabel).front().Font.Size, c.Language == 0 ? 11 : 10);
        EXPECT_EQ(firstAt(QString::fromUtf8(c.PageNumber)), atMM(195, 280));
        // EXPECT_EQ compares doubles exactly, so the page has to convert the sum of 108 mm in one
        // step; adding two converted parts could differ in the last bits.
        EXPECT_EQ(last.ChartLeft, MMToInches(15 + 93));
    }
}

TEST_F(EpcCertificatePageTest, ArrowsSitInTheBandOfTheirRating) {
    struct Case {
        int Rating;
        // Row of the chart counted from the top, 0 for band A to 6 for band G.
        int Band;
    };
    // The pairs 20 and 21, and 91 and 92, lie on either side of a band limit, so a comparison that
    // is off by one puts an arrow in the wrong row.
    const Case cases[] = {{1, 6}, {20, 6}, {21, 5}, {91, 1}, {92, 0}, {100, 0}};
    // One calculated house serves all cases, as only the current energy rating changes between
    // them.
    EPCRecord record = houseRecord(0);
    const double chartTop = 77.5 + 2 * lineHeight() / MMToInches(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rating);
        record.BaseSAPValue = c.Rating;
        draw(record);
        const auto arrows = device.callsOf(CanvasCallKind::Polygon);
        ASSERT_EQ(arrows.size(), 4u);
        // The tip's centre line lies within the band's row.
        const int tipY = arrows[0].Points[0].y();
        // Rating 21 belongs to row 5, so its row starts 9 + 35.25 = 44.25 mm below the chart's top
        // and ends 6 mm lower, at 50.25.
        const double rowTop = chartTop + 9 + c.Band * 7.05;
        // One pixel of play on either side allows for the tip and the row edges being rounded
        // separately.
        EXPECT_GE(tipY, px(MMToInches(rowTop)) - 1);
        EXPECT_LE(tipY, px(MMToInches(rowTop + 6)) + 1);
        EXPECT_EQ(outlinedTexts()[7], QString::number(c.Rating));
    }
}

TEST_F(EpcCertificatePageTest, OmitCostRatingMovesTheEnvironmentalChart) {
    gSapReport.Sections.setChecked(SectionBox::OmitCostRatingCB, true);
    draw(houseRecord(0));
    // Only the environmental chart still prints its bands, so the label that normally appears
    // twice is found once.
    EXPECT_EQ(textCalls(QStringLiteral("(92 plus)")).size(), 1u);
    EXPECT_TRUE(
        textCalls(EPCEnergyEfficiencyDescription[0].toString().section(u'|', 0, 0)).empty());
    // Both heading bars are still drawn.
    EXPECT_EQ(textCalls(QStringLiteral("Energy Efficiency Rating")).size(), 1u);
    // The remaining chart starts at 62 mm instead of 108, which is 46 mm further left.
    EXPECT_EQ(last.ChartLeft, MMToInches(15 + 47));
    // With the energy chart gone, the first "Current" is the environmental chart's column heading,
    // 58.5 mm from that chart's left edge.
    EXPECT_EQ(firstAt(QStringLiteral("Current")).x(), px(MMToInches(15 + 47 + 58.5)));
    EXPECT_EQ(device.callsOf(CanvasCallKind::Polygon).size(), 2u);
}

TEST_F(EpcCertificatePageTest, Sap2005Differences) {
    EPCRecord record = houseRecord(0);
    draw(record, EpcFamily::Sap2005);
    // No type of assessment on the English page: the floor area follows the reference number.
    EXPECT_TRUE(textCalls(QStringLiteral("Type of assessment:")).empty());
    // The floor area is the sixth label and normally stands in row 5; without the line for the
    // type of assessment it moves up to row 4.
    EXPECT_EQ(firstAt(QStringLiteral("Total floor area:")).y(),
              px(MMToInches(36) + 4 * lineHeight()));
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Remember to look for the energy saving "
                                                     "recommended logo"))
                    .size() == 1);
    // The record sets no improvement flag at this point. The Welsh counterpart of this sentence is
    // looked for below, once a flag is set.
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("To see how")).empty());
    // Band E black on the environmental chart.
    const auto e = textCalls(QStringLiteral("(39-54)"));
    ASSERT_EQ(e.size(), 2u);
    // The same label is white on the SAP 2012 page, so the colour depends on the family.
    EXPECT_EQ(e[1].Font.Colour, QColor(Qt::black));

    record.EPCLanguage_id = 1;
    // With a measure to recommend, the page points the reader to the recommended measures.
    record.PhotovoltaicsUsefullImprovement_103 = true;
    draw(record, EpcFamily::Sap2005);
    // Unlike the English page of this family, the Welsh one keeps the type of assessment.
    EXPECT_EQ(textCalls(QStringLiteral("Math o asesiad:")).size(), 1u);
    EXPECT_EQ(textCalls(QStringLiteral("SAP, annedd newydd")).size(), 1u);
    // Drawing may have left another font set, so size 11 is chosen again before measuring the line
    // that follows the one at 240 mm.
    SetEpcFont(FontStyles(), 11);
    const double h = TextHeightInches(QStringLiteral("Xy"));
    EXPECT_EQ(firstAt(QString::fromUtf8("I weld sut all y cartref hwn gyflawni ei gyfraddiad "
                                        "potensial, gweler y mesurau a argymhellir.")),
              QPoint(px(MMToInches(15)), px(MMToInches(240) + h)));
}

} // namespace
