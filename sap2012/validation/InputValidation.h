#pragma once

#include "sap2005/worksheet/Sap2005RunProblems.h"

#include <QStringList>

#include <span>

class TSAP_V99_Dwelling;

// The input checks of a SAP 2009/2012 dwelling, made at the end of the worksheet run of an actual
// or standard-case dwelling: ten sections (1 project data, 2 dimensions and storeys, 3
// ventilation, 4 fabric, 5 glazing, 6 water heating, 7 main heating, 8 secondary heating, 9
// cooling and overheating, 10 renewables and special features) in that order. Each failed check
// is one line "%d|%s" of its section and message in the program-wide anomaly list
// (gSapLookups.GlobalAnomalyList), which the first check empties; each section's text and status
// are stored at its end. Section 7 also lists, one line each, the gaps in the program's own data
// among Problems (fuels without a price, products of the notional dwelling missing from the
// product database, postcodes without climate data), as failed checks.
//
// SecondMainSystem is the dwelling of main system 2 (none without one). The checks change
// nothing in the dwelling; they read the heating-system rows the run's preparation left in it.
// Returns the lines of this check, as the anomaly list then holds them.
QStringList CheckSap2012Inputs(const TSAP_V99_Dwelling& Dwelling,
                               const TSAP_V99_Dwelling* SecondMainSystem,
                               std::span<const RunProblem> Problems);
