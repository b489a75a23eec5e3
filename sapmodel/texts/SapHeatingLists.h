#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QStringView>

#include <array>

// Display texts of heating, hot water, ventilation, thermal mass and water fittings. Tables
// indexed by an enumeration follow its members in order.

// Heating system groups by HeatingSystemGroups.
extern const std::array<QStringView, 8> HeatingGroupNames;

// One heating sub-group: the second level of the heating-system choice, counted from 1 within
// its group.
struct HeatingSubGroupRow {
    HeatingSystemGroups Group;
    int Code;
    QStringView Name;
};

// The heating sub-groups, by group and then code; searched by group and name.
extern const std::array<HeatingSubGroupRow, 26> HeatingSubGroupTable;

// Hot-water sources by HotWaterSources, in the worksheet dialogs and input-data reports of
// every SAP generation; row 10, after the last member, is empty.
extern const std::array<QStringView, 11> HotWaterSourceNames;

// Water-heating-only boilers and range cooker boilers of the SAP 2005 and SAP 2009/2012
// dialogs and input-data reports.
extern const std::array<QStringView, 15> HotWaterBoilerNames;

// Distribution systems of a community scheme.
extern const std::array<QStringView, 6> CommunityDistributionNames;

// Heat emitters by WetHeatingEmitters; row 0 is empty.
extern const std::array<QStringView, 6> HeatEmitterNames;

// Ventilation systems by BuildingVentilationsV98 in the SAP 2005 input-data report; row 0 is
// empty.
extern const std::array<QStringView, 9> VentilationSystemNames;

// Test standards of solid-fuel room heaters in the reports.
extern const std::array<QStringView, 5> SolidFuelApplianceStandards;

// Service provision of a heat pump in the product reports.
extern const std::array<QStringView, 5> HeatPumpServiceNames;

// SAP 9.70 heating types 1 to 4 (row = type - 1) of the worksheet dialog and report.
extern const std::array<QStringView, 4> HeatingResponseDescriptions;

// SAP 9.70 control types 1 to 3 (row = type - 1).
extern const std::array<QStringView, 3> ControlTypeDescriptions;

// Window opening of the summer overheating step.
extern const std::array<QStringView, 4> WindowOpeningNames;

// Dwelling and ventilation kind of the summer overheating step.
extern const std::array<QStringView, 4> CrossVentilationNames;

// Kinds of construction offered for the thermal mass parameter of the SAP 2005 worksheet dialog;
// row 0 lets the user give the parameter.
extern const std::array<QStringView, 12> ThermalMassKindNames;

// The thermal mass parameter of each kind, in the same order (row 0 user defined).
extern const std::array<double, 12> ThermalMassKindValues;

// The item of code 0 of the Appendix Q technologies: a code, "|" and a text.
inline constexpr QStringView AppendixQItemAirChangeRates = u"0|Air change rates";

// Fittings of the water efficiency calculation by PlumbingTypes; row 0 is empty.
extern const std::array<QStringView, 13> WaterFittingNames;

// The quantity asked for each fitting, in the same order ("volumne" as stored).
extern const std::array<QStringView, 13> WaterFittingUnits;
