#pragma once

#include "sap2005/sap970/TDwelling.h"

#include <memory>

// The SAP 9.70 test dwelling: a two-storey masonry house in England of 40 m2 a floor, rooms 2.5 m
// high, with a gas condensing boiler feeding a 110-litre cylinder and an open-flued gas fire as
// secondary heating. Every figure the builder uses is named here, so a test works its expected
// boxes out from these. The heating and controls rows are fixture values, not published ones.
namespace Sap970House {
inline constexpr double StoreyArea = 40;
inline constexpr double RoomHeight = 2.5;
inline constexpr double FloorArea = 2 * StoreyArea;           // TFA 80 m2
inline constexpr double Volume = 2 * StoreyArea * RoomHeight; // V 200 m3
inline constexpr double LivingArea = 20;
inline constexpr double Chimneys = 1;
inline constexpr double Fans = 2;
inline constexpr double ShelteredSides = 2;
inline constexpr double Storeys = 2;

// Net areas (entered net) and U-values of the elements.
inline constexpr double WallArea = 100;
inline constexpr double WallU = 0.35;
inline constexpr double RoofArea = 40;
inline constexpr double RoofU = 0.25;
inline constexpr double GroundFloorArea = 40;
inline constexpr double GroundFloorU = 0.25;
// Openings, all in the wall, U-value factor 1: PVC-U windows south and north and a solid door.
inline constexpr double SouthWindowArea = 6;
inline constexpr double NorthWindowArea = 4;
inline constexpr double WindowU = 2.0;
inline constexpr double WindowSolarAccess = 0.77;
inline constexpr double DoorArea = 2;
inline constexpr double DoorU = 3.0;

// Hot water.
inline constexpr double CylinderVolume = 110;
inline constexpr double FoamThickness = 35;

// Heating (fixture rows).
inline const char* const MainSubGroup = "Gas boilers (including LPG) 1998 or later";
inline const char* const MainType = "Condensing boiler";
inline const char* const MainControls = "Programmer, room thermostat and TRVs";
inline const char* const Gas = "Gas (mains)";
inline constexpr double MainEfficiency = 88; // the row's SpaceEfficiency, %
inline constexpr double CompensatorRise = 2; // a condensing gas boiler with compensator
inline constexpr int MainControlType = 2;
inline const char* const SecondSubGroup = "Gas";
inline const char* const SecondType = "Gas fire, open flue";
inline const char* const SecondControls = "Appliance thermostats";
inline constexpr double SecondEfficiency = 60;
inline constexpr double SecondFraction = 0.3; // Table 11: main group 2, secondary column 1

// Further fixture rows the variants use.
inline const char* const CpsuSubGroup = "Electric boilers";
inline const char* const CpsuType = "Electric CPSU";
inline const char* const HeatPumpSubGroup = "Heat pumps";
inline const char* const HeatPumpType = "Ground-to-water heat pump";
inline constexpr double HeatPumpEfficiency = 320;
inline const char* const CommunitySubGroup = "All";
inline const char* const CommunityType = "Community boilers and CHP";
inline const char* const CommunityControls = "Flat rate charging, room thermostat";
inline constexpr double CommunityEfficiency = 80;
inline const char* const FluelessFire = "Gas fire, flueless";
} // namespace Sap970House

// Writes the fixture heating and controls rows into the SAP 9.70 tables of gSapModel.
void InstallSap970FixtureRows();

// InstallSap970FixtureRows, then a new dwelling holding the house.
std::unique_ptr<TDwelling> MakeSap970House();

// Adds an element of the type, U-value and net area, without openings; returns it.
TElement& AddSap970Element(TDwelling& Dwelling, ElementTypes Type, double Uvalue, double Area);

// Adds an opening of the kind, area, U-value (factor 1) and orientation to Element.
void AddSap970Opening(TElement& Element, WindowRooflightDoorElements Kind, double Area,
                      double Uvalue, Orientations Orientation,
                      NewSAPWindowFrames Frame = NewSAPWindowFrames::id_PVCU);

// Variants of the house.
void MakeElectricCpsu(TDwelling& Dwelling, int OperatingTemperature, int StoreSize);
void MakeHeatPump(TDwelling& Dwelling);
void MakeCommunityWithChp(TDwelling& Dwelling, const QString& ChpFuel, double ChpFraction);
