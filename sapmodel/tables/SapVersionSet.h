#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

// A set of SAP version codes out of the six the program calculates: 970 (SAP 9.70), 980 and
// 981 (SAP 2005), 990, 991 and 992 (SAP 2009/2012). A heating or controls row keeps the set of
// versions its figures are backed for; a default set is empty.
class SapVersionSet {
public:
    static constexpr std::array<int, 6> KnownVersions = {970, 980, 981, 990, 991, 992};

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
