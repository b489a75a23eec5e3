// The input listings of reference dwellings EW-3e and EW-3f: a house in the East Pennines with a
// gas warm-air system, two window types (one of the SAP tables) and an entered thermal mass
// parameter. EW-3e has balanced ventilation with heat recovery from the database; EW-3f the
// default y-value, balanced ventilation without heat recovery at the defaults of Table 4g, an LPG
// warm-air unit with flue heat recovery, a flueless fire and water from an immersion.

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
    return ListedWindow(GlassElementTypesNew::id_TrpArgonLowESoftz,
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

bool FillReferenceEW3f(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            10, 3, false, "Standard tariff"});
    FillFabricEW3e(d);
    // The fabric of EW-3e with the default y-value and a thermal mass parameter of 450.
    SetListedDefaultYvalue(d);
    SetListedThermalMassParameter(d, 450);
    // Balanced ventilation without heat recovery at the defaults of Table 4g; one open flue (of
    // the main heating); q50 4.20 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98BalancedMechNoRecover,
                             .MainOpenFlues = 1,
                             .FluelessGasFires = 1,
                             .q50 = 4.20});
    SetListedVentilationUnit(d, {.Table4gDefaults = true});
    // Gas-fired warm air, ducted or stub-ducted with flue heat recovery (510), on bulk LPG, open
    // flue; programmer and no room thermostat (2502); a flueless gas fire (613) on bottled LPG as
    // secondary heating. Hot water by a single electric immersion (903): cylinder of 110 litres,
    // factory insulated 12 mm.
    SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_WarmAir,
                             .SubGroup = "Gas-fired warm air with balanced or open flue",
                             .Type = "Ducted or stub-ducted with flue heat recovery",
                             .Fuel = "Bulk LPG",
                             .Controls = "Programmer, no room thermostat"});
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    SetListedSecondaryHeating(d, "Gas", "Gas fire, flueless", "Bottled LPG");
    SetListedCylinder(
        d,
        {.Heater = HotWaterHeatings::id_SingleElecImmersion, .Volume = 110, .FoamThickness = 12});
    return true;
}
