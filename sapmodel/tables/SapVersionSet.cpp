/*
 * Keeps a set of SAP versions as bits, one for each position in KnownVersions, and converts it to
 * and from comma-separated text. Adding, testing and listing go through bitOf, so the order of
 * KnownVersions decides both the bit of a code and its place in the text.
 */
#include "sapmodel/tables/SapVersionSet.h"

#include "core/Common.h"

#include <QStringList>

int SapVersionSet::bitOf(int Version) {
    for (std::size_t i = 0; i < KnownVersions.size(); ++i)
        if (KnownVersions[i] == Version)
            return static_cast<int>(i);
    return -1;
}

SapVersionSet SapVersionSet::all() {
    SapVersionSet set;
    for (const int version : KnownVersions)
        set.add(version);
    return set;
}

bool SapVersionSet::isKnown(int Version) {
    return bitOf(Version) >= 0;
}

bool SapVersionSet::add(int Version) {
    const int bit = bitOf(Version);
    if (bit < 0)
        return false;
    // 990 is at position 3, so it sets the bit of value 8; six positions fit the eight bits of
    // m_bits.
    m_bits = static_cast<std::uint8_t>(m_bits | (1u << bit));
    return true;
}

bool SapVersionSet::contains(int Version) const {
    const int bit = bitOf(Version);
    return bit >= 0 && (m_bits & (1u << bit)) != 0;
}

QString SapVersionSet::text() const {
    QStringList codes;
    for (const int version : KnownVersions)
        if (contains(version))
            codes << QString::number(version);
    return codes.join(u',');
}

SapVersionSet SapVersionSet::fromText(QStringView Text, int* unknownTokens) {
    SapVersionSet set;
    int unknown = 0;
    for (const QStringView token : Text.split(u',')) {
        const QString code = token.trimmed().toString();
        // Empty tokens, as in "970,,990" or an empty field, are skipped and not counted as
        // unknown.
        if (code.isEmpty())
            continue;
        if (!IsNumeric(code) || !set.add(StrToIntDefault(code, true)))
            ++unknown;
    }
    if (unknownTokens != nullptr)
        *unknownTokens = unknown;
    return set;
}
