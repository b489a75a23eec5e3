#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QString>

// Internal gains and the gains of pumps and fans of the SAP worksheets, and the default
// specific fan power of the SAP 2005 ventilation kinds.

// SAP 9.70 and SAP 2005 internal gains (W) of a floor area A (m2): Southern Ireland
// 50 + 2.2 A + 75 N with its own occupancy; elsewhere 74 + 2.66 A + 75.5 N up to 282 m2, else
// 824 + 75.5 N.
double InternalGains(Countries Country, double A);

// What every generation's pump and fan gains read. A community heating scheme has no pump,
// warm-air or oil-pump gains.
struct PumpAndFanGainsInputs {
    int NumberOfPumps = 0;
    HeatingSystemGroups MainHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // The main fuel is an oil, as the run resolved its name: SAP 9.70 heating oil (its fuel code,
    // an on-peak tariff read as off-peak), SAP 2005 and later a fuel of the oil group.
    bool MainFuelIsOil = false;
    bool PumpInHeatedSpace = false;
    bool OilPumpInHeatedSpace = false;
};

// SAP 9.70 (W): 10 per pump in heated space, 10 for warm air without mechanical ventilation, 25
// for a heating-oil pump in heated space and 25 for mechanical ventilation.
double PumpAndFanGains(const PumpAndFanGainsInputs& Inputs, BuildingVentilations Ventilation);

struct PumpAndFanGainsInputsV98 : PumpAndFanGainsInputs {
    BuildingVentilationsV98 Ventilation =
        BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
    double Volume = 0; // dwelling volume, m3
};

// SAP 2005 (W): 10 per pump in heated space, 0.06 Vol for warm air unless the ventilation is
// balanced, 10 for an oil pump in heated space; fans 0.06 x SFP x Vol for balanced ventilation
// and positive input from outside (SAP 9.81: balanced without recovery only, and 0.12 x SFP x Vol
// for positive input from outside), the warm-air term taken off again where both apply.
double PumpAndFanGainsV98(const PumpAndFanGainsInputsV98& Inputs, bool SAP_981, double SFP);

struct PumpAndFanGainsInputsV99 : PumpAndFanGainsInputsV98 {
    int SapVersion = SAPVersions::SAP2012;
    bool ThreeWattPumps = false; // central heating pumps of 3 W (from version 992)
    double FanFactor1 = 1;       // F1 x F2 takes the place of the specific fan power
    double FanFactor2 = 1;
};

struct PumpAndFanGainsV99Result {
    double FanGains = 0;
    double HeatingPumpGains = 0;
    double OilPumpGains = 0;
};

// SAP 2009/2012 gains (W), each 0 unless it applies: heating pumps 3 (version 992 with 3 W
// pumps) or 10 per pump in heated space; oil pump 10 (a wet main system's only); fans 0.06 Vol for
// warm air unless the ventilation is balanced, plus 0.06 x F1 x F2 x Vol for balanced ventilation
// without recovery or 0.12 x F1 x F2 x Vol for positive input from outside.
PumpAndFanGainsV99Result PumpAndFanGainsV99(const PumpAndFanGainsInputsV99& Inputs);

// The default specific fan power of a SAP 2005 ventilation kind: 0 for natural ventilation and
// positive input from the loft (and undefined), 2.0 for balanced ventilation, 0.8 for positive
// input from outside and whole-house extract; -1 beyond the kinds.
double DefaultSpecificFanPower(BuildingVentilationsV98 Ventilation);
