// The input listings of reference dwellings EW-2a, EW-2b, EW-2f, EW-2j, EW-2m, EW-3L, EW-3m,
// EW-8a and EW-10s: a semi-detached house in the East Pennines with an exposed floor and two kinds
// of wall. EW-2a and EW-2b have one front window and a wall of 68.40 m2; the others nine windows
// on the front and back and a longer wall, all but EW-3m their thermal bridges as a list of
// junctions, EW-8a and EW-10s better U-values and triple glazing, EW-2j an entered thermal mass
// parameter and no internal elements. Their ventilation, heating and hot water differ in each
// case.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <array>
#include <span>

namespace {

constexpr auto kSemiManufacturer =
    SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;

// The window type "Windows (1)" of the EW-2 listings: manufacturer's double glazing.
ListedOpening SemiWindow(double Width, double Height, Orientations Compass) {
    return ListedWindow(GlassElementTypesNew::id_DblAirLowESoft, kSemiManufacturer, 1.80, 0.63,
                        0.70, Width, Height, Compass);
}

// What the listings give differently for the fabric.
struct SemiFabric {
    double GroundFloorU;
    double WallU1;
    double WallU2;
    double GroundFloorHeatCap;
    double WallArea; // gross, of Walls (1)
    double PartyWallArea;
    ListedOpening Door;
    std::span<const ListedOpening> Windows;
    double ExposedFloorU = 0.12;
    // The listing gives heat capacities (k-values) and internal elements; without them the
    // thermal mass parameter is the fixture's.
    bool KValues = true;
};

void FillSemi(TSAP_V99_Dwelling& d, const SemiFabric& Fabric, const char* Tariff) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            10, 3, false, Tariff});
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.60;

    using E = ElementTypes;
    const auto k = [&](double HeatCap) { return Fabric.KValues ? HeatCap : 0; };
    AddListedElement(d, E::id_GroundFloor, Fabric.GroundFloorU, 22.00, k(Fabric.GroundFloorHeatCap),
                     "Ground floor");
    AddListedElement(d, E::id_ExposedFloor, Fabric.ExposedFloorU, 18.00, 0, "Exposed floor");
    TElement& walls =
        AddListedElement(d, E::id_ExposedWall, Fabric.WallU1, Fabric.WallArea, k(60), "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, Fabric.WallU2, 21.60, k(70), "Walls (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, k(9), "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, Fabric.PartyWallArea, k(70), "Party wall");
    if (Fabric.KValues) {
        AddListedElement(d, E::id_InternalWall, 0, 150.00, 75, "Internal wall (1)");
        AddListedInternalFloor(d, 22.00, 9, 40.00, 18);
    }
    AddListedOpening(d, walls, Fabric.Door);
    for (const ListedOpening& window : Fabric.Windows)
        AddListedOpening(d, walls, window);
}

const ListedOpening kOneFrontWindow[] = {SemiWindow(11.50, 1.00, Orientations::id_E)};
const SemiFabric kOneWindowSemi{
    0.18,           0.18, 0.20, 80, 68.40, 50.00, ListedDoor(kSemiManufacturer, 1.80, 4.00, 1.00),
    kOneFrontWindow};

const ListedOpening kNineWindows[] = {
    SemiWindow(1.20, 0.90, Orientations::id_E), SemiWindow(1.60, 0.90, Orientations::id_E),
    SemiWindow(1.60, 1.20, Orientations::id_E), SemiWindow(0.90, 0.90, Orientations::id_E),
    SemiWindow(2.20, 1.85, Orientations::id_W), SemiWindow(1.60, 0.90, Orientations::id_W),
    SemiWindow(1.20, 0.90, Orientations::id_W), SemiWindow(0.90, 1.20, Orientations::id_W),
    SemiWindow(0.90, 0.90, Orientations::id_W),
};
SemiFabric NineWindowSemi(double GroundFloorHeatCap) {
    return {0.18,
            0.18,
            0.20,
            GroundFloorHeatCap,
            81.45,
            40.00,
            ListedDoor(kSemiManufacturer, 1.80, 0.90, 2.00),
            kNineWindows};
}

// The junctions in listing order: length (m) and psi (W/mK). EW-2f has the default psi values of
// Table K1; EW-2m accredited details, the gable not; EW-8a, EW-2j, EW-3L and EW-10s a mix of the
// three.
const ListedJunction kJunctionsEW2f[] = {
    {13.00, 1.000}, {13.00, 0.080}, {23.30, 0.100}, {18.00, 0.320}, {18.00, 0.140}, {10.00, 0.120},
    {8.00, 0.480},  {10.00, 0.180}, {10.00, 0.120}, {8.00, 0.160},  {8.00, 0.040},  {8.00, 0.240},
};
const ListedJunction kJunctionsEW2m[] = {
    {13.00, 0.300}, {13.00, 0.040}, {23.30, 0.050}, {18.00, 0.160}, {18.00, 0.070}, {10.00, 0.060},
    {8.00, 0.220},  {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.120},
};
const ListedJunction kJunctionsEW8a[] = {
    {13.00, 0.070}, {13.00, 0.020}, {23.30, 0.030}, {18.00, 0.320}, {18.00, 0.140}, {10.00, 0.060},
    {8.00, 0.240},  {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.120},
};

const ListedJunction kJunctionsEW2j[] = {
    {13.00, 0.070}, {13.00, 0.020}, {23.30, 0.030}, {18.00, 0.070}, {18.00, 0.070},
    {18.00, 0.060}, {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.020},
};
const ListedJunction kJunctionsEW3L[] = {
    {13.00, 0.070}, {13.00, 0.020}, {23.30, 0.030}, {18.00, 0.070}, {18.00, 0.070}, {10.00, 0.120},
    {8.00, 0.480},  {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.120},
};
const ListedJunction kJunctionsEW10s[] = {
    {13.00, 0.070}, {13.00, 0.020}, {23.30, 0.030}, {18.00, 0.070}, {18.00, 0.070}, {10.00, 0.060},
    {8.00, 0.240},  {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.120},
};

// A gas boiler of the database heating radiators, with programmer, room thermostat and TRVs
// (control 2106) unless other controls are given.
bool SetDatabaseGasBoiler(TSAP_V99_Dwelling& d, int Index, const char* Type,
                          const char* Controls = "Programmer + roomstat + TRVs") {
    return SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                    .Type = Type,
                                    .Fuel = "Gas (mains)",
                                    .Controls = Controls,
                                    .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                    .DatabaseBoiler = Index});
}

constexpr const char* kRegularGasBoiler = "Condensing with automatic ignition";
constexpr const char* kGasCombi = "Condensing combi with automatic ignition";

} // namespace

bool FillReferenceEW2a(TSAP_V99_Dwelling& d) {
    FillSemi(d, kOneWindowSemi, "Standard tariff");
    SetListedYvalue(d, 0.040, "Thermal bridging set 2.xls");
    SetListedVentilation(d, {.Fans = 3, .q50 = 4.00, .Source = ListedQ50::AverageForDwellingType});
    // Database boiler 015429, a combi with a secondary store of 15 litres, measured loss 1.20
    // kWh/day.
    const bool found = SetDatabaseGasBoiler(d, 15429, kGasCombi);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.TankVolumeRealUserEntered = 15;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 1.20;
    return found;
}

bool FillReferenceEW2b(TSAP_V99_Dwelling& d) {
    FillSemi(d, kOneWindowSemi, "Standard tariff");
    SetListedYvalue(d, 0.040, "Thermal bridging set 2.xls");
    // One open flue, of the main heating.
    SetListedVentilation(
        d,
        {.MainOpenFlues = 1, .Fans = 3, .q50 = 4.00, .Source = ListedQ50::AverageForDwellingType});
    // Database boiler 009800, a regular boiler with an open flue; cylinder of 160 litres,
    // measured loss 1.20 kWh/day.
    bool found = SetDatabaseGasBoiler(d, 9800, kRegularGasBoiler);
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    SetListedCylinder(d, {.Volume = 160, .MeasuredLoss = 1.20});
    found = SetListedWasteWaterHeatRecovery(d, 2, 80001, 80002) && found;
    // Solar water heating: 4.00 m2 evacuated tube, declared zero-loss efficiency 0.70 and heat loss
    // coefficient 1.80, south at 30 degrees, modest overshading, a separate solar store of 60
    // litres, solar powered pump.
    d.SolarPannelArea = 4.00;
    d.SolarCollectorType = SolarCollectorTypes::id_EvacTubeSolarCollectorType;
    d.Solar_Panel_Collector_Data_Source = 2;
    d.SolarZeroLossEff = 0.70;
    d.SolarCollectorHeatLossCoef = 1.80;
    d.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d.SolarPannelsOvershading = 2;
    d.SolarTankVolume = 60;
    d.SeparateSolarCylinder = true;
    d.SolarPoweredPump = true;
    return found;
}

bool FillReferenceEW2f(TSAP_V99_Dwelling& d) {
    FillSemi(d, NineWindowSemi(110), "7-hour tariff (on-peak)");
    SetListedJunctions(d, kJunctionsEW2f);
    // One extract fan and two passive stacks; the dwelling's own pressure test.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98NaturalWithPassiveStack,
                             .Fans = 1,
                             .PassiveStacks = 2,
                             .q50 = 5.00});
    // Integrated storage and direct-acting heaters (408), manual charge control (2401); electric
    // panel heaters (691) as secondary heating; split-system cooling of the whole floor area,
    // class C, on/off compressor. Electric dual immersion, cylinder of 180 litres, measured loss
    // 1.20 kWh/day.
    SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_Storage,
                             .SubGroup = "Off-peak tariff",
                             .Type = "Integrated storage+direct-acting heater",
                             .Fuel = "7-hour tariff (on-peak)",
                             .Controls = "Manual charge control"});
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Panel, convector or radiant heaters",
                              "7-hour tariff (on-peak)");
    SetListedCooling(d, 1, 3, 1.000);
    SetListedCylinder(
        d, {.Heater = HotWaterHeatings::id_DualElecImmersion, .Volume = 180, .MeasuredLoss = 1.20});
    d.OffPeakElecImmers = true;
    return SetListedWasteWaterHeatRecovery(d, 1, 80002, 0);
}

bool FillReferenceEW2m(TSAP_V99_Dwelling& d) {
    FillSemi(d, NineWindowSemi(80), "10-hour tariff (on-peak)");
    SetListedJunctions(d, kJunctionsEW2m);
    // Balanced ventilation with heat recovery, database product 500183, kitchen and three other
    // wet rooms, rigid insulated ductwork, approved installation scheme; q50 3.00 measured.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover, .q50 = 3.00});
    bool found = SetListedVentilationUnit(d, {.ProductIndex = 500183,
                                              .WetRooms = 3,
                                              .InsulatedDucts = true,
                                              .ApprovedInstallation = true});
    // Direct-acting electric boiler (191), underfloor heating in screed, programmer and at least
    // two room thermostats (2105); electric fan heaters (692) as secondary heating; split-system
    // cooling of 15.50 m2 (fraction 0.250), class C, on/off compressor. From the main system:
    // cylinder of 210 litres, factory insulated 50 mm, dual immersion.
    SetListedMainHeating(d, {.SubGroup = "Electric boilers",
                             .Type = "Direct acting electric boiler",
                             .Fuel = "10-hour tariff (on-peak)",
                             .Controls = "Programmer + at least 2 room thermostats",
                             .Emitter = WetHeatingEmitters::id_WetUnderScreed});
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Fan heaters",
                              "10-hour tariff (on-peak)");
    SetListedCooling(d, 1, 3, 0.250);
    SetListedCylinder(d, {.Volume = 210, .FoamThickness = 50, .SeparatelyTimed = false});
    found = SetListedWasteWaterHeatRecovery(d, 2, 80002, 0) && found;
    // Photovoltaics: 1.00 kWp south-east at 45 degrees, very little overshading; 2.00 kWp north at
    // 60 degrees, significant overshading.
    d.PhotovoltaicsPeakkW = 1.00;
    d.PVDirection = SolarTankDirections::id_SESWSolarTankDirection;
    d.PVPitch = SolarPannelPitchs::id_45SolarPannelPitch;
    d.PVOvershading = 3;
    d.SetAR(RealValue::PV2PeakPower, 2.00);
    d.SetAI(IntValue::PV2Direction,
            static_cast<int>(SolarTankDirections::id_NorthSolarTankDirection));
    d.SetAI(IntValue::PV2Pitch, static_cast<int>(SolarPannelPitchs::id_60SolarPannelPitch));
    d.SetAI(IntValue::PV2Overshading, 1);
    return found;
}

bool FillReferenceEW3m(TSAP_V99_Dwelling& d) {
    FillSemi(d, NineWindowSemi(80), "7-hour tariff (on-peak)");
    SetListedYvalue(d, 0.040, "Thermal bridging set 3.xls");
    // One extract fan and two passive stacks; the dwelling's own pressure test.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98NaturalWithPassiveStack,
                             .Fans = 1,
                             .PassiveStacks = 2,
                             .q50 = 5.00});
    // Database boiler 008088, a combi with an untimed keep-hot facility on the main fuel, load
    // compensator; split-system cooling of the whole floor area, class C, on/off compressor; flue
    // gas heat recovery 060001; waste water heat recovery 080002 in the one room with a bath or
    // shower.
    bool found = SetDatabaseGasBoiler(d, 8088, kGasCombi);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    // An instantaneous combi has no store.
    d.TankVolumeRealUserEntered = 0;
    d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUnTimed;
    d.SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotMainFuel;
    d.CombiWithLoadCompensator = true;
    SetListedCooling(d, 1, 3, 1.000);
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.SetAB(BoolValue::FGHRSPresent, true);
    found = getFGRHFromIndex(60001, d, ProductLookupMessages::Quiet) && found;
    return SetListedWasteWaterHeatRecovery(d, 1, 80002, 0) && found;
}

bool FillReferenceEW8a(TSAP_V99_Dwelling& d) {
    // Manufacturer's triple glazing (U 1.40, g 0.57) with very little overshading (the emission
    // worksheet assumes average), a door of U 1.40, better floor and wall U-values.
    std::array<ListedOpening, std::size(kNineWindows)> windows{};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i] = kNineWindows[i];
        windows[i].Glazing = GlassElementTypesNew::id_TrpAirLowESoft;
        windows[i].Uvalue = 1.40;
        windows[i].gValue = 0.57;
        windows[i].Overshading = 3;
    }
    FillSemi(d,
             {0.11, 0.13, 0.14, 80, 81.45, 40.00, ListedDoor(kSemiManufacturer, 1.40, 0.90, 2.00),
              windows},
             "7-hour tariff (on-peak)");
    SetListedJunctions(d, kJunctionsEW8a);
    // Balanced ventilation with heat recovery, database product 500108, kitchen and five other
    // wet rooms, rigid insulated ductwork, no approved installation scheme; q50 3.00 measured.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover, .q50 = 3.00});
    bool found = SetListedVentilationUnit(
        d, {.ProductIndex = 500108, .WetRooms = 5, .InsulatedDucts = true});
    // Two main systems heating separate parts of the house: database boiler 010385 for 0.60 of
    // the heat with programmer, room thermostat and TRVs (2106), database boiler 010378 for 0.40
    // with programmer and room thermostat (2104); hot water from the second (914): cylinder of
    // 160 litres, factory insulated 50 mm; waste water heat recovery 080002 in the one room with
    // a bath or shower.
    found = SetDatabaseGasBoiler(d, 10385, kRegularGasBoiler) && found;
    d.SetAB(BoolValue::TwoMainHeatingSystems, true);
    d.SetAR(RealValue::MainSystem1Fraction, 0.60);
    d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, false);
    d.SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    if (TSAP_V99_Dwelling* second = d.SecondMainHeatingSAP_V99_Dwelling.get())
        found = SetDatabaseGasBoiler(*second, 10378, kRegularGasBoiler,
                                     "Programmer and room thermostat") &&
                found;
    SetListedCylinder(d, {.Volume = 160, .FoamThickness = 50});
    found = SetListedWasteWaterHeatRecovery(d, 1, 80002, 0) && found;
    // Photovoltaics: 0.50 kWp, horizontal, very little overshading.
    d.PhotovoltaicsPeakkW = 0.50;
    d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVOvershading = 3;
    return found;
}

bool FillReferenceEW2j(TSAP_V99_Dwelling& d) {
    constexpr const char* tariff = "10-hour tariff (on-peak)";
    SemiFabric fabric = NineWindowSemi(0);
    fabric.KValues = false;
    FillSemi(d, fabric, tariff);
    SetListedJunctions(d, kJunctionsEW2j);
    SetListedThermalMassParameter(d, 450);
    // One extract fan and two passive stacks; the dwelling's own pressure test.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98NaturalWithPassiveStack,
                             .Fans = 1,
                             .PassiveStacks = 2,
                             .q50 = 5.00});
    // Electric underfloor heating in thin screed above insulation (424), temperature zone control
    // (2705); water- or oil-filled electric radiators (694) as secondary heating; split-system
    // cooling of 15.50 m2 (fraction 0.250), class D, modulating compressor. Hot water by electric
    // instantaneous heaters at the point of use (909), the program's one electric choice for
    // them.
    SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_ElectricUnderfloorHeating,
                             .SubGroup = "Standard tariff",
                             .Type = "In screed above insulation",
                             .Fuel = tariff,
                             .Controls = "Temperature zone control"});
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Water- or oil-filled radiators",
                              tariff);
    SetListedCooling(d, 1, 4, 0.250);
    d.SetAI(IntValue::CoolingCompressorControl, 2); // modulating
    d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
    d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    return true;
}

bool FillReferenceEW3L(TSAP_V99_Dwelling& d) {
    FillSemi(d, NineWindowSemi(80), "7-hour tariff (on-peak)");
    SetListedJunctions(d, kJunctionsEW3L);
    // One extract fan and two passive stacks; the average q50 of the dwelling type.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98NaturalWithPassiveStack,
                             .Fans = 1,
                             .PassiveStacks = 2,
                             .q50 = 5.00,
                             .Source = ListedQ50::AverageForDwellingType});
    // Database boiler 495007 of the test database, a combi with an integral flue gas heat
    // recovery device (494003, the listing's flue gas heat recovery system), radiators, controls
    // 2106; split-system cooling of the whole floor area, class C, on/off compressor. Hot water
    // from the combi, no cylinder.
    bool found = SetDatabaseGasBoiler(d, 495007, kGasCombi);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d.TankVolumeRealUserEntered = 0;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    SetListedCooling(d, 1, 3, 1.000);
    d.SetAB(BoolValue::FGHRSPresent, true);
    return getFGRHFromIndex(494003, d, ProductLookupMessages::Quiet) && found;
}

bool FillReferenceEW10s(TSAP_V99_Dwelling& d) {
    // SAP triple windows (low-E soft 0.10, argon, 16 mm, wood; U 1.40, frame factor 0.70, the
    // g-value of the tables), a manufacturer's door of U 1.40, better U-values.
    std::array<ListedOpening, std::size(kNineWindows)> windows{};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        windows[i] = kNineWindows[i];
        windows[i].Glazing = GlassElementTypesNew::id_TrpArgonLowESoftz;
        windows[i].Source = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
        windows[i].Uvalue = 1.40;
        windows[i].gValue = 0;
    }
    FillSemi(d,
             {0.12, 0.12, 0.14, 80, 81.45, 40.00, ListedDoor(kSemiManufacturer, 1.40, 0.90, 2.00),
              windows, 0.11},
             "7-hour tariff (on-peak)");
    SetListedJunctions(d, kJunctionsEW10s);
    // One extract fan and two passive stacks; the dwelling's own pressure test.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98NaturalWithPassiveStack,
                             .Fans = 1,
                             .PassiveStacks = 2,
                             .q50 = 5.00});
    // Database ground-source heat pump 100381, radiators, its circulation pump within the
    // package, programmer, TRVs and bypass (2206); hot water from its vessel all year; split-system
    // cooling of the whole floor area, class C, on/off compressor; four fixed lighting outlets,
    // all low energy. Photovoltaics: 0.80 kWp, horizontal, very little overshading.
    const bool found = SetListedMainHeating(d, {.SubGroup = "Heat pumps",
                                                .Type = "Ground-to-water heat pump",
                                                .Fuel = "7-hour tariff (on-peak)",
                                                .Controls = "Programmer, TRVs and bypass",
                                                .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                                .DatabaseHeatPump = 100381});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    SetListedCooling(d, 1, 3, 1.000);
    d.SetAI(IntValue::FixedLightingOutlets, 4);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 4);
    d.LowEnergyLightingFraction = 1.00;
    d.PhotovoltaicsPeakkW = 0.80;
    d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
    // A horizontal panel has no direction: the field keeps south.
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVOvershading = 3;
    return found;
}
