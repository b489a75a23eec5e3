#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/ProductDatabaseLists.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sapmodel/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The real product characteristics files are read from CALVIX_SHARED_DATA, when present.

namespace {

using namespace TwoStoreyHouse;
using namespace HouseVariants;

// SAP 2005 unit prices (p/kWh, the same for 9.80 and 9.81 unless named) and standing charges
// (pounds a year) of the fuel table.
constexpr double kGas = 1.63;
constexpr double kOil = 2.17;
constexpr double kStandard = 7.12;
constexpr double kSevenHourOn = 7.65;
constexpr double kSevenHourOff = 2.94;
constexpr double kTenHourOn = 7.83;
constexpr double kTenHourOff = 4.29;
constexpr double kGasCharge = 34;
constexpr double kSevenHourOffCharge = 20;
constexpr double kTenHourOffCharge = 17;

using Variant = std::function<void(TSAP_V98_Dwelling&)>;

// The heated house with a variant applied, run once.
std::unique_ptr<TSAP_V98_Dwelling> RunHouse(const Variant& Change = {}, bool PriceForEPC = false) {
    auto house = MakeHeatedTwoStoreyHouse();
    if (Change)
        Change(*house);
    house->RecalcV98(false, PriceForEPC, false);
    return house;
}

// Box 97 and the annual cost fields from the boxes and fields of the run.
void ExpectTotals(const TSAP_V98_Dwelling& h) {
    const auto& box = h.Box;
    const double hotWater = h.WaterHeatingCostImmersion + h.WaterHeatingCostBoiler + box[91] +
                            box[133] + box[134] + h.microCHRWinterWaterHeatingFuelCost +
                            h.microCHRSummerWaterHeatingFuelCost;
    EXPECT_NEAR(h.AnnualHotwaterCost, hotWater, 1e-9);
    EXPECT_NEAR(h.AnnualHeatingCost, box[88] + box[89] + box[92] + box[94], 1e-9);
    EXPECT_DOUBLE_EQ(h.AnnualLightingCost, box[93]);
    EXPECT_DOUBLE_EQ(h.PVCostSaved, -box[135]);
    EXPECT_NEAR(box[97],
                h.AltTechTotalEnergyUsed + h.AltTechTotalEnergySaved + h.AnnualHeatingCost +
                    hotWater + box[93] + box[135] + box[136] + h.MicroCHPFuelSoldBackCostPerYear -
                    h.EWindCost,
                1e-9);
    EXPECT_GT(box[97], 0);
}

} // namespace

TEST(Sap2005IndividualHeatingEnergy, GasBoilerAndGasFireReachTheTotalCost) {
    const auto h = RunHouse();
    const auto& box = h->Box;
    ASSERT_GT(box[81], 0);
    ASSERT_GT(box[51], 0);

    // Table 11 group 2 with a secondary system: 15 % of the space heat.
    EXPECT_DOUBLE_EQ(h->SecondFraction, 0.15);
    EXPECT_DOUBLE_EQ(box[82], 0.15);
    EXPECT_DOUBLE_EQ(box[84], SecondTableEfficiency);
    EXPECT_NEAR(box[85], 0.85 * box[81] * 100 / box[83], 1e-9);
    EXPECT_NEAR(box[130], 0.15 * box[81] * 100 / SecondTableEfficiency, 1e-9);

    // One pump with thermostat and interlock, the fanned flue of the declared boiler.
    EXPECT_DOUBLE_EQ(box[145], 130);
    EXPECT_DOUBLE_EQ(box[121], 45);
    for (int b : {122, 123, 124, 125})
        EXPECT_DOUBLE_EQ(box[b], 0) << b;
    EXPECT_DOUBLE_EQ(box[87], 175);

    EXPECT_DOUBLE_EQ(h->WaterHeatingEff, h->PrimeWaterEff / 100);
    EXPECT_NEAR(box[131], box[51] / h->WaterHeatingEff, 1e-9);

    EXPECT_NEAR(box[88], box[85] * kGas / 100, 1e-9);
    EXPECT_NEAR(box[89], box[130] * kGas / 100, 1e-9);
    EXPECT_NEAR(box[134], box[51] / h->WaterHeatingEff * kGas / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[91], 0);
    EXPECT_DOUBLE_EQ(box[133], 0);
    EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, kStandard);
    EXPECT_NEAR(box[92], 175 * kStandard / 100, 1e-9);
    EXPECT_DOUBLE_EQ(h->UnitCostOfLightingElectric, kStandard);
    EXPECT_NEAR(box[93], h->El * kStandard / 100, 1e-9);
    // Both systems burn mains gas: one standing charge.
    EXPECT_DOUBLE_EQ(box[94], kGasCharge);
    for (int b : {95, 96, 135, 136})
        EXPECT_DOUBLE_EQ(box[b], 0) << b;
    ExpectTotals(*h);
    EXPECT_NEAR(box[97], box[88] + box[89] + box[134] + box[92] + box[93] + box[94], 1e-9);
    EXPECT_TRUE(h->getRunProblems().empty()) << h->getNoSAPRatingReason().toStdString();
}

TEST(Sap2005IndividualHeatingEnergy, WithoutSecondarySystemTheMainSystemHeatsAll) {
    const auto h = RunHouse([](TSAP_V98_Dwelling& d) {
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.SecondSubGroupName.clear();
        d.SecondTypeName.clear();
        d.SecondControlsName.clear();
        d.SecondFuelName.clear();
    });
    const auto& box = h->Box;
    EXPECT_DOUBLE_EQ(box[82], 0);
    EXPECT_NEAR(box[85], box[81] * 100 / box[83], 1e-9);
    EXPECT_DOUBLE_EQ(box[130], 0);
    EXPECT_DOUBLE_EQ(box[89], 0);
    EXPECT_DOUBLE_EQ(box[94], kGasCharge);
    // A secondary fuel that is not there is never priced.
    EXPECT_TRUE(h->HasSAPRating()) << h->getNoSAPRatingReason().toStdString();
}

TEST(Sap2005IndividualHeatingEnergy, OilBoilerWithoutThermostatOrInterlock) {
    const auto h = RunHouse(AsOilBoilerWithoutThermostat);
    const auto& box = h->Box;
    // The pump runs 1.3 times as long, and so does the oil boiler's fuel pump.
    EXPECT_DOUBLE_EQ(box[145], 130 * 1.3 + 100 * 1.3);
    EXPECT_DOUBLE_EQ(box[145], 299);
    // An oil boiler's flue fan is counted with its fuel pump.
    EXPECT_DOUBLE_EQ(box[121], 0);
    EXPECT_DOUBLE_EQ(box[87], 299);
    EXPECT_NEAR(box[88], box[85] * kOil / 100, 1e-9);
    EXPECT_NEAR(box[134], box[51] / h->WaterHeatingEff * kOil / 100, 1e-9);
    // Oil has no standing charge; the gas fire's gas has.
    EXPECT_DOUBLE_EQ(box[94], kGasCharge);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, HeatPumpOnTheSevenHourTariff) {
    const auto h = RunHouse(AsSevenHourHeatPump);
    const auto& box = h->Box;
    // System code 2 on the 7-hour tariff: 80 % of the space heat at the on-peak rate.
    EXPECT_NEAR(h->HeatPumpUnitPrice, 0.8 * kSevenHourOn + 0.2 * kSevenHourOff, 1e-12);
    EXPECT_NEAR(box[88], h->HeatPumpUnitPrice / 100 * box[85], 1e-9);

    // Water from the cylinder with an immersion top-up: 100 / (50 / 300 + 0.5) percent.
    EXPECT_DOUBLE_EQ(h->HeatPumpSPFT, HeatPumpEfficiency);
    EXPECT_NEAR(h->WaterHeatingEff, 1.5, 1e-12);
    const double fuel = box[51] / 1.5;
    EXPECT_NEAR(box[131], fuel, 1e-9);
    EXPECT_DOUBLE_EQ(box[90], 17);
    EXPECT_DOUBLE_EQ(box[132], 83);
    EXPECT_DOUBLE_EQ(h->OnPeakElecCost, kSevenHourOn);
    EXPECT_DOUBLE_EQ(h->OffPeakElecCost, kSevenHourOff);
    EXPECT_NEAR(box[91], fuel * 0.17 * kSevenHourOn / 100, 1e-9);
    EXPECT_NEAR(box[133], fuel * 0.83 * kSevenHourOff / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[134], 0);
    EXPECT_FALSE(h->HeatPumpSupplyingAllHotWater);

    // Pumps, fans and lighting at the 7-hour on-peak price.
    EXPECT_DOUBLE_EQ(box[145], 130);
    EXPECT_DOUBLE_EQ(box[121], 0);
    EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, kSevenHourOn);
    EXPECT_DOUBLE_EQ(h->UnitCostOfLightingElectric, kSevenHourOn);
    // The 7-hour tariff's charge and the gas fire's.
    EXPECT_DOUBLE_EQ(box[94], kSevenHourOffCharge + kGasCharge);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, OnPeakShareOfWetHeatPumps) {
    const struct {
        int systemCode;
        const char* fuel;
        double on, off, w;
    } rows[] = {
        {2, SevenHourTariff, kSevenHourOn, kSevenHourOff, 0.8},
        {2, TenHourTariff, kTenHourOn, kTenHourOff, 0.6},
        {4, SevenHourTariff, kSevenHourOn, kSevenHourOff, 0.9},
        {4, TenHourTariff, kTenHourOn, kTenHourOff, 0.6},
        {3, SevenHourTariff, kSevenHourOn, kSevenHourOff, 0.7},
        {3, TenHourTariff, kTenHourOn, kTenHourOff, 0.6},
        {2, "Standard tariff", kStandard, kStandard, 0},
    };
    for (const auto& row : rows) {
        const auto h = RunHouse([&](TSAP_V98_Dwelling& d) {
            AsSevenHourHeatPump(d);
            gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009.last().SystemCode =
                row.systemCode;
            d.PrimeFuelName = QString::fromLatin1(row.fuel);
        });
        EXPECT_NEAR(h->HeatPumpUnitPrice, row.w * row.on + (1 - row.w) * row.off, 1e-12)
            << row.systemCode << " " << row.fuel;
    }
}

TEST(Sap2005IndividualHeatingEnergy, WaterHeatingEfficiencyByCase) {
    const struct {
        const char* what;
        Variant change;
        double efficiency;
    } rows[] = {
        {"hot-water-only gas boiler",
         [](TSAP_V98_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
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
             d.HeatPumpSupplementedByImmersion = false;
         },
         0.7 * HeatPumpEfficiency / 100},
        {"electric heaters at the taps",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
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
        const auto h = RunHouse(row.change);
        EXPECT_NEAR(h->WaterHeatingEff, row.efficiency, 1e-12) << row.what;
        EXPECT_NEAR(h->Box[131], row.efficiency > 0 ? h->Box[51] / row.efficiency : 0, 1e-9)
            << row.what;
    }
    // The heat pump's own water heating efficiency is kept as a fraction.
    const auto alone = RunHouse(rows[4].change);
    EXPECT_DOUBLE_EQ(alone->HeatPumpWaterEff, HeatPumpEfficiency / 100);
}

TEST(Sap2005IndividualHeatingEnergy, ElectricCpsuIsItsOwnSecondaryHeating) {
    // Whatever secondary heating was entered (the gas fire, or none), the run leaves the CPSU's.
    const Variant entered[] = {AsElectricCpsu, [](TSAP_V98_Dwelling& d) {
                                   AsElectricCpsu(d);
                                   d.SecondHeatingGroup =
                                       HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
                                   d.SecondSubGroupName.clear();
                                   d.SecondTypeName.clear();
                                   d.SecondFuelName.clear();
                               }};
    for (const Variant& change : entered) {
        const auto h = RunHouse(change);
        EXPECT_EQ(h->SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
        EXPECT_TRUE(h->SecondSubGroupName.isEmpty());
        EXPECT_TRUE(h->SecondTypeName.isEmpty());
        EXPECT_TRUE(h->SecondControlsName.isEmpty());
        EXPECT_EQ(h->SecondFuelName, QLatin1String(TenHourTariff));

        const auto& box = h->Box;
        const double storeHeat = 270 * 0.1456 * (85 - 48);
        const double Tb = (box[39] / 8.76 - box[69] + box[37] * box[77] - storeHeat) / box[37];
        const double onPeakHeat = box[37] * 0.024 * DegreeDays(Countries::id_England, Tb);
        const double fraction = onPeakHeat / (box[81] + box[39]);
        ASSERT_GT(fraction, 0);
        EXPECT_NEAR(h->SecondFraction, fraction, 1e-12);
        EXPECT_NEAR(box[82], fraction, 1e-12);
        EXPECT_NEAR(box[90], fraction * 100, 1e-9);
        EXPECT_DOUBLE_EQ(box[84], box[83]);
        EXPECT_DOUBLE_EQ(box[145], 130);

        // Space heat at the 10-hour off-peak rate, the on-peak share as secondary heating.
        EXPECT_NEAR(box[88], box[85] * kTenHourOff / 100, 1e-9);
        EXPECT_NEAR(box[89], box[130] * kTenHourOn / 100, 1e-9);
        const double fuel = box[51] / h->WaterHeatingEff;
        EXPECT_DOUBLE_EQ(h->OnPeakElecCost, kTenHourOn);
        EXPECT_DOUBLE_EQ(h->OffPeakElecCost, kTenHourOff);
        EXPECT_NEAR(box[91], fuel * box[90] / 100 * kTenHourOn / 100, 1e-9);
        EXPECT_NEAR(box[133], fuel * (100 - box[90]) / 100 * kTenHourOff / 100, 1e-9);
        // Pumps and fans at the 10-hour on-peak price, lighting at the standard tariff.
        EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, kTenHourOn);
        EXPECT_DOUBLE_EQ(h->UnitCostOfLightingElectric, kStandard);
        EXPECT_DOUBLE_EQ(box[94], kTenHourOffCharge);
        ExpectTotals(*h);
    }
}

TEST(Sap2005IndividualHeatingEnergy, PumpsAndFansPriceByTariff) {
    const struct {
        const char* fuel;
        double price;
    } rows[] = {
        {GasFuel, kStandard},
        {SevenHourTariff, kSevenHourOn},
        {TenHourTariff, kTenHourOn},
        {"24-hour heating tariff", kStandard},
    };
    for (const auto& row : rows) {
        const auto h = RunHouse(
            [&](TSAP_V98_Dwelling& d) { d.PrimeFuelName = QString::fromLatin1(row.fuel); });
        EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, row.price) << row.fuel;
        EXPECT_NEAR(h->Box[92], h->Box[87] * row.price / 100, 1e-9) << row.fuel;
    }
}

TEST(Sap2005IndividualHeatingEnergy, StorageCombiHeatsItsStoreAsABoilerFeed) {
    const auto h = RunHouse(AsStorageCombi);
    EXPECT_EQ(h->TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_DOUBLE_EQ(h->WaterHeatingEff, h->PrimeWaterEff / 100);
    EXPECT_NEAR(h->Box[134], h->Box[51] / h->WaterHeatingEff * kGas / 100, 1e-9);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, SummerImmersionHeaterHeatsTheSummerWater) {
    const auto h = RunHouse(WithSummerImmersion);
    const double eff = h->WaterHeatingEff;
    ASSERT_GT(h->OutputFromWaterHeaterImmersion, 0);
    EXPECT_NEAR(h->WaterHeatingFuelBoiler, h->OutputFromWaterHeaterBoiler / eff, 1e-9);
    EXPECT_DOUBLE_EQ(h->WaterHeatingFuelImmersion, h->OutputFromWaterHeaterImmersion);
    EXPECT_DOUBLE_EQ(h->Box[131], 0);
    EXPECT_DOUBLE_EQ(h->WaterHeatingUnitCostImmersion, kStandard);
    EXPECT_DOUBLE_EQ(h->WaterHeatingUnitCostBoiler, kGas);
    EXPECT_NEAR(h->WaterHeatingCostImmersion, kStandard / 100 * h->WaterHeatingFuelImmersion, 1e-9);
    EXPECT_NEAR(h->WaterHeatingCostBoiler, kGas / 100 * h->WaterHeatingFuelBoiler, 1e-9);
    EXPECT_DOUBLE_EQ(h->Box[134], 0);
    ExpectTotals(*h);
}

TEST(Sap2005IndividualHeatingEnergy, MicroChpFuelElectricityAndCosts) {
    constexpr double kSoldToGrid = 3; // SAP 9.80
    constexpr double kGasEmissions = 0.194;
    constexpr double kGasPrimary = 1.15;
    for (bool summerImmersion : {false, true}) {
        const auto h = RunHouse([&](TSAP_V98_Dwelling& d) {
            AsMicroChp(d);
            d.MicroCHPHasSummerImmersion = summerImmersion;
        });
        const auto& box = h->Box;
        const double fraction = ChpAuxiliaryHeat / (ChpSpaceHeat + ChpAuxiliaryHeat);
        EXPECT_NEAR(h->SecondFraction, fraction, 1e-12);
        EXPECT_NEAR(box[82], fraction, 1e-12);
        EXPECT_DOUBLE_EQ(box[83], ChpHeatingSeasonEfficiency);
        const double summerEfficiency = summerImmersion ? 100 : ChpSummerEfficiency;
        EXPECT_DOUBLE_EQ(h->MicroCHPSummerSeasonThermEff, summerEfficiency);

        const double winter = h->microCHRWinterWaterHeatingOutput;
        const double summer = h->microCHRSummerWaterHeatingOutput;
        ASSERT_GT(winter, 0);
        const double winterFuel = winter / (ChpHeatingSeasonEfficiency / 100);
        const double summerFuel = summer / (summerEfficiency / 100);
        EXPECT_NEAR(h->microCHRWinterWaterHeatingFuel, winterFuel, 1e-9);
        EXPECT_NEAR(h->microCHRSummerWaterHeatingFuel, summerFuel, 1e-9);
        EXPECT_NEAR(h->microCHRWinterWaterHeatingFuelCost, kGas * winterFuel / 100, 1e-9);
        EXPECT_NEAR(h->microCHRSummerWaterHeatingFuelCost,
                    (summerImmersion ? kStandard : kGas) * summerFuel / 100, 1e-9);

        // Electricity generated (negative) is worth a mix of the import and export prices.
        const double generated = ((winter + summer) * 0.66 + box[81] * (1 - fraction)) /
                                     (ChpWaterHeat * 0.66 + ChpSpaceHeat) *
                                     ChpHeatingSeasonElectricity +
                                 (winter + summer) * ChpSummerElectricity / ChpWaterHeat;
        EXPECT_NEAR(h->MicroCHPFuelSoldBack, generated, 1e-9);
        const double unit = 0.4 * kStandard + 0.6 * kSoldToGrid;
        EXPECT_NEAR(h->MicroCHPFuelSoldBackUnitCost, unit, 1e-12);
        EXPECT_NEAR(h->MicroCHPFuelSoldBackCostPerYear, generated * unit / 100, 1e-9);
        EXPECT_NEAR(h->MicroCHPFuelSoldBackEmmPerYear, generated * 0.568, 1e-9);
        EXPECT_NEAR(h->MicroCHPFuelSoldBackPrimePerYear, generated * 2.8, 1e-9);
        EXPECT_DOUBLE_EQ(h->microCHPWinterEmmFactor, kGasEmissions);
        EXPECT_NEAR(h->microCHPSummerEmmisions, summerFuel * kGasEmissions, 1e-9);
        EXPECT_NEAR(h->microCHPWinterPrime, winterFuel * kGasPrimary, 1e-9);
        // Its hot water costs are the micro-CHP fields, not box 134.
        EXPECT_DOUBLE_EQ(box[134], 0);
        ExpectTotals(*h);
    }
}

TEST(Sap2005IndividualHeatingEnergy, AFuelWithoutPriceTakesTheRatingAway) {
    const auto h = RunHouse([](TSAP_V98_Dwelling& d) { d.PrimeFuelName = QStringLiteral("Peat"); });
    const RunProblem expected{V98SAPTypes::ActualDER_V98SAPTypes,
                              QStringLiteral("no price for the fuel \"Peat\"")};
    int found = 0;
    for (const RunProblem& problem : h->getRunProblems())
        found += problem == expected ? 1 : 0;
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(h->HasSAPRating());
    EXPECT_EQ(h->getV98SAPrating(), -1);
    // Every other figure is still worked out.
    EXPECT_NEAR(h->Box[93], h->El * kStandard / 100, 1e-9);
    EXPECT_NEAR(h->Box[89], h->Box[130] * kGas / 100, 1e-9);
}

namespace {

void AddDatabaseFuelPrice(int Category, int Fuel, double Price, int StandingCharge) {
    auto entry = std::make_unique<TTable191Fuel2005>();
    entry->Table191Fuel2005FuelCategory = Category;
    entry->Table191Fuel2005Fuel = Fuel;
    entry->Table191Fuel2005FuelPricePencePerKW = Price;
    entry->Table191Fuel2005AdditionalPoundsStandingCharge = StandingCharge;
    gProductDatabase.GlobalFuel2005List.add(QString(), std::move(entry));
}

void AsSap981(TSAP_V98_Dwelling& d) {
    d.SAP_981 = true;
}

} // namespace

TEST(Sap2005IndividualHeatingEnergy, EpcPricesComeFromTheProductDatabase) {
    // Mains gas and the standard tariff as the database holds them.
    AddDatabaseFuelPrice(1, 1, 4.5, 90);
    AddDatabaseFuelPrice(4, 30, 15, 0);
    const auto h = RunHouse(AsSap981, true);
    const auto& box = h->Box;
    EXPECT_NEAR(box[88], box[85] * 4.5 / 100, 1e-9);
    EXPECT_NEAR(box[89], box[130] * 4.5 / 100, 1e-9);
    EXPECT_NEAR(box[134], box[51] / h->WaterHeatingEff * 4.5 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(h->PumpFanEnergyCost, 15);
    EXPECT_NEAR(box[93], h->El * 15 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[94], 90);
    EXPECT_TRUE(h->HasSAPRating()) << h->getNoSAPRatingReason().toStdString();

    // Without the flag the SAP 9.81 dwelling keeps its fixed prices.
    const auto fixed = RunHouse(AsSap981, false);
    EXPECT_NEAR(fixed->Box[88], fixed->Box[85] * kGas / 100, 1e-9);
    EXPECT_DOUBLE_EQ(fixed->Box[94], kGasCharge);
}

TEST(Sap2005IndividualHeatingEnergy, AnEpcPriceTheDatabaseLacksTakesTheRatingAway) {
    AddDatabaseFuelPrice(4, 30, 15, 0); // no mains gas
    const auto h = RunHouse(AsSap981, true);
    EXPECT_FALSE(h->HasSAPRating());
    EXPECT_EQ(h->getNoSAPRatingReason(), QStringLiteral("no price for the fuel \"Gas (mains)\""));
}

TEST(Sap2005IndividualHeatingEnergy, OnASap980DwellingTheEpcFlagChangesNothing) {
    AddDatabaseFuelPrice(1, 1, 4.5, 90);
    AddDatabaseFuelPrice(4, 30, 15, 0);
    const auto withFlag = RunHouse({}, true);
    const auto without = RunHouse({}, false);
    for (int b = 82; b <= 145; ++b)
        EXPECT_DOUBLE_EQ(withFlag->Box[b], without->Box[b]) << b;
    EXPECT_TRUE(withFlag->HasSAPRating());
}

TEST(Sap2005IndividualHeatingEnergy, EpcPricesOfTheRealProductDatabase) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "the public product characteristics files are not present";
    LoadRealDatabase();
    // bedf2005.dat: mains gas 4.32 p/kWh with a standing charge of 95 pounds, the standard
    // tariff 15.32 p/kWh.
    const auto h = RunHouse(AsSap981, true);
    const auto& box = h->Box;
    EXPECT_NEAR(box[88], box[85] * 4.32 / 100, 1e-9);
    EXPECT_DOUBLE_EQ(box[94], 95);
    EXPECT_NEAR(box[93], h->El * 15.32 / 100, 1e-9);
    EXPECT_TRUE(h->HasSAPRating()) << h->getNoSAPRatingReason().toStdString();
}
