// The input listing of reference dwelling EW-2a: a semi-detached house in the East Pennines
// with an exposed floor and two kinds of wall, a database combi boiler with a secondary store,
// extract fans and the average pressure test of its dwelling type.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

// Fills floor areas, elements, openings and thermal bridging. Areas are gross, so the openings
// attached to Walls (1) are deducted from it: 68.40 less a 4.00 door and an 11.50 window leaves
// 52.90 m2 of opaque wall.
void FillFabricEW2a(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    // The storeys total 62.00 m2 of floor and 22.00 x 2.40 + 40.00 x 2.60 = 156.80 m3 of volume.
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.60;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.18, 22.00, 80, "Ground floor");
    // The first storey overhangs the ground floor, so this area must stay the difference of the
    // two: 40.00 - 22.00 = 18.00 m2.
    AddListedElement(d, ElementTypes::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    // The reference is kept because both openings below belong to this wall. It is used after six
    // more elements have been added, so it relies on the elements keeping their place in memory.
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 68.40, 60, "Walls (1)");
    AddListedElement(d, ElementTypes::id_ExposedWall, 0.20, 21.60, 70, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 50.00, 70, "Party wall");
    // Internal elements have a U-value of 0: they lose no heat and count only for thermal mass,
    // here 150.00 x 75 = 11250 kJ/K.
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 150.00, 75, "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_InternalCeiling, 0, 22.00, 9,
                     "Internal floor level 1 from below");
    AddListedElement(d, ElementTypes::id_InternalFloor, 0, 40.00, 18,
                     "Internal floor level 1 from above");

    // Width times height matters here, not the shape: 4.00 x 1.00 enters the door area as one
    // opening, as 11.50 x 1.00 does for the window.
    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 4.00;
    door.Height = 1.00;
    AddListedOpening(d, walls, door);
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
    window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    window.Uvalue = 1.80;
    window.gValue = 0.63;
    window.FrameFactor = 0.70;
    window.Width = 11.50;
    window.Height = 1.00;
    window.Compass = Orientations::id_E;
    AddListedOpening(d, walls, window);

    // Bridging is taken as y times the exposed area, the party wall left out: 0.040 x (22.00 +
    // 18.00 + 68.40 + 21.60 + 40.00) = 6.80 W/K.
    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = 0.040;
    d.UserDefinedYCalcRef = QStringLiteral("Thermal bridging set 2.xls");
}

void FillVentilationEW2a(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = 3;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    // The average q50 of the dwelling type, not a test of this dwelling.
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, true);
    // Both q50 fields carry the same figure, so change them together.
    d.L50Value = 4.00;
    d.FirstPressureTestQ50Value = 4.00;
}

// Database boiler 015429, a gas combi with a secondary store of 15 litres with a measured loss
// of 1.20 kWh/day; radiators, programmer, room thermostat and TRVs (control 2106).
bool FillHeatingEW2a(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    // The lookup returns 0 on success. A failure is only remembered, so the remaining fields are
    // still filled, and the values set below stand whatever the lookup wrote.
    const bool boilerFound = getBoilerFromIndex(15429, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    // With the combi as hot water source, volume and loss describe the store of the boiler, not a
    // separate cylinder.
    d.TankVolumeRealUserEntered = 15;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 1.20;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    return boilerFound;
}

} // namespace

// Fills the dwelling in place. The result is false only when the boiler lookup fails.
bool FillReferenceEW2a(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.HouseType = QStringLiteral("Semi-detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW2a(d);
    FillVentilationEW2a(d);
    const bool boilerFound = FillHeatingEW2a(d);
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    // The 3.0 forces floating-point division, giving 0.30 where 3 / 10 would give 0. Keep it in
    // step with the two outlet counts.
    d.LowEnergyLightingFraction = 3.0 / 10;
    return boilerFound;
}
