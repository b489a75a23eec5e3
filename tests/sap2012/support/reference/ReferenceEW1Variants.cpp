// The input listings of reference dwellings EW-1f, EW-1g, EW-1i, EW-1j, EW-1m, EW-1n and EW-5d,
// EW-5f, EW-5g, EW-5h: variants of the detached two-storey house of EW-1a with an entered thermal
// mass parameter and no internal elements. EW-1f to EW-1j (East Pennines) have four walls of
// windows and a roof window, each its own ventilation and a gas or LPG boiler of the tables or
// the database; EW-1m and EW-1n (North West England) a half-glazed door, three SAP windows and
// wind turbines, EW-1m an oil boiler, EW-1n a heat pump of the tables; EW-5d to EW-5h are EW-1m
// with a database oil boiler on a liquid biofuel or blend, and a y-value.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <span>

namespace {

constexpr auto kManufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
constexpr auto kSapTables = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
using O = Orientations;

// The storeys and elements of every listing here: ground and first floor of 50.00 m2, gross
// walls of 150.00 m2 and roof of 50.00 m2.
TElement& FillDetachedVariantElements(TSAP_V99_Dwelling& d, double LivingArea, double WallU,
                                      double RoofU, TElement** Roof) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 50.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 50.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = LivingArea;
    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.20, 50.00, 0, "Ground floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, WallU, 150.00, 0, "Walls (1)");
    TElement& roof =
        AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, RoofU, 50.00, 0, "Roof (1)");
    if (Roof)
        *Roof = &roof;
    return walls;
}

// EW-1f to EW-1j: living area 25.00, front south-east; a SAP door of 3.80 x 1.00, "Windows (1)"
// manufacturer's double (g 0.72, frame factor 0.80) south-east and south-west, "Windows (2)"
// BFRC triple (g 0.50) north-west and north-east, and a SAP triple roof window (no argon)
// south-west, of the U-values and frame factor given.
void FillFourSidedHouse(TSAP_V99_Dwelling& d, const char* Name, const char* Postcode,
                        double Window1U, double RoofWindowU, double RoofWindowFrameFactor) {
    SetListedAssessment(d, {u"East Pennines", O::id_SE, false, "Detached house", 2, 10, 3, false,
                            "Standard tariff"});
    d.BuildingProjectStrs = {
        QString::fromLatin1(Name),    QString(), QString(), QString(), QString(),
        QString::fromLatin1(Postcode)};
    TElement* roof = nullptr;
    TElement& walls = FillDetachedVariantElements(d, 25.00, 0.18, 0.13, &roof);
    AddListedOpening(d, walls, ListedDoor(kSapTables, 3.00, 3.80, 1.00));
    const auto window1 = [&](double Width, O Compass) {
        return ListedWindow(GlassElementTypesNew::id_DblAir, kManufacturer, Window1U, 0.72, 0.80,
                            Width, 1.00, Compass);
    };
    const auto window2 = [](double Width, O Compass) {
        return ListedWindow(GlassElementTypesNew::id_TrpAir,
                            SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue, 1.50, 0.50, 0, Width,
                            1.00, Compass);
    };
    AddListedOpening(d, walls, window1(7.00, O::id_SE));
    AddListedOpening(d, walls, window2(5.00, O::id_NW));
    AddListedOpening(d, walls, window1(4.00, O::id_SW));
    AddListedOpening(d, walls, window2(3.00, O::id_NE));
    AddListedOpening(
        d, *roof,
        ListedRoofWindow(ListedWindow(GlassElementTypesNew::id_TrpAir, kSapTables, RoofWindowU, 0,
                                      RoofWindowFrameFactor, 2.20, 1.00, O::id_SW)));
}

// EW-1m, EW-1n and EW-5d to EW-5h: North West England, living area 45.00, front east, rural; a
// manufacturer's half-glazed door of 1.85 x 1.00 and SAP double windows (low-E soft 0.10, argon,
// 16 mm, wood, g 0.63) east, south and west; walls of U 0.30, roof of U 0.16.
void FillNorthWestHouse(TSAP_V99_Dwelling& d, const char* Name, const char* Postcode,
                        int TerrainType) {
    SetListedAssessment(d, {u"North West England/South West Scotland", O::id_E, false,
                            "Detached house", TerrainType, 10, 3, false, "Standard tariff"});
    d.BuildingProjectStrs = {
        QString::fromLatin1(Name),    QString(), QString(), QString(), QString(),
        QString::fromLatin1(Postcode)};
    TElement& walls = FillDetachedVariantElements(d, 45.00, 0.30, 0.16, nullptr);
    ListedOpening door = ListedDoor(kManufacturer, 1.80, 1.85, 1.00);
    door.Kind = WindowRooflightDoorElements::id_HalfGlazedDoor;
    door.Glazing = GlassElementTypesNew::id_DblAir;
    AddListedOpening(d, walls, door);
    for (const auto& [width, compass] :
         {std::pair{10.60, O::id_E}, std::pair{1.95, O::id_S}, std::pair{10.60, O::id_W}})
        AddListedOpening(d, walls,
                         ListedWindow(GlassElementTypesNew::id_DblArgonLowESoft, kSapTables, 1.80,
                                      0, 0.70, width, 1.00, compass));
    SetListedThermalMassParameter(d, 250);
}

void SetWindTurbines(TSAP_V99_Dwelling& d, int Number) {
    d.WindTurbines_NumberOfTurbines = Number;
    d.WindTurbines_m_TurbineRotorDiameter = 1.70;
    d.WindTurbines_m_TurbineAboveRidge = 3.00;
}

// The decentralised extract ventilation of EW-1m and EW-5d to EW-5h from an Appendix Q data
// sheet ("Vortie Vort Notus"): a kitchen fan in the room (SFP 0.27), an other wet room's fan in a
// duct (0.29) and one through the wall (0.23); rigid ductwork, no approved installation scheme;
// q50 5.50 measured, with the open flues given.
void SetNorthWestVentilation(TSAP_V99_Dwelling& d, int MainOpenFlues) {
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation,
            .MainOpenFlues = MainOpenFlues,
            .q50 = 5.50});
    SetListedVentilationUnit(d, {});
    d.UserDefinedMechVentBrandModel = QStringLiteral("Vortie Vort Notus");
    SetListedDecentralisedFans(
        d, {.KitchenInRoom = {1, 0.27}, .OtherInDuct = {1, 0.29}, .OtherThroughWall = {1, 0.23}});
}

// EW-5d to EW-5h: a regular oil boiler of the database on the fuel given, its central heating
// and oil pumps in the heated space; hot water from it, separately timed: cylinder of 150
// litres in the heated space, factory insulated as given; one wind turbine.
bool SetDatabaseOilBoiler(TSAP_V99_Dwelling& d, int Index, const char* Fuel,
                          WetHeatingEmitters Emitter, bool UnderfloorWithRadiators,
                          const char* Controls, FlueTypesV98 Flue, double CylinderFoam) {
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Oil boilers",
                                 .Type = "Condensing boiler",
                                 .Fuel = Fuel,
                                 .Controls = Controls,
                                 .Emitter = Emitter,
                                 .DatabaseBoiler = Index,
                                 .UnderfloorWithRadiators = UnderfloorWithRadiators});
    d.zFlueTypeV98 = Flue;
    d.OilPumpInHeatedSpace = true;
    SetListedCylinder(d, {.Volume = 150, .FoamThickness = CylinderFoam});
    SetWindTurbines(d, 1);
    return found;
}

constexpr const char* kFanHeaters = "Fan heaters";
constexpr const char* kControls2105 = "Programmer + at least 2 room thermostats";
constexpr const char* kControls2106 = "Programmer + roomstat + TRVs";

} // namespace

bool FillReferenceEW1f(TSAP_V99_Dwelling& d) {
    FillFourSidedHouse(d, "1f-detached", "BD2 4JP", 2.40, 2.30, 0.70);
    SetListedYvalue(d, 0.040, "Thermal bridging for 1f.doc");
    SetListedThermalMassParameter(d, 250);
    // Balanced ventilation with heat recovery from an Appendix Q data sheet ("Greenwood Fusion
    // HRV2"): kitchen and two other wet rooms, efficiency 93 %, 0.47 W/(l/s), rigid insulated
    // ductwork, no approved installation scheme. One open flue, of the secondary heating; q50
    // 2.00 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover,
                             .SecondaryOpenFlues = 1,
                             .q50 = 2.00});
    SetListedVentilationUnit(
        d, {.WetRooms = 2, .Efficiency = 93, .SpecificFanPower = 0.47, .InsulatedDucts = true});
    d.UserDefinedMechVentBrandModel = QStringLiteral("Greenwood Fusion HRV2");
    // Database boiler 008379, a combi with a secondary store, radiators, programmer, TRVs and
    // boiler energy manager (2109); a gas fire, open flue, 1980 or later with a back boiler unit
    // (604) as secondary heating. The store as the listing gives it: 42 litres, factory insulated
    // 15 mm.
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                 .Type = "Condensing combi with automatic ignition",
                                 .Fuel = "Gas (mains)",
                                 .Controls = "Programmer, TRVs and boiler energy manager",
                                 .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                 .DatabaseBoiler = 8379});
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    SetListedSecondaryHeating(d, "Gas",
                              "Gas fire, open flue, 1980 or later (open fronted), sitting proud "
                              "of, and sealed to, fireplace opening, with back boiler unit",
                              "Gas (mains)");
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.TankVolumeRealUserEntered = 42;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 15;
    return found;
}

bool FillReferenceEW1g(TSAP_V99_Dwelling& d) {
    FillFourSidedHouse(d, "1g-detached", "BD5 8PQ", 2.40, 2.30, 0.70);
    SetListedYvalue(d, 0.040, "Thermal bridging for 1g.doc");
    SetListedThermalMassParameter(d, 250);
    // Balanced ventilation with heat recovery at the defaults of Table 4g. One chimney, of the
    // secondary heating; q50 2.00 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover,
                             .SecondaryChimneys = 1,
                             .q50 = 2.00});
    SetListedVentilationUnit(d, {.Table4gDefaults = true});
    // A gas CPSU of the tables, non-condensing (120), radiators, no time or thermostatic control
    // (2101), no boiler interlock; a decorative fuel effect gas fire open to the chimney (612) as
    // secondary heating. Hot water from the CPSU of 110 litres, factory insulated 12 mm, not in
    // an airing cupboard, separately timed; the listing gives no operating temperature, so the
    // program's default is kept.
    SetListedMainHeating(d, {.SubGroup = "Combined primary storage units (CPSU)",
                             .Type = "With automatic ignition (non-condensing)",
                             .Fuel = "Gas (mains)",
                             .Controls = "No thermostatic control of room temperature",
                             .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                             .BoilerInterlock = false});
    SetListedSecondaryHeating(d, "Gas", "Decorative fuel effect gas fire, open to chimney",
                              "Gas (mains)");
    d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz; // from the main system
    d.CPSUCylSize = 110;
    d.TankVolumeRealUserEntered = 110;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 12;
    d.ThermalStoreOrCPSUInAiringCupboard = false;
    d.SeperateTimerForDHW = true;
    d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = true;
    return true;
}

bool FillReferenceEW1i(TSAP_V99_Dwelling& d) {
    FillFourSidedHouse(d, "1i-detached", "DN19 7SQ", 2.20, 2.50, 0.80);
    SetListedYvalue(d, 0.040, "Thermal bridging for 1i.doc");
    SetListedThermalMassParameter(d, 100);
    // Centralised extract ventilation, database product 500043, kitchen and three other wet
    // rooms, rigid ductwork, no approved installation scheme; q50 2.00 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation,
                             .FluelessGasFires = 1,
                             .q50 = 2.00});
    const bool fanFound = SetListedVentilationUnit(d, {.ProductIndex = 500043, .WetRooms = 3});
    // A pre-1998 regular condensing boiler with a fan-assisted flue (114) on bulk LPG, radiators,
    // programmer and no room thermostat (2102), no boiler interlock; a flueless gas fire (613) on
    // bulk LPG as secondary heating. Hot water from the boiler, separately timed: cylinder of 145
    // litres in a loose jacket of 160 mm, outside the heated space, insulated primary pipework,
    // cylinder thermostat.
    SetListedMainHeating(d,
                         {.SubGroup = "Gas boilers (including LPG) pre-1998 with fan-assisted flue",
                          .Type = "Condensing",
                          .Fuel = "Bulk LPG",
                          .Controls = "Programmer, no room thermostat",
                          .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                          .BoilerInterlock = false});
    SetListedSecondaryHeating(d, "Gas", "Gas fire, flueless", "Bulk LPG");
    SetListedCylinder(d, {.Volume = 145, .JacketThickness = 160, .InHeatedSpace = false});
    return fanFound;
}

bool FillReferenceEW1j(TSAP_V99_Dwelling& d) {
    FillFourSidedHouse(d, "1j-detached", "DN38 6AA", 2.20, 2.50, 0.80);
    SetListedYvalue(d, 0.040, "Thermal bridging for 1j.doc");
    SetListedThermalMassParameter(d, 450);
    // Centralised extract ventilation from an Appendix Q data sheet ("Itho CVE ICO 2"): kitchen
    // and two other wet rooms, 0.17 W/(l/s), rigid ductwork, no approved installation scheme. One
    // open flue, of the main heating; q50 4.00 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation,
                             .MainOpenFlues = 1,
                             .q50 = 4.00});
    SetListedVentilationUnit(d, {.WetRooms = 2, .SpecificFanPower = 0.17});
    d.UserDefinedMechVentBrandModel = QStringLiteral("Itho CVE ICO 2");
    // A pre-1998 back boiler to radiators (119) on mains gas, underfloor heating in a timber
    // floor, programmer and room thermostat (2104), the boiler interlocked for the space heating
    // but not for the water heating (the program keeps one interlock for both: none); a flush
    // fitting live fuel effect gas fire with a back boiler unit (606) as secondary heating. Hot
    // water from the boiler, not separately timed: cylinder of 90 litres, factory insulated 50
    // mm, insulated primary pipework, cylinder thermostat.
    SetListedMainHeating(
        d, {.SubGroup = "Gas boilers (including LPG) pre-1998 with balanced or open flue",
            .Type = "Back boiler to radiators",
            .Fuel = "Gas (mains)",
            .Controls = "Programmer and room thermostat",
            .Emitter = WetHeatingEmitters::id_WetUnderChipBoardz,
            .BoilerInterlock = false});
    SetListedSecondaryHeating(d, "Gas",
                              "Flush fitting Live Fuel Effect gas fire (open fronted), sealed to "
                              "fireplace opening, with back boiler unit",
                              "Gas (mains)");
    SetListedCylinder(d, {.Volume = 90, .FoamThickness = 50, .SeparatelyTimed = false});
    return true;
}

bool FillReferenceEW1m(TSAP_V99_Dwelling& d) {
    FillNorthWestHouse(d, "Test-1m detached", "CA4 0PE", 2);
    constexpr ListedJunction junctions[] = {
        {25.00, 0.210}, {25.00, 0.033}, {8.00, 0.045},  {30.00, 0.160},
        {30.00, 0.065}, {20.00, 0.060}, {10.00, 0.240}, {20.00, 0.090},
    };
    SetListedJunctions(d, junctions);
    SetNorthWestVentilation(d, 1);
    // A standard oil boiler, pre 1985 (124), open flue, natural draught, underfloor heating in a
    // timber floor with radiators, programmer, room thermostat and TRVs (2106); electric fan
    // heaters (692) as secondary heating. Hot water from the boiler, separately timed: cylinder of
    // 150 litres, factory insulated 25 mm. One wind turbine.
    SetListedMainHeating(d, {.SubGroup = "Oil boilers",
                             .Type = "Standard oil boiler pre-1985",
                             .Fuel = "Heating oil",
                             .Controls = kControls2106,
                             .Emitter = WetHeatingEmitters::id_WetUnderChipBoardz,
                             .UnderfloorWithRadiators = true});
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_NaturalDraughtType;
    d.OilPumpInHeatedSpace = true;
    SetListedSecondaryHeating(d, "Electric (direct acting)", kFanHeaters, "Standard tariff");
    SetListedCylinder(d, {.Volume = 150, .FoamThickness = 25});
    SetWindTurbines(d, 1);
    return true;
}

bool FillReferenceEW1n(TSAP_V99_Dwelling& d) {
    FillNorthWestHouse(d, "Test-1n detached", "LA15 8SJ", 1);
    constexpr ListedJunction junctions[] = {
        {25.00, 0.300}, {25.00, 0.040}, {8.00, 0.050},  {30.00, 0.160},
        {30.00, 0.055}, {20.00, 0.060}, {10.00, 0.240}, {20.00, 0.090},
    };
    SetListedJunctions(d, junctions);
    // Centralised extract ventilation at the defaults of Table 4g; q50 7.20 measured.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation, .q50 = 7.20});
    SetListedVentilationUnit(d, {.Table4gDefaults = true});
    // A ground-to-water heat pump with an auxiliary heater of the tables (202), underfloor heating
    // in screed with radiators, programmer and room thermostat (2204); no secondary heating. Hot
    // water from the heat pump, separately timed: cylinder of 150 litres, factory insulated 50 mm.
    // Two wind turbines.
    SetListedMainHeating(d, {.SubGroup = "Heat pumps",
                             .Type = "Ground-to-water heat pump with auxiliary heater (electric)",
                             .Fuel = "Standard tariff",
                             .Controls = "Programmer + room thermostat",
                             .Emitter = WetHeatingEmitters::id_WetUnderScreed,
                             .UnderfloorWithRadiators = true});
    SetListedCylinder(d, {.Volume = 150, .FoamThickness = 50});
    SetWindTurbines(d, 2);
    return true;
}

bool FillReferenceEW5d(TSAP_V99_Dwelling& d) {
    FillNorthWestHouse(d, "5d - detached", "CA9 3LN", 2);
    SetListedYvalue(d, 0.055, "Thermal bridging set 5.xls");
    SetNorthWestVentilation(d, 0);
    // Database boiler 493072 on biodiesel from used cooking oil, room-sealed flue, underfloor
    // heating in a timber floor with radiators, controls 2106; electric fan heaters (692).
    const bool found = SetDatabaseOilBoiler(d, 493072, "Biodiesel from used cooking oil only",
                                            WetHeatingEmitters::id_WetUnderChipBoardz, true,
                                            kControls2106, FlueTypesV98::id_RoomSealedFlueType, 25);
    SetListedSecondaryHeating(d, "Electric (direct acting)", kFanHeaters, "Standard tariff");
    return found;
}

bool FillReferenceEW5f(TSAP_V99_Dwelling& d) {
    FillNorthWestHouse(d, "5f - detached", "CA1 2QN", 2);
    SetListedYvalue(d, 0.055, "Thermal bridging set 5.xls");
    SetNorthWestVentilation(d, 1);
    // Database boiler 493075 on B30K, open flue, underfloor heating in a timber floor, programmer
    // and at least two room thermostats (2105); water- or oil-filled electric radiators (694).
    const bool found =
        SetDatabaseOilBoiler(d, 493075, "B30K", WetHeatingEmitters::id_WetUnderChipBoardz, false,
                             kControls2105, FlueTypesV98::id_OpenFlueType, 160);
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Water- or oil-filled radiators",
                              "Standard tariff");
    return found;
}

bool FillReferenceEW5g(TSAP_V99_Dwelling& d) {
    FillNorthWestHouse(d, "5g- detached", "CA22 2RD", 2);
    SetListedYvalue(d, 0.040, "Thermal bridging set 5.xls");
    SetNorthWestVentilation(d, 1);
    // Database boiler 493074 on mineral oil or liquid biofuel, open flue, fan coil units, controls
    // 2105; electric fan heaters (692). Waste water heat recovery in three rooms with a bath or
    // shower: 080001 with one mixer shower in a room with a bath, 080002 with one in a room with a
    // bath and one in a room without.
    bool found =
        SetDatabaseOilBoiler(d, 493074, "Appliances able to use mineral oil or liquid biofuel",
                             WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters, false, kControls2105,
                             FlueTypesV98::id_OpenFlueType, 50);
    SetListedSecondaryHeating(d, "Electric (direct acting)", kFanHeaters, "Standard tariff");
    found = SetListedWasteWaterHeatRecovery(d, 3, 80001, 80002) && found;
    d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 1);
    return found;
}

bool FillReferenceEW5h(TSAP_V99_Dwelling& d) {
    FillNorthWestHouse(d, "5h - detached", "LA21 8HH", 2);
    SetListedYvalue(d, 0.040, "Thermal bridging set 5.xls");
    SetNorthWestVentilation(d, 1);
    // Database boiler 493073 on rapeseed oil (biodiesel from vegetable oil), open flue,
    // radiators, controls 2106; no secondary heating.
    return SetDatabaseOilBoiler(d, 493073, "Biodiesel from vegetable oil only",
                                WetHeatingEmitters::id_WetEmmitterRadsz, false, kControls2106,
                                FlueTypesV98::id_OpenFlueType, 25);
}
