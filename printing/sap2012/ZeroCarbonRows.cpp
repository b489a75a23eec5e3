/*
 * Supplies the fixed captions and unit texts for a table of eight boxes, with a flag in each row
 * that tells an energy value from an emission.
 */
#include "printing/sap2012/ZeroCarbonRows.h"

const std::array<ZeroCarbonRow, 8>& ZeroCarbonRows() {
    // Built on the first call and then shared, so the returned reference stays valid; box 6 alone
    // is an energy.
    static const std::array<ZeroCarbonRow, 8> rows{{
        {1, QStringLiteral("DER"), false},
        {2, QStringLiteral("CO2 emissions from appliances"), false},
        {3, QStringLiteral("CO2 emissions from cooking"), false},
        {4, QStringLiteral("Total CO2 emissions"), false},
        {5, QStringLiteral("Residual CO2 emissions offset from biofuel CHP"), false},
        {6, QStringLiteral("Additional allowable generation"), true},
        {7, QStringLiteral("Resulting CO2 emissions offset"), false},
        {8, QStringLiteral("Net CO2 emissions"), false},
    }};
    return rows;
}

QString ZeroCarbonEnergyUnit() {
    return QStringLiteral("kWh/m²/year");
}

QString ZeroCarbonEmissionsUnit() {
    return QStringLiteral("kg/m²/year");
}
