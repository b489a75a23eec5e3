// The EPC data of a SAP 2005 dwelling: the fabric rows and low and zero carbon sources, the
// measures on a scripted worksheet whose figures follow from the measures in place, and the runs
// of FillEPCDataV98 on the shared SAP 2005 house with its inputs and country put back.

#include "epc/content/EpcDataV98.h"

#include "core/CoreGlobals.h"
#include "epc/content/EpcFeatureTableV98.h"
#include "epc/content/EpcImprovements.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/texts/SapCertificateTexts.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

QString Word(int n) {
    return EfficiencyRatingWords[static_cast<std::size_t>(n)].toString();
}

struct Inputs {
    TSAP_V98_DwellingInputs inputs;
    Countries country;
    bool operator==(const Inputs&) const = default;
};

Inputs InputsOf(const TSAP_V98_Dwelling& d) {
    return {d, d.Country};
}

// A worksheet of a few lines: the SAP value is 50 plus the points of each measure in place, the
// costs (pounds a year) fall with low-energy lighting and solar water heating and are 10 % higher
// at EPC prices, and the photovoltaics and the turbine are worth their values.
struct ScriptedWorksheet {
    double lightingPoints = 1, solarPoints = 2, pvPoints = 3, windPoints = 2;
    double pvValue = 40, windValue = 25;
    // The run that stops the work with an exception, counting from 1; 0 for none.
    int failAt = 0;
    std::vector<Countries> countries;

    static double PriceFactor(EpcRunV98 Run) { return Run == EpcRunV98::Price ? 1.1 : 1; }
    static double Costs(const TSAP_V98_Dwelling& d, EpcRunV98 Run) {
        return (400 + (d.LowEnergyLightingFraction >= 1 ? 40 : 60) +
                (d.SolarPannelArea > 0 ? 80 : 120)) *
               PriceFactor(Run);
    }

    void operator()(TSAP_V98_Dwelling& d, EpcRunV98 Run) {
        countries.push_back(d.Country);
        if (static_cast<int>(countries.size()) == failAt)
            throw std::runtime_error("stopped");
        const double sap = 50 + (d.LowEnergyLightingFraction >= 1 ? lightingPoints : 0) +
                           (d.SolarPannelArea > 0 ? solarPoints : 0) +
                           (d.PhotovoltaicsPeakkW > 0 ? pvPoints : 0) +
                           (d.WindTurbines_NumberOfTurbines > 0 ? windPoints : 0);
        Sap2005DwellingResultsAccess::SetResults(d, sap, 20);
        Sap2005DwellingResultsAccess::SetEIValue(d, sap - 5);
        const double f = PriceFactor(Run);
        d.AnnualHeatingCost = 400 * f;
        d.AnnualLightingCost = (d.LowEnergyLightingFraction >= 1 ? 40 : 60) * f;
        d.AnnualHotwaterCost = (d.SolarPannelArea > 0 ? 80 : 120) * f;
        d.MicroCHPFuelSoldBackCostPerYear = 0;
        d.PVCostSaved = d.PhotovoltaicsPeakkW > 0 ? pvValue * f : 0;
        d.EWindCost = d.WindTurbines_NumberOfTurbines > 0 ? windValue * f : 0;
        d.TotalPrimaryEnergyPerm2 = 200 - sap;
        d.TonnesOfCO2PerYear = (200 - sap) / 50;
    }

    EpcRecalcV98 Recalc() {
        return [this](TSAP_V98_Dwelling& d, EpcRunV98 Run) { (*this)(d, Run); };
    }
};

} // namespace

TEST(EpcDataV98Rules, FabricRatingsAtTheirEdges) {
    const struct {
        const char* what;
        int rating;
        int expected;
    } rows[] = {
        {"walls 0.29", WallRatingV98(0.29), 5},
        {"walls 0.294", WallRatingV98(0.294), 5},
        {"walls 0.296 (within the tolerance of 0.3)", WallRatingV98(0.296), 4},
        {"walls 0.3", WallRatingV98(0.3), 4},
        {"walls 0.6", WallRatingV98(0.6), 4},
        {"walls 0.61", WallRatingV98(0.61), 3},
        {"walls 1.6", WallRatingV98(1.6), 2},
        {"walls 1.61", WallRatingV98(1.61), 1},
        {"roof 0.14", RoofRatingV98(0.14), 5},
        {"roof 0.15", RoofRatingV98(0.15), 4},
        {"roof 0.5", RoofRatingV98(0.5), 3},
        {"roof 1.01", RoofRatingV98(1.01), 1},
        {"floor 0.2001", FloorRatingV98(0.2001), 5},
        {"floor 0.2002", FloorRatingV98(0.2002), 4},
        {"floor 0.45", FloorRatingV98(0.45), 3},
        {"floor 0.7001", FloorRatingV98(0.7001), 2},
        {"floor 0.71", FloorRatingV98(0.71), 1},
        {"windows 1.69", WindowRatingV98(1.69), 5},
        {"windows 1.698 (within the tolerance of 1.7)", WindowRatingV98(1.698), 4},
        {"windows 1.7", WindowRatingV98(1.7), 4},
        {"windows 2.51", WindowRatingV98(2.51), 3},
        {"windows 4.4", WindowRatingV98(4.4), 2},
        {"windows 4.41", WindowRatingV98(4.41), 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.rating, row.expected) << row.what;
}

TEST(EpcDataV98Rules, GlazingDescriptions) {
    const struct {
        double single, dbl, triple, u;
        const char* expected;
    } rows[] = {
        {100, 0, 0, 4.8, "Single glazed|Gwydrau sengl"},
        {0, 100, 0, 2, "Fully double glazed|Gwydrau dwbl llawn"},
        {0, 100, 0, 1.6, "High performance glazing|Ffenestri perfformiad uchel"},
        {0, 0, 100, 1.8, "Fully triple glazed|Gwydrau triphlyg llawn"},
        {0, 50, 50, 1.6, "Multiple glazing throughout|Gwydrau lluosog ym mhobman"},
        {20, 40, 40, 2, "Single and multiple glazing|Rhai gwydrau lluosog"},
        {50, 50, 0, 3, "Partial double glazing|Gwydrau dwbl rhannol"},
        {50, 0, 50, 3, "Partial triple glazing|Gwydrau triphlyg rhannol"},
        // Single and secondary glazing (the other 50 %): secondary glazing has no text here.
        {50, 0, 0, 3.5, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(GlazingDescriptionV98(row.single, row.dbl, row.triple, row.u),
                  QString::fromUtf8(row.expected));
    }
}

TEST(EpcDataV98Rules, UsefulFromTheirSapGains) {
    EXPECT_TRUE(SapGainReaches(60.445, 60, 0.45)) << "lighting from 0.445";
    EXPECT_FALSE(SapGainReaches(60.444, 60, 0.45));
    EXPECT_TRUE(SapGainReaches(60.945, 60, 0.95)) << "the others from 0.945";
    EXPECT_FALSE(SapGainReaches(60.944, 60, 0.95));
}

TEST(EpcDataV98Rules, LowAndZeroCarbonSources) {
    using F = V98FuelIDs;
    const auto name = [](F Fuel) { return FuelNameByFuelID(Fuel); };
    const struct {
        const char* what;
        std::function<void(TSAP_V98_Dwelling&)> set;
        const char* expected;
    } rows[] = {
        {"none", [](TSAP_V98_Dwelling&) {}, ""},
        {"community biomass boilers and biomass CHP",
         [&](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.PrimeFuelName = name(F::id_HeatFromBoilersBiomass_V98FuelID);
             d.CHPFuelName = name(F::id_HeatFromBoilersBiomass_V98FuelID);
             d.Geothermal = true;
         },
         "Biomass community heating for some of heat generation^3|Gwres cymunedol biomas ar gyfer "
         "peth o'r gwres^3¬Community heating - heat from biomass or biogas^2|Community heating - "
         "heat from biomass or biogas^2¬Geothermal^5|Ffynhonnell wres geothermol^5¬"},
        {"community with a biomass second boiler and CHP",
         [&](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.PrimeFuelName = name(F::id_HeatFromBoilersGas_V98FuelID);
             d.PrimSpaceHeating2FuelName = name(F::id_HeatFromBoilersBiomass_V98FuelID);
             d.CHPFuelName = name(F::id_HeatFromCHP_V98FuelID);
         },
         "Community heating - heat from CHP^6|Community heating - heat from CHP^6¬"},
        {"community heat pump",
         [&](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.CHPFuelName = name(F::id_HeatFromHeatPump_V98FuelID);
         },
         "Community heat pump^13|Pwmp gwres cymunedol^13¬"},
        {"wood boiler, wood stove, hot water from a biomass community scheme",
         [&](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
             d.PrimeFuelName = name(F::id_BulkWoodPellets_V98FuelID);
             d.SecondFuelName = name(F::id_WoodChips_V98FuelID);
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyComunityHeatFuelz = name(F::id_HeatFromBoilersBiogas_V98FuelID);
             d.DHWOnlyComunityHeatIsCHPz = true;
         },
         "Biomass main heating^1|Prif wres biomas^1¬Biomass community heating for some of heat "
         "generation^3|Gwres cymunedol biomas^3¬Combined heat and power^6|Gwres a phŵer "
         "cyfun^6¬Biomass secondary heating^4|Gwres eilaidd biomas^4¬"},
        {"air source heat pump with solar, photovoltaics and a turbine",
         [&](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_WarmAir;
             d.GlobalPrimeHeatingSystem.GroupCode = 3;
             d.GlobalPrimeHeatingSystem.SubGroupCode = 5;
             d.GlobalPrimeHeatingSystem.SystemCode = 6;
             d.SolarPannelArea = 3;
             d.PhotovoltaicsPeakkW = 1;
             d.WindTurbines_NumberOfTurbines = 1;
         },
         "Air source heat pump^9|Pwmp gwres sy\u2019n tarddu yn yr awyr^9¬Solar water "
         "heating^10|Gwresogi drwy ynni'r haul^10¬Solar photovoltaics^11|Ffotofoltäeg ynni'r "
         "haul^11¬Wind turbine^12|Tyrbin gwynt^12¬"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        d.zLowOrZeroCarbonEnergySources = QStringLiteral("an earlier list¬");
        row.set(d);
        FillEPCDescriptionTableV98(d, d.Country);
        EXPECT_EQ(d.zLowOrZeroCarbonEnergySources, QString::fromUtf8(row.expected));
    }
    // The SAP 2005 list takes an entry again.
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    AddLowOrZeroCarbonSourceV98(d, QStringLiteral("A^1|B^1"));
    AddLowOrZeroCarbonSourceV98(d, QStringLiteral("A^1|B^1"));
    EXPECT_EQ(d.zLowOrZeroCarbonEnergySources, QStringLiteral("A^1|B^1¬A^1|B^1¬"));
}

TEST(EpcDataV98Measures, EachUsefulMeasureSavesItsOwnCostsAndElectricity) {
    ScriptedWorksheet worksheet;
    const auto house = MakeTwoStoreyHouse();
    FillEPCDataV98(*house, worksheet.Recalc());
    const double T = (400 + 60 + 120) * 1.1;
    EXPECT_DOUBLE_EQ(house->AnnualTotalCostCurrent, T);
    EXPECT_DOUBLE_EQ(house->BaseSAPValue, 50);
    EXPECT_TRUE(house->LEL_UsefullImprovement_101);
    EXPECT_TRUE(house->SolarWaterHeatingUsefullImprovement_102);
    EXPECT_TRUE(house->PhotovoltaicsUsefullImprovement_103);
    EXPECT_TRUE(house->WindTurbineUsefullImprovement_104);
    // Each on top of the ones before.
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_101, 51);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_102, 53);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_103, 56);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_104, 58);
    EXPECT_DOUBLE_EQ(house->ImprovedEIValue_104, 53);
    // Lighting and solar water heating by their costs at EPC prices, the photovoltaics and the
    // turbine by the value of their electricity.
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_101, 20 * 1.1);
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_102, 40 * 1.1);
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_103, worksheet.pvValue * 1.1);
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_104, worksheet.windValue * 1.1);
    EXPECT_DOUBLE_EQ(house->AnnualLightingCostPotential_101, 40 * 1.1);
    EXPECT_DOUBLE_EQ(house->PotentailAnnualEnergyUse_101, 200 - 51);
    // The record holds them; the dwelling has its own settings and figures again.
    EXPECT_DOUBLE_EQ(house->DynamicEPCRecord.AnnualCostSaving_104, house->AnnualCostSaving_104);
    EXPECT_DOUBLE_EQ(house->DynamicEPCRecord.ImprovedSAPValue_103, 56);
    EXPECT_DOUBLE_EQ(house->LowEnergyLightingFraction, 0);
    EXPECT_DOUBLE_EQ(house->SolarPannelArea, 0);
    EXPECT_DOUBLE_EQ(house->getV98SAPvalue(), 50);
}

TEST(EpcDataV98Measures, MeasuresBelowTheirGainsAreLeftOut) {
    ScriptedWorksheet worksheet;
    worksheet.lightingPoints = 0.44;
    worksheet.solarPoints = 0.94;
    worksheet.pvPoints = 0.945;
    worksheet.windPoints = 0.5;
    const auto house = MakeTwoStoreyHouse();
    FillEPCDataV98(*house, worksheet.Recalc());
    EXPECT_FALSE(house->LEL_UsefullImprovement_101);
    EXPECT_FALSE(house->SolarWaterHeatingUsefullImprovement_102);
    EXPECT_TRUE(house->PhotovoltaicsUsefullImprovement_103);
    EXPECT_FALSE(house->WindTurbineUsefullImprovement_104);
    // A measure left out is tried no further: the next builds on the dwelling without it.
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_101, 50);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_102, 50);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_103, 50.945);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_104, 50.945);
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_101, 0);
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_102, 0);
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_104, 0);
    // Without the lighting the potential costs are the current ones.
    EXPECT_DOUBLE_EQ(house->AnnualLightingCostPotential_101, house->AnnualLightingCostCurrent);
    EXPECT_DOUBLE_EQ(house->AnnualHotWaterCostPotential_101, house->AnnualHotWaterCostCurrent);

    // A flat gets the lighting only.
    ScriptedWorksheet flatWorksheet;
    const auto flat = MakeTwoStoreyHouse();
    flat->HouseType = QStringLiteral("Mid-floor flat");
    FillEPCDataV98(*flat, flatWorksheet.Recalc());
    EXPECT_TRUE(flat->LEL_UsefullImprovement_101);
    EXPECT_DOUBLE_EQ(flat->ImprovedSAPValue_102, 0);
    EXPECT_DOUBLE_EQ(flat->AnnualCostSaving_103, 0);
}

TEST(EpcDataV98Measures, OnlyTheTurbineBesidesPhotovoltaicsSavesTheElectricityOfBoth) {
    ScriptedWorksheet worksheet;
    const auto house = MakeTwoStoreyHouse();
    // Low-energy lighting throughout, solar water heating and photovoltaics in place already.
    house->LowEnergyLightingFraction = 1;
    house->SolarPannelArea = 3;
    house->PhotovoltaicsPeakkW = 2;
    FillEPCDataV98(*house, worksheet.Recalc());
    EXPECT_FALSE(house->LEL_UsefullImprovement_101);
    EXPECT_FALSE(house->SolarWaterHeatingUsefullImprovement_102);
    EXPECT_FALSE(house->PhotovoltaicsUsefullImprovement_103);
    EXPECT_TRUE(house->WindTurbineUsefullImprovement_104);
    // The total less the cost after the turbine's price run, plus the values of the
    // photovoltaic and the turbine's electricity of that run.
    const double total = (400 + 40 + 80) * 1.1;
    const double costWithTurbine = (400 + 40 + 80) * 1.1;
    EXPECT_DOUBLE_EQ(house->AnnualCostSaving_104,
                     total - costWithTurbine + worksheet.pvValue * 1.1 + worksheet.windValue * 1.1);
    EXPECT_DOUBLE_EQ(house->ImprovedSAPValue_103, house->ImprovedSAPValue_102);
}

TEST(EpcDataV98Runs, InputsAndCountryComeBackOnEveryWayOut) {
    // A Scottish house: its runs are those of England until the last.
    ScriptedWorksheet complete;
    const auto house = MakeTwoStoreyHouse();
    house->Country = Countries::id_Scotland;
    const Inputs before = InputsOf(*house);
    FillEPCDataV98(*house, complete.Recalc());
    EXPECT_EQ(InputsOf(*house), before);
    ASSERT_GE(complete.countries.size(), 3u);
    for (std::size_t run = 0; run + 1 < complete.countries.size(); ++run)
        EXPECT_EQ(complete.countries[run], Countries::id_England) << run;
    EXPECT_EQ(complete.countries.back(), Countries::id_Scotland);

    // Stopped by any run, the caller's message setting comes back with the inputs.
    for (int failAt = 1; failAt <= static_cast<int>(complete.countries.size()); ++failAt) {
        SCOPED_TRACE(failAt);
        ScriptedWorksheet worksheet;
        worksheet.failAt = failAt;
        const auto stopped = MakeTwoStoreyHouse();
        stopped->Country = Countries::id_Scotland;
        const Inputs inputs = InputsOf(*stopped);
        EXPECT_THROW(FillEPCDataV98(*stopped, worksheet.Recalc()), std::runtime_error);
        EXPECT_EQ(InputsOf(*stopped), inputs);
        EXPECT_FALSE(gCore.GlobalSuppressMessages);
    }
    gCore.GlobalSuppressMessages = true;
    ScriptedWorksheet quiet;
    FillEPCDataV98(*house, quiet.Recalc());
    EXPECT_TRUE(gCore.GlobalSuppressMessages);
}

TEST(EpcDataV98Runs, HeatedHouseRecordAndInputs) {
    const auto house = RunHeatedHouse();
    ASSERT_TRUE(house->HasSAPRating());
    const double sap = house->getV98SAPvalue();
    const Inputs before = InputsOf(*house);
    // What the record holds from elsewhere survives.
    house->DynamicEPCRecord.IndicativeCost_101 = QStringLiteral("£100");
    house->DynamicEPCRecord.Page3TableCol2Strs[10] = QStringLiteral("second main heating");
    house->DynamicEPCRecord.RHI_SpaceHeating = 1234;

    const EpcDataV98Result result = FillEPCDataV98(*house);
    EXPECT_TRUE(result.HasSAPRating);
    EXPECT_TRUE(result.NoSAPRatingReason.isEmpty());
    EXPECT_EQ(InputsOf(*house), before);
    EXPECT_DOUBLE_EQ(house->getV98SAPvalue(), sap);
    EXPECT_DOUBLE_EQ(house->BaseSAPValue, sap);

    const EPCRecord& e = house->DynamicEPCRecord;
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(e.Page3TableCol2Strs[static_cast<std::size_t>(row)],
                  house->Page3TableCol2Strs[row]);
        EXPECT_EQ(e.Page3TableCol3Strs[static_cast<std::size_t>(row)],
                  house->Page3TableCol3Strs[row]);
        EXPECT_EQ(e.Page3TableCol4Strs[static_cast<std::size_t>(row)],
                  house->Page3TableCol3Strs[row]);
    }
    EXPECT_EQ(e.Page3TableCol2Strs[10], QStringLiteral("second main heating"));
    EXPECT_EQ(e.IndicativeCost_101, QStringLiteral("£100"));
    EXPECT_DOUBLE_EQ(e.RHI_SpaceHeating, 1234);
    EXPECT_DOUBLE_EQ(e.BaseSAPValue, sap);
    EXPECT_EQ(e.PrimeFuelName, house->PrimeFuelName);
    EXPECT_EQ(e.Page3TableCol2Strs[0], QStringLiteral("Average thermal transmittance 0.28 W/m²K|"
                                                      "Trawsyriannedd thermol cyfartalog 0.28 "
                                                      "W/m²K"));
    EXPECT_EQ(e.Page3TableCol3Strs[0], Word(5));
    // Designed, pressure tested: assumed.
    EXPECT_EQ(e.Page3TableCol2Strs[9],
              QStringLiteral("Air permeability 7.0 m³/h.m² (assumed)|Athreiddedd aer 7.0 m³/h.m² "
                             "(rhagdybiaeth)"));
    EXPECT_EQ(e.Page3TableCol3Strs[8], Word(3)) << "30 % low-energy lighting";

    // The record is the lodgement's copy: clearing a copy leaves it as it is.
    ClearEPCRecord(house->DynamicEPCRecord);
    EXPECT_EQ(house->DynamicEPCRecord.IndicativeCost_101, QStringLiteral("£100"));
}

TEST(EpcDataV98Runs, ScottishHouseRunsAsEnglandAndSaysNoneOfTheTest) {
    std::vector<Countries> countries;
    const auto house = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
        d.Country = Countries::id_Scotland;
        d.AsDesigned = false;
    });
    const Inputs before = InputsOf(*house);
    FillEPCDataV98(*house, [&countries](TSAP_V98_Dwelling& d, EpcRunV98 Run) {
        countries.push_back(d.Country);
        RecalcForEPCV98(d, Run);
    });
    EXPECT_EQ(house->Country, Countries::id_Scotland);
    EXPECT_EQ(InputsOf(*house), before);
    ASSERT_FALSE(countries.empty());
    EXPECT_EQ(std::count(countries.begin(), countries.end(), Countries::id_England),
              static_cast<long>(countries.size()) - 1);
    EXPECT_EQ(house->DynamicEPCRecord.Page3TableCol2Strs[9],
              QStringLiteral("Air permeability 7.0 m³/h.m²|Athreiddedd aer 7.0 m³/h.m²"));
}

TEST(EpcDataV98Runs, HouseWithoutARatingSaysWhy) {
    const auto house = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
        d.VentType = BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
    });
    const EpcDataV98Result result = FillEPCDataV98(*house);
    EXPECT_FALSE(result.HasSAPRating);
    EXPECT_EQ(result.NoSAPRatingReason, QStringLiteral("ventilation type not given"));
    // The record is still filled, as the figures are.
    EXPECT_FALSE(house->DynamicEPCRecord.Page3TableCol2Strs[0].isEmpty());
}
