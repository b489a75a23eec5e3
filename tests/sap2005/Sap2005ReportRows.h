#pragma once

#include "sap2005/TCheckListLine.h"
#include "sap2005/TInputDataLine.h"
#include "sap2005/TSAP_V98_Dwelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The rows of the SAP 2005 reports as texts that a failing test prints readably: the columns
// joined by " | ". A checklist row ends with the styles of its six columns, "." plain, "B" bold,
// "U" underlined ("B....." a heading).
namespace Sap2005ReportRows {

inline std::string Joined(std::initializer_list<QString> Columns) {
    QStringList texts(Columns);
    return texts.join(QStringLiteral(" | ")).toStdString();
}

inline std::vector<std::string> Texts(const InputDataLines& Lines) {
    std::vector<std::string> texts;
    for (int i = 0; i < Lines.count(); ++i) {
        const TInputDataLine& l = *Lines.object(i);
        texts.push_back(Joined({l.Col0Text, l.Col1Text, l.Col2Text, l.Col3Text}));
    }
    return texts;
}

inline char StyleMark(FontStyles Style) {
    if (Style == FontStyles(FontStyle::Bold))
        return 'B';
    if (Style == FontStyles(FontStyle::Underline))
        return 'U';
    return Style == FontStyles() ? '.' : '?';
}

inline std::string Styles(const TCheckListLine& l) {
    return {StyleMark(l.Col0Style), StyleMark(l.Col1Style), StyleMark(l.Col2Style),
            StyleMark(l.Col3Style), StyleMark(l.Col4Style), StyleMark(l.Col5Style)};
}

inline std::vector<std::string> Texts(const CheckListLines& Lines) {
    std::vector<std::string> texts;
    for (int i = 0; i < Lines.count(); ++i) {
        const TCheckListLine& l = *Lines.object(i);
        texts.push_back(
            Joined({l.Col0Text, l.Col1Text, l.Col2Text, l.Col3Text, l.Col4Text, l.Col5Text}) +
            " | " + Styles(l));
    }
    return texts;
}

// The expected rows in the same form: the columns as given, missing ones empty.
inline std::string Row(std::initializer_list<const char*> Columns, std::size_t Count) {
    QStringList texts;
    for (const char* c : Columns)
        texts << QString::fromUtf8(c);
    while (static_cast<std::size_t>(texts.size()) < Count)
        texts << QString();
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// An expected checklist row: six texts (missing ones empty) and the six styles.
inline std::string CheckRowText(std::initializer_list<const char*> Columns, const char* Styles) {
    return Row(Columns, 6) + " | " + Styles;
}

// The rows one to a line, for a failing test to print.
inline std::string ListText(const std::vector<std::string>& Rows) {
    std::string text;
    for (const std::string& row : Rows)
        text += row + "\n";
    return text;
}

// The rows of one checklist section, which must exist, each keyed by the section.
inline std::vector<std::string> Section(TSAP_V98_Dwelling& Dwelling, int Key) {
    CheckListLines lines;
    EXPECT_TRUE(Dwelling.getCheckListSectionLines(Key, lines)) << Key;
    for (int i = 0; i < lines.count(); ++i)
        EXPECT_EQ(lines.key(i), QString::number(Key));
    return Texts(lines);
}

// True when Sought appears in Rows as consecutive rows.
inline bool HasRun(const std::vector<std::string>& Rows, const std::vector<std::string>& Sought) {
    if (Sought.size() > Rows.size())
        return false;
    for (std::size_t i = 0; i + Sought.size() <= Rows.size(); ++i)
        if (std::equal(Sought.begin(), Sought.end(), Rows.begin() + static_cast<std::ptrdiff_t>(i)))
            return true;
    return false;
}

} // namespace Sap2005ReportRows
