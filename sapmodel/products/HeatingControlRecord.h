#pragma once

#include "sapmodel/products/LineText.h"
#include "sapmodel/products/ProductIdentity.h"

#include <QString>

// A heating control product of the SAP 2012 file ($371,471). Keeps its table
// key and line and is rebuilt from them.
class THeatingControl : public TProductIdentity {
public:
    THeatingControl() = default;
    THeatingControl(const QString& Table, const QString& Line)
        : THeatingControl(Table, ProductLine(Line)) {}
    THeatingControl(const QString& Table, ProductLine Line);

    // "Brand Model Qualifier"; empty when the record holds no line.
    QString getSummaryStr() const;
    // HeatGeneratorControlRequirements as a bit set; 0 when the field is
    // empty or not hexadecimal.
    int getHeatGeneratorControlRequirementsAsInt() const;

    int HeatingControlStatus = 0;
    LineText Manu;
    int ControllerType = 0;
    int HeatingSystemCategory = 0;
    int Fuel = 0;
    // Hexadecimal bit set.
    LineText HeatGeneratorControlRequirements;
    double EfficiencyAdjustmentForBoiler = 0;
    double HoursHeatingOff = 0;
    int DelayedStart = 0;

    bool operator==(const THeatingControl&) const = default;
};
