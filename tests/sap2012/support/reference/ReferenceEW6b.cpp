// The input listings of reference dwellings EW-6b and EW-6i: a large detached house in the East
// Pennines with 28 openings in two walls and a roof, two SAP window types and a manufacturer's
// roof window, balanced ventilation with heat recovery from the database and community heating:
// by three boiler plants (EW-6b), by CHP and boilers (EW-6i).

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

// The opening types of the listing.
enum class OpeningTypeEW6b { Door, Window1, Window2, RoofWindow };

ListedOpening OpeningEW6b(OpeningTypeEW6b Type, double Width, double Height, Orientations Compass) {
    ListedOpening o;
    switch (Type) {
    case OpeningTypeEW6b::Door: // SAP solid door
        o.Kind = WindowRooflightDoorElements::id_SolidDoor;
        o.Uvalue = 3.00;
        break;
    case OpeningTypeEW6b::Window1: // SAP double, low-E soft (0.10), argon, 6 mm gap, wood frame
        o.Glazing = GlassElementTypesNew::id_DblArgonLowESoft;
        o.Uvalue = 2.30;
        o.FrameFactor = 0.70;
        break;
    case OpeningTypeEW6b::Window2: // SAP triple, low-E soft (0.10), argon, 12 mm gap, PVC-U
        o.Glazing = GlassElementTypesNew::id_TrpArgonLowESoftz;
        o.Uvalue = 1.50;
        o.FrameFactor = 0.70;
        break;
    case OpeningTypeEW6b::RoofWindow: // manufacturer's double roof window, horizontal
        o.Kind = WindowRooflightDoorElements::id_RLightDblUnder70;
        o.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
        o.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
        o.Uvalue = 2.50;
        o.gValue = 0.68;
        o.FrameFactor = 0.80;
        o.Pitch = 0;
        break;
    }
    o.Width = Width;
    o.Height = Height;
    o.Compass = Compass;
    return o;
}

void FillFabricEW6b(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 200.00, 3.20);
    SetListedStorey(d, ListedStorey::First, 200.00, 2.80);
    d.NumberOfStoreys = 2;
    d.LivingArea = 40.00;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.70, 200.00, 80, "Ground floor");
    TElement& walls1 = AddListedElement(d, E::id_ExposedWall, 1.60, 255.32, 60, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 1.80, 19.20, 60, "Walls (2)");
    TElement& walls3 = AddListedElement(d, E::id_ExposedWall, 0.30, 50.08, 190, "Walls (3)");
    TElement& roof1 =
        AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 2.00, 180.40, 9, "Roof (1)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.16, 60.00, 9, "Roof (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.12, 40.00, 9, "Roof (3)");
    AddListedElement(d, E::id_InternalWall, 0, 450.00, 75, "Internal wall (1)");
    AddListedInternalFloor(d, 200.00, 18, 200.00, 9);

    using T = OpeningTypeEW6b;
    using O = Orientations;
    const Orientations notApplicable = O::id_UndefinedOrientation;
    struct Placed {
        TElement* Element;
        ListedOpening Opening;
    };
    const Placed openings[] = {
        {&walls1, OpeningEW6b(T::Door, 6.00, 1.00, notApplicable)},
        {&roof1, OpeningEW6b(T::RoofWindow, 0.60, 0.90, O::id_Horizontal)},
        {&roof1, OpeningEW6b(T::RoofWindow, 0.90, 0.60, O::id_Horizontal)},
        {&walls1, OpeningEW6b(T::Window1, 1.80, 2.00, O::id_W)},
        {&walls1, OpeningEW6b(T::Window1, 2.20, 1.60, O::id_E)},
        {&walls1, OpeningEW6b(T::Window1, 2.20, 1.60, O::id_E)},
        {&walls1, OpeningEW6b(T::Window1, 2.20, 1.60, O::id_E)},
        {&walls1, OpeningEW6b(T::Window1, 2.20, 1.60, O::id_E)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_E)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_E)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_E)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_S)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_S)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 0.60, O::id_S)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls1, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls3, OpeningEW6b(T::Window1, 1.20, 1.20, O::id_W)},
        {&walls1, OpeningEW6b(T::Door, 0.90, 2.00, notApplicable)},
        {&walls1, OpeningEW6b(T::Door, 0.90, 2.00, notApplicable)},
        {&walls1, OpeningEW6b(T::Door, 0.90, 2.00, notApplicable)},
        {&walls1, OpeningEW6b(T::Window2, 1.20, 1.20, O::id_N)},
        {&walls1, OpeningEW6b(T::Window2, 1.20, 1.20, O::id_N)},
        {&walls1, OpeningEW6b(T::Window2, 1.80, 0.60, O::id_N)},
    };
    for (const Placed& p : openings)
        AddListedOpening(d, *p.Element, p.Opening);
    SetListedYvalue(d, 0.040, "Thermal bridging set 6.xls");
}

// The dwelling, its assessment and ventilation, of both listings; false when the database lacks
// the ventilation unit.
bool FillVentilationEW6b(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Detached house", 2, 30, 9,
                            false, "7-hour tariff (on-peak)"});
    FillFabricEW6b(d);
    // Database product 500025, kitchen and seven other wet rooms, rigid insulated ductwork,
    // approved installation scheme; q50 2.00 measured.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98BalancedMechWithRecover, .q50 = 2.00});
    return SetListedVentilationUnit(d, {.ProductIndex = 500025,
                                        .WetRooms = 7,
                                        .InsulatedDucts = true,
                                        .ApprovedInstallation = true});
}

} // namespace

bool FillReferenceEW6b(TSAP_V99_Dwelling& d) {
    const bool found = FillVentilationEW6b(d);
    // Community heating by three boiler plants on mains gas (heat fractions 0.50, 0.30 and 0.20,
    // efficiencies 86.0, 88.0 and 90.0 %), distribution loss factor unknown (1.50); charging linked
    // to use, TRVs (2310); electric panel heaters (691) as secondary heating. Hot water from the
    // scheme, no cylinder in the dwelling.
    constexpr ListedHeatSource plants[] = {
        {.HeatFraction = 0.50, .Efficiency = 86.0},
        {.HeatFraction = 0.30, .Efficiency = 88.0},
        {.HeatFraction = 0.20, .Efficiency = 90.0},
    };
    SetListedCommunityHeating(
        d, {.Controls = "Charging system linked to use of community heating, TRVs",
            .Sources = plants,
            .DistributionSystem = 4}); // loss factor unknown
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Panel, convector or radiant heaters",
                              "7-hour tariff (on-peak)");
    return found;
}

bool FillReferenceEW6i(TSAP_V99_Dwelling& d) {
    const bool found = FillVentilationEW6b(d);
    // Community heating: CHP on mains gas for 0.60 of the heat (efficiency 90.0 %, heat-to-power
    // ratio 2.00) and boilers on mains gas for 0.40 (efficiency 88.0 %); piping 1991 or later,
    // pre-insulated, low temperature, variable flow; flat rate charging, room thermostat only
    // (2303); no secondary heating. Hot water from the scheme, no cylinder in the dwelling.
    constexpr ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::CHP,
         .HeatFraction = 0.60,
         .Efficiency = 90.0,
         .HeatToPowerRatio = 2.00},
        {.Kind = HeatSourceKinds::Boilers, .HeatFraction = 0.40, .Efficiency = 88.0},
    };
    SetListedCommunityHeating(d, {.Controls = "Flat rate charging, room thermostat only",
                                  .Sources = sources,
                                  .DistributionSystem = 3});
    return found;
}
