// Copying one SAP 2009/2012 dwelling into another.

#include "sap2012/ProductTablesForVersion.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

namespace {

// Slot holds the record of the table read from a stored record line. A record is read from its
// table and line alone, so the one in place stays when it was read from the same ones: a
// sub-dwelling copied from its actual dwelling for every run reads its records once.
template <class Record, class Table>
void KeepOrReadRecord(std::unique_ptr<Record>& Slot, const Table& TableKey, const QString& Line) {
    if (Slot && Slot->TableStr == TableKey && Slot->OriginalStr == Line)
        return;
    Slot = std::make_unique<Record>(QString(TableKey), Line);
}

} // namespace

void TSAP_V99_Dwelling::Clone(const TSAP_V99_Dwelling& DwellingToCloneFrom, bool FullClone) {
    CopyFromV99(DwellingToCloneFrom, FullClone ? ElementCopy::Append : ElementCopy::None);
}

void TSAP_V99_Dwelling::CloneReplacingElements(const TSAP_V99_Dwelling& Source) {
    CopyFromV99(Source, ElementCopy::Replace);
}

void TSAP_V99_Dwelling::CopyFromV99(const TSAP_V99_Dwelling& Source, ElementCopy Elements) {
    const TSAP_V99_Dwelling& source = Source;
    if (&source == this)
        return;
    const bool FullClone = Elements != ElementCopy::None;
    CopyFrom(source, Elements);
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
    if (!ownsSecondMainHeating || !source.SecondMainHeatingSAP_V99_Dwelling)
        return;
    // A source that has not made its own is as a new one: so is this dwelling's, made anew when
    // it is next needed.
    if (source.SecondMainHeatingSAP_V99_Dwelling.made())
        SecondMainHeatingSAP_V99_Dwelling->Clone(*source.SecondMainHeatingSAP_V99_Dwelling, true);
    else
        SecondMainHeatingSAP_V99_Dwelling.reset();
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
        KeepOrReadRecord(Boiler, table, boilerLine);
        SetAS(StringValue::BoilerTableHeader, table);
    }

    KeepOrReadRecord(WWHRSystem1, tables.WWHRS, getAS(StringValue::WWHRS1Line));
    KeepOrReadRecord(WWHRSystem2, tables.WWHRS, getAS(StringValue::WWHRS2Line));
    KeepOrReadRecord(FGHRSystem, tables.FGHRS, getAS(StringValue::FGHRSLine));
    KeepOrReadRecord(TTZCHeatingControl, tables.HeatingControl, getAS(StringValue::TTZCLine));
    KeepOrReadRecord(CompensatingHeatingControl, tables.HeatingControl,
                     getAS(StringValue::CompensatorLine));
    KeepOrReadRecord(DHWOnlyHeatNetwork, tables.HeatNetwork,
                     getAS(StringValue::DHWOnlyHeatNetworkLine));
    KeepOrReadRecord(HeatNetwork, tables.HeatNetwork, getAS(StringValue::HeatNetworkLine));
    KeepOrReadRecord(zCentralMEV_MVHR_2009, tables.CentralMEV, getAS(StringValue::CentralMEVLine));
    KeepOrReadRecord(MVHRDuct, tables.MVHRDuct, getAS(StringValue::MVHRDuctLine));
    KeepOrReadRecord(DeCentralMEV_2009, tables.DecentralMEV, getAS(StringValue::DecentralMEVLine));

    const QString heatPumpLine = getAS(StringValue::HeatPumpLine);
    if (heatPumpLine.isEmpty())
        HeatPump2009.reset();
    else
        KeepOrReadRecord(HeatPump2009, tables.HeatPump, heatPumpLine);
}
