#pragma once

#include <QString>

#include <array>

// Climate look-ups: the SAP climate region of a location, and the monthly external conditions of
// an environmental-conditions pre-set.

// The SAP climate region 1 to 21 of a location 1 to 21 of the alphabetical location list
// (SAPRegionNames: 1 Borders gives region 9, ..., 21 Western Isles gives 18); 0 for any other
// number.
int LocationToClimateRegion(int Location);
// The location 1 to 21 whose climate region is Region; -1 when none is.
int ClimateRegionToLocation(int Region);

// Twelve monthly temperatures (January first) followed by twelve monthly relative humidities.
using MonthlyClimateValues = std::array<double, 24>;

// The pre-set of EnvironmentalConditionsList (uvalue/products/UvalueDatabase.h, its records read
// through EnvironmentalPresetRecord) whose name (field 3, compared without a leading "~") is Code
// and whose kind (field 1: "0" internal, "1" external) is Name, read into Values: fields 4 to 27
// hold twelve temperatures then twelve humidities when the stored name begins with "~", else a
// temperature and a humidity for each month in turn (numbers, 0 when one does not read).
// Region is field 28 and Climate field 29. The values are then shifted by the risk level Class
// (the return periods "Average", "1 in 5 years", ...): 1 by -1 degree and +2 %, 2 by -1 and +4,
// 3 by -2 and +4, 4 by -4 and +6, any other not at all. False, with the outputs unchanged, when
// no pre-set matches.
bool LocationClimateData(const QString& Code, const QString& Name, MonthlyClimateValues& Values,
                         int& Region, int& Climate, int Class);
