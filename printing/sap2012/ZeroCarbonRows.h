#pragma once

#include <QString>
#include <array>

// The rows of the Code for Sustainable Homes Ene 7 calculation, boxes ZC1 to ZC8 of a SAP
// 2009/2012 dwelling (ZCBoxes): their labels, and whether the value is an energy (ZC6, the
// additional allowable generation, kWh/m2 a year) rather than emissions (kg CO2/m2 a year).
struct ZeroCarbonRow {
    int Box; // 1 to 8
    QString Label;
    bool IsEnergy;
};
const std::array<ZeroCarbonRow, 8>& ZeroCarbonRows();

// The unit captions of the two value columns: "kWh/m²/year" and "kg/m²/year".
QString ZeroCarbonEnergyUnit();
QString ZeroCarbonEmissionsUnit();
