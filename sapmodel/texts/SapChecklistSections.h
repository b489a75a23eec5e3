#pragma once

#include <QStringView>

#include <array>

// Section numbers of the SAP 2009/2012 compliance checklist. A section key is looked up by its
// position in CheckListSectionKeysV99; the number printed for it is that position in the
// column of the dwelling's country.

// Section keys in the order of the number columns.
extern const std::array<int, 14> CheckListSectionKeysV99;

// The position (1 to 14) of a section key in CheckListSectionKeysV99; -1 when it is not there.
int ChecklistGroupPosition(int Key);

// Columns of CheckListSectionNumbersV99.
inline constexpr int CheckListColumnEnglandWales = 0;
inline constexpr int CheckListColumnScotland = 1;
inline constexpr int CheckListColumnNorthernIreland = 2;

// Printed section numbers: [column][position of the key].
extern const std::array<std::array<QStringView, 14>, 3> CheckListSectionNumbersV99;
