// The sub-dwellings an actual SAP 2009/2012 dwelling copies itself into and calculates after its
// compliance checks: their set-ups, which of them a run calculates, the results taken back and the
// checks on them.

#include "sap2012/worksheet/SubDwellingRuns.h"
#include "core/CoreGlobals.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/EpcContentSeam.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace SemiDetachedHouse2012;

// The hand-worked figures below rest on this area: 96 m2 gives the fabric dwelling 3 extract fans,
// and the EI rating divides emissions by 96 + 45 = 141.
constexpr double kFloorArea = 2 * StoreyArea; // 96 m2

// The openings of the dwelling, in element and glazing order.
std::vector<TGlassElementV98*> OpeningsOf(const TSAP_V99_Dwelling& d) {
    // The pointers lead into the dwelling's own openings, so writing through them changes the
    // dwelling, and they must not be used after it is gone.
    std::vector<TGlassElementV98*> openings;
    const ElementList& elements = *d.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        // An element may have no glass collection, so the pointer is tested before each count is
        // read.
        const TElement& element = *elements.object(e);
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i)
            openings.push_back(element.GlassCollection->object(i)->v98());
    }
    return openings;
}

// A full run as the getters start it, but never stopped early.
void RunInFull(TSAP_V99_Dwelling& d, bool RatingsOnly = false) {
    // Only the fifth argument varies between callers; the others are the same for every test that
    // uses this helper.
    d.RecalcV99(true, false, false, false, RatingsOnly, false, 0);
}

// Records which dwelling kinds the worksheet asks for EPC content; the description table sets
// the dwelling's own tank flag and project texts as the EPC library does, never its record.
struct RecordingEpcContent final : EpcContentSeam {
    // Kept in call order, so comparing the whole list checks the sequence of the calls as well as
    // the dwelling kinds.
    std::vector<std::pair<const char*, V98SAPTypes>> Calls;
    void FillEPCDescriptionTable(TSAP_V99_Dwelling& Dwelling) override {
        Calls.emplace_back("description", Dwelling.V98SAPType);
        Dwelling.EPCHasHotWaterTank = true;
        Dwelling.BuildingProjectStrs[0] = QStringLiteral("from the table");
    }
    // Leaves the dwelling untouched, so any change in the record has to come from the description
    // table and the worksheet's handling of it.
    void CalcEPCRecommendations(TSAP_V99_Dwelling& Dwelling) override {
        Calls.emplace_back("recommendations", Dwelling.V98SAPType);
    }
};

} // namespace

// The fake writes only to the dwelling it is handed, which is the ratings one. The actual
// dwelling's record can therefore show the tank flag and text only if the worksheet carries them
// over, and this is what recordTaken expects for 992 and rules out for 991.
TEST(SubDwellingRuns, EpcContentOfTheRatingsAndImprovedDwellings) {
    using K = V98SAPTypes;
    using Calls = std::vector<std::pair<const char*, V98SAPTypes>>;
    struct Row {
        int version;
        bool automation;
        Calls calls;
        bool recordTaken;
    };
    const Row rows[] = {
        {992,
         false,
         {{"description", K::Ratings_V98SAPTypes},
          {"recommendations", K::ImprovedDwelling_V98SAPType},
          {"recommendations", K::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType}},
         true},
        // The automation object has no EPC figures of the improved dwelling.
        {992,
         true,
         {{"description", K::Ratings_V98SAPTypes},
          {"recommendations", K::ImprovedDwelling_V98SAPType}},
         true},
        // SAP 2009 does not take the ratings dwelling's EPC record.
        {991,
         false,
         {{"description", K::Ratings_V98SAPTypes},
          {"recommendations", K::ImprovedDwelling_V98SAPType},
          {"recommendations", K::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType}},
         false},
    };
    for (const Row& row : rows) {
        auto content = std::make_shared<RecordingEpcContent>();
        // The seam is global and shares ownership with the local pointer, so the test can still
        // read the recorded calls after the run. A new recorder for each row keeps earlier calls
        // out of the comparison.
        gSap2012.EpcContent = content;
        // Set before the run options are built from the program state below. It is assigned for
        // each row, so the automation row's mode does not carry over into the SAP 2009 row.
        gCore.GlobalRunningAsMode =
            row.automation ? RunningAsModes::id_ComObject : RunningAsModes::idDefaultMode;
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(row.version);
        d->NeedsRecalc = false;
        // Calls the sub-dwelling stage alone, without the actual dwelling's own worksheet before
        // it.
        Sap2012WorksheetTestAccess::SubDwellingRuns(*d, Sap2012RunFlags{},
                                                    Sap2012RunOptions::FromProgramState());
        EXPECT_EQ(content->Calls, row.calls) << row.version << " " << row.automation;
        EXPECT_EQ(d->DynamicEPCRecord.EPCHasHotWaterTank, row.recordTaken) << row.version;
        EXPECT_EQ(d->DynamicEPCRecord.BuildingProjectStrs[0] == QStringLiteral("from the table"),
                  row.recordTaken)
            << row.version;
    }
}

// Figures are cut, not rounded, to whole hundredths: 45.679 counts as 4567 and passes against
// 45.67, where rounding would give 4568 and a failure. Equal hundredths pass.
TEST(SubDwellingRuns, FabricEnergyEfficiencyCheckByVersionAndCountryOnWholeHundredths) {
    struct Row {
        int version;
        Countries country;
        double target, actual;
        bool fails;
    };
    // The last three rows exceed the target by 10 and still pass, because the check does not apply
    // to Scotland or to versions 991 and 990. The Wales and Northern Ireland rows fail by a single
    // hundredth.
    const Row rows[] = {
        // 4567 against 4567: the thousandth does not count.
        {992, Countries::id_England, 45.67, 45.679, false},
        {992, Countries::id_England, 45.67, 45.68, true},
        // 0.29 x 100 is 28.999... in binary: the target is 29 hundredths, so 29 passes.
        {992, Countries::id_England, 0.29, 0.291, false},
        {992, Countries::id_Wales, 40, 40.01, true},
        {992, Countries::id_NortherIreland, 40, 40.01, true},
        {992, Countries::id_Scotland, 40, 50, false},
        {991, Countries::id_England, 40, 50, false},
        {990, Countries::id_England, 40, 50, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FabricEnergyEfficiencyFails(row.version, row.country, row.target, row.actual),
                  row.fails)
            << row.version << " " << row.target << " " << row.actual;
}

// Unlike the fabric efficiency check, this one rounds to two decimals: 20.006 becomes 20.01 and is
// above 20.00, while cutting would have made them equal. Equal printed figures, including two
// zeros, are not above.
TEST(SubDwellingRuns, DerAboveTerOnTheFiguresAsPrinted) {
    struct Row {
        double der, ter;
        bool above;
    };
    const Row rows[] = {
        {20.01, 20.00, true},
        {20.00, 20.00, false},
        {19.99, 20.00, false},
        // Prints as 20.00: not above.
        {20.004, 20.00, false},
        // Prints as 20.01.
        {20.006, 20.00, true},
        {0, 0, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DerAboveTer(row.der, row.ter), row.above) << row.der << " " << row.ter;
}

TEST(SubDwellingRuns, FabricDwellingFansByFloorArea) {
    // A limit belongs to the lower band: exactly 70 m2 still gives 2 fans and exactly 100 m2 still
    // gives 3, while anything over moves up by one.
    const std::pair<double, int> rows[] = {{40, 2}, {70, 2}, {70.01, 3}, {100, 3}, {100.5, 4}};
    for (const auto& [area, fans] : rows)
        EXPECT_EQ(FabricDwellingExtractFans(area), fans) << area;
}

TEST(SubDwellingRuns, ChecklistCIFailIsTheSameWhateverAnomalyLinesAreHeld) {
    // Scotland under SAP 2009: the TER is Target_Ch + zTarget_Cl = 20.
    struct Row {
        double der;
        bool fails;
    };
    // Against a TER of 20, 20.004 passes because it prints as 20.00; 20.01 is the smallest printed
    // figure that fails.
    const Row rows[] = {{20.01, true}, {20.004, false}, {19.99, false}};
    for (const bool linesHeld : {false, true}) {
        for (const Row& row : rows) {
            // The anomaly list is global and outlives the dwelling, so it is emptied before each
            // case; otherwise lines from an earlier case would blur the difference between the two
            // halves of the test.
            gSapLookups.GlobalAnomalyList.clear();
            if (linesHeld)
                gSapLookups.GlobalAnomalyList.add(
                    QStringLiteral("7|of the dwelling checked before"));
            auto d = MakeSemiDetachedHouse2012();
            d->SetSAPVersion(991);
            d->Country = Countries::id_Scotland;
            d->NeedsRecalc = false;
            d->Target_Ch = 15;
            d->zTarget_Cl = 5;
            // The DER is put in directly instead of being calculated, so that the row can sit
            // right at the rounding edge.
            Sap2005DwellingResultsAccess::SetResults(*d, 0, row.der);
            Sap2012WorksheetTestAccess::SubDwellingRuns(*d);
            EXPECT_EQ(d->ChecklistCIFail, row.fails) << row.der << " lines held " << linesHeld;
        }
    }
}

// Gives the actual dwelling values that the set-up has to replace, so that a setting merely copied
// across shows up as a failure. Only the set-up is called; nothing is calculated.
TEST(SubDwellingRuns, FabricDwellingSetUp) {
    auto actual = MakeSemiDetachedHouse2012();
    actual->TotalFloorArea = kFloorArea;
    actual->L50ToUseInCalculation = 3;
    actual->L50ToUseInCalculationSAP = PressureTestQ50;
    actual->SetAB(BoolValue::TwoMainHeatingSystems, true);
    actual->SetAB(BoolValue::BothMainSystemsHeatWholeHouse, true);
    actual->SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    // Only the group is set here. The empty sub-group, type and fuel names expected of the fabric
    // dwelling have to follow from the set-up.
    actual->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    actual->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    actual->NumberOfFans = 6;
    actual->SetAI(IntValue::PassiveStackVentilators, 2);
    actual->LowEnergyLightingFraction = 0.75;
    actual->SetAR(RealValue::CooledFraction, 0.4);
    std::vector<TGlassElementV98*> openings = OpeningsOf(*actual);
    // Stops the test here if the house has changed, since the index used below and the expected
    // counts depend on this number.
    ASSERT_EQ(static_cast<int>(openings.size()), OpeningCount);
    // Every window, rooflight and the door with none or very little overshading, one with
    // significant overshading.
    for (TGlassElementV98* opening : openings)
        opening->Overshading = 3;
    // The codes run from more to less shading: 1 is significant, 2 average and 3 very little.
    // Capping at average therefore turns 3 into 2 and must leave 1 alone.
    openings[1]->Overshading = 1;

    // The fabric dwelling belongs to the actual one, and the set-up fills that existing object.
    TSAP_V99_Dwelling& fabric = *actual->FabricSAP_V99_Dwelling;
    SetUpFabricDwelling(*actual, fabric);

    EXPECT_EQ(fabric.L50ToUseInCalculation, PressureTestQ50);
    EXPECT_FALSE(fabric.getAB(BoolValue::TwoMainHeatingSystems));
    EXPECT_FALSE(fabric.getAB(BoolValue::BothMainSystemsHeatWholeHouse));
    EXPECT_FALSE(fabric.getAB(BoolValue::HotWaterFromSecondMainSystem));
    EXPECT_EQ(fabric.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_TRUE(fabric.SecondSubGroupName.isEmpty());
    EXPECT_TRUE(fabric.SecondTypeName.isEmpty());
    EXPECT_TRUE(fabric.SecondFuelName.isEmpty());
    // The heat recovery system gives way to natural ventilation. The 6 fans entered are replaced
    // by the number for the floor area, and the 2 passive stacks are dropped.
    EXPECT_EQ(fabric.VentType, BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans);
    EXPECT_EQ(fabric.NumberOfFans, 3); // 96 m2: more than 70, at most 100
    EXPECT_EQ(fabric.getAI(IntValue::PassiveStackVentilators), 0);
    // Low energy lighting and the cooled fraction go to the whole dwelling, whatever was entered:
    // 0.75 and 0.4 both become 1.
    EXPECT_EQ(fabric.LowEnergyLightingFraction, 1.0);
    EXPECT_EQ(fabric.getAR(RealValue::CooledFraction), 1.0);
    // Collected afresh from the fabric dwelling, because the earlier list still points at the
    // actual dwelling's openings, which must keep their values.
    const std::vector<TGlassElementV98*> copied = OpeningsOf(fabric);
    ASSERT_EQ(copied.size(), openings.size());
    const auto withOvershading = [&copied](int Overshading) {
        return std::count_if(copied.begin(), copied.end(), [Overshading](const auto* opening) {
            return opening->Overshading == Overshading;
        });
    };
    // Windows and rooflights capped at average, the significant one kept; the house's solid
    // door lets no sun in and keeps its overshading.
    EXPECT_EQ(withOvershading(2), OpeningCount - 2);
    EXPECT_EQ(withOvershading(1), 1);
    // Must hold before the search below, whose result is dereferenced without a test for the end
    // of the list.
    ASSERT_EQ(withOvershading(3), 1);
    const auto kept = std::find_if(copied.begin(), copied.end(),
                                   [](const auto* opening) { return opening->Overshading == 3; });
    EXPECT_FALSE(IsGlazedOpening((*kept)->getWindowRooflightDoorElement(), true));
    // The actual dwelling's own openings stay as entered.
    EXPECT_EQ(openings[0]->Overshading, 3);
}

TEST(SubDwellingRuns, RatingsAndImprovedDwellingsTakeTheSAPAirPermeabilityAndKeepASecondary) {
    auto actual = MakeSemiDetachedHouse2012();
    actual->L50ToUseInCalculation = 3;
    actual->L50ToUseInCalculationSAP = PressureTestQ50;
    // Both passes fill the same ratings dwelling. The second finds the secondary names and
    // elements of the first still in it, so the set-up has to clear the names when the group is
    // undefined.
    for (const bool withSecondary : {true, false}) {
        if (!withSecondary)
            actual->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        TSAP_V99_Dwelling& ratings = *actual->RattingsSAP_V99_Dwelling;
        SetUpRatingsDwelling(*actual, ratings);
        EXPECT_EQ(ratings.L50ToUseInCalculation, PressureTestQ50);
        EXPECT_EQ(ratings.SecondHeatingGroup, actual->SecondHeatingGroup) << withSecondary;
        EXPECT_EQ(ratings.SecondTypeName.isEmpty(), !withSecondary);
        // Still the house's own count after the second pass, so elements are replaced and not
        // added to those already held.
        EXPECT_EQ(ratings.ElementCollection->count(), ElementCount);
    }
}

// The two switches cut different runs: the automation object drops the heat demand and EPC
// dwellings, a ratings-only run drops the fabric one. The ratings and improved dwellings are
// calculated in each mode.
TEST(SubDwellingRuns, WhatARunCalculatesByMode) {
    struct Row {
        const char* what;
        bool automation, ratingsOnly;
        bool heatDemandAndEPCRuns, fabricRuns;
    };
    const Row rows[] = {
        {"interactive", false, false, true, true},
        {"automation object", true, false, false, true},
        {"ratings only", false, true, true, false},
    };
    for (const Row& row : rows) {
        gCore.GlobalRunningAsMode =
            row.automation ? RunningAsModes::id_ComObject : RunningAsModes::idDefaultMode;
        auto d = MakeSemiDetachedHouse2012();
        // Recognisable earlier results: if the heat demand dwelling is not run they must survive
        // unchanged, neither zeroed nor overwritten.
        constexpr double earlierSpace = 1234.5, earlierWater = 2345.5;
        d->RHI_SpaceHeating = earlierSpace;
        d->RHI_WaterHeating = earlierWater;
        RunInFull(*d, row.ratingsOnly);

        // A sub-dwelling that ran has the house's floor area; one that did not has none.
        const auto ran = [](const TSAP_V99_Dwelling* sub) { return sub->TotalFloorArea > 0; };
        const TSAP_V99_Dwelling& heat = *d->zHeatDemandSAP_V99_Dwelling;
        EXPECT_EQ(ran(&heat), row.heatDemandAndEPCRuns) << row.what;
        EXPECT_EQ(ran(d->zEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get()), row.heatDemandAndEPCRuns)
            << row.what;
        EXPECT_EQ(ran(d->ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get()),
                  row.heatDemandAndEPCRuns)
            << row.what;
        EXPECT_TRUE(ran(d->RattingsSAP_V99_Dwelling.get())) << row.what;
        EXPECT_TRUE(ran(d->ImprovedDwellingSAP_V99_Dwelling.get())) << row.what;
        EXPECT_EQ(ran(d->FabricSAP_V99_Dwelling.get()), row.fabricRuns) << row.what;

        if (row.heatDemandAndEPCRuns) {
            // Checked first, because the equality that follows would also hold if both figures
            // were 0.
            EXPECT_GT(heat.Box[98], 0) << row.what;
            EXPECT_EQ(d->RHI_SpaceHeating, heat.Box[98]) << row.what;
            // Water heating is the year's total of two monthly rows, the main output and the
            // summer immersion, so leaving out either would understate it.
            EXPECT_DOUBLE_EQ(d->RHI_WaterHeating,
                             SumOfMonths(heat.Monthly.Box64) +
                                 SumOfMonths(heat.Monthly.Box64SummerImmersion))
                << row.what;
        } else {
            EXPECT_EQ(d->RHI_SpaceHeating, earlierSpace) << row.what;
            EXPECT_EQ(d->RHI_WaterHeating, earlierWater) << row.what;
        }
        if (row.fabricRuns) {
            EXPECT_GT(d->ActualFEE, 0) << row.what;
            EXPECT_EQ(d->ActualFEE, d->FabricSAP_V99_Dwelling->Box[109]) << row.what;
            // Against the target of the notional dwelling's run.
            EXPECT_GT(d->TFEE, 0) << row.what;
            // The expected flag is worked out with the same rule from the stored target and
            // result, so this checks that the run uses those two figures, not whether this house
            // passes.
            EXPECT_EQ(d->ChecklistFEEFail,
                      FabricEnergyEfficiencyFails(SAPVersion, d->Country, d->TFEE, d->ActualFEE))
                << row.what;
        }
        // A ratings-only run has no zero-carbon figures and no Code level.
        if (row.ratingsOnly) {
            EXPECT_EQ(d->ZCBoxes, (IndexedArray<double, 1, 8>{})) << row.what;
            // -1 stands for no level; 0 would not do here.
            EXPECT_EQ(d->getAI(IntValue::CSHLevel), -1) << row.what;
        }
    }
}

// With the target met, -500 goes back into (373), (376) falls from 800 to 300, (272) from 2000 to
// 1500, and (273) becomes 1500 / 96 = 15.625. The SAP 2009 row meets its target too, yet its boxes
// stay put, so the version alone decides there.
TEST(SubDwellingRuns, NegativeCommunityEmissionsCountOnlyWhenTheTargetFabricEfficiencyIsMet) {
    // Box (272) 2000 kg a year with a scheme whose emissions before zeroing are -500 kg; (373)
    // was set to 0 by the emissions.
    constexpr double emissions = 2000, beforeZeroing = -500, box376 = 800;
    struct Row {
        const char* what;
        int version;
        bool targetMet;
        double box373, box272;
    };
    const Row rows[] = {
        {"target met", 992, true, beforeZeroing, emissions + beforeZeroing},
        {"target not met", 992, false, 0, emissions},
        {"SAP 2009", 991, true, 0, emissions},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(row.version);
        d->NeedsRecalc = false;
        d->TotalFloorArea = kFloorArea;
        d->Box[272] = emissions;
        d->Box[273] = emissions / kFloorArea;
        d->Box[373] = 0;
        d->Box[376] = box376;
        // The DER result is kept apart from box (273), so both start from the same figure and both
        // are checked after the run.
        Sap2005DwellingResultsAccess::SetResults(*d, 0, emissions / kFloorArea);
        d->SpaceAndWaterEmmsionBeforeZeroing = beforeZeroing;
        // The fabric dwelling's efficiency is well above 0 and below 1000.
        d->TFEE = row.targetMet ? 1000 : 0;
        // The fabric dwelling has to be calculated within this stage before the emissions are
        // decided, because its efficiency is what gets compared with the target set above.
        Sap2012WorksheetTestAccess::SubDwellingRuns(*d);
        EXPECT_EQ(d->Box[373], row.box373) << row.what;
        EXPECT_EQ(d->Box[376], box376 + row.box373) << row.what;
        EXPECT_EQ(d->Box[272], row.box272) << row.what;
        EXPECT_DOUBLE_EQ(d->Box[273], row.box272 / kFloorArea) << row.what;
        EXPECT_DOUBLE_EQ(d->getDCER(), row.box272 / kFloorArea) << row.what;
    }
}

// Here the negative emissions come back without any target efficiency being set. They are added
// before the rating is worked out, so CF already reflects them: 1410 - 705 = 705, and 705 / 141 =
// 5, which gives 93.3.
TEST(SubDwellingRuns, CalcEIRatingRestoresTheCommunityEmissions) {
    struct Row {
        double box272, beforeZeroing, ei;
    };
    // CF = (272) / (96 + 45) = (272) / 141.
    const Row rows[] = {
        // (272) 1410 - 705 = 705: CF 5, EI = 100 - 1.34 x 5.
        {1410, -705, 100 - 1.34 * 5},
        // 4230 - 141 = 4089: CF 29, EI = 200 - 95 log10(29).
        {4230, -141, 200 - 95 * std::log10(29.0)},
        // Exactly 28.3 takes the logarithmic formula.
        {28.3 * 141 + 100, -100, 200 - 95 * std::log10(28.3)},
    };
    for (const Row& row : rows) {
        auto d = MakeEmptyDwellingAtVersion(992);
        d->TotalFloorArea = kFloorArea;
        d->Box[272] = row.box272;
        d->Box[376] = 50;
        d->SpaceAndWaterEmmsionBeforeZeroing = row.beforeZeroing;
        Sap2012WorksheetTestAccess::CalcEIRating(*d);
        const double box272 = row.box272 + row.beforeZeroing;
        EXPECT_EQ(d->Box[373], row.beforeZeroing);
        // The sum is not held at zero: the first row leaves 50 - 705 = -655 in the box.
        EXPECT_EQ(d->Box[376], 50 + row.beforeZeroing);
        EXPECT_DOUBLE_EQ(d->Box[272], box272);
        EXPECT_DOUBLE_EQ(d->Box[273], box272 / kFloorArea);
        EXPECT_DOUBLE_EQ(d->kgOfCO2PerYearPerm2, box272 / kFloorArea);
        // Box (272) is in kg, hence the division by 1000: 705 kg is 0.705 tonnes.
        EXPECT_DOUBLE_EQ(d->TonnesOfCO2PerYear, box272 / 1000);
        // The tolerance has to be tight: at a CF of 28.3 the straight-line and logarithmic
        // formulas differ by only about 0.002, so a loose one would not show which was used.
        EXPECT_NEAR(d->getEIValue(), row.ei, 1e-9) << row.box272;
    }
}
