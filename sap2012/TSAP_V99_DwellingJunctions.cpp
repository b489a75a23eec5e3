// The thermal-bridge junction list of a SAP 2009/2012 dwelling (string value 2): entries
// separated by "¬", each "code|description|length|psi|source of value|junction type".

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapJunctionLookups.h"

namespace {

const QString kEntrySeparator = QString(QChar(0x00AC));
const QString kFieldSeparator = QStringLiteral("|");

// The junction-table identifier of the junctions that only the SAP 2012 list has.
const QString kSAP2012OnlyJunctionId = QStringLiteral("-1");

// The lodgement code of a source of psi value: 0 gives 2, 1 gives 3, any other 4.
int XMLSourceOfValue(int SourceOfValue) {
    switch (SourceOfValue) {
    case 0:
        return 2;
    case 1:
        return 3;
    default:
        return 4;
    }
}

// The entries of the list up to its first empty one.
QStringList Entries(QString List) {
    QStringList entries;
    for (QString entry = ExtractNextField(List, kEntrySeparator); !entry.isEmpty();
         entry = ExtractNextField(List, kEntrySeparator))
        entries << entry;
    return entries;
}

// One entry split into its fields.
ThermalBridgeJunction SplitJunction(QString Entry) {
    ThermalBridgeJunction junction;
    junction.JunctionID = ExtractNextField(Entry, kFieldSeparator);
    junction.JunctionDescription = ExtractNextField(Entry, kFieldSeparator);
    junction.JunctionLength = ExtractNextFieldAsReal(Entry, kFieldSeparator, false);
    junction.Achived = ExtractNextFieldAsReal(Entry, kFieldSeparator, false);
    junction.SourceOfValue = ExtractNextFieldAsInt(Entry, kFieldSeparator, true);
    junction.JunctionType = ExtractNextFieldAsInt(Entry, kFieldSeparator, true);
    junction.XMLSourceOfValue = XMLSourceOfValue(junction.SourceOfValue);
    return junction;
}

} // namespace

int TSAP_V99_Dwelling::getNumberOfThermalBridges() const {
    return static_cast<int>(Entries(getAS(StringValue::JunctionList)).size());
}

QString TSAP_V99_Dwelling::getNthThermalBridge(int BridgeToGet,
                                               ThermalBridgeJunction& Junction) const {
    QString list = getAS(StringValue::JunctionList);
    QString entry;
    for (int n = 1; n <= BridgeToGet; ++n)
        entry = ExtractNextField(list, kEntrySeparator);
    if (entry.isEmpty()) {
        // The entry does not exist: the outputs read as an empty junction, never as an earlier
        // caller's values.
        Junction = ThermalBridgeJunction{};
        ShowError(QStringLiteral("Error finding junction number %1").arg(BridgeToGet));
        return QString();
    }
    Junction = SplitJunction(entry);
    return Junction.JunctionID;
}

QString TSAP_V99_Dwelling::get992Junctions() const {
    QStringList descriptions;
    for (const QString& entry : Entries(getAS(StringValue::JunctionList))) {
        const ThermalBridgeJunction junction = SplitJunction(entry);
        const JunctionRow* row = FindJunctionRowByCode(junction.JunctionID);
        if (row && row->Id == kSAP2012OnlyJunctionId)
            descriptions << junction.JunctionDescription;
    }
    return descriptions.join(kFieldSeparator);
}
