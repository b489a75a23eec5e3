#pragma once

#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QString>
#include <QStringList>

#include <functional>

class SpreadsheetSink;
class TSAP_V99_Dwelling;

// The summary of every SAP 2009/2012 dwelling of a project as one sheet: the row titles in
// column A, the worksheet box references in column B and one column per building from C.

// The 79 row titles of column A, row 1 first.
const QStringList& SapSummaryRowTitles();
// The 63 worksheet references of column B, row 1 first.
const QStringList& SapSummaryBoxReferences();
// Columns A and B.
void WriteSapSummaryHeadings(SpreadsheetSink& Sheet);

// The column of Dwelling (a SAP 2009/2012 dwelling after its worksheet run, its EPC data filled)
// at column number Column (0 is "A"). Values are those of its ratings sub-dwelling unless a row
// says otherwise; a dwelling without one writes only its own rows.
void WriteSapSummaryColumn(SpreadsheetSink& Sheet, int Column, TSAP_V99_Dwelling& Dwelling);

// The whole sheet: the headings, then one column per building of Buildings from column C, in list
// order, the column moving on after every building; only SAP 2009/2012 dwellings fill theirs,
// each after Prepare (its EPC data and worksheet run).
void WriteSapSummarySheet(SpreadsheetSink& Sheet, const BuildingList& Buildings,
                          const std::function<void(TSAP_V99_Dwelling&)>& Prepare);
