#pragma once

#include "core/text/NumberFormat.h"
#include "core/text/StringList.h"
#include "sap2005/TCheckListLine.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QString>
#include <QStringList>

#include <memory>

// Helpers that the compliance checklists of the SAP 2005 and SAP 2009/2012 dwellings share.

inline constexpr FontStyles kCheckPlain;
inline constexpr FontStyles kCheckBold = FontStyle::Bold;
inline constexpr FontStyles kCheckUnderline = FontStyle::Underline;

inline QString CheckFixed2(double Value) {
    return FormatFixed(Value, 2);
}

// "OK" when the check passed (its failure flag is clear), else "Fail".
inline QString CheckResult(bool Failed) {
    return OKFailStr(Failed ? 0 : 1);
}

// "Yes" when the check passed, else "No".
inline QString YesWhenPassed(bool Failed) {
    return YesNoStr(Failed ? 0 : 1);
}

// A value with two decimals and the limit beside it: "0.28 (max. 0.35)".
inline QString WithLimit(double Value, const QString& Limit) {
    return CheckFixed2(Value) + QStringLiteral(" (max. ") + Limit + QLatin1Char(')');
}

// One row: six texts, each with its style (plain unless given).
struct CheckRow {
    QString C0{}, C1{}, C2{}, C3{}, C4{}, C5{};
    FontStyles S0 = kCheckPlain, S1 = kCheckPlain, S2 = kCheckPlain, S3 = kCheckPlain,
               S4 = kCheckPlain, S5 = kCheckPlain;
};

// Appends the rows of one section to the caller's list, each keyed by the section key.
class CheckListRows {
public:
    CheckListRows(CheckListLines& Lines, int SectionKey)
        : m_lines(Lines), m_key(QString::number(SectionKey)) {}

    void add(const CheckRow& r) {
        m_lines.add(m_key, std::make_unique<TCheckListLine>(r.C0, r.C1, r.C2, r.C3, r.C4, r.C5,
                                                            r.S0, r.S1, r.S2, r.S3, r.S4, r.S5));
    }
    void blank() { add({}); }
    // A row of the first column alone, plain or bold.
    void label(const QString& C0, FontStyles Style = kCheckPlain) { add({.C0 = C0, .S0 = Style}); }
    // A row whose text is in the second column.
    void item(const QString& C1) { add({.C1 = C1}); }

private:
    CheckListLines& m_lines;
    QString m_key;
};

// Distinct texts in alphabetical order (letter case ignored, as the program's lists sort).
class SortedTexts {
public:
    void add(const QString& Text) { m_texts.add(Text); }
    bool isEmpty() const { return m_texts.isEmpty(); }
    QStringList texts() const { return m_texts.keys(); }

private:
    StringList<> m_texts{true, StringListDuplicates::Ignore};
};

// The openings whose overshading and blinds the summertime temperature section lists: windows
// and glazed doors that lose heat.
inline bool IsSummerOpening(const TGlassElementV98& Opening) {
    using K = WindowRooflightDoorElements;
    const K kind = Opening.WindowRooflightDoorElement;
    return (kind == K::id_Window || kind == K::id_HalfGlazedDoor || kind == K::id_FullGlazedDoor) &&
           Opening.getGlassUA(true) != 0;
}
