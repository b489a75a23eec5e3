#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringView>
#include <array>

// The element type names of a construction, by UElementTypes.
extern const std::array<QStringView, 12> UElementTypeNames;
// The name of a type; empty for a value outside the enumeration.
QString UElementTypeName(UElementTypes Type);
// "Undefined", "High" or "Low"; empty for a value outside the enumeration.
QString EmissivityName(Emmissivitys Emissivity);
