#include "sap2012/projectfile/Sap2012DwellingSection.h"

#include "sap2005/projectfile/Sap2005DwellingSection.h"
#include "sap2012/ProductTablesForVersion.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/projectfile/StoredListConversions.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <memory>

namespace {

// The first file version that holds the value store.
constexpr int kValueStoreFrom = 27;

// The marker lines around each array of the store; written, never compared when reading.
const QString kRealsMarker = QStringLiteral("Size A_R");
const QString kIntegersMarker = QStringLiteral("Size A_I");
const QString kStringsMarker = QStringLiteral("Size A_S");
const QString kBooleansMarker = QStringLiteral("Size A_B");
const QString kRowsMarker = QStringLiteral("Size A_13");

// One array of the store: its marker line, the count, the values, the end line. Each value is
// read and appended in turn, so a count beyond the lines in the file stops at the file's end
// without reserving room for it.
template <class Value, class ReadOne>
void ReadArray(ProjectFileReader& File, std::vector<Value>& Values, ReadOne readOne) {
    File.readString();
    const int count = File.readCount();
    Values.clear();
    for (int i = 0; i < count && !File.failed(); ++i)
        Values.push_back(readOne());
    File.readString();
}

template <class Values, class WriteOne>
void WriteArray(ProjectFileWriter& File, const QString& Marker, const Values& values,
                WriteOne writeOne) {
    File.writeString(Marker);
    File.writeInteger(static_cast<int>(values.size()));
    for (const auto& value : values)
        writeOne(value);
    File.writeString(QStringLiteral("End ") + Marker);
}

// The value store as the file holds it; an empty store for files before it.
void ReadValueStore(ProjectFileReader& File, WorksheetValueStore& Store) {
    if (!File.from(kValueStoreFrom)) {
        Store = WorksheetValueStore();
        return;
    }
    ReadArray(File, Store.A_R, [&] { return File.readReal(); });
    ReadArray(File, Store.A_I, [&] { return static_cast<std::int32_t>(File.readInteger()); });
    ReadArray(File, Store.A_S, [&] { return File.readString(); });
    ReadArray(File, Store.A_B, [&] { return File.readBoolean(); });
    ReadArray(File, Store.A_13, [&] {
        WorksheetValueStore::Row13 row{};
        for (double& value : row)
            value = File.readReal();
        return row;
    });
}

void WriteValueStore(ProjectFileWriter& File, const WorksheetValueStore& Store) {
    WriteArray(File, kRealsMarker, Store.A_R, [&](double v) { File.writeReal(v); });
    WriteArray(File, kIntegersMarker, Store.A_I, [&](std::int32_t v) { File.writeInteger(v); });
    WriteArray(File, kStringsMarker, Store.A_S, [&](const QString& v) { File.writeString(v); });
    WriteArray(File, kBooleansMarker, Store.A_B, [&](bool v) { File.writeBoolean(v); });
    WriteArray(File, kRowsMarker, Store.A_13, [&](const WorksheetValueStore::Row13& row) {
        for (double v : row)
            File.writeReal(v);
    });
}

// The record of a stored line, replacing the one the dwelling had; a dwelling keeps what it has
// when no line is stored.
template <class Record>
void RecordOfLine(std::unique_ptr<Record>& Field, QLatin1String Header, const QString& Line) {
    if (Line.isEmpty())
        return;
    Field.reset();
    Field = std::make_unique<Record>(QString(Header), Line);
}

// The product records made from the lines of the value store, with the table headers of the
// dwelling's version. The heat generator's header is string value 9, filled with the version's
// first table when empty; the heating controls keep the flue-gas table's header, which only
// labels them.
void MakeRecordsFromStore(TSAP_V99_Dwelling& d) {
    const ProductTables& tables = ProductTablesForVersion(d.getSAPVersion());
    const QString boilerLine = d.getAS(StringValue::BoilerLine);
    if (!boilerLine.isEmpty()) {
        if (d.getAS(StringValue::BoilerTableHeader).isEmpty())
            d.SetAS(StringValue::BoilerTableHeader, QString(tables.Boiler));
        d.Boiler.reset();
        d.Boiler =
            std::make_unique<TBoiler2009>(d.getAS(StringValue::BoilerTableHeader), boilerLine);
    }
    RecordOfLine(d.WWHRSystem1, tables.WWHRS, d.getAS(StringValue::WWHRS1Line));
    RecordOfLine(d.WWHRSystem2, tables.WWHRS, d.getAS(StringValue::WWHRS2Line));
    RecordOfLine(d.FGHRSystem, tables.FGHRS, d.getAS(StringValue::FGHRSLine));
    RecordOfLine(d.TTZCHeatingControl, tables.FGHRS, d.getAS(StringValue::TTZCLine));
    RecordOfLine(d.CompensatingHeatingControl, tables.FGHRS, d.getAS(StringValue::CompensatorLine));
    RecordOfLine(d.zCentralMEV_MVHR_2009, tables.CentralMEV, d.getAS(StringValue::CentralMEVLine));
    RecordOfLine(d.MVHRDuct, tables.MVHRDuct, d.getAS(StringValue::MVHRDuctLine));
    RecordOfLine(d.DeCentralMEV_2009, tables.DecentralMEV, d.getAS(StringValue::DecentralMEVLine));
    RecordOfLine(d.HeatPump2009, tables.HeatPump, d.getAS(StringValue::HeatPumpLine));
    RecordOfLine(d.DHWOnlyHeatNetwork, tables.HeatNetwork,
                 d.getAS(StringValue::DHWOnlyHeatNetworkLine));
    RecordOfLine(d.HeatNetwork, tables.HeatNetwork, d.getAS(StringValue::HeatNetworkLine));
}

// One dwelling's SAP 2005 section and value store, with what the reader makes of them.
bool ReadOneDwelling(ProjectFileReader& File, TSAP_V99_Dwelling& d) {
    if (!ReadSap2005DwellingSection(File, d))
        return false;
    ReadValueStore(File, d);
    if (File.failed())
        return false;
    MakeRecordsFromStore(d);
    ConvertJunctionIdsToCodes(d);
    CompleteSap2012HeatSources(d);
    d.SAP_981 = true;
    // Cleared where the store holds it; a shorter store reads it false already and is not grown.
    if (d.A_B.size() > BoolValue::UnusedClearedByReader)
        d.SetAB(BoolValue::UnusedClearedByReader, false);
    return true;
}

void WriteOneDwelling(ProjectFileWriter& File, const TSAP_V99_Dwelling& d) {
    WriteSap2005DwellingSection(File, d);
    WriteValueStore(File, d);
}

} // namespace

bool ReadSap2012DwellingSection(ProjectFileReader& File, TSAP_V99_Dwelling& Dwelling) {
    if (!ReadOneDwelling(File, Dwelling))
        return false;
    if (!Dwelling.getAB(BoolValue::TwoMainHeatingSystems))
        return true;
    // Only an actual dwelling and a standard case own one; any other reads it into a dwelling
    // of its own that is then dropped, so the lines after it stay in place.
    std::unique_ptr<TSAP_V99_Dwelling> spare;
    TSAP_V99_Dwelling* second = Dwelling.SecondMainHeatingSAP_V99_Dwelling.get();
    if (!second) {
        spare = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::SecondMainHeating_V98SAPTypes);
        second = spare.get();
    }
    return ReadOneDwelling(File, *second);
}

void WriteSap2012DwellingSection(ProjectFileWriter& File, const TSAP_V99_Dwelling& Dwelling) {
    WriteOneDwelling(File, Dwelling);
    if (!Dwelling.getAB(BoolValue::TwoMainHeatingSystems))
        return;
    // The reader expects the second section whenever Boolean value 3 is true: a dwelling without
    // its own second-main-heating dwelling writes a new one's.
    if (const TSAP_V99_Dwelling* second = Dwelling.SecondMainHeatingSAP_V99_Dwelling.get()) {
        WriteOneDwelling(File, *second);
        return;
    }
    const TSAP_V99_Dwelling blank(V98SAPTypes::SecondMainHeating_V98SAPTypes);
    WriteOneDwelling(File, blank);
}
