// Copying one SAP 2009/2012 dwelling into another.

#include "sap2012/ProductTablesForVersion.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

namespace {

// A new record of the table from a stored record line.
template <class Record> std::unique_ptr<Record> RecordFromLine(QLatin1String Table, QString Line) {
    return std::make_unique<Record>(QString(Table), std::move(Line));
}

} // namespace

void TSAP_V99_Dwelling::Clone(const TSAP_V99_Dwelling& DwellingToCloneFrom, bool FullClone) {
    const TSAP_V99_Dwelling& source = DwellingToCloneFrom;
    if (&source == this)
        return;
    TSAP_V98_Dwelling::Clone(source, FullClone);
    DeclaredSEDBUKBoilerIsCondensing = source.DeclaredSEDBUKBoilerIsCondensing;

    const double ownFourthStorey = getAR(RealValue::FourthStoreyFloorArea);
    WorksheetValueStore::operator=(source);
    // A copy that is not full keeps this dwelling's own fourth storey (reading 0 it needs no
    // element of its own).
    if (!FullClone && (ownFourthStorey != 0 || A_R.size() > RealValue::FourthStoreyFloorArea))
        SetAR(RealValue::FourthStoreyFloorArea, ownFourthStorey);

    RecreateProductRecords(source.Boiler ? source.Boiler->TableStr : QString());

    const bool ownsSecondMainHeating = V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes ||
                                       V98SAPType == V98SAPTypes::StandardCase_V98SAPTypes;
    if (ownsSecondMainHeating && SecondMainHeatingSAP_V99_Dwelling &&
        source.SecondMainHeatingSAP_V99_Dwelling)
        SecondMainHeatingSAP_V99_Dwelling->Clone(*source.SecondMainHeatingSAP_V99_Dwelling, true);
}

void TSAP_V99_Dwelling::RecreateProductRecords(const QString& SourceBoilerTable) {
    const ProductTables& tables = ProductTablesForVersion(getSAPVersion());

    // Without a stored boiler line there is no boiler record, whatever this dwelling had before.
    const QString boilerLine = getAS(StringValue::BoilerLine);
    if (boilerLine.isEmpty()) {
        Boiler.reset();
    } else {
        const QString table =
            SourceBoilerTable.isEmpty() ? QString(tables.Boiler) : SourceBoilerTable;
        Boiler = std::make_unique<TBoiler2009>(table, boilerLine);
        SetAS(StringValue::BoilerTableHeader, table);
    }

    WWHRSystem1 = RecordFromLine<TWWHR>(tables.WWHRS, getAS(StringValue::WWHRS1Line));
    WWHRSystem2 = RecordFromLine<TWWHR>(tables.WWHRS, getAS(StringValue::WWHRS2Line));
    FGHRSystem = RecordFromLine<TFGHR>(tables.FGHRS, getAS(StringValue::FGHRSLine));
    TTZCHeatingControl =
        RecordFromLine<THeatingControl>(tables.HeatingControl, getAS(StringValue::TTZCLine));
    CompensatingHeatingControl =
        RecordFromLine<THeatingControl>(tables.HeatingControl, getAS(StringValue::CompensatorLine));
    DHWOnlyHeatNetwork = RecordFromLine<TComHeatingNetwork>(
        tables.HeatNetwork, getAS(StringValue::DHWOnlyHeatNetworkLine));
    HeatNetwork =
        RecordFromLine<TComHeatingNetwork>(tables.HeatNetwork, getAS(StringValue::HeatNetworkLine));
    zCentralMEV_MVHR_2009 = RecordFromLine<TCentralMEV_MVHR_2009>(
        tables.CentralMEV, getAS(StringValue::CentralMEVLine));
    MVHRDuct = RecordFromLine<TMVHRDuct_2012>(tables.MVHRDuct, getAS(StringValue::MVHRDuctLine));
    DeCentralMEV_2009 = RecordFromLine<TDeCentralMEV_2009>(tables.DecentralMEV,
                                                           getAS(StringValue::DecentralMEVLine));

    const QString heatPumpLine = getAS(StringValue::HeatPumpLine);
    if (heatPumpLine.isEmpty())
        HeatPump2009.reset();
    else
        HeatPump2009 = RecordFromLine<THeatPump2009>(tables.HeatPump, heatPumpLine);
}
