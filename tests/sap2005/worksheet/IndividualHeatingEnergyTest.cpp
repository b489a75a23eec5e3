/*
 * Runs a heated two-storey house through the whole worksheet, once for each heating variant, and
 * checks fuel use, unit prices, yearly costs and standing charges. Each test passes RunHeatedHouse
 * a variant that edits the inputs, then rebuilds the expected boxes from other boxes of the same
 * run and from fixed price constants. Energy therefore flows from the heat demands in boxes 81 and
 * 51, through the efficiencies, to fuel, and from fuel times price to the total in box 97.
 * ExpectTotals closes many of the tests by adding the cost parts up again. Tests of database
 * prices must fill the database before the run and pass true as the second argument.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The real product characteristics files are read from CALVIX_SHARED_DATA, when present.

namespace {

using namespace TwoStoreyHouse;
using namespace HouseVariants;
using namespace Sap2005FuelFigures;

// Box 97 and the annual cost fields from the boxes and fields of the run.
void ExpectTotals(const TSAP_V98_Dwelling& h) {
    const auto& box = h.Box;
    // Hot water cost can arrive by several routes, and a route that is not used holds 0: the gas
    // boiler uses box 134, on-peak and off-peak electricity boxes 91 and 133, a summer immersion
    // heater the two WaterHeatingCost fields, and micro-CHP its two seasonal fields. Adding them
    // all lets one check serve every variant, and shows a cost that was booked twice.
    const double hotWater = h.WaterHeatingCostImmersion + h.WaterHeatingCostBoiler + box[91] +
                            box[133] + box[134] + h.microCHRWinterWaterHeatingFuelCost +
                            h.microCHRSummerWaterHeatingFuelCost;
    EXPECT_NEAR(h.AnnualHotwaterCost, hotWater, 1e-9);
    EXPECT_NEAR(h.AnnualHeatingCost, box[88] + box[89] + box[92] + box[94], 1e-9);
    EXPECT_DOUBLE_EQ(h.AnnualLightingCost, box[93]);
    EXPECT_DOUBLE_EQ(h.PVCostSaved, -box[135]);
    // Box 135 and the micro-CHP term are added because they carry their own sign: PVCostSaved is
    // the negated box 135, and generated electricity is negative. EWindCost has the opposite sign
    // convention and is subtracted.
    EXPECT_NEAR(box[97],
                h.AltTechTotalEnergyUsed + h.AltTechTotalEnergySaved + h.AnnualHeatingCost +
                    hotWater + box[93] + box[135] + box[136] + h.MicroCHPFuelSoldBackCostPerYear -
                    h.EWindCost,
                1e-9);
    // If every box had stayed at 0, the comparisons above would hold as 0 = 0, so a run that ended
    // early is caught here.
    EXPECT_GT(box[97], 0);
}

} // namespace

TEST(Sap2005IndividualHeatingEnergy, GasBoilerAndGasFireReachTheTotalCost) {
    const auto h = RunHeatedHouse();
    const auto& box = h->Box;
    // The checks below are proportional to the space heat and the hot water heat. With either at 0
    // they would pass without proving anything, so the test stops here instead.
    ASSERT_GT(box[81], 0);
    ASSERT_GT(box[51], 0);

    // Table 11 group 2 with a secondary system: 15 % of the space heat.
    EXPECT_DOUBLE_EQ(h->SecondFraction, 0.15);
    EXPECT_DOUBLE_EQ(box[82], 0.15);
    EXPECT_DOUBLE_EQ(box[84], SecondTableEfficiency);
    // Efficiencies are percentages, hence the factor 100. With 10000 kWh in box 81 and 85 % in box
    // 83, the main system delivers 8500 kWh and burns 8500 x 100 / 85 = 10000 kWh. The remaining
    // 1500 kWh go to the secondary system in box 130.
    EXPECT_NEAR(box[85], 0.85 * box[81] * 100 / box[83], 1e-9);
    EXPECT_NEAR(box[130], 0.15 * box[81] * 100 / SecondTableEfficiency, 1e-9);

    // One pump with thermostat and interlock, the fanned flue of the declared boiler.
    EXPECT_DOUBLE_EQ(box[145], 130);
    EXPECT_DOUBLE_EQ(box[121], 45);
    for (int b : {122, 123, 124, 125})
        EXPECT_DOUBLE_EQ(box[b], 0) << b;
    // The sum of the parts: 130 for the pump, 45 for the flue fan and 0 for the other four.
    EXPECT_DOUBLE_EQ(box[87], 175);

    // WaterHeatingEff is a fraction while PrimeWaterEff is a percentage. Box 131 divides by the
    // fraction without a further factor of 100.
    EXPECT_DOUBLE_EQ(h->WaterHeatingEff, h->PrimeWaterEff / 100);
    EXPECT_NEAR(box[131], box[51] / h->WaterHeatingEff, 1e-9);

    // Prices are in pence per kWh and costs in pounds, so every cost is divided by 100.
    EXPECT_NEAR(box[88], box[85] * GasPrice / 100, 1e-9);
    EXPECT_NEAR(box[89], box[130] * GasPrice / 100, 1e-9);
    EXPECT_NEAR(box[134], box[51] / h->WaterHeatingEff * GasPrice / 100, 1e-9);
    // A boiler's water heating has no on-peak and off-peak parts, so its whole cost is in box 134.
    EXPECT_DOUBLE_EQ(box[91], 0);
    EXPECT_DOUBLE_EQ(box[133], 0);
    // Despite its name this field holds a unit price in pence. The yearly cost is box 92, which
    // multiplies it by the 175 kWh of box 87.
    EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, StandardTariffPrice);
    EXPECT_NEAR(box[92], 175 * StandardTariffPrice / 100, 1e-9);
    EXPECT_DOUBLE_EQ(h->UnitCostOfLightingElectric, StandardTariffPrice);
    EXPECT_NEAR(box[93], h->El * StandardTariffPrice / 100, 1e-9);
    // Both systems burn mains gas: one standing charge.
    EXPECT_DOUBLE_EQ(box[94], GasCharge);
    for (int b : {95, 96, 135, 136})
        EXPECT_DOUBLE_EQ(box[b], 0) << b;
    ExpectTotals(*h);
    // ExpectTotals has every cost term on both sides, so an unexpected one would cancel out there.
    // This sum names only the six costs this house has, and fails if any other is not 0.
    EXPECT_NEAR(box[97], box[88] + box[89] + box[134] + box[92] + box[93] + box[94], 1e-9);
    EXPECT_TRUE(h->getRunProblems().empty()) << h->getNoSAPRatingReason().toStdString();
}

TEST(Sap2005IndividualHeatingEnergy, WithoutSecondarySystemTheMainSystemHeatsAll) {
    const auto h = RunHeatedHouse([](TSAP_V98_Dwelling& d) {
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.SecondSubGroupName.clear();
        d.SecondTypeName.clear();
        d.SecondControlsName.clear();
        d.SecondFuelName.clear();
    });
    const auto& box = h->Box;
    EXPECT_DOUBLE_EQ(box[82], 0);
    // Without a secondary share the factor 0.85 of the previous test becomes 1.
    EXPECT_NEAR(box[85], box[81] * 100 / box[83], 1e-9);
    EXPECT_DOUBLE_EQ(box[130], 0);
    EXPECT_DOUBLE_EQ(box[89], 0);
    // The amount is the same as with the gas fire present, because the boiler alone already brings
    // the single gas charge.
    EXPECT_DOUBLE_EQ(box[94], GasCharge);
    // A secondary fuel that is not there is never priced.
    EXPECT_TRUE(h->HasSAPRating()) << h->getNoSAPRatingReason().toStdString();
}

TEST(Sap2005IndividualHeatingEnergy, OilBoilerWithoutThermostatOrInterlock) {
    const auto h = RunHeatedHouse(AsOilBoilerWithoutThermostat);
    const auto& box = h->Box;
    // The pump runs 1.3 times as long, and so does the oil boiler's fuel pump.
    EXPECT_DOUBLE_EQ(box[145], 130 * 1.3 + 100 * 1.3);
    // 169 for the circulation pump and 130 for the fuel pump. The literal figure checks the
    // formula of the line above.
    EXPECT_DOUBLE_EQ(box[145], 299);
    // An oil boiler's flue fan is counted with its fuel pump.
    EXPECT_DOUBLE_EQ(box[121], 0);
    // Box 145 passes through unchanged, since the flue fan adds nothing of its own here.
    EXPECT_DOUBLE_EQ(box[87], 299);
    EXPECT_NEAR(box[88], box[85] * OilPrice / 100, 1e-9);
    EXPECT_NEAR(box[134], box[51] / h->WaterHeatingEff * OilPrice / 100, 1e-9);
    // OilPrice has no standing charge; the gas fire's gas has.
    EXPECT_DOUBLE_EQ(box[94], GasCharge);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, HeatPumpOnTheSevenHourTariff) {
    const auto h = RunHeatedHouse(AsSevenHourHeatPump);
    const auto& box = h->Box;
    // System code 2 on the 7-hour tariff: 80 % of the space heat at the on-peak rate.
    EXPECT_NEAR(h->HeatPumpUnitPrice, 0.8 * SevenHourOnPrice + 0.2 * SevenHourOffPrice, 1e-12);
    // The two rates are blended into one price first, and all the main fuel is then charged at it.
    // At 10 p on-peak and 5 p off-peak the share of 0.8 would give 8 + 1 = 9 p.
    EXPECT_NEAR(box[88], h->HeatPumpUnitPrice / 100 * box[85], 1e-9);

    // Water from the cylinder with an immersion top-up: 100 / (50 / 300 + 0.5) percent.
    EXPECT_DOUBLE_EQ(h->HeatPumpSPFT, HeatPumpEfficiency);
    // Half the water is heated at 300 % and half by the immersion heater at 100 %, so 100 units of
    // heat take 50 / 300 + 50 / 100 = 0.6667 hundredths of fuel per percent. That gives 150 %,
    // held as the fraction 1.5.
    EXPECT_NEAR(h->WaterHeatingEff, 1.5, 1e-12);
    const double fuel = box[51] / 1.5;
    EXPECT_NEAR(box[131], fuel, 1e-9);
    // The on-peak and off-peak shares are percentages that add up to 100. They split the fuel, not
    // the heat: 1000 kWh of fuel would be 170 kWh on-peak and 830 kWh off-peak.
    EXPECT_DOUBLE_EQ(box[90], 17);
    EXPECT_DOUBLE_EQ(box[132], 83);
    EXPECT_DOUBLE_EQ(h->OnPeakElecCost, SevenHourOnPrice);
    EXPECT_DOUBLE_EQ(h->OffPeakElecCost, SevenHourOffPrice);
    EXPECT_NEAR(box[91], fuel * 0.17 * SevenHourOnPrice / 100, 1e-9);
    EXPECT_NEAR(box[133], fuel * 0.83 * SevenHourOffPrice / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[134], 0);
    EXPECT_FALSE(h->HeatPumpSupplyingAllHotWater);

    // Pumps, fans and lighting at the 7-hour on-peak price.
    EXPECT_DOUBLE_EQ(box[145], 130);
    EXPECT_DOUBLE_EQ(box[121], 0);
    EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, SevenHourOnPrice);
    EXPECT_DOUBLE_EQ(h->UnitCostOfLightingElectric, SevenHourOnPrice);
    // The 7-hour tariff's charge and the gas fire's.
    EXPECT_DOUBLE_EQ(box[94], SevenHourOffCharge + GasCharge);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, OnPeakShareOfElectricSpaceHeating) {
    // Every cell of the on-peak share table: wet heat pumps by system code, electric
    // underfloor systems 2 and 3 of the off-peak sub-group, storage heater 8 of the off-peak
    // sub-group, and electric boiler 6, on the 7-hour and the 10-hour tariff.
    using G = HeatingSystemGroups;
    const struct {
        G group;
        const char* subGroupName;
        int subGroup, systemCode;
        const char* fuel;
        // The two unit prices of the tariff and the on-peak share w. The expected price is w x on
        // + (1 - w) x off, so on the standard tariff, where both prices are equal, the value of w
        // makes no difference.
        double on, off, w;
    } rows[] = {
        {G::id_Wet, HeatPumpSubGroup, 8, 2, SevenHourTariff, SevenHourOnPrice, SevenHourOffPrice,
         0.8},
        {G::id_Wet, HeatPumpSubGroup, 8, 2, TenHourTariff, TenHourOnPrice, TenHourOffPrice, 0.6},
        {G::id_Wet, HeatPumpSubGroup, 8, 4, SevenHourTariff, SevenHourOnPrice, SevenHourOffPrice,
         0.9},
        {G::id_Wet, HeatPumpSubGroup, 8, 4, TenHourTariff, TenHourOnPrice, TenHourOffPrice, 0.6},
        {G::id_Wet, HeatPumpSubGroup, 8, 3, SevenHourTariff, SevenHourOnPrice, SevenHourOffPrice,
         0.7},
        {G::id_Wet, HeatPumpSubGroup, 8, 3, TenHourTariff, TenHourOnPrice, TenHourOffPrice, 0.6},
        {G::id_Wet, HeatPumpSubGroup, 8, 2, "Standard tariff", StandardTariffPrice,
         StandardTariffPrice, 0},
        {G::id_ElectricUnderfloorHeating, "Off-peak tariff", 1, 2, SevenHourTariff,
         SevenHourOnPrice, SevenHourOffPrice, 0.2},
        {G::id_ElectricUnderfloorHeating, "Off-peak tariff", 1, 2, TenHourTariff, TenHourOnPrice,
         TenHourOffPrice, 0.2},
        {G::id_ElectricUnderfloorHeating, "Off-peak tariff", 1, 3, SevenHourTariff,
         SevenHourOnPrice, SevenHourOffPrice, 0.2},
        {G::id_ElectricUnderfloorHeating, "Off-peak tariff", 1, 3, TenHourTariff, TenHourOnPrice,
         TenHourOffPrice, 0.2},
        // Another underfloor system has no on-peak share: all at the off-peak price.
        {G::id_ElectricUnderfloorHeating, "Off-peak tariff", 1, 4, SevenHourTariff,
         SevenHourOnPrice, SevenHourOffPrice, 0},
        {G::id_Storage, "Off-peak tariff", 1, 8, SevenHourTariff, SevenHourOnPrice,
         SevenHourOffPrice, 0.2},
        {G::id_Storage, "Off-peak tariff", 1, 8, TenHourTariff, TenHourOnPrice, TenHourOffPrice,
         0.2},
        {G::id_Wet, CpsuSubGroup, 7, 6, SevenHourTariff, SevenHourOnPrice, SevenHourOffPrice, 0.9},
        {G::id_Wet, CpsuSubGroup, 7, 6, TenHourTariff, TenHourOnPrice, TenHourOffPrice, 0.6},
    };
    for (const auto& row : rows) {
        const auto h = RunHeatedHouse([&](TSAP_V98_Dwelling& d) {
            // The base variant has to run first, because the row edited next is taken from the end
            // of the installed table. The codes of that row and the names on the dwelling are then
            // changed together, so that the look-up still leads to this row.
            AsSevenHourHeatPump(d);
            HeatingSystemRecord& system =
                gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009.last();
            system.GroupCode = static_cast<int>(row.group);
            system.SubGroupCode = row.subGroup;
            system.SystemCode = row.systemCode;
            d.PrimeHeatingGroup = row.group;
            d.PrimeSubGroupName = QString::fromLatin1(row.subGroupName);
            d.PrimeFuelName = QString::fromLatin1(row.fuel);
        });
        EXPECT_NEAR(h->HeatPumpUnitPrice, row.w * row.on + (1 - row.w) * row.off, 1e-12)
            << static_cast<int>(row.group) << "|" << row.subGroup << "|" << row.systemCode << " "
            << row.fuel;
        EXPECT_NEAR(h->Box[88], h->HeatPumpUnitPrice / 100 * h->Box[85], 1e-9);
    }
}

TEST(Sap2005IndividualHeatingEnergy, HotWaterOnlyBoilerEfficiencyOfEveryChoice) {
    // The hot-water-only boiler efficiencies (%) by choice 0 to 13; a choice past 13 gives 0.
    const double table[] = {65, 70, 55, 46, 50, 60, 65, 65, 70, 60, 70, 75, 45, 55, 0, 0};
    // Ids 14 and 15 read the two zeros that close the table, so the end of the list is checked at
    // the first id past it and at one more.
    for (int id = 0; id < 16; ++id) {
        const auto h = RunHeatedHouse([&](TSAP_V98_Dwelling& d) {
            d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
            d.HotWaterOnlyBoiler_id = id;
        });
        EXPECT_NEAR(h->WaterHeatingEff, table[id] / 100, 1e-12) << id;
    }
}

TEST(Sap2005IndividualHeatingEnergy, WaterHeatingEfficiencyByCase) {
    const struct {
        const char* what;
        HouseVariant change;
        double efficiency;
    } rows[] = {
        {"hot-water-only gas boiler",
         [](TSAP_V98_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             // Choice 0 is the first entry of the list of hot-water-only boilers, 65 %. The
             // expected column holds fractions, so it reads 0.65.
             d.HotWaterOnlyBoiler_id = 0;
         },
         0.65},
        {"hot-water-only solid fuel range cooker",
         [](TSAP_V98_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             d.HotWaterOnlyBoiler_id = 13;
         },
         0.55},
        {"hot-water-only boiler out of the list",
         [](TSAP_V98_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             d.HotWaterOnlyBoiler_id = 14;
         },
         0},
        {"heat pump with immersion top-up", AsSevenHourHeatPump, 1.5},
        {"heat pump alone",
         [](TSAP_V98_Dwelling& d) {
             AsSevenHourHeatPump(d);
             // The flag is cleared after the base variant has run, so that nothing set there can
             // override it. Without the immersion heater the efficiency is 0.7 x 300 / 100 = 2.1.
             d.HeatPumpSupplementedByImmersion = false;
         },
         0.7 * HeatPumpEfficiency / 100},
        {"electric heaters at the taps",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             // For heaters at the taps the fuel decides the efficiency: 1.0 for electricity here,
             // 0.7 for mains gas in the next row.
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
         },
         1.0},
        {"gas heaters at the taps",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_MainsGasInstHotWaterFuel;
         },
         0.7},
        {"immersion in the cylinder",
         [](TSAP_V98_Dwelling& d) { d.TankHeater = HotWaterHeatings::id_DualElecImmersion; }, 1.0},
    };
    for (const auto& row : rows) {
        const auto h = RunHeatedHouse(row.change);
        EXPECT_NEAR(h->WaterHeatingEff, row.efficiency, 1e-12) << row.what;
        // An efficiency of 0 must give a fuel use of 0 and not a division by zero. The row with
        // the choice out of the list reaches this case.
        EXPECT_NEAR(h->Box[131], row.efficiency > 0 ? h->Box[51] / row.efficiency : 0, 1e-9)
            << row.what;
    }
    // The heat pump's own water heating efficiency is kept as a fraction.
    const auto alone = RunHeatedHouse(rows[4].change);
    // This field holds the plain 300 / 100 = 3, without the factor 0.7 that WaterHeatingEff
    // includes.
    EXPECT_DOUBLE_EQ(alone->HeatPumpWaterEff, HeatPumpEfficiency / 100);
}

TEST(Sap2005IndividualHeatingEnergy, ElectricCpsuIsItsOwnSecondaryHeating) {
    // Whatever secondary heating was entered (the gas fire, or none), the run calculates with the
    // CPSU's and leaves it for the reports; the entered one stays.
    const HouseVariant entered[] = {AsElectricCpsu, [](TSAP_V98_Dwelling& d) {
                                        AsElectricCpsu(d);
                                        d.SecondHeatingGroup =
                                            HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
                                        d.SecondSubGroupName.clear();
                                        d.SecondTypeName.clear();
                                        d.SecondFuelName.clear();
                                    }};
    for (const HouseVariant& change : entered) {
        // This second house is changed in the same way but never run, so it shows the secondary
        // heating exactly as entered. Comparing it with the house after its run proves that the
        // calculation did not overwrite the input.
        auto asEntered = MakeHeatedTwoStoreyHouse();
        change(*asEntered);
        const auto h = RunHeatedHouse(change);
        EXPECT_EQ(h->SecondaryHeating(), asEntered->SecondaryHeating());
        const SecondaryHeatingNames used = h->SecondaryHeatingToUseInCalculation();
        // The substitute has no group and no names for a table look-up. Only its fuel is filled
        // in, which is what the on-peak share is priced by.
        EXPECT_EQ(used.Group, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
        EXPECT_TRUE(used.SubGroupName.isEmpty());
        EXPECT_TRUE(used.TypeName.isEmpty());
        EXPECT_TRUE(used.ControlsName.isEmpty());
        EXPECT_EQ(used.FuelName, QLatin1String(TenHourTariff));

        const auto& box = h->Box;
        const double storeHeat = 270 * 0.1456 * (85 - 48);
        // The numerator is in watts: 8.76 turns the kWh a year of box 39 into a mean power, as
        // 8760 hours are 8.76 thousand, and storeHeat is 270 x 0.1456 x 37 = 1454.5. Dividing by
        // box 37, in watts per degree, leaves the base temperature for the degree days.
        const double Tb = (box[39] / 8.76 - box[69] + box[37] * box[77] - storeHeat) / box[37];
        // 0.024 is 24 hours over 1000, which turns watts per degree times degree days into kWh. A
        // loss of 100 W per degree over 1000 degree days is 2400 kWh.
        const double onPeakHeat = box[37] * 0.024 * DegreeDays(Countries::id_England, Tb);
        const double fraction = onPeakHeat / (box[81] + box[39]);
        // A share of 0 would make the checks of boxes 82 and 90 trivial and leave box 89 with
        // nothing to price.
        ASSERT_GT(fraction, 0);
        EXPECT_NEAR(h->SecondFraction, fraction, 1e-12);
        EXPECT_NEAR(box[82], fraction, 1e-12);
        // Box 90 is the same share as box 82, as a percentage: 0.05 there is 5 here.
        EXPECT_NEAR(box[90], fraction * 100, 1e-9);
        // The secondary share is heat from the same appliance, so both parts use one efficiency.
        EXPECT_DOUBLE_EQ(box[84], box[83]);
        EXPECT_DOUBLE_EQ(box[145], 130);

        // Space heat at the 10-hour off-peak rate, the on-peak share as secondary heating.
        EXPECT_NEAR(box[88], box[85] * TenHourOffPrice / 100, 1e-9);
        EXPECT_NEAR(box[89], box[130] * TenHourOnPrice / 100, 1e-9);
        const double fuel = box[51] / h->WaterHeatingEff;
        EXPECT_DOUBLE_EQ(h->OnPeakElecCost, TenHourOnPrice);
        EXPECT_DOUBLE_EQ(h->OffPeakElecCost, TenHourOffPrice);
        EXPECT_NEAR(box[91], fuel * box[90] / 100 * TenHourOnPrice / 100, 1e-9);
        EXPECT_NEAR(box[133], fuel * (100 - box[90]) / 100 * TenHourOffPrice / 100, 1e-9);
        // Pumps and fans at the 10-hour on-peak price, lighting at the standard tariff.
        EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, TenHourOnPrice);
        EXPECT_DOUBLE_EQ(h->UnitCostOfLightingElectric, StandardTariffPrice);
        // Only one charge, since both parts of the space heating use the 10-hour tariff. The gas
        // fire entered in the first case adds no gas charge, because the calculation does not use
        // it.
        EXPECT_DOUBLE_EQ(box[94], TenHourOffCharge);
        ExpectTotals(*h);
    }
}

TEST(Sap2005IndividualHeatingEnergy, ImmersionHeatedCylinder) {
    // Dual immersion in the 150 litre cylinder of the 90 m2 house: the on-peak percentage.
    const double A = 2 * StoreyArea;
    const double N = 0.035 * A - 0.000038 * A * A;
    // With A = 90, N = 3.15 - 0.3078 = 2.8422. The share is then (6.8 - 3.6) x 2.8422 + 14 - 10.5,
    // about 12.6 %.
    const double onPeakPercent = (6.8 - 0.024 * 150) * N + 14 - 0.07 * 150;
    const struct {
        const char* what;
        const char* mainFuel;
        bool offPeakImmersion;
        // The two prices are compared only in rows with off-peak immersion, so the zeros in the
        // first row are placeholders. The on-peak percentage and the charges are checked in every
        // row.
        double onPercent, onPrice, offPrice, charges;
    } rows[] = {
        // Without off-peak immersion the whole cylinder is heated at the standard tariff.
        {"gas house, standard tariff immersion", GasFuel, false, 0, 0, 0, GasCharge},
        // An off-peak immersion in a gas house needs the 7-hour tariff and its standing charge
        // (16 pounds, the SAP 9.70 figure of off-peak electricity).
        {"gas house, off-peak immersion", GasFuel, true, onPeakPercent, SevenHourOnPrice,
         SevenHourOffPrice, GasCharge + 16},
        // On a 7-hour main tariff the immersion shares its rates and its charge.
        {"7-hour house, off-peak immersion", SevenHourTariff, true, onPeakPercent, SevenHourOnPrice,
         SevenHourOffPrice, SevenHourOffCharge + GasCharge},
    };
    for (const auto& row : rows) {
        const auto h = RunHeatedHouse([&](TSAP_V98_Dwelling& d) {
            d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
            d.PrimeFuelName = QString::fromLatin1(row.mainFuel);
            d.OffPeakElecImmers = row.offPeakImmersion;
        });
        const auto& box = h->Box;
        // An immersion heater has an efficiency of 1, so the fuel equals the heat required.
        const double fuel = box[51] / 1.0;
        EXPECT_NEAR(box[90], row.onPercent, 1e-9) << row.what;
        // With off-peak immersion the cost is split over boxes 91 and 133 and box 134 must be 0.
        // Otherwise the whole cost is in box 134 at a single price.
        if (row.offPeakImmersion) {
            EXPECT_NEAR(box[132], 100 - row.onPercent, 1e-9) << row.what;
            EXPECT_DOUBLE_EQ(h->OnPeakElecCost, row.onPrice) << row.what;
            EXPECT_DOUBLE_EQ(h->OffPeakElecCost, row.offPrice) << row.what;
            EXPECT_NEAR(box[91], fuel * row.onPercent / 100 * row.onPrice / 100, 1e-9);
            EXPECT_NEAR(box[133], fuel * (100 - row.onPercent) / 100 * row.offPrice / 100, 1e-9);
            EXPECT_DOUBLE_EQ(box[134], 0) << row.what;
        } else {
            EXPECT_NEAR(box[134], fuel * StandardTariffPrice / 100, 1e-9) << row.what;
        }
        // The gas fire remains the secondary heating in every row, so the gas charge stays even
        // where the main fuel is the 7-hour tariff.
        EXPECT_DOUBLE_EQ(box[94], row.charges) << row.what;
        ExpectTotals(*h);
    }
}

TEST(Sap2005IndividualHeatingEnergy, PumpsAndFansPriceByTariff) {
    const struct {
        const char* fuel;
        double price;
    } rows[] = {
        {GasFuel, StandardTariffPrice},
        {SevenHourTariff, SevenHourOnPrice},
        {TenHourTariff, TenHourOnPrice},
        {"24-hour heating tariff", StandardTariffPrice},
    };
    for (const auto& row : rows) {
        // Only the fuel name changes and the heating system stays, which shows that the price
        // follows the tariff named as the main fuel.
        const auto h = RunHeatedHouse(
            [&](TSAP_V98_Dwelling& d) { d.PrimeFuelName = QString::fromLatin1(row.fuel); });
        EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, row.price) << row.fuel;
        EXPECT_NEAR(h->Box[92], h->Box[87] * row.price / 100, 1e-9) << row.fuel;
    }
}

TEST(Sap2005IndividualHeatingEnergy, StorageCombiHeatsItsStoreAsABoilerFeed) {
    const auto h = RunHeatedHouse(AsStorageCombi);
    // The heater used in the calculation comes from this method, while the entered field stays
    // undefined. Code that needs the effective heater must call the method and not read
    // TankHeater.
    EXPECT_EQ(h->TankHeaterToUseInCalculation(), HotWaterHeatings::id_BoilerFeedz);
    EXPECT_EQ(h->TankHeater, HotWaterHeatings::id_UndefinedHotWaterHeating); // as entered
    EXPECT_DOUBLE_EQ(h->WaterHeatingEff, h->PrimeWaterEff / 100);
    EXPECT_NEAR(h->Box[134], h->Box[51] / h->WaterHeatingEff * GasPrice / 100, 1e-9);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, SummerImmersionHeaterHeatsTheSummerWater) {
    const auto h = RunHeatedHouse(WithSummerImmersion);
    const double eff = h->WaterHeatingEff;
    ASSERT_GT(h->OutputFromWaterHeaterImmersion, 0);
    // The boiler's part of the output goes through its efficiency: 2000 kWh at 0.8 take 2500 kWh
    // of fuel. The immersion heater's part is used one to one.
    EXPECT_NEAR(h->WaterHeatingFuelBoiler, h->OutputFromWaterHeaterBoiler / eff, 1e-9);
    EXPECT_DOUBLE_EQ(h->WaterHeatingFuelImmersion, h->OutputFromWaterHeaterImmersion);
    // Boxes 131 and 134 stay at 0, because the fuel and the cost are already in the separate
    // boiler and immersion fields. A value here as well would count the water heating twice in the
    // total.
    EXPECT_DOUBLE_EQ(h->Box[131], 0);
    EXPECT_DOUBLE_EQ(h->WaterHeatingUnitCostImmersion, StandardTariffPrice);
    EXPECT_DOUBLE_EQ(h->WaterHeatingUnitCostBoiler, GasPrice);
    EXPECT_NEAR(h->WaterHeatingCostImmersion,
                StandardTariffPrice / 100 * h->WaterHeatingFuelImmersion, 1e-9);
    EXPECT_NEAR(h->WaterHeatingCostBoiler, GasPrice / 100 * h->WaterHeatingFuelBoiler, 1e-9);
    EXPECT_DOUBLE_EQ(h->Box[134], 0);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, MicroChpFuelElectricityAndCosts) {
    // Both cases share one body. The summer immersion heater changes just two expected inputs, the
    // summer efficiency and the price of the summer fuel.
    for (bool summerImmersion : {false, true}) {
        const auto h = RunHeatedHouse([&](TSAP_V98_Dwelling& d) {
            AsMicroChp(d);
            d.MicroCHPHasSummerImmersion = summerImmersion;
        });
        const auto& box = h->Box;
        // The auxiliary heat takes the place of the secondary share. With 9000 of space heat and
        // 1000 of auxiliary heat the fraction would be 1000 / 10000 = 0.1.
        const double fraction = ChpAuxiliaryHeat / (ChpSpaceHeat + ChpAuxiliaryHeat);
        EXPECT_NEAR(h->SecondFraction, fraction, 1e-12);
        EXPECT_NEAR(box[82], fraction, 1e-12);
        EXPECT_DOUBLE_EQ(box[83], ChpHeatingSeasonEfficiency);
        // In percent, like the product's own figures. At 100 the summer fuel equals the summer
        // heat.
        const double summerEfficiency = summerImmersion ? 100 : ChpSummerEfficiency;
        EXPECT_DOUBLE_EQ(h->MicroCHPSummerSeasonThermEff, summerEfficiency);

        const double winter = h->microCHRWinterWaterHeatingOutput;
        const double summer = h->microCHRSummerWaterHeatingOutput;
        ASSERT_GT(winter, 0);
        // The winter water uses the efficiency of the heating season, the same figure as the space
        // heating in box 83.
        const double winterFuel = winter / (ChpHeatingSeasonEfficiency / 100);
        const double summerFuel = summer / (summerEfficiency / 100);
        EXPECT_NEAR(h->microCHRWinterWaterHeatingFuel, winterFuel, 1e-9);
        EXPECT_NEAR(h->microCHRSummerWaterHeatingFuel, summerFuel, 1e-9);
        EXPECT_NEAR(h->microCHRWinterWaterHeatingFuelCost, GasPrice * winterFuel / 100, 1e-9);
        EXPECT_NEAR(h->microCHRSummerWaterHeatingFuelCost,
                    (summerImmersion ? StandardTariffPrice : GasPrice) * summerFuel / 100, 1e-9);

        // Electricity generated (negative) is worth a mix of the import and export prices.
        const double generated = ((winter + summer) * 0.66 + box[81] * (1 - fraction)) /
                                     (ChpWaterHeat * 0.66 + ChpSpaceHeat) *
                                     ChpHeatingSeasonElectricity +
                                 (winter + summer) * ChpSummerElectricity / ChpWaterHeat;
        // The expected figure scales the product's electricity to this house. The heating season
        // part goes by the house's heat over the product's, with water heat weighted by 0.66 on
        // both sides, so half the heat gives half the electricity. The summer part goes by water
        // heat alone.
        EXPECT_NEAR(h->MicroCHPFuelSoldBack, generated, 1e-9);
        // At an import price of 10 p and an export price of 5 p the mix would be 4 + 3 = 7 p.
        const double unit = 0.4 * StandardTariffPrice + 0.6 * SoldToGridPrice980;
        EXPECT_NEAR(h->MicroCHPFuelSoldBackUnitCost, unit, 1e-12);
        // The generated amount is negative, so this yearly cost is negative too and lowers box 97
        // when it is added there.
        EXPECT_NEAR(h->MicroCHPFuelSoldBackCostPerYear, generated * unit / 100, 1e-9);
        EXPECT_NEAR(h->MicroCHPFuelSoldBackEmmPerYear, generated * DisplacedEmissions, 1e-9);
        EXPECT_NEAR(h->MicroCHPFuelSoldBackPrimePerYear, generated * DisplacedPrimary, 1e-9);
        EXPECT_DOUBLE_EQ(h->microCHPWinterEmmFactor, GasEmissions);
        EXPECT_NEAR(h->microCHPSummerEmmisions, summerFuel * GasEmissions, 1e-9);
        EXPECT_NEAR(h->microCHPWinterPrime, winterFuel * GasPrimary, 1e-9);
        // Its hot water costs are the micro-CHP fields, not box 134.
        EXPECT_DOUBLE_EQ(box[134], 0);
        ExpectTotals(*h);
    }
}

TEST(Sap2005IndividualHeatingEnergy, AFuelWithoutPriceTakesTheRatingAway) {
    const auto h =
        RunHeatedHouse([](TSAP_V98_Dwelling& d) { d.PrimeFuelName = QStringLiteral("Peat"); });
    const RunProblem expected{V98SAPTypes::ActualDER_V98SAPTypes,
                              QStringLiteral("no price for the fuel \"Peat\"")};
    int found = 0;
    // The problems are counted, not just searched, because the main fuel is priced for space
    // heating and for hot water. The missing price must still be reported exactly once.
    for (const RunProblem& problem : h->getRunProblems())
        found += problem == expected ? 1 : 0;
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(h->HasSAPRating());
    // -1 stands for "no rating", so a caller must not treat it as a low score.
    EXPECT_EQ(h->getV98SAPrating(), -1);
    // Every other figure is still worked out.
    EXPECT_NEAR(h->Box[93], h->El * StandardTariffPrice / 100, 1e-9);
    EXPECT_NEAR(h->Box[89], h->Box[130] * GasPrice / 100, 1e-9);
}

namespace {

// Database prices need both this mark and the second argument of RunHeatedHouse. With either one
// alone the fixed prices stay, as the tests below show.
void AsSap981(TSAP_V98_Dwelling& d) {
    d.SAP_981 = true;
}

} // namespace

TEST(Sap2005IndividualHeatingEnergy, EpcPricesComeFromTheProductDatabase) {
    // Mains gas and the standard tariff as the database holds them.
    AddDatabaseFuelPrice(1, 1, 4.5, 90);
    // The last two arguments are the price in pence per kWh and the standing charge in pounds.
    // Both entries must be in place before the run that reads them.
    AddDatabaseFuelPrice(4, 30, 15, 0);
    const auto h = RunHeatedHouse(AsSap981, true);
    const auto& box = h->Box;
    EXPECT_NEAR(box[88], box[85] * 4.5 / 100, 1e-9);
    // The gas fire burns the same fuel as the boiler, so the one database entry prices both.
    EXPECT_NEAR(box[89], box[130] * 4.5 / 100, 1e-9);
    EXPECT_NEAR(box[134], box[51] / h->WaterHeatingEff * 4.5 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, 15);
    EXPECT_NEAR(box[93], h->El * 15 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[94], 90);
    EXPECT_TRUE(h->HasSAPRating()) << h->getNoSAPRatingReason().toStdString();

    // Without the flag the SAP 9.81 dwelling keeps its fixed prices.
    const auto fixed = RunHeatedHouse(AsSap981, false);
    EXPECT_NEAR(fixed->Box[88], fixed->Box[85] * GasPrice / 100, 1e-9);
    EXPECT_DOUBLE_EQ(fixed->Box[94], GasCharge);
}

TEST(Sap2005IndividualHeatingEnergy, AnEpcPriceTheDatabaseLacksTakesTheRatingAway) {
    // The test depends on the database holding no mains gas price from elsewhere.
    AddDatabaseFuelPrice(4, 30, 15, 0); // no mains gas
    const auto h = RunHeatedHouse(AsSap981, true);
    // A missing database price is not replaced by the fixed one. The run records a problem that
    // names the fuel, and that text becomes the reason for having no rating.
    EXPECT_FALSE(h->HasSAPRating());
    EXPECT_EQ(h->getNoSAPRatingReason(), QStringLiteral("no price for the fuel \"Gas (mains)\""));
}

TEST(Sap2005IndividualHeatingEnergy, OnASap980DwellingTheEpcFlagChangesNothing) {
    AddDatabaseFuelPrice(1, 1, 4.5, 90);
    AddDatabaseFuelPrice(4, 30, 15, 0);
    // The empty variant leaves the base house unchanged, so the flag is the only difference
    // between the two runs.
    const auto withFlag = RunHeatedHouse({}, true);
    const auto without = RunHeatedHouse({}, false);
    // This range takes in the fuel, price and cost boxes as well as the total in box 97.
    for (int b = 82; b <= 145; ++b)
        EXPECT_DOUBLE_EQ(withFlag->Box[b], without->Box[b]) << b;
    EXPECT_TRUE(withFlag->HasSAPRating());
}

TEST(Sap2005IndividualHeatingEnergy, EpcPricesOfTheRealProductDatabase) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "the public product characteristics files are not present";
    // The load replaces the hand-made entries of the other tests and has to come before the run.
    // The skip above returns from the test, so this line is reached only when the files exist.
    LoadRealDatabase();
    // bedf2005.dat: mains gas 4.32 p/kWh with a standing charge of 95 pounds, the standard
    // tariff 15.32 p/kWh.
    const auto h = RunHeatedHouse(AsSap981, true);
    const auto& box = h->Box;
    EXPECT_NEAR(box[88], box[85] * 4.32 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[94], 95);
    EXPECT_NEAR(box[93], h->El * 15.32 / 100, 1e-9);
    EXPECT_TRUE(h->HasSAPRating()) << h->getNoSAPRatingReason().toStdString();
}
