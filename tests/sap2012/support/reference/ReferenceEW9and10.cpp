// The input listings of reference dwellings EW-9a, EW-10a and EW-10r: detached houses of
// unspecified orientation with a half-glazed door, SAP triple windows and an entered thermal
// mass parameter of 250. EW-9a (as designed, poorly insulated) has a database micro-CHP unit;
// EW-10a a database air-source heat pump heating radiators and the hot water; EW-10r, twice the
// floor area, a database warm-air heat pump and instantaneous electric water heating.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <span>

namespace {

// What the listings give differently for the fabric.
struct UnspecifiedDetachedFabric {
    double StoreyArea;
    double LivingArea;
    double GroundFloorU;
    double WallU;
    double WallArea; // gross
    double RoofU;
    const char* YvalueReference;
    std::span<const double> WindowWidths; // each window 1.00 m high
};

void FillUnspecifiedDetached(TSAP_V99_Dwelling& d, const UnspecifiedDetachedFabric& Fabric) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, Fabric.StoreyArea, 2.40);
    SetListedStorey(d, ListedStorey::First, Fabric.StoreyArea, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = Fabric.LivingArea;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, Fabric.GroundFloorU, Fabric.StoreyArea, 0,
                     "Ground floor");
    TElement& walls =
        AddListedElement(d, E::id_ExposedWall, Fabric.WallU, Fabric.WallArea, 0, "Walls (1)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, Fabric.RoofU, Fabric.StoreyArea, 0,
                     "Roof (1)");

    // A manufacturer's half-glazed door, double glazed.
    ListedOpening door = ListedDoor(
        SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, 1.80, 1.85, 1.00);
    door.Kind = WindowRooflightDoorElements::id_HalfGlazedDoor;
    door.Glazing = GlassElementTypesNew::id_DblAir;
    AddListedOpening(d, walls, door);
    // SAP windows: triple, low-E soft coat (0.10), argon, 16 mm gap, wood frame; of unspecified
    // orientation, so facing the (east or west) front.
    for (double width : Fabric.WindowWidths)
        AddListedOpening(d, walls,
                         ListedWindow(GlassElementTypesNew::id_TrpArgonLowESoftEn05z,
                                      SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 1.40, 0,
                                      0.70, width, 1.00, Orientations::id_UndefinedOrientation));
    SetListedYvalue(d, 0.080, Fabric.YvalueReference);
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;
}

constexpr double kWindowWidths100[] = {10.60, 1.95, 10.60};
constexpr double kWindowWidths200[] = {10.60, 1.95, 10.60, 10.60, 10.60};

} // namespace

bool FillReferenceEW9a(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"South East England", Orientations::id_EW, true, "Detached house", 0,
                            10, 3, false, "Standard tariff"});
    FillUnspecifiedDetached(d, {50.00, 30.00, 0.60, 2.00, 150.00, 1.30,
                                "Thermal bridging mCHP dwelling.xls", kWindowWidths100});
    // Positive input ventilation from the loft; one open flue, of the secondary heating; two
    // extract fans and one passive stack; a design q50 of 7.00.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_PositiveInputFromLoft,
                             .SecondaryOpenFlues = 1,
                             .Fans = 2,
                             .PassiveStacks = 1,
                             .q50 = 7.00,
                             .Source = ListedQ50::Design});
    // Micro-cogeneration, database product 040001 on mains gas, radiators, programmer and no room
    // thermostat (2102); a gas fire, open flue, 1980 or later (603) as secondary heating. Hot water
    // from the main system, that is from the unit, which heats its separate vessel: cylinder of 150
    // litres, factory insulated 25 mm.
    const bool found = SetListedMainHeating(d, {.SubGroup = "micro-CHP",
                                                .Type = "Micro-cogeneration (micro-CHP) Gas",
                                                .Fuel = "Gas (mains)",
                                                .Controls = "Programmer, no room thermostat",
                                                .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                                .DatabaseBoiler = 40001,
                                                .BoilerInterlock = false});
    SetListedSecondaryHeating(d, "Gas",
                              "Gas fire, open flue, 1980 or later (open fronted), sitting proud "
                              "of, and sealed to, fireplace opening",
                              "Gas (mains)");
    SetListedCylinder(d, {.Volume = 150, .FoamThickness = 25});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    return found;
}

bool FillReferenceEW10a(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"South East England", Orientations::id_EW, false, "Detached house", 0,
                            10, 3, false, "Standard tariff"});
    FillUnspecifiedDetached(d, {50.00, 30.00, 0.20, 0.22, 150.00, 0.13,
                                "Thermal bridging 51 Harwell Close.xls", kWindowWidths100});
    SetListedVentilation(d, {.Fans = 3, .q50 = 7.00});
    // Air-source heat pump, database product 493001, radiators, circulation pump within the
    // package, programmer and room thermostat (2204); hot water from its own vessel all year.
    const bool found = SetListedMainHeating(d, {.SubGroup = "Heat pumps",
                                                .Type = "Air-to-water heat pump",
                                                .Fuel = "Standard tariff",
                                                .Controls = "Programmer + room thermostat",
                                                .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                                .DatabaseHeatPump = 493001});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    return found;
}

bool FillReferenceEW10r(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"South East England", Orientations::id_EW, false, "Detached house", 0,
                            10, 3, false, "Standard tariff"});
    FillUnspecifiedDetached(d, {100.00, 30.00, 0.20, 0.22, 271.20, 0.13,
                                "Thermal bridging 51 Harwell Close.xls", kWindowWidths200});
    SetListedVentilation(d, {.Fans = 3, .q50 = 7.00});
    // Warm-air heat pump, database product 493194 (air source, no hot water), programmer and room
    // thermostat (2504); hot water by instantaneous electric heaters at the point of use (909).
    const bool found = SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_WarmAir,
                                                .SubGroup = "Heat pumps",
                                                .Type = "Air-to-air heat pump (electric)",
                                                .Fuel = "Standard tariff",
                                                .Controls = "Programmer and room thermostat",
                                                .DatabaseHeatPump = 493194});
    d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
    d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    return found;
}
