#pragma once

// The output of small wind turbines on a dwelling (SAP Appendix M), the same in SAP 2005 and
// SAP 2009/2012.

struct WindTurbineOutput {
    // The hub height above the ridge kept within the terrain's table (m): the entered height,
    // or the table's highest point when it is above it; the entered height for another terrain.
    double LimitedHeight = 0;
    double AverageWindSpeed = 0; // m/s, 5 x the terrain's speed factor
    double Pwind = 0;            // W, the power of one turbine
    double EWind = 0;            // kWh/year, of all the turbines
};

// The speed factor of terrain type 0 to 2 at the hub height above the ridge: linear between the
// table points that bracket the height (the highest one at or below it, the next above), the
// highest point's factor above the table; 0 for any other terrain.
double WindSpeedFactor(int Terrain, double HubHeight);

// Turbines of the rotor diameter (m) at the hub height (m) above the ridge on the terrain type:
// speed = 5 x WindSpeedFactor, Pwind = 0.6125 x speed^3 x pi/4 x diameter^2 x 0.24 and EWind =
// turbines x Pwind x 1.9 x 8766 / 1000.
WindTurbineOutput WindTurbineYield(int Terrain, double HubHeight, double RotorDiameter,
                                   int Turbines);
