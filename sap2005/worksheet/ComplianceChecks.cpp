// The compliance checks of an actual SAP 2005 dwelling.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// The checks of the building regulations on the actual dwelling and their flags.
void Sap2005Worksheet::ComplianceChecks() {}
