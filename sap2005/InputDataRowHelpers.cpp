#include "sap2005/InputDataRowHelpers.h"

#include "core/text/NumberFormat.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapmodel/texts/SapSolarWindLists.h"

QString InputFixed2(double Value) {
    return FormatFixed(Value, 2);
}

QString InputYesNo(bool Flag) {
    return YesNoStr(Flag ? 1 : 0);
}

QString CollectorOvershadingName(int Overshading) {
    return TableText(TableEntry(CollectorOvershadingNames, Overshading + 1));
}

QString SmokeStatement(const QString& FuelName, int SmokelessArea) {
    QString statement = SmokeControlStatement(FuelName, true, SmokelessArea);
    if (statement.trimmed().isEmpty())
        return QString();
    if (SmokelessArea == 0)
        statement += QStringLiteral(" if the dwelling is in a Smoke Control Area.");
    return statement;
}

void DeclaredEfficiencyRows(InputDataRows& Rows, const QString& Caption, const QString& Make,
                            const QString& Model, double Efficiency, int TestMethod) {
    Rows.value(Caption);
    Rows.value(QStringLiteral("Manufacturer's data"));
    Rows.value(QStringLiteral("Boiler Make : ") + Make);
    Rows.value(QStringLiteral("Boiler Model : ") + Model);
    Rows.value(QStringLiteral("Declared efficiency : ") + InputFixed2(Efficiency));
    Rows.value(QStringLiteral("BS Test Method : ") +
               TableText(TableEntry(SolidFuelApplianceStandards, TestMethod)));
}

FuelGroups FuelGroupOfName(const QString& FuelName) {
    return FuelRecordByFuelID(FuelIDFromName(FuelName, true)).FuelGroup;
}
