/*
 * Checks the result line printed for a construction's U-value and the smaller texts that go with
 * it. The fixture puts finished results into a wall, and the tests then change the region, run
 * mode, print settings or layers and compare the text. The global settings in gUvalue and gCore
 * feed into the line alongside the arguments, so within a test the order of setting and checking
 * matters. The later tests cover the details record filled along with the line, variable layers,
 * inverted roofs and rainscreen cladding.
 */
#include "uvalue/texts/UvalueResultTexts.h"

#include "core/CoreGlobals.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/ConstructionSummaryTexts.h"

#include <gtest/gtest.h>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using R = UValueRegions;

// The corrections part of the line for a construction without corrections.
const QString kNoCorrections =
    QStringLiteral("(dUf 0.0000, dUg 0.0000, dUp0.0000, dUr0.0000, dUrc1 0.0000, dUrc2 0.0000)");

// A calculated wall: the results are set as the calculation pass leaves
// them.
class ResultTextsTest : public ::testing::Test {
protected:
    // 0.2544 shows as 0.254 with three decimals and 0.25 with two, so the expected lines tell the
    // formats apart. The old U-value differs from it, so a text that takes the wrong one shows up.
    ResultTextsTest() {
        construction.SetOldUvalue(0.2412);
        construction.SetCombinedMethodUvalue(0.2544);
        construction.SetUnmodifiedCombinedMethodUvalue(0.2544);
        construction.LowerLimit = 3.8;
        construction.UpperLimit = 4.1;
    }

    // Direction comes last here so that most tests can leave it out. The function under test takes
    // it before Add2dpVersion, hence the changed order in the call.
    QString Line(bool Long, bool zdps3, bool ForPrint = false, bool Add2dpVersion = false,
                 Dir Direction = Dir::id_ReturnUK) {
        return getCombinedUvalueStr(construction, Long, zdps3, ForPrint, Direction, Add2dpVersion);
    }

    // Declared before the construction, so it is created first and destroyed after it.
    SingletonRef<TUvalueSingle> single;
    TConstruction construction{QStringLiteral("Wall"), QString()};
};

TEST_F(ResultTextsTest, CombinedMethodLineOfTheUK) {
    // The second argument chooses three decimals over two for the U-value. The first adds the
    // limits in front of the corrections, upper before lower. The corrections keep four decimals
    // throughout.
    EXPECT_EQ(Line(false, true),
              QStringLiteral("U-value, Combined Method  : 0.254W/m²K ") + kNoCorrections);
    EXPECT_EQ(Line(true, true),
              QStringLiteral("U-value, Combined Method  : 0.254W/m²K (upper/lower limit 4.100 / "
                             "3.800m²K/W, dUf 0.0000, dUg 0.0000, dUp0.0000, dUr0.0000, dUrc1 "
                             "0.0000, dUrc2 0.0000)"));
    EXPECT_EQ(Line(false, false),
              QStringLiteral("U-value, Combined Method  : 0.25W/m²K ") + kNoCorrections);

    // The flag changes the method's name in the line and nothing else.
    construction.isSCI_P312 = true;
    EXPECT_EQ(Line(false, true),
              QStringLiteral("U-value, SCI P312  : 0.254W/m²K ") + kNoCorrections);
}

TEST_F(ResultTextsTest, ValuesRoundHalfUpAsOnPaper) {
    // 0.2545 is held as 0.25449999...; the U-value rounds as written.
    construction.SetCombinedMethodUvalue(0.2545);
    // Rounding the held value directly would give 0.254. The same holds for 0.285 below, which is
    // also stored slightly low and would come out as 0.28.
    EXPECT_TRUE(Line(false, true).startsWith(QStringLiteral("U-value, Combined Method  : 0.255W")));
    construction.SetCombinedMethodUvalue(0.285);
    EXPECT_TRUE(Line(false, false).startsWith(QStringLiteral("U-value, Combined Method  : 0.29W")));
}

TEST_F(ResultTextsTest, DecimalsWhilePrintingAndTheTwoDecimalVersion) {
    const QString threeDps = QStringLiteral("U-value, Combined Method  : 0.254W/m²K ");
    const QString twoDps = QStringLiteral("U-value, Combined Method  : 0.25W/m²K ");
    const QString both = QStringLiteral("U-value, Combined Method  : 0.254 (0.25) W/m²K ");
    EXPECT_TRUE(Line(false, true, true).startsWith(threeDps)); // setting off
    // Takes effect just while printing, so the same call without ForPrint still gives three
    // decimals. Asking for the two-decimal version as well overrides the setting: both values
    // appear, printing or not.
    gUvalue.PrintCombinedUvalueTo2DPs = true;
    EXPECT_TRUE(Line(false, true, true).startsWith(twoDps));
    EXPECT_TRUE(Line(false, true, false).startsWith(threeDps)); // not printing
    EXPECT_TRUE(Line(false, true, true, true).startsWith(both));
    EXPECT_TRUE(Line(false, true, false, true).startsWith(both));

    // The bracketed form already ends in a blank, so with this setting it has two before the unit.
    gUvalue.AddSpaceBetweenValueAndUnit = true;
    EXPECT_TRUE(
        Line(false, true).startsWith(QStringLiteral("U-value, Combined Method  : 0.254 W/m²K ")));
    EXPECT_TRUE(
        Line(false, true, false, true)
            .startsWith(QStringLiteral("U-value, Combined Method  : 0.254 (0.25)  W/m²K ")));
}

TEST_F(ResultTextsTest, MarkupForTheAutomationObject) {
    // In this mode the value is set in bold and a line break takes the place of the blank before
    // the corrections.
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    EXPECT_EQ(Line(false, true),
              QStringLiteral("<b>U-value, Combined Method  : 0.254W/m²K</b><br />") +
                  kNoCorrections);
    // Printed reports and the other run modes take the plain line.
    EXPECT_EQ(Line(false, true, true),
              QStringLiteral("U-value, Combined Method  : 0.254W/m²K ") + kNoCorrections);
    for (RunningAsModes mode :
         {RunningAsModes::idDefaultMode, RunningAsModes::id_MultiCalcClient}) {
        gCore.GlobalRunningAsMode = mode;
        EXPECT_EQ(Line(false, true),
                  QStringLiteral("U-value, Combined Method  : 0.254W/m²K ") + kNoCorrections);
    }
}

TEST_F(ResultTextsTest, InwardOutwardRegions) {
    // Three different values for the mean, outward and inward flow, so each expected text shows
    // which one was used: 1 / 0.25 = 4, 1 / 0.2 = 5 and 1 / 0.3 = 3.333.
    construction.SetCombinedMethodUvalue(0.25);
    construction.SetCombinedMethodUvalueOutward(0.2);
    construction.SetCombinedMethodUvalueInward(0.3);
    const struct {
        R region;
        Dir direction;
        bool zdps3;
        const char* start;
    } cases[] = {
        // Australia and New Zealand: R = 1 / rounded U.
        {R::id_Australia_UvalueRegion, Dir::id_ReturnUK, true, "R-value : 4.000m²K/W "},
        {R::id_Australia_UvalueRegion, Dir::id_Outwardz, true, "R-value : 5.000m²K/W "},
        {R::id_Australia_UvalueRegion, Dir::id_Inwardz, true, "R-value : 3.333m²K/W "},
        {R::id_NewZealand_UvalueRegion, Dir::id_Inwardz, false, "R-value : 3.33m²K/W "},
        // The Middle East gives the mean U-value whatever the direction.
        {R::id_MiddleEast_UvalueRegionz, Dir::id_Outwardz, true, "U-value : 0.250W/m²K "},
        {R::id_MiddleEast_UvalueRegionz, Dir::id_ReturnUK, false, "U-value : 0.25W/m²K "},
    };
    for (const auto& c : cases) {
        // The region decides between R-value and U-value and whether the direction counts. Outward
        // gives 5.000 for Australia, but the Middle East keeps to the mean 0.250.
        construction.ConstructionProjectRegion = c.region;
        EXPECT_EQ(Line(false, c.zdps3, false, false, c.direction),
                  QString::fromUtf8(c.start) + kNoCorrections)
            << c.start;
    }

    construction.ConstructionProjectRegion = R::id_Australia_UvalueRegion;
    // The long form leaves the limits as they are, since they are resistances already.
    EXPECT_EQ(Line(true, true),
              QStringLiteral("R-value : 4.000m²K/W (upper/lower limit 4.100 / 3.800m²K/W, dUf "
                             "0.0000, dUg 0.0000, dUp0.0000, dUr0.0000, dUrc1 0.0000, dUrc2 "
                             "0.0000)"));
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    // Markup and the extra blank combine: the blank stands between value and unit, inside the bold
    // part.
    gUvalue.AddSpaceBetweenValueAndUnit = true;
    EXPECT_EQ(Line(false, true),
              QStringLiteral("<b>R-value : 4.000 m²K/W</b><br />") + kNoCorrections);
    // A construction without a result gives 0, not a division by zero.
    construction.SetCombinedMethodUvalue(0);
    EXPECT_TRUE(Line(false, true).startsWith(QStringLiteral("<b>R-value : 0.000 m²K/W")));
}

TEST_F(ResultTextsTest, CorrectionsAndDetails) {
    // 100 mm insulation with an air gap of level 1 (R 2.5, RT,h 1 / 0.25),
    // and a bracket system of 2.77 brackets of 0.02 W/K per m².
    construction.SetOldUvalue(0.25);
    TLayer* layer = construction.AddLayer(1, false,
                                          TLayer(TLayerCreationArgs{
                                              .NewName = QStringLiteral("Insulation"),
                                              .NewThickness = 100,
                                              .Newlambda = 0.04,
                                              .NewLayerType = LayerTypes::id_Normal,
                                              .NewMoistSens = -1,
                                          }));
    // The layer's resistance is 0.1 / 0.04 = 2.5. The correction scales with the square of its
    // share of the total: 0.01 x (2.5 / 4)² = 0.00390625, printed as 0.0039. It is set through the
    // returned pointer, which refers to the layer inside the construction.
    layer->AirGapDeltaU = 0.01;
    // The test sets no bracket values, so switching the cladding on brings in those the
    // construction already holds: 2.77 x 0.02 = 0.0554.
    construction.isRainscreenCladding = true;

    TUValueDetails details;
    // An old text that the call must replace.
    details.SetUValue(QStringLiteral("stale"));
    const QString line =
        getCombinedUvalueStr(construction, true, true, false, Dir::id_ReturnUK, true, &details);
    EXPECT_EQ(line, QStringLiteral("U-value, Combined Method  : 0.254 (0.25) W/m²K (upper/lower "
                                   "limit 4.100 / 3.800m²K/W, dUf 0.0000, dUg 0.0039, dUp0.0000, "
                                   "dUr0.0000, dUrc1 0.0554, dUrc2 0.0000)"));
    EXPECT_EQ(details.CombinedUvalueStr, line);
    // Holds the number part of the line alone, with the blank that ends the bracketed form.
    EXPECT_EQ(details.UValue, QStringLiteral("0.254 (0.25) "));
    EXPECT_DOUBLE_EQ(details.LowerLimit, 3.8);
    EXPECT_DOUBLE_EQ(details.UpperLimit, 4.1);
    // The record keeps the corrections unrounded, while the line shows four decimals.
    EXPECT_NEAR(details.dUg, 0.00390625, 1e-12);
    EXPECT_NEAR(details.dUrc1, 0.0554, 1e-15);
    EXPECT_DOUBLE_EQ(details.dUf, 0);
    EXPECT_DOUBLE_EQ(details.dUrc2, 0);
    // The fastener lines were refilled along the way.
    EXPECT_EQ(gUvalueShared.CorrectionNoteLines->keys(),
              QStringList({QStringLiteral("Mechanical fasteners :-")}));
}

TEST_F(ResultTextsTest, VariableLayerConstructions) {
    construction.AddLayer(1, false,
                          TLayer(TLayerCreationArgs{.NewName = QStringLiteral("Variable"),
                                                    .NewLayerType = LayerTypes::id_VariableLayer}));
    TUValueDetails details;
    // A leftover value: the record has to be cleared even though this kind of construction yields
    // no numbers. The message is stored after that, or it would be lost.
    details.dUg = 1;
    EXPECT_EQ(
        getCombinedUvalueStr(construction, true, true, false, Dir::id_ReturnUK, false, &details),
        QStringLiteral("For U-values see variable layer list."));
    EXPECT_EQ(details.CombinedUvalueStr, QStringLiteral("For U-values see variable layer list."));
    EXPECT_DOUBLE_EQ(details.dUg, 0);
    // The text without bridges is empty here and does not repeat the message.
    EXPECT_EQ(getNoBridgeUvalueStr(construction), QString());
}

TEST_F(ResultTextsTest, NoBridgeUvalue) {
    // Uses the old U-value, 0.2412, and not the combined 0.2544.
    EXPECT_EQ(getNoBridgeUvalueStr(construction),
              QStringLiteral("U-value (discounting thermal bridges) : 0.241 W/m²K"));
}

TEST_F(ResultTextsTest, InvertedRoofDetails) {
    construction.ConstructionElement = UElementTypes::id_UFlatRoof;
    construction.isInvertedRoof = true;
    for (const char* name : {"XPS 100", "Membrane", "XPS 50"}) {
        // Inserting at LayerCount() - 1 puts each new layer just ahead of the last one, so the
        // three end up in the order of the names above.
        TLayer* layer = construction.AddLayer(
            construction.LayerCount() - 1, false,
            TLayer(TLayerCreationArgs{.NewName = QString::fromUtf8(name),
                                      .NewThickness = 50,
                                      .Newlambda = 0.034,
                                      .NewLayerType = LayerTypes::id_Normal}));
        // This flag, and not the name, decides which layers the text lists, so the membrane is
        // missing from it.
        layer->IsXPSLayer = QString::fromUtf8(name).startsWith(QStringLiteral("XPS"));
    }
    // The cooling correction is passed in and just rounded for display, 0.06308 to 0.0631. The
    // layer names are joined in layer order.
    EXPECT_EQ(getInvertedRoofDetails(construction, 0.06308),
              QStringLiteral("Rainwater cooling\r\nf.x : 0.040(W.day)/(m².K.mm)\r\np : "
                             "3.000mm/day\r\nInsulation Layer(s) : XPS 100, XPS 50\r\nDelta Ur: "
                             "0.0631 W/m².K"));
}

TEST_F(ResultTextsTest, RainScreenCladdingDetails) {
    construction.RainAndBrackectDescription1 = QStringLiteral("Aluminium brackets");
    // For brackets the pair means the loss of one bracket and the number per m²; for rails below,
    // the same two fields are a length and an area, and a Psi value joins them.
    construction.RainscreenCladding_XorL_1 = 0.02;
    construction.RainscreenCladding_NorA_1 = 2.77;
    EXPECT_EQ(getRainScreenCladdingDetails(construction, 1),
              QStringLiteral("Rainscreen cladding bracket system 1: Aluminium brackets X : 0.020 "
                             "W/K  n : 2.770 per m²"));

    construction.RainAndBrackectSystem2 = RailAndBracketTypes::id_RailType;
    // The %1 is part of the user's text and must come out unchanged. Filling the markers one after
    // another would put a number in its place.
    construction.RainAndBrackectDescription2 = QStringLiteral("Steel rails %1");
    construction.RainscreenCladding_XorL_2 = 1.5;
    construction.RainscreenCladding_NorA_2 = 3;
    construction.RainscreenCladding_Psi_2 = 0.01;
    EXPECT_EQ(getRainScreenCladdingDetails(construction, 2),
              QStringLiteral("Rainscreen cladding rail system 2: Steel rails %1 L : 1.500 m  A : "
                             "3.000 m² Psi :  0.010 W/mK"));

    // A system without a type gives an empty text even though its description and numbers are
    // still set, and so does a system number of 0.
    construction.RainAndBrackectSystem2 = RailAndBracketTypes::id_UndefineRailAndBracketType;
    EXPECT_EQ(getRainScreenCladdingDetails(construction, 2), QString());
    EXPECT_EQ(getRainScreenCladdingDetails(construction, 0), QString());
}

} // namespace
