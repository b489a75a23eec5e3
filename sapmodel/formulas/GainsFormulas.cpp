/*
 * Computes internal gains from the floor area, and pump and fan gains for three generations of the
 * worksheet. The pump and fan functions first add the heating system's terms, which a community
 * scheme skips, and then the ventilation fan terms, which do not depend on the heating. The later
 * input structs inherit from the first, so the same small predicates serve all three functions.
 */
#include "sapmodel/formulas/GainsFormulas.h"

#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <array>

namespace {

bool IsCommunityScheme(const PumpAndFanGainsInputs& In) {
    return In.MainHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
}

bool IsWarmAir(const PumpAndFanGainsInputs& In) {
    return In.MainHeatingGroup == HeatingSystemGroups::id_WarmAir;
}

// An oil pump in heated space of an oil main fuel.
bool HasOilPumpInHeatedSpace(const PumpAndFanGainsInputs& In) {
    return In.OilPumpInHeatedSpace && In.MainFuelIsOil;
}

bool IsBalanced(BuildingVentilationsV98 Ventilation) {
    return Ventilation == BuildingVentilationsV98::id_V98BalancedMechNoRecover ||
           Ventilation == BuildingVentilationsV98::id_V98BalancedMechWithRecover;
}

// Default specific fan power by BuildingVentilationsV98.
constexpr std::array<double, 9> kDefaultSpecificFanPowers = {
    0,   // undefined
    0,   // natural with intermittent extract fans
    0,   // natural with passive stack
    2.0, // balanced without heat recovery
    2.0, // balanced with heat recovery
    0.8, // positive input from outside
    0,   // positive input from the loft
    0.8, // whole-house extract
    0.8, // decentralised whole-house extract
};

} // namespace

double InternalGains(Countries Country, double A) {
    if (Country == Countries::id_SoutherIreland)
        return 50 + 2.2 * A + 75 * OccupancyFromFloorAreaSouthernIreland(A);
    const double N = OccupancyFromFloorArea(A);
    // At 282 m2 the first form gives 74 + 750.12 = 824.12 besides the occupancy term, so the
    // constant 824 carries on with a step of just 0.12 W.
    if (A <= 282)
        return 74 + 2.66 * A + 75.5 * N;
    return 824 + 75.5 * N;
}

double PumpAndFanGains(const PumpAndFanGainsInputs& Inputs, BuildingVentilations Ventilation) {
    const bool mechanical = Ventilation == BuildingVentilations::id_MechNoRecover ||
                            Ventilation == BuildingVentilations::id_MechWithRecover;
    double gains = 0;
    if (!IsCommunityScheme(Inputs)) {
        if (Inputs.PumpInHeatedSpace)
            gains += 10 * Inputs.NumberOfPumps;
        if (IsWarmAir(Inputs) && !mechanical)
            gains += 10;
        if (HasOilPumpInHeatedSpace(Inputs))
            gains += 25;
    }
    // Outside the community scheme test, so these fans count there too. With warm air they take
    // the place of the 10 W left out above.
    if (mechanical)
        gains += 25;
    return gains;
}

double PumpAndFanGainsV98(const PumpAndFanGainsInputsV98& Inputs, bool SAP_981, double SFP) {
    const BuildingVentilationsV98 ventilation = Inputs.Ventilation;
    const double vol = Inputs.Volume;
    double gains = 0;
    bool warmAirAdded = false;
    if (!IsCommunityScheme(Inputs)) {
        if (Inputs.PumpInHeatedSpace)
            gains += 10 * Inputs.NumberOfPumps;
        if (IsWarmAir(Inputs) && !IsBalanced(ventilation)) {
            gains += 0.06 * vol;
            warmAirAdded = true;
        }
        if (HasOilPumpInHeatedSpace(Inputs))
            gains += 10;
    }
    const bool fanGains =
        SAP_981 ? ventilation == BuildingVentilationsV98::id_V98BalancedMechNoRecover
                : IsBalanced(ventilation) ||
                      ventilation == BuildingVentilationsV98::id_PositiveInputFromOutside;
    if (fanGains) {
        gains += 0.06 * SFP * vol;
        // Applies to positive input from outside with SAP_981 false, since warm air adds nothing
        // under balanced ventilation. With 200 m3 and SFP 0.8 the sum without pumps goes 12, 21.6,
        // 9.6, so the ventilation fan replaces the warm-air fan.
        if (warmAirAdded)
            gains -= 0.06 * vol;
    }
    // fanGains is false for this kind when SAP_981 is set, so the 0.06 and 0.12 terms cannot both
    // be added.
    if (SAP_981 && ventilation == BuildingVentilationsV98::id_PositiveInputFromOutside)
        gains += 0.12 * SFP * vol;
    return gains;
}

PumpAndFanGainsV99Result PumpAndFanGainsV99(const PumpAndFanGainsInputsV99& Inputs) {
    PumpAndFanGainsV99Result out;
    const double vol = Inputs.Volume;
    const double fanPower = Inputs.FanFactor1 * Inputs.FanFactor2;
    if (!IsCommunityScheme(Inputs)) {
        if (Inputs.PumpInHeatedSpace) {
            // Both conditions are needed: before SAP 2012 the ThreeWattPumps flag is ignored and a
            // pump counts 10 W.
            const double perPump =
                IsSap2012OrLater(Inputs.SapVersion) && Inputs.ThreeWattPumps ? 3 : 10;
            out.HeatingPumpGains = perPump * Inputs.NumberOfPumps;
        }
        if (IsWarmAir(Inputs) && !IsBalanced(Inputs.Ventilation))
            out.FanGains += 0.06 * vol;
        // The oil pump of a wet system, as its electricity (230d).
        if (HasOilPumpInHeatedSpace(Inputs) &&
            Inputs.MainHeatingGroup == HeatingSystemGroups::id_Wet)
            out.OilPumpGains = 10;
    }
    // Unlike in PumpAndFanGainsV98 the warm-air term stays in: positive input from outside with
    // 200 m3 and a fan power of 1 gives 12 + 24 = 36.
    if (Inputs.Ventilation == BuildingVentilationsV98::id_V98BalancedMechNoRecover)
        out.FanGains += 0.06 * fanPower * vol;
    else if (Inputs.Ventilation == BuildingVentilationsV98::id_PositiveInputFromOutside)
        out.FanGains += 0.12 * fanPower * vol;
    return out;
}

double DefaultSpecificFanPower(BuildingVentilationsV98 Ventilation) {
    // The -1 keeps an unknown kind apart from the kinds whose power is 0. The order of the table
    // has to follow the enumeration.
    return TableEntry(kDefaultSpecificFanPowers, Ventilation, -1);
}
