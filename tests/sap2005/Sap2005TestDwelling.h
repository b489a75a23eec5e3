#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"

#include <cstddef>
#include <functional>
#include <memory>

// The shared SAP 2005 test dwelling: a semi-detached two-storey house in England, 7.5 m wide and
// 6 m deep, its front facing south. Every figure the builder uses is named here, so a test works
// its expected values out from these.
namespace TwoStoreyHouse {
inline constexpr double Width = 7.5;
inline constexpr double Depth = 6.0;
inline constexpr double StoreyArea = Width * Depth; // 45 m2 on each floor
inline constexpr double GroundFloorHeight = 2.5;
inline constexpr double FirstFloorHeight = 2.4;
inline constexpr double LivingArea = 18.0;
// Gross wall heights run from the ground floor slab to the ceiling of the first floor, with
// 0.25 m of intermediate floor.
inline constexpr double WallHeight = GroundFloorHeight + 0.25 + FirstFloorHeight;

inline constexpr double WallU = 0.28;
inline constexpr double RoofU = 0.16;
inline constexpr double GroundFloorU = 0.22;
inline constexpr double PartyWallU = 0.2;
inline constexpr double WindowU = 2.0;
inline constexpr double DoorU = 3.0;

// Gross areas of the elements, openings included.
inline constexpr double FrontWallArea = Width * WallHeight;
inline constexpr double BackWallArea = Width * WallHeight;
inline constexpr double SideWallArea = Depth * WallHeight;
inline constexpr double PartyWallArea = Depth * WallHeight;
inline constexpr double RoofArea = StoreyArea;
inline constexpr double GroundFloorArea = StoreyArea;
// The ground floor's exposed perimeter: front, back and the side away from the party wall.
inline constexpr double GroundFloorPerimeter = Width + Width + Depth;

// Openings: two windows and the door in the front wall, two windows in the back wall.
inline constexpr double FrontWindowArea = 1.2 * 1.2; // each of two
inline constexpr double DoorArea = 0.9 * 2.0;
inline constexpr double BackLargeWindowArea = 1.8 * 1.2;
inline constexpr double BackSmallWindowArea = 0.6 * 1.0;

// The element GUIDs, in the order the builder adds the elements.
inline constexpr const char* FrontWallGuid = "{00000000-0000-0000-0000-000000000001}";
inline constexpr const char* BackWallGuid = "{00000000-0000-0000-0000-000000000002}";
inline constexpr const char* SideWallGuid = "{00000000-0000-0000-0000-000000000003}";
inline constexpr const char* PartyWallGuid = "{00000000-0000-0000-0000-000000000004}";
inline constexpr const char* RoofGuid = "{00000000-0000-0000-0000-000000000005}";
inline constexpr const char* GroundFloorGuid = "{00000000-0000-0000-0000-000000000006}";

// Ventilation: one open chimney, two intermittent extract fans, natural ventilation, masonry
// walls on a solid ground floor, no draught lobby, 80 % draught-stripped, two sheltered sides and
// a pressure test giving q50 = 7. Thermal bridging by accredited details.
inline constexpr int Chimneys = 1;
inline constexpr int Fans = 2;
inline constexpr double PercentDraughtStripped = 80;
inline constexpr double ShelteredSides = 2;
inline constexpr double MeasuredQ50 = 7;

inline constexpr int ElementCount = 6;
inline constexpr int OpeningCount = 5;

// Heating and hot water (FillTwoStoreyHouseHeating): a regular condensing gas boiler with
// radiators, programmer, room thermostat and TRVs and a declared SEDBUK efficiency, one pump in
// the heated space, feeding a cylinder in the heated space with factory foam, a cylinder
// thermostat, a separate hot-water timer and insulated primary pipes; a condensing gas fire with
// appliance thermostats as the secondary heating. 30 % low-energy lighting.
// Names and SAP codes are those of the SAP 2005 heating tables (../shared/data/sap-tables/
// heating-systems-9.81.csv, heating-controls-9.81.csv); the public data has no SAP 2005 figures,
// so every figure of the rows is a fixture value.
inline constexpr const char* MainSubGroup = "Gas boilers (including LPG) 1998 or later";
inline constexpr const char* MainType = "Regular condensing with automatic ignition";
inline constexpr int MainSapCode = 102;
inline constexpr const char* MainControls = "Programmer, room thermostat and TRVs";
inline constexpr int MainControlsSapCode = 2106;
inline constexpr const char* SecondSubGroup = "Gas";
inline constexpr const char* SecondType = "Condensing gas fire";
inline constexpr int SecondSapCode = 611;
inline constexpr const char* SecondControls = "Appliance thermostats";
inline constexpr int SecondControlsSapCode = 2602;
inline constexpr const char* GasFuel = "Gas (mains)";
inline constexpr double DeclaredSEDBUK = 90;
// Fixture values of the rows.
inline constexpr double MainTableEfficiency = 84; // replaced by the SEDBUK value
inline constexpr int MainControlType = 2;
inline constexpr double MainControlTempAdj = 0;
inline constexpr double SecondTableEfficiency = 85;
inline constexpr int SecondHeatingType = 3;
inline constexpr int SecondControlType = 3;
inline constexpr double SecondControlTempAdj = 0;

inline constexpr double CylinderVolume = 150;       // litres
inline constexpr double CylinderFoamThickness = 50; // mm
inline constexpr double LowEnergyLightingFraction = 0.3;

// Community heating (FillTwoStoreyHouseCommunityHeating) in place of the boiler: a scheme with
// mains gas boilers of 80 % and, by variant, a gas CHP unit giving half the heat, a second
// (oil) boiler giving 40 %, or waste heat from a power station; distribution system 0 (pipes of
// 1990 or earlier, loss factor 1.2); charging linked to use with a programmer and TRVs. The
// house's cylinder is fed from the scheme; no secondary heating. The row figures are fixture
// values: the scheme's efficiency is 100 % and its controls adjust nothing, so box 82 is 100.
inline constexpr const char* CommunitySubGroup = "All";
inline constexpr const char* CommunityType = "Community CHP and boilers";
inline constexpr int CommunitySapCode = 302;
inline constexpr const char* CommunityControls =
    "Charging system linked to use of community heating, programmer and TRVs";
inline constexpr int CommunityControlsSapCode = 2306;
inline constexpr double CommunityTableEfficiency = 100;
inline constexpr const char* CommunityBoilerFuel = "Heat from boilers - mains gas";
inline constexpr double CommunityBoilerEfficiency = 80; // percent
inline constexpr int CommunityDistributionSystem = 0;
inline constexpr double CommunityDistributionLossFactor = 1.2;
inline constexpr double ChpFraction = 0.5;
inline constexpr const char* ChpFuel = "Gas (mains)";
inline constexpr double ChpElectricalEfficiency = 0.3;
inline constexpr double ChpHeatEfficiency = 0.5;
inline constexpr const char* SecondCommunityBoilerFuel = "Heat from boilers - oil";
inline constexpr double SecondCommunityBoilerEfficiency = 75; // percent
inline constexpr double FirstBoilerHeatFraction = 0.6;
inline constexpr const char* WasteHeatFuel = "Waste heat from power stations";
// Hot water only from a gas CHP scheme (the house keeps its own boiler for space heating).
inline constexpr double HotWaterOnlySchemeEfficiency = 75; // percent
inline constexpr double HotWaterOnlyHeatToPowerRatio = 2;
} // namespace TwoStoreyHouse

// Writes the house into Dwelling, a freshly created dwelling of any kind or class: its project
// texts, country, storeys, living area, ventilation, thermal bridging and elements with their
// openings.
void FillTwoStoreyHouse(TSAP_V98_Dwelling& Dwelling);

// A new actual dwelling holding the house.
std::unique_ptr<TSAP_V98_Dwelling> MakeTwoStoreyHouse();

// Writes the house's heating, hot water and lighting into Dwelling.
void FillTwoStoreyHouseHeating(TSAP_V98_Dwelling& Dwelling);
// Rows of the heating and controls tables for the fixed heating names of the target dwelling,
// the Scottish simplified heating and the house's variants (Sap2005HouseVariants.h). Their SAP
// figures are fixture values; the codes are the positions in their sub-groups.
namespace ReferenceHeating {
inline constexpr const char* CondensingGasBoiler = "Condensing with automatic ignition";
inline constexpr const char* CondensingOilBoiler = "Condensing boiler";
inline constexpr const char* AirToWaterHeatPump = "Air-to-water heat pump";
inline constexpr const char* WoodPelletBoiler = "Wood chip/pellet boiler";
inline constexpr const char* AutoFeedBoiler =
    "Auto (gravity) feed independent boiler in heated space";
inline constexpr const char* SingleBurnerRangeCooker = "Single burner with automatic ignition";
inline constexpr const char* PanelHeaters = "Panel, convector or radiant heaters";
inline constexpr const char* ClosedRoomHeater = "Closed room heater";
inline constexpr const char* RoomstatAndTrvs = "Programmer + roomstat + TRVs";
inline constexpr const char* HeatPumpRoomThermostat = "Programmer + room thermostat";
inline constexpr double CondensingGasBoilerEfficiency = 86;
inline constexpr double CondensingOilBoilerEfficiency = 88;
inline constexpr double HeatPumpEfficiency = 250;
inline constexpr double WoodPelletBoilerEfficiency = 70;
inline constexpr double AutoFeedBoilerEfficiency = 65;
inline constexpr double RangeCookerEfficiency = 70;
inline constexpr double PanelHeaterEfficiency = 100;
inline constexpr double ClosedRoomHeaterEfficiency = 65;
} // namespace ReferenceHeating

// The house's main and secondary heating and controls rows with the reference rows above: puts
// them, and only them, into the SAP 2005 heating and controls tables of gSapModel, backed for
// every version.
void InstallTwoStoreyHouseHeatingRows();
// A new actual dwelling holding the house with its heating, the rows installed.
std::unique_ptr<TSAP_V98_Dwelling> MakeHeatedTwoStoreyHouse();

// The problems of the dwelling's last run found in its own figures (not in those of its target
// and ratings dwellings, whose runs add theirs to the same list).
std::size_t OwnRunProblemCount(const TSAP_V98_Dwelling& Dwelling);

// The community heating variants of the house.
enum class CommunityScheme {
    ChpAndBoilers,       // CHP gives ChpFraction of the heat, the boilers the rest
    BoilersOnly,         // no CHP
    WithSecondBoiler,    // no CHP; the second boiler gives 1 - FirstBoilerHeatFraction
    WasteHeatAndBoilers, // waste heat from a power station in place of the CHP unit
};
// Replaces the house's heating and hot water by the community scheme (the cylinder is fed from
// it) and installs the scheme's rows with the house's own (InstallTwoStoreyHouseHeatingRows).
void FillTwoStoreyHouseCommunityHeating(TSAP_V98_Dwelling& Dwelling, CommunityScheme Scheme);
// A new actual dwelling holding the house heated by the scheme, the rows installed.
std::unique_ptr<TSAP_V98_Dwelling> MakeCommunityHeatedTwoStoreyHouse(CommunityScheme Scheme);
// The same, changed by Change (when given) and calculated without messages (First set).
std::unique_ptr<TSAP_V98_Dwelling>
RunCommunityHeatedTwoStoreyHouse(CommunityScheme Scheme,
                                 void (*Change)(TSAP_V98_Dwelling&) = nullptr);
// The house with its boiler for space heating and its hot water only from a gas CHP scheme into
// its cylinder.
std::unique_ptr<TSAP_V98_Dwelling> MakeTwoStoreyHouseWithHotWaterFromChp();

// A dwelling class of a later generation as the SAP 2005 code sees it: it answers the version
// 990 through the virtual call.
class Version990Dwelling : public TSAP_V98_Dwelling {
public:
    Version990Dwelling() : TSAP_V98_Dwelling(V98SAPTypes::ActualDER_V98SAPTypes) {}
    int getSAPVersion() const override { return 990; }
};

// ---- Variants of the heated house for the energy and cost stages ----
// Each changes a few inputs of a house made by MakeHeatedTwoStoreyHouse (its rows installed) and
// adds the heating rows it needs; the figures of those rows are fixture values.
namespace HouseVariants {
inline constexpr const char* OilFuel = "Heating oil";
inline constexpr const char* OilSubGroup = "Oil boilers";
inline constexpr const char* OilType = "Condensing";
inline constexpr double OilTableEfficiency = 83;
inline constexpr const char* NoThermostatControls = "Programmer, no room thermostat";

inline constexpr const char* TenHourTariff = "10-hour tariff (on-peak)";
inline constexpr const char* CpsuSubGroup = "Electric boilers";
inline constexpr const char* CpsuType = "Electric CPSU in heated space";

inline constexpr const char* SevenHourTariff = "7-hour tariff (on-peak)";
inline constexpr const char* HeatPumpSubGroup = "Heat pumps";
inline constexpr const char* HeatPumpType = "Ground-to-water heat pump (electric)";
// The heat pump's system code and its seasonal performance (percent).
inline constexpr int HeatPumpSystemCode = 2;
inline constexpr double HeatPumpEfficiency = 300;
inline constexpr const char* HeatPumpControls = "Programmer and room thermostat";

inline constexpr const char* CombiType = "Condensing combi with automatic ignition";

// A micro-CHP product whose four plant size columns hold the same figures, so that the
// interpolated results are these whatever the house's plant size ratio: heat (kWh a year) for
// space and for water and the auxiliary heat, the seasons' thermal efficiencies (percent) and
// electricity (kWh a year; negative: generated).
inline constexpr const char* MicroChpSubGroup = "micro-CHP";
inline constexpr const char* MicroChpType = "Micro-CHP";
inline constexpr double ChpSpaceHeat = 8000;
inline constexpr double ChpWaterHeat = 2000;
inline constexpr double ChpAuxiliaryHeat = 500;
inline constexpr double ChpHeatingSeasonEfficiency = 85;
inline constexpr double ChpSummerEfficiency = 75;
inline constexpr double ChpHeatingSeasonElectricity = -1500;
inline constexpr double ChpSummerElectricity = -200;
inline constexpr int ChpHotWaterService = 2;

inline constexpr double PvPeakPower = 2; // kWp
inline constexpr int TurbineTerrain = 1; // low rise urban or suburban
inline constexpr double TurbineHeight = 3;
inline constexpr double TurbineDiameter = 2;
} // namespace HouseVariants

// Figures of the SAP 2005 fuel table that the cost tests work with: unit prices (p/kWh, the
// same for SAP 9.80 and 9.81 unless named), standing charges (pounds a year), emission (kg/kWh)
// and primary energy factors.
namespace Sap2005FuelFigures {
inline constexpr double GasPrice = 1.63;
inline constexpr double OilPrice = 2.17;
inline constexpr double StandardTariffPrice = 7.12;
inline constexpr double SevenHourOnPrice = 7.65;
inline constexpr double SevenHourOffPrice = 2.94;
inline constexpr double TenHourOnPrice = 7.83;
inline constexpr double TenHourOffPrice = 4.29;
inline constexpr double SoldToGridPrice980 = 3;
inline constexpr double SoldToGridPrice981 = 5.7;
inline constexpr double GasCharge = 34;
inline constexpr double SevenHourOffCharge = 20;
inline constexpr double TenHourOffCharge = 17;
inline constexpr double GasEmissions = 0.194;
inline constexpr double GasPrimary = 1.15;
inline constexpr double DisplacedEmissions = 0.568;
inline constexpr double DisplacedPrimary = 2.8;
} // namespace Sap2005FuelFigures

// Adds a fuel to the SAP 2005 product database prices (gProductDatabase.GlobalFuel2005List), by
// its database category and fuel code: its price in p/kWh and standing charge in pounds a year.
void AddDatabaseFuelPrice(int Category, int Fuel, double Price, int StandingCharge);

using HouseVariant = std::function<void(TSAP_V98_Dwelling&)>;
// MakeHeatedTwoStoreyHouse with Change applied (when given), calculated once.
std::unique_ptr<TSAP_V98_Dwelling> RunHeatedHouse(const HouseVariant& Change = {},
                                                  bool PriceForEPC = false);

// A condensing oil boiler with a programmer but no room thermostat, and no boiler interlock.
void AsOilBoilerWithoutThermostat(TSAP_V98_Dwelling& House);
// An electric CPSU on the 10-hour tariff heating the radiators and the hot water.
void AsElectricCpsu(TSAP_V98_Dwelling& House);
// A ground-to-water heat pump on the 7-hour tariff feeding the cylinder, topped up by an
// immersion heater.
void AsSevenHourHeatPump(TSAP_V98_Dwelling& House);
// A condensing storage combination boiler (primary store) in place of boiler and cylinder.
void AsStorageCombi(TSAP_V98_Dwelling& House);
// Gas micro-CHP (the product above) heating the radiators and, through its own store, the hot
// water.
void AsMicroChp(TSAP_V98_Dwelling& House);
// The cylinder is heated by an immersion heater in summer.
void WithSummerImmersion(TSAP_V98_Dwelling& House);
// A SAP 9.81 house with 2 kWp of photovoltaics facing south at 30 degrees, not overshaded.
void WithPhotovoltaics(TSAP_V98_Dwelling& House);
// A SAP 9.81 house with one turbine of 2 m rotor 3 m above the ridge in a suburb.
void WithWindTurbine(TSAP_V98_Dwelling& House);
