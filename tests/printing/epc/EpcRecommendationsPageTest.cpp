/*
 * Draws the recommendations page on a recording device and checks the texts and bar colours it
 * leaves there. The constructor fixes the clock, the Welsh words and one record with figures for
 * four measures. flags() then chooses the measures to list and draw() copies the record into a new
 * page context, so flags() has to come first. The last test draws on a real image instead and
 * swaps the shared canvas for the time it needs it.
 */
#include "printing/epc/EpcRecommendationsPage.h"

#include "core/Common.h"
#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::Not;

class EpcRecommendationsPageTest : public PrintingTest {
protected:
    EpcRecommendationsPageTest() {
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
        // Each pair is English=Welsh. The Welsh checks need these three: they make "7 Mawrth 2026"
        // and "Tudalen 3 o 5".
        for (const char* pair : {"March=Mawrth", "Page=Tudalen", "of=o"})
            gSapLookups.GlobalWelshTranslations.add(QString::fromUtf8(pair));
        record.BuildingProjectStrs[0] = u"1 High Street"_s;
        record.EPCReferenceNumber = u"0123-4567"_s;
        record.IndicativeCost_101 = u"£30"_s;
        // The fractions lie on both sides of a half so that rounding shows: 24.4 prints as £24 and
        // 220.6 as £221, 74.4 as "C 74" and 72.6 as "C 73".
        record.AnnualCostSaving_101 = 24.4;
        record.ImprovedSAPValue_101 = 74.4;
        record.ImprovedEIValue_101 = 72.6;
        record.IndicativeCost_102 = u"£4,000 - £6,000"_s;
        record.AnnualCostSaving_102 = 19.5;
        record.ImprovedSAPValue_102 = 76.4;
        record.ImprovedEIValue_102 = 75.2;
        record.IndicativeCost_103 = u"£11,000 - £20,000"_s;
        record.AnnualCostSaving_103 = 220.6;
        record.ImprovedSAPValue_103 = 91.6;
        record.ImprovedEIValue_103 = 90.4;
        record.IndicativeCost_104 = u"£1,500 - £4,000"_s;
        record.AnnualCostSaving_104 = 21.2;
        record.ImprovedSAPValue_104 = 93.2;
        record.ImprovedEIValue_104 = -3.4;
    }
    void draw(EpcFamily Family, Countries Country = Countries::id_England, int Language = 0,
              int PageNumber = 3) {
        // The device keeps its calls until cleared; without this the checks for absent texts would
        // find those of an earlier draw.
        device.clear();
        EPCPageContext context;
        context.Record = record;
        // The language goes into the copy, so the fixture's record stays as it was for the next
        // draw.
        context.Record.EPCLanguage_id = Language;
        context.Family = Family;
        DrawEPCRecommendationsPage(context, EPCPageArguments{PageNumber, 5, Country, 992});
    }
    // Wrapped paragraphs are recorded as calls of their own kind and are added after the plain
    // texts. The list is therefore not in page order and suits only checks for presence or
    // absence.
    QStringList allTexts() const {
        QStringList texts = device.texts();
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
            texts << call.Text;
        return texts;
    }
    void flags(bool Lel, bool Solar, bool Pv, bool Wind) {
        record.LEL_UsefullImprovement_101 = Lel;
        record.SolarWaterHeatingUsefullImprovement_102 = Solar;
        record.PhotovoltaicsUsefullImprovement_103 = Pv;
        record.WindTurbineUsefullImprovement_104 = Wind;
    }
    // The fill colours of the rating bars (7.5 mm high), top to bottom.
    std::vector<QColor> barColours() const {
        std::vector<QColor> colours;
        // Bars are told from other rectangles by height alone. The top and bottom edges are
        // rounded to pixels separately, so the height may be one pixel off.
        const int height = px(MMToInches(7.5));
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::Rectangle))
            if (std::abs(call.Box.Bottom - call.Box.Top - height) <= 1)
                colours.push_back(call.Brush.Colour);
        return colours;
    }

    EPCRecord record;
};

// Which sections print for which measures, and how the rows are numbered.
TEST_F(EpcRecommendationsPageTest, MeasuresListedAndNumbered) {
    // Lighting brings the "Total" row and the potential ratings; the other three measures bring
    // the enhanced ratings. Numbers count listed rows only: the wind turbine is 2 after solar
    // heating alone and 4 when all are listed.
    const struct {
        const char* Name;
        bool Lel, Solar, Pv, Wind;
        std::vector<QString> Present;
        std::vector<QString> Absent;
    } rows[] = {
        {"none", false, false, false, false, {u"None."_s, u"None."_s}, {u"Total"_s}},
        {"only lighting",
         true,
         false,
         false,
         false,
         {u"1 Low energy lighting for all fixed outlets"_s, u"Total"_s, u"C 74"_s, u"C 73"_s,
          u"None."_s},
         {u"Enhanced energy efficiency rating"_s}},
        {"only further measures",
         false,
         true,
         false,
         true,
         {u"1 Solar water heating"_s, u"2 Wind turbine"_s, u"A 93"_s, u"G -3"_s,
          FurtherWithoutLowerCostLine1.toString()},
         {u"Total"_s, u"Potential energy efficiency rating"_s}},
        {"all four",
         true,
         true,
         true,
         true,
         {u"1 Low energy lighting for all fixed outlets"_s, u"2 Solar water heating"_s,
          u"3 Solar photovoltaic panels, 2.5kWp"_s, u"4 Wind turbine"_s, u"£24"_s, u"£221"_s,
          u"£11,000 - £20,000"_s, u"A 92"_s, u"Enhanced energy efficiency rating"_s},
         {u"None."_s}},
    };
    for (const auto& row : rows) {
        flags(row.Lel, row.Solar, row.Pv, row.Wind);
        draw(EpcFamily::Sap2012);
        const QStringList printed = allTexts();
        // Contains compares whole texts, so "1 Solar water heating" matches only if number and
        // name are drawn in one piece.
        for (const QString& text : row.Present)
            EXPECT_THAT(printed, Contains(text)) << row.Name << ": " << text.toStdString();
        for (const QString& text : row.Absent)
            EXPECT_THAT(printed, Not(Contains(text))) << row.Name << ": " << text.toStdString();
    }
}

// The enhanced bars show the last further row listed: their colours follow the unrounded values,
// their texts the rounded ones (91.6 is band B in colour, "A 92" in text); a negative
// environmental value keeps its sign.
TEST_F(EpcRecommendationsPageTest, EnhancedBarsOfTheLastRow) {
    // Solar heating and photovoltaics are listed, so the bars must take 91.6 and 90.4 from the
    // photovoltaic row, not 76.4 and 75.2 from the solar one.
    flags(false, true, true, false);
    draw(EpcFamily::Sap2012);
    const std::vector<QColor> colours = barColours();
    // The size is asserted because the next line indexes the list.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], QColor::fromRgb(EnergyEfficiencyBandColours[1])) << "band B";
    EXPECT_THAT(device.texts(), Contains(u"A 92"_s));
    EXPECT_THAT(device.texts(), Contains(u"B 90"_s));
    // Wind is now the last row and gives -3.4, printed as "G -3". Lighting adds the potential pair
    // to the enhanced pair, which makes four bars.
    flags(true, false, false, true);
    draw(EpcFamily::Sap2012);
    EXPECT_THAT(device.texts(), Contains(u"G -3"_s));
    EXPECT_EQ(barColours().size(), 4u) << "potential and enhanced bars";
}

// Languages, countries and the SAP 2005 family.
TEST_F(EpcRecommendationsPageTest, LanguagesCountriesAndFamilies) {
    // These two measures stay set for the four draws below; solar heating is row 2 in each
    // language because lighting comes first.
    flags(true, true, false, false);
    draw(EpcFamily::Sap2012, Countries::id_Wales, 1);
    const QStringList welsh = allTexts();
    EXPECT_THAT(welsh, Contains(u"Argymhellion"_s));
    EXPECT_THAT(welsh, Contains(u"Mesurau costau is"_s));
    EXPECT_THAT(welsh, Contains(u"2 Gwresogi drwy ynni'r haul"_s));
    EXPECT_THAT(welsh, Contains(u"Tudalen 3 o 5"_s));
    EXPECT_THAT(welsh, Contains(u"7 Mawrth 2026  RRN: 0123-4567"_s));

    // The record still holds a reference number, yet the Scottish page prints "N/A" in its place.
    draw(EpcFamily::Sap2012, Countries::id_Scotland, 0, 4);
    const QStringList scottish = allTexts();
    EXPECT_THAT(scottish, Contains(RecommendationsTitleScotland.toString()));
    EXPECT_THAT(scottish, Contains(u"7 March 2026  RRN: N/A"_s));
    EXPECT_THAT(scottish, Contains(RecommendationsIntroductionScotland.toString()));
    EXPECT_THAT(scottish, Contains(u"Page 4 of 5"_s));

    draw(EpcFamily::Sap2012, Countries::id_NortherIreland, 0, 5);
    EXPECT_THAT(allTexts(), Contains(FurtherIntroductionNorthernIreland.toString()));

    // The SAP 2005 page leaves out the indicative costs, so "£30" must be missing although the
    // record holds it.
    draw(EpcFamily::Sap2005);
    const QStringList old = allTexts();
    EXPECT_THAT(old, Contains(u"Lower cost measures (up to £500)"_s));
    EXPECT_THAT(old, Not(Contains(u"Indicative cost"_s)));
    EXPECT_THAT(old, Not(Contains(u"£30"_s)));
    EXPECT_THAT(old, Contains(u"Performance ratings after improvements"_s));
}

// The page with every measure, drawn as a picture kept for a person to look at.
TEST_F(EpcRecommendationsPageTest, PageImage) {
    const QString folder = qEnvironmentVariable("CALVIX_KEEP_REPORT_PDFS");
    if (folder.isEmpty())
        GTEST_SKIP() << "CALVIX_KEEP_REPORT_PDFS names no folder for the image";
    flags(true, true, true, true);
    constexpr int kDpi = 72;
    // An A4 page at 72 dots per inch; the casts cut 595.44 and 841.68 down to 595 x 841 pixels.
    QImage image(static_cast<int>(8.27 * kDpi), static_cast<int>(11.69 * kDpi),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter has to be finished before the image is saved, which the end of this block
        // sees to.
        QPainter painter(&image);
        PainterPrintDevice canvas(painter);
        SetPrintCanvas(&canvas);
        // Page positions are turned into pixels with these values, so they must match the size of
        // the image.
        gPrint.GlobalPixelsPerInchX = gPrint.GlobalPixelsPerInchY = kDpi;
        EPCPageContext context;
        context.Record = record;
        DrawEPCRecommendationsPage(context, EPCPageArguments{3, 5, Countries::id_England, 992});
        // The canvas is a local object. The shared pointer is cleared before it goes, or later
        // drawing would use a dead object.
        SetPrintCanvas(nullptr);
    }
    EXPECT_TRUE(image.save(QDir(folder).filePath(u"epc-recommendations.png"_s)));
}

} // namespace
