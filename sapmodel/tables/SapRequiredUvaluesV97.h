#pragma once

#include "sapmodel/SapEnumerations.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>

// The elemental U-values that the SAP 9.70 compliance check requires of each element type.

// The required U-value of an element type in a country, 0 for a type that has none. Southern
// Ireland has its own values for new buildings and for extensions of existing ones
// (NewBuilding clear); every other country the same values for both, walls 0.30 in Scotland and
// 0.35 elsewhere.
double RequiredElementUvalueBase(ElementTypes Type, Countries Country, bool NewBuilding);

// Whether a Scottish SAP 9.70 dwelling keeps the base elemental U-values and window allowance:
// its main heating is wet or warm air with a boiler efficiency of at least the
// MinimumBoilerEfficiency (above 0) of the main fuel's SAP 9.70 code (on-peak read as
// off-peak), the hot-water source and OlderRules.
bool ScottishHeatingKeepsBaseAllowances(HeatingSystemGroups MainHeatingGroup, int MainFuelCodeV97,
                                        double BoilerEfficiency, HotWaterSources HotWaterSource,
                                        bool OlderRules);

// The required U-value of the SAP 9.70 elemental method: the base value, except in Scotland,
// where a tighter value applies unless ScottishHeatingKeepsBaseAllowances.
double RequiredElementUvalueV97(ElementTypes Type, Countries Country,
                                HeatingSystemGroups MainHeatingGroup, bool OlderRules,
                                bool NewBuilding, int MainFuelCodeV97, double BoilerEfficiency,
                                HotWaterSources HotWaterSource);
