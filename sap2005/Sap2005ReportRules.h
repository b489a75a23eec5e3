#pragma once

#include "sapmodel/SapEnumerations.h"

// Small rules that the SAP 2005 input-data report and compliance checklist share.

// The ventilation systems with a fan whose specific fan power the reports show: balanced
// mechanical ventilation with or without heat recovery, positive input from outside and the
// central and decentralised whole-house extract systems.
constexpr bool HasReportedFanPower(BuildingVentilationsV98 Type) {
    using V = BuildingVentilationsV98;
    return Type == V::id_V98BalancedMechNoRecover || Type == V::id_V98BalancedMechWithRecover ||
           Type == V::id_PositiveInputFromOutside ||
           Type == V::id_zV98WholeHouseExtracrVentilation ||
           Type == V::id_V98DecentralizedWholeHouseExtracrVentilation;
}
