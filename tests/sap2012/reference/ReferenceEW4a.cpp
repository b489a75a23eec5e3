// The input listing of reference dwelling EW-4a: a detached house in North West England with
// four wall and four roof types, decentralised extract ventilation from the database, an
// electric CPSU heating underfloor, a bottled-gas fire as secondary heating (its open flue), a
// wind turbine and a special feature.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

void FillFabricEW4a(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 50.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 50.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 50.00;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.11, 50.00, 80, "Ground floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.17, 80.00, 190, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 0.18, 20.00, 150, "Walls (2)");
    AddListedElement(d, E::id_ExposedWall, 0.19, 40.00, 110, "Walls (3)");
    AddListedElement(d, E::id_ExposedWall, 0.20, 10.00, 18, "Walls (4)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 20.00, 9, "Roof (1)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.14, 15.00, 9, "Roof (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.15, 10.00, 9, "Roof (3)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.16, 5.00, 9, "Roof (4)");
    AddListedElement(d, E::id_InternalWall, 0, 100.00, 75, "Internal wall (1)");
    AddListedElement(d, E::id_InternalWall, 0, 20.00, 110, "Internal wall (2)");
    AddListedElement(d, E::id_InternalCeiling, 0, 50.00, 18, "Internal floor level 1 from below");
    AddListedElement(d, E::id_InternalFloor, 0, 50.00, 9, "Internal floor level 1 from above");

    // A manufacturer's half-glazed door, double glazed.
    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_HalfGlazedDoor;
    door.Glazing = GlassElementTypesNew::id_DblAir;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 1.85;
    door.Height = 1.00;
    AddListedOpening(d, walls, door);
    // SAP windows: double, low-E soft coat (0.10), argon, 16 mm gap, wood frame.
    for (const auto& [width, compass] :
         {std::pair{10.60, Orientations::id_E}, std::pair{1.95, Orientations::id_S},
          std::pair{10.60, Orientations::id_W}}) {
        ListedOpening window;
        window.Glazing = GlassElementTypesNew::id_DblArgonLowESoftEn05;
        window.Uvalue = 1.80;
        window.FrameFactor = 0.70;
        window.Width = width;
        window.Height = 1.00;
        window.Compass = compass;
        AddListedOpening(d, walls, window);
    }
    SetListedYvalue(d, 0.040, "Thermal bridging set 4.xls");
}

// Decentralised extract ventilation, database product 500111: fans in room, kitchen 1 and other
// wet rooms 1; through wall, other wet rooms 1; rigid ductwork, no approved installation scheme.
// One open flue, of the secondary heating; q50 4.80 measured.
bool FillVentilationEW4a(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation;
    d.SourceOfMechVentParams = 2;
    d.Kit_Room_Num = 1;
    d.Other_Room_Num = 1;
    d.Other_Wall_Num = 1;
    d.zMechVentDuctType = 1;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, false);
    const bool found = getDeCentralMEVFromIndex(500111, d, ProductLookupMessages::Quiet);
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.SetAI(IntValue::SecondaryHeatingOpenFlues, 1);
    d.NumberOfFans = 0;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 4.80;
    d.FirstPressureTestQ50Value = 4.80;
    return found;
}

// Electric CPSU in the heated space (192), underfloor heating in screed, programmer and at least
// two room thermostats (2105) with delayed start; a flush-fitting live-fuel-effect gas fire sealed
// to its opening (605) on bottled LPG as secondary heating. Hot water from the CPSU of 330 litres
// at 90 degrees, factory insulated 25 mm.
void FillHeatingEW4a(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Electric boilers");
    d.PrimeTypeName = QStringLiteral("Electric CPSU in heated space (radiators or underfloor)");
    d.PrimeFuelName = QStringLiteral("10-hour tariff (off-peak)");
    d.PrimeControlsName = QStringLiteral("Programmer + at least 2 room thermostats");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed;
    d.PumpInHeatedSpace = true;
    d.DelayedStartThermostat = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QStringLiteral("Gas");
    d.SecondTypeName = QStringLiteral(
        "Flush fitting Live Fuel Effect gas fire (open fronted), sealed to fireplace opening");
    d.SecondFuelName = QStringLiteral("Bottled LPG");

    d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    d.CPSUCylSize = 330;
    d.CPSUOpTemp = 90;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 25;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("10-hour tariff (off-peak)"));
}

} // namespace

bool FillReferenceEW4a(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    // "North West England": the region of the North West of England and the South West of
    // Scotland.
    d.LocationInCountry = ListedRegion(u"North West England/South West Scotland");
    d.HouseType = QStringLiteral("Detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW4a(d);
    const bool found = FillVentilationEW4a(d);
    FillHeatingEW4a(d);
    d.WindTurbines_NumberOfTurbines = 1;
    d.WindTurbines_m_TurbineRotorDiameter = 1.70;
    d.WindTurbines_m_TurbineAboveRidge = 3.00;
    d.WindTurbineTerrainType = 0; // dense urban
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    d.LowEnergyLightingFraction = 3.0 / 10;
    // Special feature: 100 kWh of electricity saved or generated, 20 kWh of electricity used.
    d.AltTechDescription = QStringLiteral("Special feature ABCD");
    d.AltTechEnergySaved = 100;
    d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    d.AltTechEnergyUsed = 20;
    d.AltTechFuelTypeUsed = V98FuelIDs::id_StandardTarriff_V98FuelID;
    return found;
}
