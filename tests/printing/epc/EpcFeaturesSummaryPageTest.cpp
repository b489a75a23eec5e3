/*
 * Draws the features summary page of the certificate on a recording canvas and checks the texts,
 * positions and star pictures that come out. The fixture's constructor fills one record and sets
 * the clock, the canvas and the Welsh translations. A test changes that record and then calls
 * draw, which copies it into a page context and runs the page routine. The helpers then read the
 * calls the canvas has stored. A change to the record therefore counts only from the next draw,
 * and each draw discards the calls of the one before.
 */
#include "printing/epc/EpcFeaturesSummaryPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/FixedClock.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::Not;

// Star texts of one to five stars.
QString stars(int Filled) {
    // The second count is what remains of five, so Filled must lie within 0 to 5. For example,
    // stars(3) gives three filled stars followed by two outlined ones.
    return QString(Filled, QChar(0x2605)) + QString(5 - Filled, QChar(0x2606));
}

class EpcFeaturesSummaryPageTest : public PrintingTest {
protected:
    EpcFeaturesSummaryPageTest() {
        // The page prints the day it is drawn, so the clock is fixed; the heading test expects 7
        // March 2026.
        TestClock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
        SetPrintCanvas(&device);
        gPrint.GlobalMeasureOnly = false;
        // Each pair reads English=Welsh. The Welsh draws below expect these very words, such as
        // Mawrth in the date, Tudalen and o in the footer and Dim for no carbon source.
        for (const char* pair : {"March=Mawrth", "Page=Tudalen", "of=o", "None=Dim", "Poor=Gwael",
                                 "Good=Da", "Compliant=Cydymffurfio"})
            gSapLookups.GlobalWelshTranslations.add(QString::fromUtf8(pair));
        record.BuildingProjectStrs = {u"1 High Street"_s, u"Town"_s,   {}, {},
                                      u"County"_s,        u"AB1 2CD"_s};
        record.EPCReferenceNumber = u"0123-4567"_s;
        // The two ratings run in opposite directions: row 0 has one and five stars, row 4 five and
        // one, and row 5 starts again. Entries from 10 on are not filled here; the sub-row test
        // sets them itself.
        for (std::size_t row = 0; row < 10; ++row) {
            record.Page3TableCol2Strs[row] = u"Description %1"_s.arg(row);
            record.Page3TableCol3Strs[row] = stars(static_cast<int>(row % 5) + 1);
            record.Page3TableCol4Strs[row] = stars(5 - static_cast<int>(row % 5));
        }
        record.BaseSAPValue = 80.4;
        record.BaseEIValue = 78.6;
    }
    void draw(EpcFamily Family, Countries Country = Countries::id_England, int Language = 0) {
        // Without clearing, firstAt and the counts would still find the calls of an earlier draw
        // in the same test.
        device.clear();
        EPCPageContext context;
        context.Record = record;
        // The language is set on the context's copy, so the fixture's record stays as the test
        // left it and can be drawn again in the other language.
        context.Record.EPCLanguage_id = Language;
        context.Family = Family;
        // The first two arguments are the page number and the page count, which the footer shows
        // as "Page 4 of 5".
        DrawEPCFeaturesSummaryPage(context, EPCPageArguments{4, 5, Country, 992});
    }
    QPoint atMM(double x, double y) const { return {px(MMToInches(x)), px(MMToInches(y))}; }
    QPoint firstAt(const QString& Text) const {
        const auto calls = textCalls(Text);
        // A text that was not drawn gives (-1, -1), a point no expected position has. Checks that
        // a text is present compare with it.
        return calls.empty() ? QPoint(-1, -1) : calls.front().Points[0];
    }
    // The texts drawn, word-wrapped ones included.
    QStringList allTexts() const {
        // Wrapped texts are recorded as another kind of call and are appended here. Checks that a
        // text is absent need them too, or they could pass although the text was wrapped onto the
        // page.
        QStringList texts = device.texts();
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
            texts << call.Text;
        return texts;
    }
    int starPictures() const {
        return static_cast<int>(device.callsOf(CanvasCallKind::StretchDraw).size());
    }
    int dashes() const { return static_cast<int>(textCalls(u"-"_s).size()); }

    EPCRecord record;
};

TEST_F(EpcFeaturesSummaryPageTest, HeadingsRowsAndFooterOfBothLanguages) {
    const struct {
        int Language;
        const char* Heading;
        const char* Walls;
        const char* Air;
        const char* Footer;
    } rows[] = {
        {0, "Summary of this home's energy performance related features", "Walls", "Air tightness",
         "Page 4 of 5"},
        {1,
         "Crynodeb o nodweddion y cartref hwn sy\u2019n gysylltiedig \u00e2\u2019i berfformiad "
         "ynni",
         "Waliau", "Aerglosrwydd", "Tudalen 4 o 5"},
    };
    for (const auto& row : rows) {
        draw(EpcFamily::Sap2012, Countries::id_England, row.Language);
        EXPECT_EQ(firstAt(QString::fromUtf8(row.Heading)), atMM(17, 32));
        EXPECT_EQ(firstAt(QString::fromUtf8(row.Walls)).x(), px(MMToInches(18)));
        EXPECT_NE(firstAt(QString::fromUtf8(row.Air)), QPoint(-1, -1));
        EXPECT_NE(firstAt(QString::fromUtf8(row.Footer)), QPoint(-1, -1));
        // Only the height is compared, as the width of the footer differs between the languages.
        EXPECT_EQ(firstAt(QString::fromUtf8(row.Footer)).y(), px(MMToInches(280)));
        EXPECT_THAT(device.texts(),
                    Contains(row.Language == 0 ? u"7 March 2026  RRN: 0123-4567"_s
                                               : u"7 Mawrth 2026  RRN: 0123-4567"_s));
    }
}

// Ratings of three stars or more are five star pictures; one or two stars, or a text that is no
// star rating, a "-".
TEST_F(EpcFeaturesSummaryPageTest, StarPicturesPerRating) {
    // Every rating starts as one that gives a dash, so the pictures counted below come only from
    // the ratings set after this loop.
    for (std::size_t row = 0; row < 10; ++row) {
        record.Page3TableCol3Strs[row] = u"not stars"_s;
        record.Page3TableCol4Strs[row] = stars(1);
    }
    record.Page3TableCol3Strs[0] = stars(3);
    record.Page3TableCol4Strs[0] = stars(5);
    // Two stars is the highest rating that still gives a dash, and the three stars set above are
    // the lowest that give pictures.
    record.Page3TableCol3Strs[1] = stars(2);
    draw(EpcFamily::Sap2012);
    // Three stars also take five pictures, since the unfilled stars are pictures as well.
    EXPECT_EQ(starPictures(), 10) << "two ratings of five pictures";
    // Ten rows with two ratings each make 20, less the two drawn as pictures.
    EXPECT_EQ(dashes(), 18);
    // The first row's energy stars: 2.25 mm wide, 3 mm apart, from 136 - 10 + 3 mm.
    const std::vector<CanvasCall> pictures = device.callsOf(CanvasCallKind::StretchDraw);
    const int ppi = gPrint.GlobalPixelsPerInchX;
    // The 126 mm are the 136 - 10 of the comment above. Expected edges are rounded separately from
    // those of the page, hence the tolerance of one pixel in the checks below.
    const int left0 = static_cast<int>(std::nearbyint((EpcX(15) + MMToInches(126)) * ppi));
    EXPECT_NEAR(pictures[0].Box.Left, left0 + static_cast<int>(std::nearbyint(MMToInches(3) * ppi)),
                1);
    EXPECT_NEAR(pictures[1].Box.Left - pictures[0].Box.Left,
                static_cast<int>(std::nearbyint(MMToInches(3) * ppi)), 1);
    EXPECT_NEAR(pictures[0].Box.Right - pictures[0].Box.Left,
                static_cast<int>(std::nearbyint(MMToInches(2.25) * ppi)), 1);
}

// Rows 4 and 5 get the second main heating system's sub-rows only when its description is set.
TEST_F(EpcFeaturesSummaryPageTest, SecondMainHeatingSubRows) {
    // Entry 11 alone must print nothing, because entry 10 holds the description that decides
    // whether the sub-rows appear.
    record.Page3TableCol2Strs[11] = u"Second controls"_s;
    draw(EpcFamily::Sap2012);
    EXPECT_THAT(allTexts(), Not(Contains(u"Second controls"_s)));
    record.Page3TableCol2Strs[10] = u"Second system"_s;
    draw(EpcFamily::Sap2012);
    const QStringList printed = allTexts();
    EXPECT_THAT(printed, Contains(u"Second system"_s));
    EXPECT_THAT(printed, Contains(u"Second controls"_s));
}

// The low and zero carbon sources: "None" (translated) without any.
TEST_F(EpcFeaturesSummaryPageTest, CarbonSources) {
    // A text of blanks only counts as no source, just as an empty one would.
    record.zLowOrZeroCarbonEnergySources = u"  "_s;
    draw(EpcFamily::Sap2012, Countries::id_Wales, 1);
    EXPECT_THAT(allTexts(), Contains(u"Dim"_s));
    // The text holds English and Welsh parted by a bar, and the English page must print just the
    // first part.
    record.zLowOrZeroCarbonEnergySources = u"Solar photovoltaics|Ffotofoltäig solar"_s;
    draw(EpcFamily::Sap2012);
    EXPECT_THAT(allTexts(), Not(Contains(u"None"_s)));
    EXPECT_THAT(allTexts(), Contains(u"Solar photovoltaics"_s));
}

// A Northern Irish page opens with the address and stands 44 mm lower; the air permeability note
// only for a tested dwelling.
TEST_F(EpcFeaturesSummaryPageTest, NorthernIrelandAndTheNotes) {
    draw(EpcFamily::Sap2012, Countries::id_NortherIreland);
    EXPECT_EQ(firstAt(u"Summary of this home's energy performance related features"_s),
              atMM(17, 32 + 44));
    EXPECT_NE(firstAt(u"Recommended measurers to improve this home's energy performance"_s),
              QPoint(-1, -1));
    EXPECT_NE(firstAt(u"1 High Street"_s).y(), -1);
    const QString air = u"Air permeability is a measure of the air tightness of a building; the "
                        "lower the value the better the air tightness."_s;
    EXPECT_THAT(device.texts(), Not(Contains(air)));
    // The Northern Irish draw above left this flag unset; the next draw shows the note on a page
    // for England, so the note depends on the flag and not on the country.
    record.AirTested = true;
    draw(EpcFamily::Sap2012);
    EXPECT_THAT(device.texts(), Contains(air));
}

// The SAP 2005 family: words for ratings ("Compliant" for the poor ones), the address block,
// the note box with all three lines.
TEST_F(EpcFeaturesSummaryPageTest, Sap2005Layout) {
    record.Page3TableCol3Strs[0] = u"Poor"_s;
    record.Page3TableCol4Strs[0] = u"Good"_s;
    draw(EpcFamily::Sap2005);
    const QStringList printed = device.texts();
    EXPECT_THAT(printed, Contains(u"Compliant"_s));
    EXPECT_THAT(printed, Contains(u"Good"_s));
    // The other rows still hold the star texts of the constructor, so this also shows that the SAP
    // 2005 page turns no star text into pictures.
    EXPECT_EQ(starPictures(), 0);
    EXPECT_THAT(printed, Contains(u"County, AB1 2CD"_s));
    EXPECT_THAT(printed, Contains(u"Date of certificate:"_s));
    EXPECT_EQ(firstAt(u"Summary of this home's energy performance related features"_s),
              atMM(17, 75));
    // AirTested is not set in this test: unlike the SAP 2012 page, this one prints the note
    // without it.
    EXPECT_THAT(printed, Contains(u"Air permeability is a measure of the air tightness of a "
                                  "building; the lower the value the better the air tightness."_s));
    draw(EpcFamily::Sap2005, Countries::id_England, 1);
    EXPECT_THAT(device.texts(), Contains(u"Cydymffurfio"_s));
}

} // namespace
