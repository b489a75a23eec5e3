/*
 * Finds thermal-bridge junctions in JunctionTable by position, code or id and hands back their
 * trimmed fields. The functions that take a code and return a field go through
 * FindJunctionRowByCode and turn its nullptr into an empty text or 0, so callers need no check of
 * their own. The searches run from the front, so the first of two equal codes or ids wins.
 */
#include "sapmodel/lookups/SapJunctionLookups.h"

#include "core/Common.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <QStringView>

#include <array>

namespace {

// Field N (1 to 7) of a junction; empty for any other N.
QStringView junctionField(const JunctionRow& Row, int N) {
    // The order here is the field numbering that JunctionPsiByCode counts on, so a field moved in
    // this list changes which value it reads.
    const std::array<QStringView, 7> fields{Row.Id,         Row.Code,    Row.Description, Row.Psi,
                                            Row.DefaultPsi, Row.XMLType, Row.ThirdPsi};
    return TableEntry(fields, N - 1);
}

} // namespace

bool IsSelectableJunctionCode(const QString& Code) {
    static const std::array<QStringView, 4> hidden{u"E-1", u"E-2", u"P-1", u"P-2"};
    const QString code = Code.trimmed();
    for (QStringView name : hidden)
        if (code == name)
            return false;
    return true;
}

QString JunctionCodeByIndex(int N) {
    // N counts from 1 and the table from 0, so the range is checked before N - 1 becomes an index.
    if (N < 1 || N > static_cast<int>(JunctionTable.size()))
        return {};
    return JunctionTable[static_cast<std::size_t>(N - 1)].Code.trimmed().toString();
}

int JunctionIdByIndex(int N) {
    if (N < 1 || N > static_cast<int>(JunctionTable.size()))
        return -1;
    return StrToIntDefault(JunctionTable[static_cast<std::size_t>(N - 1)].Id.trimmed().toString(),
                           true);
}

const JunctionRow* FindJunctionRowByCode(const QString& Code) {
    const QString code = Code.trimmed();
    for (const JunctionRow& row : JunctionTable)
        if (row.Code.trimmed() == code)
            return &row;
    return nullptr;
}

QString JunctionCodeIfKnown(const QString& Code) {
    const JunctionRow* row = FindJunctionRowByCode(Code);
    return row != nullptr ? row->Code.trimmed().toString() : QString();
}

QString JunctionDescriptionByCode(const QString& Code) {
    const JunctionRow* row = FindJunctionRowByCode(Code);
    return row != nullptr ? row->Description.trimmed().toString() : QString();
}

QString JunctionXMLTypeByCode(const QString& Code) {
    const JunctionRow* row = FindJunctionRowByCode(Code);
    return row != nullptr ? row->XMLType.trimmed().toString() : QString();
}

double JunctionPsiByCode(const QString& Code, int K) {
    const JunctionRow* row = FindJunctionRowByCode(Code);
    if (row == nullptr || K < 1 || K > 4)
        return 0;
    // K 1 reads field 4 (Psi) and K 4 reads field 7 (ThirdPsi).
    return StrToReal(junctionField(*row, K + 3).trimmed().toString());
}

QString JunctionCodeById(const QString& Id) {
    // Passing the id through a number gives it the plain decimal form that the table's trimmed id
    // is compared with.
    const QString id = QString::number(StrToIntDefault(Id, false));
    for (const JunctionRow& row : JunctionTable)
        if (row.Id.trimmed() == id)
            return row.Code.trimmed().toString();
    return {};
}
