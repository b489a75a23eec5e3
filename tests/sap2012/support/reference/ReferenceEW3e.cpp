// The input listing of reference dwelling EW-3e: a house in the East Pennines with a gas warm-air
// system, balanced ventilation with heat recovery from the database, two window types (one of
// the SAP tables) and a thermal mass parameter of 250 entered.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

// "Windows (1)": manufacturer's double glazing; "Windows (2)": triple, low-E soft coat (0.10),
// argon, 12 mm gap, metal frame with a 20 mm thermal break, as SAP tabulates it.
ListedOpening WindowEW3e(int Type, double Width, double Height, Orientations Compass) {
    if (Type == 1)
        return ListedWindow(GlassElementTypesNew::id_DblAirLowESoft,
                            SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, 1.80,
                            0.63, 0.70, Width, Height, Compass);
    return ListedWindow(GlassElementTypesNew::id_TrpArgonLowESoftEn05z,
                        SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 1.60, 0, 0.80, Width,
                        Height, Compass);
}

void FillFabricEW3e(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 17.36;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.18, 22.00, 0, "Ground floor");
    AddListedElement(d, E::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.18, 42.80, 0, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 0.20, 21.60, 0, "Walls (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 0, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 80.00, 0, "Party wall");

    AddListedOpening(d, walls,
                     ListedDoor(SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue,
                                1.80, 0.90, 2.00));
    using O = Orientations;
    const ListedOpening windows[] = {
        WindowEW3e(1, 1.20, 1.20, O::id_E), WindowEW3e(1, 1.20, 1.20, O::id_E),
        WindowEW3e(1, 0.90, 1.20, O::id_E), WindowEW3e(1, 0.60, 0.80, O::id_E),
        WindowEW3e(2, 1.20, 1.20, O::id_W), WindowEW3e(2, 1.20, 1.20, O::id_W),
        WindowEW3e(2, 1.20, 1.20, O::id_W), WindowEW3e(2, 0.60, 0.80, O::id_S),
        WindowEW3e(1, 2.40, 2.00, O::id_W),
    };
    for (const ListedOpening& window : windows)
        AddListedOpening(d, walls, window);

    SetListedYvalue(d, 0.050, "Thermal bridging set 3.xls");
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;
}

} // namespace

bool FillReferenceEW3e(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            10, 3, false, "Standard tariff"});
    FillFabricEW3e(d);
    // Database product 500059, kitchen and two other wet rooms, rigid insulated ductwork,
    // approved installation scheme; one open flue (of the main heating); q50 0.66 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover,
                             .MainOpenFlues = 1,
                             .q50 = 0.66});
    const bool found = SetListedVentilationUnit(d, {.ProductIndex = 500059,
                                                    .WetRooms = 2,
                                                    .InsulatedDucts = true,
                                                    .ApprovedInstallation = true});
    // Gas-fired warm air, ducted, on/off control, 1998 or later (507), open flue; programmer and
    // room thermostat (2504). Hot water from the main system: cylinder of 120 litres, factory
    // insulated 25 mm. Hydro-electric generation 1500 kWh/year.
    SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_WarmAir,
                             .SubGroup = "Gas-fired warm air with balanced or open flue",
                             .Type = "Ducted or stub-ducted, on/off control, 1998 or later",
                             .Fuel = "Gas (mains)",
                             .Controls = "Programmer and room thermostat"});
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    SetListedCylinder(d, {.Volume = 120, .FoamThickness = 25, .SeparatelyTimed = false});
    d.SetAR(RealValue::HydroElectricGeneration, 1500);
    return found;
}
