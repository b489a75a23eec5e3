// The renewables of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// Photovoltaics, wind turbine and alternative technology.
void Sap2005Worksheet::Renewables() {}
