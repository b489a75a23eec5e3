// The gains and space heating stage of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// Boxes 53 to 81: internal, lighting and solar gains, mean internal temperature, degree-days and
// the space heating requirement.
void Sap2005Worksheet::GainsTemperaturesAndSpaceHeating() {}
