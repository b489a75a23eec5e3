/*
 * Exercises the compliance checks of the 2005 dwelling calculation: each test builds a variant of
 * one reference house, changes a few fields, runs the checks and reads the flags, sums and limits
 * they leave on the dwelling. Two routes lead to the checks. A whole run through RecalcV98 shows
 * that the calculation feeds them, while a direct call of CheckComplianceV98 takes hand-made run
 * values, so system codes and efficiencies can be chosen freely. On the direct route the house's
 * fields must be set before GasBoilerRun, which resolves the fuels on the house itself. Many
 * tables hold pairs of values on either side of a limit, to fix its tolerance as well as its size.
 */
#include "sap2005/worksheet/ComplianceChecks.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap2005HouseVariants.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <cmath>
#include <memory>

namespace {

namespace House = TwoStoreyHouse;

// The element of the house with that description.
TElement& ElementNamed(TSAP_V98_Dwelling& d, const char* Description) {
    // The first match in collection order wins, so a description shared by two elements would
    // reach just the earlier one.
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        if (d.ElementCollection->object(i)->Description == QLatin1String(Description))
            return *d.ElementCollection->object(i);
    // A misspelt description ends the test with an exception here; there is no null result for
    // callers to test.
    throw std::logic_error("no such element");
}

// Precondition: the element has at least one opening, since object 0 is dereferenced without a
// check. The reference goes straight to the opening inside the house, so changes to it take effect
// at the next run.
TGlassElementV98& FirstOpening(TElement& Element) {
    return *Element.GlassCollection->object(0)->v98();
}

// The variant after a whole run.
std::unique_ptr<TSAP_V98_Dwelling> CalculatedVariant(NamedVariant Variant) {
    // The caller owns the finished house. Changes made to it afterwards reach the check results
    // only through another run or a direct call of the check.
    auto house = MakeNamedVariant(Variant);
    house->RecalcV98(false, false, false);
    return house;
}

// The house's net areas: the walls less their openings.
constexpr double kFrontOpenings = 2 * House::FrontWindowArea + House::DoorArea;
// The back wall holds windows only; the door is counted with the front openings.
constexpr double kBackOpenings = House::BackLargeWindowArea + House::BackSmallWindowArea;
// The side wall goes in at its gross area, because no opening is taken off it. Giving the house a
// side window would require a further deduction here.
constexpr double kNetWallArea = House::FrontWallArea + House::BackWallArea + House::SideWallArea -
                                kFrontOpenings - kBackOpenings;
// The door is left out because it has its own U-value; tests that need the area of all openings
// add House::DoorArea themselves.
constexpr double kWindowArea = 2 * House::FrontWindowArea + kBackOpenings;

// The further-failure phrases.
const QString kDraught = QStringLiteral("% of windows & doors draught stripped < 100%, ");
// Each phrase ends with a comma and a space, and the checks leave the last one in place. Expected
// texts can therefore be built by joining these constants in the order in which the checks report
// them.
const QString kPrimary = QStringLiteral("uninsulated primary, ");
const QString kFoam = QStringLiteral("factory tank insulation < 35mm, ");
const QString kJacket = QStringLiteral("jacket tank insulation < 112mm, ");

// The run values of a check called on its own: gas boiler records as the house's; the house's
// fuels are resolved as a run resolves them (after the test's changes to the house).
ComplianceRunValues GasBoilerRun(TSAP_V98_Dwelling& House, double Efficiency) {
    // Inside this function House is the dwelling passed in, not the namespace alias used
    // elsewhere. Fields not set below, such as the secondary system's codes and the controls'
    // efficiency adjustments, keep the defaults of ComplianceRunValues.
    ComplianceRunValues run;
    // This works on the dwelling, not on run. A fuel name changed after this call would leave the
    // check working with the fuels resolved earlier.
    ResolveRunFuels(House);
    // Group 1, sub-group 1 with gas leads to a minimum efficiency of 86 in the checks; tests that
    // need another rule overwrite these codes after the call.
    run.MainSystem.GroupCode = 1;
    run.MainSystem.SubGroupCode = 1;
    run.MainSystem.SystemCode = 2;
    run.MainSystem.FuelGroup = FuelGroups::id_Gas;
    run.MainSpaceEfficiency = Efficiency;
    // Control types 2 and 3 are both above 1, so neither the main nor the secondary heating is
    // reported as unacceptable unless a test lowers them.
    run.MainControls.ControlCode = 2;
    run.SecondControls.ControlCode = 3;
    return run;
}

} // namespace

// Follows one complete run through nearly all the check results, as the baseline from which the
// later tests depart one rule at a time.
TEST(Sap2005ComplianceChecks, TheHeatedHouse) {
    const auto house = CalculatedVariant(NamedVariant::Heated);
    const TSAP_V98_Dwelling& d = *house;
    EXPECT_TRUE(TestUser().messages().empty());

    // U-values: walls 0.28, roof 0.16, floor 0.22, windows 2.0 and a door of 3.0, all within
    // their worst-element limits; the openings' average (2.0 over the windows, 3.0 over the
    // door) is above 2.2.
    EXPECT_FALSE(d.ChecklistWallToHighV98 || d.ChecklistRoofToHighV98 ||
                 d.ChecklistFloorToHighV98 || d.ChecklistGlassToHighV98 ||
                 d.ChecklistCurtainWallToHighV98);
    // Areas are net of openings. The sums are built up element by element in floating point, hence
    // the small tolerance in place of an exact comparison.
    EXPECT_NEAR(d.TotalWallAreaForMaxUvalue, kNetWallArea, 1e-9);
    EXPECT_NEAR(d.TotalWallUAForMaxUvalue, kNetWallArea * House::WallU, 1e-9);
    EXPECT_NEAR(d.TotalRoofAreaForMaxUvalue, House::RoofArea, 1e-9);
    EXPECT_NEAR(d.TotalFloorAreaForMaxUvalue, House::GroundFloorArea, 1e-9);
    EXPECT_NEAR(d.TotalFloorUAForMaxUvalue, House::GroundFloorArea * House::GroundFloorU, 1e-9);
    // No element of this house is marked as a curtain wall, so nothing is ever added to this sum
    // and it can be compared exactly.
    EXPECT_DOUBLE_EQ(d.TotalCurtainWallAreaForMaxUvalue, 0);
    // The door counts as an opening here, with its own U-value, and it is what lifts the average:
    // the windows alone would stay at 2.0.
    const double glassUA = kWindowArea * House::WindowU + House::DoorArea * House::DoorU;
    EXPECT_NEAR(d.TotalGlassAreaForMaxUvalue, kWindowArea + House::DoorArea, 1e-9);
    EXPECT_NEAR(d.TotalGlassUAForMaxUvalue, glassUA, 1e-9);
    // Guards the next expectation. If the house's areas changed so that the average fell to 2.205
    // or less, the test would stop here and point to the house, not to the check.
    ASSERT_GT(glassUA / (kWindowArea + House::DoorArea), 2.2 + 0.005);
    EXPECT_TRUE(d.ChecklistAverageGlassToHighV98);
    EXPECT_FALSE(d.ChecklistAverageWallToHighV98 || d.ChecklistAverageRoofToHighV98 ||
                 d.ChecklistAverageFloorToHighV98 || d.ChecklistAverageCurtainWallToHighV98);

    // 80 % draught stripping is the one further failure.
    EXPECT_TRUE(d.OtherFail);
    // The exact text also proves that the store and heating phrases stayed out, as the whole
    // string would differ with any of them present.
    EXPECT_EQ(d.OtherFailStr, kDraught);
    EXPECT_FALSE(d.PrimeUnAcceptable);
    EXPECT_FALSE(d.SecondUnAcceptable);

    // A gas boiler of declared 90 % needs 86 %; the condensing gas fire (sub-group 1, a SAP code
    // with no rule) needs its own efficiency.
    EXPECT_DOUBLE_EQ(d.ChecklistPrimeBoilerEff, House::DeclaredSEDBUK);
    // The measured side is the declared 90, so the boiler passes with exactly 4 to spare; the
    // "more than four better" flag needs a strictly greater margin.
    EXPECT_DOUBLE_EQ(d.ChecklistPrimeMinBoilerEff, 86);
    EXPECT_FALSE(d.ChecklistPrimeBoilerFail);
    EXPECT_FALSE(d.CheckListBoilerMoreThanFourPercentBetter); // 86 is not below 90 - 4
    EXPECT_DOUBLE_EQ(d.ChecklistSecondBoilerEff, House::SecondTableEfficiency);
    // With no rule for the system the minimum equals the achieved efficiency, so such a heater
    // cannot fail.
    EXPECT_DOUBLE_EQ(d.ChecklistSecondMinBoilerEff, House::SecondTableEfficiency);
    EXPECT_FALSE(d.ChecklistSecondBoilerFail);
    EXPECT_FALSE(d.ChecklistSmokeyFail);
    EXPECT_FALSE(d.ChecklistSingleBurinerRangeCookerFail);

    // Measured q50 of 7 as designed; the calculation uses it.
    EXPECT_FALSE(d.CheckListPressureTestFail);
    // Both figures are checked because the checks write two separate fields, one for the
    // calculation and one for the SAP variant of it.
    EXPECT_DOUBLE_EQ(d.L50ToUseInCalculation, House::MeasuredQ50);
    EXPECT_DOUBLE_EQ(d.L50ToUseInCalculationSAP, House::MeasuredQ50);
    EXPECT_DOUBLE_EQ(d.NewMaxL50, 0);

    // A boiler-fed 150 litre cylinder with a thermostat, a timer and insulated primaries.
    const double V = House::CylinderVolume;
    // For 150 litres: 150^(2/3) is about 28.23, times 0.051 plus 0.2 gives 1.64, times 1.6 gives
    // about 2.62. The factor 1.6 belongs to a cylinder fed by a boiler that is not electric.
    EXPECT_NEAR(d.PermittedByDHCGCylinderLoss, (0.051 * std::pow(V, 2.0 / 3.0) + 0.2) * 1.6, 1e-9);
    // With no loss declared, the check takes the product of three worksheet boxes. They are filled
    // by the run, so this line has meaning only after RecalcV98.
    EXPECT_NEAR(d.ChecklistCylinderLoss, d.Box[43] * d.Box[44] * d.Box[128], 1e-9);
    EXPECT_GT(d.ChecklistCylinderLoss, 0);
    // The result is compared with the rule, not with a fixed true or false, so a change in the
    // worksheet's loss does not break the test while the comparison itself stays pinned.
    EXPECT_EQ(d.ChecklistCylinderLossFail,
              IsLessThan4dp(d.PermittedByDHCGCylinderLoss, d.ChecklistCylinderLoss));
    EXPECT_FALSE(d.CheckListInsulatedPrimaryFail || d.CheckListCylinderStatFail ||
                 d.CheckListNoIndTimeerForDHWFail || d.CheckListSolarHotWaterCylinderTooSmallFail);
    // Without solar panels there is no minimum volume, and a minimum of 0 cannot be missed.
    EXPECT_DOUBLE_EQ(d.CheckListMinSolarHotWaterCylinderSize, 0);
    EXPECT_EQ(d.CheckListSummerOverheatingFail, getOverheatingLikelihood(d.Tthreshold) == 4);
    EXPECT_EQ(d.ScotishPackage, 0); // England
}

// Each pair of rows straddles one limit. With a wall limit of 0.70 the tolerance reaches 0.705,
// which still passes, while 0.706 fails; the roof does the same around 0.35.
TEST(Sap2005ComplianceChecks, WorstElementLimitsAllowHalfAHundredth) {
    const struct {
        const char* element;
        double u;
        bool tooHigh;
    } rows[] = {
        {"Front wall", 0.705, false},
        {"Front wall", 0.706, true},
        {"Pitched roof, insulated at ceiling level", 0.355, false},
        {"Pitched roof, insulated at ceiling level", 0.356, true},
        {"Ground floor slab", 0.705, false},
        {"Ground floor slab", 0.706, true},
    };
    // A fresh house for each row keeps the U-value of one row from leaking into the next.
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        ElementNamed(*house, row.element).SetUvalue(row.u);
        house->RecalcV98(false, false, false);
        // The first letter of the description selects the flag: F for the front wall, P for the
        // pitched roof, anything else for the floor. A new row whose description starts with one
        // of these letters would be read against that letter's flag.
        const bool flag = row.element[0] == 'F'   ? house->ChecklistWallToHighV98
                          : row.element[0] == 'P' ? house->ChecklistRoofToHighV98
                                                  : house->ChecklistFloorToHighV98;
        EXPECT_EQ(flag, row.tooHigh) << row.element << " " << row.u;
    }
    // Openings: 3.3 plus half a hundredth.
    for (const auto& [u, tooHigh] : {std::pair{3.305, false}, std::pair{3.306, true}}) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        // The back wall is used because it has windows; changing one of them is enough, since the
        // worst-element flag looks at each opening and not at the average.
        FirstOpening(ElementNamed(*house, "Back wall")).SetGlassUvalue(u);
        house->RecalcV98(false, false, false);
        EXPECT_EQ(house->ChecklistGlassToHighV98, tooHigh) << u;
    }
}

TEST(Sap2005ComplianceChecks, CurtainWallsAndWallsNextToUnheatedSpace) {
    // A curtain wall has its own limits (2.2 for the element and its average) and sums; a wall
    // next to an unheated space is checked by its factored U-value.
    auto house = MakeNamedVariant(NamedVariant::Heated);
    // The reference stays in use across both runs below, so the test relies on RecalcV98 leaving
    // the house's elements in place.
    TElement& side = ElementNamed(*house, "Side wall");
    side.CurtainWall = true;
    // The only curtain wall is also its own average, so a single value of 2.205 tests both limits
    // at their upper edge.
    side.SetUvalue(2.205);
    TElement& back = ElementNamed(*house, "Back wall");
    // On its own 0.8 would exceed the worst-element limit of 0.70. The wall passes only if the
    // resistance of the unheated space is taken into account, which brings it to 0.571.
    back.SetUvalue(0.8);
    back.SetThermalResOfUnheatedSpace(0.5); // 1 / (1/0.8 + 0.5) = 0.571
    house->RecalcV98(false, false, false);
    EXPECT_FALSE(house->ChecklistCurtainWallToHighV98);
    EXPECT_FALSE(house->ChecklistAverageCurtainWallToHighV98);
    EXPECT_NEAR(house->TotalCurtainWallAreaForMaxUvalue, House::SideWallArea, 1e-9);
    // The area moves from the ordinary wall sum to this one; an element marked as a curtain wall
    // is counted in one of the two, not both.
    EXPECT_NEAR(house->TotalCurtainWallUAForMaxUvalue, House::SideWallArea * 2.205, 1e-9);
    EXPECT_FALSE(house->ChecklistWallToHighV98);
    const double backNet = House::BackWallArea - kBackOpenings;
    const double frontNet = House::FrontWallArea - kFrontOpenings;
    // The side wall is absent from this sum because it is now a curtain wall. The back wall enters
    // with the factored U-value, the same one used for its own limit.
    EXPECT_NEAR(house->TotalWallUAForMaxUvalue, frontNet * House::WallU + backNet / (1 / 0.8 + 0.5),
                1e-9);
    // (0.28 x 33.9 + 0.571 x 35.9) / 69.8 = 0.43 is above the average limit of 0.35.
    EXPECT_TRUE(house->ChecklistAverageWallToHighV98);

    // One thousandth more crosses both limits at once. Running the same house again also shows
    // that the flags are worked out anew in each run.
    side.SetUvalue(2.206);
    house->RecalcV98(false, false, false);
    EXPECT_TRUE(house->ChecklistCurtainWallToHighV98);
    EXPECT_TRUE(house->ChecklistAverageCurtainWallToHighV98);
}

// The same house is run for two countries with values chosen to lie between their limits, so the
// country alone decides the result.
TEST(Sap2005ComplianceChecks, AverageLimitsFollowTheCountry) {
    // Walls of 0.32 pass the average of 0.35 and fail Scotland's 0.30; a roof of 0.22 passes
    // 0.25 and fails 0.20.
    for (const Countries country : {Countries::id_England, Countries::id_Scotland}) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->Country = country;
        // All three walls get the same U-value, so their average is 0.32 whatever their areas are.
        for (const char* wall : {"Front wall", "Back wall", "Side wall"})
            ElementNamed(*house, wall).SetUvalue(0.32);
        ElementNamed(*house, "Pitched roof, insulated at ceiling level").SetUvalue(0.22);
        house->RecalcV98(false, false, false);
        const bool scotland = country == Countries::id_Scotland;
        EXPECT_EQ(house->ChecklistAverageWallToHighV98, scotland);
        EXPECT_EQ(house->ChecklistAverageRoofToHighV98, scotland);
        // The floor keeps its 0.22, which is within the average limit in both countries.
        EXPECT_FALSE(house->ChecklistAverageFloorToHighV98);
    }
}

// With no elements the total areas are 0, so there is no area to divide an average by. The flags
// must stay clear and not pick up the result of a division by zero.
TEST(Sap2005ComplianceChecks, NoElementsNoFailures) {
    auto house = MakeNamedVariant(NamedVariant::Heated);
    // The elements are removed before the only run, so no flag can be left over from an earlier
    // calculation.
    house->ClearElements();
    house->RecalcV98(false, false, false);
    for (const bool flag :
         {house->ChecklistWallToHighV98, house->ChecklistRoofToHighV98,
          house->ChecklistFloorToHighV98, house->ChecklistGlassToHighV98,
          house->ChecklistAverageWallToHighV98, house->ChecklistAverageRoofToHighV98,
          house->ChecklistAverageFloorToHighV98, house->ChecklistAverageGlassToHighV98,
          house->ChecklistAverageCurtainWallToHighV98})
        EXPECT_FALSE(flag);
    EXPECT_DOUBLE_EQ(house->TotalGlassAreaForMaxUvalue, 0);
}

// The rows vary one condition or several at a time to show which phrase each one adds, and that
// the phrases come in a fixed order: draught stripping, primary pipework, then tank insulation.
TEST(Sap2005ComplianceChecks, FurtherFailuresInTheirOrder) {
    // 99.99995 counts as 100, while 99.9 does not. Foam passes at 35 mm and fails at 34; a jacket
    // passes at 112 mm and fails at 111. The phrase kPrimary is expected for a missing cylinder
    // thermostat as well as for uninsulated pipework, whereas the two flags below tell these cases
    // apart.
    const struct {
        double draughtStripped;
        bool cylinderStat;
        bool insulatedPrimary;
        Jackets insulation;
        double thickness;
        QString phrases;
    } rows[] = {
        {99.99995, true, true, Jackets::id_Foam, 35, QString()},
        {99.9, true, true, Jackets::id_Foam, 35, kDraught},
        {99.9, false, true, Jackets::id_Foam, 34, kDraught + kPrimary + kFoam},
        {100, true, false, Jackets::id_Jacket, 111, kPrimary + kJacket},
        {100, true, true, Jackets::id_Jacket, 112, QString()},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->PercentDraughtStripped = row.draughtStripped;
        house->zCylinderStat = row.cylinderStat;
        house->InsulatedPrimary = row.insulatedPrimary;
        house->HotWaterTankInsulationType = row.insulation;
        house->HotWaterTankInsulationThickness = row.thickness;
        house->RecalcV98(false, false, false);
        EXPECT_EQ(house->OtherFailStr, row.phrases) << row.draughtStripped;
        // The flag and the text must agree: OtherFail is set exactly when at least one phrase was
        // added.
        EXPECT_EQ(house->OtherFail, !row.phrases.isEmpty());
        EXPECT_EQ(house->CheckListCylinderStatFail, !row.cylinderStat);
        EXPECT_EQ(house->CheckListInsulatedPrimaryFail, !row.insulatedPrimary);
    }

    // Without storage (a combination boiler) the store phrases do not apply.
    auto combi = MakeNamedVariant(NamedVariant::OilBoilerOn31March2007);
    // Full draught stripping removes the one phrase that would apply to this house too, which
    // leaves the text empty if the store phrases are skipped.
    combi->PercentDraughtStripped = 100;
    // A missing thermostat and 10 mm of insulation would both add phrases in a house with a
    // cylinder.
    combi->zCylinderStat = false;
    combi->HotWaterTankInsulationThickness = 10;
    combi->RecalcV98(false, false, false);
    EXPECT_EQ(combi->OtherFailStr, QString());
    EXPECT_FALSE(combi->CheckListCylinderStatFail);
    EXPECT_FALSE(combi->ChecklistCylinderLossFail);
    // No store means no permitted loss; the failure flag must stay clear even though the limit is
    // 0.
    EXPECT_DOUBLE_EQ(combi->PermittedByDHCGCylinderLoss, 0);
}

TEST(Sap2005ComplianceChecks, UnacceptableControls) {
    // Controls of type 1 or less with an efficiency adjustment are unacceptable; the secondary
    // ones count only with a secondary share of the heat, and never for an electric CPSU.
    const struct {
        int mainType;
        double mainEfficiency;
        int secondType;
        double secondEfficiency;
        double secondFraction;
        bool electricCpsu;
        bool prime, second;
        QString phrases;
    } rows[] = {
        {2, 0, 3, 0, 0.1, false, false, false, QString()},
        {1, 0, 3, 0, 0.1, false, false, false, QString()},
        {1, -5, 3, 0, 0.1, false, true, false, QStringLiteral("primary heating unacceptable, ")},
        {2, 0, 0, 3, 0.1, false, false, true, QStringLiteral("secondary heating unacceptable, ")},
        {2, 0, 0, 3, 0, false, false, true, QString()},
        {2, 0, 0, 3, 0.1, true, false, false, QString()},
        {0, 1, 1, 1, 0.2, false, true, true,
         QStringLiteral("primary heating unacceptable, secondary heating unacceptable, ")},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        // Keeps the draught stripping phrase out of the text, so the expected strings contain the
        // heating phrases alone.
        house->PercentDraughtStripped = 100;
        house->SecondFraction = row.secondFraction;
        // Built first as a plain gas boiler and then overwritten field by field, so that only the
        // controls differ from a house that passes.
        ComplianceRunValues run = GasBoilerRun(*house, 90);
        run.MainControls.ControlCode = row.mainType;
        run.MainControls.Efficiency = row.mainEfficiency;
        run.SecondControls.ControlCode = row.secondType;
        run.SecondControls.Efficiency = row.secondEfficiency;
        run.ElectricCpsu = row.electricCpsu;
        // Called directly because a row's combination of control type and adjustment need not
        // belong to a real control record.
        CheckComplianceV98(*house, run);
        EXPECT_EQ(house->PrimeUnAcceptable, row.prime);
        EXPECT_EQ(house->SecondUnAcceptable, row.second);
        EXPECT_EQ(house->OtherFailStr, row.phrases);
    }
}

// Whole runs, so the system codes and efficiencies here come from each variant's own heating and
// not from GasBoilerRun.
TEST(Sap2005ComplianceChecks, MainHeatingOfTheVariants) {
    // The oil boiler's declared efficiency must lie from 82 up to, but not including, 86: it
    // passes before the date, fails from that day on, and is at no time more than 4 better than
    // its minimum. Another figure outside that range would change the expected flags.
    const struct {
        NamedVariant variant;
        double efficiency, minimum;
        bool fail, fourPercentBetter, singleBurner;
    } rows[] = {
        // Oil before 31 March 2007 with combi hot water: 82; from that day 86.
        {NamedVariant::OilBoilerBefore31March2007, HouseVariants::OilBoilerSEDBUK, 82, false, false,
         false},
        {NamedVariant::OilBoilerOn31March2007, HouseVariants::OilBoilerSEDBUK, 86, true, false,
         false},
        // "1|9|2": 75 and a single burner.
        {NamedVariant::GasRangeCooker, ReferenceHeating::RangeCookerEfficiency, 75, true, false,
         true},
        // Anthracite auto feed "1|6|3": 70.
        {NamedVariant::Scotland, ReferenceHeating::AutoFeedBoilerEfficiency, 70, true, false,
         false},
    };
    for (const auto& row : rows) {
        const auto house = CalculatedVariant(row.variant);
        EXPECT_DOUBLE_EQ(house->ChecklistPrimeBoilerEff, row.efficiency);
        EXPECT_DOUBLE_EQ(house->ChecklistPrimeMinBoilerEff, row.minimum);
        EXPECT_EQ(house->ChecklistPrimeBoilerFail, row.fail);
        EXPECT_EQ(house->CheckListBoilerMoreThanFourPercentBetter, row.fourPercentBetter);
        EXPECT_EQ(house->ChecklistSingleBurinerRangeCookerFail, row.singleBurner);
    }
}

// Feeds system codes, fuel, country, hot water source and date straight into the check and reads
// back the minimum they select.
TEST(Sap2005ComplianceChecks, MinimumEfficiencyRules) {
    // The minimum replaces box 83 only where a rule applies.
    constexpr double kBox83 = 77;
    // The two moments lie two minutes apart around midnight. The limit therefore depends on the
    // calendar day: the last minute of 30 March still has the old minimum and the first of 31
    // March the new one.
    const auto before = QDateTime(QDate(2007, 3, 30), QTime(23, 59), QTimeZone::utc());
    const auto on = QDateTime(QDate(2007, 3, 31), QTime(0, 1), QTimeZone::utc());
    // Codes are group, sub-group and system. For an oil boiler before the date the minimum is 85,
    // or 82 in Northern Ireland or with combi hot water; from the date it is 86 in the rows for
    // both countries.
    const struct {
        int group, subGroup, code;
        FuelGroups fuel;
        Countries country;
        HotWaterSources water;
        QDateTime date;
        double minimum;
    } rows[] = {
        {1, 5, 4, FuelGroups::id_Oil, Countries::id_England, HotWaterSources::id_HotWaterTank,
         before, 85},
        {1, 5, 4, FuelGroups::id_Oil, Countries::id_NortherIreland,
         HotWaterSources::id_HotWaterTank, before, 82},
        {1, 5, 4, FuelGroups::id_Oil, Countries::id_NortherIreland,
         HotWaterSources::id_HotWaterTank, on, 86},
        {1, 10, 1, FuelGroups::id_Oil, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 6, 1, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         65},
        {1, 6, 5, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         63},
        {1, 6, 7, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         67},
        {1, 6, 10, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank,
         on, 60},
        {1, 6, 4, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         kBox83},
        // The rest of the solid fuel codes, and the gas range cookers 1 to 5.
        {1, 6, 3, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         70},
        {1, 6, 6, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         65},
        {1, 6, 8, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         65},
        {1, 6, 9, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         60},
        {1, 6, 11, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank,
         on, 65},
        {1, 6, 12, FuelGroups::id_Solid, Countries::id_England, HotWaterSources::id_HotWaterTank,
         on, kBox83},
        {1, 9, 1, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 9, 2, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 9, 3, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 9, 4, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 9, 5, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 1, 1, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         86},
        // Oil before the date: a combi boiler's hot water takes 82 in England too.
        {1, 5, 4, FuelGroups::id_Oil, Countries::id_England,
         HotWaterSources::id_HotWaterCombiBoiler, before, 82},
        {1, 5, 4, FuelGroups::id_Oil, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         86},
        {1, 7, 1, FuelGroups::id_Electric, Countries::id_England, HotWaterSources::id_HotWaterTank,
         on, kBox83},
        {1, 9, 6, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         75},
        {1, 9, 7, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         86},
        {3, 1, 1, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         76},
        {4, 1, 1, FuelGroups::id_Gas, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         58},
        {4, 4, 1, FuelGroups::id_Oil, Countries::id_England, HotWaterSources::id_HotWaterTank, on,
         60},
        {4, 3, 1, FuelGroups::id_Electric, Countries::id_England, HotWaterSources::id_HotWaterTank,
         on, kBox83},
        {2, 1, 1, FuelGroups::id_Electric, Countries::id_England, HotWaterSources::id_HotWaterTank,
         on, kBox83},
        // A record that was not found: codes 0, no rule.
        {0, 0, 0, FuelGroups::id_UndefinedFuelGroup, Countries::id_England,
         HotWaterSources::id_HotWaterTank, on, kBox83},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->Country = row.country;
        house->HotWaterSource = row.water;
        house->ApplicationDate = row.date;
        // Written directly into the worksheet, since no run comes before the check that would fill
        // this box.
        house->Box[83] = kBox83;
        // 80 lies between the minimums, so the table reaches both outcomes: 82, 85 and 86 fail,
        // and the rest pass.
        ComplianceRunValues run = GasBoilerRun(*house, 80);
        run.MainSystem.GroupCode = row.group;
        run.MainSystem.SubGroupCode = row.subGroup;
        run.MainSystem.SystemCode = row.code;
        run.MainSystem.FuelGroup = row.fuel;
        CheckComplianceV98(*house, run);
        EXPECT_DOUBLE_EQ(house->ChecklistPrimeMinBoilerEff, row.minimum)
            << row.group << "|" << row.subGroup << "|" << row.code;
        EXPECT_EQ(house->ChecklistPrimeBoilerFail, IsLessThan4dp(80, row.minimum));
        // The margin is strict. With 80 achieved, a minimum of 75 is below 76 and sets the flag,
        // while a minimum of exactly 76 does not.
        EXPECT_EQ(house->CheckListBoilerMoreThanFourPercentBetter,
                  IsLessThan4dp(row.minimum, 80 - 4));
    }
}

// Both cases are chosen by the name of the main heating's sub-group on the house, not by the codes
// in the run values, which remain those of a gas boiler.
TEST(Sap2005ComplianceChecks, MicroChpAndHeatPumps) {
    // Micro-CHP: both efficiencies are box 83 and the boiler never fails.
    auto chp = MakeNamedVariant(NamedVariant::Heated);
    chp->PrimeSubGroupName = QStringLiteral("micro-CHP");
    chp->Box[83] = 60;
    // The 20 passed in must not show up in the results: the achieved efficiency is taken from box
    // 83. Although 60 is below the gas boiler's minimum of 86, no failure is reported.
    CheckComplianceV98(*chp, GasBoilerRun(*chp, 20));
    EXPECT_DOUBLE_EQ(chp->ChecklistPrimeBoilerEff, 60);
    EXPECT_DOUBLE_EQ(chp->ChecklistPrimeMinBoilerEff, 86);
    EXPECT_FALSE(chp->ChecklistPrimeBoilerFail);

    // A gas-fired heat pump takes the rules of the other fuels: no rule for gas.
    auto heatPump = MakeNamedVariant(NamedVariant::Heated);
    heatPump->PrimeSubGroupName = QStringLiteral("Heat pumps");
    heatPump->Box[83] = 120;
    // The same run values give a boiler a minimum of 86. For the heat pump the minimum is box 83,
    // here equal to the achieved 120, so it passes without a margin.
    CheckComplianceV98(*heatPump, GasBoilerRun(*heatPump, 120));
    EXPECT_DOUBLE_EQ(heatPump->ChecklistPrimeMinBoilerEff, 120);
    EXPECT_FALSE(heatPump->ChecklistPrimeBoilerFail);
}

// The minimum depends on the secondary system's sub-group and code and, in sub-group 1, on whether
// the fuel is LPG.
TEST(Sap2005ComplianceChecks, SecondaryHeatingMinimums) {
    // LPG rows mostly ask for slightly more than mains gas, such as 60 against 58 for system 3,
    // and bottled LPG is treated like bulk LPG. Rows with a minimum of 55 match the efficiency
    // passed in below, so they cannot fail.
    const struct {
        int subGroup, code;
        const char* fuel;
        bool scottishSimplified;
        double minimum;
    } rows[] = {
        {1, 2, "Bulk LPG", false, 64},
        {1, 4, "Gas (mains)", false, 63},
        {1, 3, "Bulk LPG", false, 60},
        {1, 3, "Gas (mains)", false, 58},
        {1, 8, "Gas (mains)", false, 40},
        {1, 6, "Gas (mains)", false, 72},
        {1, 9, "Bulk LPG", false, 46},
        {1, 7, "Gas (mains)", false, 55},
        {2, 1, "House coal", false, 37},
        {2, 3, "Wood logs", false, 65},
        {2, 6, "Wood logs", false, 67},
        {2, 7, "Wood logs", false, 55},
        {4, 1, "Heating oil", false, 60},
        {3, 1, "Standard tariff", false, 55},
        // The rest of the table: sub-group 1 systems 2, 4, 5, 6, 8 and 9 for LPG and others,
        // sub-group 2 systems 2, 4 and 5.
        {1, 2, "Gas (mains)", false, 63},
        {1, 4, "Bulk LPG", false, 64},
        {1, 5, "Bulk LPG", false, 41},
        {1, 5, "Gas (mains)", false, 40},
        {1, 6, "Bulk LPG", false, 73},
        {1, 8, "Bulk LPG", false, 41},
        {1, 9, "Gas (mains)", false, 45},
        {1, 3, "Bottled LPG", false, 60},
        {2, 2, "House coal", false, 50},
        {2, 4, "Wood logs", false, 67},
        {2, 5, "Wood logs", false, 67},
        {4, 1, "Heating oil", true, 60},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        // Set before GasBoilerRun, because that call resolves the fuel from this name.
        house->SecondFuelName = QString::fromLatin1(row.fuel);
        house->Country = row.scottishSimplified ? Countries::id_Scotland : Countries::id_England;
        house->UseScotishSimplified = row.scottishSimplified;
        ComplianceRunValues run = GasBoilerRun(*house, 90);
        run.SecondSystem.GroupCode = 4;
        run.SecondSystem.SubGroupCode = row.subGroup;
        run.SecondSystem.SystemCode = row.code;
        // One achieved efficiency serves all rows: it lies among the minimums, so some rows fail
        // and others pass.
        run.SecondSpaceEfficiency = 55;
        CheckComplianceV98(*house, run);
        EXPECT_DOUBLE_EQ(house->ChecklistSecondBoilerEff, 55);
        EXPECT_DOUBLE_EQ(house->ChecklistSecondMinBoilerEff, row.minimum)
            << row.subGroup << " " << row.code;
        // Under the simplified Scottish method the minimum is still reported but missing it is no
        // failure: 60 against 55 fails in England and not there.
        EXPECT_EQ(house->ChecklistSecondBoilerFail, row.minimum > 55 && !row.scottishSimplified);
    }
}

// Either fuel is enough to fail: the rows put the offending one once on the main and otherwise on
// the secondary heating.
TEST(Sap2005ComplianceChecks, SmokeControl) {
    // House coal or a dual fuel appliance is not permitted in a smoke control area or where the
    // dwelling does not say; smokeless fuels are.
    const struct {
        const char* mainFuel;
        const char* secondFuel;
        int smokelessArea;
        bool fail;
    } rows[] = {
        {"Gas (mains)", "House coal", 2, true},
        {"Gas (mains)", "House coal", 0, true},
        {"Gas (mains)", "House coal", 1, false},
        {"Dual fuel appliance (anthracite & wood)", "Gas (mains)", 2, true},
        {"Anthracite", "Wood logs", 2, false},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->PrimeFuelName = QString::fromLatin1(row.mainFuel);
        house->SecondFuelName = QString::fromLatin1(row.secondFuel);
        house->IntSmokelessArea = row.smokelessArea;
        // The argument is evaluated before the check starts, so the fuel names set above are
        // resolved in time. The run values still say gas in every row, which shows that this check
        // reads the fuels from the house.
        CheckComplianceV98(*house, GasBoilerRun(*house, 90));
        EXPECT_EQ(house->ChecklistSmokeyFail, row.fail) << row.mainFuel << " " << row.secondFuel;
    }
}

// Compares the air permeability with its limit and also checks which figure is handed on to the
// calculation.
TEST(Sap2005ComplianceChecks, AirPermeability) {
    // The limit is 10, raised to 15 for a small development without pressure tests. Scotland's 15
    // applies only as designed; as built, 10.5 fails there too. A value equal to the limit passes.
    const struct {
        bool asDesigned;
        Countries country;
        bool smallDevelopment;
        double q50;
        bool fail;
    } rows[] = {
        {true, Countries::id_England, false, 10, false},
        {true, Countries::id_England, false, 10.5, true},
        {true, Countries::id_Scotland, false, 15, false},
        {true, Countries::id_Scotland, false, 15.5, true},
        {true, Countries::id_England, true, 15, false},
        {false, Countries::id_England, false, 10.5, true},
        {false, Countries::id_Scotland, false, 10.5, true},
        {false, Countries::id_England, true, 15, false},
        {false, Countries::id_England, true, 15.5, true},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->AsDesigned = row.asDesigned;
        house->Country = row.country;
        house->SmallDevelopmentNoPressureTesting = row.smallDevelopment;
        house->L50Value = row.q50;
        // A value other than 0 is planted so that the expectation below proves the check clears
        // this field itself.
        house->NewMaxL50 = 3;
        // 4 is used by no row as its q50, so it is clear afterwards whether the check overwrote
        // the two figures or left them alone.
        house->L50ToUseInCalculation = house->L50ToUseInCalculationSAP = 4;
        CheckComplianceV98(*house, GasBoilerRun(*house, 90));
        EXPECT_EQ(house->CheckListPressureTestFail, row.fail) << row.q50;
        EXPECT_DOUBLE_EQ(house->NewMaxL50, 0);
        // As designed the calculation takes the design figure; as built it keeps its own.
        EXPECT_DOUBLE_EQ(house->L50ToUseInCalculation, row.asDesigned ? row.q50 : 4);
        EXPECT_DOUBLE_EQ(house->L50ToUseInCalculationSAP, row.asDesigned ? row.q50 : 4);
    }

    // The same rule through a whole run, with the house set up as built in a small development.
    const auto asBuilt = CalculatedVariant(NamedVariant::AsBuiltSmallDevelopment);
    EXPECT_FALSE(asBuilt->CheckListPressureTestFail); // 12 is not above 15
}

// The permitted loss depends on the kind of store, its heater, the fuel and the volume; the rows
// take one combination for each branch.
TEST(Sap2005ComplianceChecks, CylinderLossPermitted) {
    // Base loss of a plain cylinder before its factor, about 1.64 for 150 litres. Repeating the
    // formula here keeps the expected values readable as base times factor.
    const auto standing = [](double V) { return 0.051 * std::pow(V, 2.0 / 3.0) + 0.2; };
    using S = HotWaterSources;
    using H = HotWaterHeatings;
    using C = CombiBoilerTypes;
    // Cylinders take 1.28 with an immersion heater or an electric main system and 1.6 otherwise.
    // Thermal stores, CPSUs and storage combis of the primary kind start from 2.8 at 120 litres
    // and change by 0.002 per litre: 180 litres give 2.92, or 2.482 for an electric CPSU, and 100
    // litres give 2.76. A cylinder with no heater defined has no permitted loss.
    const struct {
        S source;
        H heater;
        C combi;
        FuelGroups fuel;
        double V;
        double permitted;
    } rows[] = {
        {S::id_HotWaterTank, H::id_SingleElecImmersion, C::id_UndefinedCombiBoilerType,
         FuelGroups::id_Gas, 150, standing(150) * 1.28},
        {S::id_HotWaterTank, H::id_BoilerFeedz, C::id_UndefinedCombiBoilerType,
         FuelGroups::id_Electric, 150, standing(150) * 1.28},
        {S::id_HotWaterTank, H::id_BoilerFeedz, C::id_UndefinedCombiBoilerType, FuelGroups::id_Gas,
         150, standing(150) * 1.6},
        {S::id_HotWaterBoilerWithThermalStore, H::id_BoilerFeedz, C::id_UndefinedCombiBoilerType,
         FuelGroups::id_Gas, 120, 2.8},
        {S::id_HotWaterCPSU, H::id_BoilerFeedz, C::id_UndefinedCombiBoilerType, FuelGroups::id_Gas,
         180, 60 * 0.002 + 2.8},
        {S::id_HotWaterCPSU, H::id_UndefinedHotWaterHeating, C::id_UndefinedCombiBoilerType,
         FuelGroups::id_Electric, 180, (60 * 0.002 + 2.8) * 0.85},
        {S::id_HotWaterCombiBoiler, H::id_BoilerFeedz, C::id_CombiBoilerTypeStorageCombiPrim,
         FuelGroups::id_Gas, 100, -20 * 0.002 + 2.8},
        {S::id_HotWaterCombiBoiler, H::id_BoilerFeedz, C::id_CombiBoilerTypeStorageCombiSecond,
         FuelGroups::id_Gas, 100, standing(100) * 1.6},
        {S::id_HotWaterFromMicroCHPOrDBHeatPump, H::id_UndefinedHotWaterHeating,
         C::id_UndefinedCombiBoilerType, FuelGroups::id_Gas, 150, standing(150) * 1.6},
        {S::id_HotWaterTank, H::id_UndefinedHotWaterHeating, C::id_UndefinedCombiBoilerType,
         FuelGroups::id_Gas, 150, 0},
    };
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->HotWaterSource = row.source;
        house->TankHeater = row.heater;
        house->CombiBoilerType = row.combi;
        // The check reads the volume from this field, which is set by hand because no run comes
        // first.
        house->TankVolumeRealToUseInCalculation = row.V;
        ComplianceRunValues run = GasBoilerRun(*house, 90);
        // Replaces the gas that GasBoilerRun put in, since the fuel group of the main system
        // decides between the factors.
        run.MainSystem.FuelGroup = row.fuel;
        CheckComplianceV98(*house, run);
        EXPECT_NEAR(house->PermittedByDHCGCylinderLoss, row.permitted, 1e-12)
            << static_cast<int>(row.source) << " " << static_cast<int>(row.heater);
    }

    // A declared loss replaces the worksheet's.
    auto declared = MakeNamedVariant(NamedVariant::Heated);
    // The entered figure is used as it stands: no worksheet boxes or factors are applied, so the
    // result can be compared exactly.
    declared->ManuDeclaredHotWaterTankLossFactorUserEntered = 3.5;
    declared->RecalcV98(false, false, false);
    EXPECT_DOUBLE_EQ(declared->ChecklistCylinderLoss, 3.5);
    EXPECT_TRUE(declared->ChecklistCylinderLossFail); // above the 2.62 permitted for 150 litres
}

TEST(Sap2005ComplianceChecks, ThermalStore) {
    // A 120 litre store is permitted 2.8 kWh/day; without a declared loss its loss is the
    // worksheet's storage loss with the store factor of 1.22. It needs its own hot water timer.
    auto store = MakeNamedVariant(NamedVariant::ThermalStore);
    store->SeperateTimerForDHW = false;
    store->RecalcV98(false, false, false);
    EXPECT_NEAR(store->PermittedByDHCGCylinderLoss, 2.8, 1e-12);
    // Computed from the boxes this run has just filled, so it must stay after RecalcV98.
    const double loss = store->Box[43] * store->Box[44] * store->Box[128] * 1.22;
    // Without this check a loss of 0 would satisfy the comparison below and prove nothing.
    EXPECT_GT(loss, 0);
    EXPECT_NEAR(store->ChecklistCylinderLoss, loss, 1e-12);
    // The permitted loss is 2.8 because the store holds exactly 120 litres, the point where the
    // volume adds nothing.
    EXPECT_EQ(store->ChecklistCylinderLossFail, IsLessThan4dp(2.8, loss));
    EXPECT_TRUE(store->CheckListNoIndTimeerForDHWFail);

    // A cylinder heated by immersion needs no separate timer.
    auto immersion = MakeNamedVariant(NamedVariant::Heated);
    immersion->TankHeater = HotWaterHeatings::id_DualElecImmersion;
    // The timer and the primary insulation are both switched off to show that neither is asked of
    // a tank without a boiler circuit.
    immersion->SeperateTimerForDHW = false;
    immersion->InsulatedPrimary = false;
    // Needed for the permitted loss, because this house goes straight to the check without a run
    // to work out its volume.
    immersion->TankVolumeRealToUseInCalculation = House::CylinderVolume;
    CheckComplianceV98(*immersion, GasBoilerRun(*immersion, 90));
    EXPECT_FALSE(immersion->CheckListNoIndTimeerForDHWFail);
    EXPECT_FALSE(immersion->CheckListInsulatedPrimaryFail);
    EXPECT_NEAR(immersion->PermittedByDHCGCylinderLoss,
                (0.051 * std::pow(House::CylinderVolume, 2.0 / 3.0) + 0.2) * 1.28, 1e-12);
}

TEST(Sap2005ComplianceChecks, SolarStore) {
    // 3 m2 need 25 x 3 = 75 litres, no more than 0.8 of the daily use: min(75, 80) = 75.
    for (const auto& [effective, fail] : {std::pair{74.9, true}, std::pair{75.0, false}}) {
        auto house = MakeNamedVariant(NamedVariant::SolarPanels);
        // HBoxes[13] is the volume that the check compares with the minimum; it is planted here in
        // place of a calculated one.
        house->HBoxes[13] = effective;
        ComplianceRunValues run = GasBoilerRun(*house, 90);
        // 0.8 x 100 = 80 is above 75, so the panel area sets the minimum in this part of the test.
        run.DailyHotWaterUse = 100;
        CheckComplianceV98(*house, run);
        EXPECT_DOUBLE_EQ(house->CheckListMinSolarHotWaterCylinderSize, 75);
        EXPECT_EQ(house->CheckListSolarHotWaterCylinderTooSmallFail, fail);
    }
    // With a smaller daily use the share of it is the limit.
    auto small = MakeNamedVariant(NamedVariant::SolarPanels);
    ComplianceRunValues run = GasBoilerRun(*small, 90);
    // 0.8 x 60 = 48 is below the 75 that the panels ask for, so the smaller figure becomes the
    // minimum.
    run.DailyHotWaterUse = 60;
    CheckComplianceV98(*small, run);
    EXPECT_DOUBLE_EQ(small->CheckListMinSolarHotWaterCylinderSize, 48);

    // The whole run: the daily use of the house's 90 m2.
    const auto solar = CalculatedVariant(NamedVariant::SolarPanels);
    // The daily use comes from the same formula as in the calculation, for the floor area of two
    // storeys, so the test needs no fixed number.
    const double dailyUse = HotWaterEnergyV98(2 * House::StoreyArea).DailyHotWaterUse;
    const double minimum = std::min(25 * HouseVariants::SolarPanelArea, 0.8 * dailyUse);
    EXPECT_DOUBLE_EQ(solar->CheckListMinSolarHotWaterCylinderSize, minimum);
    // Shows that the run did fill the volume; an empty box would make the comparison below come
    // out as too small without testing anything.
    EXPECT_GT(solar->HBoxes[13], 0);
    EXPECT_EQ(solar->CheckListSolarHotWaterCylinderTooSmallFail, minimum > solar->HBoxes[13]);
}

// The flag is raised from 23.5 upwards, with the limit itself already failing. The last row is
// well above it and passes because the simplified Scottish method leaves this check out.
TEST(Sap2005ComplianceChecks, SummerOverheating) {
    const struct {
        double threshold;
        bool scottishSimplified;
        bool fail;
    } rows[] = {{23.49, false, false}, {23.5, false, true}, {25, true, false}};
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        // Planted directly, and the check is called without a run so that the value is not
        // calculated anew.
        house->Tthreshold = row.threshold;
        house->Country = row.scottishSimplified ? Countries::id_Scotland : Countries::id_England;
        house->UseScotishSimplified = row.scottishSimplified;
        CheckComplianceV98(*house, GasBoilerRun(*house, 90));
        EXPECT_EQ(house->CheckListSummerOverheatingFail, row.fail) << row.threshold;
    }
}

// The package number follows the main fuel of the house. The run values stay those of a gas boiler
// in each row, so they cannot be what selects it.
TEST(Sap2005ComplianceChecks, ScottishPackageOfTheMainFuel) {
    const struct {
        const char* fuel;
        int package;
    } rows[] = {{"Gas (mains)", 1}, {"Bulk LPG", 2}, {"Heating oil", 3}, {"Anthracite", 6}};
    for (const auto& row : rows) {
        auto house = MakeNamedVariant(NamedVariant::Scotland);
        // Must come before GasBoilerRun, which resolves the fuel from this name; otherwise each
        // row would see the variant's own fuel.
        house->PrimeFuelName = QString::fromLatin1(row.fuel);
        CheckComplianceV98(*house, GasBoilerRun(*house, 90));
        EXPECT_EQ(house->ScotishPackage, row.package) << row.fuel;
    }
    // Outside Scotland the package is left as it is.
    auto english = MakeNamedVariant(NamedVariant::Heated);
    // 3 is the package of heating oil, not of this house's gas, so a check that wrongly assigned a
    // package would replace it and be noticed.
    english->ScotishPackage = 3;
    CheckComplianceV98(*english, GasBoilerRun(*english, 90));
    EXPECT_EQ(english->ScotishPackage, 3);
}

TEST(Sap2005ComplianceChecks, OnlyTheActualDwellingIsChecked) {
    // The house fails its draught stripping; its target and ratings dwellings run no checks.
    const auto house = CalculatedVariant(NamedVariant::Heated);
    // Proves that the checks ran and found something on the actual dwelling. Without it, clear
    // flags on the other two could simply mean that there was nothing to report.
    ASSERT_TRUE(house->OtherFail);
    // Plain pointers to dwellings the house owns, valid as long as the house lives; the test
    // relies on both existing after the run.
    for (const TSAP_V98_Dwelling* sub :
         {house->TargetSAP_V98_Dwelling2.get(), house->RattingsSAP_V98_Dwelling.get()}) {
        EXPECT_FALSE(sub->OtherFail);
        EXPECT_TRUE(sub->OtherFailStr.isEmpty());
        // The sums and the minimum are filled even when everything passes, so a plain 0 shows that
        // the checks did not run, not that they ran without a failure.
        EXPECT_DOUBLE_EQ(sub->TotalWallAreaForMaxUvalue, 0);
        EXPECT_DOUBLE_EQ(sub->ChecklistPrimeMinBoilerEff, 0);
    }
}

TEST(Sap2005ComplianceChecks, OKFailOfAnElementGroup) {
    // Average and worst-element limits of groups 1 to 10, each allowing half a hundredth.
    const struct {
        int group;
        double average, worst;
        const char* result;
    } rows[] = {
        {1, 0.165, 0.355, "OK"}, {1, 0.166, 0.2, "Fail"}, {1, 0.16, 0.356, "Fail"},
        {2, 0.305, 0.705, "OK"}, {2, 0.306, 0.7, "Fail"}, {2, 0.3, 0.706, "Fail"},
        {3, 0.22, 0.7, "OK"},    {4, 0.225, 0.7, "OK"},   {5, 0.16, 0.35, "OK"},
        {8, 1.805, 3.305, "OK"}, {8, 1.8, 3.306, "Fail"}, {9, -0.995, -0.995, "OK"},
        {9, 0, 0, "Fail"},       {10, 0.16, 0.35, "OK"},
    };
    for (const auto& row : rows) {
        auto house = MakeTwoStoreyHouse();
        // The two figures travel by different routes: the worst element is read from this array,
        // indexed by the group number itself, while the average is passed as an argument. The
        // array must be filled before the call; no run is needed.
        house->AchievedElementsV1[row.group] = row.worst;
        EXPECT_EQ(house->getOKFailStrForElement(row.average, row.group), QLatin1String(row.result))
            << row.group << " " << row.average << " " << row.worst;
    }
}
