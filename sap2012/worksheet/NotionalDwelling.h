#pragma once

#include <QString>

// The rules of the notional dwelling of a SAP 2009/2012 actual dwelling that are tables or
// formulas of their own (the set-up itself is the worksheet's, NotionalDwelling.cpp).

// Intermittent extract fans of the notional dwelling by the actual floor area (m2): SAP 2009
// (9.90, 9.91) 2 up to 80 m2, else 3; SAP 2012 (9.92) 2 up to 70 m2, 3 up to 100 m2, else 4;
// Scotland 3 up to 80 m2, else 4.
int NotionalExtractFans(double FloorArea, int SAPVersion, bool Scotland);

// The reference window and door of the opening area A (m2) of SAP 2009 and Scotland: the door
// takes 1.85 m2 and the window the rest, but neither less than 0, so the two add up to A.
struct ReferenceOpeningAreas {
    double Window = 0;
    double Door = 0;
};
ReferenceOpeningAreas SplitReferenceOpeningArea(double OpeningArea);

// The factor of the windows, full-glazed doors and rooflights of the SAP 2012 notional dwelling:
// 1 while all openings (OpeningArea, doors included) take at most 25 % of the floor area, else
// (0.25 x floor area - solid and half-glazed door area) / (opening area - that door area), never
// below 0 (the doors alone may take more than 25 %).
double NotionalGlazingFactor(double FloorArea, double OpeningArea, double DoorArea);

// The declared loss (kWh/day) of the SAP 2012 notional cylinder of Volume litres:
// (0.2 + 0.051 x V^(2/3)) x 0.85.
double NotionalCylinderLoss(double Volume);

// The solar collector (m2 of aperture) of the Scottish notional dwelling before SAP 2012 by the
// floor area (m2): 2.0 below 35 m2, 0.0375 x area + 0.75 up to 100 m2, 0.002 x area + 4.3 above,
// to one decimal.
double ScottishNotionalCollectorArea(double FloorArea);

// The Scottish fuel package of a community heat source's special fuel by its emission factor e
// (kg CO2/kWh): below 0.1275 biomass (5), below 0.2285 mains gas (1), below 0.2695 LPG (2), below
// 0.4085 oil (3), else electricity (4).
int ScottishPackageOfEmissionFactor(double EmissionFactor);

// The package names of the report lines: 1 "Gas (mains)" to 6 "Solid fuel"; empty for others.
QString ScottishPackageName(int Package);

// The SAP 2012 notional junction list of an actual junction list (string value 2: entries ending
// in "¬", fields separated by "|", the code first, the length third, the psi value fourth): each
// psi value replaced by the reference psi of its junction code, written with three decimals.
// Length receives the total length (m) and Htb the sum of length x psi (W/K).
QString NotionalJunctionList(const QString& JunctionList, double& Length, double& Htb);

// The Northern Ireland benchmark rating of the notional dwelling's costs of space and water
// heating and of lighting, already weighted, and its floor area: c = 0.47 x 0.6 x (costs) /
// (floor area + 45) rated with the SAP 2009 formula.
double NorthernIrelandBenchmarkRating(double SpaceAndWaterCost, double LightingCost,
                                      double FloorArea);
