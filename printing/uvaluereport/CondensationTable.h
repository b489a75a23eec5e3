#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>

class TConstruction;

// The condensation risk table of one season (0 winter, 1 summer; any other value leaves the
// season word out) from the page 2 top margin: the title and design conditions (for the
// monthly method the building use and the monthly grid with the coldest month "(worst)"), the
// column headings, then the layers with the interface rows between them (temperature, dew point,
// vapour pressures, build-up and whether condensation forms). Ground floors and basements show
// no title, no conditions and no interface rows: the headings and the layer names only, from the
// last layer up.
void DrawCondensationRiskTable(int Season, const TConstruction& Construction);

// The short name of a month of the condensation results ("Jan" for 1); empty outside 1 to 12.
QString CondensationMonthName(int Month);

// Suspended and solid ground floors, basement walls and basement floors: their condensation
// results have no interface values.
bool IsGroundConstruction(UElementTypes Element);
