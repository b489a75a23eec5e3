/*
 * Checks the small rules that the heating part of a 2012 run relies on: whether a heat generator
 * and its control fit together, how codes map to and from their XML numbers, which factor a
 * version and a country pick, and when a heat pump's hot water vessel counts. The cases call the
 * functions with plain values or with product records and compare the results. Where a rule also
 * speaks to the user, the texts collected by TestUser() are compared too. That collector keeps its
 * messages from call to call, so it is cleared before silence is checked.
 */
#include "sap2012/HeatingSystemHelpers.h"

#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace {

using Fuel = V98FuelIDs;
using Check = HeatGeneratorControlsCheck;

// The 2012 combi of the product lines lists the control capabilities 001F and burns fuel 1.
std::unique_ptr<TBoiler2009> CombiWithCapabilities() {
    return std::make_unique<TBoiler2009>(QStringLiteral("$105,210"),
                                         Sap2012ProductLines::Boiler2012());
}
// Only the fuel and the required capabilities vary; the rest of the line stays fixed. Chained
// arg() calls fill the lowest-numbered marker first, so the fuel has to be passed before the
// requirements: ("0005", 1) gives a line ending in "1,0005,2.5,0,0".
std::unique_ptr<THeatingControl> ZoneControl(const char* Requirements, int Fuel) {
    return std::make_unique<THeatingControl>(
        QStringLiteral("$371,471"),
        QStringLiteral("710001,020020,1,2014/Jan/01 00:00,Zonal Ltd,Zonal,ZC-1,,2013,current,1,1,"
                       "%1,%2,2.5,0,0")
            .arg(Fuel)
            .arg(QLatin1String(Requirements)));
}

// The fuel of a fuel name as a run resolves it, on-peak read as off-peak.
V98FuelIDs OffPeakFuelOf(const char* Name) {
    return ResolveFuelName(QString::fromLatin1(Name)).OffPeak;
}

} // namespace

TEST(HeatingSystemHelpers, HeatGeneratorAndControllerCompatibility) {
    const auto boiler = CombiWithCapabilities();
    // The requirement texts are hexadecimal masks. Read as decimal, 20 would be 10100 and fit
    // within 11111, so the second row also pins the number base.
    const struct {
        const char* requirements;
        int fuel;
        Check result;
    } rows[] = {
        {"0005", 1, Check::Compatible},    // 0101 within 11111
        {"0020", 1, Check::NotCompatible}, // bit 5 not offered
        {"0005", 2, Check::DifferentFuels},
        {"0020", 2, Check::DifferentFuels}, // the fuel text replaces the first
    };
    for (const auto& row : rows) {
        const auto control = ZoneControl(row.requirements, row.fuel);
        EXPECT_EQ(CheckHeatGeneratorControlsResult(boiler.get(), control.get()), row.result)
            << row.requirements << " " << row.fuel;
    }
    const auto control = ZoneControl("0005", 1);
    // With either side absent there is nothing to compare, and the pair counts as compatible
    // rather than as an error.
    EXPECT_EQ(CheckHeatGeneratorControlsResult(nullptr, control.get()), Check::Compatible);
    EXPECT_EQ(CheckHeatGeneratorControlsResult(boiler.get(), nullptr), Check::Compatible);

    // This control fails on both counts, yet one message appears and it names the fuels, in line
    // with the last row above. The temporary control lives until the call has returned, so the raw
    // pointer stays valid for the check.
    EXPECT_FALSE(CheckHeatGeneratorControls(boiler.get(), ZoneControl("0020", 2).get()));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral(
                  "Heat generator and controller are not compatible. Different fuels.")});
    // Without this the fuel message above would still be in the list, and the check for silence
    // below would fail.
    TestUser().clear();
    {
        // The guard lasts to the end of this block. It silences the message only: the check still
        // has to return false.
        const SuppressMessagesGuard quiet;
        EXPECT_FALSE(CheckHeatGeneratorControls(boiler.get(), ZoneControl("0020", 1).get()));
    }
    EXPECT_TRUE(TestUser().messages().empty());
    // The same call outside the block must speak again, which shows that the guard restores
    // messages when it is destroyed. A capability mismatch alone gives the text without the fuel
    // sentence.
    EXPECT_FALSE(CheckHeatGeneratorControls(boiler.get(), ZoneControl("0020", 1).get()));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Heat generator and controller are not compatible.")});
}

TEST(HeatingSystemHelpers, HeatNetworkSourcesAsWorksheetRows) {
    TSAP_V99_Dwelling d(V98SAPTypes::TargetTER_V98_SAPTypes);
    // The value starts as a non-empty text so that the empty result below proves a write. A
    // default network has no sources to list, and its conversion must overwrite what an earlier
    // one left behind.
    d.SetAS(StringValue::HeatNetworkSources, QStringLiteral("old"));
    HeatNetworkSourcesToWorksheet(TComHeatingNetwork(), StringValue::HeatNetworkSources, d);
    EXPECT_EQ(d.getAS(StringValue::HeatNetworkSources), QString());
}

TEST(HeatingSystemHelpers, CodeMapsAndNameTests) {
    // Both directions are walked, so within systems 0 to 5 and codes 1 to 6 no two values may
    // share a partner.
    for (int system = 0; system <= 5; ++system)
        EXPECT_EQ(CommunityHeatDistSystemFromXML(CommunityHeatDistSystemToXML(system)), system);
    for (int code = 1; code <= 6; ++code)
        EXPECT_EQ(CommunityHeatDistSystemToXML(CommunityHeatDistSystemFromXML(code)), code);
    // The map is not a plain shift by one: system 4 becomes 6, not 5. Outside the known range it
    // is a shift, with 9 going to 10 one way and to 8 the other.
    EXPECT_EQ(CommunityHeatDistSystemToXML(4), 6);
    EXPECT_EQ(CommunityHeatDistSystemToXML(9), 10);
    EXPECT_EQ(CommunityHeatDistSystemFromXML(9), 8);
    EXPECT_EQ(ThermalBridgeTypeToXML(QStringLiteral("E3")), QStringLiteral("3"));

    // Regions are renumbered by table, not by an offset: 21 becomes 10 and 9 becomes 1. A region
    // of 0 has no location and yields -1.
    EXPECT_EQ(ClimateRegionToLocation(21), 10); // Northern Ireland
    EXPECT_EQ(ClimateRegionToLocation(9), 1);
    EXPECT_EQ(ClimateRegionToLocation(0), -1);
    // Going from location to region and back must return the start for each of the 21 locations,
    // so two of them can't share a region.
    for (int location = 1; location <= 21; ++location)
        EXPECT_EQ(ClimateRegionToLocation(LocationToClimateRegion(location)), location);

    EXPECT_TRUE(TypeNameIsCombi(QStringLiteral("Condensing combi")));
    EXPECT_FALSE(TypeNameIsCombi(QStringLiteral("Regular condensing")));
    // A null record is allowed and means no exhaust air. With a record, heat source 4 counts and
    // its neighbour 3 does not.
    EXPECT_FALSE(HeatPumpUsesExhaustAir(nullptr));
    THeatPump2009 pump;
    pump.HeatSource = 3;
    EXPECT_FALSE(HeatPumpUsesExhaustAir(&pump));
    pump.HeatSource = 4;
    EXPECT_TRUE(HeatPumpUsesExhaustAir(&pump));
}

TEST(HeatingSystemHelpers, EmissionFactorsByVersionAndRunKind) {
    // Expected values are read from the fuel rows instead of being typed in, so these checks pin
    // which column is chosen and stay valid if a factor in the table is changed.
    const V98FuelsRecord& electricity =
        *FindFuelRowByID(Fuel::id_ElectricityDisplacedFromGrid_V98FuelID);
    // Versions 990 and 991 share one column and 992 has its own. A version from before this
    // family, such as 981, gives 0 instead of falling back to a column.
    EXPECT_EQ(DisplacedElectricityEmissionFactorV99(990), electricity.zEmissionsV99);
    EXPECT_EQ(DisplacedElectricityEmissionFactorV99(991), electricity.zEmissionsV99);
    EXPECT_EQ(DisplacedElectricityEmissionFactorV99(992), electricity.EmissionsV992);
    EXPECT_EQ(DisplacedElectricityPrimaryEnergyFactorV99(992), electricity.PrimaryEnergyFactorV992);
    EXPECT_EQ(DisplacedElectricityEmissionFactorV99(981), 0);

    const V98FuelsRecord& gas = *FindFuelRowByID(Fuel::id_GasMains_V98FuelID);
    const V98FuelsRecord& coal = *FindFuelRowByID(Fuel::id_HouseCoal_V98FuelID);
    const V98FuelsRecord& dualFuel =
        *FindFuelRowByID(Fuel::id_DualFuelApplianceAnthraciteAndWood_V98FuelID);
    using K = V98SAPTypes;
    using C = Countries;
    // For the same fuel, run kind and version 990, the country decides the column: England takes
    // Emissions here, Scotland zEmissionsV99. At 992 the English run moves on to EmissionsV992.
    EXPECT_EQ(CalcEmissionFactorV99(Fuel::id_GasMains_V98FuelID, C::id_England,
                                    K::TargetTER_V98_SAPTypes, 0, 990),
              gas.Emissions);
    EXPECT_EQ(CalcEmissionFactorV99(Fuel::id_GasMains_V98FuelID, C::id_Scotland,
                                    K::TargetTER_V98_SAPTypes, 0, 990),
              gas.zEmissionsV99);
    EXPECT_EQ(CalcEmissionFactorV99(Fuel::id_GasMains_V98FuelID, C::id_England,
                                    K::TargetTER_V98_SAPTypes, 0, 992),
              gas.EmissionsV992);
    // In Scotland the dual fuel appliance is charged with the factor of house coal, so the row
    // changes and not just the column. The English call below differs only in the country and
    // keeps the fuel's own row.
    EXPECT_EQ(CalcEmissionFactorV99(Fuel::id_DualFuelApplianceAnthraciteAndWood_V98FuelID,
                                    C::id_Scotland, K::ActualDER_V98SAPTypes, 0, 992),
              coal.EmissionsV992);
    EXPECT_EQ(CalcEmissionFactorV99(Fuel::id_DualFuelApplianceAnthraciteAndWood_V98FuelID,
                                    C::id_England, K::ActualDER_V98SAPTypes, 0, 992),
              dualFuel.EmissionsV992);
}

TEST(HeatingSystemHelpers, BiofuelsAndHeatPumpVessels) {
    // The function's name is a negation, so false marks a biofuel. B30K in the next loop gives
    // true and is therefore not treated as one of them.
    for (const char* fuel :
         {"Biodiesel from any biomass source", "Biodiesel from used cooking oil only",
          "Biodiesel from vegetable oil only", "Bioethanol from any biomass source"})
        EXPECT_FALSE(FuelIsNotBiodieselOrBioethanol(OffPeakFuelOf(fuel))) << fuel;
    for (const char* fuel : {"B30K", "Gas (mains)", "Standard tariff", ""})
        EXPECT_TRUE(FuelIsNotBiodieselOrBioethanol(OffPeakFuelOf(fuel))) << fuel;

    struct Row {
        HotWaterSources source;
        SourceOfBoilerEffs efficiency;
        bool isHeatPump;
        int vessel; // -1: no record
        bool specified, integral;
    };
    using S = HotWaterSources;
    using E = SourceOfBoilerEffs;
    const S fromUnit = S::id_HotWaterFromMicroCHPOrDBHeatPump;
    const E database = E::id_FromDatabaseSourceOfBoilerEffs;
    // The first four rows vary the vessel only: 1 is specified and integral, 2 is specified but
    // separate, 3 and a missing record are neither. The last three repeat vessel 1 and break one
    // other condition each, so each condition is shown to be necessary by itself.
    const Row rows[] = {
        {fromUnit, database, true, 1, true, true},
        {fromUnit, database, true, 2, true, false},
        {fromUnit, database, true, 3, false, false},
        {fromUnit, database, true, -1, false, false},
        {fromUnit, database, false, 1, false, false},
        {fromUnit, E::id_SourceOfBoilerEffsSEDBUK, true, 1, false, false},
        {S::id_HotWaterTank, database, true, 1, false, false},
    };
    for (const Row& row : rows) {
        THeatPump2009 heatPump;
        heatPump.HWVessel = row.vessel;
        // For the row without a record the -1 also lands in heatPump, but the functions get a null
        // pointer and never see it.
        const THeatPump2009* record = row.vessel < 0 ? nullptr : &heatPump;
        EXPECT_EQ(
            HeatPumpHotWaterVesselIsSpecified(row.source, row.efficiency, row.isHeatPump, record),
            row.specified)
            << row.vessel;
        EXPECT_EQ(
            HeatPumpHotWaterVesselIsIntegral(row.source, row.efficiency, row.isHeatPump, record),
            row.integral)
            << row.vessel;
    }
}
