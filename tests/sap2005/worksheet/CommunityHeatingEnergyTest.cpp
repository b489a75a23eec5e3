/*
 * Checks the energy and cost boxes of the worksheet for a house heated by a community scheme,
 * under SAP 9.80 and 9.81. A house is made, altered and calculated, and then Box and
 * CommHeatFuelCosts are read. Expected figures are mostly worked out from the run's own heat
 * demands, box 81 for space and box 51 for water, so the tests pin the steps from heat to energy
 * to cost and not the demands themselves. Inputs must be set before RecalcV98. Prices are in pence
 * and cost boxes in pounds, hence the division by 100.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/worksheet/ExpectClose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace TwoStoreyHouse;
using Fuel = V98FuelIDs;

// SAP 9.80 prices of the fuel table (p/kWh) and standing charges (pounds a year).
constexpr double kStandardTariff = 7.12;
constexpr double kSevenHourOnPeak = 7.65;
// Used only with an off-peak immersion heater, which splits its energy between this price and the
// on-peak one.
constexpr double kSevenHourOffPeak = 2.94;
constexpr double kMainsGas = 1.63;
// Counted once when the scheme also heats the water, and twice, 68 pounds, when an immersion
// heater in the dwelling does.
constexpr double kHeatFromBoilersStandingCharge = 34;
// The fixed heat prices of community schemes.
constexpr double kChpHeat = 1.39;
// A second boiler is charged at this price as well, in the slots that otherwise hold kChpHeat.
constexpr double kBoilerHeat = 1.99;

} // namespace

// Price slots 0 and 1 are space heat from CHP and from boilers, 2 and 3 water heat from the same
// two. Slots 4 and 5 are water heating in the dwelling, on-peak and off-peak, and 6 and 7 the
// dwelling's other electricity.
TEST(Sap2005CommunityHeatingEnergy, ChpSchemeAtTheFixedPrices) {
    const auto house = RunCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
    const auto& box = house->Box;
    // With no demand the products below would be 0 on both sides and would prove nothing.
    ASSERT_GT(box[81], 0);
    ASSERT_GT(box[51], 0);
    EXPECT_TRUE(house->getRunProblems().empty());
    EXPECT_FALSE(house->UseSecondCommunityBoiler);

    EXPECT_DOUBLE_EQ(box[82], CommunityTableEfficiency);
    EXPECT_DOUBLE_EQ(box[83], ChpFraction);
    EXPECT_DOUBLE_EQ(box[84], 1 - ChpFraction);
    EXPECT_DOUBLE_EQ(box[85], CommunityDistributionLossFactor);
    // With an efficiency of 100 % each share is the heat times its fraction and the loss factor.
    ExpectClose(box[86], box[81] * ChpFraction * 1.2, "space heat from CHP");
    // The two shares add up to the demand times the loss factor: 1000 kWh in box 81 makes 1200 kWh
    // over boxes 86 and 87.
    ExpectClose(box[87], box[81] * (1 - ChpFraction) * 1.2, "space heat from boilers");
    ExpectClose(box[145], box[51] * ChpFraction * 1.2, "water heat from CHP");
    ExpectClose(box[121], box[51] * (1 - ChpFraction) * 1.2, "water heat from boilers");
    // This is the water heat before distribution loss. ComunityWaterHeatingEnergyRequirement,
    // checked further down, is the same heat with the factor 1.2 applied.
    EXPECT_DOUBLE_EQ(house->CommunityHeatingWaterHeatingRequirement, box[51]);

    // Natural ventilation and no solar panel: no pump or fan electricity in the dwelling.
    EXPECT_DOUBLE_EQ(box[88], 0);

    const auto& price = house->CommHeatFuelCosts;
    EXPECT_DOUBLE_EQ(price[0], kChpHeat);
    EXPECT_DOUBLE_EQ(price[1], kBoilerHeat);
    EXPECT_DOUBLE_EQ(price[2], kChpHeat);
    EXPECT_DOUBLE_EQ(price[3], kBoilerHeat);
    EXPECT_DOUBLE_EQ(price[4], kStandardTariff);
    EXPECT_DOUBLE_EQ(price[6], kStandardTariff);
    EXPECT_DOUBLE_EQ(price[7], kStandardTariff);
    // For example, 1000 kWh of CHP heat at 1.39 p costs 13.90 pounds.
    ExpectClose(box[89], box[86] * kChpHeat / 100, "box 89");
    ExpectClose(box[90], box[87] * kBoilerHeat / 100, "box 90");
    ExpectClose(box[91], box[145] * kChpHeat / 100, "box 91");
    ExpectClose(box[92], box[121] * kBoilerHeat / 100, "box 92");
    // Boxes 93, 137 and 138 belong to an immersion heater, which this house does not use, and box
    // 94 is the cost of the electricity in box 88, which is 0 here.
    EXPECT_DOUBLE_EQ(box[93], 0);
    EXPECT_DOUBLE_EQ(box[137], 0);
    EXPECT_DOUBLE_EQ(box[138], 0);
    EXPECT_DOUBLE_EQ(box[94], 0);
    ExpectClose(box[142], house->El * kStandardTariff / 100, "lighting");
    EXPECT_DOUBLE_EQ(box[139], kHeatFromBoilersStandingCharge);
    // The cylinder fed by the scheme counts the distribution loss on its water heating.
    ExpectClose(house->ComunityWaterHeatingEnergyRequirement, box[51] * 1.2, "water energy");

    // Boxes 94, 137 and 138 are left out because they were just shown to be 0.
    const double total =
        box[89] + box[90] + box[91] + box[92] + box[142] + kHeatFromBoilersStandingCharge;
    ExpectClose(box[97], total, "box 97");
    EXPECT_DOUBLE_EQ(house->AnnualLightingCost, box[142]);
    // The standing charge counts as heating cost only. The lighting, heating and hot water costs
    // therefore add up to box 97 with nothing left over or counted twice.
    ExpectClose(house->AnnualHeatingCost, box[89] + box[90] + box[139], "heating cost");
    ExpectClose(house->AnnualHotwaterCost, box[91] + box[92], "hot water cost");
}

// The second boiler takes over the boxes and price slots of a CHP unit. It counts only if it has a
// fuel, an efficiency and some heat left to give; each of the last three rows takes away one of
// these.
TEST(Sap2005CommunityHeatingEnergy, SecondBoilerSharesTheHeatAtTheBoilersPrice) {
    const struct {
        const char* name;
        // A null pointer stands for the scheme as it is. The lambdas capture nothing, which is
        // what lets them convert to a plain function pointer.
        void (*change)(TSAP_V98_Dwelling&);
        bool second;
    } rows[] = {
        {"second boiler", nullptr, true},
        {"no fuel", [](TSAP_V98_Dwelling& d) { d.PrimSpaceHeating2FuelName.clear(); }, false},
        {"no efficiency", [](TSAP_V98_Dwelling& d) { d.CommunityHeatingsBoiler2Efficiency = 0; },
         false},
        {"the first boiler gives all", [](TSAP_V98_Dwelling& d) { d.Boiler1HeatFraction = 1; },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto house =
            RunCommunityHeatedTwoStoreyHouse(CommunityScheme::WithSecondBoiler, row.change);
        const auto& box = house->Box;
        const auto& price = house->CommHeatFuelCosts;
        EXPECT_EQ(house->UseSecondCommunityBoiler, row.second);
        // Without a second boiler the share is that of a CHP unit, which this scheme has not.
        EXPECT_DOUBLE_EQ(box[83], row.second ? 1 - FirstBoilerHeatFraction : 0);
        // Without a second boiler the slot falls back to the CHP price, but box 83 is 0, so boxes
        // 86 and 89 come to 0 and nothing is charged at it.
        EXPECT_DOUBLE_EQ(price[0], row.second ? kBoilerHeat : kChpHeat);
        EXPECT_DOUBLE_EQ(price[2], row.second ? kBoilerHeat : kChpHeat);
        ExpectClose(box[89], box[86] * price[0] / 100, "box 89");
        ExpectClose(box[86], box[81] * box[83] * 1.2, "space heat of the second boiler");
    }
}

// The systems 0 to 3 have a factor; 4 and -1 lie just outside that range on either side and give
// 0. For 1000 kWh of heat, system 0 needs 1200 kWh from the scheme and system 3 needs 1050.
TEST(Sap2005CommunityHeatingEnergy, DistributionLossFactorByDistributionSystem) {
    const struct {
        int system;
        double factor;
    } rows[] = {{0, 1.2}, {1, 1.1}, {2, 1.1}, {3, 1.05}, {4, 0}, {-1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.system);
        auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
        // Has to be set between making the house and RecalcV98, which derives box 85 from it.
        house->ComunityHeatDistSystem = row.system;
        house->RecalcV98(true, false, false);
        const auto& box = house->Box;
        EXPECT_DOUBLE_EQ(box[85], row.factor);
        // An unknown system gives no community heat at all.
        ExpectClose(box[86], box[81] * ChpFraction * row.factor, "box 86");
        ExpectClose(box[121], box[51] * (1 - ChpFraction) * row.factor, "box 121");
        // Covers the boxes that the two checks above do not reach, among them 87 and 145 and the
        // four heat costs.
        if (row.factor == 0) {
            for (int b : {86, 87, 145, 121, 89, 90, 91, 92})
                EXPECT_DOUBLE_EQ(box[b], 0) << b;
        }
    }
}

// Compares a cylinder fed by the scheme with an immersion heater on either tariff. An immersion
// heater has no distribution loss, so its water heating factor is 1 and not 1.2, and the scheme's
// water heat is no longer charged in box 92.
TEST(Sap2005CommunityHeatingEnergy, WaterHeatingInTheDwelling) {
    const double area = 2 * StoreyArea;
    // The function returns a percentage, turned here into the fraction box 93 holds. The test
    // checks how this share is used; its size is taken from the function.
    const double singleOnPeak =
        ImmersionOnPeakPercentageV98(HotWaterHeatings::id_SingleElecImmersion,
                                     Fuel::id_HeatFromBoilersGas_V98FuelID, CylinderVolume, area) /
        100;
    // A share strictly between 0 and 1 makes sure the off-peak row has energy at both prices.
    ASSERT_GT(singleOnPeak, 0);
    ASSERT_LT(singleOnPeak, 1);
    const struct {
        const char* name;
        void (*change)(TSAP_V98_Dwelling&);
        double onPeakFraction;     // box 93
        double onPeakPrice;        // [4]
        double offPeakPrice;       // [5]
        // An off-peak immersion heater moves these slots too, from 7.12 p to the on-peak 7.65 p.
        double pumpPrice;          // [6] and [7]
        double standingCharge;     // box 139
        bool boilerFed;            // box 92 from the scheme's water heat
        double waterHeatingFactor; // ComunityWaterHeatingEnergyRequirement / box 51
    } rows[] = {
        {"cylinder fed from the scheme", nullptr, 0, kStandardTariff, 0, kStandardTariff,
         kHeatFromBoilersStandingCharge, true, 1.2},
        {"immersion on the standard tariff",
         [](TSAP_V98_Dwelling& d) { d.TankHeater = HotWaterHeatings::id_SingleElecImmersion; }, 1,
         kStandardTariff, 0, kStandardTariff, 2 * kHeatFromBoilersStandingCharge, false, 1},
        {"off-peak immersion",
         [](TSAP_V98_Dwelling& d) {
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
             d.OffPeakElecImmers = true;
         },
         singleOnPeak, kSevenHourOnPeak, kSevenHourOffPeak, kSevenHourOnPeak,
         2 * kHeatFromBoilersStandingCharge, false, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto house =
            RunCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers, row.change);
        const auto& box = house->Box;
        const auto& price = house->CommHeatFuelCosts;
        EXPECT_DOUBLE_EQ(box[93], row.onPeakFraction);
        // An off-peak price of 0 marks a row without an off-peak tariff. The cylinder fed by the
        // scheme then has 0 in both share boxes, and not an off-peak share of 1.
        EXPECT_DOUBLE_EQ(box[141], row.offPeakPrice > 0 ? 1 - row.onPeakFraction : 0);
        EXPECT_DOUBLE_EQ(price[4], row.onPeakPrice);
        EXPECT_DOUBLE_EQ(price[5], row.offPeakPrice);
        EXPECT_DOUBLE_EQ(price[6], row.pumpPrice);
        EXPECT_DOUBLE_EQ(price[7], row.pumpPrice);
        // With 2000 kWh in box 51 and an on-peak share of 0.2, box 137 would be 2000 * 0.2 * 7.65
        // / 100 = 30.60 pounds and box 138 2000 * 0.8 * 2.94 / 100 = 47.04 pounds.
        ExpectClose(box[137], box[51] * box[93] * row.onPeakPrice / 100, "box 137");
        ExpectClose(box[138], box[51] * box[141] * row.offPeakPrice / 100, "box 138");
        ExpectClose(box[92], row.boilerFed ? box[121] * kBoilerHeat / 100 : 0, "box 92");
        // For an immersion heater the two shares add up to 1, so its energy is the whole of box
        // 51.
        ExpectClose(house->ComunityWaterHeatingEnergyImersion,
                    row.boilerFed ? 0 : (box[93] + box[141]) * box[51], "immersion energy");
        ExpectClose(house->ComunityWaterHeatingEnergyRequirement, box[51] * row.waterHeatingFactor,
                    "water heating energy");
        EXPECT_DOUBLE_EQ(box[139], row.standingCharge);
    }
}

// Heaters at the tap take hot water away from the scheme. Box 145 then holds the heaters' own
// energy instead of heat from CHP, and price slot 4 holds the price of their fuel. An undefined
// fuel has the efficiency of gas but a price of 0.
TEST(Sap2005CommunityHeatingEnergy, InstantaneousWaterHeatersAtThePointOfUse) {
    const struct {
        InstHotWaterFuels fuel;
        double efficiency;
        double price;
    } rows[] = {
        {InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel, 1.0, kStandardTariff},
        {InstHotWaterFuels::id_MainsGasInstHotWaterFuel, 0.7, kMainsGas},
        {InstHotWaterFuels::id_UndefinedInstHotWaterFuel, 0.7, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.fuel));
        auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
        house->HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
        house->InstWaterHeaterFuel = row.fuel;
        house->RecalcV98(true, false, false);
        const auto& box = house->Box;
        const auto& price = house->CommHeatFuelCosts;
        EXPECT_DOUBLE_EQ(house->WaterHeatingEff, row.efficiency);
        // At an efficiency of 0.7, a demand of 700 kWh takes 1000 kWh of fuel.
        ExpectClose(box[145], box[51] / row.efficiency, "box 145");
        EXPECT_DOUBLE_EQ(box[121], 0);
        EXPECT_DOUBLE_EQ(box[91], 0);
        EXPECT_DOUBLE_EQ(house->InstantWaterHeatingUnitFuelPrice, row.price);
        EXPECT_DOUBLE_EQ(price[4], row.price);
        // The heaters' fuel does not touch these slots; they stay on the standard tariff even
        // beside a gas heater.
        EXPECT_DOUBLE_EQ(price[6], kStandardTariff);
        EXPECT_DOUBLE_EQ(price[7], kStandardTariff);
        ExpectClose(box[137], box[51] * row.price / 100, "box 137");
    }
}

// The database prices apply only when SAP 9.81 is combined with the EPC flag, the second argument
// of RecalcV98. They then replace the standing charge along with the heat prices.
TEST(Sap2005CommunityHeatingEnergy, DatabaseHeatPricesForTheEpc) {
    // Heat from the scheme's gas boilers and heat from CHP in the SAP 2005 database prices.
    const V98FuelsRecord boilers = FuelRecordByFuelID(Fuel::id_HeatFromBoilersGas_V98FuelID);
    const V98FuelsRecord chp = FuelRecordByFuelID(Fuel::id_HeatFromCHP_V98FuelID);
    // The pence differ from the fixed 1.99 and 1.39, so a result shows which source it came from.
    // The CHP price must not outlive this test, because the next one relies on the database having
    // none.
    for (const auto& [row, pence] : {std::pair{boilers, 3.5}, std::pair{chp, 2.5}})
        AddDatabaseFuelPrice(row.Table191Cat, row.Table191Fuel, pence, 40);
    const struct {
        bool sap981, priceForEpc;
        double chpPrice, boilerPrice, standingCharge;
    } rows[] = {
        {true, true, 2.5, 3.5, 40},
        {true, false, kChpHeat, kBoilerHeat, kHeatFromBoilersStandingCharge},
        // The SAP 9.80 prices are the table's whatever the flag says.
        {false, true, 1.39, 1.99, kHeatFromBoilersStandingCharge},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sap981 ? (row.priceForEpc ? "9.81 EPC" : "9.81") : "9.80 EPC");
        auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
        house->SAP_981 = row.sap981;
        house->RecalcV98(true, row.priceForEpc, false);
        const auto& price = house->CommHeatFuelCosts;
        EXPECT_DOUBLE_EQ(price[0], row.chpPrice);
        EXPECT_DOUBLE_EQ(price[1], row.boilerPrice);
        EXPECT_DOUBLE_EQ(price[2], row.chpPrice);
        EXPECT_DOUBLE_EQ(price[3], row.boilerPrice);
        EXPECT_DOUBLE_EQ(house->Box[139], row.standingCharge);
    }
}

// EPC prices come from the database; one it lacks is a problem of the run (once, and only when
// heat is paid for at it), which takes the rating away while the costs are still worked out.
TEST(Sap2005CommunityHeatingEnergy, AnEpcHeatPriceTheDatabaseLacks) {
    // The database holds heat from the scheme's gas boilers and the standard tariff, not heat
    // from CHP.
    const V98FuelsRecord boilers = FuelRecordByFuelID(Fuel::id_HeatFromBoilersGas_V98FuelID);
    const V98FuelsRecord tariff = FuelRecordByFuelID(Fuel::id_StandardTarriff_V98FuelID);
    AddDatabaseFuelPrice(boilers.Table191Cat, boilers.Table191Fuel, 3.5, 40);
    AddDatabaseFuelPrice(tariff.Table191Cat, tariff.Table191Fuel, 15, 0);
    // The reason is compared as a whole, so a repeated message or a further problem would fail the
    // test. CHP heat is priced for both space and water, yet the message is expected once.
    const QString noChpPrice = QStringLiteral("no price for the fuel \"%1\"")
                                   .arg(FuelNameByFuelID(Fuel::id_HeatFromCHP_V98FuelID));
    // Both schemes run against the same database. The one with boilers only buys no CHP heat, so
    // the missing price does not cost it the rating.
    const struct {
        CommunityScheme scheme;
        bool rated;
    } rows[] = {{CommunityScheme::ChpAndBoilers, false}, {CommunityScheme::BoilersOnly, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rated ? "boilers only" : "CHP and boilers");
        auto house = MakeCommunityHeatedTwoStoreyHouse(row.scheme);
        house->SAP_981 = true;
        house->RecalcV98(true, true, false);
        // The target dwelling's gas boiler has no database price either; only the dwelling's
        // own problems count here.
        EXPECT_EQ(house->getNoSAPRatingReason(), row.rated ? QString() : noChpPrice);
        EXPECT_EQ(house->HasSAPRating(), row.rated);
        const auto& box = house->Box;
        const auto& price = house->CommHeatFuelCosts;
        EXPECT_DOUBLE_EQ(price[1], 3.5);
        EXPECT_DOUBLE_EQ(price[7], 15);
        EXPECT_DOUBLE_EQ(box[139], 40);
        ExpectClose(box[90], box[87] * 3.5 / 100, "box 90");
        ExpectClose(box[142], house->El * 15 / 100, "lighting");
        if (!row.rated) {
            // A price of -1 marks the one that was not found.
            EXPECT_DOUBLE_EQ(price[0], -1); // the figures are still worked out
        }
    }
}

// All the water heat of such a scheme goes to box 121 and box 145 stays 0, even when it comes from
// CHP. Only the cost changes place: 1000 kWh cost 13.90 pounds in box 91 from CHP, or 19.90 pounds
// in box 92 from boilers.
TEST(Sap2005CommunityHeatingEnergy, HotWaterOnlySchemes) {
    const struct {
        bool fromChp;
        // The 0 for boilers does not mean free heat, only that box 91 stays empty and box 92
        // carries the cost.
        double price; // of the water heat from the scheme's boilers (box 121)
    } rows[] = {{true, kChpHeat}, {false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fromChp);
        auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::BoilersOnly);
        house->HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
        house->DHWOnlyComunityHeatFuelz = QString::fromLatin1(GasFuel);
        house->DHWOnlyComunityHeatDistSystem = CommunityDistributionSystem;
        house->DHWOnlyComunityHeatIsCHPz = row.fromChp;
        house->RecalcV98(true, false, false);
        const auto& box = house->Box;
        // A zero loss factor would make box 121 and its costs 0 and the checks below empty.
        ASSERT_GT(house->DHWOnlyComunityHeatDistLoss, 0);
        EXPECT_DOUBLE_EQ(box[145], 0);
        ExpectClose(box[121], box[51] * house->DHWOnlyComunityHeatDistLoss, "box 121");
        ExpectClose(box[91], box[121] * row.price / 100, "box 91");
        // Water heat from a CHP scheme is priced in box 91 only.
        EXPECT_DOUBLE_EQ(box[92], row.fromChp ? 0 : box[121] * kBoilerHeat / 100);
    }
}

// Under 9.81 the fan electricity follows the specific fan power. Balanced systems use 2.44 and the
// air change rate in box 172, extract and outside input systems 1.22 and no rate. With 200 m3 and
// a rate of 0.5, the default balanced row gives 2.0 * 2.44 * 0.5 * 200 = 488 and the default
// extract row 0.8 * 1.22 * 200 = 195.2. Under 9.80 the balanced row is a flat 0.6 per m3, 120
// here, whatever the database unit says.
TEST(Sap2005CommunityHeatingEnergy, PumpAndFanElectricityOfTheDwelling) {
    using Vent = BuildingVentilationsV98;
    // Box 88 of the run from its own volume, box 172 and the specific fan power it used.
    using Expected = double (*)(const TSAP_V98_Dwelling&);
    const struct {
        const char* name;
        bool sap981;
        Vent vent;
        int source; // SourceOfMechVentParams: 0 default, 2 the database unit
        bool solarPanel;
        Expected box88;
    } rows[] = {
        {"9.81 balanced, default SFP", true, Vent::id_V98BalancedMechWithRecover, 0, false,
         [](const TSAP_V98_Dwelling& d) { return 2.0 * 2.44 * d.Box[172] * d.DwellingVolume; }},
        {"9.81 balanced, database SFP", true, Vent::id_V98BalancedMechNoRecover, 2, false,
         [](const TSAP_V98_Dwelling& d) {
             // Reads the fan power the run settled on and not the 1.5 put in below, which is only
             // the unmodified input.
             return d.MechVentUserDefinedSPFToUseInCalculation * 2.44 * d.Box[172] *
                    d.DwellingVolume;
         }},
        {"9.81 extract, default SFP", true, Vent::id_zV98WholeHouseExtracrVentilation, 0, false,
         [](const TSAP_V98_Dwelling& d) { return 0.8 * 1.22 * d.DwellingVolume; }},
        {"9.81 positive input, database SFP", true, Vent::id_PositiveInputFromOutside, 2, false,
         [](const TSAP_V98_Dwelling& d) {
             return d.MechVentUserDefinedSPFToUseInCalculation * 1.22 * d.DwellingVolume;
         }},
        {"9.81 input from the loft", true, Vent::id_PositiveInputFromLoft, 0, false,
         [](const TSAP_V98_Dwelling&) { return 0.0; }},
        {"9.80 balanced", false, Vent::id_V98BalancedMechWithRecover, 2, false,
         [](const TSAP_V98_Dwelling& d) { return 0.6 * d.DwellingVolume; }},
        {"9.80 extract", false, Vent::id_zV98WholeHouseExtracrVentilation, 0, false,
         [](const TSAP_V98_Dwelling&) { return 0.0; }},
        {"solar panel with a mains pump", false, Vent::id_V98NaturalWithIntermittentExtractFans, 0,
         true, [](const TSAP_V98_Dwelling&) { return 75.0; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
        house->SAP_981 = row.sap981;
        house->VentType = row.vent;
        house->SourceOfMechVentParams = row.source;
        // Set for each row, but it matters only where the source is 2 and the version is 9.81.
        house->MechVentUnmodifiedSPFFromDB = 1.5;
        // The natural ventilation of this row adds no fan electricity, so the 75 is the pump
        // alone; at 7.12 p it costs 5.34 pounds in box 94.
        if (row.solarPanel) {
            house->SolarPannelArea = 3;
            house->SolarPoweredPump = false;
        }
        house->RecalcV98(true, false, false);
        // The expected value of these rows is a multiple of this field, so a 0 here would let an
        // empty box 88 pass.
        if (row.source == 2 && row.sap981) {
            ASSERT_GT(house->MechVentUserDefinedSPFToUseInCalculation, 0);
        }
        ASSERT_GT(house->DwellingVolume, 0);
        ExpectClose(house->Box[88], row.box88(*house), "box 88");
        ExpectClose(house->Box[94], house->Box[88] * kStandardTariff / 100, "box 94");
    }
}
