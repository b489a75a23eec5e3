// The input listing of reference dwelling EW-3b: a house in the East Pennines with a solid-fuel
// closed room heater and boiler of the database, balanced ventilation with heat recovery from an
// Appendix Q data sheet, an open flue, packaged cooling and a wind turbine.

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

bool FillReferenceEW3b(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            10, 3, false, "Standard tariff"});
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 40.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.64;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.18, 40.00, 20, "Ground floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.18, 50.00, 18, "Walls (1)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 100.00, 20, "Party wall");
    AddListedElement(d, E::id_InternalWall, 0, 150.00, 9, "Internal wall (1)");
    AddListedInternalFloor(d, 40.00, 9, 40.00, 18);
    constexpr auto manufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    AddListedOpening(d, walls, ListedDoor(manufacturer, 1.80, 4.00, 1.00));
    AddListedOpening(d, walls,
                     ListedWindow(GlassElementTypesNew::id_DblAirLowESoft, manufacturer, 1.80, 0.63,
                                  0.70, 5.00, 1.00, Orientations::id_E));
    SetListedYvalue(d, 0.050, "Thermal bridging set 3.xls");

    // Balanced ventilation with heat recovery from an Appendix Q data sheet: kitchen and two other
    // wet rooms, 90 % and 0.70 W/(l/s), rigid insulated ductwork, no approved installation scheme;
    // one open flue (of the main heating); q50 6.00 measured.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover,
                             .MainOpenFlues = 1,
                             .q50 = 6.00});
    SetListedVentilationUnit(
        d, {.WetRooms = 2, .Efficiency = 90, .SpecificFanPower = 0.70, .InsulatedDucts = true});
    d.UserDefinedMechVentBrandModel = QStringLiteral("EnviroVent, energi Vent FLOW");

    // Database product 700006, a closed room heater with boiler burning smokeless fuel, open flue,
    // radiators, programmer, room thermostat and TRVs (control 2106); packaged cooling of 31.00 m2
    // (fraction 0.388), class C, on/off compressor. Hot water from the main system with a summer
    // immersion: cylinder of 110 litres, factory insulated 80 mm, single immersion.
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Solid fuel boilers",
                                 .Type = "Closed roomheater with boiler to radiators",
                                 .Fuel = "Manufactured smokeless fuel",
                                 .Controls = "Programmer + roomstat + TRVs",
                                 .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                 .DatabaseBoiler = 700006});
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    SetListedCooling(d, 2, 3, 31.00 / 80.00);
    SetListedCylinder(d, {.Volume = 110, .FoamThickness = 80});
    d.SummerImmersionHeater = true;

    d.SeparatedConservatoryWithFixedHeater = true;
    d.WindTurbines_NumberOfTurbines = 1;
    d.WindTurbines_m_TurbineRotorDiameter = 1.84;
    d.WindTurbines_m_TurbineAboveRidge = 2.10;
    return found;
}
