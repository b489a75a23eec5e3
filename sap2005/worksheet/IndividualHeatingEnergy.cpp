// The energy and fuel cost stage of the SAP 2005 worksheet for individual heating systems.

#include "sap2005/worksheet/Sap2005Worksheet.h"

// Energy requirements and fuel costs of an individual heating system, with the renewables.
void Sap2005Worksheet::IndividualHeatingEnergyAndCosts() {
    Renewables();
}
