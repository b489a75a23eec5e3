// Pumps, fans and on-site generation in the SAP 2009/2012 worksheet: the radiation and output of
// the photovoltaic arrays and the part credited to the dwelling, the wind turbines, the fan and
// pump electricity (230a) to (231), micro-hydro and the micro-CHP electricity, on small dwellings
// whose earlier boxes the tests set.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using Kind = V98SAPTypes;
using Fuel = V98FuelIDs;

// The SAP 2009 price (p/kWh) of a fuel, as the worksheet asks for 9.90 and 9.91 dwellings.
double P2009(Fuel F) {
    return FuelUnitPriceByIdV99(F, false, 990);
}
// Same lookup as P2009 but for version 992. An expected cost has to use the helper that matches
// the version given to MakeDwelling, since the price is looked up per version.
double P2012(Fuel F) {
    return FuelUnitPriceByIdV99(F, false, 992);
}

// A dwelling on the standard tariff with a gas boiler and one pump, nothing generated.
std::unique_ptr<TSAP_V99_Dwelling> MakeDwelling(int Version, Kind K = Kind::ActualDER_V98SAPTypes) {
    // The kind is fixed at construction, and the credited photovoltaic output depends on it, so
    // tests that compare kinds build a new dwelling for each one.
    auto d = std::make_unique<TSAP_V99_Dwelling>(K);
    d->SetSAPVersion(Version);
    d->SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeFuelName = QStringLiteral("Gas (mains)");
    d->GlobalPrimeHeatingSystem.NumberOfPumps = 1;
    d->GlobalPrimeHeatingSystem.NumberOfBoilers = 1;
    // With a thermostat and an interlock both present the pump adjustment stays at 1.0. Clearing
    // both raises it to 1.3, so tests that do not care about controls get unadjusted pump figures.
    d->MainHeatingControlsRow.HasThermostat = true;
    d->BoilerInterlock = true;
    // The fan test repeats this 250 as its own constant volume, so the two have to change
    // together.
    d->DwellingVolume = 250;
    return d;
}

} // namespace

// Each row runs the stage on a fresh dwelling with one array and checks the chain from radiation
// and overshading factor to box 233. The two factors are looked up independently: an undefined
// pitch zeroes the radiation but leaves the factor at 1.0, while overshading code 4 zeroes the
// factor and leaves the radiation at 1073. Either zero alone removes the output.
TEST(Sap2012Photovoltaics, RadiationOvershadingAndOutputOfArrayOne) {
    struct Row {
        int version;
        SolarPannelPitchs pitch;
        SolarTankDirections direction;
        int overshading;
        double kWp;
        double radiation; // HBoxes5ForPV, kWh/m2
        double factor;    // HBoxes6ForPV
    };
    using Pitch = SolarPannelPitchs;
    using Dir = SolarTankDirections;
    // The expected 2012 radiation comes from the calculation's own function instead of a literal.
    // The 992 rows therefore check that the stage passes on the right pitch and direction, not the
    // radiation figure itself.
    const double sap2012South30 =
        SolarRadiationOnSurface(2, 1, nullptr, Kind::ActualDER_V98SAPTypes);
    // The overshading codes 0 to 3 expect 0.5, 0.65, 0.8 and 1.0. For example, the horizontal 3
    // kWp array with code 1 gives 0.8 x 3 x 961 x 0.65 = 1499.16 kWh, even though a direction is
    // also entered.
    const Row rows[] = {
        // 2 kWp south at 30 degrees, little overshading: 0.8 x 2 x 1073 x 1.0 = 1716.8 kWh.
        {990, Pitch::id_30SolarPannelPitch, Dir::id_SouthSolarTankDirection, 3, 2, 1073, 1.0},
        {991, Pitch::id_30SolarPannelPitch, Dir::id_SouthSolarTankDirection, 3, 2, 1073, 1.0},
        {990, Pitch::id_90SolarPannelPitch, Dir::id_NorthSolarTankDirection, 0, 1, 371, 0.5},
        {990, Pitch::id_HorizontalSolarPannelPitch, Dir::id_NENWSolarTankDirection, 1, 3, 961,
         0.65},
        {992, Pitch::id_30SolarPannelPitch, Dir::id_SouthSolarTankDirection, 2, 2, sap2012South30,
         0.8},
        // Without pitch or direction, or with codes beyond the tables, no radiation and no output.
        {990, Pitch::id_UndefinedSolarPannelPitch, Dir::id_SouthSolarTankDirection, 3, 2, 0, 1.0},
        {990, static_cast<Pitch>(6), Dir::id_SouthSolarTankDirection, 3, 2, 0, 1.0},
        {992, Pitch::id_30SolarPannelPitch, static_cast<Dir>(7), 3, 2, 0, 1.0},
        {990, Pitch::id_30SolarPannelPitch, Dir::id_SouthSolarTankDirection, 4, 2, 1073, 0},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling(row.version);
        d->PhotovoltaicsPeakkW = row.kWp;
        d->PVPitch = row.pitch;
        d->PVDirection = row.direction;
        d->PVOvershading = row.overshading;
        // The stage reads its inputs from the dwelling and writes its results back to it, so
        // everything has to be set before this call and checked after it.
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        const std::string at = std::to_string(row.version) + " pitch " +
                               std::to_string(static_cast<int>(row.pitch)) + " overshading " +
                               std::to_string(row.overshading);
        EXPECT_DOUBLE_EQ(d->HBoxes5ForPV, row.radiation) << at;
        EXPECT_DOUBLE_EQ(d->HBoxes6ForPV, row.factor) << at;
        EXPECT_NEAR(d->Box[233], 0.8 * row.kWp * row.radiation * row.factor, 1e-9) << at;
        // With a single array and the actual-dwelling kind nothing is held back, so the credited
        // generation equals the whole output.
        EXPECT_DOUBLE_EQ(d->CreditedPVGeneration, d->Box[233]) << at;
    }
    // The loop builds its expectation from the formula. This repeat of the first row compares with
    // a plain number, so a slip in the formula as written in the test would show up here.
    auto d = MakeDwelling(990);
    d->PhotovoltaicsPeakkW = 2;
    d->PVPitch = Pitch::id_30SolarPannelPitch;
    d->PVDirection = Dir::id_SouthSolarTankDirection;
    d->PVOvershading = 3;
    Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
    EXPECT_NEAR(d->Box[233], 1716.8, 1e-9);
}

// The same three arrays are run under five dwelling kinds. Box 233 holds the full output in each
// of them, 858.4 + 1595.2 + 384.4 = 2838 kWh, while the credited part drops array 1 for the rating
// and improved kinds, leaving 1979.6 kWh. The money values follow the credited part, not box 233.
TEST(Sap2012Photovoltaics, RatingKindsCreditOnlyTheArraysOnTheDwellingsMeter) {
    // Array 1: 1 kWp south 30 degrees; array 2: 2 kWp SE/SW 45; array 3: 0.5 kWp horizontal; all
    // with little overshading, array 1 not on the dwelling's meter.
    const double out1 = 0.8 * 1 * 1073;
    const double out2 = 0.8 * 2 * 997;
    const double out3 = 0.8 * 0.5 * 961;
    struct Row {
        Kind kind;
        double credited;
    };
    // The EPC cost kind credits all three arrays, but its improved counterpart leaves array 1 out,
    // so the two must not be treated as one case.
    const Row rows[] = {
        {Kind::Ratings_V98SAPTypes, out2 + out3},
        {Kind::ImprovedDwelling_V98SAPType, out2 + out3},
        {Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType, out2 + out3},
        {Kind::ActualDER_V98SAPTypes, out1 + out2 + out3},
        {Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, out1 + out2 + out3},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling(990, row.kind);
        d->PhotovoltaicsPeakkW = 1;
        d->PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
        d->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
        d->PVOvershading = 3;
        // Connection code 1 takes the array out of the credit for the rating kinds. Array 2 has
        // code 2 and array 3 has no code set here, and both are still credited.
        d->SetAI(IntValue::PV1MeterConnection, 1);
        // Array 1 is held in named members, while arrays 2 and 3 are reached through the indexed
        // setters with plain integer codes. Pitch 3 is 45 degrees and pitch 1 is horizontal, which
        // is why radiations of 997 and 961 are expected.
        d->SetAR(RealValue::PV2PeakPower, 2);
        d->SetAI(IntValue::PV2Pitch, 3);
        d->SetAI(IntValue::PV2Direction, 2);
        d->SetAI(IntValue::PV2Overshading, 3);
        d->SetAI(IntValue::PV2MeterConnection, 2);
        d->SetAR(RealValue::PV3PeakPower, 0.5);
        d->SetAI(IntValue::PV3Pitch, 1);
        d->SetAI(IntValue::PV3Direction, 3);
        d->SetAI(IntValue::PV3Overshading, 3);
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        const int kind = static_cast<int>(row.kind);
        EXPECT_NEAR(d->Box[233], out1 + out2 + out3, 1e-9) << kind;
        EXPECT_DOUBLE_EQ(d->getAR(RealValue::PV2AnnualSolarRadiation), 997) << kind;
        EXPECT_DOUBLE_EQ(d->getAR(RealValue::PV3OvershadingFactor), 1.0) << kind;
        EXPECT_NEAR(d->CreditedPVGeneration, row.credited, 1e-9) << kind;
        // Standard tariff lighting price, half used in the dwelling and half sold.
        const double value = 0.5 * P2009(Fuel::id_StandardTarriff_V98FuelID) +
                             0.5 * P2009(Fuel::id_ElectricitySoldToGrid_V98FuelID);
        // The credit is negative because it reduces the running cost, and the factor 0.01 turns
        // pence into pounds. PVCostSaved holds the same amount with a positive sign.
        EXPECT_NEAR(d->PVGenerationCredit, -value * row.credited * 0.01, 1e-9) << kind;
        EXPECT_NEAR(d->PVCostSaved, value * row.credited * 0.01, 1e-9) << kind;
    }
}

// Follows the wind calculation from terrain and height to a speed factor, then to power, yearly
// output, cost, emissions and primary energy. The factor enters as a cube, so a small error in the
// height interpolation grows in the output. With factor 0.56 the speed is 2.8 m/s and two turbines
// give about 337.7 kWh a year.
TEST(Sap2012WindTurbines, HubHeightFactorOutputAndValue) {
    struct Row {
        int terrain;
        double height;
        double factor;
    };
    // Heights between table points are interpolated linearly: 3.5 m on terrain 0 lies halfway
    // between 0.40 and 0.51, giving 0.455, and 1 m on terrain 1 gives 0.46. A height above the
    // last point takes that point's factor instead of extrapolating. An unknown terrain gives 0,
    // so speed, output and cost all come out as 0.
    const Row rows[] = {
        {0, 15, 0.56},                            // above the table: its highest point
        {0, 10, 0.56},                            //
        {0, 3.5, 0.40 + 1.5 / 3 * (0.51 - 0.40)}, // between 2 m and 5 m
        {1, 1, 0.39 + 0.5 * (0.53 - 0.39)},       //
        {2, 12, 1.0},                             //
        {3, 5, 0},                                // no such terrain
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling(992);
        // Wind generation depends on this flag, as the last part of the test shows, so it is set
        // explicitly here.
        d->SAP_981 = true;
        d->WindTurbines_NumberOfTurbines = 2;
        d->WindTurbineTerrainType = row.terrain;
        d->WindTurbines_m_TurbineAboveRidge = row.height;
        d->WindTurbines_m_TurbineRotorDiameter = 2;
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        const double v = 5 * row.factor;
        // Half the air density of 1.225 kg/m3 is 0.6125; the bracket is the swept area for a 2 m
        // rotor diameter, and 0.24 is the overall efficiency.
        const double pwind = 0.6125 * v * v * v * (std::numbers::pi / 4 * 2 * 2) * 0.24;
        // The leading 2 is the number of turbines set above, 8766 is the hours in an average year,
        // and 0.001 turns Wh into kWh.
        const double ewind = 2 * pwind * 1.9 * 8766 * 0.001;
        // Wind output is valued at 70% used in the dwelling and 30% sold, unlike the equal split
        // used for photovoltaics.
        const double price = 0.7 * P2012(Fuel::id_StandardTarriff_V98FuelID) +
                             0.3 * P2012(Fuel::id_ElectricitySoldToGrid_V98FuelID);
        const std::string at = std::to_string(row.terrain) + " " + std::to_string(row.height);
        // The entered hub height stays.
        EXPECT_DOUBLE_EQ(d->WindTurbines_m_TurbineAboveRidge, row.height) << at;
        EXPECT_NEAR(d->AverageWindSpeed, v, 1e-12) << at;
        EXPECT_NEAR(d->Pwind, pwind, 1e-9) << at;
        EXPECT_NEAR(d->EWind, ewind, 1e-9) << at;
        EXPECT_NEAR(d->EWindPrice, price, 1e-12) << at;
        // The cost is kept positive here, whereas PVGenerationCredit carries a minus sign. Code
        // that combines the two has to allow for the opposite signs.
        EXPECT_NEAR(d->EWindCost, price * ewind * 0.01, 1e-9) << at;
        EXPECT_NEAR(d->EWindEmmissions, DisplacedElectricityEmissionFactorV99(992) * ewind, 1e-9)
            << at;
        EXPECT_NEAR(d->EWindPrimEnergyFactorPerYear,
                    DisplacedElectricityPrimaryEnergyFactorV99(992) * ewind, 1e-9)
            << at;
    }
    // 15 m above the ridge on terrain 0 runs at 0.56 x 5 = 2.8 m/s.
    auto d = MakeDwelling(990);
    d->SAP_981 = true;
    d->WindTurbineTerrainType = 0;
    d->WindTurbines_m_TurbineAboveRidge = 15;
    Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
    EXPECT_DOUBLE_EQ(d->AverageWindSpeed, 2.8);

    // Without the SAP 9.81 flag there is no wind generation, and the height stays as entered.
    auto old = MakeDwelling(990);
    // The turbine itself is fully described below, so the zeros that follow come from the cleared
    // flag and not from a missing input.
    old->SAP_981 = false;
    old->WindTurbines_NumberOfTurbines = 1;
    old->WindTurbineTerrainType = 0;
    old->WindTurbines_m_TurbineAboveRidge = 15;
    old->WindTurbines_m_TurbineRotorDiameter = 2;
    Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*old);
    EXPECT_EQ(old->WindTurbines_m_TurbineAboveRidge, 15);
    for (double value :
         {old->AverageWindSpeed, old->Pwind, old->EWind, old->EWindCost, old->EWindEmmissions,
          old->EWindPrimEnergyFactor, old->EWindPrimEnergyFactorPerYear})
        EXPECT_EQ(value, 0);
}

// The first part checks fan electricity in 230a and the warm-air fan in 230b across ventilation
// types; the second checks the solar pump in 230g and waste water heat recovery in 230h. The
// ventilation type picks the formula, and an exhaust-air heat pump replaces the usual extract
// formula with one based on its running hours.
TEST(Sap2012FanElectricity, VentilationWarmAirSolarAndWasteWaterPumps) {
    using V = BuildingVentilationsV98;
    constexpr double sfp = 0.8, iuf = 1.25, throughput = 0.5, volume = 250;
    struct Row {
        V vent;
        int heatSource; // of a database heat pump; 0 none
        int dataSource; // SourceOfMechVentParams: 0 default data
        HeatingSystemGroups group;
        double box230a;
        double box230b;
    };
    constexpr auto kWet = HeatingSystemGroups::id_Wet;
    constexpr auto kWarmAir = HeatingSystemGroups::id_WarmAir;
    // An exhaust-air heat pump with an air-flow share of 0.6 that runs 2000 hours a year.
    const double exhaustAir = volume * sfp * iuf * throughput * 0.6 * (8760 - 2000) / 3600;
    // Extract systems give 0.8 x 1.22 x 250 x 1.25 = 305 kWh. Balanced ones give 0.8 x 2.44 x 0.5
    // x 250 = 244, or 610 with default data; the default-data factor does not touch the positive
    // input row, which also has data source 0. Warm air adds 0.6 x 250 = 150 in 230b, except with
    // balanced ventilation, where 230b stays 0.
    const Row rows[] = {
        {V::id_zV98WholeHouseExtracrVentilation, 0, 1, kWet, sfp * 1.22 * volume * iuf, 0},
        {V::id_V98DecentralizedWholeHouseExtracrVentilation, 0, 1, kWet, sfp * 1.22 * volume * iuf,
         0},
        {V::id_PositiveInputFromOutside, 0, 0, kWarmAir, sfp * 1.22 * volume * iuf, 0.6 * volume},
        {V::id_zV98WholeHouseExtracrVentilation, 4, 1, kWet, exhaustAir, 0},
        // Balanced systems: 2.44 in place of 1.22 without the in-use factor, and x 2.5 for
        // default data.
        {V::id_V98BalancedMechWithRecover, 0, 0, kWarmAir, sfp * 2.44 * throughput * volume * 2.5,
         0},
        {V::id_V98BalancedMechNoRecover, 0, 1, kWet, sfp * 2.44 * throughput * volume, 0},
        {V::id_V98NaturalWithIntermittentExtractFans, 0, 0, kWarmAir, 0, 0.6 * volume},
        {V::id_PositiveInputFromLoft, 0, 0, kWet, 0, 0},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling(992);
        d->VentType = row.vent;
        d->SpecificFanPowerToUseInCalculation = sfp;
        d->DefaultInUseFactor = iuf;
        d->SourceOfMechVentParams = row.dataSource;
        // The throughput has to be in box 23a beforehand: the balanced and exhaust-air formulas
        // multiply by it, while the plain extract formula does not use it.
        d->Box[BoxSlot::Box23a] = throughput;
        d->PrimeHeatingGroup = row.group;
        // Only the row with heat source 4 gets a heat pump record. Its fans are charged for the
        // 8760 - 2000 = 6760 hours when the heat pump is not running, which gives about 140.8 kWh
        // in place of 305.
        if (row.heatSource > 0) {
            d->HeatPump2009 = std::make_unique<THeatPump2009>();
            d->HeatPump2009->HeatSource = row.heatSource;
            d->ExhaustAirFlowFactor = 0.6;
            d->HeatPumpRunningHoursToUse = 2000;
        }
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        const int vent = static_cast<int>(row.vent);
        EXPECT_NEAR(d->Box[BoxSlot::Box230a], row.box230a, 1e-9) << vent;
        EXPECT_NEAR(d->Box[BoxSlot::Box230b], row.box230b, 1e-9) << vent;
    }

    struct PumpRow {
        int version;
        double panelArea;
        bool solarPowered;
        bool wwhrs;
        double box230g;
        double box230h;
    };
    // The solar pump takes 75 kWh under version 990 and 50 under 992, and nothing if it is solar
    // powered. Heat recovery electricity is daily, so 0.1 + 0.2 gives 109.5 kWh a year. It is
    // expected only in the 992 row without a panel; the 992 row with both a panel and heat
    // recovery, and the 991 row, expect 0.
    const PumpRow pumps[] = {
        {990, 3, false, false, 75, 0}, {992, 3, false, true, 50, 0},
        {992, 3, true, false, 0, 0},   {992, 0, false, true, 0, 365 * (0.1 + 0.2)},
        {991, 0, false, true, 0, 0},
    };
    for (const PumpRow& row : pumps) {
        auto d = MakeDwelling(row.version);
        d->SolarPannelArea = row.panelArea;
        d->SolarPoweredPump = row.solarPowered;
        d->SetAB(BoolValue::WWHRSPresent, row.wwhrs);
        d->WWHRSystem1->WWHRElectricityConsumption = 0.1;
        d->WWHRSystem2->WWHRElectricityConsumption = 0.2;
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box230g], row.box230g) << row.version;
        EXPECT_NEAR(d->Box[BoxSlot::Box230h], row.box230h, 1e-9) << row.version;
    }
}

// Each row changes the controls, pump, fuel or flue and checks boxes 230c to 230f, their total in
// 231 and the lighting in 232. A second part adds another main heating system and then makes it
// share the first one's pump. The version decides both the pump figure and where the keep-hot
// electricity comes from.
TEST(Sap2012HeatingPumps, PumpOilPumpFlueFanKeepHotAndTotal) {
    struct Row {
        const char* what;
        int version;
        bool thermostat;
        bool interlock;
        bool pump2013;
        int pumps;
        const char* fuel;
        bool fanAssisted;
        DraughtTypesV98 draught;
        double box230c;
        double box230d;
        double box230e;
    };
    constexpr auto kNoFan = DraughtTypesV98::id_UnknownDraughtType;
    constexpr auto kFanned = DraughtTypesV98::id_FannedDraughtType;
    const char* gas = "Gas (mains)";
    const char* oil = "Heating oil";
    // The 1.3 adjustment needs both the thermostat and the interlock to be missing: 130 x 1.3 =
    // 169, while losing the thermostat alone leaves 130. The 2013 pump flag lowers the figure to
    // 30 under 992 but is ignored under 990, where two pumps still give 260. The oil boiler gets
    // an oil pump in 230d and no flue fan in 230e, although it is fan assisted.
    const Row rows[] = {
        {"one pump", 992, true, true, false, 1, gas, true, kNoFan, 130, 0, 45},
        {"a pump from 2013", 992, true, true, true, 1, gas, true, kNoFan, 30, 0, 45},
        {"no thermostat or interlock", 992, false, false, false, 1, gas, false, kNoFan, 130 * 1.3,
         0, 0},
        {"no thermostat, interlock", 990, false, true, false, 1, gas, false, kNoFan, 130, 0, 0},
        {"no pump under SAP 2012", 992, true, true, false, 0, gas, false, kNoFan, 0, 0, 0},
        {"two pumps under SAP 2009", 990, true, true, true, 2, gas, false, kNoFan, 260, 0, 0},
        {"oil boiler", 990, false, false, false, 1, oil, true, kNoFan, 130 * 1.3, 100 * 1.3, 0},
        {"fanned draught", 992, true, true, false, 1, gas, false, kFanned, 130, 0, 45},
    };
    for (const Row& row : rows) {
        auto d = MakeDwelling(row.version);
        d->MainHeatingControlsRow.HasThermostat = row.thermostat;
        d->BoilerInterlock = row.interlock;
        d->SetAB(BoolValue::Pump2013OrLater, row.pump2013);
        d->GlobalPrimeHeatingSystem.NumberOfPumps = row.pumps;
        d->GlobalPrimeHeatingSystem.FanAssisted = row.fanAssisted;
        d->PrimeFuelName = QString::fromLatin1(row.fuel);
        d->DraughtTypeV98 = row.draught;
        // The yearly 600 and the monthly values, which add up to 120, differ on purpose, so the
        // check on 230f shows which source was used: the months under 992, the yearly figure under
        // 990.
        d->ElectPartOfCombiLoss = 600;
        d->Monthly.LessProvidedByElectricKeepHot.fill(10);
        d->Box[BoxSlot::Box230a] = 99; // cleared: natural ventilation has no fans
        // Goes to box 232 unchanged and is not part of the total in 231.
        d->El = 480;
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        const double keepHot = row.version == 992 ? 12 * 10 : 600;
        EXPECT_NEAR(d->Box[BoxSlot::Box230c], row.box230c, 1e-9) << row.what;
        EXPECT_NEAR(d->Box[BoxSlot::Box230d], row.box230d, 1e-9) << row.what;
        EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box230e], row.box230e) << row.what;
        EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box230f], keepHot) << row.what;
        // For the first row the total is 130 + 0 + 45 + 120 = 295 kWh, and for the oil boiler 169
        // + 130 + 0 + 600 = 899 kWh.
        EXPECT_NEAR(d->Box[231], row.box230c + row.box230d + row.box230e + keepHot, 1e-9)
            << row.what;
        EXPECT_DOUBLE_EQ(d->Box[232], 480) << row.what;
        EXPECT_DOUBLE_EQ(d->GlobalNoThermostatAdj, !row.thermostat && !row.interlock ? 1.3 : 1.0)
            << row.what;
    }

    // Main system 2 under SAP 2012 adds its own pumps at its own pump figure; a CPSU-heated second
    // system stands in when the first has no pump.
    auto d = MakeDwelling(992);
    d->SetAB(BoolValue::TwoMainHeatingSystems, true);
    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    second.GlobalPrimeHeatingSystem.NumberOfPumps = 1;
    // A figure different from the first system's 130 shows that the second pump is counted at its
    // own value, giving 160 in total.
    second.GlobalPrimeHeatingSystem.CentralHeatingPumpElec = 30;
    second.GlobalPrimeHeatingSystem.NumberOfBoilers = 1;
    second.GlobalPrimeHeatingSystem.FanAssisted = true;
    second.PrimeFuelName = QStringLiteral("Gas (mains)");
    // This points at the same object as the reference above, so the stage sees the values just set
    // on it. It must not outlive the dwelling it was taken from.
    d->SecondMainHeatingSystemObjectToUse = &second;
    Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
    EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box230c], 130 + 30);
    EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box230e], 45);
    // The stage is run again on the same dwelling. The result falls from 160 to 130, which also
    // shows that 230c is computed afresh on each run and not added to the earlier value.
    d->SetAB(BoolValue::SecondSystemUsesSystem1Pump, true);
    Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
    EXPECT_DOUBLE_EQ(d->Box[BoxSlot::Box230c], 130);
}

// Hydro is checked first, then micro-CHP for each of the five service provision codes. The code
// decides whether space heating, water heating or both count towards the electricity. A negative
// net amount means electricity generated, and its sign also decides the unit price.
TEST(Sap2012Generation, MicroHydroAndMicroCHPElectricityByServiceProvision) {
    auto hydro = MakeDwelling(992);
    hydro->SetAR(RealValue::HydroElectricGeneration, 1000);
    Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*hydro);
    const double standard = P2012(Fuel::id_StandardTarriff_V98FuelID);
    const double sold = P2012(Fuel::id_ElectricitySoldToGrid_V98FuelID);
    // Both shares are valued at the standard price, so the sum is simply that price and none of
    // the hydro output is valued at the selling price.
    EXPECT_NEAR(hydro->UnitCostOfHydroElectric, 0.6 * standard + 0.4 * standard, 1e-12);
    EXPECT_NEAR(hydro->HydroElectricCredit, -1000 * standard / 100, 1e-9);

    // Space heating 8000 kWh, all from the main system, at -0.1 kWh of electricity per kWh of
    // heat; 200 kWh of water heating each month (one month negative) at -0.2.
    constexpr double heatingElec = -0.1, summerElec = -0.2;
    // 8000 kWh x a main-system share of 1.0 x -0.1 = -800 kWh.
    const double H = 8000 * 1.0 * heatingElec;
    // The negative month is included here: (2200 - 50) x -0.2 = -430 kWh. The next value leaves it
    // out and gives -440.
    const double S = (11 * 200 - 50) * summerElec;
    const double positive = 11 * 200 * summerElec;
    struct Row {
        int service;
        double net;
    };
    // The expected net amounts are -1230, -1240, -800, -430 and 0 kWh. Codes 1 and 2 differ only
    // in whether the negative month of water heating counts, a gap of 10 kWh.
    const Row rows[] = {{1, H + S}, {2, H + positive}, {3, H}, {4, S}, {5, 0}};
    for (const Row& row : rows) {
        auto d = MakeDwelling(992);
        d->PrimeSubGroupName = QStringLiteral("Micro-CHP");
        d->Boiler = std::make_unique<TBoiler2009>();
        d->Boiler->ServiceProvision = row.service;
        d->Box[98] = 8000;
        d->Box[204] = 1.0;
        d->MicroCHPHeatingSeasonElecConsumed = heatingElec;
        d->MicroCHPSummerSeasonElecConsumed = summerElec;
        d->Monthly.Box64.fill(200);
        // Has to come after the fill, which would otherwise overwrite it. Without a negative month
        // codes 1 and 2 would give the same result and the test could not tell them apart.
        d->Monthly.Box64[6] = -50;
        Sap2012WorksheetTestAccess::PumpsFansAndGeneration(*d);
        const double unit = 0.6 * sold + 0.4 * standard;
        EXPECT_NEAR(d->MicroCHPFuelSoldBack, row.net, 1e-9) << row.service;
        // Generated electricity is valued at 60% selling price and 40% standard price. A net of 0,
        // as for code 5, falls on the standard price; the yearly cost is then 0 either way, so
        // only this check shows which price was chosen.
        EXPECT_NEAR(d->MicroCHPFuelSoldBackUnitCost, row.net < 0 ? unit : standard, 1e-12)
            << row.service;
        EXPECT_NEAR(d->MicroCHPFuelSoldBackCostPerYear,
                    row.net * (row.net < 0 ? unit : standard) / 100, 1e-9)
            << row.service;
        EXPECT_NEAR(d->MicroCHPFuelSoldBackEmmPerYear,
                    row.net * DisplacedElectricityEmissionFactorV99(992), 1e-9)
            << row.service;
    }
}
