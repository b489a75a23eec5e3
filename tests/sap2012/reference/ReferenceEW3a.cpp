// The input listing of reference dwelling EW-3a: a house in the East Pennines with an exposed
// floor, a party wall of 100 m2, balanced ventilation with heat recovery from the database and an
// oil combi boiler with a primary store of declared SEDBUK 2009 efficiency.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

// Describes one test dwelling by writing its listed inputs into d, with no energy calculation
// here. The entry function sets the general data, then calls the fabric, ventilation and heating
// helpers in turn, each working on the same d. The fabric helper needs its wall element before it
// can attach the door and the window. Only the ventilation step looks a product up, so its result
// alone becomes the return value.
void FillFabricEW3a(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    // 18.60 of the 22.00 + 40.00 = 62.00 m2 floor area, a living area fraction of 0.30.
    d.LivingArea = 18.60;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.18, 22.00, 20, "Ground floor");
    // The part of the first storey that reaches beyond the ground floor: 40.00 - 22.00 = 18.00 m2.
    AddListedElement(d, ElementTypes::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    // Both openings are attached through this reference after six more elements have been added,
    // so it has to stay valid while the element list grows. Areas are gross: the 35.00 m2 includes
    // the 4.00 m2 door and 5.00 m2 window, leaving 26.00 m2 of opaque wall.
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 35.00, 18, "Walls (1)");
    AddListedElement(d, ElementTypes::id_ExposedWall, 0.20, 21.60, 18, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 100.00, 20, "Party wall");
    // Internal elements lose no heat to the outside, hence the U-value of 0; their area and heat
    // capacity are still listed.
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 150.00, 9, "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_InternalCeiling, 0, 22.00, 9,
                     "Internal floor level 1 from below");
    AddListedElement(d, ElementTypes::id_InternalFloor, 0, 40.00, 18,
                     "Internal floor level 1 from above");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    // With the height at 1.00, the width carries the whole area, here 4.00 m2; the window below
    // does the same with 5.00 m2.
    door.Width = 4.00;
    door.Height = 1.00;
    AddListedOpening(d, walls, door);
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
    window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    window.Uvalue = 1.80;
    window.gValue = 0.63;
    window.FrameFactor = 0.70;
    window.Width = 5.00;
    window.Height = 1.00;
    window.Compass = Orientations::id_E;
    AddListedOpening(d, walls, window);

    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    // SAP multiplies the y-value by the total exposed area: 0.050 x (22.00 + 18.00 + 35.00 + 21.60
    // + 40.00) = 6.83 W/K.
    d.ThermalBridgingYvalue = 0.050;
    d.UserDefinedYCalcRef = QStringLiteral("Thermal bridging set 3.xls");
}

// Balanced ventilation with heat recovery, database product 500183, kitchen and two other wet
// rooms, rigid insulated ductwork, no approved installation scheme; the dwelling's own pressure
// test.
bool FillVentilationEW3a(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    // 2 goes with a database product; EW-3b uses 1 and enters the efficiency and fan power itself.
    d.SourceOfMechVentParams = 2;
    d.MechVentNumberOfWetRooms = 2; // kitchen + 2: the database's configuration 2
    d.zMechVentDuctType = 1;
    d.MechVentInsulatedDuct = true;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, false);
    // The wet-room count and duct data are already in d when the lookup receives it. A failed
    // lookup does not end the function: the result is kept so that the remaining fields are still
    // filled.
    const bool unitFound = getCentralMEVMVHRFromIndex(500183, d, ProductLookupMessages::Quiet);
    d.NumberOfChimneys = 0;
    // The boiler is room-sealed, so no open flue is counted; EW-3b and EW-3e count one for their
    // open-flued main heating.
    d.NumberOfFlues = 0;
    d.NumberOfFans = 0;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 4.00;
    // Repeats the q50 of the line above; change the two together.
    d.FirstPressureTestQ50Value = 4.00;
    return unitFound;
}

// Manufacturer's data: an oil combi with a primary store, SEDBUK(2009) 90.2%, condensing,
// room-sealed fan-assisted flue, modulating burner control; store of 160 litres, factory
// insulated 80 mm; radiators, programmer, room thermostat and TRVs (control 2106).
void FillHeatingEW3a(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Oil boilers");
    d.PrimeTypeName = QStringLiteral("Condensing combi");
    d.PrimeFuelName = QStringLiteral("Heating oil");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    // The efficiency comes from the declared figure below, so no boiler lookup is made and this
    // helper has no failure to report.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.DeclaredSEDBUK = 90.2;
    d.DeclaredSEDBUKBoilerIsCondensing = true;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2009);
    d.SetAB(BoolValue::ModulatingBoiler, true);
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
    d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    d.SEDBUKFannedFlue = true;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.OilPumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    // The volume and insulation describe the combi's own primary store, not a separate cylinder.
    d.TankVolumeRealUserEntered = 160;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 80;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
}

} // namespace

// Returns false if the ventilation unit was not found, though d has been filled to the end by
// then. Fields that are not assigned here keep whatever d held on entry.
bool FillReferenceEW3a(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.HouseType = QStringLiteral("Semi-detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW3a(d);
    const bool unitFound = FillVentilationEW3a(d);
    FillHeatingEW3a(d);
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    // Must agree with the two outlet counts above: 3 of 10 gives 0.3. The 3.0 matters, since 3 /
    // 10 in integers would give 0.
    d.LowEnergyLightingFraction = 3.0 / 10;
    return unitFound;
}
