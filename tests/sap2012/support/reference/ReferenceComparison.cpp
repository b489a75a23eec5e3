/*
 * Finds a reference case's print-out, decides by number which worksheet boxes count, and produces
 * the calculated dwelling to set against them. The fixture must fill the dwelling before it is
 * recalculated, and a failed fill gives a null pointer instead.
 */
#include "tests/sap2012/support/reference/ReferenceComparison.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct BoxRange {
    int First;
    int Last;
};
// Both ends are included: "23a" becomes 23 and falls within 6 to 25, while 41 falls between two
// ranges.
constexpr BoxRange kComparedBoxes[] = {{4, 5},   {6, 25},   {31, 31},   {33, 40},
                                       {42, 73}, {83, 109}, {201, 274}, {301, 385}};

} // namespace

QString ReferenceFolder() {
    const QString fromEnvironment = qEnvironmentVariable("CALVIX_SAP2009_REFERENCE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral(CALVIX_SHARED_DATA "/sap2009-reference");
}

QString PrintoutFileOf(const QDir& Folder, const char* Name) {
    const QString name = QString::fromLatin1(Name);
    const QStringList files = Folder.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    for (const QString& file : files) {
        if (!file.startsWith(name))
            continue;
        // Name must come without the extension; the ".rtf" then guarantees a character at this
        // position.
        const QChar next = file.at(name.size());
        if (!next.isLetterOrNumber() && next != u'(')
            return Folder.filePath(file);
    }
    return {};
}

int BoxNumber(const QString& Label) {
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    // A label without leading digits gives 0, which lies in none of the compared ranges.
    return digits.match(Label).captured(0).toInt();
}

bool IsComparedBox(const QString& Label) {
    const int number = BoxNumber(Label);
    for (const BoxRange& range : kComparedBoxes)
        if (number >= range.First && number <= range.Last)
            return true;
    return false;
}

std::unique_ptr<TSAP_V99_Dwelling> CalculatedReferenceDwelling(const ReferenceCase& Case) {
    auto actual = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    if (!Case.Fill(*actual))
        return nullptr;
    actual->RecalcV99(true, false, false, false, false, false, 0);
    return actual;
}
