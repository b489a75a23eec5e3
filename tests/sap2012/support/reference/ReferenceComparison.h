#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"

#include <QDir>
#include <QString>

#include <memory>

// What the tests that compare the program with the official SAP 2009 reference dwellings share:
// where the print-outs are, which file is a case's, which boxes are compared and the case's
// dwelling calculated as the program calculates it.

// The folder of print-outs: CALVIX_SAP2009_REFERENCE_DIR when set, else the shared data's
// sap2009-reference.
QString ReferenceFolder();

// The print-out of a case: the .rtf file whose name starts with the case name followed by a
// character that cannot continue it ("EW-1a-detached.rtf", not "EW-1ab.rtf" or "EW-10a...", and
// not a variant's "EW-4k(b) - flat.rtf" for "EW-4k"); empty when the folder holds none.
QString PrintoutFileOf(const QDir& Folder, const char* Name);

// The worksheet titles of the print-outs' rating and emissions worksheets.
inline constexpr const char* kRatingsWorksheet = "CALCULATION OF ENERGY RATINGS";
inline constexpr const char* kEmissionsWorksheet =
    "CALCULATION OF DWELLING EMISSIONS FOR REGULATIONS COMPLIANCE";

// The boxes compared: every numbered box of the worksheets (a lettered box goes with its
// number). Rows (26) to (30) and (32) are one element each, printed with area, U-value, A x U
// and heat capacity columns; their sums (31), (33) and (34) check them. The days of the month
// (41) are a constant row. Rows (74) to (82) are the January solar gains of one orientation each;
// the monthly solar gains (83) check them.
bool IsComparedBox(const QString& Label);
// The number of a box label ("23a" gives 23).
int BoxNumber(const QString& Label);

// The case's actual dwelling, calculated as the program calculates it; none when the fixture
// names a product that the loaded database lacks.
std::unique_ptr<TSAP_V99_Dwelling> CalculatedReferenceDwelling(const ReferenceCase& Case);
