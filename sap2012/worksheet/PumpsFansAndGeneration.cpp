// Pumps, fans and on-site generation of a SAP 2009/2012 worksheet run: the radiation on the three
// photovoltaic arrays, the wind turbines, the electricity of fans and pumps (230a) to (231), the
// photovoltaic generation (233) and the part credited to the dwelling, micro-hydro and the
// electricity balance of a micro-CHP unit, each valued at the run's electricity prices.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CollectorSolarRadiation.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <array>

namespace {

using Kind = V98SAPTypes;
using Fuel = V98FuelIDs;

// One photovoltaic array: its peak power (kWp), pitch, direction and overshading codes, and its
// meter connection (1: not connected to the dwelling's meter).
struct PVArray {
    double PeakPower = 0;
    int Pitch = 0;
    int Direction = 0;
    int Overshading = 0;
    int Connection = 0;
};
constexpr int kNotConnectedToDwellingMeter = 1;
// Appendix M: the system losses of an array, %.
constexpr double kPVSystemLossPercent = 20;

std::array<PVArray, 3> PVArraysOf(const TSAP_V99_Dwelling& d) {
    return {{
        {d.PhotovoltaicsPeakkW, static_cast<int>(d.PVPitch), static_cast<int>(d.PVDirection),
         d.PVOvershading, d.getAI(IntValue::PV1MeterConnection)},
        {d.getAR(RealValue::PV2PeakPower), d.getAI(IntValue::PV2Pitch),
         d.getAI(IntValue::PV2Direction), d.getAI(IntValue::PV2Overshading),
         d.getAI(IntValue::PV2MeterConnection)},
        {d.getAR(RealValue::PV3PeakPower), d.getAI(IntValue::PV3Pitch),
         d.getAI(IntValue::PV3Direction), d.getAI(IntValue::PV3Overshading),
         d.getAI(IntValue::PV3MeterConnection)},
    }};
}

// A pitch or direction code of the tables (1 to 5); 0 is not set, and a code above 5 is treated
// as not set too, so that it gives no radiation rather than a guess.
bool IsTableCode(int Code) {
    return Code >= 1 && Code <= 5;
}

// The kinds whose photovoltaic credit counts only the arrays on the dwelling's meter.
bool CountsOnlyConnectedArrays(V98SAPTypes K) {
    return K == Kind::Ratings_V98SAPTypes || K == Kind::ImprovedDwelling_V98SAPType ||
           K == Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType;
}

// The kinds that leave main system 2 out of the pump and fan figures: the notional dwelling,
// main system 2's own run and the fabric energy efficiency dwellings.
bool LeavesOutSecondMainSystem(V98SAPTypes K) {
    return K == Kind::TargetTER_V98_SAPTypes || K == Kind::zFabricEnergyEfficiency_V98SAPTypes ||
           K == Kind::SecondMainHeating_V98SAPTypes || K == Kind::zTER_FEE_V98_SAPTypes;
}

bool IsBalancedVentilation(BuildingVentilationsV98 Type) {
    return Type == BuildingVentilationsV98::id_V98BalancedMechNoRecover ||
           Type == BuildingVentilationsV98::id_V98BalancedMechWithRecover;
}

// Ventilation whose fans use electricity: balanced, positive input from outside and the two
// whole-house extract systems.
bool HasVentilationFans(BuildingVentilationsV98 Type) {
    return IsBalancedVentilation(Type) ||
           Type == BuildingVentilationsV98::id_PositiveInputFromOutside ||
           Type == BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation ||
           Type == BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation;
}

// A main system's fuel is oil: its off-peak fuel's price column in Table 12.
bool IsOilFuel(const NamedFuel& Fuel) {
    return Fuel.row().Table12Type == Table12V98Types::id_Table12V98Type_Oil;
}

// Heat pumps with a heat source above 3 take their air from the dwelling's extract.
constexpr int kLastNonExhaustAirHeatSource = 3;
// Fans (230a): the specific fan power's factor of the extract and input systems and of balanced
// systems, and the factor of default data for balanced systems.
constexpr double kFanFactor = 1.22;
constexpr double kBalancedFanFactor = 2.44;
constexpr double kBalancedDefaultDataFactor = 2.5;
constexpr double kHoursInYear = 8760;
// Warm-air heating fans (230b), kWh/year per m3 of the dwelling.
constexpr double kWarmAirFanPerVolume = 0.6;
// The solar water heating pump (230g), kWh/year: SAP 2009 and SAP 2012.
constexpr double kSolarPump2009 = 75;
constexpr double kSolarPump2012 = 50;
// The central heating pump, kWh/year: a pump before 2013 and a pump from 2013 (SAP 2012).
constexpr double kHeatingPump = 130;
constexpr double kHeatingPump2013 = 30;
// The oil boiler pump (230d) and a boiler's flue fan (230e), kWh/year.
constexpr double kOilPump = 100;
constexpr double kFlueFan = 45;
// The pump figures of a wet system without room thermostat and boiler interlock.
constexpr double kNoThermostatFactor = 1.3;
// Shares of the electricity used in the dwelling and exported (the rest): wind turbines,
// photovoltaics; hydro electricity and micro-CHP generation at the standard tariff and the
// lighting price.
constexpr double kWindOwnUse = 0.7;
constexpr double kPVOwnUse = 0.5;
constexpr double kHydroStandardTariffShare = 0.6;
constexpr double kMicroCHPExportShare = 0.6;
// Database service provision of a micro-CHP unit.
enum class ServiceProvision { AllYear = 1, HeatingSeasonWater = 2, SpaceOnly = 3, WaterOnly = 4 };

} // namespace

// Stage 20: the electricity tariff first, as the generation is valued at its prices.
void Sap2012Worksheet::PumpsFansAndGeneration() {
    ElectricityTariff();
    PhotovoltaicRadiation();
    WindTurbines();
    VentilationAndSolarPumps();
    HeatingPumpsAndFans();
    PhotovoltaicGeneration();
    MicroHydro();
    MicroCHPElectricity();
}

// The annual radiation (kWh/m2) and overshading factor of each array: SAP 2009 from its table,
// SAP 2012 by the inclined-surface method. An array without pitch or direction has none.
void Sap2012Worksheet::PhotovoltaicRadiation() {
    const std::array<PVArray, 3> arrays = PVArraysOf(d);
    std::array<double, 3> radiation{};
    std::array<double, 3> overshading{};
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const PVArray& a = arrays[i];
        overshading[i] = CollectorOvershadingFactor(a.Overshading);
        if (!IsTableCode(a.Pitch) || !IsTableCode(a.Direction))
            continue;
        radiation[i] = version() < SAPVersions::SAP2012
                           ? AnnualSolarRadiationV99(a.Pitch, a.Direction)
                           : SolarRadiationOnSurface(a.Pitch, a.Direction,
                                                     d.ATable171PostcodeRegion2012, d.V98SAPType);
    }
    d.HBoxes5ForPV = radiation[0];
    d.HBoxes6ForPV = overshading[0];
    d.SetAR(RealValue::PV2AnnualSolarRadiation, radiation[1]);
    d.SetAR(RealValue::PV2OvershadingFactor, overshading[1]);
    d.SetAR(RealValue::PV3AnnualSolarRadiation, radiation[2]);
    d.SetAR(RealValue::PV3OvershadingFactor, overshading[2]);
}

// The wind turbines' output, its value, emissions and primary energy; the hub height is kept
// within the terrain's table. Nothing for a dwelling without the SAP 9.81 flag.
void Sap2012Worksheet::WindTurbines() {
    if (!d.SAP_981)
        return;
    WorkOutWindTurbines(d);
    d.EWindPrice = kWindOwnUse * d.UnitCostOfLightingElectric +
                   (1 - kWindOwnUse) * price(Fuel::id_ElectricitySoldToGrid_V98FuelID);
    d.EWindCost = d.EWindPrice * d.EWind * 0.01;
    d.EWindEmmissions = CalcEmissionFactorV99(Fuel::id_ElectricityDisplacedFromGrid_V98FuelID,
                                              d.Country, d.V98SAPType, 0, version()) *
                        d.EWind;
    d.EWindPrimEnergyFactor = DisplacedElectricityPrimaryEnergyFactorV99(version());
    d.EWindPrimEnergyFactorPerYear = d.EWindPrimEnergyFactor * d.EWind;
}

// (230a) mechanical ventilation fans, (230b) warm-air heating fans, (230g) the solar water heating
// pump and (230h) the waste water heat recovery pumps.
void Sap2012Worksheet::VentilationAndSolarPumps() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const BuildingVentilationsV98 vent = d.VentType;
    const double volume = d.DwellingVolume;
    const double sfp = d.SpecificFanPowerToUseInCalculation;
    const double throughput = box[BoxSlot::Box23a];
    double fans = 0;
    if (HasVentilationFans(vent)) {
        if (d.HeatPump2009 && d.HeatPump2009->HeatSource > kLastNonExhaustAirHeatSource)
            fans = volume * sfp * d.DefaultInUseFactor * throughput * d.ExhaustAirFlowFactor *
                   (kHoursInYear - d.HeatPumpRunningHoursToUse) / 3600;
        else
            fans = sfp * kFanFactor * volume * d.DefaultInUseFactor;
        if (IsBalancedVentilation(vent)) {
            fans = sfp * kBalancedFanFactor * throughput * volume;
            if (d.SourceOfMechVentParams == 0)
                fans *= kBalancedDefaultDataFactor;
        }
    }
    box[BoxSlot::Box230a] = fans;
    box[BoxSlot::Box230b] =
        d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir && !IsBalancedVentilation(vent)
            ? kWarmAirFanPerVolume * volume
            : 0;

    const bool sap2012 = version() >= SAPVersions::SAP2012;
    box[BoxSlot::Box230g] = !d.SolarPoweredPump && d.SolarPannelArea > 0
                                ? (sap2012 ? kSolarPump2012 : kSolarPump2009)
                                : 0;
    double wwhrs = 0;
    if (sap2012 && !(d.SolarPannelArea > 0) && d.getAB(BoolValue::WWHRSPresent))
        for (const std::unique_ptr<TWWHR>* system : {&d.WWHRSystem1, &d.WWHRSystem2})
            if (*system && (*system)->WWHRElectricityConsumption > 0)
                wwhrs += 365 * (*system)->WWHRElectricityConsumption;
    box[BoxSlot::Box230h] = wwhrs;
}

// (230c) the central heating pumps of both main systems, (230d) the oil boiler pump, (230e) the
// flue fans, (230f) the keep-hot and their total (231) with (230a), (230b), (230g), (230h); (232)
// the lighting.
void Sap2012Worksheet::HeatingPumpsAndFans() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const HeatingSystemRecord& main = d.GlobalPrimeHeatingSystem;
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const bool wet = d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet;
    const bool twoSystems = d.getAB(BoolValue::TwoMainHeatingSystems);
    const bool sharedPump = d.getAB(BoolValue::SecondSystemUsesSystem1Pump);
    const bool packageFromMainFuel = d.PackageSource == ScottishPackageSource::MainFuel;

    d.GlobalNoThermostatAdj = wet && !d.MainHeatingControlsRow.HasThermostat && !d.BoilerInterlock
                                  ? kNoThermostatFactor
                                  : 1.0;
    const double F = d.GlobalNoThermostatAdj;
    double P = kHeatingPump;
    if (sap2012) {
        P = d.getAB(BoolValue::Pump2013OrLater) ? kHeatingPump2013 : kHeatingPump;
        if (main.NumberOfPumps < 1)
            P = 0;
    }
    d.GlobalPrimeHeatingSystem.CentralHeatingPumpElec = P;

    double pumps = 0;
    double oilPump = 0;
    const TSAP_V99_Dwelling* S =
        LeavesOutSecondMainSystem(d.V98SAPType) ? nullptr : d.SecondMainHeatingSystemObjectToUse;
    if (d.CSPUisSecondaryHeating) {
        pumps = P * F;
    } else {
        if (!(d.PackageSource == ScottishPackageSource::SecondMainSystemFuel && sharedPump))
            pumps = main.NumberOfPumps * P * F;
        if (sap2012) {
            if (S && twoSystems && !sharedPump)
                pumps += S->GlobalPrimeHeatingSystem.NumberOfPumps *
                         S->GlobalPrimeHeatingSystem.CentralHeatingPumpElec * F;
        } else if (twoSystems && !packageFromMainFuel) {
            pumps += d.SecondNumberOfPumps * P * F;
        }
        if (IsOilFuel(d.MainFuel) && wet)
            oilPump = kOilPump * F;
        if (d.isMicroCHP())
            oilPump = 0;
    }
    if (S) {
        if (pumps == 0 && twoSystems) {
            if (S->CSPUisSecondaryHeating)
                pumps = P * S->GlobalNoThermostatAdj;
            else if (!packageFromMainFuel && !sharedPump)
                pumps = S->GlobalPrimeHeatingSystem.NumberOfPumps * P * S->GlobalNoThermostatAdj;
        }
        if (oilPump == 0 && IsOilFuel(d.SecondMainFuel) &&
            S->PrimeHeatingGroup == HeatingSystemGroups::id_Wet)
            oilPump = kOilPump * S->GlobalNoThermostatAdj;
    }
    box[BoxSlot::Box230c] = pumps;
    box[BoxSlot::Box230d] = oilPump;

    double flueFans = 0;
    if (main.FanAssisted && !IsOilFuel(d.MainFuel))
        flueFans += kFlueFan * main.NumberOfBoilers;
    if (S && S->GlobalPrimeHeatingSystem.FanAssisted && !IsOilFuel(d.SecondMainFuel))
        flueFans += kFlueFan * S->GlobalPrimeHeatingSystem.NumberOfBoilers;
    if (d.DraughtTypeV98 == DraughtTypesV98::id_FannedDraughtType && !main.FanAssisted)
        flueFans += kFlueFan * main.NumberOfBoilers;
    box[BoxSlot::Box230e] = flueFans;
    box[BoxSlot::Box230f] =
        sap2012 ? SumOfMonths(d.Monthly.LessProvidedByElectricKeepHot) : d.ElectPartOfCombiLoss;

    box[231] = box[BoxSlot::Box230a] + box[BoxSlot::Box230b] + box[BoxSlot::Box230c] +
               box[BoxSlot::Box230d] + box[BoxSlot::Box230e] + box[BoxSlot::Box230f] +
               box[BoxSlot::Box230g] + box[BoxSlot::Box230h];
    // The lighting electricity of the gains stage, in its worksheet box.
    box[232] = d.El;
}

// (233) the output of the three arrays, the part credited to the dwelling (only the arrays on
// its meter for the rating and improved kinds) and its value.
void Sap2012Worksheet::PhotovoltaicGeneration() {
    const std::array<PVArray, 3> arrays = PVArraysOf(d);
    const std::array<double, 3> radiation{d.HBoxes5ForPV,
                                          d.getAR(RealValue::PV2AnnualSolarRadiation),
                                          d.getAR(RealValue::PV3AnnualSolarRadiation)};
    const std::array<double, 3> overshading{d.HBoxes6ForPV,
                                            d.getAR(RealValue::PV2OvershadingFactor),
                                            d.getAR(RealValue::PV3OvershadingFactor)};
    double total = 0;
    double connected = 0;
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const double output = TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(
            arrays[i].PeakPower, radiation[i], overshading[i], kPVSystemLossPercent);
        total += output;
        if (arrays[i].Connection != kNotConnectedToDwellingMeter)
            connected += output;
    }
    d.Box[233] = total;
    d.CreditedPVGeneration = CountsOnlyConnectedArrays(d.V98SAPType) ? connected : total;
    d.PVGenerationCredit = -(kPVOwnUse * d.UnitCostOfLightingElectric +
                             (1 - kPVOwnUse) * price(Fuel::id_ElectricitySoldToGrid_V98FuelID)) *
                           d.CreditedPVGeneration * 0.01;
    d.PVCostSaved = -d.PVGenerationCredit;
}

// The value of the hydro-electric generation (real value 5).
void Sap2012Worksheet::MicroHydro() {
    d.UnitCostOfHydroElectric =
        kHydroStandardTariffShare * price(Fuel::id_StandardTarriff_V98FuelID) +
        (1 - kHydroStandardTariffShare) * d.UnitCostOfLightingElectric;
    d.HydroElectricCredit =
        -d.getAR(RealValue::HydroElectricGeneration) * d.UnitCostOfHydroElectric / 100;
}

// The net electricity of a database micro-CHP unit or heat pump by the service it provides
// (negative when it generates), with its price, emissions and primary energy.
void Sap2012Worksheet::MicroCHPElectricity() {
    if (!d.isMicroCHPOrHeatPumpFromDatabase() || !d.Boiler)
        return;
    const double heating = d.Box[98] * d.Box[204] * d.MicroCHPHeatingSeasonElecConsumed;
    const double summer = SumOfMonths(d.Monthly.Box64) * d.MicroCHPSummerSeasonElecConsumed;
    double net = 0;
    switch (static_cast<ServiceProvision>(d.Boiler->ServiceProvision)) {
    case ServiceProvision::AllYear:
        net = heating + summer;
        break;
    case ServiceProvision::HeatingSeasonWater: {
        double water = 0;
        for (double month : d.Monthly.Box64)
            if (month > 0)
                water += month;
        net = heating + d.MicroCHPSummerSeasonElecConsumed * water;
        break;
    }
    case ServiceProvision::SpaceOnly:
        net = heating;
        break;
    case ServiceProvision::WaterOnly:
        net = summer;
        break;
    default:
        break;
    }
    d.MicroCHPFuelSoldBack = net;
    d.MicroCHPFuelSoldBackUnitCost =
        net <= 0 ? kMicroCHPExportShare * price(Fuel::id_ElectricitySoldToGrid_V98FuelID) +
                       (1 - kMicroCHPExportShare) * d.UnitCostOfLightingElectric
                 : price(Fuel::id_StandardTarriff_V98FuelID);
    d.MicroCHPFuelSoldBackCostPerYear = net * d.MicroCHPFuelSoldBackUnitCost / 100;
    d.MicroCHPFuelSoldBackEmm = DisplacedElectricityEmissionFactorV99(version());
    d.MicroCHPFuelSoldBackEmmPerYear = net * d.MicroCHPFuelSoldBackEmm;
    d.MicroCHPFuelSoldBackPrime = DisplacedElectricityPrimaryEnergyFactorV99(version());
    d.MicroCHPFuelSoldBackPrimePerYear = net * d.MicroCHPFuelSoldBackPrime;
}
