#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <QString>

#include <optional>

// The program's value of a worksheet box of a calculated dwelling, as a print-out of the
// dwelling's worksheet version labels it in the worksheet section Section ("8c"): Month 1 to 12
// reads the box's monthly array, Month 0 its single value (the annual total or average of a
// monthly box); the lettered boxes of a community scheme's heat sources, (303a) to (310z), read
// the source's row. None when the dwelling keeps no such value.
std::optional<double> DwellingBoxValue(const TSAP_V99_Dwelling& Dwelling,
                                       const QString& PrintedLabel, int Month,
                                       const QString& Section);
