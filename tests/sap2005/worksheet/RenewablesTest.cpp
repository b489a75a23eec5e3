/*
 * Checks what photovoltaics, a wind turbine and special-technology entries do to the SAP 2005
 * figures of a heated house. RunHeatedHouse takes a function that sets the inputs and hands back
 * the calculated dwelling; the tests then work the expected figure out again from its factors.
 * Where a saving has to reach the total cost, box 97 is compared with that of a second house
 * without the technology, so the difference is tested and not the whole cost.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace {

using namespace HouseVariants;
using namespace Sap2005FuelFigures;

} // namespace

TEST(Sap2005Renewables, PhotovoltaicsFacingSouth) {
    const auto h = RunHeatedHouse(WithPhotovoltaics);
    const auto& box = h->Box;
    EXPECT_DOUBLE_EQ(h->HBoxes5ForPV, 1042);
    EXPECT_DOUBLE_EQ(h->HBoxes6ForPV, 1.0);
    // The factor 2 stands where the next test has PvPeakPower: 2 x 1042 x 1.0 x 0.8 = 1667.2. The
    // second check pins the product as a plain number.
    EXPECT_NEAR(box[95], 2 * 1042 * 1.0 * 0.8, 1e-9);
    EXPECT_NEAR(box[95], 1667.2, 1e-9);
    // Half used in the house, half sold.
    const double price = 0.5 * StandardTariffPrice + 0.5 * SoldToGridPrice981;
    // Box 135 carries the saving as a negative cost, PVCostSaved the same amount as a positive
    // one. The division by 100 turns pence into pounds.
    EXPECT_NEAR(box[135], -price * 1667.2 / 100, 1e-9);
    EXPECT_NEAR(h->PVCostSaved, price * 1667.2 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[96], 0);
    EXPECT_DOUBLE_EQ(box[136], 0);

    // The same array on a SAP 9.80 house: 0.75 of the output, 30 % used in the house.
    const auto old = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
        WithPhotovoltaics(d);
        // Set after the helper, so that this value is the last one written whatever edition the
        // helper chose.
        d.SAP_981 = false;
    });
    EXPECT_NEAR(old->Box[95], 2 * 1042 * 0.75, 1e-9);
    EXPECT_NEAR(old->Box[135],
                -(0.3 * StandardTariffPrice + 0.7 * SoldToGridPrice980) * old->Box[95] / 100, 1e-9);
    // The photovoltaic value lowers the total cost by its amount.
    const auto none = RunHeatedHouse([](TSAP_V98_Dwelling& d) { d.SAP_981 = true; });
    // Box 135 is negative, so adding it lowers the total. The house without the array is put on
    // the same edition, or the difference would mix two effects.
    EXPECT_NEAR(h->Box[97], none->Box[97] + box[135], 1e-9);
}

TEST(Sap2005Renewables, PhotovoltaicRadiationAndOvershading) {
    // The shading factor rises from 0.5 at index 0 to 1.0 at index 3 and is 0 at index 4. The last
    // row shows that an undefined pitch has no radiation, even facing south and unshaded.
    const struct {
        SolarPannelPitchs pitch;
        SolarTankDirections direction;
        int overshading;
        double radiation, shading;
    } rows[] = {
        {SolarPannelPitchs::id_HorizontalSolarPannelPitch,
         SolarTankDirections::id_NorthSolarTankDirection, 0, 933, 0.5},
        {SolarPannelPitchs::id_60SolarPannelPitch,
         SolarTankDirections::idEastWestSolarTankDirection, 1, 753, 0.65},
        {SolarPannelPitchs::id_90SolarPannelPitch, SolarTankDirections::id_NENWSolarTankDirection,
         2, 427, 0.8},
        {SolarPannelPitchs::id_30SolarPannelPitch, SolarTankDirections::id_SouthSolarTankDirection,
         4, 1042, 0},
        {SolarPannelPitchs::id_UndefinedSolarPannelPitch,
         SolarTankDirections::id_SouthSolarTankDirection, 3, 0, 1.0},
    };
    for (const auto& row : rows) {
        const auto h = RunHeatedHouse([&](TSAP_V98_Dwelling& d) {
            WithPhotovoltaics(d);
            d.PVPitch = row.pitch;
            d.PVDirection = row.direction;
            d.PVOvershading = row.overshading;
        });
        EXPECT_DOUBLE_EQ(h->HBoxes5ForPV, row.radiation) << row.overshading;
        EXPECT_DOUBLE_EQ(h->HBoxes6ForPV, row.shading) << row.overshading;
        EXPECT_NEAR(h->Box[95], PvPeakPower * row.radiation * row.shading * 0.8, 1e-9);
    }
}

TEST(Sap2005Renewables, WindTurbineByTerrainAndHeight) {
    const struct {
        int terrain;
        double height;
        double factor;
    } rows[] = {
        {1, 3, 0.57},  {1, 8, 0.67}, // above the terrain's highest point: that point's factor
        {2, 5, 0.908}, {0, 1, 0.34}, {0, 12, 0.56}, {5, 3, 0}, // no such terrain: no wind
    };
    for (const auto& row : rows) {
        const auto h = RunHeatedHouse([&](TSAP_V98_Dwelling& d) {
            WithWindTurbine(d);
            d.WindTurbineTerrainType = row.terrain;
            d.WindTurbines_m_TurbineAboveRidge = row.height;
        });
        // The entered height stays.
        EXPECT_DOUBLE_EQ(h->WindTurbines_m_TurbineAboveRidge, row.height) << row.height;
        // The factor scales a wind speed of 5 and power goes with the cube of the result: terrain
        // 1 at height 8 gives 0.67 x 5 = 3.35. With factor 0 the power, energy and cost are 0, but
        // the unit price and primary factor below are still expected in full.
        const double v = row.factor * 5;
        EXPECT_NEAR(h->AverageWindSpeed, v, 1e-12) << row.terrain << " " << row.height;
        const double D = TurbineDiameter;
        const double power = 0.6125 * v * v * v * D * D * std::numbers::pi / 4 * 0.24;
        EXPECT_NEAR(h->Pwind, power, 1e-9);
        const double energy = power * 1.9 * 8766 / 1000;
        EXPECT_NEAR(h->EWind, energy, 1e-9);
        const double price = 0.7 * StandardTariffPrice + 0.3 * SoldToGridPrice981;
        EXPECT_NEAR(h->EWindPrice, price, 1e-12);
        EXPECT_NEAR(h->EWindCost, price * energy / 100, 1e-9);
        EXPECT_NEAR(h->EWindEmmissions, energy * DisplacedEmissions, 1e-9);
        EXPECT_DOUBLE_EQ(h->EWindPrimEnergyFactor, DisplacedPrimary);
        EXPECT_NEAR(h->EWindPrimEnergyFactorPerYear, energy * DisplacedPrimary, 1e-9);
    }
    // The turbine's value lowers the total cost.
    const auto turbine = RunHeatedHouse(WithWindTurbine);
    const auto none = RunHeatedHouse([](TSAP_V98_Dwelling& d) { d.SAP_981 = true; });
    // Without this guard the next check would also hold for a turbine that had no effect at all.
    ASSERT_GT(turbine->EWindCost, 0);
    EXPECT_NEAR(turbine->Box[97], none->Box[97] - turbine->EWindCost, 1e-9);
}

TEST(Sap2005Renewables, ASap980HouseHasNoWindOutput) {
    const auto h = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
        WithWindTurbine(d);
        d.SAP_981 = false;
        d.WindTurbines_m_TurbineAboveRidge = 8;
    });
    // Here the primary energy factor is 0 as well, unlike the windless terrain row above, where it
    // keeps its value.
    for (double value : {h->AverageWindSpeed, h->Pwind, h->EWind, h->EWindCost, h->EWindEmmissions,
                         h->EWindPrimEnergyFactor, h->EWindPrimEnergyFactorPerYear})
        EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_DOUBLE_EQ(h->WindTurbines_m_TurbineAboveRidge, 8);
}

TEST(Sap2005Renewables, SpecialTechnologySavingAndUse) {
    const auto h = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
        d.AltTechEnergySaved = 400;
        d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
        d.AltTechEnergyUsed = 100;
        d.AltTechFuelTypeUsed = V98FuelIDs::id_GasMains_V98FuelID;
    });
    // Energy saved is a negative cost and energy used a positive one (1.63 for 100 units of gas),
    // so both are simply added to the total below.
    EXPECT_NEAR(h->AltTechTotalEnergySaved, -0.01 * StandardTariffPrice * 400, 1e-12);
    EXPECT_NEAR(h->AltTechTotalEnergyUsed, 0.01 * 1.63 * 100, 1e-12);
    const auto none = RunHeatedHouse([](TSAP_V98_Dwelling&) {});
    EXPECT_NEAR(h->Box[97], none->Box[97] + h->AltTechTotalEnergySaved + h->AltTechTotalEnergyUsed,
                1e-9);
}
