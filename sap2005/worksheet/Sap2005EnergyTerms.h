#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"

#include <QString>

// The fuel and hot water terms that the energy, cost and emission stages of the SAP 2005
// worksheet read.

// The cylinder is heated by a single or a dual electric immersion.
inline bool IsElectricImmersion(HotWaterHeatings Heater) {
    return Heater == HotWaterHeatings::id_SingleElecImmersion ||
           Heater == HotWaterHeatings::id_DualElecImmersion;
}

class TSAP_V98_Dwelling;

// Resolves the run's fuels of a SAP 2005 dwelling as it stands (SapRunFuels:
// MainFuel of PrimeFuelName, SecondaryFuel of the secondary heating the run calculates with,
// WaterOnlyCommunityFuel of DHWOnlyComunityHeatFuelz, SecondCommunityBoilerFuel of
// PrimSpaceHeating2FuelName, ChpFuel of CHPFuelName), each name once: its identity as named
// (AsNamed: an on-peak tariff stays on-peak), its identity with an on-peak tariff read as its
// off-peak one (OffPeak, whose fuel table row is row()) and the name for messages.
void ResolveRunFuels(TSAP_V98_Dwelling& d);

// The SAP 2005 CO2 emission factor (kg/kWh) and primary energy factor of a fuel; 0 for a fuel
// without a row.
inline double EmissionFactorV98(V98FuelIDs Fuel) {
    return FuelRecordByFuelID(Fuel).Emissions;
}
inline double PrimaryEnergyFactorV98(V98FuelIDs Fuel) {
    return FuelRecordByFuelID(Fuel).PrimaryEnergyFactor;
}

// The prices one run uses: the SAP 9.80 or 9.81 fixed prices, or, with PriceForEPC on a 9.81
// dwelling, the product database's. Unit prices in pence per kWh (-1 for a fuel without a row or
// without a database price), standing charges in pounds a year.
struct Sap2005Prices {
    bool IsSap981 = false;
    bool PriceForEPC = false;

    double Unit(V98FuelIDs Fuel) const { return FuelUnitPriceByIdV98(Fuel, IsSap981, PriceForEPC); }
    double StandingCharge(V98FuelIDs Fuel) const {
        return FuelStandingChargeV98(FuelRecordByFuelID(Fuel), IsSap981, PriceForEPC);
    }
};
