// The target and ratings runs of an actual SAP 2005 dwelling.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// Fills and calculates the target and the ratings dwelling, then compares the TER with the DER.
void Sap2005Worksheet::TargetAndRatingsRuns() {}
