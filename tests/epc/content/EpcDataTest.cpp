// The EPC data of a SAP 2009 dwelling: the usefulness rules of the four measures, the runs of
// FillEPCData on variants of the shared house at 9.90, its record, and its inputs put back on
// every way out.

#include "epc/content/EpcData.h"

#include "core/CoreGlobals.h"
#include "epc/content/EpcImprovements.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/EpcContentSeam.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "tests/epc/content/EpcImprovementRunFixture.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <functional>
#include <stdexcept>

namespace {

// The house's costs and ratings are the worksheet's; these tests compare them among themselves.
using Check = std::function<void(const TSAP_V99_Dwelling&)>;

// One modified house: change is applied to a fresh house before FillEPCData, check looks at the
// results afterwards, and what labels a failure.
struct Variant {
    const char* what;
    std::function<void(TSAP_V99_Dwelling&)> change;
    Check check;
};

// Each measure books its saving on top of the ones before it, so the sum is the whole fall in
// running cost; a measure that is not useful adds 0.
double SumOfSavings(const TSAP_V99_Dwelling& d) {
    return d.AnnualCostSaving_101 + d.AnnualCostSaving_102 + d.AnnualCostSaving_103 +
           d.AnnualCostSaving_104;
}

// Holds what FillEPCData has to put back as one value, so that a single comparison through the
// defaulted operator covers the inputs, the stored values and the country.
struct Inputs {
    TSAP_V98_DwellingInputs inputs;
    WorksheetValueStore values;
    Countries country;
    bool operator==(const Inputs&) const = default;
};

Inputs InputsOf(const TSAP_V99_Dwelling& d) {
    // The dwelling is given twice because inputs and values each take the part of it that their
    // own type holds.
    return {d, d, d.Country};
}

// A feature table that stops the work with an exception on its Nth call.
class FailingContent final : public EpcContentSeam {
public:
    // Calls are counted from 1, so an N of 0 never stops anything.
    explicit FailingContent(int N) : m_n(N) {}
    void FillEPCDescriptionTable(TSAP_V99_Dwelling&) override {
        // The count goes on after the exception, so calls after the Nth pass again.
        if (++m_calls == m_n)
            throw std::runtime_error("stopped");
    }

private:
    int m_n;
    int m_calls = 0;
};

} // namespace

TEST(EpcMeasureRules, UsefulnessAtTheirThresholds) {
    // Solar water heating must add more than 0.95 beyond the 0.005 tolerance; a turbine 0.95
    // less that tolerance, and only to a dwelling without one.
    struct Row {
        const char* what;
        bool useful;
        bool expected;
    };
    // The rows sit close to each limit. A solar gain must exceed 0.955, so 0.955 fails and 0.96
    // passes; the turbine's limit is 0.945, so 0.946 passes and 0.94 fails. Lighting is a fraction
    // and must be below 0.75, photovoltaics below 1 kWp.
    const Row rows[] = {
        {"lighting at 74 %", LowEnergyLightingUseful(0.74), true},
        {"lighting at 75 %", LowEnergyLightingUseful(0.75), false},
        {"solar gain 0.95", SolarWaterHeatingUseful(60.95, 60), false},
        {"solar gain 0.955", SolarWaterHeatingUseful(60.955, 60), false},
        {"solar gain 0.96", SolarWaterHeatingUseful(60.96, 60), true},
        {"no photovoltaics", PhotovoltaicsUseful(0), true},
        {"0.99 kWp", PhotovoltaicsUseful(0.99), true},
        {"1 kWp", PhotovoltaicsUseful(1), false},
        {"turbine gain 0.946", WindTurbineUseful(60.946, 60, 0), true},
        {"turbine gain 0.94", WindTurbineUseful(60.94, 60, 0), false},
        {"turbine gain 2 beside one", WindTurbineUseful(62, 60, 1), false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.useful, row.expected) << row.what;
}

// Every variant is checked twice: by its own function, then by the rules in the loop that hold for
// all variants. A new variant has to satisfy both.
TEST_F(EpcImprovementRun, FillEPCDataOnVariantsOfTheHouse) {
    const Variant variants[] = {
        {"lighting at 75 %: not useful, its potential costs the current ones",
         [](TSAP_V99_Dwelling&) {},
         [](const TSAP_V99_Dwelling& d) {
             // 75 % is not below the limit, so measure 101 is not useful. Its potential costs must
             // then equal the current ones exactly instead of staying at zero.
             EXPECT_FALSE(d.LEL_UsefullImprovement_101);
             EXPECT_EQ(d.AnnualCostSaving_101, 0);
             EXPECT_TRUE(d.IndicativeCost_101.isEmpty());
             EXPECT_EQ(d.AnnualHeatingCostPotential_101, d.AnnualHeatingCostCurrent);
             EXPECT_EQ(d.AnnualLightingCostPotential_101, d.AnnualLightingCostCurrent);
             EXPECT_EQ(d.AnnualHotWaterCostPotential_101, d.AnnualHotWaterCostCurrent);
             EXPECT_DOUBLE_EQ(d.ImprovedSAPValue_101, d.BaseSAPValue);
             // Photovoltaics added to a dwelling without them are always useful.
             EXPECT_TRUE(d.PhotovoltaicsUsefullImprovement_103);
             EXPECT_GT(d.ImprovedSAPValue_103, d.ImprovedSAPValue_102);
         }},
        {"half the outlets low-energy: useful, six outlets to change",
         [](TSAP_V99_Dwelling& d) {
             // The number of outlets and the fraction are separate inputs and have to agree: 6
             // low-energy outlets at 0.5 means 12 in all, which leaves 6 to be priced.
             d.SetAI(IntValue::LowEnergyLightingOutlets, 6);
             d.LowEnergyLightingFraction = 0.5;
         },
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_TRUE(d.LEL_UsefullImprovement_101);
             EXPECT_GT(d.ImprovedSAPValue_101, d.BaseSAPValue);
             EXPECT_GT(d.AnnualCostSaving_101, 0);
             EXPECT_EQ(d.IndicativeCost_101, QStringLiteral("£90.00")); // 6 x £15
             EXPECT_LT(d.AnnualLightingCostPotential_101, d.AnnualLightingCostCurrent);
         }},
        {"a flat: measure 101 only",
         [](TSAP_V99_Dwelling& d) { d.HouseType = QStringLiteral("Mid-floor flat"); },
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_NE(d.ImprovedSAPValue_101, 0);
             for (EpcMeasure m : {EpcMeasure::SolarWaterHeating, EpcMeasure::Photovoltaics,
                                  EpcMeasure::WindTurbine}) {
                 // ResultsOf needs a dwelling that is not const. The cast is valid because d
                 // refers to the non-const house created in the loop below.
                 const EpcMeasureResults r = ResultsOf(const_cast<TSAP_V99_Dwelling&>(d), m);
                 EXPECT_EQ(r.ImprovedSAPValue, 0) << static_cast<int>(m);
                 EXPECT_EQ(r.ImprovedEIValue, 0) << static_cast<int>(m);
                 EXPECT_FALSE(r.Useful) << static_cast<int>(m);
             }
             // The omitted measures do not advance the progress, so it ends short of 18 although
             // the maximum stays 18 for a flat too.
             const auto& progress = TestUser().progressWindows().back();
             EXPECT_LT(progress.lastPosition, 18);
             EXPECT_FALSE(progress.messages.contains(QStringLiteral("PV Improvement")));
         }},
        {"solar water heating already: measure 102 takes 101's SAP value",
         [](TSAP_V99_Dwelling& d) {
             SetStandardSolarSystem(d);
             // Set after the standard system, so that the area is 4 whatever that system brings
             // with it.
             d.SolarPannelArea = 4;
         },
         [](const TSAP_V99_Dwelling& d) {
             // A skipped measure passes on the SAP value of the one before, so that the next
             // measure has a rating to be compared with. The EI value is not passed on and stays
             // 0.
             EXPECT_EQ(d.ImprovedSAPValue_102, d.ImprovedSAPValue_101);
             EXPECT_EQ(d.ImprovedEIValue_102, 0);
             EXPECT_FALSE(d.SolarWaterHeatingUsefullImprovement_102);
             EXPECT_EQ(d.AnnualCostSaving_102, 0);
         }},
        {"photovoltaics already: measure 103 takes 102's SAP value",
         [](TSAP_V99_Dwelling& d) {
             SetStandardPhotovoltaics(d);
             // 1.5 lies above the limit of 1 kWp, so the dwelling counts as having photovoltaics
             // already.
             d.PhotovoltaicsPeakkW = 1.5;
         },
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.ImprovedSAPValue_103, d.ImprovedSAPValue_102);
             EXPECT_EQ(d.ImprovedEIValue_103, 0);
             EXPECT_FALSE(d.PhotovoltaicsUsefullImprovement_103);
             EXPECT_EQ(d.AnnualCostSaving_103, 0);
         }},
        {"a turbine already: measure 104 takes 103's SAP value",
         [](TSAP_V99_Dwelling& d) { SetWindTurbine(d, 2, 2); },
         [](const TSAP_V99_Dwelling& d) {
             EXPECT_EQ(d.ImprovedSAPValue_104, d.ImprovedSAPValue_103);
             EXPECT_EQ(d.ImprovedEIValue_104, 0);
             EXPECT_FALSE(d.WindTurbineUsefullImprovement_104);
             EXPECT_EQ(d.AnnualCostSaving_104, 0);
         }},
    };
    for (const Variant& variant : variants) {
        SCOPED_TRACE(variant.what);
        auto house = House2009();
        variant.change(*house);
        FillEPCData(*house, false);
        const TSAP_V99_Dwelling& d = *house;
        variant.check(d);

        // Every flag is its rule over the ratings the runs stored; a measure not useful books
        // nothing.
        const bool house_ = IsHouseOrBungalow(d.HouseType);
        if (house_ && d.SolarPannelArea == 0) {
            EXPECT_EQ(d.SolarWaterHeatingUsefullImprovement_102,
                      SolarWaterHeatingUseful(d.ImprovedSAPValue_102, d.ImprovedSAPValue_101));
        }
        if (house_ && d.WindTurbines_NumberOfTurbines == 0) {
            EXPECT_EQ(d.WindTurbineUsefullImprovement_104,
                      WindTurbineUseful(d.ImprovedSAPValue_104, d.ImprovedSAPValue_103, 0));
        }
        for (EpcMeasure m : kEpcMeasures) {
            const EpcMeasureResults r = ResultsOf(*house, m);
            // Comparing the two conditions makes this work both ways: a useful measure must have a
            // cost text, and one that is not useful must have none.
            EXPECT_EQ(r.IndicativeCost.isEmpty(), !r.Useful) << static_cast<int>(m);
            if (!r.Useful) {
                EXPECT_EQ(r.AnnualCostSaving, 0) << static_cast<int>(m);
            }
        }

        // The progress: one step per stage, the window closed at the end.
        const auto& progress = TestUser().progressWindows().back();
        EXPECT_EQ(progress.maximum, 18);
        // Each step shows one message, so the two numbers agree even for a flat, which stops
        // before 18.
        EXPECT_EQ(progress.lastPosition, progress.messages.size());
        EXPECT_EQ(progress.messages.front(), QStringLiteral("Initialization"));
        EXPECT_EQ(progress.messages.back(), QStringLiteral("Transfering"));
        EXPECT_TRUE(progress.closed);
    }
}

// Reaches the final cost by a second route: the current total less all savings must equal the cost
// of a house that got the useful measures by hand and was then calculated with all of them at
// once.
TEST_F(EpcImprovementRun, SavingsAreSuccessiveAgainstTheRunningTotal) {
    auto house = House2009();
    FillEPCData(*house, false);
    const TSAP_V99_Dwelling& d = *house;

    // The house with the useful measures applied by hand, priced as FillEPCData prices.
    auto improved = House2009();
    improved->RecalcV99(false, true, true, false, true, false, 0);
    // Saved before any measure is applied, because SetUpSolarStore is given the inputs as they
    // were without the solar system.
    const SavedDwellingInputs entered = SavedDwellingInputs::Of(*improved);
    // Lighting is never improved by hand below and photovoltaics always are, so both outcomes are
    // asserted. Otherwise the two costs would belong to different houses.
    ASSERT_FALSE(d.LEL_UsefullImprovement_101);
    if (d.SolarWaterHeatingUsefullImprovement_102) {
        SetStandardSolarSystem(*improved);
        SetUpSolarStore(*improved, entered.Inputs, false);
    }
    ASSERT_TRUE(d.PhotovoltaicsUsefullImprovement_103);
    SetStandardPhotovoltaics(*improved);
    if (d.WindTurbineUsefullImprovement_104)
        SetWindTurbine(*improved, 2, 2);
    improved->RecalcV99(false, true, true, false, true, false, 0);
    const double after = EPCTotalRunningCost(*improved->RattingsSAP_V99_Dwelling, *improved);

    // The savings come from a chain of subtractions and are summed again, so a tiny rounding
    // difference is allowed.
    EXPECT_NEAR(d.AnnualTotalCostCurrent - SumOfSavings(d), after, 1e-9);
    // Rules out the trivial case in which nothing is saved and both sides are simply the current
    // cost.
    EXPECT_GT(d.AnnualCostSaving_103, 0);
}

TEST_F(EpcImprovementRun, TheRecordTakesTheResultsAndTheUsersSettings) {
    auto house = House2009();
    house->WindTurbineTerrainType = 2; // rural: the turbine is worth its cost
    // Both values are set beforehand and must come through: 123 has to survive in the record
    // itself, and 7 has to pass from the dwelling to the record.
    house->DynamicEPCRecord.EnergyDeliveredCurrent = 123;
    house->NITypicalNewBuild = 7;
    FillEPCData(*house, false);
    const TSAP_V99_Dwelling& d = *house;
    const EPCRecord& e = d.DynamicEPCRecord;

    EXPECT_EQ(e.EnergyDeliveredCurrent, 123);
    EXPECT_EQ(e.NITypicalNewBuild, 7);
    EXPECT_EQ(e.BaseSAPValue, d.BaseSAPValue);
    EXPECT_EQ(e.ImprovedSAPValue_103, d.ImprovedSAPValue_103);
    EXPECT_EQ(e.IndicativeCost_103, QStringLiteral("£5,000.00 - £8,000.00"));
    // The turbine by the EPC data's own code and cost table.
    EXPECT_EQ(e.IndicativeCost_104, QStringLiteral("£1,500.00 - £4,000.00"));
    EXPECT_EQ(e.PhotovoltaicsUsefullImprovement_103, d.PhotovoltaicsUsefullImprovement_103);
    EXPECT_EQ(e.AnnualHeatingCostCurrent, d.AnnualHeatingCostCurrent);
    EXPECT_EQ(e.HouseType, d.HouseType);
    EXPECT_EQ(e.BuildingProjectStrs, d.BuildingProjectStrs);
    // The user's renewables, not the measures'.
    EXPECT_EQ(e.PhotovoltaicsPeakkW, 0);
    EXPECT_EQ(e.SolarPannelArea, 0);
    EXPECT_EQ(e.WindTurbines_NumberOfTurbines, 0);
    EXPECT_EQ(e.GlobalPrimeHeatingSystemSystemCode, d.GlobalPrimeHeatingSystem.SystemCode);
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(e.Page3TableCol2Strs[static_cast<std::size_t>(row)], d.Page3TableCol2Strs[row]);
        EXPECT_EQ(e.Page3TableCol3Strs[static_cast<std::size_t>(row)], d.Page3TableCol3Strs[row]);
    }
    // Two empty tables would also match in the loop above, so one entry must hold text.
    EXPECT_FALSE(e.Page3TableCol2Strs[0].isEmpty());
    // The renewable heat incentive figures of the heat incentive run.
    EXPECT_GT(e.RHI_SpaceHeating, 0);
    EXPECT_GT(e.RHI_WaterHeating, 0);
}

TEST_F(EpcImprovementRun, FillEPCDataPutsEveryInputBack) {
    // This house gets the same calculation but no EPC data. It shows the results the other one
    // must have again afterwards, since putting back the inputs alone would leave the figures of
    // the last run with measures.
    auto plain = House2009();
    plain->RecalcV99(false, false, false, false, false, false, 0);

    auto house = House2009();
    house->RecalcV99(false, false, false, false, false, false, 0);
    // Taken after the calculation, so that any difference found later comes from FillEPCData.
    const Inputs before = InputsOf(*house);
    gCore.GlobalSuppressMessages = true; // a caller that had messages off keeps them off
    FillEPCData(*house, false);
    EXPECT_TRUE(gCore.GlobalSuppressMessages);
    EXPECT_TRUE(InputsOf(*house) == before);
    EXPECT_EQ(house->Box, plain->Box);
    EXPECT_EQ(house->getV99SAPvalue(), plain->getV99SAPvalue());

    // A run in the middle that stops with an exception: after the first measure, after the
    // measures and in the closing runs.
    for (int failingRun : {4, 9, 13}) {
        SCOPED_TRACE(failingRun);
        auto stopped = House2009();
        stopped->RecalcV99(false, false, false, false, false, false, 0);
        const Inputs entered = InputsOf(*stopped);
        // The first half of the test left this on. Starting from false here shows that the
        // caller's own value comes back, not a fixed one.
        gCore.GlobalSuppressMessages = false;
        // Installed after the calculation above, so that run is not counted: 4 means the fourth
        // call made from within FillEPCData.
        gSap2012.EpcContent = std::make_shared<FailingContent>(failingRun);
        EXPECT_THROW(FillEPCData(*stopped, false), std::runtime_error);
        EXPECT_FALSE(gCore.GlobalSuppressMessages);
        // The exception skips the normal end of the function, so the inputs must be put back on
        // that path as well.
        EXPECT_TRUE(InputsOf(*stopped) == entered);
        EXPECT_TRUE(TestUser().progressWindows().back().closed);
    }
}
