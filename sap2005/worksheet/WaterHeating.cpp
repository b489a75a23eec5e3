// The water heating stage of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// Boxes 39 to 52: water heating energy, storage and primary losses, combi loss and gains from
// water heating.
void Sap2005Worksheet::WaterHeating() {}
