#pragma once

#include <array>

// Monthly values of the SAP worksheets, January first.
using Double12Array = std::array<double, 12>;

// The number of days of each month, January first.
inline constexpr std::array<int, 12> MonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Thirteen values: the twelve months and a total or an extra column. The worksheets keep
// growable lists of them.
using Reeal13Array = std::array<double, 13>;
