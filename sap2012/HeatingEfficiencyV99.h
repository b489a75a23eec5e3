#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/formulas/StorageFormulas.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QString>

class TSAP_V99_Dwelling;

// The efficiency figures of a heating system of a SAP 2009/2012 dwelling (SAP Table 4c
// adjustments, SEDBUK conversion of Appendix D2.2, heat-pump percentages) and the additional
// hot-water losses of combination boilers (Tables 3a to 3c, EN 13203-2). Each works on the
// dwelling it is given, the one the worksheet calculates; the actual dwelling's records are found
// from it (DwellingResolution.h), never from the project tree's selection.

// The heating system whose efficiency is asked for: the main or the secondary one.
struct HeatingSystemChoice {
    HeatingSystemGroups Group = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString SubGroupName;
    QString TypeName;
    QString ControlsName;
    // The system's fuel, an on-peak tariff read as its off-peak fuel.
    V98FuelIDs Fuel = V98FuelIDs::id_UnidentifiedV98FuelID;
    bool Secondary = false;
    bool HETASApproved = false;
};

// The figures CalcBoilerEfficiencyV99 works out for a system.
struct BoilerEfficiencyV99 {
    HeatingSystemRecord System; // the heating table row, adjusted
    double SpaceAdjustment = 0; // percentage points
    double WaterAdjustment = 0; // percentage points
    double SpacePercent = 100;  // heat pumps: % of the table efficiency
    double WaterPercent = 100;
    double ControlsTemperatureAdjustment = 0;
    bool ControlAddsStar = false;
    bool WaterLoweredForInterlock = false;
    bool ChecklistControlsFail = false;
};

// The figures of System of Dwelling in Out, also written into the dwelling's fields of the main
// or secondary system (PrimSpaceEffPercentAdj and PrimWaterEffPercentAdj, IncrementControlStar,
// WaterEffIncreasedByTable4c, ChecklistPrimeControlsFail, or their secondary twins) and
// DontIncreaseStartForCompensator. True when the heating table row was found, or the system has
// no heating group.
bool CalcBoilerEfficiencyV99(TSAP_V99_Dwelling& Dwelling, const HeatingSystemChoice& System,
                             BoilerEfficiencyV99& Out);

// Which seasonal efficiency SEDBUKToSeasonalEfficiency gives.
enum class SeasonalEfficiency { Winter = 0, Summer = 1, Annual = 2 };
// The seasonal efficiency (%, one decimal) of a boiler declared at SEDBUK (2005) for a fuel
// (gas 1-2, LPG 3-5, oil 6-12), combi type, condensing, modulating burner and CPSU.
double SEDBUKToSeasonalEfficiency(SeasonalEfficiency Which, V98FuelIDs FuelId,
                                  CombiBoilerTypes CombiBoilerType, bool Condensing,
                                  bool Modulating, bool CPSU, double SEDBUK);

// The winter and summer seasonal offsets (percentage points) of SAP Appendix D2.2 that a boiler
// rated at SEDBUK 2009 adds to its space and water heating efficiencies.
struct SeasonalOffsets {
    double Winter = 0;
    double Summer = 0;
};
// The offsets of a gas or LPG boiler by CPSU, regular, instantaneous or storage combi and a
// modulating burner, of an oil boiler by regular, instantaneous or storage combi; none for any
// other fuel.
SeasonalOffsets SEDBUK2009SeasonalOffsets(V98FuelIDs FuelId, CombiBoilerTypes CombiBoilerType,
                                          bool Modulating, bool CPSU);
// A winter or summer seasonal efficiency from a SEDBUK(2009) efficiency and its offset, rounded to
// one decimal (an exact half to even) as the SEDBUK(2005) conversion rounds its own.
double SEDBUK2009SeasonalEfficiency(double Efficiency, double Offset);

// The month's additional loss (kWh) of the combination boiler of Dwelling for Days days, the
// month's hot water energy content E (box (45)) and a daily hot water volume Vd (litres). Sets
// ElectricKeepHot for an electric keep-hot facility, and the dwelling's ElectPartOfCombiLoss and
// SeparateDHWTestsStr.
double CombiLossV99(bool& ElectricKeepHot, int Days, TSAP_V99_Dwelling& Dwelling, int SAPVersion,
                    double E, double Vd);

// The daily storage loss (kWh/day) of a database combination boiler of Dwelling's actual
// dwelling tested to EN 13203-2; 0 otherwise. MainSystem is the main heating table row.
double CombiStoreLossV99(const TSAP_V99_Dwelling& Dwelling, const HeatingSystemRecord& MainSystem,
                         int SAPVersion);

// What the temperature factor of the store loss (TemperatureFactorV99) reads of Dwelling, its
// working store volume included.
StorageTemperatureInputsV99 StorageTemperatureInputsOf(const TSAP_V99_Dwelling& Dwelling);
