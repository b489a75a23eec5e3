// The input listings of reference dwellings EW-9a, EW-9h, EW-10a, EW-10d to EW-10g, EW-10j,
// EW-10k, EW-10p and EW-10r: detached houses of unspecified orientation with a half-glazed door,
// SAP triple windows and an entered thermal mass parameter of 250. EW-9a (as designed, poorly
// insulated) and EW-9h (as designed, twice the floor area) have a database micro-CHP unit;
// EW-10a and its variants EW-10d to EW-10g a database air-source heat pump heating radiators,
// each of another service and vessel; EW-10j, EW-10k and EW-10p, twice the floor area, database
// heat pumps of fixed heating durations or of the database; EW-10r, twice the floor area, a
// database warm-air heat pump and instantaneous electric water heating.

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
                         ListedWindow(GlassElementTypesNew::id_TrpArgonLowESoftz,
                                      SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 1.40, 0,
                                      0.70, width, 1.00, Orientations::id_UndefinedOrientation));
    SetListedYvalue(d, 0.080, Fabric.YvalueReference);
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;
}

constexpr double kWindowWidths100[] = {10.60, 1.95, 10.60};
constexpr double kWindowWidths200[] = {10.60, 1.95, 10.60, 10.60, 10.60};

constexpr const char* kHarwellClose = "Thermal bridging 51 Harwell Close.xls";

// The as-built heat-pump houses: South East England, dense urban, standard lighting, three
// extract fans and q50 7.00 measured.
void FillHeatPumpHouse(TSAP_V99_Dwelling& d, const UnspecifiedDetachedFabric& Fabric,
                       const char* Tariff) {
    SetListedAssessment(d, {u"South East England", Orientations::id_EW, false, "Detached house", 0,
                            10, 3, false, Tariff});
    FillUnspecifiedDetached(d, Fabric);
    SetListedVentilation(d, {.Fans = 3, .q50 = 7.00});
}

// An electric heat pump of the database heating wet emitters, its circulation pump within the
// package (the database record's), programmer and room thermostat (2204) unless other controls
// are given.
bool SetDatabaseHeatPump(TSAP_V99_Dwelling& d, int Index, const char* Tariff,
                         WetHeatingEmitters Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                         const char* Controls = "Programmer + room thermostat") {
    return SetListedMainHeating(d, {.SubGroup = "Heat pumps",
                                    .Type = "Air-to-water heat pump",
                                    .Fuel = Tariff,
                                    .Controls = Controls,
                                    .Emitter = Emitter,
                                    .DatabaseHeatPump = Index});
}

// Electric panel, convector or radiant heaters (691) as secondary heating.
void SetPanelHeaters(TSAP_V99_Dwelling& d, const char* Tariff) {
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Panel, convector or radiant heaters",
                              Tariff);
}

constexpr const char* kStandard = "Standard tariff";

// The heat-pump house of EW-10a: ground floor U 0.20, walls 0.22, roof 0.13.
constexpr UnspecifiedDetachedFabric kHeatPumpFabric100{
    50.00, 30.00, 0.20, 0.22, 150.00, 0.13, kHarwellClose, kWindowWidths100};

// EW-10j and EW-10k: the heat-pump house of twice the floor area with walls of that U-value, a
// database heat pump of a fixed heating duration on the standard tariff, and hot water from its
// vessel all year.
bool FillFixedDurationHeatPumpHouse(TSAP_V99_Dwelling& d, double WallU, int HeatPump) {
    FillHeatPumpHouse(
        d, {100.00, 30.00, 0.20, WallU, 271.20, 0.13, kHarwellClose, kWindowWidths200}, kStandard);
    const bool found = SetDatabaseHeatPump(d, HeatPump, kStandard);
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    return found;
}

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

bool FillReferenceEW9h(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"South East England", Orientations::id_EW, true, "Detached house", 0,
                            10, 3, false, kStandard});
    FillUnspecifiedDetached(d, {100.00, 30.00, 0.20, 0.25, 271.20, 0.20,
                                "Thermal bridging mCHP dwelling.xls", kWindowWidths200});
    SetListedVentilation(d, {.Fans = 3, .q50 = 7.00, .Source = ListedQ50::Design});
    // Micro-cogeneration, database product 492012 (service 2, vessel 3: hot water in the heating
    // season only) on mains gas, radiators, its circulation pump within the package (the database
    // record's), programmer and no room thermostat (2102); no secondary heating. Hot water from
    // the unit and, in summer, a dual immersion (the program keeps no immersion type for it):
    // cylinder of 150 litres, factory insulated 50 mm, not separately timed.
    const bool found = SetListedMainHeating(d, {.SubGroup = "micro-CHP",
                                                .Type = "Micro-cogeneration (micro-CHP) Gas",
                                                .Fuel = "Gas (mains)",
                                                .Controls = "Programmer, no room thermostat",
                                                .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                                .DatabaseBoiler = 492012,
                                                .BoilerInterlock = false});
    SetListedCylinder(d, {.Volume = 150, .FoamThickness = 50, .SeparatelyTimed = false});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    d.MicroCHPHasSummerImmersion = true;
    return found;
}

bool FillReferenceEW10d(TSAP_V99_Dwelling& d) {
    FillHeatPumpHouse(d, kHeatPumpFabric100, kStandard);
    // Database heat pump 493011 (service 2, vessel 1: hot water in the heating season only);
    // hot water from its vessel and, in summer, a single immersion.
    const bool found = SetDatabaseHeatPump(d, 493011, kStandard);
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    d.MicroCHPHasSummerImmersion = true;
    return found;
}

bool FillReferenceEW10e(TSAP_V99_Dwelling& d) {
    FillHeatPumpHouse(d, kHeatPumpFabric100, kStandard);
    // Database heat pump 493051 (service 2, vessel 2: hot water in the heating season only);
    // electric panel heaters (691) as secondary heating. Hot water from the heat pump and, in
    // summer, a single immersion: cylinder of 150 litres, heat exchanger 3.00 m2, measured loss
    // 1.40 kWh/day, not separately timed.
    const bool found = SetDatabaseHeatPump(d, 493051, kStandard);
    SetPanelHeaters(d, kStandard);
    SetListedCylinder(
        d,
        {.Volume = 150, .MeasuredLoss = 1.40, .SeparatelyTimed = false, .HeatExchangerArea = 3.00});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    d.MicroCHPHasSummerImmersion = true;
    return found;
}

bool FillReferenceEW10f(TSAP_V99_Dwelling& d) {
    FillHeatPumpHouse(d, kHeatPumpFabric100, kStandard);
    // Database heat pump 493091 (service 2, vessel 3: hot water in the heating season only). Hot
    // water from the heat pump and, in summer, a single immersion: cylinder of 110 litres,
    // measured loss 2.00 kWh/day, not separately timed; the listing gives no heat exchanger area.
    const bool found = SetDatabaseHeatPump(d, 493091, kStandard);
    SetListedCylinder(d, {.Volume = 110, .MeasuredLoss = 2.00, .SeparatelyTimed = false});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    d.MicroCHPHasSummerImmersion = true;
    return found;
}

bool FillReferenceEW10g(TSAP_V99_Dwelling& d) {
    constexpr const char* tariff = "7-hour tariff (on-peak)";
    FillHeatPumpHouse(d, kHeatPumpFabric100, tariff);
    // Database heat pump 493141 (service 3, vessel 4: no hot water); electric panel heaters (691)
    // as secondary heating. Hot water by a single electric immersion (903) on the dwelling's
    // 7-hour tariff: cylinder of 110 litres, measured loss 2.00 kWh/day.
    const bool found = SetDatabaseHeatPump(d, 493141, tariff);
    SetPanelHeaters(d, tariff);
    SetListedCylinder(
        d,
        {.Heater = HotWaterHeatings::id_SingleElecImmersion, .Volume = 110, .MeasuredLoss = 2.00});
    d.OffPeakElecImmers = true;
    return found;
}

bool FillReferenceEW10j(TSAP_V99_Dwelling& d) {
    // Database heat pump 493171 (service 1, vessel 1, 16 hours).
    return FillFixedDurationHeatPumpHouse(d, 0.22, 493171);
}

bool FillReferenceEW10k(TSAP_V99_Dwelling& d) {
    // Database heat pump 493181 (service 1, vessel 1, 11 hours); walls of U 0.25.
    return FillFixedDurationHeatPumpHouse(d, 0.25, 493181);
}

bool FillReferenceEW10p(TSAP_V99_Dwelling& d) {
    constexpr const char* tariff = "10-hour tariff (on-peak)";
    FillHeatPumpHouse(d, {100.00, 30.00, 0.20, 0.22, 271.20, 0.13, kHarwellClose, kWindowWidths200},
                      tariff);
    // Database heat pump 100052 (air source, hot water all year), fan coil units, programmer and
    // no room thermostat (2202). Hot water from the heat pump: cylinder of 160 litres, heat
    // exchanger 3.20 m2, measured loss 1.50 kWh/day, separately timed.
    const bool found =
        SetDatabaseHeatPump(d, 100052, tariff, WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters,
                            "Programmer, no room thermostat");
    SetListedCylinder(d, {.Volume = 160, .MeasuredLoss = 1.50, .HeatExchangerArea = 3.20});
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    return found;
}
