// The energy and fuel cost stage of the SAP 2005 worksheet for community heating.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// Energy requirements and fuel costs of community heating, with the renewables.
void Sap2005Worksheet::CommunityHeatingEnergyAndCosts() {
    Renewables();
}
