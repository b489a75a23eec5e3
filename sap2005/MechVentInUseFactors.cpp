/*
 * Supplies multipliers for fan power and heat recovery efficiency of mechanical ventilation, from
 * two independent sources. DuctSFPFactor uses the fixed arrays below and needs no database.
 * getMVInUseFactors maps the ventilation type to a system type, finds the matching row in the
 * global product list and picks a column by approval, ducting and insulation; the two functions at
 * the end each return one half of its result. Input that matches nothing gives the neutral factor
 * 1, so callers can multiply without a test.
 */
#include "sap2005/MechVentInUseFactors.h"

#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/VentilationRecords.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>
#include <cmath>

namespace {

using Vent = BuildingVentilationsV98;

// Duct factors of the specific fan power by duct type 0 to 2.
constexpr std::array<double, 3> kDecentralisedDuctFactors{1.45, 1.3, 1.15};
// Indexed by duct type like the array above; both need exactly the entries 0 to 2 that
// DuctSFPFactor lets through.
constexpr std::array<double, 3> kCentralDuctFactors{1.7, 1.4, 1.0};

// System type of the in-use factor table of a ventilation type.
int InUseSystemType(Vent VentType, int SAPVersion) {
    switch (VentType) {
    case Vent::id_V98BalancedMechNoRecover:
    case Vent::id_V98BalancedMechWithRecover:
        return 3;
    case Vent::id_PositiveInputFromOutside:
        // The version matters for this type alone: before SAP 2012 it shares system type 2 with
        // decentralised extract.
        return IsSap2012OrLater(SAPVersion) ? 5 : 2;
    case Vent::id_zV98WholeHouseExtracrVentilation:
        return 1;
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation:
        return 2;
    default:
        return 10;
    }
}

// The last row of the table with that system type, or nullptr.
const TMVInUseFactor* LastRowOfType(int SystemType) {
    const auto& rows = gProductDatabase.GlobalMVInUseFactorList;
    const TMVInUseFactor* found = nullptr;
    // The loop does not stop at a match, so a later row replaces an earlier one of the same type.
    // The pointer refers into the global list and is not the caller's to delete.
    for (int i = 0; i < rows.count(); ++i)
        if (const TMVInUseFactor* row = rows.object(i); row && row->SystemType == SystemType)
            found = row;
    return found;
}

// The specific fan power column of a duct kind; 1 for a kind without one (kind 4 is rigid only
// where FourIsRigid).
double DuctColumn(int DuctKind, double Flexible, double Rigid, double None, bool FourIsRigid) {
    switch (DuctKind) {
    case 0:
        return Flexible;
    case 1:
        return Rigid;
    case 2:
        return None;
    case 4:
        return FourIsRigid ? Rigid : 1;
    default:
        return 1;
    }
}

// A factor that is negative or not a number counts as 1.
double UsableFactor(double Factor) {
    // The explicit test is needed because not-a-number compares false with 0 and would pass as
    // usable. Zero is kept as 0.
    return std::isnan(Factor) || Factor < 0 ? 1 : Factor;
}

} // namespace

bool IsBalancedVentilation(BuildingVentilationsV98 VentType) {
    return VentType == Vent::id_V98BalancedMechNoRecover ||
           VentType == Vent::id_V98BalancedMechWithRecover;
}

double DuctSFPFactor(BuildingVentilationsV98 VentType, int DuctType) {
    // The range check must come before the indexing. Duct type 1 gives 1.3 for decentralised
    // extract and 1.4 for a balanced system; -1 gives 1.0.
    if (DuctType < 0 || DuctType > 2)
        return 1.0;
    const auto& factors = VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation
                              ? kDecentralisedDuctFactors
                              : kCentralDuctFactors;
    return factors[static_cast<std::size_t>(DuctType)];
}

MVInUseFactors getMVInUseFactors(BuildingVentilationsV98 VentType, ApprovedInstallation Approved,
                                 InsulatedDucting Insulated, int DuctKind, int SAPVersion,
                                 RigidForBalancedDucts RigidForBalanced) {
    MVInUseFactors factors;
    const TMVInUseFactor* row = LastRowOfType(InUseSystemType(VentType, SAPVersion));
    // This matters for the default columns, where kind 4 would otherwise give 1; the approved
    // columns read kind 4 as rigid anyway.
    if (RigidForBalanced == RigidForBalancedDucts::Yes && IsBalancedVentilation(VentType) &&
        DuctKind == 4)
        DuctKind = 1;
    // Without a row for the system type, both factors keep their initial 1.
    if (!row)
        return factors;
    const bool insulated = Insulated == InsulatedDucting::Yes;
    if (Approved == ApprovedInstallation::Yes) {
        factors.SFPFactor = DuctColumn(DuctKind, row->App_SFPFlexDuctAdg, row->App_SFPRidgedDuctAdg,
                                       row->App_SFPNoDuctAdg, true);
        factors.EffFactor = insulated ? row->App_MVHREffAdgForInsulatedDucting
                                      : row->App_MVHREffAdgForUninsulatedDucting;
    } else {
        factors.SFPFactor = DuctColumn(DuctKind, row->SFPFlexDuctAdg, row->SFPRidgedDuctAdg,
                                       row->SFPNoDuctAdg, false);
        factors.EffFactor =
            insulated ? row->MVHREffAdgForInsulatedDucting : row->MVHREffAdgForUninsulatedDucting;
    }
    // Cleaned after the choice of column, so an unusable cell affects only its own factor: a fan
    // power cell of -1 gives 1 while the efficiency factor stays as read.
    factors.SFPFactor = UsableFactor(factors.SFPFactor);
    factors.EffFactor = UsableFactor(factors.EffFactor);
    return factors;
}

double SFPInUseFactor(BuildingVentilationsV98 VentType, int DuctKind, ApprovedInstallation Approved,
                      InsulatedDucting Insulated, int SAPVersion,
                      RigidForBalancedDucts RigidForBalanced) {
    return getMVInUseFactors(VentType, Approved, Insulated, DuctKind, SAPVersion, RigidForBalanced)
        .SFPFactor;
}

double MVHREffInUseFactor(BuildingVentilationsV98 VentType, int DuctKind,
                          ApprovedInstallation Approved, InsulatedDucting Insulated,
                          int SAPVersion) {
    // The duct kind selects only the fan power column, so the fixed No cannot change the
    // efficiency factor.
    return getMVInUseFactors(VentType, Approved, Insulated, DuctKind, SAPVersion,
                             RigidForBalancedDucts::No)
        .EffFactor;
}
