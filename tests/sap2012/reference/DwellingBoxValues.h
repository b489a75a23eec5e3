#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <QString>

#include <optional>

// The program's value of a worksheet box of a calculated dwelling, as a print-out labels it: Month
// 1 to 12 reads the box's monthly array, Month 0 its single value (the annual total or average of
// a monthly box). None when the dwelling keeps no such value.
std::optional<double> DwellingBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& Label,
                                       int Month);
