#pragma once

#include "core/text/StringList.h"

#include <QString>

// The rows of text in which a SAP 2009/2012 dwelling with community heating
// keeps its heat sources, and any dwelling its Appendix Q special
// technologies: one row a source or technology, fields separated by "|" and
// numbered from 1. A real field is read trimmed (empty gives 0); an integer
// field is read as a real and truncated.
//
// A heat-source row holds eight input fields written by the dialogs (1 to 8);
// the worksheet appends fields 9 to 30 (HeatSourcePasses.h).

// Kinds of a community heat source (field 4).
enum class HeatSourceKinds : int {
    Boilers = 0,
    HeatPumps = 1,
    WasteHeat = 2,
    Geothermal = 3,
    CHP = 4
};
inline constexpr int HeatSourceKindCount = 5;
// The name of a kind ("Boilers", "Heat pumps", "Waste heat", "Geothermal", "CHP"); empty for
// another number.
QString HeatSourceKindName(int Kind);

// ---- Heat-source row fields ----
double HeatSourceHeatToPowerRatio(const QString& Row);            // 1 (CHP)
double HeatSourceEfficiency(const QString& Row);                  // 2, %
double HeatSourceHeatFraction(const QString& Row);                // 3
int HeatSourceKind(const QString& Row);                           // 4, HeatSourceKinds
int HeatSourceFuel(const QString& Row);                           // 5, V98FuelIDs ordinal
double HeatSourceSpecialFuelEmissionFactor(const QString& Row);   // 6
double HeatSourceSpecialFuelPrimaryFactor(const QString& Row);    // 7
QString HeatSourceSpecialFuelName(const QString& Row);            // 8
double HeatSourceFractionOfSpaceHeat(const QString& Row);         // 9
double HeatSourceSpaceHeatingEnergy(const QString& Row);          // 10
double HeatSourceWaterHeatingEnergy(const QString& Row);          // 11
double HeatSourceSpaceHeatingCost(const QString& Row);            // 12
double HeatSourceWaterHeatingCost(const QString& Row);            // 13
double HeatSourceCHPElectricalEfficiency(const QString& Row);     // 14 (others: efficiency)
double HeatSourceCHPHeatEfficiency(const QString& Row);           // 15
double HeatSourceCHPSpaceFuel(const QString& Row);                // 16
double HeatSourceCHPSpaceEmissions(const QString& Row);           // 17
double HeatSourceCHPSpacePrimaryEnergy(const QString& Row);       // 18
double HeatSourceCHPSpaceElectricityCredit(const QString& Row);   // 19, negative
double HeatSourceCHPSpaceCreditEmissions(const QString& Row);     // 20
double HeatSourceCHPSpaceCreditPrimaryEnergy(const QString& Row); // 21
double HeatSourceCHPWaterFuel(const QString& Row);                // 22
double HeatSourceCHPWaterEmissions(const QString& Row);           // 23
double HeatSourceCHPWaterPrimaryEnergy(const QString& Row);       // 24
double HeatSourceCHPWaterElectricityCredit(const QString& Row);   // 25, negative
double HeatSourceCHPWaterCreditEmissions(const QString& Row);     // 26
double HeatSourceCHPWaterCreditPrimaryEnergy(const QString& Row); // 27
double HeatSourceFuelEnergy(const QString& Row);                  // 28 (0 for CHP)
double HeatSourceFuelEmissions(const QString& Row);               // 29
double HeatSourceFuelPrimaryEnergy(const QString& Row);           // 30

// ---- Appendix Q technology row fields (field 1 names the technology) ----
QString AltTechName(const QString& Row);                   // 1
double AltTechEnergySaved(const QString& Row);             // 2, kWh a year
int AltTechFuelTypeSaved(const QString& Row);              // 3
double AltTechEnergyUsed(const QString& Row);              // 4, kWh a year
int AltTechFuelTypeUsed(const QString& Row);               // 5
double AltTechLocalEmissionsSaved(const QString& Row);     // 6
double AltTechLocalEmissionsCreated(const QString& Row);   // 7
int AltTechMonthlyValuesFor(const QString& Row);           // 8
bool AltTechHasMonthlyValues(const QString& Row);          // 9, StoredIntToBool
double AltTechMonthlyValue(const QString& Row, int Month); // field 9 + Month (1 to 12)
double AltTechSavedFuelPrice(const QString& Row);          // 22
double AltTechSavedCost(const QString& Row);               // 23
double AltTechUsedFuelPrice(const QString& Row);           // 24
double AltTechUsedCost(const QString& Row);                // 25
double AltTechSavedEmissionFactor(const QString& Row);     // 26
double AltTechSavedEmissions(const QString& Row);          // 27
double AltTechUsedEmissionFactor(const QString& Row);      // 28
double AltTechUsedEmissions(const QString& Row);           // 29
double AltTechSavedPrimaryFactor(const QString& Row);      // 30
double AltTechSavedPrimaryEnergy(const QString& Row);      // 31
double AltTechUsedPrimaryFactor(const QString& Row);       // 32
double AltTechUsedPrimaryEnergy(const QString& Row);       // 33

// Booleans in these rows: -1 for true, 0 for false; only -1 reads as true.
int BoolToStoredInt(bool Value);
bool StoredIntToBool(int Value);

// CHP efficiencies from the heat-to-power ratio r and the overall efficiency
// e: heat r x e / (r + 1), electrical e / (r + 1) (safe division).
double CHPHeatEfficiency(double HeatToPowerRatio, double Efficiency);
double CHPElectricalEfficiency(double HeatToPowerRatio, double Efficiency);

// True when any row of the list is of the kind.
bool HasCHPHeatSource(const StringList<>& List);
bool HasBoilerHeatSource(const StringList<>& List);
bool HasHeatPumpHeatSource(const StringList<>& List);
bool HasGeothermalHeatSource(const StringList<>& List);

// True when the fuel (field 5) of any row has, in the fuel table, a product
// database fuel code that is renewable (IsRenewableFuelCode), respectively a
// biofuel (IsBiofuelCode).
bool ListHasRenewableFuel(const StringList<>& List);
bool ListHasBiofuel(const StringList<>& List);

// A heat-source row of an older project with fewer than seven "|" gains
// "|||" (three empty special-fuel fields); any other row is unchanged.
QString UpgradeHeatSourceRow(const QString& Row);
// A technology row with at most 18 "|", but not exactly 9, gets two empty
// fields after its fifth; any other row is unchanged.
QString UpgradeAltTechRow(const QString& Row);

// The kind's code in the lodgement XML (CHP 1, boilers 2, heat pumps 3, waste
// heat 4, geothermal 5) and back; -1 for any other value.
int HeatSourceKindToXML(int Kind);
int HeatSourceKindFromXML(int Code);
