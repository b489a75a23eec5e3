/*
 * Picks the carbon and primary energy factors that a fuel has under a given SAP version. A fuel
 * identity is resolved to its table row by FuelRecordByFuelID, both version columns of that row go
 * to factorByVersion, and the version decides which one comes back. CalcEmissionFactorV99 sits on
 * top and settles the cases that depend on country and calculation kind before it falls through to
 * the plain look-up. No state is kept between calls.
 */
#include "sapmodel/lookups/SapFuelFactors.h"

#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <algorithm>
#include <array>

namespace {

// Only membership counts, so the order is free. The size must match the list: a spare element
// would be zero-initialised, and identity 0 would then be found as well.
constexpr std::array<V98FuelIDs, 5> kFactorOneHeatSources{
    V98FuelIDs::id_HeatFromBoilersWasteCombustion_V98FuelID,
    V98FuelIDs::id_HeatFromBoilersBiomass_V98FuelID,
    V98FuelIDs::id_WasteHeatFromPowerStations_V98FuelID,
    V98FuelIDs::id_HeatFromBoilersBiogas_V98FuelID,
    V98FuelIDs::id_GeothermalHeatSource_V98FuelID,
};

// The factor of one version: SAP 2009 for 990 and 991, SAP 2012 for 992 (the special fuel's
// own factor there), 0 otherwise.
double factorByVersion(V98FuelIDs FuelId, int Version, double SpecialFactor, double SAP2009,
                       double SAP2012) {
    switch (Version) {
    case SAPVersions::SAP2009:
    case SAPVersions::SAP2009Revised:
        return SAP2009;
    // SpecialFactor matters in this case alone; under 990 and 991 the special fuel takes its table
    // column like any other fuel.
    case SAPVersions::SAP2012:
        return FuelId == V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID ? SpecialFactor
                                                                             : SAP2012;
    default:
        return 0;
    }
}

} // namespace

double FuelEmissionFactorV99(V98FuelIDs FuelId, int Version, double SpecialFactor) {
    const V98FuelsRecord& row = FuelRecordByFuelID(FuelId);
    return factorByVersion(FuelId, Version, SpecialFactor, row.zEmissionsV99, row.EmissionsV992);
}

double FuelPrimaryEnergyFactorV99(V98FuelIDs FuelId, int Version, double SpecialFactor) {
    const V98FuelsRecord& row = FuelRecordByFuelID(FuelId);
    return factorByVersion(FuelId, Version, SpecialFactor, row.zPrimaryEnergyFactorV99,
                           row.PrimaryEnergyFactorV992);
}

double DisplacedElectricityEmissionFactorV99(int Version) {
    // The 0 for SpecialFactor has no effect, because this identity is not the special community
    // fuel.
    return FuelEmissionFactorV99(V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID, Version, 0);
}

double DisplacedElectricityPrimaryEnergyFactorV99(int Version) {
    return FuelPrimaryEnergyFactorV99(V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID,
                                      Version, 0);
}

double CalcEmissionFactorV99(V98FuelIDs FuelId, Countries Country, V98SAPTypes Kind,
                             double SpecialFactor, int Version) {
    // SpecialFactor is ignored on this path. For example, a target run for Wales at version 990
    // returns Emissions, while the same run for Scotland goes on to zEmissionsV99.
    if (Kind == V98SAPTypes::TargetTER_V98_SAPTypes && Country != Countries::id_Scotland &&
        !IsSap2012OrLater(Version))
        return FuelRecordByFuelID(FuelId).Emissions;
    // FuelId is a by-value parameter, so swapping it here only redirects the look-up below and the
    // caller's fuel stays as it was.
    if (Kind == V98SAPTypes::ActualDER_V98SAPTypes && Country == Countries::id_Scotland &&
        IsSap2012OrLater(Version) &&
        FuelId == V98FuelIDs::id_DualFuelApplianceAnthraciteAndWood_V98FuelID)
        FuelId = V98FuelIDs::id_HouseCoal_V98FuelID;
    return FuelEmissionFactorV99(FuelId, Version, SpecialFactor);
}

bool FuelNameIsMainsGas(const QString& FuelName) {
    return FuelIsMainsGas(FuelIDFromName(FuelName, true));
}

bool FuelIsMainsGas(V98FuelIDs FuelId) {
    // The row's factor type is tested, not the identity, so another fuel whose row carries the
    // mains gas type counts too.
    return FuelRecordByFuelID(FuelId).TCERFuelFactorType ==
           TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType;
}

bool HeatSourceHasFuelFactorOne(V98FuelIDs HeatSource) {
    return std::find(kFactorOneHeatSources.begin(), kFactorOneHeatSources.end(), HeatSource) !=
           kFactorOneHeatSources.end();
}
