// Energy requirements of the heating systems in the SAP 2009/2012 worksheet: the community
// factors, the cooling electricity, the fractions, efficiencies and monthly fuel of individual
// systems (201) to (221) and the delivered energy (238) and (338), on small dwellings whose
// requirements the tests set.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Kind = V98SAPTypes;

constexpr double kSpaceHeat = 1000; // (98)m of the heating months, kWh
constexpr double kWaterHeat = 200;  // (64)m, kWh

// A dwelling with a gas boiler heating the space and, through a cylinder, the water: its space
// requirement in the heating months, its water requirement in every month but July, and its
// efficiencies as heating-system preparation leaves them.
std::unique_ptr<TSAP_V99_Dwelling> MakeBoilerDwelling(int Version,
                                                      Kind K = Kind::Ratings_V98SAPTypes) {
    // The tests call the energy-requirements stage directly on this dwelling, so results of
    // earlier steps, such as (98), (64) and the efficiencies, have to be placed here by hand. A
    // test that changes the heating system must also change the prepared values that go with it.
    auto d = std::make_unique<TSAP_V99_Dwelling>(K);
    d->SetSAPVersion(Version);
    d->TotalFloorArea = 100;
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d->PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    d->PrimeFuelName = QStringLiteral("Gas (mains)");
    // The fuel is resolved from the name just set, so a test that later changes PrimeFuelName must
    // resolve it again or MainFuel will still describe mains gas.
    d->MainFuel = ResolveFuelName(d->PrimeFuelName);
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d->TankVolumeRealToUseInCalculation = 150;
    d->SetAR(RealValue::MainSystem1Fraction, 1);
    // The space, unadjusted space, water and secondary efficiencies (90, 88, 80 and 60) all
    // differ, so a result shows which of them the stage used. The 88 takes the place of the 90
    // when space and water are combined under version 992.
    d->MainSpaceHeatingEfficiency = 90;
    d->PrimeHeatEffWithoutTable4cIncrementAdj = 88;
    d->PrimeWaterEff = 80;
    d->SecondarySpaceHeatingEfficiency = 60;
    for (std::size_t m = 0; m < 12; ++m) {
        // Months count from 0, so June to September (5 to 8) have no space requirement and eight
        // months have one. June thus has water heat alone, and July, index 6, has neither, which
        // gives the tests their edge cases.
        d->Monthly.Box98[m] = (m < 5 || m > 8) ? kSpaceHeat : 0;
        d->Monthly.Box64[m] = m == 6 ? 0 : kWaterHeat;
    }
    // The annual figure is stored separately from the months and must agree with them: 8 x 1000 =
    // 8000 kWh. Expected annual fuel such as (211) is worked from this total.
    d->Box[98] = 8 * kSpaceHeat;
    return d;
}

// The same dwelling heated by a community scheme with one heat source of boilers.
std::unique_ptr<TSAP_V99_Dwelling> MakeCommunityDwelling() {
    auto d = MakeBoilerDwelling(992);
    d->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d->HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    // Code 2306 gives charging factors of 1.00 for both space and water, so in the energy test the
    // distribution loss factor is the one factor that raises the scheme's heat.
    d->MainHeatingControlsRow.XMLSystemCode = 2306;
    d->ComunityHeatDistSystem = 0; // 1.20
    d->CommunityHeatingHeatSourceCollection.add(QStringLiteral("0|85|1|0|29|0|0|"));
    return d;
}

// Expected monthly efficiency for a heater serving both demands: heat delivered over fuel burnt,
// which weights each efficiency by its demand. With 1000 kWh at 88 % and 200 kWh at 78 % it is
// 1200 / (11.364 + 2.564) = 86.16 %. If one demand is zero the other's efficiency comes back
// unchanged; if both are zero it is 0 / 0, so callers must pass at least one demand.
double Combined(double Space, double Water, double SpaceEff, double WaterEff) {
    return (Space + Water) / (Space / SpaceEff + Water / WaterEff);
}

} // namespace

// The space factor (305) follows the controls code alone. The water factor (305a) follows it too,
// unless the source is the hot-water-only scheme with a charging method set: code 2306 then gives
// 1.05 under method 1 instead of 1.00. The last row sets method 1 on an ordinary community source
// and still expects 1.00. Codes outside 2301 to 2312 give 0 for both.
TEST(Sap2012CommunityFactors, ChargingFactorsByControlsCodeAndWaterOnlyCharging) {
    struct Row {
        int controls;
        HotWaterSources source;
        int charging; // integer value 19
        double space;
        double water;
    };
    constexpr auto kCommunity = HotWaterSources::id_HotWaterCommunityHeating;
    constexpr auto kWaterOnly = HotWaterSources::id_HotWaterCommunityDHWOnly;
    const Row rows[] = {
        // Every controls code of the table.
        {2301, kCommunity, 0, 1.10, 1.05},
        {2302, kCommunity, 0, 1.10, 1.05},
        {2303, kCommunity, 0, 1.05, 1.05},
        {2304, kCommunity, 0, 1.05, 1.05},
        {2305, kCommunity, 0, 1.05, 1.05},
        {2306, kCommunity, 0, 1.00, 1.00},
        {2307, kCommunity, 0, 1.05, 1.05},
        {2308, kCommunity, 0, 1.10, 1.00},
        {2309, kCommunity, 0, 1.10, 1.00},
        {2310, kCommunity, 0, 1.00, 1.00},
        {2311, kCommunity, 0, 1.05, 1.05},
        {2312, kCommunity, 0, 1.00, 1.00},
        {2100, kCommunity, 0, 0, 0},
        {2300, kCommunity, 0, 0, 0},
        {2313, kCommunity, 0, 0, 0},
        // The charging of a hot-water-only scheme overrides (305a).
        {2306, kWaterOnly, 1, 1.00, 1.05},
        {2301, kWaterOnly, 2, 1.10, 1.00},
        {2309, kWaterOnly, 3, 1.10, 1.00},
        {2306, kCommunity, 1, 1.00, 1.00},
    };
    for (const Row& row : rows) {
        // A fresh dwelling for each row keeps factors and heat-source energies written by one run
        // out of the next.
        auto d = MakeCommunityDwelling();
        d->MainHeatingControlsRow.XMLSystemCode = row.controls;
        d->HotWaterSource = row.source;
        d->SetAI(IntValue::DHWOnlyChargingMethod, row.charging);
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        EXPECT_EQ(d->Box[305], row.space) << row.controls;
        EXPECT_EQ(d->Box[BoxSlot::Box305a], row.water) << row.controls << " " << row.charging;
    }
}

// Systems 0 to 4 take fixed factors, system 5 takes the factor entered for the scheme, and 6 and
// -1 give 0. For system 5 the hot-water-only loss field stays 0 although its (306) is 1.29, so
// that field does not carry an entered factor.
TEST(Sap2012CommunityFactors, DistributionLossFactorsOfBothSchemes) {
    struct Row {
        int system;
        double main;      // (306)
        double waterOnly; // (306) of the hot-water-only scheme
        double waterOnlyLoss;
    };
    const Row rows[] = {
        {0, 1.20, 1.20, 1.20}, {1, 1.10, 1.10, 1.10}, {2, 1.10, 1.10, 1.10}, {3, 1.05, 1.05, 1.05},
        {4, 1.50, 1.50, 1.50}, {5, 1.37, 1.29, 0},    {6, 0, 0, 0},          {-1, 0, 0, 0},
    };
    for (const Row& row : rows) {
        auto d = MakeCommunityDwelling();
        d->ComunityHeatDistSystem = row.system;
        d->DHWOnlyComunityHeatDistSystem = row.system;
        // Both entered factors are set for each row, which also shows that systems other than 5
        // ignore them. Their values differ so that a mix-up between the main and the
        // hot-water-only scheme would show.
        d->SetAR(RealValue::CommunityDistributionLossFactor, 1.37);
        d->SetAR(RealValue::DHWOnlyDistributionLossFactor, 1.29);
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        EXPECT_EQ(d->Box[306], row.main) << row.system;
        EXPECT_EQ(d->DHWOnlyBox306, row.waterOnly) << row.system;
        EXPECT_EQ(d->DHWOnlyComunityHeatDistLoss, row.waterOnlyLoss) << row.system;
    }
}

TEST(Sap2012CommunityHeating, HeatSourceEnergiesDistributionElectricityAndDeliveredEnergy) {
    struct Row {
        bool databaseNetwork;
        double pumping;
    };
    for (const Row& row : {Row{false, 0}, Row{true, 120}}) {
        auto d = MakeCommunityDwelling();
        // The test sets no secondary fraction itself; with a room-heater group present it expects
        // the stage to end with 0.1, leaving 0.9 in (302) for the scheme.
        d->SecondHeatingGroup = HeatingSystemGroups::id_Room;
        d->SecondaryHeatingSystemRow.SpaceEfficiency = 80;
        if (row.databaseNetwork) {
            // With this index and pumping energy set, (313) is the network's own 120 kWh instead
            // of 1 % of the heat, and the expected (338) does not add it. The total is then 12525
            // kWh.
            d->HeatNetwork->Index = 501234;
            d->HeatNetwork->PumpingElectricalEnergyPerDwelling = row.pumping;
        }
        d->El = 300;
        d->Box[BoxSlot::Box230a] = 40;
        d->Box[BoxSlot::Box230h] = 5;
        d->CreditedPVGeneration = 100;
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);

        // Eleven months, as July has no water requirement. The test sets no annual (64), so this
        // figure comes from the monthly values.
        const double water = 11 * kWaterHeat;
        EXPECT_EQ(d->SecondFraction, 0.1);
        EXPECT_EQ(d->Box[301], 0.1);
        EXPECT_EQ(d->Box[302], 0.9);
        EXPECT_EQ(d->Box[308], 80);
        // Secondary fuel is worked on the plain requirement, without the scheme's charging and
        // distribution factors: 8000 x 0.1 x 100 / 80 = 1000 kWh.
        EXPECT_NEAR(d->Box[309], 8 * kSpaceHeat * 0.1 * 100 / 80, 1e-9);
        // The heat source's energies are read out of its text row, so the row must be fetched
        // after the stage has run; a copy taken earlier would not hold them. Values that come from
        // it are compared to 1e-3 rather than 1e-9.
        const QString source = d->CommunityHeatingHeatSourceCollection.key(0);
        // Requirement x source share x scheme fraction x charging factor x distribution loss: 8000
        // x 1 x 0.9 x 1.00 x 1.20 = 8640 kWh. Water has no secondary share, so it is 2200 x 1.00 x
        // 1.20 = 2640 kWh.
        const double space = 8 * kSpaceHeat * 1 * 0.9 * 1.00 * 1.20;
        const double heat = water * 1.00 * 1.20;
        EXPECT_NEAR(HeatSourceSpaceHeatingEnergy(source), space, 1e-3);
        EXPECT_NEAR(HeatSourceWaterHeatingEnergy(source), heat, 1e-3);
        // The cylinder is heated by the scheme, so its heat counts for the distribution.
        const double distribution = row.databaseNetwork ? row.pumping : 0.01 * (space + heat);
        EXPECT_NEAR(d->Box[313], distribution, 1e-3);
        // (311) and (312) belong to an immersion heater and stay 0 while the scheme heats the
        // water. The immersion case at the end of this test gives them 100 and 2200.
        EXPECT_EQ(d->Box[311], 0);
        EXPECT_EQ(d->Box[312], 0);
        EXPECT_EQ(d->Box[BoxSlot::Box330a], 40);
        // (331) adds 40 and 5 from (230a) and (230h), while (330a) keeps the 40 by itself.
        EXPECT_EQ(d->Box[331], 45);
        EXPECT_EQ(d->Box[332], 300);
        const double delivered =
            space + heat + 45 + 300 + d->Box[309] + (row.databaseNetwork ? 0 : distribution) - 100;
        EXPECT_NEAR(d->Box[338], delivered, 1e-3) << row.databaseNetwork;
    }

    // An immersion-heated cylinder: the scheme gives no water heat, the immersion does at 100 %.
    auto immersion = MakeCommunityDwelling();
    // Both fields have to change: the source moves from the scheme to a tank, and the tank's
    // heater from the boiler inherited from the gas dwelling to an immersion.
    immersion->HotWaterSource = HotWaterSources::id_HotWaterTank;
    immersion->TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    Sap2012WorksheetTestAccess::EnergyRequirements(*immersion);
    EXPECT_EQ(HeatSourceWaterHeatingEnergy(immersion->CommunityHeatingHeatSourceCollection.key(0)),
              0);
    EXPECT_EQ(immersion->Box[311], 100);
    EXPECT_NEAR(immersion->Box[312], 11 * kWaterHeat, 1e-9);
}

// (209) is the label's ratio times 1.25 for compressor control 1 or 1.35 for control 2. Class 3,
// split, with control 2 gives 2.8 x 1.35 = 3.78, so 150 kWh of cooling needs about 39.7 kWh of
// electricity. Class 0 gives a ratio of 0, and the energies must then be 0 rather than the result
// of a division by zero.
TEST(Sap2012CoolingElectricity, SeasonalEERFromTheLabelTableAndCompressorControl) {
    struct Row {
        int labelClass;
        int systemType;
        int compressor;
        double eer; // (209)
    };
    const Row rows[] = {
        // Every cell of the table: split or multi-split, then packaged, classes A to G.
        {1, 1, 1, 3.2 * 1.25},
        {2, 1, 1, 3.0 * 1.25},
        {3, 1, 2, 2.8 * 1.35},
        {4, 1, 1, 2.6 * 1.25},
        {5, 1, 2, 2.4 * 1.35},
        {6, 1, 1, 2.2 * 1.25},
        {7, 1, 2, 2.0 * 1.35},
        {1, 2, 2, 3.0 * 1.35},
        {2, 2, 1, 2.8 * 1.25},
        {3, 2, 1, 2.6 * 1.25},
        {4, 2, 2, 2.4 * 1.35},
        {5, 2, 1, 2.2 * 1.25},
        {6, 2, 2, 2.0 * 1.35},
        {7, 2, 1, 1.8 * 1.25},
        // An undeclared class reads as class G, an unknown type as packaged.
        {8, 1, 1, 2.0 * 1.25},
        {8, 2, 2, 1.8 * 1.35},
        {3, 5, 2, 2.6 * 1.35},
        {0, 1, 1, 0},
    };
    for (const Row& row : rows) {
        // Air conditioning governs the annual (315) and (221) alone. Without it they are 0, but
        // (209) and the monthly (221) are still worked out, so a reader of the monthly values
        // cannot take them as a sign that cooling is fitted.
        for (bool airConditioning : {true, false}) {
            auto d = MakeBoilerDwelling(992);
            d->DwellingHasFixedAirConditioning = airConditioning;
            d->SetAI(IntValue::CoolingEnergyLabelClass, row.labelClass);
            d->SetAI(IntValue::CoolingSystemType, row.systemType);
            d->SetAI(IntValue::CoolingCompressorControl, row.compressor);
            d->Monthly.Box107[5] = 60;
            d->Monthly.Box107[6] = 90;
            // Kept equal to the sum of the two months above, because the annual electricity is
            // checked against 150 and July's against 90.
            d->Box[107] = 150;
            Sap2012WorksheetTestAccess::EnergyRequirements(*d);
            EXPECT_DOUBLE_EQ(d->Box[209], row.eer) << row.labelClass << " " << row.systemType;
            const double annual = row.eer > 0 && airConditioning ? 150 / row.eer : 0;
            EXPECT_NEAR(d->Box[315], annual, 1e-9) << row.labelClass;
            EXPECT_NEAR(d->Box[221], annual, 1e-9) << row.labelClass;
            EXPECT_NEAR(d->Monthly.Box221[6], row.eer > 0 ? 90 / row.eer : 0, 1e-9);
        }
    }
    // A user-defined EER.
    auto d = MakeBoilerDwelling(992);
    // An entered ratio replaces the label table but still takes the compressor factor: 4.1 x 1.35
    // = 5.535.
    d->SetAB(BoolValue::UserDefinedEER, true);
    d->SetAR(RealValue::CoolingEER, 4.1);
    d->SetAI(IntValue::CoolingCompressorControl, 2);
    Sap2012WorksheetTestAccess::EnergyRequirements(*d);
    EXPECT_DOUBLE_EQ(d->Box[209], 4.1 * 1.35);
}

// System 2 normally takes the entered share, 1 - 0.7 = 0.3. For Scotland under SAP 2009, with
// fuels of different emission factors, the system with the higher factor takes all the main
// heating, so (203) becomes 1. The other rows each drop one condition: the same fuel, another
// country, or SAP 2012.
TEST(Sap2012IndividualHeating, TwoScottishMainSystemsUnderSap2009HeatOnTheHigherEmitter) {
    struct Row {
        Countries country;
        int version;
        const char* secondFuel;
        double box203;
    };
    const Row rows[] = {
        {Countries::id_Scotland, 991, "Standard tariff", 1}, // gas main, electric second: all on 2
        {Countries::id_Scotland, 990, "Gas (mains)", 0.3},   // same fuel: the entered share
        {Countries::id_England, 991, "Standard tariff", 0.3},
        {Countries::id_Scotland, 992, "Standard tariff", 0.3},
    };
    for (const Row& row : rows) {
        auto d = MakeBoilerDwelling(row.version, Kind::ActualDER_V98SAPTypes);
        d->Country = row.country;
        d->SetAB(BoolValue::TwoMainHeatingSystems, true);
        d->SetAR(RealValue::MainSystem1Fraction, 0.7);
        d->SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = QString::fromLatin1(row.secondFuel);
        d->SecondMainHeatingSAP_V99_Dwelling->GlobalPrimeHeatEff = 250;
        // The object is owned by the dwelling's smart pointer; this is a plain pointer to it,
        // valid for as long as the dwelling lives.
        d->SecondMainHeatingSystemObjectToUse = d->SecondMainHeatingSAP_V99_Dwelling.get();
        d->SecondFraction = 0.1;
        // The second system's fuel has been given as a name only. It must be resolved before the
        // requirements stage, whose Scottish rule compares the emission factors of the two fuels.
        Sap2012WorksheetTestAccess::ResolveFuels(*d);
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        EXPECT_NEAR(d->Box[203], row.box203, 1e-12) << row.version << " " << row.secondFuel;
        // The secondary's 0.1 comes off first and the two main systems share the other 0.9. With
        // (203) at 0.3 that is 0.63 and 0.27, and January's fuel is 1000 x 0.63 x 100 / 90 = 700
        // kWh for system 1 and 1000 x 0.27 x 100 / 250 = 108 kWh for system 2.
        EXPECT_NEAR(d->Box[204], (1 - row.box203) * 0.9, 1e-12);
        EXPECT_NEAR(d->Box[205], row.box203 * 0.9, 1e-12);
        EXPECT_EQ(d->Box[207], 250);
        EXPECT_NEAR(d->Monthly.Box213[0], kSpaceHeat * row.box203 * 100 / 250 * 0.9, 1e-9);
        EXPECT_NEAR(d->Monthly.Box211[0], kSpaceHeat * d->Box[204] * 100 / 90, 1e-9);
        EXPECT_NEAR(d->Monthly.Box215[0], kSpaceHeat * 0.1 * 100 / 60, 1e-9);
    }
    // The factors the rule compares differ indeed.
    EXPECT_LT(CalcEmissionFactorV99(FuelIDFromName(QStringLiteral("Gas (mains)"), true),
                                    Countries::id_Scotland, Kind::ActualDER_V98SAPTypes, 0, 991),
              CalcEmissionFactorV99(FuelIDFromName(QStringLiteral("Standard tariff"), true),
                                    Countries::id_Scotland, Kind::ActualDER_V98SAPTypes, 0, 991));
}

TEST(Sap2012IndividualHeating, HotWaterOnlyBoilerEfficiencyOfEveryBoilerId) {
    // The hot-water-only boiler efficiencies (%) by id 0 to 14; an id past the table gives 0.
    const double table[] = {65, 70, 55, 46, 50, 60, 65, 65, 70, 60, 70, 75, 45, 55, 65, 0};
    // Runs one past the last valid id, 14, so that id 15 checks the fallback of 0. January is
    // checked as well because the main boiler heats space in that month, and the water-only
    // boiler's efficiency must not be blended with it.
    for (int id = 0; id < 16; ++id) {
        auto d = MakeBoilerDwelling(992);
        d->TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
        d->HotWaterOnlyBoiler_id = id;
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        EXPECT_NEAR(d->Box[216], table[id], 1e-9) << id;
        EXPECT_NEAR(d->Monthly.Box217[0], table[id], 1e-9) << id;
    }
}

// Covers the two ways to fill the monthly (217): one constant figure for a heater that serves
// water alone or is marked fixed, or a monthly blend for a boiler that does both jobs. The fuel
// (219) is then each month's water heat x 100 / (217).
TEST(Sap2012IndividualHeating, WaterHeaterEfficiencyFixedOrCombinedByMonth) {
    // A hot-water-only boiler of id 11: 75 % in every month.
    auto waterOnly = MakeBoilerDwelling(992);
    waterOnly->TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
    waterOnly->HotWaterOnlyBoiler_id = 11;
    Sap2012WorksheetTestAccess::EnergyRequirements(*waterOnly);
    EXPECT_EQ(waterOnly->Box[216], 75);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(waterOnly->Monthly.Box217[m], 75) << m;
        EXPECT_NEAR(waterOnly->Monthly.Box219[m], waterOnly->Monthly.Box64[m] * 100 / 75, 1e-9);
    }
    EXPECT_NEAR(waterOnly->Box[219], 11 * kWaterHeat * 100 / 75, 1e-9);

    // The boiler heats space and water: its combined efficiency in the months it does both,
    // its water efficiency where it does neither, under SAP 2012 from the efficiency without
    // the Table 4c increment and under SAP 2009 from (206).
    for (int version : {992, 991}) {
        auto d = MakeBoilerDwelling(version);
        // The offset is added to the water efficiency and not to the space efficiency, so water is
        // heated at 80 - 2 = 78 %.
        d->SummerSeasonalOffset = -2; // points, SEDBUK 2009
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        const double water = 80 - 2;
        EXPECT_DOUBLE_EQ(d->Box[216], water);
        // This choice alone separates the two versions in January: 86.16 % from 88 under SAP 2012
        // and 87.75 % from 90 under SAP 2009.
        const double spaceEff = version == 992 ? 88 : 90;
        EXPECT_NEAR(d->Monthly.Box217[0], Combined(kSpaceHeat, kWaterHeat, spaceEff, water), 1e-9);
        EXPECT_NEAR(d->Monthly.Box217[5], water, 1e-9); // water only
        // July has no demand at all, so the blend would be 0 / 0; (217) falls back to (216) and
        // the fuel comes out as 0.
        EXPECT_EQ(d->Monthly.Box217[6], d->Box[216]);   // neither heat nor water
        EXPECT_EQ(d->Monthly.Box219[6], 0);
        EXPECT_NEAR(d->Monthly.Box219[0], kWaterHeat * 100 / d->Monthly.Box217[0], 1e-9);
    }

    // A gas warm air unit heating the cylinder through its circulator: its water efficiency of
    // Table 4a, 73 %, in every month, not blended with its space efficiency of 76 %.
    auto warmAir = MakeBoilerDwelling(990);
    warmAir->PrimeHeatingGroup = HeatingSystemGroups::id_WarmAir;
    // The table row and the prepared efficiencies are both set, since no preparation runs here to
    // carry 76 and 73 from one to the other. A blend would give about 75.5 % in January, so the
    // expected 73 shows that none was made.
    warmAir->MainHeatingSystemRow.GroupCode = 3;
    warmAir->MainHeatingSystemRow.Efficiency2009Winter = 76;
    warmAir->MainHeatingSystemRow.Efficiency2009Summer = 73;
    warmAir->MainSpaceHeatingEfficiency = 76;
    warmAir->PrimeWaterEff = 73;
    Sap2012WorksheetTestAccess::EnergyRequirements(*warmAir);
    EXPECT_EQ(warmAir->Box[216], 73);
    EXPECT_TRUE(warmAir->WaterHeaterEfficiencyFixed);
    EXPECT_EQ(warmAir->Monthly.Box217[0], 73);
    EXPECT_NEAR(warmAir->Monthly.Box219[0], kWaterHeat * 100 / 73, 1e-9);

    // Electric instantaneous heaters at the point of use: 100 % fixed; gas ones 70 %.
    for (auto fuel : {InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel,
                      InstHotWaterFuels::id_MainsGasInstHotWaterFuel}) {
        auto d = MakeBoilerDwelling(992);
        d->HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
        d->InstWaterHeaterFuel = fuel;
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        const bool electric = fuel == InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
        EXPECT_EQ(d->Box[216], electric ? 100 : 70);
        // The gas heater has its 70 % in (216) without being marked as fixed; the flag is expected
        // for the electric one alone.
        EXPECT_EQ(d->WaterHeaterEfficiencyFixed, electric);
    }
}

TEST(Sap2012IndividualHeating, WaterFromASecondaryBackBoilerAtItsFixedEfficiencyInEveryVersion) {
    // Hot water from the secondary system (code 902): a back boiler (606) heats it at 65 % in
    // every month, under SAP 2009 as under SAP 2012; another secondary system at its own water
    // efficiency, blended with the main system's space efficiency.
    struct Row {
        int version;
        int secondaryCode;
        bool fixed;
    };
    const Row rows[] = {{990, 606, true}, {991, 606, true}, {992, 606, true}, {990, 605, false}};
    for (const Row& row : rows) {
        auto d = MakeBoilerDwelling(row.version);
        d->SetAB(BoolValue::HotWaterFromSecondaryHeating, true);
        d->SecondaryHeatingSystemRow.XMLSystemCode = row.secondaryCode;
        // Set for the back-boiler rows too, where the expected 65 shows that this 70 is passed
        // over. For code 605 it is used and blended: 1200 / (1000 / 90 + 200 / 70) = 85.9 % in
        // January.
        d->SecondWaterEff = 70;
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        const double water = row.fixed ? 65 : 70;
        EXPECT_EQ(d->Box[216], water) << row.version << ' ' << row.secondaryCode;
        EXPECT_EQ(d->WaterHeaterEfficiencyFixed, row.fixed) << row.version;
        const double january =
            row.fixed ? 65 : Combined(kSpaceHeat, kWaterHeat, row.version == 992 ? 88 : 90, water);
        EXPECT_NEAR(d->Monthly.Box217[0], january, 1e-9) << row.version << ' ' << row.secondaryCode;
    }
}

// The blend must use system 2's figures throughout: its 84 % and 76 %, and only its own share of
// the space heat. With (205) at 0.4, January is 600 / (400 / 84 + 200 / 76) = 81.15 %. The first
// system's efficiencies would give another result.
TEST(Sap2012IndividualHeating, WaterFromMainSystem2UsesItsBoilerWaterEfficiency) {
    auto d = MakeBoilerDwelling(992, Kind::ActualDER_V98SAPTypes);
    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    second.PrimeWaterEff = 76;
    second.GlobalPrimeHeatEff = 84;
    second.GlobalPrimeHeatingSystem.SpaceEfficiency = 84;
    d->SetAB(BoolValue::TwoMainHeatingSystems, true);
    d->SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    d->SetAR(RealValue::MainSystem1Fraction, 0.6);
    // Two separate links to the same object: one makes it the second space heater, the other the
    // source of hot water. Both point into the dwelling and own nothing.
    d->SecondMainHeatingSystemObjectToUse = &second;
    d->ObjectToUseForHotwater = &second;
    Sap2012WorksheetTestAccess::EnergyRequirements(*d);
    EXPECT_EQ(d->Box[216], 76);
    EXPECT_NEAR(d->Monthly.Box217[0], Combined(kSpaceHeat * d->Box[205], kWaterHeat, 84, 76), 1e-9);
}

// The electric keep-hot energy is the smaller of its monthly running energy and the combi loss
// (61). It is taken off the water heat before the fuel is worked out, so in the first row 200 -
// 37.2 = 162.8 kWh is left for the boiler.
TEST(Sap2012IndividualHeating, ElectricKeepHotOfACombiComesOffTheWaterHeatingFuel) {
    struct Row {
        int version;
        double khPower; // W
        double electricPart;
        double lessJanuary; // kWh
    };
    const Row rows[] = {
        {992, 50, 1, 37.2}, // min(31 x 0.024 x 50, 40)
        {992, 0, 1, 40},    // no keep-hot power: the whole combi loss
        {992, 50, 0, 0},    // no electric part of the loss
        {991, 50, 1, 40},   // SAP 2009 has no keep-hot power
        {992, 100, 1, 40},  // 74.4 kWh of keep-hot: the loss is less
    };
    for (const Row& row : rows) {
        auto d = MakeBoilerDwelling(row.version);
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        // The keep-hot power is held by the database boiler record, so the record must exist and
        // the efficiency source must be the database.
        d->Boiler = std::make_unique<TBoiler2009>();
        d->Boiler->khPower = row.khPower;
        d->ElectPartOfCombiLoss = row.electricPart;
        d->Monthly.Box61[0] = 40;
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        EXPECT_NEAR(d->Monthly.LessProvidedByElectricKeepHot[0], row.lessJanuary, 1e-9)
            << row.version << " " << row.khPower;
        EXPECT_NEAR(d->Monthly.WaterheatingReqLessElecKeephot[0], kWaterHeat - row.lessJanuary,
                    1e-9);
        // The divisor is the stage's own (217), so this line checks the reduced heat and not how
        // the efficiency was blended.
        EXPECT_NEAR(d->Monthly.Box219[0],
                    (kWaterHeat - row.lessJanuary) * 100 / d->Monthly.Box217[0], 1e-9);
    }
}

// The unit's service provision decides in which months its two efficiencies are blended. Services
// 1 and 4 blend in both months checked, service 2 in January but not July, and service 3 in
// neither, where the summer 70 % stands alone.
TEST(Sap2012IndividualHeating, UnitHeatingWaterGetsItsSummerEfficiencyOutsideItsService) {
    struct Row {
        int service;
        bool combinedInJanuary;
        bool combinedInJuly;
    };
    const Row rows[] = {{1, true, true}, {2, true, false}, {3, false, false}, {4, true, true}};
    for (const Row& row : rows) {
        auto d = MakeBoilerDwelling(992);
        d->PrimeSubGroupName = QStringLiteral("MICRO-CHP");
        // Recognition as a micro-CHP rests on the subgroup name. The test stops here if it fails,
        // because the efficiencies below would then come from another branch.
        ASSERT_TRUE(d->isMicroCHP());
        d->HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
        d->Boiler = std::make_unique<TBoiler2009>();
        d->Boiler->ServiceProvision = row.service;
        d->MicroCHPHeatingSeasonThermEff = 85;
        d->MicroCHPSummerSeasonThermEff = 70;
        d->Monthly.Box98[6] = 50; // a July requirement, so July would combine
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        // The unit's heating-season efficiency takes the place of the 90 that the builder left as
        // the main space efficiency.
        EXPECT_EQ(d->Box[206], 85);
        EXPECT_EQ(d->Box[216], 70);
        const double january =
            row.combinedInJanuary ? Combined(kSpaceHeat, kWaterHeat, 85, 70) : 70;
        EXPECT_NEAR(d->Monthly.Box217[0], january, 1e-9) << row.service;
        // With 50 kWh of space heat and no water heat the blend is simply 85, well apart from the
        // unblended 70, so July shows clearly which path was taken. January's blend is about 82.07
        // %.
        const double july = row.combinedInJuly ? Combined(50, 0, 85, 70) : 70;
        EXPECT_NEAR(d->Monthly.Box217[6], july, 1e-9) << row.service;
        // No month heats its water at an efficiency of none.
        for (std::size_t m = 0; m < 12; ++m)
            if (d->Monthly.Box64[m] > 0) {
                EXPECT_GT(d->Monthly.Box219[m], 0) << row.service << " month " << m;
            }
        EXPECT_NEAR(d->Monthly.Box219[0], kWaterHeat * 100 / january, 1e-9) << row.service;
    }
}

// The on-peak energy found for each month is turned into a high-rate fraction, which then splits
// the space fuel (211) and the water fuel (219). On the 18-hour tariff the fraction is 0, so all
// the units fall to the low rate even though the on-peak energy is still worked out.
TEST(Sap2012IndividualHeating, ElectricCPSUSplitsItsUnitsByTariff) {
    for (auto tariff : {V98FuelIDs::id_18HourTarriffOffPeak_V98FuelID,
                        V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID}) {
        auto d = MakeBoilerDwelling(992);
        // These two codes are what select the electric CPSU path; the other boiler settings from
        // the builder stay in place.
        d->MainHeatingSystemRow.SubGroupCode = 7;
        d->MainHeatingSystemRow.SystemCode = 5;
        d->MainFuel.OffPeak = tariff;
        d->CPSUCylSize = 200;
        d->CPSUOpTemp = 80;
        d->Monthly.Box39.fill(150);
        d->Monthly.Box93.fill(19);
        d->Monthly.Box95.fill(400);
        d->Monthly.Box45.fill(180);
        Sap2012WorksheetTestAccess::EnergyRequirements(*d);
        EXPECT_TRUE(d->CSPUisSecondaryHeating);
        // 200 x 0.1456 x 32 = 931.84, the stored-heat term that is subtracted in the temperature
        // below.
        EXPECT_NEAR(d->Cmax, 200 * 0.1456 * 32, 1e-9);
        // The month's 180 kWh of hot water is turned into mean watts, 180000 / 744 = 241.9, to
        // match the other terms. January gives (241.9 + 2850 - 931.84 - 400) / 150 = 11.73
        // degrees.
        const double tmin = (180 * 1000 / (24.0 * 31) + 150 * 19 - d->Cmax - 400) / 150;
        EXPECT_NEAR(d->Monthly.TminMonthly[0], tmin, 1e-9);
        const double dt = tmin - AverageExternalTemperaturesSap2012[0];
        // The exponential term keeps the result positive when dt is negative and makes it close to
        // dt itself when dt is large. At dt = 0 the expression has no value.
        const double onPeak = 0.024 * 150 * 31 * dt / (1 - std::exp(-dt));
        EXPECT_NEAR(d->Monthly.Eonpeak[0], onPeak, 1e-9);
        // July has no space requirement and is expected to be exactly 0, not the small positive
        // figure the formula could still give.
        EXPECT_EQ(d->Monthly.Eonpeak[6], 0);
        const bool eighteenHour = tariff == V98FuelIDs::id_18HourTarriffOffPeak_V98FuelID;
        for (std::size_t m = 0; m < 12; ++m) {
            const double fraction = d->Monthly.ElecCPSUHighRateFraction[m];
            if (eighteenHour) {
                EXPECT_EQ(fraction, 0) << m;
            }
            // Whatever the fraction, the two rates together must give back the month's (211), so
            // no unit is lost or charged twice.
            EXPECT_NEAR(d->Monthly.ElecCPSUHighRateUnits[m] + d->Monthly.ElecCPSULowRateUnits[m],
                        d->Monthly.Box211[m], 1e-9);
            EXPECT_NEAR(d->Monthly.ElectricCPSUWaterHeatingHighRateUnits[m],
                        d->Monthly.Box219[m] * fraction, 1e-9);
        }
        if (!eighteenHour) {
            // The fraction is taken of the space requirement plus (45), 1000 + 180 = 1180 kWh of
            // heat, and not of the water requirement (64).
            EXPECT_NEAR(d->Monthly.ElecCPSUHighRateFraction[0], onPeak / (kSpaceHeat + 180), 1e-9);
        }
    }
}

// Adds fuel and electricity and takes off generation, each with a different amount so that a
// missing or doubled term shows. With (213) at 0, the terms other than (219) come to 9103.33 kWh.
TEST(Sap2012DeliveredEnergy, TotalOfIndividualSystemsWithGenerationAndSpecialFeatures) {
    auto d = MakeBoilerDwelling(992);
    d->SecondFraction = 0.1;
    d->SummerImmersionHeater = true;
    // July has no (64) of its own here, so the 35 kWh of immersion heat reaches the total as a
    // separate term, outside (219) and the boiler's fuel.
    d->Monthly.Box64SummerImmersion[6] = 35;
    d->Box[231] = 120;
    d->El = 300;
    d->CreditedPVGeneration = 500;
    d->EWind = 100;
    d->MicroCHPFuelSoldBack = 0;
    d->SetAR(RealValue::HydroElectricGeneration, 50);
    d->AltTechEnergySaved = 30;
    d->AltTechEnergyUsed = 10;
    const QString saving = QStringLiteral("Feature|-20|1|5|1|0|0|0|0");
    // The expected total relies on how this row is read, so the test stops if either value
    // differs. The saving is already negative and is added as it stands: -20 + 5 = -15, whereas
    // the dwelling's own saving of 30 is positive and is subtracted.
    ASSERT_EQ(AltTechEnergySaved(saving), -20);
    ASSERT_EQ(AltTechEnergyUsed(saving), 5);
    d->AppendixQCollection.add(saving);
    Sap2012WorksheetTestAccess::EnergyRequirements(*d);

    EXPECT_NEAR(d->Box[211], 8 * kSpaceHeat * 0.9 * 100 / 90, 1e-9);
    EXPECT_NEAR(d->Box[215], 8 * kSpaceHeat * 0.1 * 100 / 60, 1e-9);
    EXPECT_EQ(d->SummerImmersionWaterHeating, 35);
    EXPECT_EQ(d->WaterHeatingFuelImmersion, 35);
    EXPECT_EQ(d->WaterHeatingFuelBoiler, d->Box[219]);
    const double expected = d->Box[211] + d->Box[213] + d->Box[215] + d->Box[219] + 35 + 120 + 300 -
                            500 - 100 - 50 - 30 + 10 + (-20 + 5);
    EXPECT_NEAR(d->Box[238], expected, 1e-9);
}
