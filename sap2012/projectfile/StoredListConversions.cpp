/*
 * Brings two lists that a dwelling keeps as delimited text into the form used now. Both functions
 * split a string value at the "¬" character, rewrite fields inside the entries and store the
 * result back on the same dwelling. A Boolean value keeps the junction conversion from running
 * twice. The heat source completion has no such flag, because filling an entry again from the same
 * dwelling values gives the same text.
 */
#include "sap2012/projectfile/StoredListConversions.h"

#include "core/text/NumberFormat.h"
#include "core/text/StringList.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapJunctionLookups.h"

namespace {

const QString kEntrySeparator = QString(QChar(0x00AC));
const QString kFieldSeparator = QStringLiteral("|");

// The fuel of a heat source whose factors the dwelling gives (field 5).
constexpr int kSpecialFuel = 52;
// The fields of a heat source that the completion fills, numbered from 1.
constexpr int kEmissionFactorField = 6;
constexpr int kPrimaryFactorField = 7;
constexpr int kSpecialFuelNameField = 8;

// The entry with its identifier (field 1) replaced by the junction code.
QString WithJunctionCode(const QString& Entry) {
    // An entry without a bar is all identifier. Otherwise the bar stays with the tail: "12|0.05"
    // splits into "12" and "|0.05", so the fields after the code keep their places.
    const qsizetype bar = Entry.indexOf(kFieldSeparator);
    const QString id = bar < 0 ? Entry : Entry.left(bar);
    return JunctionCodeById(id) + (bar < 0 ? QString() : Entry.mid(bar));
}

// The heat source completed from the dwelling's special fuel; unchanged when it needs nothing.
QString CompletedHeatSource(const QString& Entry, const TSAP_V99_Dwelling& d) {
    // A name or a non-zero emission factor already in the entry counts as its own data, and either
    // one keeps the dwelling's values out.
    if (HeatSourceFuel(Entry) != kSpecialFuel ||
        !HeatSourceSpecialFuelName(Entry).trimmed().isEmpty() ||
        HeatSourceSpecialFuelEmissionFactor(Entry) != 0)
        return Entry;
    QStringList fields = Entry.split(kFieldSeparator);
    // Entries may hold fewer than eight fields. Padding keeps the three indexed writes below in
    // range: an entry of five fields gains three empty ones.
    while (fields.size() < kSpecialFuelNameField)
        fields << QString();
    fields[kSpecialFuelNameField - 1] = d.getAS(StringValue::CommunitySpecialFuelName);
    fields[kEmissionFactorField - 1] =
        FormatFixed(d.getAR(RealValue::CommunitySpecialFuelEmissionFactor), 4);
    fields[kPrimaryFactorField - 1] =
        FormatFixed(d.getAR(RealValue::CommunitySpecialFuelPrimaryFactor), 4);
    return fields.join(kFieldSeparator);
}

} // namespace

void ConvertJunctionIdsToCodes(TSAP_V99_Dwelling& Dwelling) {
    // On a second run the codes would be looked up as if they were row identifiers.
    if (Dwelling.getAB(BoolValue::JunctionsInListForm))
        return;
    const QStringList entries =
        Dwelling.getAS(StringValue::JunctionList).split(kEntrySeparator, Qt::SkipEmptyParts);
    // Sorted as every list of the program sorts its keys.
    StringList<> sorted(true, StringListDuplicates::Accept);
    std::vector<StringList<>::BulkEntry> converted;
    converted.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& entry : entries)
        converted.push_back({WithJunctionCode(entry), nullptr});
    sorted.addAll(std::move(converted));
    QString list;
    // The last entry gets a separator too. SkipEmptyParts drops the empty tail this leaves when
    // the list is split again.
    for (const QString& entry : sorted.keys())
        list += entry + kEntrySeparator;
    Dwelling.SetAS(StringValue::JunctionList, list);
    Dwelling.SetAB(BoolValue::JunctionsInListForm, true);
}

void CompleteSap2012HeatSources(TSAP_V99_Dwelling& Dwelling) {
    if (!IsSap2012OrLater(Dwelling.getAI(IntValue::SAPVersion)) ||
        Dwelling.getAS(StringValue::CommunitySpecialFuelName).isEmpty() ||
        Dwelling.getAR(RealValue::CommunitySpecialFuelEmissionFactor) == 0)
        return;
    QStringList entries =
        Dwelling.getAS(StringValue::HeatNetworkSources).split(kEntrySeparator, Qt::SkipEmptyParts);
    bool changed = false;
    // The loop works on references, so each completed entry replaces the old one in the list that
    // is joined below.
    for (QString& entry : entries) {
        const QString completed = CompletedHeatSource(entry, Dwelling);
        changed = changed || completed != entry;
        entry = completed;
    }
    if (changed)
        Dwelling.SetAS(StringValue::HeatNetworkSources, entries.join(kEntrySeparator));
}
