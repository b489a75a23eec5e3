#pragma once

#include "sap2012/worksheet/Sap2012WorksheetState.h"
#include "sapmodel/SapEnumerations.h"

class TTable171PostcodeRegion2012;

// The solar radiation on an inclined collector or photovoltaic module of a SAP 2009/2012
// dwelling: the SAP 2012 inclined-surface method (Appendix U3) and the SAP 2009 tables. Codes
// are those of the collector inputs: pitch 1 horizontal, 2 30 degrees, 3 45, 4 60, 5 vertical
// (0 undefined); direction 1 South, 2 SE/SW, 3 East/West, 4 NE/NW, 5 North (0 undefined);
// overshading 0 heavy, 1 significant, 2 modest, 3 none or very little. The heat-demand and EPC
// kinds (7, 8 and 10) take the latitude and horizontal flux of their postcode climate row when
// they have one; a missing row gives them no radiation. Divisions go through Over.

// The ratio of the flux on the surface to the horizontal flux in Month 1-12. Direction 3 and
// every unknown code read as East/West, pitch 1 and every unknown code as horizontal.
double SolarIncidenceFactor(int PitchCode, int Month, const TTable171PostcodeRegion2012* Region,
                            V98SAPTypes Kind, int DirectionCode);

// Annual solar radiation on the surface, kWh/m2: 0.024 x the sum over the months of days x
// horizontal flux x SolarIncidenceFactor.
double SolarRadiationOnSurface(int PitchCode, int DirectionCode,
                               const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind);

// The month's share factor of AnnualRadiation (from SolarRadiationOnSurface): 8.76 x horizontal
// flux x SolarIncidenceFactor / AnnualRadiation; weighted by the days of the months, the twelve
// factors average 1.
double MonthlySolarFraction(int PitchCode, int Month, double AnnualRadiation,
                            const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind,
                            int DirectionCode);

// SAP 2009: the annual radiation table (kWh/m2) at the pitch and direction codes; 0 when either
// is outside 1-5.
double AnnualSolarRadiationV99(int PitchCode, int DirectionCode);

// SAP 2009: the monthly distribution factor of the pitch code in Month 1-12; 0 for a pitch
// outside 1-5.
double MonthlySolarFactorV99(int PitchCode, int Month);

// The overshading factor of a code 0-3 (0.5, 0.65, 0.8, 1.0); 0 for any other code.
double CollectorOvershadingFactor(int OvershadingCode);

// The days of Month 1-12.
int DaysOfMonth(int Month);

// Spreads an annual amount over the months of Out by the collector's pitch and direction: the
// SAP 2012 monthly shares of SolarRadiationOnSurface (Sap2012), else the SAP 2009 distribution
// factors of the pitch, each month weighted by its days over 365.
void SpreadOverMonths(double Annual, int PitchCode, int DirectionCode, bool Sap2012,
                      const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind, MonthlyBox& Out);
