#include "sapmodel/lookups/SapHeatingAdjustments.h"

#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/products/BoilerRecord.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/SapVersionSet.h"

namespace {

using S = HotWaterSources;

// Groups of the heating rows.
constexpr int kWetGroup = 1;
constexpr int kCommunityGroup = 6;
// The product database's "yes" in its two-valued fields (1 no, 2 yes).
constexpr int kDatabaseYes = 2;
// SAP codes of the room-heater controls and systems that pass the controls checklist whatever
// the dwelling: appliance thermostats and room thermostats only, and the open fires (with or
// without a back boiler) without thermostatic control.
constexpr int kApplianceThermostats = 2602;
constexpr int kRoomThermostatsOnly = 2604;
constexpr int kNoThermostaticControl = 2601;
constexpr int kOpenFire = 631;
constexpr int kOpenFireWithBackBoiler = 632;

const QString& noThermostaticControlName() {
    static const QString name = QStringLiteral("No thermostatic control of room temperature");
    return name;
}

bool isUnderfloor(WetHeatingEmitters Emitter) {
    return Emitter == WetHeatingEmitters::id_WetUnderConcrete ||
           Emitter == WetHeatingEmitters::id_WetUnderChipBoardz ||
           Emitter == WetHeatingEmitters::id_WetUnderScreed;
}

// Hot water stored in a cylinder, a community scheme's store, a thermal store or a CPSU.
bool isStoredHotWater(HotWaterSources Source) {
    return Source == S::id_HotWaterTank || Source == S::id_HotWaterCommunityHeating ||
           Source == S::id_HotWaterBoilerWithThermalStore || Source == S::id_HotWaterCPSU;
}

bool efficiencyFromTablesOrBoiler(SourceOfBoilerEffs Source) {
    return Source == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault ||
           Source == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK ||
           Source == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
}

bool isGasOrOil(FuelGroups Group) {
    return Group == FuelGroups::id_Gas || Group == FuelGroups::id_Oil;
}

// The rise a condensing gas or oil boiler gets for a compensator or underfloor emitters, with the
// water-heating adjustment of a combination boiler's compensator. UnderfloorExempt: the hot water
// of this system keeps the boiler's return temperature up, so underfloor emitters gain nothing.
void addCondensingRise(const HeatingAdjustmentInputs& In, bool Gas, bool UnderfloorExempt,
                       HeatingAdjustments& Out) {
    if (In.Compensator) {
        Out.SpaceAdjustment = Gas ? 2 : 1;
        if (In.HotWaterSource == S::id_HotWaterCombiBoiler)
            Out.WaterAdjustment = Out.SpaceAdjustment;
    }
    if (isUnderfloor(In.WetHeatingEmitter) && !UnderfloorExempt)
        Out.SpaceAdjustment = Gas ? 3 : 2;
}

// Whether the controls leave the boiler cycling without thermostatic control or interlock.
bool lacksBoilerControl(const HeatingAdjustmentInputs& In, const HeatingControlsRecord& Controls) {
    return (Controls.GroupCode == kWetGroup && Controls.OrderCode == 1) ||
           In.ControlsName == noThermostaticControlName();
}
bool lacksCylinderStatOrInterlock(const HeatingAdjustmentInputs& In) {
    return !In.CylinderStat || !In.BoilerInterlock;
}

// The controls' temperature adjustment, 0.1 lower for a CPSU and an integrated thermal store.
double temperatureAdjustment(const HeatingAdjustmentInputs& In,
                             const HeatingControlsRecord& Controls) {
    double t = Controls.TempAdj;
    if (In.HotWaterSource == S::id_HotWaterCPSU ||
        (In.HotWaterSource == S::id_HotWaterBoilerWithThermalStore &&
         In.ThermalStoreType == ThermalStoreTypes::id_IntegratedThermalStoreType))
        t -= 0.1;
    return t;
}

// Water heated from the space-heating boiler takes the space-heating adjustment.
void applyToWaterHeating(const HeatingAdjustmentInputs& In, HeatingAdjustments& Out) {
    if ((isStoredHotWater(In.HotWaterSource) || In.HotWaterSource == S::id_HotWaterCombiBoiler) &&
        In.TankHeater == HotWaterHeatings::id_BoilerFeedz)
        Out.WaterAdjustment = Out.SpaceAdjustment;
}

// A wet system's efficiency and fan assistance from the declared SEDBUK value, or the fan
// assistance of the database boiler. Gives the database boiler when the efficiency is its.
template <class Boiler>
const Boiler* applyEfficiencySource(const HeatingAdjustmentInputs& In, const Boiler* DatabaseBoiler,
                                    HeatingSystemRecord& Row) {
    if (Row.GroupCode != kWetGroup)
        return nullptr;
    if (In.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK) {
        Row.SpaceEfficiency = In.DeclaredSEDBUK;
        Row.FanAssisted = In.SEDBUKFannedFlue;
        return nullptr;
    }
    if (In.SourceOfBoilerEff != SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs ||
        DatabaseBoiler == nullptr)
        return nullptr;
    Row.FanAssisted = DatabaseBoiler->FanAssist == kDatabaseYes;
    return DatabaseBoiler;
}

// The boiler rules apply: a wet gas or oil system whose efficiency comes from the tables, a
// declared value or the database.
bool boilerRulesApply(const HeatingAdjustmentInputs& In, const HeatingSystemRecord& Row) {
    return Row.GroupCode == kWetGroup && isGasOrOil(Row.FuelGroup) &&
           efficiencyFromTablesOrBoiler(In.SourceOfBoilerEff);
}

template <class Boiler>
bool isCondensing(const HeatingAdjustmentInputs& In, const Boiler* DatabaseBoiler) {
    return IsCondensingName(In.TypeName) ||
           (DatabaseBoiler != nullptr && DatabaseBoiler->Condensing == kDatabaseYes);
}

// The checklist's verdict on the controls: the small-dwelling rule for a dwelling of one storey
// whose living area is at least 0.7 of its floor area, else the medium (up to 150 m2) or large
// rule; the heat-pump rule for heat pumps.
bool checklistControlsFail(const HeatingAdjustmentInputsV98& In, const HeatingSystemRecord& Row,
                           const HeatingControlsRecord& Controls) {
    bool fail = false;
    if (In.Storeys > 1 || In.LivingArea < 0.7 * In.TotalFloorArea)
        fail = In.TotalFloorArea <= 150 ? !Controls.ChecklistControlsMediumPass
                                        : !Controls.ChecklistControlsLargePass;
    else
        fail = !Controls.ChecklistControlsSmallPass;
    if (In.TypeName.toUpper().contains(u"HEAT PUMP") ||
        In.SubGroupName.toUpper().contains(u"HEAT PUMP"))
        fail = !Controls.ChecklistControlsHeatPumpPass;
    const bool gasOilOrSolid = isGasOrOil(Row.FuelGroup) || Row.FuelGroup == FuelGroups::id_Solid;
    if (gasOilOrSolid && (Controls.XMLSystemCode == kApplianceThermostats ||
                          Controls.XMLSystemCode == kRoomThermostatsOnly))
        fail = false;
    if (Row.FuelGroup == FuelGroups::id_Solid &&
        (Row.XMLSystemCode == kOpenFire || Row.XMLSystemCode == kOpenFireWithBackBoiler) &&
        Controls.XMLSystemCode == kNoThermostaticControl)
        fail = false;
    return fail;
}

} // namespace

bool HeatingSystemAdjustmentsV98(const HeatingAdjustmentInputsV98& In, HeatingAdjustments& Out) {
    Out = HeatingAdjustments{};
    if (In.Group == HeatingSystemGroups::id_UndefinedHeatingSystemGroup)
        return true;
    if (!FindHeatingSystemRecordV98(Out.System, In.Group, In.SubGroupName, In.SapVersion,
                                    In.TypeName))
        return false;
    HeatingSystemRecord& row = Out.System;

    if (In.Hetas)
        row.SpaceEfficiency = row.HETASSpaceEfficiency;
    if (In.SecondSystem) {
        const V98FuelIDs fuel = In.SecondFuel;
        if (fuel == V98FuelIDs::id_BulkLPGPropaneOrButane_V98FuelID ||
            fuel == V98FuelIDs::id_BottledGasPropane_V98FuelID)
            row.SpaceEfficiency = row.LPGSpaceEfficiency;
    }

    if (const TBoiler2005* boiler = applyEfficiencySource(In, In.Boiler, row)) {
        row.SpaceEfficiency = boiler->getEfficiencyz();
        if (boiler->TableStr == PcdbTable::T141_241 &&
            boiler->CogenSeperateCirculator == kDatabaseYes)
            row.NumberOfPumps = 1;
    }

    HeatingControlsRecord controls;
    const bool controlsFound =
        FindHeatingControlsRecord(controls, static_cast<int>(In.Group), In.ControlsName,
                                  SAPVersions::SAP2005, true, In.SubGroupName, In.TypeName);

    if (boilerRulesApply(In, row)) {
        if (isCondensing(In, In.Boiler)) {
            const bool exempt = In.HotWaterSource == S::id_HotWaterCombiBoiler ||
                                (isStoredHotWater(In.HotWaterSource) &&
                                 (In.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                                  In.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler));
            addCondensingRise(In, row.FuelGroup == FuelGroups::id_Gas, exempt, Out);
        }
        if (controlsFound && (lacksBoilerControl(In, controls) || lacksCylinderStatOrInterlock(In)))
            Out.SpaceAdjustment -= 5;
    }

    if (row.GroupCode == kCommunityGroup && controlsFound) {
        switch (controls.OrderCode) {
        case 1:
        case 2:
            Out.SpaceAdjustment = -10;
            break;
        case 3:
        case 4:
            Out.SpaceAdjustment = -5;
            break;
        default:
            Out.SpaceAdjustment = controls.TempAdj;
            break;
        }
    }

    if (controlsFound) {
        Out.ChecklistControlsFail = checklistControlsFail(In, row, controls);
        Out.TemperatureAdjustment = temperatureAdjustment(In, controls);
    }

    applyToWaterHeating(In, Out);

    if (row.GroupCode == kWetGroup && In.SubGroupName.toUpper() == u"HEAT PUMPS" &&
        In.WetHeatingEmitter == WetHeatingEmitters::id_WetEmmitterRadsz) {
        Out.SpaceEfficiencyPercent = In.Compensator ? 75 : 72;
        const bool heatsCylinder = In.HotWaterSource == S::id_HotWaterTank &&
                                   (In.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
                                    In.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler);
        if (heatsCylinder && !In.HeatPumpSupplementedByImmersion)
            Out.WaterEfficiencyPercent = 70;
    }
    return true;
}

bool HeatingSystemAdjustmentsV97(const HeatingAdjustmentInputsV97& In, HeatingAdjustments& Out) {
    Out = HeatingAdjustments{};
    if (In.Group == HeatingSystemGroups::id_UndefinedHeatingSystemGroup)
        return true;
    if (!FindHeatingSystemRecordV97(Out.System, In.Group, In.SubGroupName, In.TypeName))
        return false;
    HeatingSystemRecord& row = Out.System;

    if (const TBoiler* boiler = applyEfficiencySource(In, In.Boiler, row))
        row.SpaceEfficiency = boiler->Efficiency;

    HeatingControlsRecord controls;
    const bool controlsFound =
        FindHeatingControlsRecord(controls, static_cast<int>(In.Group), In.ControlsName,
                                  SAPVersions::SAP970, false, In.TypeName, In.SubGroupName);

    if (boilerRulesApply(In, row)) {
        if (isCondensing(In, In.Boiler)) {
            // Combination boilers are not exempt under SAP 9.70.
            const bool exempt = isStoredHotWater(In.HotWaterSource) &&
                                In.TankHeater == HotWaterHeatings::id_BoilerFeedz;
            addCondensingRise(In, row.FuelGroup == FuelGroups::id_Gas, exempt, Out);
        }
        // SAP 9.70 sets the adjustment for poor controls rather than lowering it.
        if (controlsFound && lacksBoilerControl(In, controls))
            Out.SpaceAdjustment = -5;
        if (controlsFound && lacksCylinderStatOrInterlock(In))
            Out.SpaceAdjustment = -5;
    }

    if (row.GroupCode == kCommunityGroup && controlsFound)
        Out.SpaceAdjustment = controls.OrderCode == 1 ? -10 : controls.OrderCode == 2 ? -5 : 0;

    if (controlsFound)
        Out.TemperatureAdjustment = temperatureAdjustment(In, controls);

    applyToWaterHeating(In, Out);
    return true;
}
