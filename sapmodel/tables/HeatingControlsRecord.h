#pragma once

#include "sapmodel/tables/SapVersionSet.h"

#include <QString>

// One row of a heating controls table, read from the controls text files at start. A default
// row has every field zero, false or empty.
struct HeatingControlsRecord {
    int GroupCode = 0; // heating system group the control belongs to (8: heat pump controls)
    int OrderCode = 0; // order within the group
    QString ControlsName;
    QString ControlsNameForEPC;
    int XMLSystemCode = 0; // control code in lodgement XML
    int ControlCode = 0;   // SAP control type
    double Efficiency = 0; // efficiency adjustment
    double TempAdj = 0;    // temperature adjustment
    bool HasDelayedStartThermostat = false;
    bool HasThermostat = false;
    // Whether the control passes the compliance checklist for small, medium and large
    // dwellings and for heat pumps.
    bool ChecklistControlsSmallPass = false;
    bool ChecklistControlsMediumPass = false;
    bool ChecklistControlsLargePass = false;
    bool ChecklistControlsHeatPumpPass = false;
    // SAP versions the row's figures are backed for (as for the heating-system rows).
    SapVersionSet BackedVersions;

    bool operator==(const HeatingControlsRecord&) const = default;
};
