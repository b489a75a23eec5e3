#pragma once

#include <QString>

// One entry of a dwelling's thermal-bridge junction list (string value 2): the fields in list
// order, and the lodgement XML code of the source of its psi value.
struct ThermalBridgeJunction {
    QString JunctionID; // the junction code of the junction table
    QString JunctionDescription;
    double JunctionLength = 0; // m
    double Achived = 0;        // psi value achieved, W/mK
    int SourceOfValue = -1;    // -1 when the field does not read as an integer
    int JunctionType = -1;
    int XMLSourceOfValue = -1; // source 0 gives 2, 1 gives 3, any other 4

    bool operator==(const ThermalBridgeJunction&) const = default;
};
