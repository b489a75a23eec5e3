#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <memory>

// The shared SAP 2012 test dwelling: a semi-detached two-storey house in England, 8 m wide and
// 6 m deep, assessed at version 9.92, its front facing south and its party wall on the east.
// Every input the builder writes is named here, so a test works its expected values out from
// these; the variants of later tests start from this house and change what they test.
namespace SemiDetachedHouse2012 {
inline constexpr int SAPVersion = 992;

// ---- Dimensions ----
inline constexpr double Width = 8.0;
inline constexpr double Depth = 6.0;
inline constexpr double StoreyArea = Width * Depth; // 48 m2 on each floor
inline constexpr double GroundFloorHeight = 2.5;
inline constexpr double FirstFloorHeight = 2.45;
inline constexpr double LivingArea = 20.0;
// Gross wall heights run from the ground floor slab to the first floor ceiling, with 0.25 m of
// intermediate floor.
inline constexpr double WallHeight = GroundFloorHeight + 0.25 + FirstFloorHeight;

// ---- Fabric: U-values (W/m2K) and heat capacities (kJ/m2K) ----
inline constexpr double CavityWallU = 0.25;
inline constexpr double PartyWallU = 0.0; // filled cavity with effective edge sealing
inline constexpr double RoofU = 0.13;
inline constexpr double GroundFloorU = 0.18;
inline constexpr double WindowU = 1.4;
inline constexpr double RooflightU = 1.7;
inline constexpr double DoorU = 1.2;
inline constexpr double CavityWallHeatCap = 60;
inline constexpr double PartyWallHeatCap = 70;
inline constexpr double RoofHeatCap = 9;
inline constexpr double GroundFloorHeatCap = 110;

// Gross element areas, openings included.
inline constexpr double FrontWallArea = Width * WallHeight;
inline constexpr double BackWallArea = Width * WallHeight;
inline constexpr double SideWallArea = Depth * WallHeight;
inline constexpr double PartyWallArea = Depth * WallHeight;
inline constexpr double RoofArea = StoreyArea;
inline constexpr double GroundFloorArea = StoreyArea;
// Front, back and the west side; the party wall side loses no heat.
inline constexpr double GroundFloorPerimeter = Width + Width + Depth;

// ---- Openings (width x height, mm) ----
// Front (south): two windows and the door; back (north): two windows; side (west): one window;
// roof: one rooflight.
inline constexpr int FrontWindowWidth = 1200, FrontWindowHeight = 1200; // two of them
inline constexpr int DoorWidth = 1000, DoorHeight = 2100;
inline constexpr int BackLargeWindowWidth = 1800, BackLargeWindowHeight = 1200;
inline constexpr int BackSmallWindowWidth = 600, BackSmallWindowHeight = 1000;
inline constexpr int SideWindowWidth = 900, SideWindowHeight = 1200;
inline constexpr int RooflightWidth = 780, RooflightHeight = 980;
inline constexpr double RooflightPitch = 35; // degrees
inline constexpr int WindowOvershading = 2;  // average
inline constexpr int OpeningCount = 7;

// The element GUIDs, in the order the builder adds the elements.
inline constexpr const char* FrontWallGuid = "{2012ABCD-0000-0000-0000-000000000001}";
inline constexpr const char* BackWallGuid = "{2012ABCD-0000-0000-0000-000000000002}";
inline constexpr const char* SideWallGuid = "{2012ABCD-0000-0000-0000-000000000003}";
inline constexpr const char* PartyWallGuid = "{2012ABCD-0000-0000-0000-000000000004}";
inline constexpr const char* RoofGuid = "{2012ABCD-0000-0000-0000-000000000005}";
inline constexpr const char* GroundFloorGuid = "{2012ABCD-0000-0000-0000-000000000006}";
inline constexpr int ElementCount = 6;

// ---- Ventilation and air tightness ----
inline constexpr int ExtractFans = 3;
inline constexpr int PassiveVents = 0;
inline constexpr int ShelteredSides = 1;
inline constexpr double PressureTestQ50 = 5.0; // m3/h.m2 at 50 Pa
inline constexpr double Yvalue = 0.05;         // W/m2K, user-calculated

// ---- Heating and hot water ----
inline constexpr double DeclaredSEDBUK2009 = 89.5; // %
inline constexpr int SEDBUK2009Edition = 2;
inline constexpr double CylinderVolume = 150;    // litres
inline constexpr double CylinderInsulation = 50; // mm of factory foam
inline constexpr int LightingOutlets = 12;
inline constexpr int LowEnergyOutlets = 9;
} // namespace SemiDetachedHouse2012

// Writes the house into Dwelling, a freshly created SAP 2009/2012 dwelling of any kind: version,
// project texts, dimensions, elements with their openings, ventilation, heating, hot water and
// lighting.
void FillSemiDetachedHouse2012(TSAP_V99_Dwelling& Dwelling);

// Adds to Dwelling an opaque element of that type, U-value (W/m2K), gross area (m2) and heat
// capacity (kJ/m2K), entered gross like the house's own; returns it (owned by the dwelling).
TElement& AddElement2012(TSAP_V99_Dwelling& Dwelling, ElementTypes Type, double Uvalue,
                         double GrossArea, double HeatCap, const char* Guid);
// Adds to Element an opening of that kind, glazing, U-value and size (mm) in the front; returns
// it (owned by the element).
TGlassElementV98& AddOpening2012(TElement& Element, WindowRooflightDoorElements Kind,
                                 GlassElementTypesNew Glazing, double Uvalue, int mmWidth,
                                 int mmHeight);

// A new actual dwelling holding the house, its sub-dwellings made (CreateSubDwellings).
std::unique_ptr<TSAP_V99_Dwelling> MakeSemiDetachedHouse2012();

// The payback variant of the house: a solar and wind payback calculation with two photovoltaic
// arrays, one wind turbine and an installed cost.
namespace PaybackHouse2012 {
inline constexpr double Peak1 = 2.5;  // kWp, 30 degrees, south, no overshading
inline constexpr double Peak2 = 1.25; // kWp, 45 degrees, east/west, significant overshading
inline constexpr int Pitch2 = 3;
inline constexpr int Direction2 = 3;
inline constexpr int Overshading2 = 1;
inline constexpr int Turbines = 1;
inline constexpr double RotorDiameter = 1.75; // m
inline constexpr double HubAboveRidge = 2.5;  // m
inline constexpr int Terrain = 2;             // rural
inline constexpr double InstalledCost = 6500; // pounds
} // namespace PaybackHouse2012

// A new actual dwelling holding the payback variant of the house, not yet run.
std::unique_ptr<TSAP_V99_Dwelling> MakePaybackHouse2012();

// A new empty dwelling of a kind that owns no sub-dwellings, at the version.
std::unique_ptr<TSAP_V99_Dwelling> MakeEmptyDwellingAtVersion(int Version);

// Puts an EPC price row (pence per kWh and pounds of standing charge) for every fuel category and
// fuel code into the loaded product database, as a complete fuel price table of the database
// would, so that the EPC-figure runs of a whole dwelling find their prices.
void AddEpcFuelPriceTable(double PencePerKWh = 5.0, int StandingCharge = 0);
