#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

class TBoiler2005;

// The default efficiency the SAP 2005 worksheet dialog shows for the main heating system as its
// controls hold it: the system row's efficiency with the adjustments of its controls, emitters,
// compensator and hot-water arrangement, as the SAP 2005 calculation combines them.

// The dialog's choices the default efficiency depends on.
struct Sap2005BoilerEfficiencyChoices {
    QString ControlsName;
    WetHeatingEmitters Emitter = WetHeatingEmitters::id_WetEmmitterUndefined;
    // The source chosen; the dialog passes the default source while its efficiency group is
    // hidden.
    SourceOfBoilerEffs Source = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    ThermalStoreTypes ThermalStoreType = ThermalStoreTypes::id_UndefinedThermalStoreType;
    HotWaterHeatings TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    bool FannedFlue = false;  // the "Fanned flue" box
    bool Compensator = false; // a load or weather compensator box ticked and shown
    bool CylinderStat = false;
    bool BoilerInterlock = false;
    bool SupplementedByImmersion = false;
    // The dwelling's database boiler, read with the database source; nullptr when none.
    const TBoiler2005* Boiler = nullptr;
};

// The default seasonal efficiency in percent of the system (group, sub-group and system names)
// with Choices, or -1 when the dialog offers no efficiency choice for it: the efficiency applies
// to the gas, CPSU, oil and solid fuel boilers and range cookers of central heating (not electric
// boilers, heat pumps or micro-CHP) and to warm air systems. FannedFlue becomes the adjusted
// row's fan assistance; it is left alone when the system has no row.
double getBoilerEff(const Sap2005BoilerEfficiencyChoices& Choices, int HeatingGroup,
                    const QString& HeatingSubGroup, bool& FannedFlue, const QString& HeatingSystem);
