#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/HeatingSystemRecord.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QString>

class TBoiler;
class TBoiler2005;

// The efficiency and temperature adjustments of a heating system for its controls, compensator,
// emitters and hot-water arrangement (SAP 9.70 and SAP 2005/2009). The worksheet fills the inputs
// from the dwelling it calculates, which need not be the one selected in the project tree.

// What both generations read of the dwelling and the system.
struct HeatingAdjustmentInputs {
    HeatingSystemGroups Group = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString SubGroupName;
    QString TypeName;
    QString ControlsName;
    HotWaterHeatings TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    bool BoilerInterlock = false;
    bool CylinderStat = false; // zCylinderStat
    bool Compensator = false;  // load or weather compensator of the boiler
    bool SEDBUKFannedFlue = false;
    ThermalStoreTypes ThermalStoreType = ThermalStoreTypes::id_UndefinedThermalStoreType;
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    double DeclaredSEDBUK = 0;
    SourceOfBoilerEffs SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    WetHeatingEmitters WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterUndefined;
};

// The SAP 9.70 dwelling's system.
struct HeatingAdjustmentInputsV97 : HeatingAdjustmentInputs {
    // The dwelling's product database boiler, nullptr when it has none; read for its efficiency
    // and fan assistance when the efficiency comes from the database, and for its condensing flag.
    const TBoiler* Boiler = nullptr;
};

// The SAP 2005/2009 dwelling's main or second system.
struct HeatingAdjustmentInputsV98 : HeatingAdjustmentInputs {
    int SapVersion = SAPVersions::SAP2005;
    // The second heating system and its fuel as named (none for the main system): an LPG fuel
    // takes the row's LPG efficiency.
    bool SecondSystem = false;
    V98FuelIDs SecondFuel = V98FuelIDs::id_UnidentifiedV98FuelID;
    bool Hetas = false; // a HETAS-approved appliance
    bool HeatPumpSupplementedByImmersion = false;
    // The dwelling's size for the controls checklist.
    double TotalFloorArea = 0;
    double LivingArea = 0;
    int Storeys = 1;
    // As for SAP 9.70; a record of the micro-cogeneration table with a separate circulator makes
    // the system's pumps one.
    const TBoiler2005* Boiler = nullptr;
};

struct HeatingAdjustments {
    HeatingSystemRecord System;       // the system's row with the efficiency of its source
    double SpaceAdjustment = 0;       // space-heating efficiency adjustment, percentage points
    double WaterAdjustment = 0;       // water-heating efficiency adjustment, percentage points
    double TemperatureAdjustment = 0; // of the controls, K
    bool ChecklistControlsFail = false;
    // Space and water efficiencies in percent of the row's (heat pumps with radiators).
    double SpaceEfficiencyPercent = 100;
    double WaterEfficiencyPercent = 100;
};

// SAP 2005/2009: finds the system row and works out its adjustments. True when the system has no
// group or its row was found; false, with the row cleared, when it was not. The controls row is
// looked up in the controls table of version 9.80.
bool HeatingSystemAdjustmentsV98(const HeatingAdjustmentInputsV98& Inputs, HeatingAdjustments& Out);

// SAP 9.70: the same with the SAP 9.70 rows and rules; no checklist flag and no heat-pump
// percentages.
bool HeatingSystemAdjustmentsV97(const HeatingAdjustmentInputsV97& Inputs, HeatingAdjustments& Out);
