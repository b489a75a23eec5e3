#pragma once

#include "sap2012/worksheet/Sap2012WorksheetState.h"

#include <span>

// One monthly array of the SAP 2009/2012 worksheet state with the name it is printed under.
struct NamedMonthlyBox {
    const char* Name;
    MonthlyBox Sap2012MonthlyBoxes::*Months;
};

// Every monthly array of the worksheet ("Box22", "Box22a", ...), in the order of
// Sap2012MonthlyBoxes.
std::span<const NamedMonthlyBox> MonthlyBoxNames();
