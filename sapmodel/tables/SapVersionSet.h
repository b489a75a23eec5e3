#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// The SAP version codes of a dwelling's calculation (IntValue::SAPVersion of a SAP 2009/2012
// dwelling, getSAPVersion of every dwelling).
namespace SAPVersions {
inline constexpr int SAP970 = 970;
inline constexpr int SAP2005 = 980;
inline constexpr int SAP2005Revised = 981;
inline constexpr int SAP2009 = 990;
inline constexpr int SAP2009Revised = 991;
inline constexpr int SAP2012 = 992;
} // namespace SAPVersions

// SAP 2009: version 9.90 or 9.91.
constexpr bool IsSap2009(int Version) {
    return Version == SAPVersions::SAP2009 || Version == SAPVersions::SAP2009Revised;
}
// SAP 2012: version 9.92.
constexpr bool IsSap2012(int Version) {
    return Version == SAPVersions::SAP2012;
}
// Version 9.92 or a later code: the SAP 2012 rules apply.
constexpr bool IsSap2012OrLater(int Version) {
    return Version >= SAPVersions::SAP2012;
}
// Version 9.90 or a later code: a SAP 2009/2012 calculation.
constexpr bool IsSap2009OrLater(int Version) {
    return Version >= SAPVersions::SAP2009;
}

// A set of SAP version codes out of the six the program calculates: 970 (SAP 9.70), 980 and
// 981 (SAP 2005), 990, 991 and 992 (SAP 2009/2012). A heating or controls row keeps the set of
// versions its figures are backed for; a default set is empty.
class SapVersionSet {
public:
    static constexpr std::array<int, 6> KnownVersions = {
        SAPVersions::SAP970,  SAPVersions::SAP2005,        SAPVersions::SAP2005Revised,
        SAPVersions::SAP2009, SAPVersions::SAP2009Revised, SAPVersions::SAP2012};

    static SapVersionSet all();
    // True when Version is one of the six codes.
    static bool isKnown(int Version);

    // Adds a known code; an unknown one is ignored and false returned.
    bool add(int Version);
    bool contains(int Version) const;
    bool isEmpty() const { return m_bits == 0; }
    bool isAll() const { return *this == all(); }
    bool operator==(const SapVersionSet&) const = default;

    // The codes in ascending order joined by ",", as the tables' versions field holds them.
    QString text() const;
    // Reads a versions field: codes separated by ",", blanks around them allowed. Gives the
    // known codes; unknownTokens (when given) counts the tokens that are not one of them.
    static SapVersionSet fromText(QStringView Text, int* unknownTokens = nullptr);

private:
    static int bitOf(int Version);
    std::uint8_t m_bits = 0;
};
