// The fixed terms of the SAP 2005 worksheet that a SAP 2005 dwelling answers.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/lookups/SapFuelLookups.h"

// Two of these terms are constant zeros for box 96; the two displaced-electricity factors read
// different fields of the same fuel record, so pointing one at another fuel ID would split the
// pair.
double TSAP_V98_Dwelling::getExtraEnergyForBox96() const {
    return 0;
}

double TSAP_V98_Dwelling::getExtraEnergyPriceForBox96() const {
    return 0;
}

double TSAP_V98_Dwelling::getDisplacedElectricityEmissionFactor() const {
    return FuelRecordByFuelID(V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID).Emissions;
}

double TSAP_V98_Dwelling::getDisplacedElectricityPrimaryFactor() const {
    return FuelRecordByFuelID(V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID)
        .PrimaryEnergyFactor;
}
