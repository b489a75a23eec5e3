// The input listings of reference dwellings EW-4k and EW-4k(b): a top-floor flat in Southern
// England as designed, its openings in a curtain wall, balanced ventilation without heat recovery
// from an Appendix Q data sheet and community heating by CHP and boilers. EW-4k(b) has
// manufacturer's windows, a curtain wall of U 1.60 and its triple window in the other wall.

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <utility>

namespace {

// What the listings give differently for the fabric.
struct FabricEW4k {
    double CurtainWallU;
    double CurtainWallArea; // gross
    double WallArea2;       // gross, of Walls (2)
    ListedOpening Window1;  // "Windows (1)", 1.00 m high, its width and orientation set here
    ListedOpening Window2;  // "Windows (2)", 1.20 x 1.00 m, north-east
    bool Window2InCurtainWall;
};

void FillFabricEW4k(TSAP_V99_Dwelling& d, const FabricEW4k& Fabric) {
    d.ElementAreasAreGross = true;
    // The listing's only storey is its first floor.
    SetListedStorey(d, ListedStorey::First, 70.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 21.00;

    using E = ElementTypes;
    TElement& curtainWall = AddListedElement(d, E::id_ExposedWall, Fabric.CurtainWallU,
                                             Fabric.CurtainWallArea, 190, "Curtain Walls (1)");
    curtainWall.CurtainWall = true;
    TElement& walls2 =
        AddListedElement(d, E::id_ExposedWall, 0.18, Fabric.WallArea2, 70, "Walls (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 70.00, 100, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 12.00, 9, "Party wall");
    AddListedElement(d, E::id_InternalWall, 0, 60.00, 9, "Internal wall (1)");
    AddListedElement(d, E::id_PartyFloor, 0, 70.00, 80, "Party floor");

    constexpr auto manufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    AddListedOpening(d, curtainWall, ListedDoor(manufacturer, 1.50, 1.00, 1.80));
    for (const auto& [width, compass] :
         {std::pair{5.00, Orientations::id_SW}, std::pair{6.00, Orientations::id_SE}}) {
        ListedOpening window = Fabric.Window1;
        window.Width = width;
        window.Compass = compass;
        AddListedOpening(d, curtainWall, window);
    }
    AddListedOpening(d, Fabric.Window2InCurtainWall ? curtainWall : walls2, Fabric.Window2);
    SetListedYvalue(d, 0.080, "Thermal bridging set 4.xls");
}

constexpr auto kManufacturer4k = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;

// The ventilation and community heating of both listings.
void FillServicesEW4k(TSAP_V99_Dwelling& d) {
    // Balanced ventilation without heat recovery from an Appendix Q data sheet: kitchen and two
    // other wet rooms, 0.97 W/(l/s), rigid ductwork, no approved installation scheme; a design
    // q50 of 4.00.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_V98BalancedMechNoRecover,
                             .q50 = 4.00,
                             .Source = ListedQ50::Design});
    SetListedVentilationUnit(d, {.WetRooms = 2, .SpecificFanPower = 0.97});
    d.UserDefinedMechVentBrandModel = QStringLiteral("Brand AA Model BB");
    // Community heating: CHP on mains gas for 0.30 of the heat (efficiency 75.0 %, heat-to-power
    // ratio 2.00) and boilers on mains gas for 0.70 (efficiency 90.0 %); piping 1991 or later,
    // pre-insulated, medium temperature, variable flow; flat rate charging, programmer, no room
    // thermostat (2302). Hot water from the scheme, no cylinder in the dwelling.
    constexpr ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::CHP,
         .HeatFraction = 0.30,
         .Efficiency = 75.0,
         .HeatToPowerRatio = 2.00},
        {.Kind = HeatSourceKinds::Boilers, .HeatFraction = 0.70, .Efficiency = 90.0},
    };
    SetListedCommunityHeating(d, {.Controls = "Flat rate charging, programmer, no room thermostat",
                                  .Sources = sources,
                                  .DistributionSystem = 2});
}

} // namespace

bool FillReferenceEW4k(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"Southern England", Orientations::id_SW, true, "Top-floor flat", 0, 10,
                            9, true, "Standard tariff"});
    // "Windows (1)": SAP double, low-E soft coat (0.10), air, 12 mm gap, PVC-U frame; "Windows
    // (2)": manufacturer's triple glazing, in the curtain wall.
    FillFabricEW4k(d, {0.16, 82.00, 16.80,
                       ListedWindow(GlassElementTypesNew::id_DblAirLowESoft,
                                    SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 2.10, 0,
                                    0.70, 0, 1.00, Orientations::id_UndefinedOrientation),
                       ListedWindow(GlassElementTypesNew::id_TrpAirLowESoft, kManufacturer4k, 1.30,
                                    0.57, 0.70, 1.20, 1.00, Orientations::id_NE),
                       true});
    FillServicesEW4k(d);
    return true;
}

bool FillReferenceEW4kb(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"Southern England", Orientations::id_SW, true, "Top-floor flat", 0, 10,
                            9, true, "Standard tariff"});
    // "Windows (1)": manufacturer's double glazing (U 1.60, g 0.63, frame factor 1.00); "Windows
    // (2)": manufacturer's triple glazing (U 1.30, g 0.57, frame factor 1.00), in Walls (2).
    FillFabricEW4k(d, {1.60, 80.80, 18.00,
                       ListedWindow(GlassElementTypesNew::id_DblAir, kManufacturer4k, 1.60, 0.63,
                                    1.00, 0, 1.00, Orientations::id_UndefinedOrientation),
                       ListedWindow(GlassElementTypesNew::id_TrpAirLowESoft, kManufacturer4k, 1.30,
                                    0.57, 1.00, 1.20, 1.00, Orientations::id_NE),
                       false});
    FillServicesEW4k(d);
    return true;
}
