/*
 * Checks the zero carbon home page by drawing it through the SAP 2005 dispatcher as section 67 and
 * reading the texts back from the recording device. Each test takes a calculated house, overwrites
 * some stored results and then draws without recalculating, so the page has to show the stored
 * values even where they contradict each other. The tests cover the full text order, the
 * horizontal place of the values and the refusal to start below another section.
 */
#include "printing/sap2005/Sap2005ZeroCarbonHomePage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;

class Sap2005ZeroCarbonHomePageTest : public Sap2005WorksheetTest {
protected:
    // The page of the dwelling itself in the report, first on its page or not.
    void drawPage(bool FirstOnPage) {
        // The tick and the kind are set on every call, so a test that draws several times does not
        // depend on what an earlier pass left in the report state.
        gSapReport.Sections.setChecked(SectionBox::zAssessmentOfZeroCarbonHomeCB, true);
        gSapReport.SAPWorksheetKind = 0;
        drawAlone(67, false, FirstOnPage);
    }
};

// Four decimals as the page prints them: 1.123456 gives "1.1235".
QString F4(double Value) {
    return FormatFixed(Value, 4);
}

// The page's texts after the project information, in print order: the first row by how the
// dwelling was assessed, the three criteria by their stored flags and the result by the stored
// zero carbon flag alone.
TEST_F(Sap2005ZeroCarbonHomePageTest, RowsOfTheAssessment) {
    const struct {
        bool AsDesigned;
        bool CriteriaPass;
        bool ZeroCarbon;
        const char* FirstRow;
        const char* Pass;
        const char* Result;
    } cases[] = {
        {true, false, false, "New dwelling as designed", "No", "Result: None Zero Carbon Home"},
        {false, false, false, "New dwelling as built", "No", "Result: None Zero Carbon Home"},
        // The three criteria pass but the stored flag says no.
        {true, true, false, "New dwelling as designed", "Yes", "Result: None Zero Carbon Home"},
        {true, true, true, "New dwelling as designed", "Yes", "Result: Zero Carbon Home"},
    };
    for (const auto& c : cases) {
        // The reset comes before the house is made, so each case begins without the texts of the
        // one before and its heading is found in its own output.
        resetForRow();
        TSAP_V98_Dwelling& d = useHouse();
        d.AsDesigned = c.AsDesigned;
        // Each box gets its own whole number, 1.123456 to 8.123456, so a value printed in the
        // wrong row shows up as a difference. Index 0 is not used by these rows.
        for (int n = 1; n <= 8; ++n)
            d.ZCBoxes[n] = n + 0.123456;
        // The three flags move together because the table has a single Pass text, which is
        // expected in all three criterion rows.
        d.IsZeroCarbonDwellingHLPOK = c.CriteriaPass;
        d.IsZeroCarbonDwellingDEROK = c.CriteriaPass;
        d.IsZeroCarbonDwellingNETCO2OK = c.CriteriaPass;
        // Set on its own and after the criteria, so the third case can hold passing criteria
        // beside a negative result.
        d.IsZeroCarbonDwelling = c.ZeroCarbon;
        drawPage(true);
        EXPECT_EQ(lastResult, SectionResult::Complete);
        const QString pass = QString::fromUtf8(c.Pass);
        const QString unit = QStringLiteral("kg/m²/year");
        // The ZC values are written out as literals, while the target, reduction, level and heat
        // loss parameter come from the dwelling, as they depend on its calculation. Box 1 is
        // expected twice as DER and once more in the DER criterion.
        const QStringList expected{
            QStringLiteral("ASSESSMENT OF ZERO CARBON HOME AND LZC TECHNOLOGY"),
            QString::fromUtf8(c.FirstRow),
            unit,
            QStringLiteral("CO2 emissions target (AD L1A 2006)"),
            d.getTCERAsStr(),
            QStringLiteral("DER"),
            QStringLiteral("1.1235"),
            QStringLiteral("Reduction"),
            d.getCSHReductionStr(false),
            QStringLiteral("Code for Sustainable Homes (Ene 1)"),
            d.getCSHLevelStr(),
            QStringLiteral("Assessment of Zero Carbon Home"),
            unit,
            unit,
            QStringLiteral("DER"),
            QStringLiteral("1.1235"),
            QStringLiteral("(ZC1)"),
            QStringLiteral("CO2 emissions from appliances and cooking"),
            QStringLiteral("2.1235"),
            QStringLiteral("(ZC2)"),
            QStringLiteral("Total CO2 emissions"),
            QStringLiteral("3.1235"),
            QStringLiteral("(ZC3)"),
            QStringLiteral("Additional LEL and no assumed secondary heating"),
            QStringLiteral("4.1235"),
            QStringLiteral("(ZC4)"),
            QStringLiteral("Residual CO2 emissions offset from biomass CHP"),
            QStringLiteral("5.1235"),
            QStringLiteral("(ZC5)"),
            QStringLiteral("Additional allowable generation"),
            QStringLiteral("6.1235"),
            QStringLiteral("(ZC6)"),
            QStringLiteral("   resulting CO2 emissions offset"),
            QStringLiteral("7.1235"),
            QStringLiteral("(ZC7)"),
            QStringLiteral("Net CO2 emissions"),
            QStringLiteral("8.1235"),
            QStringLiteral("(ZC8)"),
            QStringLiteral("Each of the following must apply for a Zero Carbon Home:"),
            QStringLiteral("Criterion"),
            QStringLiteral("Value"),
            QStringLiteral("Pass"),
            QStringLiteral("   HLP"),
            QStringLiteral("<= 0.80"),
            F4(d.Box[38]), // the heat loss parameter, not box 40
            pass,
            QStringLiteral("   DER"),
            QStringLiteral("<= 0.00"),
            QStringLiteral("1.1235"),
            pass,
            QStringLiteral("   Net CO2 emissions"),
            QStringLiteral("<= 0.00"),
            QStringLiteral("8.1235"),
            pass,
            QString::fromUtf8(c.Result),
        };
        QStringList texts = device.texts();
        // Empty texts are dropped here and from the expected list, so a getter that returns an
        // empty string cannot shift the comparison.
        texts.removeAll(QString());
        // Everything before the heading is project information and is cut off. From there the
        // match must be exact to the end, so an extra text after the result line fails too.
        const qsizetype heading = texts.indexOf(expected.front());
        ASSERT_GE(heading, 0);
        QStringList expectedTexts = expected;
        expectedTexts.removeAll(QString());
        EXPECT_THAT(texts.mid(heading), ElementsAreArray(expectedTexts)) << c.FirstRow;
    }
}

// The ZC values stand right-aligned in their columns, 90, 30, 25 and 25 mm apart.
TEST_F(Sap2005ZeroCarbonHomePageTest, ValuesInTheirColumns) {
    TSAP_V98_Dwelling& d = useHouse();
    // Only these two boxes are overwritten, with values whose printed forms are easy to find by
    // text.
    d.ZCBoxes[6] = 6.5;
    d.ZCBoxes[8] = 8.5;
    drawPage(true);
    const double column0 = LeftMarginInches(false);
    // Column 2 lies 120 mm, about 4.72 inches, right of column 0, and column 3 another 25 mm on,
    // at about 5.71 inches. Right-aligned values are anchored half an inch further.
    const double column2 = column0 + (90 + 30) / 25.4;
    const double column3 = column2 + 25 / 25.4;
    const std::vector<CanvasCall> generation = textCalls(QStringLiteral("6.5000"));
    ASSERT_EQ(generation.size(), 1u);
    EXPECT_NEAR(generation.front().Points.front().x(), px(column2 + 0.5), 2);
    EXPECT_EQ(generation.front().Alignment, TextAlignment::Right);
    const std::vector<CanvasCall> net = textCalls(QStringLiteral("8.5000"));
    ASSERT_EQ(net.size(), 2u) << "the ZC8 row and the net CO2 criterion";
    // The first of the two is the ZC8 row, because the criteria are printed below the ZC rows.
    EXPECT_NEAR(net.front().Points.front().x(), px(column3 + 0.5), 2);
}

// Below another section the page draws nothing and asks for a page of its own.
TEST_F(Sap2005ZeroCarbonHomePageTest, OpensAPageOfItsOwn) {
    useHouse();
    // The house is complete and selected, so the position on the page is what makes the difference
    // from the other tests.
    drawPage(false);
    EXPECT_EQ(lastResult, SectionResult::PageFull);
    EXPECT_TRUE(device.calls().empty());
}

} // namespace
