#pragma once

#include <array>

// Monthly values of the SAP worksheets, January first.
using Double12Array = std::array<double, 12>;

// Thirteen values: the twelve months and a total or an extra column. The worksheets keep
// growable lists of them.
using Reeal13Array = std::array<double, 13>;
