// Section 3 of the input checks: ventilation, air permeability, the mechanical ventilation data
// and the exhaust-air heat pump's ventilation unit.

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"

namespace {

using Vent = BuildingVentilationsV98;

// SourceOfMechVentParams: the data entered by the user or taken from the product database.
constexpr int kUserDefinedMechVent = 1;
constexpr int kMechVentFromDatabase = 2;

struct VentilationFacts {
    const TSAP_V99_Dwelling& d;

    // Balanced with or without recovery, whole-house or decentralised extract.
    bool MechanicalVentilation() const {
        return d.VentType == Vent::id_V98BalancedMechNoRecover ||
               d.VentType == Vent::id_V98BalancedMechWithRecover ||
               d.VentType == Vent::id_zV98WholeHouseExtracrVentilation ||
               d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
    }
    bool UserDefinedData() const {
        return MechanicalVentilation() && d.SourceOfMechVentParams == kUserDefinedMechVent;
    }
    bool DatabaseData() const {
        return MechanicalVentilation() && d.SourceOfMechVentParams == kMechVentFromDatabase;
    }
    bool Calculated() const { return d.PressTest == PressTestsV98::id_CalculatedSourceOfQ50; }
};

// The product index of the ventilation unit chosen from the database: the first field of the
// central unit's line for balanced ventilation with recovery and whole-house extract, of the
// decentralised fan's line for decentralised extract; empty otherwise.
QString VentilationProductIndex(const TSAP_V99_Dwelling& d) {
    if (d.SourceOfMechVentParams != kMechVentFromDatabase)
        return {};
    if (d.VentType == Vent::id_V98BalancedMechWithRecover ||
        d.VentType == Vent::id_zV98WholeHouseExtracrVentilation)
        return d.zCentralMEV_MVHR_2009
                   ? GetDelimitedField(d.zCentralMEV_MVHR_2009->OriginalStr.toString(), u",", 1)
                   : QString();
    if (d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation)
        return d.DeCentralMEV_2009
                   ? GetDelimitedField(d.DeCentralMEV_2009->OriginalStr.toString(), u",", 1)
                   : QString();
    return {};
}

// A ventilation unit of the database is chosen for the type: its record (always present, empty
// until a unit is chosen) has a product index. The summary of an empty record ends in index 0,
// not "-1", so the summary alone would let an unchosen unit pass.
bool DatabaseUnitChosen(const TSAP_V99_Dwelling& d) {
    if (d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation)
        return d.DeCentralMEV_2009 && d.DeCentralMEV_2009->Index >= 1;
    return d.zCentralMEV_MVHR_2009 && d.zCentralMEV_MVHR_2009->Index >= 1;
}

// Without an exhaust-air heat pump's ventilation unit marked, the check passes. A database heat
// pump with two or more air flow rates, an exhaust-air heat source (4 and above) and a ventilation
// product of its own must have that product chosen as the ventilation unit; any other marked one
// fails.
bool ExhaustAirHeatPumpMatches(const VentilationFacts& f) {
    const TSAP_V99_Dwelling& d = f.d;
    const THeatPump2009* pump = d.HeatPump2009.get();
    if (d.isHeatPumpFromDatabase() && pump && pump->NumberOfAirFlowRates >= 2 &&
        pump->HeatSource >= 4 && !pump->MEV_or_MVHR_ProductIndex.isEmpty())
        return VentilationProductIndex(d) == QString(pump->MEV_or_MVHR_ProductIndex);
    return !d.getAB(BoolValue::MechVentPartOfExhaustAirHeatPump);
}

using Vnt = VentilationFacts;

const std::array<ValidationCheck<Vnt>, 12> kVentilationChecks{{
    {kC, nullptr,
     [](const Vnt& f) { return f.d.VentType != Vent::id_V98UndefinedBuildingVentilation; },
     u"Undefined  ventilation type"},
    {kM, [](const Vnt& f) { return f.d.PressTest == PressTestsV98::id_PressTestSourceOfQ50; },
     [](const Vnt& f) { return f.d.L50Value > 0; }, u"q50 must be > zero"},
    {kC, [](const Vnt& f) { return f.Calculated(); },
     [](const Vnt& f) {
         return f.d.ConstructionType != ConstructionTypes::id_UndefinedConstructionType;
     },
     u"Undefined construction type"},
    {kC, [](const Vnt& f) { return f.Calculated(); },
     [](const Vnt& f) { return f.d.DraughtLobby != DraughtLobbys::id_UndefinedDraughtLobby; },
     u"Undefined lobby type"},
    {kC, [](const Vnt& f) { return f.Calculated(); },
     [](const Vnt& f) { return f.d.FloorType != FloorTypes::id_UndefinedFloorType; },
     u"Undefined floor type"},
    {kC, [](const Vnt& f) { return f.UserDefinedData(); },
     [](const Vnt& f) { return !f.d.UserDefinedMechVentBrandModel.isEmpty(); },
     u"User defined mechanical ventilation Brand / Model undefined."},
    {kC, [](const Vnt& f) { return f.UserDefinedData(); },
     [](const Vnt& f) { return f.d.zMechVentDuctType >= 0; },
     u"User defined mechanical ventilation duct type undefined"},
    {kC, [](const Vnt& f) { return f.UserDefinedData(); },
     [](const Vnt& f) { return f.d.getSPFFromUserDefinedData() > 0; },
     u"User defined mechanical ventilation data incomplete"},
    {kC, [](const Vnt& f) { return f.DatabaseData(); },
     [](const Vnt& f) { return !f.d.getMechVentSummaryStr(f.d.VentType).isEmpty(); },
     u"Mechanical ventilation from database undefined"},
    {kC, [](const Vnt& f) { return f.DatabaseData(); },
     [](const Vnt& f) {
         return f.d.getMechVentSummaryStr(f.d.VentType).trimmed() != QLatin1String("-1") &&
                DatabaseUnitChosen(f.d);
     },
     u"Mechanical ventilation from database undefined"},
    {kC, nullptr, ExhaustAirHeatPumpMatches,
     u"Exhaust air heat pump MEV/MVHR product index must match MEV/MVHR product selected from "
     u"the database on the ventilation tab."},
    {kC,
     [](const Vnt& f) {
         return f.d.getAB(BoolValue::MVHRDuctFromDatabase) && f.d.MVHRDuct->Index < 1;
     },
     nullptr, u"No duct from database selected."},
}};

} // namespace

void CheckVentilation(const InputValidationSubject& Subject) {
    ValidationSection section(3);
    RunChecks(section, VentilationFacts{Subject.Dwelling}, kVentilationChecks);
    CheckImpossibleInputs(section, 3, Subject.Dwelling);
    section.finish();
}
