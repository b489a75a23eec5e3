// The input listings of reference dwellings EW-2a, EW-2b, EW-2f, EW-2m, EW-3m and EW-8a: a
// semi-detached house in the East Pennines with an exposed floor and two kinds of wall. EW-2a and
// EW-2b have one front window and a wall of 68.40 m2; EW-2f, EW-2m, EW-3m and EW-8a nine windows
// on the front and back and a longer wall, EW-2f, EW-2m and EW-8a their thermal bridges as a list
// of junctions, EW-8a better U-values and triple glazing. Their ventilation, heating and hot
// water differ in each case.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/HeatRecoveryRecords.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

#include <iterator>
#include <span>

namespace {

// The window type "Windows (1)" of the EW-2 listings: manufacturer's double glazing.
ListedOpening SemiWindow(double Width, double Height, Orientations Compass) {
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
    window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    window.Uvalue = 1.80;
    window.gValue = 0.63;
    window.FrameFactor = 0.70;
    window.Width = Width;
    window.Height = Height;
    window.Compass = Compass;
    return window;
}

ListedOpening SemiDoor(double Width, double Height) {
    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = Width;
    door.Height = Height;
    return door;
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
};

void FillSemiFabric(TSAP_V99_Dwelling& d, const SemiFabric& Fabric) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.60;

    AddListedElement(d, ElementTypes::id_GroundFloor, Fabric.GroundFloorU, 22.00,
                     Fabric.GroundFloorHeatCap, "Ground floor");
    AddListedElement(d, ElementTypes::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    TElement& walls = AddListedElement(d, ElementTypes::id_ExposedWall, Fabric.WallU1,
                                       Fabric.WallArea, 60, "Walls (1)");
    AddListedElement(d, ElementTypes::id_ExposedWall, Fabric.WallU2, 21.60, 70, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, Fabric.PartyWallArea, 70, "Party wall");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 150.00, 75, "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_InternalCeiling, 0, 22.00, 9,
                     "Internal floor level 1 from below");
    AddListedElement(d, ElementTypes::id_InternalFloor, 0, 40.00, 18,
                     "Internal floor level 1 from above");
    AddListedOpening(d, walls, Fabric.Door);
    for (const ListedOpening& window : Fabric.Windows)
        AddListedOpening(d, walls, window);
}

const ListedOpening kOneFrontWindow[] = {SemiWindow(11.50, 1.00, Orientations::id_E)};
const SemiFabric kOneWindowSemi{0.18,           0.18, 0.20, 80, 68.40, 50.00, SemiDoor(4.00, 1.00),
                                kOneFrontWindow};

const ListedOpening kNineWindows[] = {
    SemiWindow(1.20, 0.90, Orientations::id_E), SemiWindow(1.60, 0.90, Orientations::id_E),
    SemiWindow(1.60, 1.20, Orientations::id_E), SemiWindow(0.90, 0.90, Orientations::id_E),
    SemiWindow(2.20, 1.85, Orientations::id_W), SemiWindow(1.60, 0.90, Orientations::id_W),
    SemiWindow(1.20, 0.90, Orientations::id_W), SemiWindow(0.90, 1.20, Orientations::id_W),
    SemiWindow(0.90, 0.90, Orientations::id_W),
};
SemiFabric NineWindowSemi(double GroundFloorHeatCap) {
    return {0.18, 0.18, 0.20, GroundFloorHeatCap, 81.45, 40.00, SemiDoor(0.90, 2.00), kNineWindows};
}

// The junctions of EW-2f (default psi values of Table K1) and EW-2m (accredited details, the gable
// not), in listing order: length (m) and psi (W/mK).
const ListedJunction kJunctionsEW2f[] = {
    {13.00, 1.000}, {13.00, 0.080}, {23.30, 0.100}, {18.00, 0.320}, {18.00, 0.140}, {10.00, 0.120},
    {8.00, 0.480},  {10.00, 0.180}, {10.00, 0.120}, {8.00, 0.160},  {8.00, 0.040},  {8.00, 0.240},
};
const ListedJunction kJunctionsEW2m[] = {
    {13.00, 0.300}, {13.00, 0.040}, {23.30, 0.050}, {18.00, 0.160}, {18.00, 0.070}, {10.00, 0.060},
    {8.00, 0.220},  {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.120},
};

void SetYvalue(TSAP_V99_Dwelling& d, double Yvalue, const char* Reference) {
    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = Yvalue;
    d.UserDefinedYCalcRef = QString::fromLatin1(Reference);
}

// Natural ventilation with the listed openings, sheltered on two sides; PressureTested false for
// the average q50 of the dwelling type.
void FillNaturalVentilation(TSAP_V99_Dwelling& d, int OpenFlues, int Fans, int PassiveStacks,
                            double q50, bool PressureTested) {
    d.VentType = PassiveStacks > 0
                     ? BuildingVentilationsV98::id_V98NaturalWithPassiveStack
                     : BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = OpenFlues;
    d.NumberOfFans = Fans;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, PassiveStacks);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, !PressureTested);
    d.L50Value = q50;
    d.FirstPressureTestQ50Value = q50;
}

// Waste water heat recovery: the products of the two systems (0 for none) with their mixer
// showers in rooms with a bath.
bool SetWasteWaterHeatRecovery(TSAP_V99_Dwelling& d, int RoomsWithBathOrShower, int System1,
                               int System2) {
    d.SetAB(BoolValue::WWHRSPresent, true);
    d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, RoomsWithBathOrShower);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 0);
    d.WWHRSystem1->Index = System1;
    bool found = getWWHRSystemFromIndex(d.WWHRSystem1, StringValue::WWHRS1Line, d,
                                        ProductLookupMessages::Quiet);
    if (System2 > 0) {
        d.SetAI(IntValue::WWHRSSystem2ShowersWithBath, 1);
        d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 0);
        d.WWHRSystem2->Index = System2;
        found = getWWHRSystemFromIndex(d.WWHRSystem2, StringValue::WWHRS2Line, d,
                                       ProductLookupMessages::Quiet) &&
                found;
    }
    return found;
}

// A cylinder in the heated space with a measured loss (kWh/day), or factory insulation (mm)
// when the loss is 0.
void SetCylinder(TSAP_V99_Dwelling& d, HotWaterHeatings Heater, double Volume, double Loss,
                 double FoamThickness) {
    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = Heater;
    d.TankVolumeRealUserEntered = Volume;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = Loss;
    if (Loss <= 0) {
        d.HotWaterTankInsulationType = Jackets::id_Foam;
        d.HotWaterTankInsulationThickness = FoamThickness;
    }
    d.CylinderInHeatedSpace = true;
}

void FillSemiProject(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.HouseType = QStringLiteral("Semi-detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    d.LowEnergyLightingFraction = 3.0 / 10;
}

// A gas boiler of the database heating radiators, programmer, room thermostat and TRVs (control
// 2106), boiler interlock, no secondary heating.
bool SetDatabaseGasBoiler(TSAP_V99_Dwelling& d, int Index, const char* TypeName) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QString::fromLatin1(TypeName);
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    return getBoilerFromIndex(Index, d) == 0;
}

} // namespace

bool FillReferenceEW2a(TSAP_V99_Dwelling& d) {
    FillSemiProject(d);
    FillSemiFabric(d, kOneWindowSemi);
    SetYvalue(d, 0.040, "Thermal bridging set 2.xls");
    FillNaturalVentilation(d, 0, 3, 0, 4.00, false);
    // Database boiler 015429, a combi with a secondary store of 15 litres, measured loss 1.20
    // kWh/day.
    const bool boilerFound =
        SetDatabaseGasBoiler(d, 15429, "Condensing combi with automatic ignition");
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.TankVolumeRealUserEntered = 15;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 1.20;
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    return boilerFound;
}

bool FillReferenceEW2b(TSAP_V99_Dwelling& d) {
    FillSemiProject(d);
    FillSemiFabric(d, kOneWindowSemi);
    SetYvalue(d, 0.040, "Thermal bridging set 2.xls");
    // One open flue, of the main heating.
    FillNaturalVentilation(d, 1, 3, 0, 4.00, false);
    // Database boiler 009800, a regular boiler with an open flue.
    bool found = SetDatabaseGasBoiler(d, 9800, "Condensing with automatic ignition");
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    // Cylinder of 160 litres, measured loss 1.20 kWh/day, separately timed, insulated primary
    // pipework, cylinder thermostat.
    SetCylinder(d, HotWaterHeatings::id_BoilerFeedz, 160, 1.20, 0);
    d.SeperateTimerForDHW = true;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.zCylinderStat = true;
    found = SetWasteWaterHeatRecovery(d, 2, 80001, 80002) && found;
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
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    return found;
}

bool FillReferenceEW2f(TSAP_V99_Dwelling& d) {
    FillSemiProject(d);
    FillSemiFabric(d, NineWindowSemi(110));
    SetListedJunctions(d, kJunctionsEW2f);
    // One extract fan and two passive stacks; the dwelling's own pressure test.
    FillNaturalVentilation(d, 0, 1, 2, 5.00, true);
    // Integrated storage and direct-acting heaters (408), manual charge control (2401); electric
    // panel heaters (691) as secondary heating; split-system cooling of the whole floor area,
    // class C, on/off compressor.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Storage;
    d.PrimeSubGroupName = QStringLiteral("Off-peak tariff");
    d.PrimeTypeName = QStringLiteral("Integrated storage+direct-acting heater");
    d.PrimeFuelName = QStringLiteral("7-hour tariff (off-peak)");
    d.PrimeControlsName = QStringLiteral("Manual charge control");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
    d.SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
    d.SecondFuelName = QStringLiteral("7-hour tariff (on-peak)");
    d.DwellingHasFixedAirConditioning = true;
    d.SetAI(IntValue::CoolingSystemType, 1);
    d.SetAI(IntValue::CoolingEnergyLabelClass, 3);
    d.SetAI(IntValue::CoolingCompressorControl, 1);
    d.SetAR(RealValue::CooledFraction, 1.000);
    // Electric dual immersion, cylinder of 180 litres, measured loss 1.20 kWh/day.
    SetCylinder(d, HotWaterHeatings::id_DualElecImmersion, 180, 1.20, 0);
    d.OffPeakElecImmers = true;
    const bool found = SetWasteWaterHeatRecovery(d, 1, 80002, 0);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("7-hour tariff (off-peak)"));
    return found;
}

bool FillReferenceEW2m(TSAP_V99_Dwelling& d) {
    FillSemiProject(d);
    FillSemiFabric(d, NineWindowSemi(80));
    SetListedJunctions(d, kJunctionsEW2m);
    // Balanced ventilation with heat recovery, database product 500183, kitchen and three other
    // wet rooms, rigid insulated ductwork, approved installation scheme; q50 3.00 measured.
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    d.SourceOfMechVentParams = 2;
    d.MechVentNumberOfWetRooms = 3; // kitchen + 3: the database's configuration 3
    d.zMechVentDuctType = 1;
    d.MechVentInsulatedDuct = true;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, true);
    bool found = getCentralMEVMVHRFromIndex(500183, d, ProductLookupMessages::Quiet);
    FillNaturalVentilation(d, 0, 0, 0, 3.00, true);
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    // Direct-acting electric boiler (191), underfloor heating in screed, programmer and at least
    // two room thermostats (2105); electric fan heaters (692) as secondary heating; split-system
    // cooling of 15.50 m2 (fraction 0.250), class C, on/off compressor.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Electric boilers");
    d.PrimeTypeName = QStringLiteral("Direct acting electric boiler");
    d.PrimeFuelName = QStringLiteral("10-hour tariff (off-peak)");
    d.PrimeControlsName = QStringLiteral("Programmer + at least 2 room thermostats");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed;
    d.PumpInHeatedSpace = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
    d.SecondTypeName = QStringLiteral("Fan heaters");
    d.SecondFuelName = QStringLiteral("10-hour tariff (on-peak)");
    d.DwellingHasFixedAirConditioning = true;
    d.SetAI(IntValue::CoolingSystemType, 1);
    d.SetAI(IntValue::CoolingEnergyLabelClass, 3);
    d.SetAI(IntValue::CoolingCompressorControl, 1);
    d.SetAR(RealValue::CooledFraction, 0.250);
    // From the main system: cylinder of 210 litres, factory insulated 50 mm, dual immersion.
    SetCylinder(d, HotWaterHeatings::id_BoilerFeedz, 210, 0, 50);
    found = SetWasteWaterHeatRecovery(d, 2, 80002, 0) && found;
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
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("10-hour tariff (off-peak)"));
    return found;
}

bool FillReferenceEW3m(TSAP_V99_Dwelling& d) {
    FillSemiProject(d);
    FillSemiFabric(d, NineWindowSemi(80));
    SetYvalue(d, 0.040, "Thermal bridging set 3.xls");
    // One extract fan and two passive stacks; the dwelling's own pressure test.
    FillNaturalVentilation(d, 0, 1, 2, 5.00, true);
    // Database boiler 008088, a combi with an untimed keep-hot facility on the main fuel, load
    // compensator; split-system cooling of the whole floor area, class C, on/off compressor; flue
    // gas heat recovery 060001; waste water heat recovery 080002 in the one room with a bath or
    // shower.
    bool found = SetDatabaseGasBoiler(d, 8088, "Condensing combi with automatic ignition");
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUnTimed;
    d.SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotMainFuel;
    d.CombiWithLoadCompensator = true;
    d.DwellingHasFixedAirConditioning = true;
    d.SetAI(IntValue::CoolingSystemType, 1);
    d.SetAI(IntValue::CoolingEnergyLabelClass, 3);
    d.SetAI(IntValue::CoolingCompressorControl, 1);
    d.SetAR(RealValue::CooledFraction, 1.000);
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.SetAB(BoolValue::FGHRSPresent, true);
    found = getFGRHFromIndex(60001, d, ProductLookupMessages::Quiet) && found;
    found = SetWasteWaterHeatRecovery(d, 1, 80002, 0) && found;
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("7-hour tariff (off-peak)"));
    return found;
}

namespace {

// EW-8a: the nine-window semi with manufacturer's triple glazing (U 1.40, g 0.57) and a door of
// U 1.40, better floor and wall U-values.
ListedOpening TripleSemiWindow(const ListedOpening& Double) {
    ListedOpening window = Double;
    window.Glazing = GlassElementTypesNew::id_TrpAirLowESoft;
    window.Uvalue = 1.40;
    window.gValue = 0.57;
    return window;
}

const ListedJunction kJunctionsEW8a[] = {
    {13.00, 0.070}, {13.00, 0.020}, {23.30, 0.030}, {18.00, 0.320}, {18.00, 0.140}, {10.00, 0.060},
    {8.00, 0.240},  {10.00, 0.090}, {10.00, 0.060}, {8.00, 0.080},  {8.00, 0.120},
};

// A database regular gas boiler heating radiators with its own controls, boiler interlock.
bool SetDatabaseRegularBoiler(TSAP_V99_Dwelling& d, int Index, const char* Controls) {
    const bool found = SetDatabaseGasBoiler(d, Index, "Condensing with automatic ignition");
    d.PrimeControlsName = QString::fromLatin1(Controls);
    return found;
}

} // namespace

bool FillReferenceEW8a(TSAP_V99_Dwelling& d) {
    FillSemiProject(d);
    ListedOpening windows[std::size(kNineWindows)];
    for (std::size_t i = 0; i < std::size(kNineWindows); ++i) {
        windows[i] = TripleSemiWindow(kNineWindows[i]);
        // Very little overshading (the emission worksheet assumes average).
        windows[i].Overshading = 3;
    }
    ListedOpening door = SemiDoor(0.90, 2.00);
    door.Uvalue = 1.40;
    FillSemiFabric(d, {0.11, 0.13, 0.14, 80, 81.45, 40.00, door, windows});
    SetListedJunctions(d, kJunctionsEW8a);
    // Balanced ventilation with heat recovery, database product 500108, kitchen and five other
    // wet rooms, rigid insulated ductwork, no approved installation scheme; q50 3.00 measured.
    FillNaturalVentilation(d, 0, 0, 0, 3.00, true);
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    d.SourceOfMechVentParams = 2;
    d.MechVentNumberOfWetRooms = 5;
    d.zMechVentDuctType = 1;
    d.MechVentInsulatedDuct = true;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, false);
    bool found = getCentralMEVMVHRFromIndex(500108, d, ProductLookupMessages::Quiet);
    // Two main systems heating separate parts of the house: database boiler 010385 for 0.60 of
    // the heat with programmer, room thermostat and TRVs (2106), database boiler 010378 for 0.40
    // with programmer and room thermostat (2104); hot water from the second (914): cylinder of
    // 160 litres, factory insulated 50 mm, separately timed, insulated primary pipework, cylinder
    // thermostat; waste water heat recovery 080002 in the one room with a bath or shower.
    found = SetDatabaseRegularBoiler(d, 10385, "Programmer + roomstat + TRVs") && found;
    d.SetAB(BoolValue::TwoMainHeatingSystems, true);
    d.SetAR(RealValue::MainSystem1Fraction, 0.60);
    d.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, false);
    d.SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
    if (TSAP_V99_Dwelling* second = d.SecondMainHeatingSAP_V99_Dwelling.get()) {
        FillSemiProject(*second);
        found = SetDatabaseRegularBoiler(*second, 10378, "Programmer and room thermostat") && found;
    }
    SetCylinder(d, HotWaterHeatings::id_BoilerFeedz, 160, 0, 50);
    d.SeperateTimerForDHW = true;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.zCylinderStat = true;
    found = SetWasteWaterHeatRecovery(d, 1, 80002, 0) && found;
    // Photovoltaics: 0.50 kWp, horizontal, very little overshading.
    d.PhotovoltaicsPeakkW = 0.50;
    d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVOvershading = 3;
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("7-hour tariff (off-peak)"));
    return found;
}
