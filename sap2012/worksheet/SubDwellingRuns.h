#pragma once

#include "sapmodel/SapEnumerations.h"

class TSAP_V99_Dwelling;

// The set-ups of the sub-dwellings that an actual SAP 2009/2012 dwelling copies itself into and
// calculates after its compliance checks, and the checks made on their results.

// Empties Sub's elements, then copies Actual into it in full (CloneReplacingElements: Clone with
// FullClone, the objects of the last copy reused); Sub's store heater, main fuel and
// hot-water-only scheme fuel are those Actual's run calculated with (TankHeaterToUseInCalculation,
// PrimeFuelNameToUseInCalculation, DHWOnlyComunityHeatFuelzToUseInCalculation), as its stages
// all read them.
void CopyForSubDwellingRun(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Sub);

// When Actual has no secondary heating group: Copy gets none either, its secondary sub-group,
// type, controls and fuel names emptied.
void ClearSecondaryUnlessInActual(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Copy);

// The ratings and the improved dwelling: the copy with Actual's SAP air permeability
// (L50ToUseInCalculationSAP) and the secondary cleared.
void SetUpRatingsDwelling(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Ratings);

// The intermittent extract fans of the fabric dwelling: 2 up to 70 m2 of floor area, 3 up to
// 100 m2, else 4.
int FabricDwellingExtractFans(double TotalFloorArea);

// The fabric energy efficiency dwelling: the copy with Actual's SAP air permeability, one main
// system (Boolean values 3, 14 and 15 false), the secondary cleared, natural ventilation with
// FabricDwellingExtractFans intermittent extract fans and no passive vents, all lighting low
// energy, the overshading of every window, rooflight and door at most 2 (average) and the whole
// floor area cooled.
void SetUpFabricDwelling(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Fabric);

// The DER is above the TER on paper: both formatted with two decimals, read back and rounded with
// RoundTo2, the DER's greater.
bool DerAboveTer(double DER, double TER);

// The fabric energy efficiency check: under 9.92 outside Scotland the target and the actual
// efficiency as whole hundredths (truncated, tolerant of binary error), failing when the
// actual's is greater; false under earlier versions and in Scotland.
bool FabricEnergyEfficiencyFails(int Version, Countries Country, double TargetFEE,
                                 double ActualFEE);
