/*
 * Converts thermal junction entries between records and text, and builds the lists offered for
 * them. An entry is six fields joined by a bar, and the dwelling keeps all its entries in one
 * string, each closed by its own separator. LoadJunctionEntries and StoreJunctionEntries handle
 * that string, while JunctionEntryText and ParseJunctionEntry handle a single entry. The default
 * entries and those derived from a dwelling's openings are produced in the same text form.
 */
#include "sapui/thermalbridges/JunctionEntries.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <array>

namespace {

// Neither separator may occur inside a code or description, since nothing escapes them and the
// fields would shift on reading.
const QString kEntrySeparator = QString(QChar(0x00AC));
constexpr QStringView kFieldSeparator = u"|";

// Junctions 1 to 27 meet an external wall, 28 to 46 a party wall or lie within a roof.
constexpr int kLastExternalWallJunction = 27;
constexpr int kJunctionCount = 46;

// The junctions only the SAP 2012 list has carry the id -1; a version below 9.92 offers none.
constexpr double kFirstVersionWithSAP2012Junctions = 9.92;
// Puts the effective limit at 9.9199, so a version held as 9.9199999 still counts as 9.92 while
// 9.91 does not.
constexpr double kVersionTolerance = 0.0001;

// Fields are counted from 1, so the code is field 1 and the origin field 6.
QString Field(const QString& Text, int N) {
    return GetDelimitedField(Text, kFieldSeparator, N);
}

// An entry of the import, psi the table psi of its code.
QString ImportedEntry(const QString& Code, const QString& Description, double Length) {
    // Imported entries take the psi lookup with 1 and are marked accredited; the default entries
    // use 2 and the default source. Keep each lookup and source paired.
    return JunctionEntryText({Code, Description, Length, JunctionPsiByCode(Code, 1),
                              AccreditedSource, kImportedJunction});
}

} // namespace

// The order here must match the field numbers in ParseJunctionEntry. Length and psi keep four
// decimals, so a length of 2.5 is written as 2.5000.
QString JunctionEntryText(const JunctionEntry& Entry) {
    return QStringList{Entry.Code,
                       Entry.Description,
                       FormatFixed(Entry.Length, 4),
                       FormatFixed(Entry.Psi, 4),
                       QString::number(Entry.Source),
                       QString::number(Entry.Origin)}
        .join(kFieldSeparator);
}

JunctionEntry ParseJunctionEntry(const QString& Text) {
    JunctionEntry entry;
    entry.Code = Field(Text, 1);
    entry.Description = Field(Text, 2);
    entry.Length = GetDelimitedFieldAsReal(Text, kFieldSeparator, 3);
    entry.Psi = GetDelimitedFieldAsReal(Text, kFieldSeparator, 4);
    entry.Source = StrToIntDefault(Field(Text, 5), false);
    entry.Origin = StrToIntDefault(Field(Text, 6), false);
    return entry;
}

QString JunctionSourceTag(int Source) {
    switch (Source) {
    case TableK1Source:
        return QStringLiteral("[T]");
    case AccreditedSource:
        return QStringLiteral("[A]");
    case NotAccreditedSource:
        return QStringLiteral("[N]");
    case DefaultSource:
        return QStringLiteral("[D]");
    default:
        return QStringLiteral("[?]");
    }
}

QStringList DefaultJunctionEntries() {
    QStringList entries;
    for (int n = 1; n <= kJunctionCount; ++n) {
        const QString code = JunctionCodeByIndex(n);
        if (!IsSelectableJunctionCode(code))
            continue;
        // The code doubles as the description, and the length starts at 0 for the user to fill in.
        entries << JunctionEntryText({code, code, 0, JunctionPsiByCode(code, 2), DefaultSource, 0});
    }
    return entries;
}

QStringList LoadJunctionEntries(const TSAP_V99_Dwelling& Dwelling) {
    QString stored = Dwelling.getAS(StringValue::JunctionList);
    // A blank list normally means the defaults, but when the junctions come from the HTB
    // calculator it is taken as truly empty.
    if (stored.trimmed().isEmpty() && !Dwelling.getAB(BoolValue::JunctionsFromHtbCalculator))
        return DefaultJunctionEntries();
    QStringList entries;
    // Each call takes one entry off the front of stored, and the first empty one ends the loop. An
    // empty entry in the middle would therefore cut off the rest.
    for (QString entry = ExtractNextField(stored, kEntrySeparator); !entry.isEmpty();
         entry = ExtractNextField(stored, kEntrySeparator))
        entries << entry;
    return entries;
}

// The separator follows the last entry too. An empty list is stored as an empty string, which
// loads as the defaults unless the calculator flag is set.
void StoreJunctionEntries(TSAP_V99_Dwelling& Dwelling, const QStringList& Entries) {
    QString stored;
    for (const QString& entry : Entries)
        stored += entry + kEntrySeparator;
    Dwelling.SetAS(StringValue::JunctionList, stored);
}

QStringList JunctionTypeItems(double SAPVersion) {
    const bool sap2012Junctions =
        SAPVersion >= kFirstVersionWithSAP2012Junctions - kVersionTolerance;
    QStringList items{QStringLiteral("-1|Junctions with an external wall")};
    for (int n = 1; n <= kJunctionCount; ++n) {
        // Tested before the skips below, so the heading appears even if junction 28 itself is not
        // offered.
        if (n == kLastExternalWallJunction + 1)
            items << QStringLiteral("-1|Junctions with a party wall \u00B3");
        const QString code = JunctionCodeByIndex(n);
        if (!IsSelectableJunctionCode(code))
            continue;
        if (!sap2012Junctions && JunctionIdByIndex(n) == -1)
            continue;
        items << code + QLatin1Char('|') + JunctionDescriptionByCode(code);
    }
    return items;
}

QString LintelCodeOfItem(int Item) {
    // Any item other than 0, including -1 for no selection, gives E2.
    return Item == 0 ? QStringLiteral("E1") : QStringLiteral("E2");
}

QStringList OpeningJunctionEntries(const TSAP_V99_Dwelling& Dwelling, const QString& LintelCode,
                                   bool Combine) {
    QStringList entries;
    double widths = 0;
    double heights = 0;
    const ElementList* elements = Dwelling.ElementCollection.get();
    for (int e = 0; elements && e < elements->count(); ++e) {
        const TElement* element = elements->object(e);
        if (!element || !element->GlassCollection)
            continue;
        for (int g = 0; g < element->GlassCollection->count(); ++g) {
            const TGlassElementV98* opening = element->GlassCollection->object(g)->v98();
            if (!opening)
                continue;
            const double width = opening->getmmWindowWidth(false) / 1000.0;
            const double jambs = 2.0 * opening->getmmWindowHeight(false) / 1000.0;
            if (Combine) {
                widths += width;
                heights += jambs;
                continue;
            }
            QString description = opening->getGlassElementTypeName() +
                                  opening->getzGlassElementName(true, true, Dwelling.BuildingFaces);
            if (!opening->Description.trimmed().isEmpty())
                description += QStringLiteral(", ") + opening->Description;
            entries << ImportedEntry(QStringLiteral("E3"), description, width)
                    << ImportedEntry(LintelCode, description, width)
                    << ImportedEntry(QStringLiteral("E4"), description, jambs);
        }
    }
    // Appended even when no opening was found, then with lengths of 0.
    if (Combine)
        entries << ImportedEntry(QStringLiteral("E3"), QStringLiteral("Openings sills"), widths)
                << ImportedEntry(LintelCode, QStringLiteral("Openings lintels"), widths)
                << ImportedEntry(QStringLiteral("E4"), QStringLiteral("Openings jambs"), heights);
    return entries;
}

// The two tests are independent, so both messages can be returned together. A length of 0 passes;
// only a negative one is reported.
CloseCheckMessages JunctionFormCloseChecks(const JunctionFormFacts& Facts) {
    CloseCheckMessages messages;
    if (!Facts.SourceChosen || Facts.Length < 0)
        messages.push_back(
            CloseCheckMessage::Information(
                QStringLiteral("Enter a \"Detail length\" and select a \"Source of value\""))
                .goingOn());
    if (!Facts.TypeChosen || Facts.TypeIsHeading)
        messages.push_back(
            CloseCheckMessage::Information(QStringLiteral("Select a junction type.")).goingOn());
    return messages;
}
