#pragma once

#include <QString>

// The worksheet label table: the numbered row labels (entries 100 to 280) that the SAP
// 2009/2012, SAP 2005 and SAP 9.70 worksheet, additional-information and compliance sections
// print by number. Each entry is the one-line label of the quantity of the box its rows print,
// in the words of the published SAP worksheets; an entry stands for the same quantity in every
// generation, whose box numbers differ, so no entry names a box.
inline constexpr int FirstWorksheetLabel = 100;
inline constexpr int LastWorksheetLabel = 280;

// Entry Number formatted with one argument in place of its "%s" (the sections pass an empty
// text, the elemental method's ground floor reason a number); empty for an entry without text
// and for a number outside the table.
QString WorksheetLabel(int Number, const QString& Argument = QString());
