// Fuel costs and the SAP rating in the SAP 2009/2012 worksheet: the tariff's electricity prices,
// the main, secondary and water heating costs of individual systems with the off-peak fractions,
// the Appendix Q features, the standing charges, community heating, the rating, the missing
// prices a run records, and the shared SAP 2012 house with its generation variants.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Kind = V98SAPTypes;
using Fuel = V98FuelIDs;

// The fixed (not EPC) price and standing charge of a fuel for a version; a 9.91 dwelling is
// priced at 9.90.
double P(Fuel F, int Version = 992) {
    // Expected costs take their prices from the same lookup as the run, so the tests check which
    // fuel is chosen and how its price is used, not the price tables themselves.
    return FuelUnitPriceByIdV99(F, false, Version == 991 ? 990 : Version);
}
// Takes the same step from 991 to 990 as the unit price. The charge is looked up on the fuel's
// record, which is found by id first.
double SC(Fuel F, int Version = 992) {
    return FuelStandingChargeV99(FuelRecordByFuelID(F), false, Version == 991 ? 990 : Version);
}

// These texts are used both as fuel names and as the electricity tariff. A tariff is named by its
// on-peak rate, and the off-peak fuel is derived from it.
const QString kGas = QStringLiteral("Gas (mains)");
const QString k7Hour = QStringLiteral("7-hour tariff (on-peak)");
const QString k10Hour = QStringLiteral("10-hour tariff (on-peak)");

// A dwelling of 100 m2 with a gas boiler and a cylinder, on the standard tariff: its main fuel
// (211) 10000 kWh, water heating (219) 3000 kWh and lighting 500 kWh, nothing else.
std::unique_ptr<TSAP_V99_Dwelling> MakeDwelling(int Version = 992,
                                                Kind K = Kind::ActualDER_V98SAPTypes) {
    // Nothing here is computed by earlier stages: the energies are written straight into the boxes
    // those stages would fill, because RunCosts starts at the cost stage. A test that needs
    // another input has to set it after this call and before RunCosts.
    auto d = std::make_unique<TSAP_V99_Dwelling>(K);
    d->SetSAPVersion(Version);
    d->SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    d->TotalFloorArea = 100;
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeFuelName = kGas;
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d->TankVolumeRealToUseInCalculation = 150;
    // Both volumes are set to the same 150 litres, and with the 2.5 occupants below they feed the
    // on-peak percentages of the immersion heaters.
    d->CylinderSizeUsedForLoss = 150;
    d->AssumedOccupancy = 2.5;
    d->MainHeatingControlsRow.HasThermostat = true;
    d->Box[211] = 10000;
    d->Box[219] = 3000;
    d->El = 500;
    return d;
}

// Runs the cost and rating stage alone on the boxes as they stand. PriceForEPC chooses between the
// fixed prices and the product database's, and Problems may stay null when a test does not look at
// the missing prices.
void RunCosts(TSAP_V99_Dwelling& d, bool PriceForEPC = false, RunProblems* Problems = nullptr) {
    Sap2012WorksheetTestAccess::FuelCostsAndRating(d, PriceForEPC, Problems);
}

} // namespace

TEST(Sap2012FuelCosts, ElectricityPricesByTariff) {
    struct Row {
        QString mainFuel;
        QString tariff;
        double pumps; // pumps, fans and lighting, p/kWh
        double fans;  // mechanical ventilation fans
    };
    const double p21 = P(Fuel::id_StandardTarriff_V98FuelID);
    const double p22 = P(Fuel::id_7HourTarriffOnPeak_V98FuelID);
    const double p23 = P(Fuel::id_7HourTarriffOffPeak_V98FuelID);
    const double p24 = P(Fuel::id_10HourTarriffOnPeak_V98FuelID);
    const double p25 = P(Fuel::id_10HourTarriffOffPeak_V98FuelID);
    const double p49 = P(Fuel::id_18HourTarriffOnPeak_V98FuelID);
    // Pumps and lighting are blended differently from ventilation fans: on the 7-hour tariff 90 %
    // against 71 % at the on-peak rate, on the 10-hour tariff 80 % against 58 %. The 24-hour
    // heating tariff leaves both at the standard price, and the 18-hour tariff charges its on-peak
    // price throughout.
    const Row rows[] = {
        {kGas, QStringLiteral("Default"), p21, p21},
        {kGas, k7Hour, 0.9 * p22 + 0.1 * p23, 0.71 * p22 + 0.29 * p23},
        {kGas, k10Hour, 0.8 * p24 + 0.2 * p25, 0.58 * p24 + 0.42 * p25},
        {kGas, QStringLiteral("24-hour heating tariff"), p21, p21},
        {kGas, QStringLiteral("18-hour tariff (on-peak)"), p49, p49},
        // "Default" takes an electric main fuel's tariff.
        {k7Hour, QStringLiteral("Default"), 0.9 * p22 + 0.1 * p23, 0.71 * p22 + 0.29 * p23},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling();
        d->PrimeFuelName = row.mainFuel;
        d->SetAS(StringValue::ElectricityTariff, row.tariff);
        // Whole-house extract ventilation gives the fans an energy use of their own; without it
        // their cost would be zero and the separate fan price would go unchecked.
        d->VentType = BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation;
        d->SpecificFanPowerToUseInCalculation = 0.5;
        d->DefaultInUseFactor = 1;
        d->DwellingVolume = 250;
        RunCosts(*d);
        const std::string at = row.tariff.toStdString() + " " + row.mainFuel.toStdString();
        EXPECT_NEAR(d->PumpFanEnergyCost, row.pumps, 1e-12) << at;
        EXPECT_NEAR(d->UnitCostOfLightingElectric, row.pumps, 1e-12) << at;
        EXPECT_NEAR(d->MechVentFanEnergyCost, row.fans, 1e-12) << at;
        EXPECT_NEAR(d->Box[250], 500 * row.pumps / 100, 1e-9) << at;
        // 0.5 x 1.22 x 250 = 152.5 kWh a year, with the in-use factor held at 1 so that it does
        // not enter.
        const double fanEnergy = 0.5 * 1.22 * 250;
        EXPECT_NEAR(d->MechVentFanCost, fanEnergy * row.fans / 100, 1e-9) << at;
        // Box (231) includes the fans' energy. It has to be taken off here, since the fans are
        // charged at their own price in MechVentFanCost and would otherwise be paid for twice.
        EXPECT_NEAR(d->Box[249], (d->Box[231] - fanEnergy) * row.pumps / 100, 1e-9) << at;
    }
}

TEST(Sap2012FuelCosts, HighRateFractionOfMainSystemsOnOffPeakTariffs) {
    struct Row {
        const char* what;
        // The codes are written straight into the system row, so no system has to be looked up by
        // name. The XML code tells apart systems whose other codes agree, such as the underfloor
        // rows 422 and 423.
        HeatingSystemGroups group;
        int groupCode, subGroup, systemCode, xmlCode;
        bool databaseEfficiency;
        QString fuel;
        double f;
    };
    using G = HeatingSystemGroups;
    // f is the share charged at the on-peak rate. It depends on the system and the tariff
    // together, and for the wet heat pump also on the source of the efficiency: 0.9 falls to 0.8
    // with database data. Where a combination has no entry f is 0, so the underfloor system 423
    // pays the off-peak price alone on the 10-hour tariff.
    const Row rows[] = {
        {"wet heat pump 8/4, 7-hour", G::id_Wet, 1, 8, 4, 0, false, k7Hour, 0.9},
        {"wet heat pump 8/4, database", G::id_Wet, 1, 8, 4, 0, true, k7Hour, 0.8},
        {"wet heat pump 8/2, 10-hour", G::id_Wet, 1, 8, 2, 0, false, k10Hour, 0.6},
        {"wet heat pump 8/9, 7-hour", G::id_Wet, 1, 8, 9, 0, false, k7Hour, 0.7},
        {"warm-air heat pump 5/2", G::id_WarmAir, 3, 5, 2, 0, false, k7Hour, 0.8},
        {"storage 2/1/8, 10-hour", G::id_Storage, 2, 1, 8, 0, false, k10Hour, 0.2},
        {"wet 1/7/6, 7-hour", G::id_Wet, 1, 7, 6, 0, false, k7Hour, 0.9},
        {"underfloor 423, 7-hour", G::id_ElectricUnderfloorHeating, 7, 1, 1, 423, false, k7Hour,
         0.2},
        {"underfloor 423, 10-hour (no row)", G::id_ElectricUnderfloorHeating, 7, 1, 1, 423, false,
         k10Hour, 0},
        {"underfloor 422, 10-hour", G::id_ElectricUnderfloorHeating, 7, 1, 1, 422, false, k10Hour,
         0.5},
        {"room heaters 3, 7-hour", G::id_Room, 4, 3, 1, 0, false, k7Hour, 1.0},
        {"other systems, 10-hour", G::id_zOtherHeatingSystemGroup, 5, 1, 1, 0, false, k10Hour, 0.5},
        {"heat pump on gas (no fuel row)", G::id_Wet, 1, 8, 4, 0, false, kGas, 0},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling();
        d->PrimeHeatingGroup = row.group;
        d->MainHeatingSystemRow.GroupCode = row.groupCode;
        d->MainHeatingSystemRow.SubGroupCode = row.subGroup;
        d->MainHeatingSystemRow.SystemCode = row.systemCode;
        d->MainHeatingSystemRow.XMLSystemCode = row.xmlCode;
        if (row.databaseEfficiency)
            d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        d->PrimeFuelName = row.fuel;
        RunCosts(*d);
        // The flag of FuelIDFromName picks the off-peak partner of a tariff, so one name gives
        // both prices.
        const double price = row.f * P(FuelIDFromName(row.fuel, false)) +
                             (1 - row.f) * P(FuelIDFromName(row.fuel, true));
        // Despite its name this field holds the price of main system 1 for every row here,
        // storage, room heaters and the gas case included.
        EXPECT_NEAR(d->HeatPumpUnitPrice, price, 1e-12) << row.what;
        // Prices are in pence and costs in pounds, hence the division by 100 here and throughout.
        EXPECT_NEAR(d->Box[240], price / 100 * 10000, 1e-9) << row.what;
    }
}

TEST(Sap2012FuelCosts, MainSecondAndSecondarySystemsAndTheElectricCPSU) {
    // Main system 2 is found through the dwelling itself, not the project tree's selection.
    auto d = MakeDwelling(990);
    d->Box[213] = 2000;
    d->Box[215] = 1000;
    d->SecondFuelName = k10Hour;
    d->SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = QStringLiteral("Heating oil");
    // The pointer names the object the run reads for main system 2; it does not own it. The
    // dwelling keeps the ownership, so the pointer must not outlive it.
    d->SecondMainHeatingSystemObjectToUse = d->SecondMainHeatingSAP_V99_Dwelling.get();
    RunCosts(*d);
    EXPECT_NEAR(d->Box[240], 10000 * P(Fuel::id_GasMains_V98FuelID, 990) / 100, 1e-9);
    EXPECT_NEAR(d->Box[241], 2000 * P(Fuel::id_HeatingOil_V98FuelID, 990) / 100, 1e-9);
    // A 10-hour secondary fuel pays half of each rate.
    const double secondary = 0.5 * P(Fuel::id_10HourTarriffOnPeak_V98FuelID, 990) +
                             0.5 * P(Fuel::id_10HourTarriffOffPeak_V98FuelID, 990);
    // The rates are halved for the secondary system although the dwelling's own tariff is the
    // standard one: the split follows the secondary fuel's name.
    EXPECT_NEAR(d->Box[242], secondary * 1000 / 100, 1e-9);

    // Without a secondary fuel the secondary heat pays the tariff's on-peak price.
    auto none = MakeDwelling();
    none->Box[215] = 1000;
    none->SetAS(StringValue::ElectricityTariff, k7Hour);
    RunCosts(*none);
    EXPECT_NEAR(none->Box[242], P(Fuel::id_7HourTarriffOnPeak_V98FuelID) * 1000 / 100, 1e-9);

    auto cpsu = MakeDwelling();
    cpsu->PrimeFuelName = k10Hour;
    cpsu->CSPUisSecondaryHeating = true;
    // The monthly units are added over the year: 120 kWh high and 1200 kWh low for heating, 60 and
    // 600 for water. Four different totals make a swapped pair visible.
    cpsu->Monthly.ElecCPSUHighRateUnits.fill(10);
    cpsu->Monthly.ElecCPSULowRateUnits.fill(100);
    cpsu->Monthly.ElectricCPSUWaterHeatingHighRateUnits.fill(5);
    cpsu->Monthly.ElectricCPSUWaterHeatingLowRateUnits.fill(50);
    RunCosts(*cpsu);
    const double on = P(Fuel::id_10HourTarriffOnPeak_V98FuelID);
    const double off = P(Fuel::id_10HourTarriffOffPeak_V98FuelID);
    // The usual boxes for main heating and water have to stay at 0 although (211) and (219) still
    // hold energy, because the CPSU's high and low rate costs stand in their place.
    EXPECT_EQ(cpsu->Box[240], 0);
    EXPECT_NEAR(cpsu->ElecCPSUHighRateCost, 120 * on / 100, 1e-9);
    EXPECT_NEAR(cpsu->ElecCPSULowRateCost, 1200 * off / 100, 1e-9);
    EXPECT_NEAR(cpsu->Box[245], 60 * on / 100, 1e-9);
    EXPECT_NEAR(cpsu->Box[246], 600 * off / 100, 1e-9);
    EXPECT_EQ(cpsu->Box[247], 0);
}

TEST(Sap2012FuelCosts, WaterHeatingCasesInTheirOrder) {
    const double p1 = P(Fuel::id_GasMains_V98FuelID);
    const double p21 = P(Fuel::id_StandardTarriff_V98FuelID);
    const double p22 = P(Fuel::id_7HourTarriffOnPeak_V98FuelID);
    const double p23 = P(Fuel::id_7HourTarriffOffPeak_V98FuelID);
    // Boxes (243), (245) and (246) belong to water heating split between two rates, (247) to water
    // at a single price. In each row one group or the other is filled, or neither.
    struct Row {
        const char* what;
        std::function<void(TSAP_V99_Dwelling&)> set;
        double box243, box247, box245, box246;
    };
    // A single immersion of 150 litres for 2.5 occupants, from its on-peak percentage formula.
    const double single = (14530 - 762 * 2.5) / 150 - 80 + 10 * 2.5;
    // The rows show which input wins. The source of the hot water comes before the cylinder's
    // heater: the community row keeps the boiler-fed cylinder of MakeDwelling and still costs
    // nothing in these boxes. An immersion is split only with both the off-peak flag and an
    // off-peak tariff; the dual immersion on the standard tariff has neither and pays one price.
    const Row rows[] = {
        {"boiler and cylinder", [](TSAP_V99_Dwelling&) {}, 0, 3000 * p1 / 100, 0, 0},
        {"instantaneous electric at the point of use",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
         },
         0, 3000 * p21 / 100, 0, 0},
        {"instant combi without a store",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.TankVolumeRealToUseInCalculation = 0;
         },
         0, 3000 * p1 / 100, 0, 0},
        // The combi heats the store of its flue gas heat recovery device, whatever heater the
        // cylinder input names.
        {"instant combi with the store of a flue gas heat recovery device",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.TankVolumeRealToUseInCalculation = 0;
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
             d.SetAB(BoolValue::FGHRSPresent, true);
             d.FGHRSystem = std::make_unique<TFGHR>();
             d.FGHRSystem->Index = 1;
             d.FGHRSystem->HeatStore = 1;
             d.FGHRSystem->HeatStoreTotalVolume = 40;
         },
         0, 3000 * p1 / 100, 0, 0},
        {"hot-water-only community scheme",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
         },
         0, 0, 0, 0},
        {"hot-water-only boiler on gas",
         [](TSAP_V99_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             d.HotWaterOnlyBoilerFuel_id = 0;
         },
         0, 3000 * P(HotWaterOnlyBoilerFuelID992(0)) / 100, 0, 0},
        {"off-peak single immersion on the 7-hour tariff",
         [&](TSAP_V99_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
             d.OffPeakElecImmers = true;
             d.SetAS(StringValue::ElectricityTariff, k7Hour);
         },
         single, 0, single / 100 * 3000 * p22 / 100, (100 - single) / 100 * 3000 * p23 / 100},
        {"immersion on the standard tariff",
         [](TSAP_V99_Dwelling& d) { d.TankHeater = HotWaterHeatings::id_DualElecImmersion; }, 0,
         3000 * p21 / 100, 0, 0},
        {"heat pump heating the cylinder on the 7-hour tariff",
         [](TSAP_V99_Dwelling& d) {
             d.PrimeFuelName = k7Hour;
             d.PrimeTypeName = QStringLiteral("Air source heat pump");
         },
         70, 0, 0.7 * 3000 * p22 / 100, 0.3 * 3000 * p23 / 100},
    };
    for (const Row& row : rows) {
        // Each case starts from a fresh dwelling, so that no setting of the row before carries
        // over.
        auto d = MakeDwelling();
        row.set(*d);
        RunCosts(*d);
        EXPECT_NEAR(d->Box[243], row.box243, 1e-9) << row.what;
        // The off-peak percentage is the remainder to 100 only where a split applies; with a
        // single price both percentages are 0, not 0 and 100.
        EXPECT_NEAR(d->Box[244], row.box243 > 0 ? 100 - row.box243 : 0, 1e-9) << row.what;
        EXPECT_NEAR(d->Box[247], row.box247, 1e-9) << row.what;
        EXPECT_NEAR(d->Box[245], row.box245, 1e-9) << row.what;
        EXPECT_NEAR(d->Box[246], row.box246, 1e-9) << row.what;
    }

    // A storage combi heats a store: the water pays the boiler's fuel, the run calculating with a
    // boiler-fed store while the entered heater stays.
    auto combi = MakeDwelling();
    combi->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    combi->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
    combi->TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    RunCosts(*combi);
    // The heater used in the run comes from a method that derives it, not from the input field.
    // Code that needs the effective heater has to call the method, because the field keeps what
    // the user entered.
    EXPECT_EQ(combi->TankHeaterToUseInCalculation(), HotWaterHeatings::id_BoilerFeedz);
    EXPECT_EQ(combi->TankHeater, HotWaterHeatings::id_UndefinedHotWaterHeating); // as entered
    EXPECT_NEAR(combi->Box[247], 3000 * p1 / 100, 1e-9);

    // Water heated through the store by the secondary system is priced at the secondary fuel,
    // under SAP 2009 as under SAP 2012.
    for (int version : {990, 991, 992}) {
        auto secondary = MakeDwelling(version);
        // The flag sends the water to the secondary system's fuel, so the gas of main system 1 is
        // not used for it although the cylinder is still boiler-fed.
        secondary->SetAB(BoolValue::HotWaterFromSecondaryHeating, true);
        secondary->SecondFuelName = QStringLiteral("Heating oil");
        RunCosts(*secondary);
        EXPECT_NEAR(secondary->Box[247], 3000 * P(Fuel::id_HeatingOil_V98FuelID, version) / 100,
                    1e-9)
            << version;
    }

    // A summer immersion: the boiler's part at its fuel, the immersion's at the standard tariff.
    auto summer = MakeDwelling();
    summer->SummerImmersionHeater = true;
    // The two parts add up to the 3000 kWh in (219). They are charged separately, so (247) has to
    // be 0 or the same energy would be paid for twice.
    summer->WaterHeatingFuelBoiler = 2700;
    summer->WaterHeatingFuelImmersion = 300;
    RunCosts(*summer);
    EXPECT_EQ(summer->Box[247], 0);
    EXPECT_NEAR(summer->WaterHeatingCostBoiler, 2700 * p1 / 100, 1e-9);
    EXPECT_NEAR(summer->WaterHeatingCostImmersion, 300 * p21 / 100, 1e-9);
    // The yearly hot water cost is the sum of both parts, since neither of them shows up in (247).
    EXPECT_NEAR(summer->AnnualHotwaterCost, (2700 * p1 + 300 * p21) / 100, 1e-9);
}

namespace {

// An electric main system 1 and a gas main system 2.
void setGasSecondMainSystem(TSAP_V99_Dwelling& d) {
    d.PrimeFuelName = QStringLiteral("Standard tariff");
    // The three settings go together: the flag says there is a second system, its own dwelling
    // object holds the fuel, and the pointer tells the run which object to read.
    d.SetAB(BoolValue::TwoMainHeatingSystems, true);
    d.SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = kGas;
    d.SecondMainHeatingSystemObjectToUse = d.SecondMainHeatingSAP_V99_Dwelling.get();
}

} // namespace

TEST(Sap2012FuelCosts, AdditionalStandingCharges) {
    struct Row {
        const char* what;
        int version;
        Kind kind;
        std::function<void(TSAP_V99_Dwelling&)> set;
        QStringList fuels;
        double box251;
    };
    // The collection's keys are fuel ids written as text, so the expected lists are built in the
    // same form.
    const auto id = [](Fuel F) { return QString::number(static_cast<int>(F)); };
    // Each case states both the fuels listed and their sum in (251), so a fuel with a wrong charge
    // and a wrong fuel with the right charge are both caught. Standard-tariff electricity is
    // listed under SAP 2009 but not under SAP 2012. In the EPC cases the kind of dwelling alone
    // changes the chosen fuel: RunCosts is still called with the fixed prices.
    const Row rows[] = {
        {"gas main fuel",
         992,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling&) {},
         {id(Fuel::id_GasMains_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID)},
        {"gas under SAP 2009",
         991,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling&) {},
         {id(Fuel::id_GasMains_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID, 990)},
        {"standard-tariff electricity under SAP 2012",
         992,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling& d) { d.PrimeFuelName = QStringLiteral("Standard tariff"); },
         {},
         0},
        // A community fuel's charge counts half when the main heating is the dwelling's own.
        {"hot water from a community scheme",
         992,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
         },
         {id(Fuel::id_GasMains_V98FuelID), id(Fuel::id_HeatFromBoilersGas_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID) + SC(Fuel::id_HeatFromBoilersGas_V98FuelID) / 2},
        {"off-peak immersion",
         992,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
             d.OffPeakElecImmers = true;
             d.SetAS(StringValue::ElectricityTariff, k7Hour);
         },
         {id(Fuel::id_GasMains_V98FuelID), id(Fuel::id_7HourTarriffOffPeak_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID) + SC(Fuel::id_7HourTarriffOffPeak_V98FuelID)},
        {"off-peak immersion, EPC figures",
         992,
         Kind::EPCCostEmmAndPrimEnergy_V98_SAPType,
         [](TSAP_V99_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
             d.OffPeakElecImmers = true;
             d.SetAS(StringValue::ElectricityTariff, k7Hour);
         },
         {id(Fuel::id_GasMains_V98FuelID), id(Fuel::id_7HourTarriffOnPeak_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID) + SC(Fuel::id_7HourTarriffOnPeak_V98FuelID)},
        // The product database's SAP 2009 prices, like Table 12, carry the tariff's standing
        // charge on its off-peak rate.
        {"off-peak immersion, EPC figures under SAP 2009",
         990,
         Kind::EPCCostEmmAndPrimEnergy_V98_SAPType,
         [](TSAP_V99_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
             d.OffPeakElecImmers = true;
             d.SetAS(StringValue::ElectricityTariff, k7Hour);
         },
         {id(Fuel::id_GasMains_V98FuelID), id(Fuel::id_7HourTarriffOffPeak_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID, 990) + SC(Fuel::id_7HourTarriffOffPeak_V98FuelID, 990)},
        {"oil secondary heating",
         992,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling& d) { d.SecondFuelName = QStringLiteral("Heating oil"); },
         {id(Fuel::id_GasMains_V98FuelID), id(Fuel::id_HeatingOil_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID) + SC(Fuel::id_HeatingOil_V98FuelID)},
        // Main system 2's fuel has its charge at SAP 2009 as at SAP 2012.
        {"gas main system 2 beside an electric main system 1, SAP 2009",
         990,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling& d) { setGasSecondMainSystem(d); },
         {id(Fuel::id_StandardTarriff_V98FuelID), id(Fuel::id_GasMains_V98FuelID)},
         SC(Fuel::id_StandardTarriff_V98FuelID, 990) + SC(Fuel::id_GasMains_V98FuelID, 990)},
        {"gas main system 2 beside an electric main system 1, SAP 2012",
         992,
         Kind::ActualDER_V98SAPTypes,
         [](TSAP_V99_Dwelling& d) { setGasSecondMainSystem(d); },
         {id(Fuel::id_GasMains_V98FuelID)},
         SC(Fuel::id_GasMains_V98FuelID)},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling(row.version, row.kind);
        row.set(*d);
        RunCosts(*d);
        QStringList fuels;
        for (int i = 0; i < d->AdditionalStandingChargesCollection.count(); ++i)
            fuels << d->AdditionalStandingChargesCollection.key(i);
        QStringList expected = row.fuels;
        // Both lists are sorted as text, because the order in which the run adds the fuels does
        // not matter here.
        expected.sort();
        fuels.sort();
        EXPECT_EQ(fuels, expected) << row.what;
        EXPECT_NEAR(d->Box[251], row.box251, 1e-9) << row.what;
    }
}

TEST(Sap2012FuelCosts, AppendixQFeaturesPricedByFuelTablePosition) {
    auto d = MakeDwelling();
    // The dwelling's own feature saves 100 kWh of 7-hour electricity (position 22) and uses 20 kWh
    // of the fuel at position 26, which is the 18-hour on-peak tariff and not fuel id 26.
    d->AltTechFuelTypeSaved = static_cast<Fuel>(22);
    // The saving and the use are priced apart, each at its own fuel, and the dwelling's own
    // feature is kept apart from the listed technologies, which have the AltAddTech totals.
    d->AltTechEnergySaved = 100;
    d->AltTechFuelTypeUsed = static_cast<Fuel>(26);
    d->AltTechEnergyUsed = 20;
    // A further technology saving 200 kWh of mains gas and using 50 kWh at the standard tariff.
    const QString row = QStringLiteral("Heat store|200|1|50|21|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // The first fields are the name, the energy saved with its fuel, and the energy used with its
    // fuel: 200 kWh at position 1 and 50 kWh at position 21. The remaining fields are zero.
    d->SetAS(StringValue::AppendixQRows, row);
    const double p1 = P(Fuel::id_GasMains_V98FuelID);
    const double p21 = P(Fuel::id_StandardTarriff_V98FuelID);
    // Position 22 stands for the 7-hour tariff as a whole, so its price is the blend of 90 %
    // on-peak and 10 % off-peak rather than the on-peak price.
    const double blended7 = 0.9 * P(Fuel::id_7HourTarriffOnPeak_V98FuelID) +
                            0.1 * P(Fuel::id_7HourTarriffOffPeak_V98FuelID);
    const double p49 = P(Fuel::id_18HourTarriffOnPeak_V98FuelID);
    // The second pass repeats the run on the same dwelling, to show that costs written back into
    // the rows do not pile up.
    for (int run = 0; run < 2; ++run) {
        // The lists have to be rebuilt before the cost stage, because that stage works on the rows
        // of AppendixQCollection and writes its results into them.
        Sap2012WorksheetTestAccess::RebuildLists(*d);
        RunCosts(*d);
        EXPECT_NEAR(d->AltTechEnergySavedUnitPrice, blended7, 1e-12);
        // The factor -0.01 turns pence into pounds and makes a saving negative, so it can simply
        // be added to the total cost. Energy used has the opposite sign.
        EXPECT_NEAR(d->AltTechTotalEnergySaved, blended7 * 100 * -0.01, 1e-9);
        EXPECT_NEAR(d->AltTechEnergyUsedUnitPrice, p49, 1e-12);
        EXPECT_NEAR(d->AltTechTotalEnergyUsed, p49 * 20 * 0.01, 1e-9);

        ASSERT_EQ(d->AppendixQCollection.count(), 1);
        // The stored key is the entered row followed by the calculated fields, so the original
        // text can still be recognised at its start.
        const QString stored = d->AppendixQCollection.key(0);
        ASSERT_TRUE(stored.startsWith(row + QLatin1Char('|'))) << run;
        // Twelve fields appended once, however many runs.
        EXPECT_EQ(stored.count(QLatin1Char('|')), row.count(QLatin1Char('|')) + 12) << run;
        const double efGas = FuelEmissionFactorV99(Fuel::id_GasMains_V98FuelID, 992, 0);
        const double efElec = FuelEmissionFactorV99(Fuel::id_StandardTarriff_V98FuelID, 992, 0);
        // The stored fields are text, so they are compared within half a unit of the fourth
        // decimal, while the totals kept as numbers on the dwelling are held to 1e-9.
        EXPECT_NEAR(AltTechSavedFuelPrice(stored), p1, 5e-5);
        EXPECT_NEAR(AltTechSavedCost(stored), p1 * 200 * -0.01, 5e-5);
        EXPECT_NEAR(AltTechUsedCost(stored), p21 * 50 * 0.01, 5e-5);
        // Emissions follow the same sign rule as the costs but without the factor 0.01, since no
        // pence are involved: 200 kWh saved times the gas factor, negative.
        EXPECT_NEAR(AltTechSavedEmissions(stored), -efGas * 200, 5e-5);
        EXPECT_NEAR(AltTechUsedEmissions(stored), efElec * 50, 5e-5);
        EXPECT_NEAR(d->AltAddTechTotalEnergySaved, p1 * 200 * -0.01, 1e-9);
        EXPECT_NEAR(d->AltAddTechTotalEnergyUsed, p21 * 50 * 0.01, 1e-9);
        EXPECT_NEAR(d->AltAddTechTotalEmissionSaved, -efGas * 200, 1e-9);
        EXPECT_NEAR(d->AltAddTechTotalPrimaryEnergyUsed,
                    FuelPrimaryEnergyFactorV99(Fuel::id_StandardTarriff_V98FuelID, 992, 0) * 50,
                    1e-9);
    }
    // A technology of a fuel without emissions declares its own.
    auto local = MakeDwelling();
    local->SetAS(StringValue::AppendixQRows,
                 QStringLiteral("Local|200|0|50|0|30|12|0|0|0|0|0|0|0|0|0|0|0|0|0|0"));
    Sap2012WorksheetTestAccess::RebuildLists(*local);
    RunCosts(*local);
    // The declared 30 and 12 are taken as whole amounts; they are not multiplied by the 200 and 50
    // kWh of the row.
    EXPECT_DOUBLE_EQ(local->AltAddTechTotalEmissionSaved, -30);
    EXPECT_DOUBLE_EQ(local->AltAddTechTotalEmissionUsed, 12);
}

TEST(Sap2012FuelCosts, TotalCostAndItsAnnualSplits) {
    // SAP 2009: gas heating 10000 kWh and water 3000 kWh, lighting 500 kWh, a solar pump, 600 kWh
    // of keep-hot, 1000 kWh of hydro electricity, micro-CHP water fuel of 500 kWh in winter and
    // 200 kWh in summer with a summer immersion, and an Appendix Q feature saving 100 kWh of gas.
    auto d = MakeDwelling(990);
    // The inputs from here on each add one term to the total, and no two terms share an amount of
    // energy and a price, so a term that is left out or counted twice changes the sum.
    d->GlobalPrimeHeatingSystem.NumberOfPumps = 1;
    d->SolarPannelArea = 3;
    d->ElectPartOfCombiLoss = 600;
    d->SetAR(RealValue::HydroElectricGeneration, 1000);
    d->microCHRWinterWaterHeatingFuel = 500;
    d->microCHRSummerWaterHeatingFuel = 200;
    d->MicroCHPHasSummerImmersion = true;
    d->AltTechFuelTypeSaved = Fuel::id_GasMains_V98FuelID;
    d->AltTechEnergySaved = 100;
    RunCosts(*d);
    const double p1 = P(Fuel::id_GasMains_V98FuelID, 990);
    const double p21 = P(Fuel::id_StandardTarriff_V98FuelID, 990);
    const double heating = 10000 * p1 / 100;
    const double water = 3000 * p1 / 100;
    const double solarPump = 75 * p21 / 100;
    const double keepHot = 600 * p21 / 100;
    // 805 kWh in one box: 130 for the heating pump, 75 for the solar pump and 600 for keep-hot.
    // The last two serve hot water, which is why they are also worked out on their own above.
    const double pumps = (130 + 75 + 600) * p21 / 100; // (249): pump, solar pump, keep-hot
    const double lighting = 500 * p21 / 100;
    const double charges = SC(Fuel::id_GasMains_V98FuelID, 990);
    // Hydro generation is valued 60 % at one price and 40 % at another; on the standard tariff
    // both are the same, so the credit is 1000 kWh at that price.
    const double hydro = -1000 * (0.6 * p21 + 0.4 * p21) / 100;
    // In winter the micro-CHP heats the water with the main fuel; the summer part goes to the
    // immersion and is charged as electricity.
    const double microCHPWater = (500 * p1 + 200 * p21) / 100;
    const double feature = -p1 * 100 / 100;
    EXPECT_NEAR(d->Box[249], pumps, 1e-9);
    EXPECT_NEAR(d->Box[255],
                heating + water + pumps + lighting + charges + hydro + microCHPWater + feature,
                1e-9);
    // The solar pump and keep-hot are inside (249) but belong to hot water, so they are moved from
    // heating to the hot water line below. The hydro credit and the Appendix Q saving are in
    // neither split, so the three annual costs do not add up to (255) here.
    EXPECT_NEAR(d->AnnualHeatingCost, heating + pumps + charges - solarPump - keepHot, 1e-9);
    EXPECT_NEAR(d->AnnualHotwaterCost, water + microCHPWater + solarPump + keepHot, 1e-9);
    EXPECT_NEAR(d->AnnualLightingCost, lighting, 1e-9);
}

TEST(Sap2012FuelCosts, CommunityHeatingRoute) {
    auto d = MakeDwelling();
    d->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_DualElecImmersion;
    d->OffPeakElecImmers = true;
    d->SetAS(StringValue::ElectricityTariff, k10Hour);
    // One boiler source of gas heat with its energies appended: 5000 kWh of space heat.
    d->CommunityHeatingHeatSourceCollection.add(QStringLiteral("0|85|1|0|29|0|0||0.9|5000|0"));
    // The 300-numbered boxes are the community route's: 400 kWh of secondary heating and 2000 kWh
    // of water heating. The 3000 kWh in (219) from MakeDwelling are not charged on this route.
    d->Box[309] = 400;
    d->Box[312] = 2000;
    d->SecondFuelName = kGas;
    RunCosts(*d);
    const double p24 = P(Fuel::id_10HourTarriffOnPeak_V98FuelID);
    const double p25 = P(Fuel::id_10HourTarriffOffPeak_V98FuelID);
    const double lighting = 0.8 * p24 + 0.2 * p25;
    // The dual immersion on the dwelling's 10-hour tariff counts its cylinder 1.5 times.
    const double V = 1.5 * 150;
    // With V = 225 this is (6.8 - 5.4) x 2.5 + 14 - 15.75 = 1.75 %. Of the 2000 kWh, 35 are
    // charged on-peak and 1965 off-peak.
    const double onPeak = (6.8 - 0.024 * V) * 2.5 + 14 - 0.07 * V;
    const double heat = 5000 * P(Fuel::id_HeatFromBoilersGas_V98FuelID) / 100;
    EXPECT_NEAR(d->Box[341], 400 * P(Fuel::id_GasMains_V98FuelID) / 100, 1e-9);
    EXPECT_NEAR(d->Box[343], onPeak, 1e-9);
    EXPECT_NEAR(d->Box[344], 100 - onPeak, 1e-9);
    EXPECT_NEAR(d->Box[345], onPeak / 100 * 2000 * p24 / 100, 1e-9);
    EXPECT_NEAR(d->Box[346], (100 - onPeak) / 100 * 2000 * p25 / 100, 1e-9);
    EXPECT_NEAR(d->Box[350], 500 * lighting / 100, 1e-9);
    // Two charges meet here: the community scheme's own, and the off-peak tariff's because of the
    // immersion heater.
    EXPECT_NEAR(d->Box[351],
                SC(Fuel::id_10HourTarriffOffPeak_V98FuelID) +
                    SC(Fuel::id_DumyForCommunityHeatingLookup),
                1e-9);
    const double total = heat + d->Box[341] + d->Box[345] + d->Box[346] + d->Box[350] +
                         d->Box[351] + d->Box[349] + d->Box[348];
    EXPECT_NEAR(d->Box[355], total, 1e-9);
    // The community total is also copied to (255), so that the rating can start from the same box
    // for both routes.
    EXPECT_DOUBLE_EQ(d->Box[255], d->Box[355]);
    EXPECT_NEAR(d->AnnualHeatingCost, heat + d->Box[341] + d->Box[351] + d->Box[348] + d->Box[349],
                1e-9);
    EXPECT_NEAR(d->AnnualHotwaterCost, d->Box[345] + d->Box[346], 1e-9);
    // The community route puts its charges straight into (351) and leaves the list of individual
    // systems' charges empty.
    EXPECT_EQ(d->AdditionalStandingChargesCollection.count(), 0);

    // Under SAP 2009 the immersion's costs are hot water costs too: the three parts add up to
    // the total.
    auto sap2009 = MakeDwelling(990);
    // This dwelling has no heat source in its collection, so water heating by the immersion,
    // lighting and the charges make up its total.
    sap2009->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    sap2009->TankHeater = HotWaterHeatings::id_DualElecImmersion;
    sap2009->OffPeakElecImmers = true;
    sap2009->SetAS(StringValue::ElectricityTariff, k10Hour);
    sap2009->Box[312] = 2000;
    RunCosts(*sap2009);
    // Without this check the next comparison would also hold with both sides at 0.
    EXPECT_GT(sap2009->Box[345] + sap2009->Box[346], 0);
    EXPECT_NEAR(sap2009->AnnualHotwaterCost, sap2009->Box[345] + sap2009->Box[346], 1e-9);
    EXPECT_NEAR(sap2009->AnnualHeatingCost + sap2009->AnnualHotwaterCost +
                    sap2009->AnnualLightingCost,
                sap2009->Box[355], 1e-9);
}

TEST(Sap2012Rating, RatingOfTheEnergyCostFactor) {
    struct Row {
        double ecf;
        double rating; // to one decimal
    };
    // 117 - 121 log10(3.5) = 51.17; 100 - 13.95 x 3.49 = 51.31.
    const Row rows[] = {{3.5, 51.2}, {3.49, 51.3}, {0, 100}, {1.0, 86.05}, {10, -4}};
    for (const Row& row : rows)
        EXPECT_NEAR(SapValueOfEnergyCostFactorV99(row.ecf), row.rating, 0.05) << row.ecf;
}

TEST(Sap2012Rating, DeflatorCostFactorAndRatingByVersion) {
    struct Row {
        int version;
        double deflator;
    };
    const Row rows[] = {{990, 0.47}, {991, 0.47}, {992, 0.42}};
    // These hold the figures of the 990 row for the 991 row to compare with, so 990 has to stay
    // ahead of 991 in the table. The -1 cannot match a real cost if that order is broken.
    double cost2009 = -1;
    double charges2009 = -1;
    for (const Row& row : rows) {
        auto d = MakeDwelling(row.version);
        RunCosts(*d);
        EXPECT_DOUBLE_EQ(d->Box[256], row.deflator) << row.version;
        // The floor area of 100 m2 is raised by 45, which keeps the factor finite for very small
        // dwellings.
        EXPECT_NEAR(d->Box[257], d->Box[255] * row.deflator / (100 + 45), 1e-12) << row.version;
        // The lower limit of 0 and the rounding to a whole number are applied here, after the
        // formula, and only to the rating shown in (258).
        EXPECT_EQ(d->Box[258],
                  std::nearbyint(std::max(0.0, SapValueOfEnergyCostFactorV99(d->Box[257]))))
            << row.version;
        // A 9.91 dwelling takes the prices and standing charges of 9.90.
        if (row.version == 990) {
            cost2009 = d->Box[255];
            charges2009 = d->Box[251];
        } else if (row.version == 991) {
            EXPECT_DOUBLE_EQ(d->Box[255], cost2009);
            EXPECT_DOUBLE_EQ(d->Box[251], charges2009);
            EXPECT_GT(d->Box[255], 0);
        }
    }
}

// The fixed prices never fail, but an EPC run takes the product database's prices: with none
// loaded, every price is -1. The run keeps the arithmetic and records each fuel, so the rating
// and the EPC costs are not taken as valid.
TEST(Sap2012FuelCosts, APriceTheSourceCannotGiveIsARunProblem) {
    auto d = MakeDwelling(992, Kind::EPCCostEmmAndPrimEnergy_V98_SAPType);
    RunProblems problems;
    RunCosts(*d, true, &problems);
    // The missing price of -1 is used like any other, which gives -100 pounds for 10000 kWh. The
    // cost looks like a number, so the recorded problem is the only sign that it means nothing.
    EXPECT_DOUBLE_EQ(d->Box[240], 10000 * -1.0 / 100);
    // Looks into problems by reference, so the same lambda serves the later runs once the list has
    // been cleared and filled again. Subject, fuel number and name all have to match.
    const auto has = [&](Fuel F, const QString& Name) {
        return std::any_of(problems.begin(), problems.end(), [&](const RunProblem& p) {
            return p.Subject == RunProblemSubject::FuelWithoutPrice &&
                   p.Number == static_cast<int>(F) && p.Name == Name;
        });
    };
    EXPECT_TRUE(has(Fuel::id_GasMains_V98FuelID, kGas));
    EXPECT_TRUE(has(Fuel::id_StandardTarriff_V98FuelID, QStringLiteral("Standard tariff")));
    EXPECT_TRUE(has(Fuel::id_ElectricitySoldToGrid_V98FuelID,
                    FuelNameByFuelID(Fuel::id_ElectricitySoldToGrid_V98FuelID)));
    // Each fuel once.
    QStringList texts;
    // removeDuplicates returns how many texts it took out, so 0 means that no fuel was reported
    // twice although several costs use the same one.
    for (const RunProblem& p : problems)
        texts << p.What;
    EXPECT_EQ(texts.removeDuplicates(), 0);

    // The heat of a community scheme's boilers, and the dwelling's own Appendix Q fuel by its
    // position in the fuel table (position 22 blends both 7-hour rates).
    auto community = MakeDwelling(992, Kind::EPCCostEmmAndPrimEnergy_V98_SAPType);
    community->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    community->CommunityHeatingHeatSourceCollection.add(QStringLiteral("0|85|1|0|0|0|0||1|5000|0"));
    // Cleared between runs, or an entry of the run before could satisfy the check.
    problems.clear();
    RunCosts(*community, true, &problems);
    EXPECT_TRUE(has(Fuel::id_HeatFromBoilersGas_V98FuelID,
                    FuelNameByFuelID(Fuel::id_HeatFromBoilersGas_V98FuelID)));

    auto feature = MakeDwelling(992, Kind::EPCCostEmmAndPrimEnergy_V98_SAPType);
    feature->AltTechFuelTypeSaved = static_cast<Fuel>(22);
    problems.clear();
    RunCosts(*feature, true, &problems);
    EXPECT_TRUE(has(Fuel::id_7HourTarriffOffPeak_V98FuelID,
                    FuelNameByFuelID(Fuel::id_7HourTarriffOffPeak_V98FuelID)));

    // The counter-check: the same dwelling figures with the fixed prices leave the list empty.
    RunProblems fixed;
    auto rated = MakeDwelling(992);
    RunCosts(*rated, false, &fixed);
    EXPECT_TRUE(fixed.empty());
}

// The shared SAP 2012 house through a whole run, and with photovoltaics and a wind turbine: the
// costs from the run's own energies and the SAP 2012 prices.
TEST(Sap2012FuelCosts, SharedHouseAndItsGenerationVariants) {
    struct Row {
        const char* what;
        double kWp;
        int turbines;
    };
    // The array and turbine details below are set in every row; a peak power or a turbine count of
    // 0 is what switches the generation off, so the first row is the plain house.
    const Row rows[] = {{"as built", 0, 0}, {"with 2.5 kWp", 2.5, 0}, {"with a turbine", 0, 1}};
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->PhotovoltaicsPeakkW = row.kWp;
        d->PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
        d->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
        d->PVOvershading = 3;
        d->SAP_981 = true;
        d->WindTurbines_NumberOfTurbines = row.turbines;
        d->WindTurbineTerrainType = 1;
        d->WindTurbines_m_TurbineAboveRidge = 4;
        d->WindTurbines_m_TurbineRotorDiameter = 1.5;
        // This is the whole worksheet and not the cost stage alone, so the energies are read back
        // from the boxes and only their pricing and adding up is worked out again.
        d->RecalcV99(true, false, false, false, true, false, 0);
        const auto& box = d->Box;
        const double p1 = P(Fuel::id_GasMains_V98FuelID);
        const double p21 = P(Fuel::id_StandardTarriff_V98FuelID);
        const double p27 = P(Fuel::id_ElectricitySoldToGrid_V98FuelID);
        EXPECT_NEAR(box[240], box[211] * p1 / 100, 1e-9) << row.what;
        EXPECT_NEAR(box[242], box[215] * p1 / 100, 1e-9) << row.what;
        EXPECT_NEAR(box[247], box[219] * p1 / 100, 1e-9) << row.what;
        // Box (230a) is the mechanical ventilation's part of (231) and is charged separately, so
        // it comes off before the pump price is applied.
        EXPECT_NEAR(box[249], (box[231] - box[BoxSlot::Box230a]) * p21 / 100, 1e-9) << row.what;
        EXPECT_NEAR(box[250], d->El * p21 / 100, 1e-9) << row.what;
        EXPECT_NEAR(box[251], SC(Fuel::id_GasMains_V98FuelID), 1e-9) << row.what;
        // 0.8 x kWp x the SAP 2012 radiation on a south-facing 30 degree array x 1.0.
        const double pv =
            0.8 * row.kWp * SolarRadiationOnSurface(2, 1, nullptr, Kind::ActualDER_V98SAPTypes);
        EXPECT_NEAR(box[233], pv, 1e-9) << row.what;
        EXPECT_NEAR(d->CreditedPVGeneration, pv, 1e-9) << row.what;
        // Half of the photovoltaic output replaces bought electricity and half is sold, each at
        // its own price. This term is already negative and is added to the total, while the wind
        // figure after it is positive, split 70 to 30, and subtracted.
        const double pvCredit = -(0.5 * p21 + 0.5 * p27) * d->CreditedPVGeneration / 100;
        const double windCost = (0.7 * p21 + 0.3 * p27) * d->EWind / 100;
        EXPECT_EQ(d->EWind > 0, row.turbines > 0) << row.what;
        const double total = box[240] + box[242] + box[247] + box[249] + box[250] + box[251] +
                             box[248] + d->MechVentFanCost + pvCredit - windCost;
        EXPECT_NEAR(box[255], total, 1e-9) << row.what;
        // The rating factor is worked out from the expected total rather than from (255), so an
        // error in the total is not carried silently into this check.
        EXPECT_NEAR(box[257], total * 0.42 / (d->TotalFloorArea + 45), 1e-12) << row.what;
        EXPECT_EQ(box[258], std::nearbyint(SapValueOfEnergyCostFactorV99(box[257]))) << row.what;
        EXPECT_GT(box[258], 0) << row.what;
    }
}

// The same through a whole run of the shared house: the input checks list each fuel without a
// price as an anomaly, so the dwelling has no valid rating to lodge.
TEST(Sap2012FuelCosts, AWholeRunWithoutEPCPricesListsTheFuelsAsAnomalies) {
    auto d = MakeSemiDetachedHouse2012();
    // This run comes before the price table is added below; with the table already loaded, the two
    // missing prices expected here would not be reported.
    d->RecalcV99(true, true, false, false, false, false, 0);
    const auto listed = [&](const QString& Text) {
        return std::any_of(d->AnomalyLines.begin(), d->AnomalyLines.end(),
                           [&](const QString& line) { return line.contains(Text); });
    };
    EXPECT_TRUE(listed(QStringLiteral("No unit price for fuel Gas (mains) (fuel 1)")))
        << d->AnomalyLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listed(QStringLiteral("No unit price for fuel Standard tariff (fuel 21)")));

    // With the database's fuel price table, which the nested EPC-figure runs always use.
    AddEpcFuelPriceTable();
    // A new dwelling is made for the second run, so no anomaly line of the first can remain in its
    // list.
    auto priced = MakeSemiDetachedHouse2012();
    priced->RecalcV99(true, false, false, false, false, false, 0);
    EXPECT_FALSE(std::any_of(priced->AnomalyLines.begin(), priced->AnomalyLines.end(),
                             [](const QString& line) { return line.contains(u"No unit price"); }));
}
