#pragma once

#include <QString>

class TSAP_V99_Dwelling;

// Reads a dwelling file of the Larkway web tool (106 lines, one value each, in a fixed order)
// into a SAP 2009/2012 dwelling and completes it with fixed defaults: version 9.92 (9.90 for
// Scotland and Northern Ireland), the storeys, the fabric with its openings, ventilation,
// lighting, hot water, renewables and the main heating by code or by product index. The whole
// file is read and checked first: a file that is missing (kTextImportMissingFile), cannot be
// read (its file error number), ends early (kTextImportReadPastEnd) or holds a line that does
// not start with the number it should (kTextImportBadNumber) or goes on after line 106 with a
// line that is not empty (kTextImportContentAfterEnd) leaves the dwelling unchanged.
// 0 when it was imported.
int ImportLarkwayDwellingFile(const QString& FileName, TSAP_V99_Dwelling& Dwelling);
