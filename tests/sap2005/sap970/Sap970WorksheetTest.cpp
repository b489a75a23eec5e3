#include "tests/sap2005/support/Sap970TestDwelling.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapRequiredUvaluesV97.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Sap970House;

namespace {

constexpr double kEps = 1e-9;

double factorOf(int Code) {
    return FuelEmissionFactorsV97[static_cast<std::size_t>(Code)];
}

// Sum of the openings' solar gains times their access factor, as box (65) reads them.
double solarGains(const TDwelling& d) {
    double sum = 0;
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        const TElement& element = *d.ElementCollection->object(e);
        for (int g = 0; element.GlassCollection && g < element.GlassCollection->count(); ++g) {
            const TGlassElementOld& o = *element.GlassCollection->object(g)->old();
            sum += o.getGains(d.Country) * o.getGlassSolarAccessFactor();
        }
    }
    return sum;
}

// The whole run over the house, every box worked out from the fixture's figures.
TEST(Sap970Worksheet, WholeRunOfTheHouse) {
    auto house = MakeSap970House();
    TDwelling& d = *house;
    d.Recalc(true);
    const auto& B = d.Box;
    EXPECT_FALSE(d.NeedsRecalc);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());

    // Dimensions.
    EXPECT_DOUBLE_EQ(d.TotalFloorArea, 80);
    EXPECT_DOUBLE_EQ(d.DwellingVolume, 200);
    EXPECT_DOUBLE_EQ(d.Volume[1], 100);

    // Ventilation: one chimney and two fans in 200 m3, two storeys of masonry, no lobby, fully
    // draught-stripped, two sheltered sides.
    EXPECT_DOUBLE_EQ(B[7], 40);
    EXPECT_DOUBLE_EQ(B[9], 20);
    EXPECT_DOUBLE_EQ(B[143], 0);
    EXPECT_NEAR(B[10], 60.0 / 200, kEps);
    EXPECT_NEAR(B[12], 0.1, kEps);
    EXPECT_DOUBLE_EQ(B[13], 0.35);
    EXPECT_DOUBLE_EQ(B[14], 0);
    EXPECT_DOUBLE_EQ(B[15], 0.05);
    EXPECT_NEAR(B[17], 0.05, kEps);
    const double b18 = 0.3 + 0.1 + 0.35 + 0 + 0.05 + 0.05;
    EXPECT_NEAR(B[18], b18, kEps);
    EXPECT_NEAR(B[19], b18, kEps);
    EXPECT_NEAR(B[21], 0.85, kEps);
    const double t = b18 * 0.85;
    EXPECT_NEAR(B[23], t, kEps);
    EXPECT_NEAR(B[24], 0.5 + 0.5 * t * t, kEps);
    EXPECT_NEAR(B[25], B[24], kEps);
    const double b36 = 200 * B[25] * 0.33;
    EXPECT_NEAR(B[36], b36, kEps);

    // Fabric: elements 35 + 10 + 10 W/K; windows (6 + 4) x 2.0 x 0.9; the door 2 x 3.0.
    const double w = 35 + 10 + 10 + 10 * 2.0 * 0.9 + 2 * 3.0;
    EXPECT_NEAR(d.SI_Box30, w, kEps);
    EXPECT_NEAR(d.SI_Box29, 100 + 40 + 40 + 12, kEps);
    const double b37 = w + b36;
    EXPECT_NEAR(B[37], b37, kEps);
    const double hlp = b37 / 80;
    EXPECT_NEAR(B[38], hlp, kEps);

    // Water heating: occupancy of 80 m2, a 110-litre cylinder with 35 mm of foam, a primary
    // loss of 1.3 (thermostat and insulated pipework); the water efficiency 88 + 2.
    const double N = 0.035 * 80 - 0.000038 * 80 * 80;
    const double b39 = (61 * N + 92) * 0.85 / 31.71;
    const double b40 = (61 * N + 92) * 0.15 / 31.71;
    EXPECT_NEAR(B[39], b39, kEps);
    EXPECT_NEAR(B[40], b40, kEps);
    EXPECT_DOUBLE_EQ(B[41], 110);
    const double volumeFactor = std::cbrt(120.0 / 110);
    EXPECT_NEAR(B[144], volumeFactor, kEps);
    EXPECT_NEAR(B[42], 0.394 / 35, kEps);
    const double b43 = 110 * (0.394 / 35) * volumeFactor;
    EXPECT_NEAR(B[43], b43, kEps);
    EXPECT_DOUBLE_EQ(B[47], 0);
    EXPECT_NEAR(B[48], 1.3, kEps);
    const double b49 = b39 + b40 + b43 + 1.3;
    EXPECT_NEAR(B[49], b49, kEps);
    EXPECT_NEAR(d.PrimeWaterEff, MainEfficiency + CompensatorRise, kEps);
    EXPECT_NEAR(B[50], 90, kEps);
    const double b51 = b49 / 90 * 100;
    EXPECT_NEAR(B[51], b51, kEps);
    const double b52 = (b40 + b43 + 1.3) * 0.8 + b39 * 0.25;
    EXPECT_NEAR(B[52], b52, kEps);

    // Gains: one pump in heated space and the wet system's 10 W.
    const double b53 = 74 + 2.66 * 80 + 75.5 * N;
    EXPECT_NEAR(B[53], b53, kEps);
    EXPECT_DOUBLE_EQ(B[140], 10);
    EXPECT_NEAR(B[54], b52 * 31.7, kEps);
    const double b55 = b53 + 10 + b52 * 31.7;
    EXPECT_NEAR(B[55], b55, kEps);
    const double b65 = solarGains(d);
    EXPECT_GT(b65, 0);
    EXPECT_NEAR(B[65], b65, kEps);
    const double b66 = b65 + b55;
    const double glr = b66 / b37;
    EXPECT_NEAR(B[67], glr, kEps);
    const double b68 = 1 - std::exp(-18 / glr);
    EXPECT_NEAR(B[68], b68, kEps);
    const double b69 = b66 * b68;
    EXPECT_NEAR(B[69], b69, kEps);

    // Temperatures: heating type 1, responsiveness 1, control type 2, living area a quarter.
    const double b70 = LivingAreaTemperature(1, hlp);
    EXPECT_NEAR(B[70], b70, kEps);
    EXPECT_DOUBLE_EQ(B[71], 0);
    const double b72 = (b69 / b37 - 4) * 0.2 * 1;
    EXPECT_NEAR(B[72], b72, kEps);
    const double b74 = TemperatureDifferenceBetweenZones(MainControlType, hlp);
    EXPECT_NEAR(B[75], 0.25, kEps);
    const double b77 = b70 + b72 - b74 * 0.75;
    EXPECT_NEAR(B[77], b77, kEps);
    const double b79 = b77 - b69 / b37;
    EXPECT_NEAR(B[79], b79, kEps);
    const double b81 = DegreeDays(Countries::id_England, b79) * 0.0000864 * b37;
    EXPECT_NEAR(B[81], b81, kEps);

    // Fuel: a secondary share of 0.3 by Table 11; efficiencies 90 and 60.
    EXPECT_NEAR(B[82], SecondFraction, kEps);
    EXPECT_NEAR(B[83], 90, kEps);
    EXPECT_NEAR(B[84], SecondEfficiency, kEps);
    const double b85 = 0.7 * b81 * 100 / 90;
    const double b86 = 0.3 * b81 * 100 / 60;
    EXPECT_NEAR(B[85], b85, kEps);
    EXPECT_NEAR(B[86], b86, kEps);
    // One pump (0.47) and the fan-assisted boiler's flue fan (0.16).
    EXPECT_NEAR(B[145], 0.47, kEps);
    EXPECT_NEAR(B[121], 0.16, kEps);
    EXPECT_NEAR(B[87], 0.63, kEps);

    // Costs: gas for both systems and the boiler-fed water; standard electricity for the pump.
    const Countries en = Countries::id_England;
    EXPECT_NEAR(B[88], FuelPrice(1, en) * b85, kEps);
    EXPECT_NEAR(B[89], FuelPrice(1, en) * b86, kEps);
    EXPECT_NEAR(B[94], b51 * FuelPrice(1, en), kEps);
    EXPECT_NEAR(d.PumpFanEnergyCost, FuelPrice(12, en), kEps);
    EXPECT_NEAR(B[95], 0.63 * FuelPrice(12, en), kEps);
    EXPECT_NEAR(B[96], FuelStandingCharge(1, en), kEps);
    const double b97 =
        FuelPrice(1, en) * (b85 + b86 + b51) + 0.63 * FuelPrice(12, en) + FuelStandingCharge(1, en);
    EXPECT_NEAR(B[97], b97, 1e-8);

    // SAP value.
    const double ecf = (b97 * 1.05 - 30) / (80 + 45);
    EXPECT_NEAR(B[99], ecf, 1e-9);
    const double sap = 97 - 100 * std::log10(ecf);
    EXPECT_NEAR(d.getSAPvalue(), sap, 1e-7);
    EXPECT_EQ(d.getSAPrating(), static_cast<int>(std::nearbyint(sap)));
    EXPECT_DOUBLE_EQ(B[100], d.getSAPrating());

    // CO2: gas water, main and secondary heating; electricity for pumps at factor 10.
    const double co2 =
        b51 * factorOf(1) + b85 * factorOf(1) + b86 * factorOf(1) + 0.63 * factorOf(10);
    EXPECT_NEAR(B[105], co2, 1e-7);
    const double ci = 17.7 - 9 * std::log10(co2 / 125);
    EXPECT_NEAR(d.getCarbonIndexValue(), ci, 1e-7);

    // Elemental method.
    EXPECT_DOUBLE_EQ(d.AchievedElementsV1[1], RoofU);
    EXPECT_DOUBLE_EQ(d.AchievedElementsV1[2], WallU);
    EXPECT_DOUBLE_EQ(d.AchievedElementsV1[3], 0);
    EXPECT_DOUBLE_EQ(d.AchievedElementsV1[4], GroundFloorU);
    EXPECT_NEAR(d.AchievedElementsV1[8], (10 * 2.0 + 2 * 3.0) / 12, kEps);
    EXPECT_DOUBLE_EQ(d.AchievedElementsV1[9], 12);
    EXPECT_DOUBLE_EQ(d.RequiredElementsV1[2],
                     RequiredElementUvalueBase(ElementTypes::id_ExposedWall, en, true));

    // Target U-value: At 192, roof and ground floor 40 each, a boiler of 88 against 86, and the
    // solar allowance 0.04 x (6 - 4) / 10.
    EXPECT_NEAR(d.TotalExposedArea, 192, kEps);
    EXPECT_NEAR(d.getAverageUValue(), (35 + 10 + 10 + 20 + 6) / 192.0, kEps);
    EXPECT_NEAR(d.Reduction, 0.008, kEps);
    EXPECT_DOUBLE_EQ(d.TotalRoofArea, 40);
    EXPECT_DOUBLE_EQ(d.TotalGroundFloorArea, 40);
    EXPECT_TRUE(d.getUseBoilerEffAgainstFabric());
    EXPECT_FALSE(d.HeatingNotSuitableForElemetelMethod);
    EXPECT_NEAR(d.BoilerModifier, 88.0 / 86, kEps);
    const double u0 = 0.35 - 0.19 * 40 / 192 - 0.10 * 40 / 192 + 0.413 * 80 / 192;
    EXPECT_NEAR(d.getUnmodifiedTargetUValue(), u0, kEps);
    EXPECT_NEAR(d.getTargetUValue(), u0 * 88 / 86 + 0.008, kEps);

    // Checks: gas main heating in England requires 8.3.
    EXPECT_DOUBLE_EQ(d.getRequiredCI(), 8.3);
    EXPECT_EQ(d.CIFail, 8.3 - ci > 0.005);
    EXPECT_FALSE(d.TargetFail);
    EXPECT_FALSE(d.OtherFail);
    EXPECT_FALSE(d.BoilerFail);
    EXPECT_TRUE(d.getOverallCompliance());
}

TEST(Sap970Worksheet, SecondRunOnUnchangedInputGivesTheSameBoxes) {
    auto house = MakeSap970House();
    house->Recalc(true);
    const auto first = house->Box;
    const double sap = house->getSAPvalue();
    house->Recalc(false);
    EXPECT_EQ(house->Box, first);
    EXPECT_DOUBLE_EQ(house->getSAPvalue(), sap);
}

TEST(Sap970Worksheet, GettersCalculateWhenNeeded) {
    auto house = MakeSap970House();
    ASSERT_TRUE(house->NeedsRecalc);
    EXPECT_GT(house->getSAPrating(), 1);
    EXPECT_FALSE(house->NeedsRecalc);
}

} // namespace

// A run leaves what the assessor entered as it was, except the fields the SAP 9.70 worksheet
// itself writes, named below; a second run gives the same boxes.
TEST(Sap970Worksheet, ActualInputsUnchangedAndRunsRepeatable) {
    const struct {
        const char* what;
        void (*change)(TDwelling&);
    } variants[] = {
        {"gas boiler and cylinder", [](TDwelling&) {}},
        {"electric CPSU", [](TDwelling& d) { MakeElectricCpsu(d, 85, 270); }},
        {"heat pump", [](TDwelling& d) { MakeHeatPump(d); }},
        {"storage combination boiler",
         [](TDwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
             d.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
         }},
        {"community heating with CHP",
         [](TDwelling& d) { MakeCommunityWithChp(d, QStringLiteral("Mains gas"), 0.4); }},
    };
    for (const auto& variant : variants) {
        auto house = MakeSap970House();
        variant.change(*house);
        const TDwellingInputs before = *house;
        house->Recalc(true);
        const TDwellingInputs& after = *house;
        // The floor area, volumes and secondary fraction are results the aggregate holds.
        TDwellingInputs expected = before;
        expected.Volume = after.Volume;
        expected.TotalFloorArea = after.TotalFloorArea;
        expected.DwellingVolume = after.DwellingVolume;
        expected.SecondFraction = after.SecondFraction;
        EXPECT_TRUE(after == expected) << variant.what;
        const auto first = house->Box;
        house->Recalc(false);
        EXPECT_EQ(house->Box, first) << variant.what;
    }
}
