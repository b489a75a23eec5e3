#pragma once

#include "sapmodel/HeatingControlsRecord.h"
#include "sapmodel/HeatingSystemRecord.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

#include <array>

class TSAP_V99_Dwelling;

// Twelve monthly values of a worksheet box, January first.
using MonthlyBox = std::array<double, 12>;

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
    // Appendix N: the micro-CHP heating days of 24, 16 and 9 hours by month.
    MonthlyBox MicroCHP24HourDays{};
    MonthlyBox MicroCHP16HourDays{};
    MonthlyBox MicroCHP9HourDays{};

    // ---- Compliance checks and summer overheating ----
    // Read from the earlier stages: the output of the water heater (64)m, the pump and fan gains
    // (70)m, the total internal gains (73)m and the space heating requirement (98)m.
    MonthlyBox Box64{};
    MonthlyBox Box70{};
    MonthlyBox Box73{};
    MonthlyBox Box98{};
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
    // The main fuel with on-peak tariffs read as their off-peak fuel, the main fuel as named,
    // and the fuel of instantaneous water heaters.
    V98FuelIDs MainFuelId = V98FuelIDs::id_UnidentifiedV98FuelID;
    V98FuelIDs MainFuelIdAsNamed = V98FuelIDs::id_UnidentifiedV98FuelID;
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
};
