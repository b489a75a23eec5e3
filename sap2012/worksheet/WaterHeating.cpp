// Water heating of a SAP 2009/2012 worksheet run: the assumed occupancy and average daily hot
// water use, boxes (42) and (43), which Appendix N reads before the water heating requirement.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

#include <cmath>

namespace {

// The floor area (m2) up to which a dwelling is assumed to have one occupant.
constexpr double kOneOccupantFloorArea = 13.9;

// The assumed number of occupants of a dwelling of that total floor area (m2).
double AssumedOccupants(double TotalFloorArea) {
    if (!(TotalFloorArea > kOneOccupantFloorArea))
        return 1;
    const double over = TotalFloorArea - kOneOccupantFloorArea;
    return 1 + 1.76 * (1 - std::exp(-0.000349 * over * over)) + 0.0013 * over;
}

} // namespace

// Stage 15: boxes (42) and (43).
void Sap2012Worksheet::OccupancyAndHotWaterDemand() {
    d.AssumedOccupancy = AssumedOccupants(d.TotalFloorArea);
    d.Box[42] = d.AssumedOccupancy;
    d.Box[43] = 25 * d.AssumedOccupancy + 36;
    // A dwelling designed for at most 125 litres a person a day uses 5 % less, outside Scotland.
    if (d.getAB(BoolValue::LowWaterUse) && d.Country != Countries::id_Scotland)
        d.Box[43] *= 0.95;
}
