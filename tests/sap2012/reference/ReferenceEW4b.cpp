// The input listing of reference dwelling EW-4b: a ground-floor flat in the Midlands with a SAP
// double window and secondary glazing, positive input ventilation from the loft, an assumed
// q50, a database combi with a secondary store heating underfloor, a HETAS open fire, horizontal
// photovoltaics and a new technology.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

// The junctions, all accredited details, in listing order: length (m) and psi (W/mK).
const ListedJunction kJunctionsEW4b[] = {
    {6.90, 0.300}, {6.90, 0.040}, {16.00, 0.050}, {22.00, 0.160}, {22.00, 0.070},
    {3.00, 0.000}, {4.80, 0.090}, {10.00, 0.080}, {10.00, 0.000},
};

void FillFabricEW4b(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 60.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 18.00;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.22, 60.00, 110, "Ground floor");
    TElement& walls1 =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.16, 52.80, 70, "Walls (1)");
    TElement& walls2 =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 24.00, 70, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PartyCeiling, 0, 60.00, 30, "Party ceiling");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 55.00, 9, "Internal wall (1)");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.50;
    door.Width = 0.90;
    door.Height = 2.00;
    AddListedOpening(d, walls2, door);
    // "Windows (1)": SAP double, low-E soft coat (0.10), air, 12 mm gap, PVC-U frame.
    ListedOpening doubleWindow;
    doubleWindow.Glazing = GlassElementTypesNew::id_DblAirLowESoftEn05;
    doubleWindow.Uvalue = 2.10;
    doubleWindow.FrameFactor = 0.70;
    doubleWindow.Width = 1.20;
    doubleWindow.Height = 1.20;
    doubleWindow.Compass = Orientations::id_N;
    AddListedOpening(d, walls1, doubleWindow);
    // "Windows (2)": SAP secondary glazing, wood frame, four of them facing south.
    ListedOpening secondary;
    secondary.Glazing = GlassElementTypesNew::id_SecondaryGlazing;
    secondary.Uvalue = 2.40;
    secondary.FrameFactor = 0.70;
    secondary.Width = 1.20;
    secondary.Height = 1.20;
    secondary.Compass = Orientations::id_S;
    for (int i = 0; i < 4; ++i)
        AddListedOpening(d, walls1, secondary);
    SetListedJunctions(d, kJunctionsEW4b);
}

// Positive input ventilation from the loft; one chimney, of the secondary heating; two extract
// fans; q50 assumed at 15.00, no pressure test.
void FillVentilationEW4b(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_PositiveInputFromLoft;
    d.NumberOfChimneys = 0;
    d.SetAI(IntValue::SecondaryHeatingChimneys, 1);
    d.NumberOfFlues = 0;
    d.NumberOfFans = 2;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_AssumedSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, true);
    d.L50Value = 15.00;
    d.FirstPressureTestQ50Value = 15.00;
}

// Database boiler 005983, a combi with a secondary store of 82 litres, factory insulated 35 mm;
// underfloor heating in a timber floor, programmer and at least two room thermostats (2105),
// boiler interlock; an open fire in a grate (631, HETAS approved) on wood logs as secondary
// heating.
bool FillHeatingEW4b(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + at least 2 room thermostats");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool found = getBoilerFromIndex(5983, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderChipBoardz;
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QStringLiteral("Solid fuel");
    d.SecondTypeName = QStringLiteral("Open fire in grate");
    d.SecondFuelName = QStringLiteral("Wood logs");
    d.isHETASSecondSolidFuelRoomHeater = true;

    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.TankVolumeRealUserEntered = 82;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 35;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, true);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    return found;
}

} // namespace

bool FillReferenceEW4b(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"Midlands");
    d.HouseType = QStringLiteral("Ground-floor flat");
    d.IsNewBuilding = true;
    d.AsDesigned = true;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW4b(d);
    FillVentilationEW4b(d);
    const bool found = FillHeatingEW4b(d);
    // Photovoltaics: 2.00 kWp, horizontal, very little overshading.
    d.PhotovoltaicsPeakkW = 2.00;
    d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVOvershading = 3;
    d.WindTurbineTerrainType = 0; // dense urban
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 6);
    d.LowEnergyLightingFraction = 6.0 / 10;
    // New technology: 500 kWh of electricity saved or generated, none used.
    d.AltTechDescription = QStringLiteral("new technology");
    d.AltTechEnergySaved = 500;
    d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    d.AltTechEnergyUsed = 0;
    return found;
}
