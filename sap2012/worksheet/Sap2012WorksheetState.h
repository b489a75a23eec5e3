#pragma once

#include "core/IndexedArray.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QString>

#include <array>
#include <vector>

class TSAP_V99_Dwelling;

// Twelve monthly values of a worksheet box, January first.
using MonthlyBox = std::array<double, 12>;

// The sum of the twelve months.
inline double SumOfMonths(const MonthlyBox& Months) {
    double sum = 0;
    for (double month : Months)
        sum += month;
    return sum;
}

// The monthly worksheet arrays of a SAP 2009/2012 run. The run clears them all at its start, so
// a month a stage leaves unwritten reads 0 and never the previous run's value.
struct Sap2012MonthlyBoxes {
    // Ventilation: wind speed (22)m, (22a)m, (22b)m and the effective air change rate (25)m.
    MonthlyBox Box22{};
    MonthlyBox Box22a{};
    MonthlyBox Box22b{};
    MonthlyBox Box25{};
    // Heat losses: ventilation heat loss (38)m, heat transfer coefficient (39)m and heat loss
    // parameter (40)m.
    MonthlyBox Box38{};
    MonthlyBox Box39{};
    MonthlyBox Box40{};
    // External temperatures of the run's climate, (96)m.
    MonthlyBox ExtTemperatures{};
    // Mean internal temperatures and their parts for the cooling season, (86)m to (93)m.
    MonthlyBox Box86Cool{};
    MonthlyBox Box87Cool{};
    MonthlyBox Box89Cool{};
    MonthlyBox Box90Cool{};
    MonthlyBox Box91Cool{};
    MonthlyBox Box92Cool{};
    MonthlyBox Box93Cool{};
    // Appendix G: the flue gas heat recovery savings (G10)m and (G6)m.
    MonthlyBox BoxG10{};
    MonthlyBox BoxG6{};
    // Appendix N: the extended heating days of a database heat pump or micro-CHP unit by month:
    // days of 24 instead of 16 hours, of 24 instead of 9 and of 16 instead of 9.
    MonthlyBox MicroCHP24InsteadOf16{};
    MonthlyBox MicroCHP24InsteadOf9{};
    MonthlyBox MicroCHP16InsteadOf9{};
    // Appendix G: the monthly input of the flue gas heat recovery's photovoltaic module, kWh
    // (negative).
    MonthlyBox Box63FGHRS{};

    // ---- Water heating (boxes 44 to 65) ----
    // Hot water usage (44)m, litres/day, and its energy content (45)m, kWh.
    MonthlyBox Box44{};
    MonthlyBox Box45{};
    // Distribution loss (46)m, storage loss (56)m and the part of it that counts (57)m.
    MonthlyBox Box46{};
    MonthlyBox Box56{};
    MonthlyBox Box57{};
    // Primary circuit loss (59)m and combi loss (61)m.
    MonthlyBox Box59{};
    MonthlyBox Box61{};
    // Heat required for water heating (62)m, the solar input (63)m (negative), the output of the
    // water heater (64)m and the heat gains from water heating (65)m.
    MonthlyBox Box62{};
    MonthlyBox Box63{};
    MonthlyBox Box64{};
    MonthlyBox Box65{};
    // In summer-immersion months: the output left to the immersion and its efficiency (100).
    MonthlyBox Box64SummerImmersion{};
    MonthlyBox Box217SummerImmersion{};

    // ---- Internal and solar gains (boxes 66 to 84), W ----
    // Lighting and appliance energy (kWh) and their gains (W): heating and cooling season.
    MonthlyBox Elm{};
    MonthlyBox Eam{};
    MonthlyBox Glm{};
    MonthlyBox GlmCool{};
    MonthlyBox Gam{};
    MonthlyBox GamCool{};
    // Metabolic (66), lighting (67), appliances (68), cooking (69), pumps and fans (70), losses
    // (71), water heating (72) and total internal gains (73).
    MonthlyBox Box66{};
    MonthlyBox Box67{};
    MonthlyBox Box68{};
    MonthlyBox Box69{};
    MonthlyBox Box70{};
    MonthlyBox Box71{};
    MonthlyBox Box72{};
    MonthlyBox Box73{};
    // Their cooling-season variants, written in June to August only.
    MonthlyBox Box66Cool{};
    MonthlyBox Box67Cool{};
    MonthlyBox Box68Cool{};
    MonthlyBox Box69Cool{};
    MonthlyBox Box70Cool{};
    MonthlyBox Box71Cool{};
    MonthlyBox Box72Cool{};
    MonthlyBox Box73Cool{};
    // Solar gains (83) and total gains (84), and their cooling variants.
    MonthlyBox Box83{};
    MonthlyBox Box84{};
    MonthlyBox Box83Cool{};
    MonthlyBox Box84Cool{};
    // ---- Summer heating gains ----
    // The gains of the heating requirement of June to August: the cooling variant (84Cool) with
    // the pump and fan gains (70), which run whenever the heating does. The cooling-side mean
    // internal temperature and the summer heating requirement read them; the cooling gains (103)
    // stay without the pumps and fans.
    MonthlyBox SummerHeatingGains{};

    // ---- Mean internal temperature (boxes 86 to 93) ----
    // Time constant, utilisation parameter, gain/loss ratio and its limit of each month.
    MonthlyBox tau{};
    MonthlyBox alpha{};
    MonthlyBox yForMonth{};
    MonthlyBox yLimit{};
    // External temperature (96)m and its cooling-season variant.
    MonthlyBox Box96{};
    MonthlyBox Box96Cool{};
    // Utilisation factor of the living area (86), its temperature (87), the rest of the
    // dwelling's heating temperature (88), utilisation factor (89) and temperature (90), the mean
    // internal temperature (92) and its adjusted value (93).
    MonthlyBox Box86{};
    MonthlyBox Box87{};
    MonthlyBox Box88{};
    MonthlyBox Box89{};
    MonthlyBox Box90{};
    MonthlyBox Box92{};
    MonthlyBox Box93{};
    // Two main systems serving different parts: the zone of each.
    MonthlyBox Box88System2{};
    MonthlyBox Box89System2{};
    MonthlyBox Box89CoolSystem2{};
    MonthlyBox Box90System1{};
    MonthlyBox Box90System2{};
    MonthlyBox Box90CoolSystem1{};
    MonthlyBox Box90CoolSystem2{};
    // Heating-period temperatures of weekdays and weekends.
    MonthlyBox TweekdayLivingArea{};
    MonthlyBox TweekendLivingArea{};
    MonthlyBox TweekdayLivingAreaCool{};
    MonthlyBox TweekendLivingAreaCool{};
    MonthlyBox TweekdayRestOfHouse{};
    MonthlyBox TweekendRestOfHouse{};
    MonthlyBox TweekdayRestOfHouseCool{};
    MonthlyBox TweekendRestOfHouseCool{};
    MonthlyBox TweekdayRestOfHouseSystem1{};
    MonthlyBox TweekendRestOfHouseSystem1{};
    MonthlyBox TweekdayRestOfHouseCoolSystem1{};
    MonthlyBox TweekendRestOfHouseCoolSystem1{};
    MonthlyBox TweekdayRestOfHouseSystem2{};
    MonthlyBox TweekendRestOfHouseSystem2{};
    MonthlyBox TweekdayRestOfHouseCoolSystem2{};
    MonthlyBox TweekendRestOfHouseCoolSystem2{};
    // The heating temperature of the rest of the dwelling of a database heat pump or micro-CHP
    // unit: 21 - 0.5 HLP for control type 1, else 21 - HLP + k HLP^2, HLP not capped.
    MonthlyBox MicroCogenTh{};

    // ---- Space heating and cooling requirement, energy requirements ----
    // Space heating: utilisation factor (94)m, useful gains (95)m, heat loss rate (97)m, fraction
    // of the month in the heating season (97a)m and requirement (98)m, with (98)m before the
    // range-cooker factor and the summer months' (98)m before they are set to zero.
    MonthlyBox Box94{};
    MonthlyBox Box95{};
    MonthlyBox Box97{};
    MonthlyBox Box97a{};
    MonthlyBox Box98{};
    MonthlyBox Box98PreRangeCookerAdj{};
    MonthlyBox Box98HeatingSummerNotZeroed{};
    // The heating requirement of June to August with the cooling-side gains and temperatures.
    MonthlyBox Box94Cool{};
    MonthlyBox Box95Cool{};
    MonthlyBox Box97Cool{};
    MonthlyBox Box97aCool{};
    MonthlyBox Box98Cool{};
    // Space cooling, June to August: external temperature, heat loss rate at 24 degrees (100)m,
    // utilisation factor for loss (101)m, useful loss (102)m, gains (103)m, requirement before
    // the cooled fraction (104)m, intermittency factor (106)m and requirement (107)m.
    MonthlyBox ExternalSummerTemperatures{};
    MonthlyBox Box100{};
    MonthlyBox Box101{};
    MonthlyBox Box102{};
    MonthlyBox Box103{};
    MonthlyBox Box104{};
    MonthlyBox Box106{};
    MonthlyBox Box107{};
    // Individual systems: fuel of main system 1 (211)m, main system 2 (213)m and the secondary
    // system (215)m, the water heater's efficiency (217)m (%) and fuel (219)m, the cooling
    // electricity (221)m, and the Appendix Q savings (210)m, (212)m, (214)m, (218)m.
    MonthlyBox Box210{};
    MonthlyBox Box211{};
    MonthlyBox Box212{};
    MonthlyBox Box213{};
    MonthlyBox Box214{};
    MonthlyBox Box215{};
    MonthlyBox Box217{};
    MonthlyBox Box218{};
    MonthlyBox Box219{};
    MonthlyBox Box221{};
    // The water heating requirement less what an electric keep-hot provides, and that part.
    MonthlyBox WaterheatingReqLessElecKeephot{};
    MonthlyBox LessProvidedByElectricKeepHot{};
    // Electric CPSU: minimum store temperature, on-peak energy, high-rate fraction and the space
    // and water heating units at the high and low rate.
    MonthlyBox TminMonthly{};
    MonthlyBox Eonpeak{};
    MonthlyBox ElecCPSUHighRateFraction{};
    MonthlyBox ElecCPSUHighRateUnits{};
    MonthlyBox ElecCPSULowRateUnits{};
    MonthlyBox ElectricCPSUWaterHeatingHighRateUnits{};
    MonthlyBox ElectricCPSUWaterHeatingLowRateUnits{};

    // ---- Compliance checks and summer overheating ----
    // Appendix P, June to August (elements 5 to 7): the summer solar gains (P3), the total summer
    // gains (P5), their ratio to the summer heat loss coefficient (P6) and the threshold
    // temperature (P7).
    MonthlyBox BoxP3{};
    MonthlyBox BoxP5{};
    MonthlyBox BoxP6{};
    MonthlyBox BoxP7{};

    bool operator==(const Sap2012MonthlyBoxes&) const = default;
};

// The four adjustments of a heating system's efficiency that the boiler-efficiency routine gives
// (percentage points, except the temperature adjustment, K).
struct HeatingEfficiencyAdjustments {
    double Space = 0;
    double Water = 0;
    // The adjustment common to space and water heating.
    double Common = 0;
    // The mean internal temperature adjustment of the controls, box (93).
    double MeanInternalTemperature = 0;

    bool operator==(const HeatingEfficiencyAdjustments&) const = default;
};

// Where the Scottish fuel package of the gains and temperatures comes from.
enum class ScottishPackageSource { None = 0, MainFuel = 1, SecondMainSystemFuel = 2 };

// The working state of a SAP 2009/2012 worksheet run that the SAP 2005 dwelling does not have:
// what heating-system preparation leaves for the later stages, the monthly arrays and the results
// kept before the zero-carbon adjustments. All of it is cleared at the start of every run.
struct Sap2012WorksheetState {
    // Field by field, every field a stage adds included, so that two runs compare as a whole.
    bool operator==(const Sap2012WorksheetState&) const = default;

    Sap2012MonthlyBoxes Monthly;

    // ---- Code for Sustainable Homes ----
    double CSHStandardCaseCO2Emmisions = 0;
    double CSHActualCaseCO2Emmisions = 0;

    // ---- Totals kept before the zero-carbon adjustments ----
    double SpaceAndWaterEmmsionBeforeZeroing = 0;
    double SpaceAndWaterEmmsionForZC5BeforeZeroing = 0;
    double SpaceAndWaterPrimaryEnergyBeforeZeroing = 0;

    // ---- Water heating ----
    // The assumed number of occupants N, box (42).
    double AssumedOccupancy = 0;

    // ---- Heat pumps and the secondary system ----
    bool HeatPumpPlantSizeRatioTooLarge = false;
    bool HeatPumpPlantSizeRatioTooSmall = false;

    // ---- Appendix N: database heat pumps and micro-CHP ----
    // The fraction of space heat from the secondary system by the plant size ratio.
    double MicroCHPSecondFraction = 0;
    // Running hours of the heat pump at the plant size ratio.
    double HeatPumpRunningHoursToUse = 0;
    // Exhaust-air heat pumps: the first test air flow over the flow through the dwelling (1 when
    // that flow is at least the test flow); 0 for any other system. The fan energy reads it.
    double ExhaustAirFlowFactor = 0;
    // Micro-CHP: the reciprocal space heating efficiencies and the net specific electricity of
    // the plant-size rows around the ratio.
    double Bot_CogenSpaceHeatingEffs = 0;
    double Top_CogenSpaceHeatingEffs = 0;
    double Bot_CogenNetSpecificEllecConsumedSpaceHeating = 0;
    double Top_CogenNetSpecificEllecConsumedSpaceHeating = 0;

    // ---- Appendix G and H sub-calculations ----
    // The working values of the flue gas heat recovery's photovoltaic module, elements 1 to 13.
    IndexedArray<double, 1, 13> GBoxes{};

    // ---- Water heating ----
    // The primary loss is scaled by the Table H5 factors (solar water heating with a cylinder
    // thermostat).
    bool UseTableH5 = false;
    // The daily hot water use Vd of box (43) before the design water use target's 5 % reduction,
    // litres: what Appendix N reads.
    double HotWaterUseBeforeWaterUseTarget = 0;
    // Community heating without a cylinder in the dwelling is calculated with an assumed one.
    bool CommunityAssumedCylinder = false;

    // ---- Internal gains (Appendix L) ----
    double Eb = 0;         // lighting energy before the corrections, kWh/year
    double El_initial = 0; // lighting energy after C1 and C2
    double El_total = 0;   // the sum of the months
    double Ea_initial = 0; // appliance energy, kWh/year
    double Ea_total = 0;   // the sum of the months
    double EquL14 = 0;     // appliance emissions per m2 (equation L14)
    double EquL16 = 0;     // cooking emissions per m2 (equation L16)
    // Gains of the heating pumps and the oil pump, W.
    double GlobalWaterPumpGains = 0;
    double GlobalOilPumpGains = 0;
    // A CPSU serves as the secondary heating.
    bool CSPUisSecondaryHeating = false;
    // Main system 2 heats most of the house.
    bool SecondMainHeatingSystemHeatsMostOfHouse = false;
    // The efficiency of the main system was raised by a Table 4c adjustment.
    bool EffIncreasedByTable4c = false;

    // ---- Texts ----
    // The flue gas heat recovery equations used, for the worksheet report.
    QString FGHRSEquStr;
    // The air change rates of the Appendix Q ventilation features.
    QString UserDefinedAppendixQAirChangeRates;
    // The mechanical-ventilation checklist: what the system achieves and what is required.
    QString AchivedMechVentilationStr;
    QString MinMechVentilationStr;

    // ---- Heating-system preparation ----
    // The main and secondary heating-system rows, their controls rows and adjustments.
    HeatingSystemRecord MainHeatingSystemRow;
    HeatingSystemRecord SecondaryHeatingSystemRow;
    HeatingControlsRecord MainHeatingControlsRow;
    HeatingControlsRecord SecondaryHeatingControlsRow;
    HeatingEfficiencyAdjustments MainAdjustments;
    HeatingEfficiencyAdjustments SecondaryAdjustments;
    // The seasonal offsets of a SEDBUK 2009 value (percentage points): winter to the space
    // heating efficiency, summer to the water heating efficiency.
    double WinterSeasonalOffset = 0;
    double SummerSeasonalOffset = 0;
    // The fuels of main system 1, the secondary system and the community scheme are the
    // dwelling's run fuels (SapRunFuels: MainFuel, SecondaryFuel, ChpFuel,
    // SecondCommunityBoilerFuel, WaterOnlyCommunityFuel), reset with this state and resolved here
    // too. Main system 2's
    // fuel (unidentified without one), the fuel of a water-heating-only boiler's fuel choice and
    // that of instantaneous water heaters.
    NamedFuel SecondMainFuel;
    V98FuelIDs WaterOnlyBoilerFuelId = V98FuelIDs::id_UnidentifiedV98FuelID;
    V98FuelIDs InstantWaterHeaterFuelId = V98FuelIDs::id_UnidentifiedV98FuelID;
    // The hot-water vessel is inside the heat generator (no primary circuit).
    bool IntegralVessel = false;
    // The hot water comes from the vessel of main system 2's heat pump.
    bool SecondSystemVessel = false;
    ScottishPackageSource PackageSource = ScottishPackageSource::None;
    // A Scottish target dwelling under 9.90 or 9.91 took its seasonal offsets from its package.
    bool ScottishTargetAdjustment = false;
    // The store's declared loss factor is used rather than a calculated one.
    bool UseManuDeclaredHotWaterTankLossFactor = false;
    // Combined efficiencies, %.
    double MainSpaceHeatingEfficiency = 0;
    double SecondarySpaceHeatingEfficiency = 0;
    double PrimeHeatEffWithoutTable4cAnyAdj = 0;
    double PrimeHeatEffWithoutTable4cIncrementAdj = 0;

    // ---- Dwellings the later stages read; not owned ----
    // The dwelling whose hot-water system is calculated: the one of this run's kind, or main
    // system 2's.
    TSAP_V99_Dwelling* ObjectToUseForHotwater = nullptr;
    // The dwelling of main system 2.
    TSAP_V99_Dwelling* SecondMainHeatingSystemObjectToUse = nullptr;

    // ---- Space heating and cooling requirement, energy requirements ----
    // The space heating requirement in whole kWh/year of the heat demand and EPC kinds; 0 in
    // the others.
    int SpaceHeatingDemand = 0;
    // The space heating efficiency of this dwelling's main system (%), which the runs that
    // stand for main system 2 leave for their owner's box (207).
    double GlobalPrimeHeatEff = 0;
    // The in-use factor of a database heat pump heating the water.
    double HeatPumpWaterHeatingInUseFactor = 0;
    // Electric CPSU: the heat its store holds above 48 degrees, kWh.
    double Cmax = 0;
    // The photovoltaic generation credited to the dwelling, kWh/year (pumps, fans and
    // generation).
    double CreditedPVGeneration = 0;
    // Water heating of the summer immersion heater, kWh/year.
    double SummerImmersionWaterHeating = 0;
    // Every month of the water heater's efficiency (217)m is the fixed value (216).
    bool WaterHeaterEfficiencyFixed = false;
    // The hot-water-only community scheme: its distribution loss factor (306) and the
    // electricity for its distribution (313), kWh/year.
    double DHWOnlyBox306 = 0;
    double DHWOnlyBox313 = 0;

    // ---- Pumps, fans and generation; fuel costs and the SAP rating ----
    // The pump figures' factor for a wet system without room thermostat or boiler interlock (1.3,
    // else 1.0).
    double GlobalNoThermostatAdj = 0;
    // The electricity tariff as named (value-store string 1, "Default" read as the standard
    // tariff), resolved once by the tariff stage.
    NamedFuel TariffAsNamed;
    // The electricity tariff of the run: its on-peak and off-peak fuels (T1 and T2).
    V98FuelIDs TariffOnPeakFuelId = V98FuelIDs::id_UnidentifiedV98FuelID;
    V98FuelIDs TariffOffPeakFuelId = V98FuelIDs::id_UnidentifiedV98FuelID;
    // The value of the photovoltaic electricity credited to the dwelling and of the hydro
    // electricity, pounds a year (negative).
    double PVGenerationCredit = 0;
    double HydroElectricCredit = 0;
    // Electric CPSU space heating at the high and the low rate, pounds a year.
    double ElecCPSUHighRateCost = 0;
    double ElecCPSULowRateCost = 0;
    // Costs within the pumps and fans, pounds a year: the mechanical ventilation fans, the
    // keep-hot, the solar water heating pump and (community heating) the warm-air fans.
    double MechVentFanCost = 0;
    double KeepHotCost = 0;
    double SolarPumpCost = 0;
    double WarmAirFanCost = 0;
    // The sums over the further Appendix Q technology rows: costs (pounds a year), emissions
    // (kg CO2 a year) and primary energy (kWh a year) saved (negative) and used.
    double AltAddTechTotalEnergySaved = 0;
    double AltAddTechTotalEnergyUsed = 0;
    double AltAddTechTotalEmissionSaved = 0;
    double AltAddTechTotalEmissionUsed = 0;
    double AltAddTechTotalPrimaryEnergySaved = 0;
    double AltAddTechTotalPrimaryEnergyUsed = 0;

    // ---- Renewable totals and the solar and wind payback (closing stage) ----
    // Annual output of the three photovoltaic arrays, of the wind turbines and of both, kWh/year.
    double TotalSystemOutputPV = 0;
    double TotalSystemOutputWind = 0;
    double TotalSystemOutput = 0;
    // A payback calculation: the photovoltaic generation of each month of the first year, kWh.
    MonthlyBox EnergyGeneratedForMonth{};
    // The assessment period in months, and the first month whose balance is below 0 (-1: none).
    int AssesmentPeriodMonths = 0;
    int PaybackPeriod = -1;
    // The CO2 saved over the whole period, kg.
    double SavedCO2Over25Years = 0;
    // Entry i for month i of the period (entry 0 the start, used by RunninSumDebt only): income
    // and savings (pounds), the running balance (entry 0 the installed cost) and the CO2 saved
    // (kg).
    std::vector<double> FeedinIncome;
    std::vector<double> ExportIncome;
    std::vector<double> CostOfElectricitySaved;
    std::vector<double> TotalBenefit;
    std::vector<double> RunninSumDebt;
    std::vector<double> CO2Saved;
    std::vector<double> CO2SoldBack;
    std::vector<double> TotalCO2ForMonth;
    // The sums over months 1 to 12 (the months of the period among them), pounds.
    double Year1FeedinTarrif = 0;
    double Year1CostOfEnergySaved = 0;
    double Year1ExportIncome = 0;
    double Year1TotalBenefit = 0;
};
