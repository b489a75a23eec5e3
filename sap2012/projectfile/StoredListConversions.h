#pragma once

class TSAP_V99_Dwelling;

// Conversions of lists that older project files stored in another form, applied by the reader of
// a SAP 2009/2012 dwelling's section.

// While Boolean value 29 is false, the junction list (string value 2) still names each junction
// by its row identifier (field 1): replaces it by the junction code (JunctionCodeById), sorts the
// entries in the order of the program's sorted lists (without regard to letter case, by code
// unit; equal entries kept), stores them back each followed by "¬" and sets Boolean value 29.
// Does nothing once Boolean value 29 is true.
void ConvertJunctionIdsToCodes(TSAP_V99_Dwelling& Dwelling);

// For a SAP version above 991: every community heat source (string value 11) of fuel 52 whose
// special fuel name (field 8) is empty once trimmed and whose special-fuel emission factor (field
// 6) is 0 takes the dwelling's special fuel, when string value 27 is not empty and real value 41
// is not 0: field 8 string value 27, field 6 real value 41 and field 7 real value 43, both with
// four decimals. When any entry changed, the list is stored back joined by "¬".
void CompleteSap2012HeatSources(TSAP_V99_Dwelling& Dwelling);
