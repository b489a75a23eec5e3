// Boxes (1) to (40) of the SAP 2009/2012 worksheet: the element and glazing summaries, the
// dimensions, the ventilation rate and the fabric heat loss, on the shared SAP 2012 test dwelling
// (every expected value worked out from its figures) and on small variants of it: a further
// storey, the postcode wind speeds and a heat recovery unit of the product database.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/AirChangeRates.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/VentilationRecords.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace SemiDetachedHouse2012;
using Kind = V98SAPTypes;
using Vent = BuildingVentilationsV98;
using Opening = WindowRooflightDoorElements;
using Glass = GlassElementTypesNew;

// Sums of many area times U-value products pick up rounding that depends on the order of adding,
// so those boxes are compared within an absolute 1e-9. A figure that is picked rather than summed,
// such as the walls' worst U-value, can be compared exactly.
constexpr double kFabricTolerance = 1e-9;

// The worksheet tests below go through this whole recalculation rather than a single stage, so a
// box is reached through the stages before it. Inputs have to be set before the call; Box, Monthly
// and the summary fields are read after it. Calling it twice on one dwelling is allowed and is
// used below to look for values left over from the run before.
void RunWorksheet(TSAP_V99_Dwelling& d) {
    d.RecalcV99(true, false, false, false, false, false, 0);
}

// The house's openings (m2) and U-values with the curtain allowance of windows and rooflights.
constexpr double kFrontWindows = 2 * 1.2 * 1.2;
constexpr double kDoor = 1.0 * 2.1;
// Two openings of different size: 1.8 x 1.2 = 2.16 and 0.6 x 1.0 = 0.6, together 2.76 m2.
constexpr double kBackWindows = 1.8 * 1.2 + 0.6 * 1.0;
constexpr double kSideWindow = 0.9 * 1.2;
constexpr double kRooflight = 0.78 * 0.98;
// Vertical windows only, 2.88 + 2.76 + 1.08 = 6.72 m2. The rooflight and the door stay out because
// each has a U-value of its own and the summaries below weight them separately.
constexpr double kWindows = kFrontWindows + kBackWindows + kSideWindow;
// Adds a resistance of 0.04 m2K/W to that of the glazing, so a U-value of 2.0 becomes 1 / (0.5 +
// 0.04) = 1.85. The fabric heat loss uses this figure; the U-value summaries use the plain one,
// and the door is not adjusted in either.
double EffectiveU(double U) {
    return 1 / (1 / U + 0.04);
}

// Net areas of the house's elements.
constexpr double kFrontNet = FrontWallArea - kFrontWindows - kDoor;
// Each opening is taken from the element that holds it, so net areas and openings add up to the
// gross area again. An opening moved to another wall has to move here too, or boxes (31), (33) and
// (34) no longer agree.
constexpr double kBackNet = BackWallArea - kBackWindows;
constexpr double kSideNet = SideWallArea - kSideWindow;
constexpr double kWallsNet = kFrontNet + kBackNet + kSideNet;
constexpr double kRoofNet = RoofArea - kRooflight;

constexpr double kFloorArea = 2 * StoreyArea;
// The two storeys share one floor area but have different heights, so the volume is summed storey
// by storey and cannot be taken as the floor area times one height.
constexpr double kVolume = StoreyArea * GroundFloorHeight + StoreyArea * FirstFloorHeight;

// Boxes (8) to (21) of the house: three extract fans, two storeys, masonry, solid floor, no
// lobby, fully draught-stripped, pressure tested, one sheltered side.
struct HouseInfiltration {
    // Ten m3/h for each fan over the volume gives air changes an hour; three fans are 30 m3/h. The
    // 10.0 keeps the arithmetic in floating point.
    double box8 = 10.0 * ExtractFans / kVolume;
    // The terms in order are (8), the second storey at (2 - 1) x 0.1, masonry, the solid floor,
    // the missing lobby, and 0.25 less 0.2 for full draught-stripping. Beyond the fans they come
    // to 0.55. This figure is checked in its own box but does not reach (18) when a pressure test
    // is used.
    double box16 = box8 + 0.1 + 0.35 + 0 + 0.05 + (0.25 - 0.2);
    // The measured air permeability divided by 20 takes the place of the whole sum in (16), except
    // for the fans, which are added again from (8).
    double box18 = PressureTestQ50 / 20 + box8;
    // One sheltered side takes 7.5 % off, a factor of 0.925. The monthly wind adjustment starts
    // from this value.
    double box21 = box18 * (1 - 0.075 * ShelteredSides);
};

} // namespace

// Follows the worksheet downwards, so the first failing box is the place to look: later
// expectations read back boxes that were checked before them, such as (25)m in the ventilation
// heat loss and (31) in the thermal bridges, while the areas and U-values come from the constants
// above.
TEST(Sap2012FabricAndVentilation, TheSharedHouseBoxByBox) {
    auto d = MakeSemiDetachedHouse2012();
    RunWorksheet(*d);
    const auto& box = d->Box;

    // Dimensions.
    EXPECT_DOUBLE_EQ(d->TotalFloorArea, kFloorArea);
    EXPECT_DOUBLE_EQ(d->DwellingVolume, kVolume);

    // Ventilation.
    const HouseInfiltration v;
    // Lettered boxes such as (7a) are reached through a BoxSlot name, plain ones through their own
    // number.
    EXPECT_EQ(box[BoxSlot::Box7a], 10.0 * ExtractFans);
    EXPECT_DOUBLE_EQ(box[8], v.box8);
    EXPECT_EQ(box[9], 2);
    EXPECT_DOUBLE_EQ(box[10], 0.1);
    EXPECT_EQ(box[11], 0.35);
    EXPECT_EQ(box[13], 0.05);
    // In doubles 0.25 - 0.2 is not exactly the literal 0.05, so this box needs the comparison that
    // allows for a few units in the last place, while (13) holds a plain 0.05 and is compared
    // exactly.
    EXPECT_DOUBLE_EQ(box[15], 0.05);
    EXPECT_DOUBLE_EQ(box[16], v.box16);
    EXPECT_EQ(box[17], PressureTestQ50);
    EXPECT_DOUBLE_EQ(box[18], v.box18);
    EXPECT_DOUBLE_EQ(box[21], v.box21);
    double windSum = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        const double wind = AverageWindSpeedsSap2012[m];
        // The wind factor is the month's speed over 4, so a month of 4 m/s leaves (21) unchanged
        // and a windier one raises it in proportion.
        const double infiltration = v.box21 * wind / 4;
        EXPECT_EQ(d->Monthly.Box22[m], wind) << m;
        EXPECT_DOUBLE_EQ(d->Monthly.Box22b[m], infiltration) << m;
        // Natural ventilation below one air change an hour.
        ASSERT_LT(infiltration, 1);
        // Half an air change is the floor of this curve, and at an infiltration of exactly 1 it
        // gives 0.5 + 0.5 = 1, where it meets the rate used above one air change. The assertion
        // before it guards the choice of formula: a leakier house would need the other one.
        EXPECT_DOUBLE_EQ(d->Monthly.Box25[m], 0.5 + 0.5 * infiltration * infiltration) << m;
        windSum += wind;
    }
    EXPECT_DOUBLE_EQ(box[BoxSlot::WindSpeedSum], windSum);
    EXPECT_EQ(box[BoxSlot::Box23a], 0);

    // Fabric heat loss.
    const double openings = kWindows + kDoor + kRooflight;
    // Net areas plus openings, with the party wall left out because it does not face the outside.
    EXPECT_NEAR(box[31], kWallsNet + kRoofNet + GroundFloorArea + openings, kFabricTolerance);
    // Gross areas are used here, so the openings are already inside them. With this house's
    // figures the sum equals box (31), reached by a different route.
    EXPECT_NEAR(d->TotalExposedSurfaceArea,
                FrontWallArea + BackWallArea + SideWallArea + RoofArea + GroundFloorArea,
                kFabricTolerance);
    // Windows and the rooflight take the U-value with the curtain allowance, the door its plain
    // one. There is no party wall term: the party wall of the shared house adds nothing, whereas
    // one with a U-value does, as a later test shows.
    const double box33 = kWallsNet * CavityWallU + kRoofNet * RoofU +
                         GroundFloorArea * GroundFloorU + kWindows * EffectiveU(WindowU) +
                         kRooflight * EffectiveU(RooflightU) + kDoor * DoorU;
    EXPECT_NEAR(box[33], box33, kFabricTolerance);
    // Heat capacity follows other rules than heat loss: the party wall counts because it stores
    // heat, and the openings have no term at all.
    const double box34 = kWallsNet * CavityWallHeatCap + PartyWallArea * PartyWallHeatCap +
                         kRoofNet * RoofHeatCap + GroundFloorArea * GroundFloorHeatCap;
    EXPECT_NEAR(box[34], box34, kFabricTolerance);
    EXPECT_NEAR(box[35], box34 / kFloorArea, kFabricTolerance);
    // The entered thermal mass parameter stays; box (35) is the run's.
    EXPECT_EQ(d->OverheatingTMP, MakeSemiDetachedHouse2012()->OverheatingTMP);
    EXPECT_NEAR(box[36], Yvalue * box[31], kFabricTolerance);
    EXPECT_NEAR(box[37], box33 + Yvalue * box[31], kFabricTolerance);
    double transfer = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        // 0.33 Wh/m3K is the heat held by a cubic metre of air, so air changes an hour times the
        // volume times 0.33 gives W/K. At 0.6 air changes in 200 m3 that would be 39.6 W/K.
        const double ventilation = 0.33 * d->Monthly.Box25[m] * kVolume;
        EXPECT_NEAR(d->Monthly.Box38[m], ventilation, kFabricTolerance) << m;
        EXPECT_NEAR(d->Monthly.Box39[m], box[37] + ventilation, kFabricTolerance) << m;
        EXPECT_NEAR(d->Monthly.Box40[m], (box[37] + ventilation) / kFloorArea, kFabricTolerance);
        // The yearly figures (39) and (40) are plain means of the twelve months, not weighted by
        // the number of days.
        transfer += box[37] + ventilation;
    }
    EXPECT_NEAR(box[39], transfer / 12, kFabricTolerance);
    EXPECT_NEAR(box[40], transfer / 12 / kFloorArea, kFabricTolerance);

    // Summaries.
    EXPECT_EQ(d->WallsWorstUvalue, CavityWallU);
    EXPECT_NEAR(d->WallsTotalArea, kWallsNet, kFabricTolerance);
    // With one U-value on all the external walls the weighted mean must give that value back,
    // whatever their areas.
    EXPECT_DOUBLE_EQ(d->WallsAreaWeightedUvalue, CavityWallU);
    EXPECT_NEAR(d->RoofsTotalArea, kRoofNet, kFabricTolerance);
    EXPECT_EQ(d->FloorsWorstUvalue, GroundFloorU);
    EXPECT_NEAR(d->PartyWallsTotalArea, PartyWallArea, kFabricTolerance);
    // The positions in this array stand for kinds of element: 1 is the roof, 2 the walls, 4 the
    // floor, and 11, used further down, the party wall.
    EXPECT_EQ(d->AchievedElementsV1[1], RoofU);
    EXPECT_EQ(d->AchievedElementsV1[2], CavityWallU);
    EXPECT_EQ(d->AchievedElementsV1[4], GroundFloorU);
    // The rooflight counts as a window in these summaries, and its U-value appears without the
    // curtain allowance.
    EXPECT_EQ(d->HighestWindowUvalue, RooflightU);
    EXPECT_NEAR(d->WindowsTotalArea, kWindows + kRooflight, kFabricTolerance);
    const double glazedUA = kWindows * WindowU + kRooflight * RooflightU;
    // The two means differ in the solid door alone: the EPC value leaves its area and heat loss
    // out, the next one puts both in and divides by the area of all openings.
    EXPECT_NEAR(d->WindowsAreaWeightedUvalueForEPC, glazedUA / (kWindows + kRooflight),
                kFabricTolerance);
    EXPECT_NEAR(d->WindowsAreaWeightedUvalue, (glazedUA + kDoor * DoorU) / openings,
                kFabricTolerance);
    // Under 9.92 the checklist value counts the solid door.
    EXPECT_NEAR(d->WindowsAreaWeightedUvalueFor992CheckList, d->WindowsAreaWeightedUvalue,
                kFabricTolerance);
    EXPECT_EQ(d->WindowsPercentDoubleGlazed, 100);
    EXPECT_EQ(d->WindowsPercentSingleGlazed, 0);
}

// Setting the version to 990 changes the wind speeds but leaves box (21) as it was, so the same
// HouseInfiltration serves for both. The checklist mean then equals the EPC mean, which has no
// solid door in it.
TEST(Sap2012FabricAndVentilation, SAP2009WindSpeedsAndTheSolidDoorLeftOutOfItsChecklist) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(990);
    RunWorksheet(*d);
    const HouseInfiltration v;
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(d->Monthly.Box22[m], AverageWindSpeedsSap2009[m]) << m;
        EXPECT_DOUBLE_EQ(d->Monthly.Box22b[m], v.box21 * AverageWindSpeedsSap2009[m] / 4) << m;
    }
    EXPECT_DOUBLE_EQ(d->WindowsAreaWeightedUvalueFor992CheckList,
                     d->WindowsAreaWeightedUvalueForEPC);
}

TEST(Sap2012FabricAndVentilation, BalancedVentilationWithHeatRecoveryOnDefaultData) {
    auto d = MakeSemiDetachedHouse2012();
    d->VentType = Vent::id_V98BalancedMechWithRecover;
    // Source 0 selects the default data, 1 the user's own figures and 2 the product database, as
    // the tests below use them.
    d->SourceOfMechVentParams = 0;
    RunWorksheet(*d);
    EXPECT_EQ(d->SpecificFanPowerToUseInCalculation, 2.0);
    EXPECT_EQ(d->DefaultInUseFactor, 2.5);
    EXPECT_EQ(d->Box[BoxSlot::Box23a], 0.5);
    EXPECT_EQ(d->Box[BoxSlot::Box23b], 0.5);
    EXPECT_EQ(d->Box[BoxSlot::Box23c], 46.2); // no in-use factor on default data
    // Only the heat not recovered counts as extra ventilation: 0.5 x (1 - 0.462) = 0.269 air
    // changes are added to each month's infiltration.
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_DOUBLE_EQ(d->Monthly.Box25[m], d->Monthly.Box22b[m] + 0.5 * (1 - 0.462)) << m;
    EXPECT_EQ(d->AchivedMechVentilationStr,
              QStringLiteral("Specific fan power : 2.00   Efficiency : 0.00"));
    EXPECT_EQ(d->MinMechVentilationStr,
              QStringLiteral("Maximum : 1.5W/(litre/sec) and efficiency not less than 70%"));
    // Both limits are missed in the lines above: 2.00 against a maximum of 1.5, and 0.00 against
    // at least 70.
    EXPECT_TRUE(d->ChecklistMechVentFail);
}

TEST(Sap2012FabricAndVentilation, InfiltrationEdgeCases) {
    struct Row {
        const char* what;
        int storeys;
        double volumeScale; // room heights times this
        PressTestsV98 test;
        bool notTested;
        Kind kind;
        Countries country;
        double box10, box17;
    };
    const auto tested = PressTestsV98::id_PressTestSourceOfQ50;
    // The storey term is (n - 1) x 0.1 and is not held at zero, so no storeys give -0.1. The 2
    // added to an untested dwelling needs three things at once: a pressure test as the source, a
    // kind that is not the target, and a country other than Scotland. Each of the three "not
    // tested" rows after the first drops one of them.
    const Row rows[] = {
        {"one storey", 1, 1, tested, false, Kind::Ratings_V98SAPTypes, Countries::id_England, 0,
         PressureTestQ50},
        {"no storeys", 0, 1, tested, false, Kind::Ratings_V98SAPTypes, Countries::id_England, -0.1,
         PressureTestQ50},
        {"not tested", 2, 1, tested, true, Kind::Ratings_V98SAPTypes, Countries::id_England, 0.1,
         PressureTestQ50 + 2},
        {"not tested, target", 2, 1, tested, true, Kind::TargetTER_V98_SAPTypes,
         Countries::id_England, 0.1, PressureTestQ50},
        {"not tested, Scotland", 2, 1, tested, true, Kind::Ratings_V98SAPTypes,
         Countries::id_Scotland, 0.1, PressureTestQ50},
        {"not tested, assumed", 2, 1, PressTestsV98::id_AssumedSourceOfQ50, true,
         Kind::Ratings_V98SAPTypes, Countries::id_England, 0.1, PressureTestQ50},
        {"calculated", 2, 1, PressTestsV98::id_CalculatedSourceOfQ50, false,
         Kind::Ratings_V98SAPTypes, Countries::id_England, 0.1, PressureTestQ50},
        {"no volume", 2, 0, PressTestsV98::id_CalculatedSourceOfQ50, false,
         Kind::Ratings_V98SAPTypes, Countries::id_England, 0.1, PressureTestQ50},
    };
    for (const Row& row : rows) {
        // The kind is given to the constructor, so the dwelling is built here and then filled. The
        // row's own values follow the filling, which would otherwise overwrite them.
        TSAP_V99_Dwelling d(row.kind);
        FillSemiDetachedHouse2012(d);
        d.NumberOfStoreys = row.storeys;
        // Scaling the room heights of storeys 1 to 7 by 0 gives a dwelling without volume while
        // its floor areas stay.
        for (int storey = 1; storey <= 7; ++storey)
            d.zRoomHeightV98[storey] *= row.volumeScale;
        d.PressTest = row.test;
        d.SetAB(BoolValue::NotPressureTested, row.notTested);
        d.Country = row.country;
        RunWorksheet(d);
        const auto& box = d.Box;
        // A dwelling without volume is expected to show 0 in (8), not the result of dividing by
        // zero.
        const double box8 = row.volumeScale == 0 ? 0 : 10.0 * ExtractFans / kVolume;
        EXPECT_DOUBLE_EQ(box[8], box8) << row.what;
        EXPECT_DOUBLE_EQ(box[10], row.box10) << row.what;
        EXPECT_EQ(box[17], row.box17) << row.what;
        // A tested or assumed permeability goes through division by 20, so the extra 2 raises (18)
        // by 0.1. Calculated infiltration takes box (16) as it stands, and (17) is then shown
        // without being used.
        const bool fromQ50 = row.test != PressTestsV98::id_CalculatedSourceOfQ50;
        EXPECT_DOUBLE_EQ(box[18], fromQ50 ? row.box17 / 20 + box8 : box[16]) << row.what;
    }
}

TEST(Sap2012FabricAndVentilation, EffectiveAirChangeRateByVentilationType) {
    struct Row {
        Vent type;
        double infiltration, rate;
    };
    // Called directly with a system rate of 0.5 and an efficiency of 80 %. The first row sits
    // where the two natural formulas meet. Positive input from outside at 0.2 gives 0.5, where the
    // natural formula would give 0.52. Balanced systems add the full 0.5 without recovery (0.8)
    // and a fifth of it with recovery (0.4).
    const Row rows[] = {
        {Vent::id_V98NaturalWithIntermittentExtractFans, 1, 1},
        {Vent::id_V98NaturalWithPassiveStack, 0.8, 0.5 + 0.5 * 0.8 * 0.8}, // 0.82
        {Vent::id_PositiveInputFromLoft, 1.2, 1.2},
        {Vent::id_PositiveInputFromOutside, 0.2, 0.5},
        {Vent::id_zV98WholeHouseExtracrVentilation, 0.3, 0.3 + 0.25}, // 0.55
        {Vent::id_V98BalancedMechNoRecover, 0.3, 0.8},
        {Vent::id_V98BalancedMechWithRecover, 0.3, 0.3 + 0.5 * (1 - 0.8)},
    };
    for (const Row& row : rows) {
        // No rate can be negative, so -1 shows whether the function wrote its result.
        double rate = -1;
        ASSERT_TRUE(EffectiveAirChangeRateV99(row.type, row.infiltration, 0.5, 80, rate));
        EXPECT_DOUBLE_EQ(rate, row.rate) << static_cast<int>(row.type);
    }
    // For an undefined type the function returns false and leaves the output argument alone, so a
    // caller has to look at the return value or set a value beforehand.
    double untouched = -1;
    EXPECT_FALSE(
        EffectiveAirChangeRateV99(Vent::id_V98UndefinedBuildingVentilation, 0.3, 0, 0, untouched));
    EXPECT_EQ(untouched, -1);

    // An undefined type leaves (25)m at 0, whatever the run before left.
    auto d = MakeSemiDetachedHouse2012();
    // The first run fills (25)m with real rates. The second, on the same dwelling, has to clear
    // them, because the rate function writes nothing for this type.
    RunWorksheet(*d);
    d->VentType = Vent::id_V98UndefinedBuildingVentilation;
    RunWorksheet(*d);
    EXPECT_EQ(d->Monthly.Box25, MonthlyBox{});
}

TEST(Sap2012FabricAndVentilation, MechanicalVentilationChecklist) {
    struct Row {
        Vent type;
        int source;
        double power, efficiency;
        const char* achieved;
        const char* required;
        bool fails;
    };
    // Both limits are inclusive: 1.5 with 70 % passes and 69 % fails, 0.7 passes and 0.71 fails.
    // The allowed fan power is 1.5 with heat recovery and 0.7 without, and the efficiency appears
    // in the text only for the type that recovers heat.
    const Row rows[] = {
        {Vent::id_V98BalancedMechWithRecover, 1, 1.5, 69,
         "Specific fan power : 1.50   Efficiency : 69.00",
         "Maximum : 1.5W/(litre/sec) and efficiency not less than 70%", true},
        {Vent::id_V98BalancedMechWithRecover, 1, 1.5, 70,
         "Specific fan power : 1.50   Efficiency : 70.00",
         "Maximum : 1.5W/(litre/sec) and efficiency not less than 70%", false},
        {Vent::id_V98BalancedMechNoRecover, 1, 0.7, 0, "Specific fan power : 0.70",
         "Maximum : 0.7W/(litre/sec)", false},
        {Vent::id_zV98WholeHouseExtracrVentilation, 1, 0.71, 0, "Specific fan power : 0.71",
         "Maximum : 0.7W/(litre/sec)", true},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->VentType = row.type;
        d->SourceOfMechVentParams = row.source;
        d->MechVentUserDefinedSPF = row.power;
        d->MechVentUserDefinedEfficiency = row.efficiency;
        RunWorksheet(*d);
        EXPECT_EQ(d->AchivedMechVentilationStr, QString::fromLatin1(row.achieved));
        EXPECT_EQ(d->MinMechVentilationStr, QString::fromLatin1(row.required));
        EXPECT_EQ(d->ChecklistMechVentFail, row.fails) << row.achieved;
    }

    // Decentralised fans: the worst of the six.
    auto d = MakeSemiDetachedHouse2012();
    d->VentType = Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    d->Kit_Duct_SPF = 0.45;
    // One fan is under the limit of 0.7 and one is over it, so a mean of the two (0.60) would pass
    // while the worst one fails.
    d->Other_Wall_SPF = 0.75;
    RunWorksheet(*d);
    EXPECT_EQ(d->AchivedMechVentilationStr, QStringLiteral("Worst case specific fan power : 0.75"));
    EXPECT_EQ(d->MinMechVentilationStr, QStringLiteral("Maximum : 0.7W/(litre/sec) for each fan"));
    EXPECT_TRUE(d->ChecklistMechVentFail);
}

TEST(Sap2012FabricAndVentilation, ALaterAppendixQAirChangeRowReplacesTheRate) {
    auto d = MakeSemiDetachedHouse2012();
    // Name, saved, fuel, used, fuel, two emission fields, applies to (0: air change rate),
    // has monthly values (-1), twelve months.
    const auto row = [](const char* name, double rate) {
        QString r = QString::fromLatin1(name) + QStringLiteral("|0|0|0|0|0|0|0|-1");
        // Each month gets its own value, 0.61 in January up to 0.72 in December for a rate of 0.6,
        // so a shift by one month would show.
        for (int m = 1; m <= 12; ++m)
            r += QLatin1Char('|') + QString::number(rate + m / 100.0);
        return r;
    };
    const QString first = row("Ventilation feature A", 0.6);
    const QString second = row("Ventilation feature B", 0.4);
    // The rows are joined by the character U+00AC, which therefore cannot occur inside a row, and
    // the fields within a row by a vertical bar.
    d->SetAS(StringValue::AppendixQRows, first + QChar(0x00AC) + second);
    RunWorksheet(*d);
    // The list is sorted by row; the later one of the list counts.
    const QString& last = d->AppendixQCollection.key(d->AppendixQCollection.count() - 1);
    // The first field of the row is its name. Feature B sorts after feature A, so the expected
    // rates are the lower ones, starting at 0.41: position decides, not size.
    EXPECT_EQ(d->UserDefinedAppendixQAirChangeRates, last.section(QLatin1Char('|'), 0, 0));
    for (int m = 1; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(d->Monthly.Box25[static_cast<std::size_t>(m - 1)],
                         AltTechMonthlyValue(last, m));
}

TEST(Sap2012FabricAndVentilation, SummariesOfUnusualElementsAndOpenings) {
    auto d = MakeSemiDetachedHouse2012();
    // A wall fully taken by a half-glazed door (no net area), and a curtain wall.
    TElement& porch = AddElement2012(*d, ElementTypes::id_ExposedWall, 0.6, 2.0, 0,
                                     "{2012ABCD-0000-0000-0000-000000000007}");
    // The door is entered in millimetres: 1000 x 2000 is 2.0 m2, exactly the area of the wall that
    // holds it, which leaves a net area of zero.
    AddOpening2012(porch, Opening::id_HalfGlazedDoor, Glass::id_zSng, 3.0, 1000, 2000);
    TElement& curtain = AddElement2012(*d, ElementTypes::id_BasementWallV98SAP, 0.9, 10, 0,
                                       "{2012ABCD-0000-0000-0000-000000000008}");
    // The flag moves the element into the curtain wall summaries; its type here is a basement
    // wall, so the type alone would not do it.
    curtain.CurtainWall = true;
    RunWorksheet(*d);

    // Neither the porch nor its 0.6 reach the wall summaries; the curtain wall has its own.
    EXPECT_EQ(d->WallsWorstUvalue, CavityWallU);
    EXPECT_NEAR(d->WallsTotalArea, kWallsNet, kFabricTolerance);
    EXPECT_DOUBLE_EQ(d->CurtainWallsWorstUvalue, 0.9);
    EXPECT_EQ(d->CurtainWallsTotalArea, 10);
    EXPECT_NEAR(d->WallAndCurtainWallAreaWeightedUvalue,
                (kWallsNet * CavityWallU + 10 * 0.9) / (kWallsNet + 10), kFabricTolerance);
    // The door counts half in the EPC value and wholly in the windows' area and percentages.
    const double glazedUA = kWindows * WindowU + kRooflight * RooflightU;
    const double glazed = kWindows + kRooflight;
    // Half of the door's area and half of its heat loss enter the EPC mean: 1 m2 and 3 W/K instead
    // of 2 m2 and 6 W/K.
    EXPECT_NEAR(d->WindowsAreaWeightedUvalueForEPC,
                (glazedUA + 0.5 * 2.0 * 3.0) / (glazed + 0.5 * 2.0), kFabricTolerance);
    EXPECT_NEAR(d->WindowsTotalArea, glazed + 2.0, kFabricTolerance);
    // 100 x 2.0 / 9.4844 is 21.09, shown as 21.
    EXPECT_EQ(d->WindowsPercentSingleGlazed, std::nearbyint(100 * 2.0 / (glazed + 2.0)));
    // Its area and UA still count in the fabric heat loss.
    const auto plain = MakeSemiDetachedHouse2012();
    // An unchanged house gives the baseline, so the following checks state only what the added
    // elements contribute: 12 m2 in (31), and 6 + 9 = 15 W/K in (33).
    RunWorksheet(*plain);
    EXPECT_NEAR(d->Box[31], plain->Box[31] + 2.0 + 10, kFabricTolerance);
    EXPECT_NEAR(d->Box[33], plain->Box[33] + 2.0 * 3.0 + 10 * 0.9, kFabricTolerance);

    // A party wall of some U-value adds to (33) but not to (31).
    auto party = MakeSemiDetachedHouse2012();
    AddElement2012(*party, ElementTypes::id_PartyWall, 0.5, 4, 0,
                   "{2012ABCD-0000-0000-0000-000000000009}");
    RunWorksheet(*party);
    EXPECT_NEAR(party->Box[31], plain->Box[31], kFabricTolerance);
    EXPECT_NEAR(party->Box[33], plain->Box[33] + 4 * 0.5, kFabricTolerance);
    EXPECT_NEAR(party->TotalExposedSurfaceArea, plain->TotalExposedSurfaceArea, kFabricTolerance);
    EXPECT_EQ(party->AchievedElementsV1[11], 0.5);
}

TEST(Sap2012FabricAndVentilation, GlazingPercentagesRoundHalvesToEvenAndNoWindowsGiveZero) {
    struct Row {
        int singleWidth; // mm, 1000 high, of 8 m2 of windows in all
        double percent;
    };
    // 1 m2 of 8 is 12.5 %, 1.08 m2 13.5 %.
    const Row rows[] = {{1000, 12}, {1080, 14}};
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        // The house's own elements go first, so that the two openings added below are the whole
        // glazed area.
        d->ClearElements();
        TElement& wall = AddElement2012(*d, ElementTypes::id_ExposedWall, 0.3, 40, 0,
                                        "{2012ABCD-0000-0000-0000-00000000000A}");
        AddOpening2012(wall, Opening::id_Window, Glass::id_zSng, 4.8, row.singleWidth, 1000);
        AddOpening2012(wall, Opening::id_Window, Glass::id_SecondaryGlazing, 2.4,
                       8000 - row.singleWidth, 1000);
        RunWorksheet(*d);
        EXPECT_EQ(d->WindowsPercentSingleGlazed, row.percent) << row.singleWidth;
        EXPECT_EQ(d->WindowsPercentSecondaryGlazed, 100 - row.percent) << row.singleWidth;
    }

    // Without windows each mean and percentage would divide by a zero area; the expected result is
    // a plain 0 in all nine fields.
    auto none = MakeSemiDetachedHouse2012();
    none->ClearElements();
    AddElement2012(*none, ElementTypes::id_ExposedWall, 0.3, 40, 0,
                   "{2012ABCD-0000-0000-0000-00000000000B}");
    RunWorksheet(*none);
    for (double value : {none->WindowsAreaWeightedUvalue, none->WindowsAreaWeightedUvalueForEPC,
                         none->WindowsAreaWeightedUvalueFor992CheckList, none->WindowsTotalArea,
                         none->HighestWindowUvalue, none->WindowsPercentSingleGlazed,
                         none->WindowsPercentDoubleGlazed, none->WindowsPercentTrippleGlazed,
                         none->WindowsPercentSecondaryGlazed})
        EXPECT_EQ(value, 0);
}

TEST(Sap2012FabricAndVentilation, ThermalMassParameterOfTheTargetDwelling) {
    struct Row {
        const char* what;
        Kind kind;
        Countries country;
        bool userValue;
    };
    const Row rows[] = {
        {"actual, entered", Kind::ActualDER_V98SAPTypes, Countries::id_England, true},
        {"target outside Scotland", Kind::TargetTER_V98_SAPTypes, Countries::id_England, true},
        {"target in Scotland", Kind::TargetTER_V98_SAPTypes, Countries::id_Scotland, true},
    };
    // 180, 321 and the fixed 250 are all different, so the value found in (35) tells which source
    // it came from.
    constexpr double kEntered = 180;
    constexpr double kActualTMP = 321;
    for (const Row& row : rows) {
        auto actual = MakeSemiDetachedHouse2012();
        // The target dwelling belongs to the actual one, so the reference is valid only while
        // actual lives.
        TSAP_V99_Dwelling& d =
            row.kind == Kind::ActualDER_V98SAPTypes ? *actual : *actual->TargetSAP_V99_Dwelling2;
        if (&d != actual.get())
            FillSemiDetachedHouse2012(d);
        // Only d is run, so the actual dwelling's figure is put in by hand for the Scottish target
        // to pick up. In the first row d is the actual dwelling itself, and the run replaces 321
        // by the entered 180.
        actual->Box[35] = kActualTMP; // as the actual dwelling's run left it
        d.Country = row.country;
        d.SetAB(BoolValue::UserDefinedThermalMass, row.userValue);
        d.OverheatingTMP = kEntered;
        RunWorksheet(d);
        const double expected = row.kind == Kind::ActualDER_V98SAPTypes ? kEntered
                                : row.country == Countries::id_Scotland ? kActualTMP
                                                                        : 250;
        EXPECT_EQ(d.Box[35], expected) << row.what;
        // The run may choose another parameter for (35) but must leave the user's input as
        // entered.
        EXPECT_EQ(d.OverheatingTMP, kEntered) << row.what;
    }
}

TEST(Sap2012FabricAndVentilation, TheHeatDemandAndEPCRunsOfSAP2012TakeThePostcodeWindSpeeds) {
    // The postcode row of the house's outward code "HM4": area, district, date, region,
    // country, values, height, latitude, longitude, then twelve temperatures, twelve wind speeds
    // and twelve solar radiations.
    const MonthlyBox postcodeWind{6.0, 5.8, 5.6, 5.4, 5.2, 5.0, 4.8, 4.6, 4.4, 4.2, 4.0, 3.8};
    QString line = QStringLiteral("HM,4,,10,4,1,95,51.5,-0.1");
    for (int m = 0; m < 12; ++m)
        line += QStringLiteral(",10");
    for (double wind : postcodeWind)
        line += QLatin1Char(',') + QString::number(wind);
    for (int m = 0; m < 12; ++m)
        line += QStringLiteral(",100");
    // The row goes into the shared product database and has to be there before the runs. The test
    // does not take it out again, so tests that run later in the same process can see it.
    gProductDatabase.GlobalPostcodeRegion2012List.add(
        QString(), std::make_unique<TTable171PostcodeRegion2012>(line));

    struct Row {
        Kind kind;
        int version;
        const Double12Array* wind;
    };
    // Both the kind and the version matter: the ratings kind keeps the average table under 992,
    // and the heat demand kind falls back to the SAP 2009 table under 991.
    const Row rows[] = {
        {Kind::HeatDemand_V98_SAPTypes, 992, &postcodeWind},
        {Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, 992, &postcodeWind},
        {Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType, 992, &postcodeWind},
        {Kind::Ratings_V98SAPTypes, 992, &AverageWindSpeedsSap2012},
        {Kind::HeatDemand_V98_SAPTypes, 991, &AverageWindSpeedsSap2009},
    };
    const HouseInfiltration v;
    for (const Row& row : rows) {
        TSAP_V99_Dwelling d(row.kind);
        FillSemiDetachedHouse2012(d);
        d.SetSAPVersion(row.version);
        RunWorksheet(d);
        const auto where = testing::Message() << static_cast<int>(row.kind) << " " << row.version;
        double windSum = 0;
        for (std::size_t m = 0; m < 12; ++m) {
            const double wind = (*row.wind)[m];
            EXPECT_EQ(d.Monthly.Box22[m], wind) << where << " month " << m;
            EXPECT_DOUBLE_EQ(d.Monthly.Box22b[m], v.box21 * wind / 4) << where << " month " << m;
            windSum += wind;
        }
        EXPECT_DOUBLE_EQ(d.Box[BoxSlot::WindSpeedSum], windSum) << where;
        // The row was found: no climate problem.
        for (const RunProblem& problem : d.getRunProblems())
            EXPECT_NE(problem.Subject, RunProblemSubject::PostcodeWithoutClimate) << where;
    }
}

TEST(Sap2012FabricAndVentilation, TheFurtherStoreyOfRealValues25And26) {
    struct Row {
        double area, height; // real values 25 and 26
    };
    // The three rows separate area from volume: a height without area adds nothing, 20 m2 at 2.4 m
    // adds 48 m3, and 20 m2 without height enlarges the floor area alone.
    const Row rows[] = {{0, 2.4}, {20, 2.4}, {20, 0}};
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetAR(RealValue::FourthStoreyFloorArea, row.area);
        d->SetAR(RealValue::FourthStoreyHeight, row.height);
        RunWorksheet(*d);
        // Boxes (4) and (5): the house's two storeys and the further one.
        EXPECT_DOUBLE_EQ(d->TotalFloorArea, kFloorArea + row.area) << row.area << " " << row.height;
        EXPECT_DOUBLE_EQ(d->DwellingVolume, kVolume + row.area * row.height)
            << row.area << " " << row.height;
        // The extract fans stay the same, so a larger volume lowers their share of air changes.
        EXPECT_DOUBLE_EQ(d->Box[8], 10.0 * ExtractFans / (kVolume + row.area * row.height));
    }
}

TEST(Sap2012FabricAndVentilation, ADatabaseHeatRecoveryUnitTakesTheInUseFactors) {
    // One row of the in-use factor table for balanced systems (type 3): fan power factors
    // flexible 1.7, rigid 1.4, none 1.0 and heat recovery factors 0.7 uninsulated, 0.8
    // insulated; the same for approved installations: 1.5, 1.25, 1.0 and 0.8, 0.9.
    gProductDatabase.GlobalMVInUseFactorList.add(
        QStringLiteral("3"), std::make_unique<TMVInUseFactor>(QStringLiteral(
                                 "3,1.7,1.4,1.0,0.7,0.8,1.5,1.25,1.0,0.8,0.9,2012/Jan/01 00:00")));
    // A unit of the SAP 2012 file tested with two configurations: 2 wet rooms 0.62 W/(l/s) and
    // 91 %, 3 wet rooms 0.7 W/(l/s) and 89 %.
    const QString unitLine = QStringLiteral(
        "500030,020003,1,2014/Jan/01 00:00,Acme,Acme Vent,HRX,Plus,2013,current,1,0,1,1,1,2,"
        "Basis,2,0,0,0,0.62,91,3,0,0,0,0.7,89");
    const TCentralMEV_MVHR_2009 unit(QStringLiteral("$323,426"), unitLine);
    // Makes sure the line was read field by field as intended before anything is built on it: 91
    // belongs to two wet rooms, 89 to three.
    ASSERT_EQ(unit.getEfficiency(2), 91);

    struct Row {
        const char* what;
        bool insulated, approved;
        double fanFactor, recoveryFactor;
    };
    const Row rows[] = {
        {"uninsulated", false, false, 1.7, 0.7},
        {"insulated", true, false, 1.7, 0.8},
        {"insulated, approved scheme", true, true, 1.5, 0.9},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->VentType = Vent::id_V98BalancedMechWithRecover;
        d->SourceOfMechVentParams = 2; // product database
        // Each dwelling owns its unit, so a fresh record is made from the same line for every row.
        d->zCentralMEV_MVHR_2009 =
            std::make_unique<TCentralMEV_MVHR_2009>(QStringLiteral("$323,426"), unitLine);
        d->MechVentNumberOfWetRooms = 2;
        d->MechVentUnmodifiedSPFFromDB = 0.62;
        d->zMechVentDuctType = 0; // flexible
        d->MechVentInsulatedDuct = row.insulated;
        d->SetAB(BoolValue::ApprovedVentilationInstallation, row.approved);
        RunWorksheet(*d);
        EXPECT_DOUBLE_EQ(d->SpecificFanPowerToUseInCalculation, 0.62 * row.fanFactor) << row.what;
        // On database data the in-use factor is already inside the specific fan power, 0.62 x 1.7
        // = 1.054. This field has to be 1, where default data carries 2.5, or the factor would
        // count twice.
        EXPECT_EQ(d->DefaultInUseFactor, 1) << row.what;
        // Uninsulated ducts leave 91 x 0.7 = 63.7 %, so each month gains 0.5 x 0.363 = 0.1815 air
        // changes; insulated ducts under the approved scheme leave 81.9 %.
        const double box23c = 91 * row.recoveryFactor;
        EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box23c], box23c) << row.what;
        for (std::size_t m = 0; m < 12; ++m)
            EXPECT_DOUBLE_EQ(d->Monthly.Box25[m], d->Monthly.Box22b[m] + 0.5 * (1 - box23c / 100))
                << row.what << " month " << m;
    }
}
