#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringList>

class TConstruction;
struct UvalueReportOptions;

// Three optional pages of the U-value report, each from the top margin of a later page.

// The monthly moisture table: the construction's element and description, the monthly internal
// and external conditions, and for every interface where condensation occurs its monthly
// moisture accumulation (Gc) and accumulated moisture (Ma) in kg/m², then the peak and annual
// totals.
void DrawMonthlyMoistureTable(const TConstruction* Construction);

// The thermal mass page: the project information, each layer's assessed thickness, density,
// specific heat capacity and heat capacity, the total and kappa value with its limiting
// condition, and the construction's admittance.
void DrawThermalMassDetails(const TConstruction* Construction, const UvalueReportOptions& Options);

// The tapered insulation page: the tapered layer, its total area, UA and average U-value, and
// one table per taper case that has areas, with the case's picture at the right margin.
void DrawTaperedInsulationDetails(const TConstruction* Construction);

// One taper case's table under its title: each row's seven "|" fields (reference, d0, lambda, t,
// area, U-value, UA) in framed boxes below the heading boxes, the case's picture two inches wide
// at the right margin beside it; nothing for no rows.
void DrawTaperCaseTable(const QString& Title, const QStringList& Rows, TaperTypes Case);

// The left edge of the column pair of the n-th condensing interface (from 1): X5 + (2n - 2) W.
double InterfaceColumnX(int N, double X5, double W);
