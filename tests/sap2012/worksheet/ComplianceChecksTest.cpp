// The compliance checks of a SAP 2009/2012 worksheet run, over the shared SAP 2012 test dwelling
// and its variants with the boxes and heating rows of the earlier stages set by the test: limiting
// U-values, heating appliance efficiencies, the other failures, the pressure test and the hot-water
// and solar stores. Expected values are worked out from the house's figures.

#include "sap2005/worksheet/ComplianceChecks.h"
#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/ComplianceChecks.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace SemiDetachedHouse2012;
using Kind = V98SAPTypes;
using Opening = WindowRooflightDoorElements;
using Glass = GlassElementTypesNew;

// The English limits of a 9.92 run.
constexpr ComplianceUvalueLimitsV99 kEnglishLimits{0.30, 0.20, 0.25, 2.0, 2.2};
// The same five figures appear in the Scottish 992 row of LimitingUvaluesV99 below, for wall,
// roof, floor, window and single curtain wall. The last one is a worst value for one curtain wall,
// which is why it stands so far above the English 2.2.
constexpr ComplianceUvalueLimitsV99 kScottishLimits{0.22, 0.15, 0.18, 1.6, 3.3};

// A heating table row by its codes and fuel group.
HeatingSystemRecord Row(int Group, int SubGroup, int Code, FuelGroups FuelGroup, int SAPCode = 0,
                        double Efficiency = 0) {
    HeatingSystemRecord row;
    row.GroupCode = Group;
    row.SubGroupCode = SubGroup;
    row.SystemCode = Code;
    row.FuelGroup = FuelGroup;
    // A row built without a SAP code keeps 0 here. The secondary heating cases rely on that: they
    // expect minima from group, sub-group and system code alone.
    row.XMLSystemCode = SAPCode;
    // This stands for the table's efficiency, which the checks fall back on when neither a
    // declared nor a database value applies. At the default 0 the row has no useful efficiency, so
    // it suits tests that look at the minimum and not at the comparison.
    row.SpaceEfficiency = Efficiency;
    return row;
}

// The shared house with what its earlier stages leave for the checks: the heating rows of its
// condensing gas boiler (1|1|2, SAP code 102) and balanced-flue gas fire (4|1|3, SAP code 609),
// its programmer, room thermostat and TRVs, and the boxes of its cylinder.
std::unique_ptr<TSAP_V99_Dwelling> MakeCheckedHouse() {
    auto d = MakeSemiDetachedHouse2012();
    d->NeedsRecalc = false;
    // The volume is given twice, here and in box 47 below. A test that wants a dwelling without a
    // store sets this one to 0, as the combi case does.
    d->TankVolumeRealToUseInCalculation = CylinderVolume;
    // The 84 % is deliberately different from the declared SEDBUK value and from the 87.1 % used
    // for a database boiler, so the efficiency found after the checks tells which source was used.
    d->MainHeatingSystemRow = Row(1, 1, 2, FuelGroups::id_Gas, 102, 84);
    // At 58 % against a minimum of 63 % this fire fails in England from the start. Tests that
    // build on this house must expect ChecklistSecondBoilerFail to be set there.
    d->SecondaryHeatingSystemRow = Row(4, 1, 3, FuelGroups::id_Gas, 609, 58);
    // Type 2 controls pass the main controls check. The failing cases replace the type and also
    // give the row an efficiency adjustment of -5, because type 1 alone still passes.
    d->MainHeatingControlsRow.ControlCode = 2;
    // The secondary controls are judged only while this fraction is above 0. With 0 here the case
    // "secondary controls" could not fail.
    d->SecondFraction = 0.1;
    d->Box[206] = DeclaredSEDBUK2009;
    d->Box[47] = CylinderVolume;
    // Loss factor per litre from the insulation thickness in mm: for 50 mm, 0.005 + 0.55 / 54 =
    // 0.01519. The checks read the box, so changing the thickness field alone does not change the
    // cylinder loss.
    d->Box[51] = 0.005 + 0.55 / (CylinderInsulation + 4);
    // Volume factor relative to 120 litres: for 150 litres the cube root of 0.8, about 0.928.
    // Together with the two boxes above it gives 150 x 0.01519 x 0.928 = 2.1145 kWh/day.
    d->Box[52] = std::cbrt(120 / CylinderVolume);
    // Both flags start true so that a false after the checks must have been written by them. The
    // electric boiler exemption depends on this to show that the main system was taken out of the
    // assessment.
    d->ChecklistPrimaryHeatingSystemAssessed = true;
    d->ChecklistSecondaryHeatingSystemAssessed = true;
    return d;
}

// The checks with the working copies of the thermostat and timer as a run's start leaves them
// for a dwelling whose entered values stand.
void Check(TSAP_V99_Dwelling& d, const ComplianceUvalueLimitsV99& Limits = kEnglishLimits) {
    // These copies are taken again on each call, so a test may change an entered value and check
    // the same dwelling a second time. The change has to come before the call. Boxes are not
    // worked out again here and keep what the test put in them.
    d.zCylinderStatToUseInCalculation = d.zCylinderStat;
    d.SeperateTimerForDHWToUseInCalculation = d.SeperateTimerForDHW;
    d.HotWaterTankInsulationTypeToUseInCalculation = d.HotWaterTankInsulationType;
    d.HotWaterTankInsulationThicknessToUseInCalculation = d.HotWaterTankInsulationThickness;
    // Tests change a fuel by its name, and the checks work on the resolved fuel. Without this step
    // a dwelling renamed to "House coal" would still be checked on its former fuel.
    Sap2012WorksheetTestAccess::ResolveFuels(d);
    CheckComplianceV99(d, Limits);
}

// The cylinder loss permitted to a boiler-fed cylinder of V litres, kWh/day.
double PermittedLoss(double V, double Factor) {
    // For 150 litres the bracket is 0.2 + 0.051 x 28.23 = 1.640. A factor of 1.15 then permits
    // 1.886 kWh/day and a factor of 1.28, for thermal stores and solid fuel boilers, 2.099.
    return (0.2 + 0.051 * std::pow(V, 2.0 / 3.0)) * Factor;
}

} // namespace

TEST(Sap2012ComplianceChecks, UvalueLimitsAllowHalfAHundredthAsWrittenOnPaper) {
    struct Case {
        double U, Limit;
        bool exceeds;
    };
    // The same 0.005 applies at 0.15 and at 3.3, so the allowance is absolute and does not scale
    // with the limit. The last pair covers a U-value exactly on its limit.
    for (const Case& c :
         {Case{0.305, 0.30, false}, Case{0.3051, 0.30, true}, Case{0.705, 0.70, false},
          Case{0.7051, 0.70, true}, Case{3.305, 3.3, false}, Case{3.3051, 3.3, true},
          Case{0.155, 0.15, false}, Case{0.30, 0.30, false}})
        EXPECT_EQ(ExceedsUvalueLimit(c.U, c.Limit), c.exceeds) << c.U << " against " << c.Limit;
}

// This run changes nothing in the shared house and so fixes the starting point for the later
// tests, which alter one thing and look at the flag it should move. If a figure of the house
// changes, this test shows which checklist results move with it.
TEST(Sap2012ComplianceChecks, TheSharedHouseChecklist) {
    auto d = MakeCheckedHouse();
    Check(*d);

    // Fabric sums: net walls, the roof without its rooflight, the floor, the party wall, and the
    // windows with the rooflight (the door is not glazing).
    const double windows = 2 * 1.2 * 1.2 + 1.8 * 1.2 + 0.6 * 1.0 + 0.9 * 1.2;
    // The rooflight, 0.7644 m2, is taken off the roof and added to the glazing, so its area must
    // appear in exactly one of the two sums.
    const double rooflight = 0.78 * 0.98;
    // Openings come off the gross wall area: 6.72 m2 of windows and 2.1 m2 of door, 8.82 m2
    // together. The door leaves the walls without joining the glazing, so the opaque and glazed
    // areas do not add up to the gross area.
    const double walls = FrontWallArea + BackWallArea + SideWallArea - windows - 1.0 * 2.1;
    EXPECT_NEAR(d->TotalWallAreaForMaxUvalue, walls, 1e-9);
    EXPECT_NEAR(d->TotalWallUAForMaxUvalue, walls * CavityWallU, 1e-9);
    EXPECT_NEAR(d->TotalRoofAreaForMaxUvalue, RoofArea - rooflight, 1e-9);
    EXPECT_NEAR(d->TotalRoofUAForMaxUvalue, (RoofArea - rooflight) * RoofU, 1e-9);
    EXPECT_NEAR(d->TotalFloorAreaForMaxUvalue, GroundFloorArea, 1e-9);
    EXPECT_NEAR(d->TotalFloorUAForMaxUvalue, GroundFloorArea * GroundFloorU, 1e-9);
    EXPECT_NEAR(d->TotalPartyWallAreaForMaxUvalue, PartyWallArea, 1e-9);
    EXPECT_EQ(d->TotalPartyWallUAForMaxUvalue, 0);
    EXPECT_EQ(d->TotalCurtainWallAreaForMaxUvalue, 0);
    EXPECT_NEAR(d->TotalGlassAreaForMaxUvalue, windows + rooflight, 1e-9);
    // Area times U-value is summed per element kind; divided by the area sum above it gives the
    // weighted average that the average flags judge.
    EXPECT_NEAR(d->TotalGlassUAForMaxUvalue, windows * WindowU + rooflight * RooflightU, 1e-9);
    // The first seven flags hold single elements to their worst permitted U-value, and the last
    // five hold the area-weighted averages to the limits of the run. Basement and party walls have
    // a flag of the first kind only.
    for (bool flag :
         {d->ChecklistRoofToHighV98, d->ChecklistWallToHighV98, d->ChecklistBasementWallToHighV98,
          d->ChecklistPartyWallToHighV98, d->ChecklistCurtainWallToHighV98,
          d->ChecklistFloorToHighV98, d->ChecklistGlassToHighV98, d->ChecklistAverageWallToHighV98,
          d->ChecklistAverageCurtainWallToHighV98, d->ChecklistAverageFloorToHighV98,
          d->ChecklistAverageRoofToHighV98, d->ChecklistAverageGlassToHighV98})
        EXPECT_FALSE(flag);

    // The gas boiler at its declared SEDBUK 2009 value against 88 %, the gas fire at 58 % of the
    // table against the 63 % of its sub-group.
    EXPECT_EQ(d->ChecklistPrimeBoilerEff, DeclaredSEDBUK2009);
    EXPECT_EQ(d->ChecklistPrimeMinBoilerEff, 88);
    // Together with the next flag this places the declared efficiency between 88 and 92, give or
    // take 0.0001. Moving the house's declared value outside that band breaks one of the two
    // expectations.
    EXPECT_FALSE(d->ChecklistPrimeBoilerFail);
    EXPECT_FALSE(d->CheckListBoilerMoreThanFourPercentBetter);
    EXPECT_FALSE(d->ChecklistSmokeyFail);
    EXPECT_FALSE(d->ChecklistSingleBurinerRangeCookerFail);
    EXPECT_EQ(d->ChecklistSecondBoilerEff, 58);
    EXPECT_EQ(d->ChecklistSecondMinBoilerEff, 63);
    // The system counts as assessed although it fails: the assessed flags below tell whether a
    // rule was applied, not how it came out.
    EXPECT_TRUE(d->ChecklistSecondBoilerFail);
    EXPECT_TRUE(d->ChecklistPrimaryHeatingSystemAssessed);
    EXPECT_TRUE(d->ChecklistSecondaryHeatingSystemAssessed);

    // Fully draught-stripped, thermostat, insulated primary, 50 mm of foam, programmer.
    EXPECT_FALSE(d->OtherFail);
    EXPECT_EQ(d->OtherFailStr, QString());
    EXPECT_FALSE(d->PrimeUnAcceptable);
    EXPECT_FALSE(d->SecondUnAcceptable);

    // Tested at 5: passes, the target gets 10.
    EXPECT_FALSE(d->CheckListPressureTestFail);
    // A revised maximum is worked out only for a failed first test with an early retest, so it
    // stays 0 for this house.
    EXPECT_EQ(d->NewMaxL50, 0);
    EXPECT_EQ(d->TargetSAP_V99_Dwelling2->L50ToUseInCalculation, 10);

    // The 150-litre cylinder with 50 mm of foam loses more than the guide permits.
    const double loss = CylinderVolume * (0.005 + 0.55 / 54) * std::cbrt(0.8);
    // The 54 in the expected loss is the 50 mm of foam plus 4. The result is 2.1145 kWh/day
    // against 1.8858 permitted, hence the failure below.
    EXPECT_NEAR(d->ChecklistCylinderLoss, loss, 1e-12);
    EXPECT_NEAR(d->PermittedByDHCGCylinderLoss, PermittedLoss(CylinderVolume, 1.15), 1e-12);
    EXPECT_TRUE(d->ChecklistCylinderLossFail);
    EXPECT_FALSE(d->CheckListInsulatedPrimaryFail);
    EXPECT_FALSE(d->CheckListCylinderStatFail);
    EXPECT_FALSE(d->CheckListNoIndTimeerForDHWFail);
    // Without solar panels there is no minimum store size, and a minimum of 0 must not be read as
    // a store that is too small.
    EXPECT_EQ(d->CheckListMinSolarHotWaterCylinderSize, 0);
    EXPECT_FALSE(d->CheckListSolarHotWaterCylinderTooSmallFail);

    // Facing south, no summer gains entered: not a high risk.
    EXPECT_EQ(d->WorstCaseBuildingOrientationForSummerOverheating,
              Orientations::id_UndefinedOrientation);
    EXPECT_FALSE(d->CheckListSummerOverheatingFail);
}

// Single elements are tested first, by adding one poor element to an otherwise passing house, and
// then the averages, by changing the limits or the walls as a whole. The two need separate set-ups
// because a small poor element hardly moves an average, while a large one can fail both.
TEST(Sap2012ComplianceChecks, ElementAndAverageLimits) {
    struct Case {
        const char* what;
        ElementTypes type;
        bool curtainWall;
        double U;
        // Pointer to the flag the case is about, declared on the state class the dwelling derives
        // from, so one loop can read a different flag for each row.
        bool TSAP_V98_DwellingState::*flag;
        bool failed;
    };
    using S = TSAP_V98_DwellingState;
    // Each U-value lies 0.005 or 0.0051 above the limit it is aimed at: 0.70 for walls and floors,
    // 0.30 for a basement wall, 0.20 for a party wall, 0.35 for roofs and 2.2 for a curtain wall
    // in England. The passing rows show the allowance, the failing rows the limit.
    const Case cases[] = {
        {"wall at 0.705", ElementTypes::id_ExposedWall, false, 0.705, &S::ChecklistWallToHighV98,
         false},
        {"wall at 0.7051", ElementTypes::id_ExposedWall, false, 0.7051, &S::ChecklistWallToHighV98,
         true},
        {"basement wall at 0.3051", ElementTypes::id_BasementWallV98SAP, false, 0.3051,
         &S::ChecklistBasementWallToHighV98, true},
        {"party wall at 0.2051", ElementTypes::id_PartyWall, false, 0.2051,
         &S::ChecklistPartyWallToHighV98, true},
        {"flat roof at 0.3551", ElementTypes::id_FlatRoofz, false, 0.3551,
         &S::ChecklistRoofToHighV98, true},
        {"pitched roof with integrated insulation at 0.3551",
         ElementTypes::id_PitchedRoofsIntegratedInsulation, false, 0.3551,
         &S::ChecklistRoofToHighV98, true},
        {"exposed floor at 0.7051", ElementTypes::id_ExposedFloor, false, 0.7051,
         &S::ChecklistFloorToHighV98, true},
        {"curtain wall at 2.205", ElementTypes::id_ExposedWall, true, 2.205,
         &S::ChecklistCurtainWallToHighV98, false},
        {"curtain wall at 2.2051", ElementTypes::id_ExposedWall, true, 2.2051,
         &S::ChecklistCurtainWallToHighV98, true},
    };
    for (const Case& c : cases) {
        // A fresh house for each case keeps the element added by one row out of the sums and flags
        // of the next.
        auto d = MakeCheckedHouse();
        // The area is only 0.1 m2, since the worst-element check goes by U-value and not by size.
        TElement& added =
            AddElement2012(*d, c.type, c.U, 0.1, 0, "{2012ABCD-0000-0000-0000-00000000CC01}");
        // A curtain wall is an exposed wall with this mark, not an element type of its own. The
        // mark moves it from the 0.70 wall limit to the curtain wall limit, so it must be set
        // before the checks run.
        added.CurtainWall = c.curtainWall;
        Check(*d);
        EXPECT_EQ((*d).*c.flag, c.failed) << c.what;
    }

    // A curtain wall's worst limit is the run's: 3.3 in Scotland.
    auto scottish = MakeCheckedHouse();
    // This is the one curtain wall of the house, so the average for curtain walls equals its own
    // U-value of 2.5. One element can therefore pass the single limit and fail the average.
    AddElement2012(*scottish, ElementTypes::id_ExposedWall, 2.5, 10, 0,
                   "{2012ABCD-0000-0000-0000-00000000CC02}")
        .CurtainWall = true;
    Check(*scottish, kScottishLimits);
    // 2.5 is below the 3.3 passed in with the Scottish limits. Under the English limits the same
    // wall would be above 2.2 and fail here too.
    EXPECT_FALSE(scottish->ChecklistCurtainWallToHighV98);
    // Its average is always held to 2.2.
    EXPECT_TRUE(scottish->ChecklistAverageCurtainWallToHighV98);
    // 2.5 W/m2K over 10 m2 gives 25, which shows the wall was counted among the curtain walls and
    // not the ordinary ones.
    EXPECT_NEAR(scottish->TotalCurtainWallUAForMaxUvalue, 25, 1e-12);

    // A window above 3.3 fails; a solid door is not glazing.
    auto glazed = MakeCheckedHouse();
    TElement& element = *glazed->ElementCollection->object(0);
    // At 3.4 this door would break the 3.3 limit if it were counted as glazing, so a clear flag
    // after the first check proves that it is left out.
    AddOpening2012(element, Opening::id_SolidDoor, Glass::id_NewzUndefinedGlassElementType, 3.4,
                   1000, 2000);
    Check(*glazed);
    EXPECT_FALSE(glazed->ChecklistGlassToHighV98);
    // The window is added to the same element, next to the door, at 3.3 plus 0.0051. The flag was
    // clear a moment ago, so this opening must be what raises it.
    AddOpening2012(element, Opening::id_Window, Glass::id_DblArgonLowESoft, 3.3051, 500, 500);
    Check(*glazed);
    EXPECT_TRUE(glazed->ChecklistGlassToHighV98);

    // Averages: the house's walls at 0.25 pass 0.30 in England and fail 0.22 in Scotland; its
    // roof (0.13), floor (0.18) and windows pass both.
    auto house = MakeCheckedHouse();
    Check(*house, kScottishLimits);
    EXPECT_TRUE(house->ChecklistAverageWallToHighV98);
    EXPECT_FALSE(house->ChecklistAverageRoofToHighV98);
    EXPECT_FALSE(house->ChecklistAverageFloorToHighV98);
    EXPECT_FALSE(house->ChecklistAverageGlassToHighV98);
    // Walls averaging 0.305 pass 0.30 (all three walls at 0.305); 0.3051 fails.
    for (double U : {0.305, 0.3051}) {
        // Every exposed wall gets the same U-value, so the weighted average equals that value
        // whatever the areas are.
        for (int i = 0; i < house->ElementCollection->count(); ++i) {
            TElement& element = *house->ElementCollection->object(i);
            if (element.ElementType == ElementTypes::id_ExposedWall)
                element.SetUvalue(U);
        }
        // This check uses the English limits on a house whose wall flag was raised by the Scottish
        // run above. The 0.305 pass therefore also proves that the checks clear an old failure and
        // do not merely set new ones.
        Check(*house);
        EXPECT_EQ(house->ChecklistAverageWallToHighV98, U > 0.305) << U;
    }
}

// The rule function is called directly, without the rest of the checks, so each row shows how
// heating row, fuel, efficiency source, SEDBUK edition, type name and country combine into one
// minimum percentage.
TEST(Sap2012ComplianceChecks, MainHeatingMinimumEfficiencies) {
    using G = FuelGroups;
    using E = SourceOfBoilerEffs;
    struct Case {
        const char* what;
        HeatingSystemRecord row;
        const char* fuel;
        E source;
        // 1 stands for SEDBUK 2005 and 2 for SEDBUK 2009. Rows whose rule does not depend on the
        // edition leave it at 0.
        int edition;
        // The type name separates boilers that otherwise look alike: an oil boiler under SEDBUK
        // 2005 needs 90, but 86 when it is a combi.
        const char* typeName;
        Countries country;
        double minimum;
    };
    // The function returns the value passed in when no rule applies. None of the rules gives 55.5,
    // so a row expecting it shows that the start value came back untouched.
    constexpr double kStart = 55.5;
    const char* gas = "Gas (mains)";
    // LPG belongs to the gas fuel group but has its own minimum for some fires: 64 against 63 on
    // mains gas for code 604, and 46 against 45 for code 606.
    const char* lpg = "Bulk LPG";
    const char* oil = "Heating oil";
    // The source of the efficiency takes precedence over the edition: the gas boiler from the
    // database carries edition 1 and still needs 88, not the 90 of SEDBUK 2005. For solid fuel the
    // same appliance can have several minima by fuel, as 1|6|7 does with 75 on pellets and 67 on
    // wood logs.
    const Case cases[] = {
        {"gas range cooker", Row(1, 9, 3, G::id_Gas), gas, E::id_SourceOfBoilerEffsSEDBUK, 2,
         "Twin burner", Countries::id_England, 75},
        {"gas boiler, SEDBUK 2009", Row(1, 1, 2, G::id_Gas), gas, E::id_SourceOfBoilerEffsSEDBUK, 2,
         "Condensing", Countries::id_England, 88},
        {"gas boiler, SEDBUK 2005", Row(1, 1, 2, G::id_Gas), gas, E::id_SourceOfBoilerEffsSEDBUK, 1,
         "Condensing", Countries::id_England, 90},
        {"gas boiler from the database", Row(1, 1, 2, G::id_Gas), gas,
         E::id_FromDatabaseSourceOfBoilerEffs, 1, "Condensing", Countries::id_England, 88},
        {"oil range cooker", Row(1, 10, 1, G::id_Oil), oil, E::id_SourceOfBoilerEffsSEDBUK, 1,
         "Single burner", Countries::id_England, 80},
        {"oil combi", Row(1, 5, 4, G::id_Oil), oil, E::id_SourceOfBoilerEffsSEDBUK, 1, "Combi",
         Countries::id_England, 86},
        {"oil boiler by the table", Row(1, 5, 3, G::id_Oil), oil, E::id_SourceOfBoilerEffsDefault,
         1, "Standard", Countries::id_England, 88},
        {"oil boiler, SEDBUK 2009", Row(1, 5, 3, G::id_Oil), oil, E::id_SourceOfBoilerEffsSEDBUK, 2,
         "Standard", Countries::id_England, 88},
        {"oil boiler, SEDBUK 2005", Row(1, 5, 3, G::id_Oil), oil, E::id_SourceOfBoilerEffsSEDBUK, 1,
         "Standard", Countries::id_England, 90},
        {"1|6|1 on anthracite", Row(1, 6, 1, G::id_Solid), "Anthracite",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 70},
        {"1|6|3 on dual fuel", Row(1, 6, 3, G::id_Solid), "Dual fuel appliance (anthracite & wood)",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 70},
        {"1|6|4 on house coal", Row(1, 6, 4, G::id_Solid), "House coal",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 65},
        {"1|6|11 on wood logs", Row(1, 6, 11, G::id_Solid), "Wood logs",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 75},
        {"1|6|9 on wood chips", Row(1, 6, 9, G::id_Solid), "Wood chips",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 60},
        {"1|6|10 on anthracite", Row(1, 6, 10, G::id_Solid), "Anthracite",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 65},
        {"1|6|7 on bulk pellets", Row(1, 6, 7, G::id_Solid),
         "Wood pellets (bulk supply in bags, for main heating)", E::id_SourceOfBoilerEffsDefault, 0,
         "", Countries::id_England, 75},
        {"1|6|7 on wood logs", Row(1, 6, 7, G::id_Solid), "Wood logs",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, 67},
        {"1|6|6", Row(1, 6, 6, G::id_Solid), "Wood chips", E::id_SourceOfBoilerEffsDefault, 0, "",
         Countries::id_England, 63},
        {"1|6|2 has no rule", Row(1, 6, 2, G::id_Solid), "House coal",
         E::id_SourceOfBoilerEffsDefault, 0, "", Countries::id_England, kStart},
        {"warm air", Row(3, 1, 2, G::id_Gas), gas, E::id_NotNeededSourceOfBoilerEffs, 0, "",
         Countries::id_England, 76},
        {"gas fire 604 on mains gas", Row(4, 1, 4, G::id_Gas, 604), gas,
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, 63},
        {"gas fire 604 on LPG", Row(4, 1, 4, G::id_Gas, 604), lpg,
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, 64},
        {"gas fire 606 on mains gas", Row(4, 1, 8, G::id_Gas, 606), gas,
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, 45},
        {"gas fire 606 on LPG", Row(4, 1, 8, G::id_Gas, 606), lpg,
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, 46},
        {"gas fire 606 in Scotland", Row(4, 1, 8, G::id_Gas, 606), lpg,
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_Scotland, 63},
        {"other gas fire", Row(4, 1, 3, G::id_Gas, 609), gas, E::id_NotNeededSourceOfBoilerEffs, 0,
         "", Countries::id_England, 63},
        {"oil room heater", Row(4, 4, 1, G::id_Oil, 621), oil, E::id_NotNeededSourceOfBoilerEffs, 0,
         "", Countries::id_England, 60},
        {"open fire with back boiler", Row(4, 2, 2, G::id_Solid, 632), "House coal",
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, 63},
        {"closed room heater with boiler on pellets", Row(4, 2, 4, G::id_Solid, 634),
         "Wood pellets (in bags, for secondary heating)", E::id_NotNeededSourceOfBoilerEffs, 0, "",
         Countries::id_England, 75},
        {"pellet stove with boiler on wood logs", Row(4, 2, 6, G::id_Solid, 636), "Wood logs",
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, 67},
        {"closed room heater has no rule", Row(4, 2, 3, G::id_Solid, 633), "Anthracite",
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, kStart},
        {"electric heaters have no rule", Row(4, 3, 1, G::id_Electric, 691), "Standard tariff",
         E::id_NotNeededSourceOfBoilerEffs, 0, "", Countries::id_England, kStart},
    };
    for (const Case& c : cases) {
        // An empty dwelling carries no heating data of its own, so the result rests on the fields
        // set below.
        auto d = MakeEmptyDwellingAtVersion(992);
        d->MainHeatingSystemRow = c.row;
        d->PrimeFuelName = QString::fromLatin1(c.fuel);
        // Check is not used here and nothing else resolves the fuel, so the fuel must be set from
        // its name by hand before the rule is asked.
        d->MainFuel = ResolveFuelName(d->PrimeFuelName);
        d->SourceOfBoilerEff = c.source;
        d->SetAI(IntValue::MainBoilerSEDBUKEdition, c.edition);
        d->PrimeTypeName = QString::fromLatin1(c.typeName);
        d->Country = c.country;
        // Exact comparison fits because the result is either a whole number from a rule or the
        // start value handed back unchanged.
        EXPECT_EQ(MainHeatingMinimumEfficiencyV99(*d, kStart), c.minimum) << c.what;
    }
}

// Secondary heating has rules of its own. The same row may differ from its use as main heating:
// 4|2|2 on house coal needs 50 here and 63 there, and 4|2|3 needs 65 here but has no rule there.
TEST(Sap2012ComplianceChecks, SecondaryHeatingMinimumEfficiencies) {
    using G = FuelGroups;
    struct Case {
        HeatingSystemRecord row;
        const char* fuel;
        double minimum;
    };
    // As above, a value that no rule gives. It also separates "no rule" from a rule that demands
    // 0: gas fires 4|1|10 and 4|1|11 return 0, while the electric heater returns 42.5.
    constexpr double kStart = 42.5;
    const char* gas = "Gas (mains)";
    // For 4|2|4 the fuel decides, 75 on pellets and 67 on wood logs. The wood chip rows 4|2|5 and
    // 4|2|6 share the 65 of the anthracite heater.
    const Case cases[] = {
        {Row(4, 1, 5, G::id_Gas), gas, 45},
        {Row(4, 1, 8, G::id_Gas), gas, 45},
        {Row(4, 1, 9, G::id_Gas), gas, 45},
        {Row(4, 1, 10, G::id_Gas), gas, 0},
        {Row(4, 1, 11, G::id_Gas), gas, 0},
        {Row(4, 1, 3, G::id_Gas), gas, 63},
        {Row(4, 2, 1, G::id_Solid), "House coal", 37},
        {Row(4, 2, 2, G::id_Solid), "House coal", 50},
        {Row(4, 2, 3, G::id_Solid), "Anthracite", 65},
        {Row(4, 2, 5, G::id_Solid), "Wood chips", 65},
        {Row(4, 2, 6, G::id_Solid), "Wood chips", 65},
        {Row(4, 2, 4, G::id_Solid), "Wood pellets (in bags, for secondary heating)", 75},
        {Row(4, 2, 4, G::id_Solid), "Wood logs", 67},
        {Row(4, 4, 2, G::id_Oil), "Heating oil", 60},
        {Row(4, 3, 1, G::id_Electric), "Standard tariff", kStart},
    };
    for (const Case& c : cases) {
        auto d = MakeEmptyDwellingAtVersion(992);
        d->SecondaryHeatingSystemRow = c.row;
        d->SecondFuelName = QString::fromLatin1(c.fuel);
        // The rule reads the resolved fuel, which this test has to supply because it does not go
        // through Check.
        d->SecondaryFuel = ResolveFuelName(d->SecondFuelName);
        EXPECT_EQ(SecondaryHeatingMinimumEfficiencyV99(*d, kStart), c.minimum)
            << c.row.GroupCode << "|" << c.row.SubGroupCode << "|" << c.row.SystemCode << " "
            << c.fuel;
    }
}

// Each block starts from a new house, and within a block the same dwelling is changed and checked
// again. The blocks cover the tolerance, the choice of efficiency, the outright failure of table
// values, the exemptions and the second main heating.
TEST(Sap2012ComplianceChecks, MainHeatingFailuresAndExemptions) {
    // Efficiency below the minimum by more than 0.0001 fails; by less it passes.
    {
        auto d = MakeCheckedHouse();
        d->SetAI(IntValue::MainBoilerSEDBUKEdition, 1); // 90 % needed
        // Short of 90 by 0.00005, within the tolerance. Box 206 keeps its old value, so the
        // efficiency judged must come from the declared field.
        d->DeclaredSEDBUK = 89.99995;
        Check(*d);
        EXPECT_FALSE(d->ChecklistPrimeBoilerFail);
        // Short by 0.0002, twice the tolerance.
        d->DeclaredSEDBUK = 89.9998;
        Check(*d);
        EXPECT_TRUE(d->ChecklistPrimeBoilerFail);
    }
    // More than four points better than the minimum.
    {
        auto d = MakeCheckedHouse();
        d->DeclaredSEDBUK = 92.0002; // 88 + 4 + 0.0002
        Check(*d);
        EXPECT_TRUE(d->CheckListBoilerMoreThanFourPercentBetter);
        // Above 88 + 4 by 0.00005 only, so the tolerance applies at this end as well. The flag
        // raised by the check before must be cleared again.
        d->DeclaredSEDBUK = 92.00005;
        Check(*d);
        EXPECT_FALSE(d->CheckListBoilerMoreThanFourPercentBetter);
    }
    // A 9.92 database boiler is taken at its annual seasonal efficiency; the table otherwise.
    {
        auto d = MakeCheckedHouse();
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        // The dwelling owns the database record. With the source set to the database the record
        // has to exist before the checks read its efficiency.
        d->Boiler = std::make_unique<TBoiler2009>();
        // 87.1 falls below the 88 needed and matches no other efficiency of the house, so the
        // expectation below can only be met from this record.
        d->Boiler->AnnualSeasonalEfficiency = 87.1;
        Check(*d);
        EXPECT_EQ(d->ChecklistPrimeBoilerEff, 87.1);
        EXPECT_TRUE(d->ChecklistPrimeBoilerFail);
        // Below 9.92 the database record is not used for this, and the efficiency returns to the
        // 84 of the heating row.
        d->SetSAPVersion(991);
        Check(*d);
        EXPECT_EQ(d->ChecklistPrimeBoilerEff, 84);
    }
    // A table efficiency fails outright, unless it is a room heater's declared one.
    {
        auto d = MakeCheckedHouse();
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        // 95 is well above any minimum for this boiler, so the failure must come from the source
        // being the table and not from the number. The flag for being four points better stays
        // clear for the same reason.
        d->MainHeatingSystemRow.SpaceEfficiency = 95;
        Check(*d);
        EXPECT_TRUE(d->ChecklistPrimeBoilerFail);
        EXPECT_FALSE(d->CheckListBoilerMoreThanFourPercentBetter);

        // The source is still the table default from the first half. The room heating group and
        // the manufacturer's flag below make the 70 % of the new row count as declared: it passes
        // 63, and being above 67 it is also more than four points better.
        d->PrimeHeatingGroup = HeatingSystemGroups::id_Room;
        d->PrimaryRoomHeatingUseManuSEDBUK = true;
        d->MainHeatingSystemRow = Row(4, 1, 4, FuelGroups::id_Gas, 604, 70);
        Check(*d);
        EXPECT_EQ(d->ChecklistPrimeMinBoilerEff, 63);
        EXPECT_FALSE(d->ChecklistPrimeBoilerFail);
        EXPECT_TRUE(d->CheckListBoilerMoreThanFourPercentBetter);
    }
    // Exemptions: heat pumps, biodiesel and bioethanol, electric systems.
    struct Exemption {
        const char* what;
        const char* subGroup;
        const char* fuel;
        int sapCode;
        // An exempt system either remains in the assessment without failing or is taken out of it.
        // Of these rows only the electric boiler is taken out.
        bool assessed;
    };
    for (const Exemption& e :
         {Exemption{"heat pump", "Heat pumps", "Standard tariff", 224, true},
          Exemption{"biodiesel", "Gas boilers (including LPG) 1998 or later",
                    "Biodiesel from any biomass source", 102, true},
          Exemption{"bioethanol", "Gas boilers (including LPG) 1998 or later",
                    "Bioethanol from any biomass source", 102, true},
          Exemption{"electric boiler", "Electric boilers", "Standard tariff", 191, false}}) {
        auto d = MakeCheckedHouse();
        // With the table as source this boiler would fail outright, as the block above shows. A
        // pass here can therefore only come from the exemption.
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        d->PrimeSubGroupName = QString::fromLatin1(e.subGroup);
        d->PrimeFuelName = QString::fromLatin1(e.fuel);
        // The remaining row stays that of the gas boiler 1|1|2, so the exemption has to be
        // recognised from the sub-group name, the fuel or this code.
        d->MainHeatingSystemRow.XMLSystemCode = e.sapCode;
        Check(*d);
        EXPECT_FALSE(d->ChecklistPrimeBoilerFail) << e.what;
        EXPECT_EQ(d->ChecklistPrimaryHeatingSystemAssessed, e.assessed) << e.what;
    }
    // The second-main-heating dwelling checks its main system, nothing else.
    {
        // Built directly as a second-main-heating dwelling, since MakeCheckedHouse makes the
        // ordinary kind. It needs the heating row set by hand because the fill step alone does not
        // stand for the earlier stages.
        auto second = std::make_unique<TSAP_V99_Dwelling>(Kind::SecondMainHeating_V98SAPTypes);
        FillSemiDetachedHouse2012(*second);
        second->MainHeatingSystemRow = Row(1, 1, 2, FuelGroups::id_Gas, 102, 84);
        second->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        // In an ordinary dwelling 50 % would raise OtherFail. Here it must have no effect, while
        // the table efficiency above still fails the main system.
        second->PercentDraughtStripped = 50;
        Check(*second);
        EXPECT_TRUE(second->ChecklistPrimeBoilerFail);
        EXPECT_FALSE(second->OtherFail);
    }
}

// The first loop varies the secondary fuel and the smokeless area setting, the second the range
// cooker code. The two checks are independent of each other.
TEST(Sap2012ComplianceChecks, SmokeControlAndRangeCookers) {
    struct Case {
        const char* secondFuel;
        // House coal passes only with setting 1; 0 and 2 both fail. Anthracite and gas pass at 2,
        // where house coal and dual fuel do not.
        int smokelessArea;
        bool fails;
    };
    for (const Case& c :
         {Case{"House coal", 2, true}, Case{"House coal", 0, true}, Case{"House coal", 1, false},
          Case{"Dual fuel appliance (anthracite & wood)", 2, true}, Case{"Anthracite", 2, false},
          Case{"Gas (mains)", 2, false}}) {
        auto d = MakeCheckedHouse();
        d->SecondFuelName = QString::fromLatin1(c.secondFuel);
        d->IntSmokelessArea = c.smokelessArea;
        Check(*d);
        EXPECT_EQ(d->ChecklistSmokeyFail, c.fails) << c.secondFuel << " " << c.smokelessArea;
    }
    // The six codes share the minimum of 75, but codes 1 and 2 also raise the range cooker flag.
    // The flag therefore follows the code and not the 60 % efficiency, which is the same for all
    // six.
    for (int code = 1; code <= 6; ++code) {
        auto d = MakeCheckedHouse();
        d->MainHeatingSystemRow = Row(1, 9, code, FuelGroups::id_Gas, 132 + code, 60);
        Check(*d);
        EXPECT_EQ(d->ChecklistPrimeMinBoilerEff, 75) << code;
        EXPECT_EQ(d->ChecklistSingleBurinerRangeCookerFail, code <= 2) << code;
    }
}

// A micro-CHP plant is judged by emissions per unit of heat in place of an efficiency, so the
// comparison runs the other way: it fails when its rate is above the target.
TEST(Sap2012ComplianceChecks, MicroCHPHeatingPlantEmissionRate) {
    auto d = MakeCheckedHouse();
    // The sub-group name marks the plant as micro-CHP and so selects the emission rate check.
    d->PrimeSubGroupName = QStringLiteral("Micro-CHP");
    d->MainHeatingSystemRow = Row(1, 11, 1, FuelGroups::id_Gas, 0, 0);
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d->Box[206] = 91.2;
    d->Box[265] = 2400;
    // Credit for electricity sold back is held as a negative figure and is added to box 265,
    // giving 2400 - 350 = 2050.
    d->MicroCHPFuelSoldBackEmmPerYear = -350;
    d->Monthly.Box64.fill(200);
    // Heating is set for the first and last month only, 5000 + 4600 = 9600. With 12 x 200 of hot
    // water the heat comes to 12000, and a sum that dropped either end of the year would show.
    d->Monthly.Box98.fill(0);
    d->Monthly.Box98[0] = 5000;
    d->Monthly.Box98[11] = 4600;
    Check(*d);
    const double heat = 12 * 200 + 9600;
    // 2050 / 12000 = 0.1708. Leaving out the credit would give 0.2.
    EXPECT_NEAR(d->ChecklistHPER, (2400 - 350) / heat, 1e-12);
    // A gas system from the database needs 88 %.
    EXPECT_EQ(d->ChecklistPrimeMinBoilerEff, 88);
    // The target is the emission factor of mains gas divided by the 88 % minimum and rounded to
    // two decimals, so it moves with the fuel factor table and is not written out as a number.
    const double factor = FuelEmissionFactorV99(V98FuelIDs::id_GasMains_V98FuelID, SAPVersion, 0);
    EXPECT_EQ(d->ChecklistTargetHPER, RoundTo2(factor / 0.88));
    // The target, about 0.25, is above the plant's 0.17.
    EXPECT_FALSE(d->ChecklistPrimeBoilerFail);

    // (4000 - 350) / 12000 = 0.304 is above the target of about 0.25, so the plant now fails.
    d->Box[265] = 4000;
    Check(*d);
    EXPECT_TRUE(d->ChecklistPrimeBoilerFail);
}

// Each case changes one thing in a passing house and compares the whole text, so an unexpected
// extra fragment fails the case as surely as an absent one.
TEST(Sap2012ComplianceChecks, OtherFailureFragments) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one alters
        // the dwelling handed to it.
        void (*change)(TSAP_V99_Dwelling&);
        const char* fragments;
    };
    // Fragments are joined in a fixed order and each ends with a comma and a space, including the
    // last. The cylinder thermostat and the primary pipework share one fragment.
    const Case cases[] = {
        {"draught stripping", [](TSAP_V99_Dwelling& d) { d.PercentDraughtStripped = 99.99; },
         "% of windows & doors draught stripped < 100%, "},
        {"draught stripping within 0.0001",
         [](TSAP_V99_Dwelling& d) { d.PercentDraughtStripped = 99.99995; }, ""},
        {"no cylinder thermostat", [](TSAP_V99_Dwelling& d) { d.zCylinderStat = false; },
         "uninsulated primary, "},
        {"uninsulated primary pipework",
         [](TSAP_V99_Dwelling& d) { d.SetAI(IntValue::PrimaryPipeworkInsulation, 0); },
         "uninsulated primary, "},
        {"thin factory foam", [](TSAP_V99_Dwelling& d) { d.HotWaterTankInsulationThickness = 30; },
         "factory tank insulation < 35mm, "},
        {"thin jacket",
         [](TSAP_V99_Dwelling& d) {
             // The limit depends on the kind of insulation: 100 mm is too thin for a jacket, which
             // needs 112, but would be ample for factory foam, which needs 35.
             d.HotWaterTankInsulationType = Jackets::id_Jacket;
             d.HotWaterTankInsulationThickness = 100;
         },
         "jacket tank insulation < 112mm, "},
        {"thin foam on a thermal store is not a tank's",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
             d.HotWaterTankInsulationThickness = 30;
         },
         ""},
        {"instantaneous water heating has no store",
         [](TSAP_V99_Dwelling& d) {
             // Neither the absent thermostat nor the 10 mm of foam may be reported, since a
             // point-of-use heater has nothing to store or insulate.
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.zCylinderStat = false;
             d.HotWaterTankInsulationThickness = 10;
         },
         ""},
        {"main controls without thermostatic control",
         [](TSAP_V99_Dwelling& d) {
             // Both conditions are needed for a failure, a control type without thermostatic
             // control and the -5 adjustment. The case after this one drops the adjustment and
             // passes.
             d.MainHeatingControlsRow.ControlCode = 1;
             d.MainHeatingControlsRow.Efficiency = -5;
         },
         "primary heating unacceptable, "},
        {"main control type 1 without an adjustment",
         [](TSAP_V99_Dwelling& d) { d.MainHeatingControlsRow.ControlCode = 1; }, ""},
        {"secondary controls",
         [](TSAP_V99_Dwelling& d) { d.SecondaryHeatingControlsRow.Efficiency = -5; },
         "secondary heating unacceptable, "},
        {"secondary controls without a secondary fraction",
         [](TSAP_V99_Dwelling& d) {
             d.SecondaryHeatingControlsRow.Efficiency = -5;
             d.SecondFraction = 0;
         },
         ""},
        {"secondary controls of a CPSU",
         [](TSAP_V99_Dwelling& d) {
             d.SecondaryHeatingControlsRow.Efficiency = -5;
             d.CSPUisSecondaryHeating = true;
         },
         ""},
        {"all, in order",
         [](TSAP_V99_Dwelling& d) {
             d.PercentDraughtStripped = 80;
             d.zCylinderStat = false;
             d.HotWaterTankInsulationThickness = 20;
             // Resetting the row removes the type 2 given by MakeCheckedHouse. With type 2 left in
             // place the -5 would not be enough to make the controls unacceptable.
             d.MainHeatingControlsRow = {};
             d.MainHeatingControlsRow.Efficiency = -5;
             d.SecondaryHeatingControlsRow.Efficiency = -5;
         },
         "% of windows & doors draught stripped < 100%, uninsulated primary, factory tank "
         "insulation < 35mm, primary heating unacceptable, secondary heating unacceptable, "},
    };
    for (const Case& c : cases) {
        auto d = MakeCheckedHouse();
        // The change has to come before Check, which copies the thermostat and insulation fields
        // into their working values.
        c.change(*d);
        Check(*d);
        EXPECT_EQ(d->OtherFailStr, QString::fromUtf8(c.fragments)) << c.what;
        // The flag and the text must agree: the flag is set exactly when at least one fragment was
        // written.
        EXPECT_EQ(d->OtherFail, *c.fragments != 0) << c.what;
    }
}

// Three paths are covered: as designed, tested, and retested after a failed first test. The path
// and, for a retest, its date decide the limit, which air permeability the run goes on with and
// what the target dwelling gets.
TEST(Sap2012ComplianceChecks, PressureTests) {
    struct Case {
        const char* what;
        bool asDesigned;
        Countries country;
        bool smallDevelopment;
        // The design value for an as-designed or retested dwelling, and the measured value in the
        // two "tested at" rows.
        double design;
        bool failedFirst;
        double first, second;
        const char* secondDate;
        bool fails;
        // The revised maximum for an early retest, the value the run goes on with, and the value
        // given to the target dwelling. A 0 in the first means no revised maximum was worked out.
        double newMax, l50Used, targetL50;
    };
    const Countries E = Countries::id_England;
    const Countries S = Countries::id_Scotland;
    // Retests up to 30/10/2007 may close three quarters of the gap between first test and design;
    // from 31/10/2007 the limit is a flat 10. An unreadable date falls under the flat limit: 9
    // passes, though it would exceed 7.5. Scotland sets no limit on a design value, yet a test at
    // 10.01 fails there too.
    const Case cases[] = {
        {"as designed at 10", true, E, false, 10, false, 0, 0, "", false, 0, 10, 10},
        {"as designed at 10.5", true, E, false, 10.5, false, 0, 0, "", true, 0, 10.5, 10},
        {"small development at 15", true, E, true, 15, false, 0, 0, "", false, 0, 15, 10},
        {"small development at 15.5", true, E, true, 15.5, false, 0, 0, "", true, 0, 15.5, 10},
        {"as designed in Scotland", true, S, false, 20, false, 0, 0, "", false, 0, 20, 10},
        // 15 - (15 - 5) x 0.75 = 7.5.
        {"retest of 30/10/2007 at 8", false, E, false, 5, true, 15, 8, "30/10/2007", true, 7.5, 8,
         10},
        {"retest of 30/10/2007 at 7.5", false, E, false, 5, true, 15, 7.5, "30/10/2007", false, 7.5,
         7.5, 10},
        // 24 - (24 - 8) x 0.75 = 12: a retest above 10 that passes gives the target its value.
        {"retest of 30/10/2007 at 11", false, E, false, 8, true, 24, 11, "30/10/2007", false, 12,
         11, 11},
        {"retest of 30/10/2007 at 12.5", false, E, false, 8, true, 24, 12.5, "30/10/2007", true, 12,
         12.5, 12.5},
        {"retest of 31/10/2007 at 10", false, E, false, 5, true, 15, 10, "31/10/2007", false, 0, 10,
         10},
        {"retest of 31/10/2007 at 10.5", false, E, false, 5, true, 15, 10.5, "31/10/2007", true, 0,
         10.5, 10},
        {"retest of 1/3/2006", false, E, false, 5, true, 15, 8, "1/3/2006", true, 7.5, 8, 10},
        {"retest of an unreadable date", false, E, false, 5, true, 15, 9, "sometime", false, 0, 9,
         10},
        {"tested at 10", false, E, false, 10, false, 0, 0, "", false, 0, 0, 10},
        {"tested at 10.01", false, S, false, 10.01, false, 0, 0, "", true, 0, 0, 10},
    };
    for (const Case& c : cases) {
        auto d = MakeCheckedHouse();
        d->AsDesigned = c.asDesigned;
        d->Country = c.country;
        d->SmallDevelopmentNoPressureTesting = c.smallDevelopment;
        d->L50Value = c.design;
        // The run's value of the failed first test, which a whole run's ventilation stage sets.
        d->DwellingFailedPressureTestToUseInCalculation = c.failedFirst;
        d->FirstPressureTestQ50Value = c.first;
        d->SecondPressureTestQ50Value = c.second;
        d->SecondPressureTestDate = QString::fromLatin1(c.secondDate);
        // Zeroed so that whatever stands here afterwards was written by the checks. In the two
        // "tested at" rows it stays 0, which shows that the checks leave the value alone when the
        // first test stands.
        d->L50ToUseInCalculation = 0;
        d->L50ToUseInCalculationSAP = 0;
        d->TargetSAP_V99_Dwelling2->L50ToUseInCalculation = 0;
        Check(*d);
        EXPECT_EQ(d->CheckListPressureTestFail, c.fails) << c.what;
        // The revised maximum is the result of arithmetic, so it gets the rounding-tolerant
        // comparison. The other values are copied and must match exactly.
        EXPECT_DOUBLE_EQ(d->NewMaxL50, c.newMax) << c.what;
        EXPECT_EQ(d->L50ToUseInCalculation, c.l50Used) << c.what;
        EXPECT_EQ(d->L50ToUseInCalculationSAP, c.l50Used) << c.what;
        // The target normally gets 10. Under the early retest rule it takes the retest value when
        // that is above 10, even if the retest fails, as the 12.5 row shows.
        EXPECT_EQ(d->TargetSAP_V99_Dwelling2->L50ToUseInCalculation, c.targetL50) << c.what;
    }
}

// Dates are read as day/month/year, with one or two digits for day and month and with surrounding
// blanks ignored. The order matters: 1/3/2006 is the first of March.
TEST(Sap2012ComplianceChecks, PressureTestDatesAreReadAsStored) {
    EXPECT_EQ(PressureTestDateV99(QStringLiteral("31/10/2007")), QDate(2007, 10, 31));
    EXPECT_EQ(PressureTestDateV99(QStringLiteral(" 1/3/2006 ")), QDate(2006, 3, 1));
    // Other formats and impossible months give an invalid QDate and no error. Callers have to test
    // isValid; for a retest such a date leads to the flat limit of 10.
    EXPECT_FALSE(PressureTestDateV99(QStringLiteral("2007-10-31")).isValid());
    EXPECT_FALSE(PressureTestDateV99(QStringLiteral("31/13/2007")).isValid());
    EXPECT_FALSE(PressureTestDateV99(QString()).isValid());
}

TEST(Sap2012ComplianceChecks, CylinderLoss) {
    // The house's 150-litre boiler-fed cylinder, permitted (0.2 + 0.051 x 150^(2/3)) x 1.15 =
    // 1.8858 kWh/day, against 150 x (0.005 + 0.55 / (t + 4)) x (120/150)^(1/3) for t mm of foam.
    const double permitted = PermittedLoss(150, 1.15);
    struct Case {
        const char* what;
        double foam;
        double declared; // 0: worked out from the insulation
        bool fails;
    };
    // The declared cases are crossed with the foam on purpose. With 50 mm the calculated loss
    // would fail but the declared 1.88 passes, and with 80 mm the calculated loss would pass but
    // the declared 1.89 fails. So the declared value must win in both directions.
    for (const Case& c :
         {Case{"50 mm of foam (2.1145)", 50, 0, true}, Case{"80 mm of foam (1.6079)", 80, 0, false},
          Case{"declared 1.88", 50, 1.88, false}, Case{"declared 1.89", 80, 1.89, true}}) {
        auto d = MakeCheckedHouse();
        // The loss is worked out from this factor, so the foam is changed in the box and not in
        // the thickness field.
        d->Box[51] = 0.005 + 0.55 / (c.foam + 4);
        // The declared loss times the temperature factor is box (50), which a calculated loss
        // leaves at 0.
        d->Box[50] = 0;
        d->UseManuDeclaredHotWaterTankLossFactor = c.declared > 0;
        // The working copy is set directly because Check does not carry the declared loss over
        // from the entered value.
        d->ManuDeclaredHotWaterTankLossFactorToUseInCalculation = c.declared;
        Check(*d);
        EXPECT_NEAR(d->PermittedByDHCGCylinderLoss, permitted, 1e-12) << c.what;
        // A declared loss is taken as it stands, without volume or temperature factors; a
        // calculated one is volume times loss factor times volume factor.
        const double loss =
            c.declared > 0 ? c.declared : 150 * (0.005 + 0.55 / (c.foam + 4)) * std::cbrt(0.8);
        EXPECT_NEAR(d->ChecklistCylinderLoss, loss, 1e-12) << c.what;
        EXPECT_EQ(d->ChecklistCylinderLossFail, c.fails) << c.what;
    }

    // A thermal store: permitted x 1.28, loss x 1.22.
    auto store = MakeCheckedHouse();
    store->HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
    Check(*store);
    // The allowance grows to 2.099 but the loss grows to 1.22 x 2.1145 = 2.580, so a store with
    // this insulation is further from passing than the plain cylinder.
    EXPECT_NEAR(store->PermittedByDHCGCylinderLoss, PermittedLoss(150, 1.28), 1e-12);
    EXPECT_NEAR(store->ChecklistCylinderLoss, 1.22 * 150 * (0.005 + 0.55 / 54) * std::cbrt(0.8),
                1e-12);

    // A cylinder fed by a solid fuel boiler is permitted 1.28 too.
    auto solid = MakeCheckedHouse();
    // Only the fuel name changes and the heating row is still the gas boiler's, so the higher
    // factor has to come from the resolved main fuel.
    solid->PrimeFuelName = QStringLiteral("House coal");
    Check(*solid);
    EXPECT_NEAR(solid->PermittedByDHCGCylinderLoss, PermittedLoss(150, 1.28), 1e-12);

    // Community hot water without a cylinder in the dwelling never fails.
    auto community = MakeCheckedHouse();
    community->HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    // The cylinder still loses 2.1145 kWh/day on paper, but it does not stand in the dwelling.
    // Setting this flag to true further down, with nothing else changed, brings the failure back.
    community->ComunityHeatHotWaterCylInHousez = false;
    Check(*community);
    EXPECT_FALSE(community->ChecklistCylinderLossFail);
    community->ComunityHeatHotWaterCylInHousez = true;
    Check(*community);
    EXPECT_TRUE(community->ChecklistCylinderLossFail);

    // A combi without a store: no permitted loss, no failure.
    auto combi = MakeCheckedHouse();
    combi->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    // Volume 0 means there is no store. The formula would still permit 0.2 x 1.15 = 0.23 at that
    // volume, so the expected 0 shows that it is not applied at all.
    combi->TankVolumeRealToUseInCalculation = 0;
    Check(*combi);
    EXPECT_EQ(combi->PermittedByDHCGCylinderLoss, 0);
    EXPECT_FALSE(combi->ChecklistCylinderLossFail);
}

// The shared house passes these three checks, so the first block turns each input off at once and
// expects the three flags together. The later steps look at the arrangements that lift a
// requirement.
TEST(Sap2012ComplianceChecks, HotWaterStoreFlags) {
    auto d = MakeCheckedHouse();
    d->SetAI(IntValue::PrimaryPipeworkInsulation, 0);
    d->zCylinderStat = false;
    d->SeperateTimerForDHW = false;
    Check(*d);
    EXPECT_TRUE(d->CheckListInsulatedPrimaryFail);
    EXPECT_TRUE(d->CheckListCylinderStatFail);
    EXPECT_TRUE(d->CheckListNoIndTimeerForDHWFail);

    // A boiler with a thermal store under 9.92 has no primary pipework to insulate.
    d->HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
    Check(*d);
    EXPECT_FALSE(d->CheckListInsulatedPrimaryFail);
    // Nothing but the version changes, so the exemption for a boiler with a thermal store belongs
    // to 9.92 alone and the pipework flag returns at 9.91.
    d->SetSAPVersion(991);
    Check(*d);
    EXPECT_TRUE(d->CheckListInsulatedPrimaryFail);

    // An immersion-heated cylinder needs no separate timer.
    auto immersion = MakeCheckedHouse();
    // An immersion heater warms the cylinder directly, so both the separate timer and the
    // insulation of the primary pipework stop being required, although both are switched off here.
    immersion->TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    immersion->SeperateTimerForDHW = false;
    immersion->SetAI(IntValue::PrimaryPipeworkInsulation, 0);
    Check(*immersion);
    EXPECT_FALSE(immersion->CheckListNoIndTimeerForDHWFail);
    EXPECT_FALSE(immersion->CheckListInsulatedPrimaryFail);
}

// The minimum is the smaller of 25 litres per m2 of panel and 0.8 times box 43. Which solar volume
// is compared with it depends on the country.
TEST(Sap2012ComplianceChecks, SolarStoreSize) {
    struct Case {
        Countries country;
        // Panel area in m2, daily hot water use, and the two solar volumes that a full run would
        // have worked out.
        double area, box43, h11, h13;
        double minimum;
        bool tooSmall;
    };
    const Countries E = Countries::id_England;
    for (const Case& c :
         {// 25 x 3 = 75 below 0.8 x 100
          // The figures are rounded before they are used. H11 of 74.6 counts as 75 and passes
          // while 74.4 counts as 74 and fails; box 43 of 99.6 counts as 100, giving 80 and not
          // 79.68. The 200 in H13 must not rescue the second case, since England compares H11.
          Case{E, 3, 100.4, 74.6, 0, 75, false}, Case{E, 3, 100.4, 74.4, 200, 75, true},
          // 0.8 x 100 = 80 below 25 x 5
          Case{E, 5, 99.6, 80, 0, 80, false}, Case{E, 5, 99.6, 79, 0, 80, true},
          // Scotland compares the effective solar volume H13.
          Case{Countries::id_Scotland, 3, 100, 200, 74, 75, true},
          Case{Countries::id_Scotland, 3, 100, 0, 75, 75, false}}) {
        auto d = MakeCheckedHouse();
        d->Country = c.country;
        d->SolarPannelArea = c.area;
        d->Box[43] = c.box43;
        d->HBoxes[11] = c.h11;
        // In the Scottish cases H11 is set to mislead: 200 where H13 fails at 74, and 0 where H13
        // passes at 75.
        d->HBoxes[13] = c.h13;
        Check(*d, c.country == E ? kEnglishLimits : kScottishLimits);
        EXPECT_EQ(d->CheckListMinSolarHotWaterCylinderSize, c.minimum) << c.area << " " << c.h11;
        EXPECT_EQ(d->CheckListSolarHotWaterCylinderTooSmallFail, c.tooSmall)
            << c.area << " " << c.h11;
    }
}

// Country and limits are two separate inputs. The country switches rules such as the secondary
// heating and pressure checks, and the limits argument sets the U-values, so a Scottish run needs
// both.
TEST(Sap2012ComplianceChecks, TheScottishHouse) {
    auto d = MakeCheckedHouse();
    d->Country = Countries::id_Scotland;
    d->AsDesigned = true;
    // Above 10, so the same design would fail in England outside a small development.
    d->L50Value = 12;
    Check(*d, kScottishLimits);
    // Walls at 0.25 above 0.22; the gas fire's 58 % does not fail in Scotland, nor the design
    // air permeability of 12.
    EXPECT_TRUE(d->ChecklistAverageWallToHighV98);
    EXPECT_FALSE(d->ChecklistAverageRoofToHighV98);
    EXPECT_FALSE(d->ChecklistAverageFloorToHighV98);
    EXPECT_FALSE(d->ChecklistAverageGlassToHighV98);
    // The minimum is still worked out and reported; only the failure is not raised, although 58 is
    // below 63.
    EXPECT_EQ(d->ChecklistSecondMinBoilerEff, 63);
    EXPECT_FALSE(d->ChecklistSecondBoilerFail);
    EXPECT_FALSE(d->CheckListPressureTestFail);
    EXPECT_EQ(d->L50ToUseInCalculation, 12);
    // The target keeps its own 10 and does not follow the design value of 12.
    EXPECT_EQ(d->TargetSAP_V99_Dwelling2->L50ToUseInCalculation, 10);
    EXPECT_FALSE(d->ChecklistPrimeBoilerFail);
}

// The limiting U-values by country and version, as the worksheet compares with them and the
// checklist prints them.
TEST(LimitingUvaluesV99, ByCountryAndVersion) {
    struct Case {
        Countries Country;
        int Version;
        LimitingUvalues Limits;
    };
    // Figures run in the order wall, roof, floor, window, average curtain wall, single curtain
    // wall. The last two differ only in Scotland. Scotland's limits tighten at 992 while 990 and
    // 991 share a row, and Northern Ireland at 990 has the figures of England at 992.
    const std::vector<Case> cases = {
        {Countries::id_Scotland, 992, {0.22, 0.15, 0.18, 1.6, 1.6, 3.3}},
        {Countries::id_Scotland, 990, {0.25, 0.18, 0.20, 1.8, 1.8, 3.3}},
        {Countries::id_Scotland, 991, {0.25, 0.18, 0.20, 1.8, 1.8, 3.3}},
        {Countries::id_Wales, 992, {0.21, 0.15, 0.18, 1.6, 2.2, 2.2}},
        {Countries::id_England, 992, {0.30, 0.20, 0.25, 2.0, 2.2, 2.2}},
        {Countries::id_NortherIreland, 990, {0.30, 0.20, 0.25, 2.0, 2.2, 2.2}},
    };
    for (const Case& c : cases) {
        // Country and version are packed into one number for the failure message: a country
        // numbered 2 at version 992 would show as 20992.
        SCOPED_TRACE(static_cast<int>(c.Country) * 10000 + c.Version);
        const LimitingUvalues l = LimitingUvaluesV99(c.Country, c.Version);
        // The limits are fixed figures that are returned and not calculated, so exact comparison
        // is right.
        EXPECT_EQ(l.Wall, c.Limits.Wall);
        EXPECT_EQ(l.Roof, c.Limits.Roof);
        EXPECT_EQ(l.Floor, c.Limits.Floor);
        EXPECT_EQ(l.Window, c.Limits.Window);
        EXPECT_EQ(l.CurtainWall, c.Limits.CurtainWall);
        EXPECT_EQ(l.SingleCurtainWall, c.Limits.SingleCurtainWall);
    }
}
