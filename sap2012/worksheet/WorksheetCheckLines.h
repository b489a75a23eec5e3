#pragma once

#include <QStringList>

class TSAP_V99_Dwelling;

// The lines of the command-line worksheet check of a SAP 2009/2012 dwelling as its last run left
// it, one "label<TAB>value" line each, every value with four decimals: every box of the Box
// array by its published label in brackets ("(7)" to "(409)", lettered boxes as "(6a)"), every
// month of every monthly array ("Box22[1]" to "Box22[12]"), then the results "SAP value", "SAP
// rating", "EI value", "EI rating", "DER", "TER", "DFEE" and "TFEE" as the results summary gives
// them: the SAP and EI figures of the ratings worksheet's dwelling (the boxes stay the dwelling's
// own), the others the dwelling's ("label<TAB>none: reason" each when the dwelling has no SAP
// rating); and one "Anomaly" line with each line of the dwelling's last input check.
QStringList WorksheetCheckLines(TSAP_V99_Dwelling& Dwelling);
