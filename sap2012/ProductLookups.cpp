/*
 * Copies products out of the loaded database lists into a dwelling, which then owns its record
 * together with the line it was made from. A look-up searches first and touches the dwelling only
 * after a match, through TakeRecord, so a miss returns early with nothing changed. Networks,
 * WWHRS, FGHRS, ventilation units and ducts are searched under the table key for the dwelling's
 * SAP version; heating controls, heat pumps and boilers are searched by index alone. The two
 * ventilation unit look-ups then also copy figures from the new record into plain dwelling fields.
 */
#include "sap2012/ProductLookups.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "sap2012/ProductTablesForVersion.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductLineReader.h"

namespace {

// Fields of a decentralised fan's line (from 1) that hold the six fan-group powers.
constexpr int kKitchenRoomFanField = 16;
constexpr int kOtherRoomFanField = 20;
constexpr int kKitchenDuctFanField = 24;
constexpr int kOtherDuctFanField = 28;
constexpr int kKitchenWallFanField = 32;
constexpr int kOtherWallFanField = 36;

// Shows the look-up's text for a miss when asked to; returns false.
bool Missed(const char* Text, ProductLookupMessages Messages) {
    // The result is false in both modes, so a Quiet caller learns of the miss from the return
    // value alone.
    if (Messages == ProductLookupMessages::Show)
        ShowError(QString::fromUtf8(Text));
    return false;
}

// Replaces Field with a new record from Found's table and line (or under Table, when given) and
// keeps the line in string value StringValueNumber.
template <class Record>
void TakeRecord(std::unique_ptr<Record>& Field, const Record& Found, int StringValueNumber,
                TSAP_V99_Dwelling& Dwelling, const QString& Table = QString()) {
    // Found must not be the record that Field holds: the assignment frees that one, and the next
    // line still reads Found. Without a Table argument the new record goes under Found's own
    // table.
    Field = std::make_unique<Record>(Table.isEmpty() ? Found.TableStr : Table, Found.OriginalStr);
    Dwelling.SetAS(StringValueNumber, Found.OriginalStr.toString());
}

// The reference is to a constant set, so it stays valid, but it does not follow a later change of
// the dwelling's version.
const ProductTables& TablesOf(const TSAP_V99_Dwelling& Dwelling) {
    return ProductTablesForVersion(Dwelling.getSAPVersion());
}

} // namespace

// Network and StringValueNumber must belong to the same system. Nothing here ties them together,
// and a mixed pair would store one network's line as the other's.
bool getComHeatingNetworkFromIndex(std::unique_ptr<TComHeatingNetwork>& Network,
                                   int StringValueNumber, int Index, TSAP_V99_Dwelling& Dwelling,
                                   ProductLookupMessages Messages) {
    const TComHeatingNetwork* found = gProductDatabase.GlobalComHeatingNetworkList.findByIndex(
        Index, QString(TablesOf(Dwelling).HeatNetwork));
    if (!found)
        return Missed("Network not found in \"getComHeatingNetworkFromIndex\"", Messages);
    TakeRecord(Network, *found, StringValueNumber, Dwelling);
    return true;
}

bool getWWHRSystemFromIndex(std::unique_ptr<TWWHR>& System, int StringValueNumber,
                            TSAP_V99_Dwelling& Dwelling, ProductLookupMessages Messages) {
    // The index comes from the record about to be replaced, so it is read before TakeRecord. An
    // empty System searches for index 0.
    const int index = System ? System->Index : 0;
    const TWWHR* found =
        gProductDatabase.GlobalWWHRList.findByIndex(index, QString(TablesOf(Dwelling).WWHRS));
    if (!found)
        return Missed("WWHRS not found in \"getWWHRSystemFromIndex\"", Messages);
    TakeRecord(System, *found, StringValueNumber, Dwelling);
    return true;
}

bool getCentralMEVMVHRFromIndex(int Index, TSAP_V99_Dwelling& Dwelling,
                                ProductLookupMessages Messages) {
    const TCentralMEV_MVHR_2009* found = gProductDatabase.GlobalCentralMEV2009List.findByIndex(
        Index, QString(TablesOf(Dwelling).CentralMEV));
    if (!found)
        return Missed("MEV not found in \"getCentralMEVMVHRFromIndex\"", Messages);
    TakeRecord(Dwelling.zCentralMEV_MVHR_2009, *found, StringValue::CentralMEVLine, Dwelling);
    // Bound only after TakeRecord, which replaces the object the field pointed to.
    const TCentralMEV_MVHR_2009& unit = *Dwelling.zCentralMEV_MVHR_2009;
    // Both figures depend on the number of wet rooms at this moment. MechVentNumberOfWetRooms must
    // be set before the call, and after a change to it the look-up has to run again to refresh
    // them.
    Dwelling.MechVentUnmodifiedSPFFromDB = unit.zgetSPF(Dwelling.MechVentNumberOfWetRooms);
    Dwelling.MechVentUserDefinedEfficiency = unit.getEfficiency(Dwelling.MechVentNumberOfWetRooms);
    return true;
}

bool getMVHRDuctFromIndex(int Index, TSAP_V99_Dwelling& Dwelling, ProductLookupMessages Messages) {
    const TMVHRDuct_2012* found = gProductDatabase.GlobalMVHRDuctList.findByIndex(
        Index, QString(TablesOf(Dwelling).MVHRDuct));
    if (!found)
        return Missed("MVHR duct not found in \"getMVHRDuctFromIndex\"", Messages);
    TakeRecord(Dwelling.MVHRDuct, *found, StringValue::MVHRDuctLine, Dwelling);
    return true;
}

bool getDeCentralMEVFromIndex(int Index, TSAP_V99_Dwelling& Dwelling,
                              ProductLookupMessages Messages) {
    const TDeCentralMEV_2009* found = gProductDatabase.GlobalDeCentralMEV2009List.findByIndex(
        Index, QString(TablesOf(Dwelling).DecentralMEV));
    if (!found)
        return Missed("MEV not found in \"getDeCentralMEVFromIndex\"", Messages);
    TakeRecord(Dwelling.DeCentralMEV_2009, *found, StringValue::DecentralMEVLine, Dwelling);
    // Refers to the line inside the dwelling's new record, so it is taken after the replacement
    // and holds until the record is next replaced.
    const ProductLine& line = Dwelling.DeCentralMEV_2009->OriginalStr;
    const auto field = [&line](int N) { return LineFieldAsReal(line, N); };
    // These are copies: running the look-up again overwrites whatever the six fields held,
    // including values entered by hand.
    Dwelling.Kit_Room_SPF = field(kKitchenRoomFanField);
    Dwelling.Other_Room_SPF = field(kOtherRoomFanField);
    Dwelling.Kit_Duct_SPF = field(kKitchenDuctFanField);
    Dwelling.Other_Duct_SPF = field(kOtherDuctFanField);
    Dwelling.Kit_Wall_SPF = field(kKitchenWallFanField);
    Dwelling.Other_Wall_SPF = field(kOtherWallFanField);
    return true;
}

bool getTTZCorCompensatingSystemFromIndex(std::unique_ptr<THeatingControl>& Control,
                                          int StringValueNumber, int Index,
                                          TSAP_V99_Dwelling& Dwelling,
                                          ProductLookupMessages Messages) {
    // No table is given, so the first control with this index wins, whichever table it is in.
    const THeatingControl* found = gProductDatabase.GlobalHeatingControlList.findByIndex(Index);
    if (!found)
        return Missed("Heating control not found in \"getTTZCorCompensatingSystemFromIndex\"",
                      Messages);
    // The new record is filed under the version's heating control table even when the match came
    // from another one; the line itself is kept unchanged.
    TakeRecord(Control, *found, StringValueNumber, Dwelling,
               QString(TablesOf(Dwelling).HeatingControl));
    return true;
}

// A dwelling has one FGHRS record, so the field and its string value are fixed here, unlike the
// WWHRS look-up, where the caller picks the pair.
bool getFGRHFromIndex(int Index, TSAP_V99_Dwelling& Dwelling, ProductLookupMessages Messages) {
    const TFGHR* found =
        gProductDatabase.GlobalFGHRList.findByIndex(Index, QString(TablesOf(Dwelling).FGHRS));
    if (!found)
        return Missed("FGRH not found in \"getFGRHFromIndex\"", Messages);
    TakeRecord(Dwelling.FGHRSystem, *found, StringValue::FGHRSLine, Dwelling);
    return true;
}

// The result reads the other way round from the bool look-ups: a hit is 0, which tests false, and
// a miss is -1, which tests true.
int getHeatPumpFromIndex(int Index, TSAP_V99_Dwelling& Dwelling) {
    const THeatPump2009* found = gProductDatabase.GlobalHeatPump2009List.findByIndex(Index);
    if (!found)
        return -1;
    SetHeatPumpRecord(*found, Dwelling);
    return 0;
}

void SetHeatPumpRecord(const THeatPump2009& Found, TSAP_V99_Dwelling& Dwelling) {
    TakeRecord(Dwelling.HeatPump2009, Found, StringValue::HeatPumpLine, Dwelling);
}

void SetBoilerRecord(const TBoiler2009& Found, TSAP_V99_Dwelling& Dwelling) {
    TakeRecord(Dwelling.Boiler, Found, StringValue::BoilerLine, Dwelling);
    // The boiler search is not limited to the version's table, so the line alone would not tell
    // which table to use. A record is built from a table and a line, and both have to be stored to
    // build it again.
    Dwelling.SetAS(StringValue::BoilerTableHeader, Found.TableStr);
}

int getBoilerFromIndex(int Index, TSAP_V99_Dwelling& Dwelling) {
    const TBoiler2009* found = FindBoilerByIndex(Index);
    if (!found)
        return -1;
    SetBoilerRecord(*found, Dwelling);
    return 0;
}

// The list owns the record, so the pointer must not be deleted. SetBoilerRecord gives a dwelling a
// record of its own.
const TBoiler2009* FindBoilerByIndex(int Index) {
    return gProductDatabase.GlobalBoiler2009List.findByIndex(Index);
}
