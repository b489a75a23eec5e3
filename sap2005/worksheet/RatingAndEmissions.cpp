// The rating stage of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// SAP rating, CO2 emissions, primary energy, Northern Ireland figures and environmental impact.
void Sap2005Worksheet::RatingEmissionsAndPrimaryEnergy() {}

// The zero carbon test of the actual dwelling (boxes ZC1 to ZC8).
void Sap2005Worksheet::ZeroCarbonTest() {}
