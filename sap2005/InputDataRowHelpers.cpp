/*
 * Builds the text rows of the dwelling input report, each value joined to its caption and put in
 * the second column through InputDataRows. The row builders read the dwelling without changing it
 * and append in the order they run, so the order of the statements is the order on the page. Codes
 * become words by table look-up, where an index outside its table gives an empty text after the
 * caption instead of dropping the row. The small formatters keep numbers and yes/no flags uniform
 * across the rows.
 */
#include "sap2005/InputDataRowHelpers.h"

#include "core/text/NumberFormat.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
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

// The names start one place before the codes, so 1 is added: -1 reads entry 0, 0 reads entry 1 and
// 3 reads entry 4.
QString CollectorOvershadingName(int Overshading) {
    return TableText(TableEntry(CollectorOvershadingNames, Overshading + 1));
}

QString SmokeStatement(const NamedFuel& Fuel, int SmokelessArea) {
    QString statement = SmokeControlStatement(Fuel, true, SmokelessArea);
    // A statement of spaces only counts as none, so that the reminder is never appended to a blank
    // text.
    if (statement.trimmed().isEmpty())
        return QString();
    // Setting 0 means that the area is not known, so the statement becomes conditional; any other
    // value leaves it as the look-up gave it.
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
    // TestMethod is an index into the standards table; outside it the row still appears, with
    // nothing after the caption.
    Rows.value(QStringLiteral("BS Test Method : ") +
               TableText(TableEntry(SolidFuelApplianceStandards, TestMethod)));
}

void HotWaterStoreRows(InputDataRows& rows, const TSAP_V98_Dwelling& D,
                       V98FuelIDs HotWaterOnlyBoilerFuel) {
    rows.value(QStringLiteral("Cylinder volume : ") +
               InputFixed2(D.TankVolumeRealToUseInCalculation));
    rows.value(QStringLiteral("Insulation type : ") +
               TableText(TableEntry(kInputJacketNames, D.HotWaterTankInsulationType)));
    rows.value(QStringLiteral("Insulation thickness : ") +
               InputFixed2(D.HotWaterTankInsulationThickness));
    // The switch has no default: a heater value outside its cases leaves this text empty, and the
    // row is printed with its caption alone.
    QString heater;
    switch (D.TankHeater) {
    case HotWaterHeatings::id_SingleElecImmersion:
        heater = QStringLiteral("Single electric immersion heater");
        break;
    case HotWaterHeatings::id_DualElecImmersion:
        heater = QStringLiteral("Dual electric immersion heater");
        break;
    case HotWaterHeatings::id_BoilerFeedz:
        heater = QStringLiteral("Boiler feed");
        break;
    case HotWaterHeatings::id_HotWaterOnlyBoiler:
        // The only case that uses HotWaterOnlyBoilerFuel; for the other heaters the caller's fuel
        // has no effect on the rows.
        heater = TableText(TableEntry(HotWaterBoilerNames, D.HotWaterOnlyBoiler_id)) +
                 QStringLiteral(" Fuel : ") + FuelRecordByFuelID(HotWaterOnlyBoilerFuel).FuelName;
        break;
    case HotWaterHeatings::id_UndefinedHotWaterHeating:
        heater = QStringLiteral("n/a");
        break;
    }
    rows.value(QStringLiteral("Cylinder heater : ") + heater);
    if (D.TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
        D.TankHeater == HotWaterHeatings::id_DualElecImmersion)
        rows.value(QStringLiteral("Off peak electricity immersion heaters: ") +
                   InputYesNo(D.OffPeakElecImmers));
    // The two questions are tested separately, so a boiler feed can give both rows, one or
    // neither, depending on the main heating system.
    if (D.TankHeater == HotWaterHeatings::id_BoilerFeedz) {
        if (AllowsSummerImmersion(D.GlobalPrimeHeatingSystem))
            rows.value(QStringLiteral("Summer immersion heater: ") +
                       InputYesNo(D.SummerImmersionHeater));
        if (D.isHeatPump())
            rows.value(QStringLiteral("Supplemented by immersion heater: ") +
                       InputYesNo(D.HeatPumpSupplementedByImmersion));
    }
    rows.value(QStringLiteral("Cylinder in heated space: ") + InputYesNo(D.CylinderInHeatedSpace));
    rows.value(QStringLiteral("Insulated primary: ") + InputYesNo(D.InsulatedPrimary));
    rows.value(QStringLiteral("Cylinder thermostat: ") + InputYesNo(D.zCylinderStat));
    rows.value(QStringLiteral("Separate timer for domestic hot water: ") +
               InputYesNo(D.SeperateTimerForDHW));
    // Both flags test the same field, so at most one is true. They follow the hot water source and
    // not the cylinder heater chosen above.
    const bool thermalStore =
        D.HotWaterSource == HotWaterSources::id_HotWaterBoilerWithThermalStore;
    const bool cpsu = D.HotWaterSource == HotWaterSources::id_HotWaterCPSU;
    if (thermalStore) {
        rows.value(QStringLiteral("Thermal store type: ") +
                   TableText(TableEntry(kInputThermalStoreNames, D.ThermalStoreType)));
        // Any coupling other than close coupled is reported as no, an undefined one included.
        rows.value(QStringLiteral("Thermal Store close coupled: ") +
                   InputYesNo(D.ThermalStoreCoupling ==
                              ThermalStoreCouplings::id_CloseCoupledThermalStore));
    }
    if (cpsu) {
        // Shown without padding to two decimals, unlike the cylinder volume: 85 prints as 85 and
        // not as 85.00.
        rows.value(QStringLiteral("CPSU Winter operating temperature: ") +
                   QString::number(D.CPSUOpTemp));
        rows.value(QStringLiteral("CPSU Cylinder size: ") + QString::number(D.CPSUCylSize));
    }
    // These two fields serve both kinds of store, so their rows come after the rows of either
    // kind.
    if (thermalStore || cpsu) {
        rows.value(QStringLiteral("Thermal store or CPSU has seperate timer for heating store: ") +
                   InputYesNo(D.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore));
        rows.value(QStringLiteral("CPSU/Thermal store in airing cupboard: ") +
                   InputYesNo(D.ThermalStoreOrCPSUInAiringCupboard));
    }
}

void FlueAndRangeCookerRows(InputDataRows& rows, const TSAP_V98_Dwelling& D) {
    QString flue = TableText(TableEntry(kInputFlueNames, D.zFlueTypeV98));
    // The fan is a separate flag, so the suffix can follow any flue name: Room sealed becomes
    // "Room sealed - Fanned".
    if (D.SEDBUKFannedFlue)
        flue += QStringLiteral(" - Fanned");
    rows.value(QStringLiteral("Flue : ") + flue);
    rows.value(QStringLiteral("Draught : ") +
               TableText(TableEntry(kInputDraughtNames, D.DraughtTypeV98)));
    // -1 marks a boiler that is not a range cooker; 0 already counts as one and prints both rows.
    if (D.RangeCookerAdj > -1) {
        rows.value(QStringLiteral("Range cooker emission factor : ") +
                   InputFixed2(D.RangeCookerEmissionFactor));
        rows.value(QStringLiteral("Range cooker heat transfer to water : ") +
                   InputFixed2(D.RangeCookerHeatTransferToWater));
    }
}
