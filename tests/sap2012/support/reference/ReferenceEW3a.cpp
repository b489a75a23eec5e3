// The input listing of reference dwelling EW-3a: a house in the East Pennines with an exposed
// floor, a party wall of 100 m2, balanced ventilation with heat recovery from the database and an
// oil combi boiler with a primary store of declared SEDBUK 2009 efficiency.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

void FillFabricEW3a(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.60;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.18, 22.00, 20, "Ground floor");
    AddListedElement(d, E::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.18, 35.00, 18, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 0.20, 21.60, 18, "Walls (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 100.00, 20, "Party wall");
    AddListedElement(d, E::id_InternalWall, 0, 150.00, 9, "Internal wall (1)");
    AddListedInternalFloor(d, 22.00, 9, 40.00, 18);

    constexpr auto manufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    AddListedOpening(d, walls, ListedDoor(manufacturer, 1.80, 4.00, 1.00));
    AddListedOpening(d, walls,
                     ListedWindow(GlassElementTypesNew::id_DblAirLowESoft, manufacturer, 1.80, 0.63,
                                  0.70, 5.00, 1.00, Orientations::id_E));
    SetListedYvalue(d, 0.050, "Thermal bridging set 3.xls");
}

// Manufacturer's data: an oil combi with a primary store, SEDBUK(2009) 90.2%, condensing,
// room-sealed fan-assisted flue, modulating burner control; store of 160 litres, factory
// insulated 80 mm; radiators, programmer, room thermostat and TRVs (control 2106).
void FillHeatingEW3a(TSAP_V99_Dwelling& d) {
    SetListedMainHeating(d, {.SubGroup = "Oil boilers",
                             .Type = "Condensing combi",
                             .Fuel = "Heating oil",
                             .Controls = "Programmer + roomstat + TRVs",
                             .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz});
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.DeclaredSEDBUK = 90.2;
    d.DeclaredSEDBUKBoilerIsCondensing = true;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2009);
    d.SetAB(BoolValue::ModulatingBoiler, true);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
    d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    d.SEDBUKFannedFlue = true;
    d.OilPumpInHeatedSpace = true;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.TankVolumeRealUserEntered = 160;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 80;
}

} // namespace

bool FillReferenceEW3a(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            10, 3, false, "Standard tariff"});
    FillFabricEW3a(d);
    // Balanced ventilation with heat recovery, database product 500183, kitchen and two other wet
    // rooms, rigid insulated ductwork, no approved installation scheme; the dwelling's own
    // pressure test.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover, .q50 = 4.00});
    const bool found = SetListedVentilationUnit(
        d, {.ProductIndex = 500183, .WetRooms = 2, .InsulatedDucts = true});
    FillHeatingEW3a(d);
    return found;
}
