#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QString>

// One row of a heating systems table: the group, sub-group and SAP code of a heating system
// with its SAP properties. The tables are read from the heating text files at start; a SAP
// 2005 and later dwelling keeps a copy of the row of its main heating system. A default row
// has every field zero, false or empty.
struct HeatingSystemRecord {
    int GroupCode = 0;    // heating system group (first level)
    int SubGroupCode = 0; // sub-group (second level), counted from 1 within the group
    int SystemCode = 0;   // SAP code of the system
    QString zSystemName;
    int Table4HeatingType = 0;
    FuelGroups FuelGroup = FuelGroups::id_UndefinedFuelGroup;
    double SpaceEfficiency = 0;
    double SpaceEfficiencySummer = 0;
    double LPGSpaceEfficiency = 0;
    double HETASSpaceEfficiency = 0; // efficiency of a HETAS-approved appliance
    double Responsiveness = 0;
    bool FanAssisted = false;    // fan-assisted flue
    int Table11Column1Group = 0; // groups of the two columns of the secondary heating table
    int Table11Column2Group = 0;
    int NumberOfPumps = 0; // central heating pumps
    int NumberOfBoilers = 0;
    int NHERsystem = 0;
    double HeatPumpWaterHeatingEff_WasCost = 0;
    bool SuppliesHotWater = false;
    int V98Table11MainHeatingGroup = 0; // main-heating group of the SAP 2005 secondary table
    int XMLSystemCode = 0;              // code of the system in lodgement XML
    double Efficiency2009Winter = 0;
    double Efficiency2009Summer = 0;
    double TemperatureAdjustment = 0;
    double CentralHeatingPumpElec = 0;
    // SAP versions the row's figures are backed for: from the row's optional versions field,
    // all when the row has none; a rating of any other version refuses the row.
    SapVersionSet BackedVersions;

    bool operator==(const HeatingSystemRecord&) const = default;
};
