// The input listing of reference dwelling EW-4k: a top-floor flat in Southern England as
// designed, its openings in a curtain wall, balanced ventilation without heat recovery from an
// Appendix Q data sheet and community heating by CHP and boilers.

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <utility>

namespace {

void FillFabricEW4k(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    // The listing's only storey is its first floor.
    SetListedStorey(d, ListedStorey::First, 70.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 21.00;

    using E = ElementTypes;
    TElement& curtainWall =
        AddListedElement(d, E::id_ExposedWall, 0.16, 82.00, 190, "Curtain Walls (1)");
    curtainWall.CurtainWall = true;
    AddListedElement(d, E::id_ExposedWall, 0.18, 16.80, 70, "Walls (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 70.00, 100, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 12.00, 9, "Party wall");
    AddListedElement(d, E::id_InternalWall, 0, 60.00, 9, "Internal wall (1)");
    AddListedElement(d, E::id_PartyFloor, 0, 70.00, 80, "Party floor");

    constexpr auto manufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    AddListedOpening(d, curtainWall, ListedDoor(manufacturer, 1.50, 1.00, 1.80));
    // "Windows (1)": SAP double, low-E soft coat (0.10), air, 12 mm gap, PVC-U frame; "Windows
    // (2)": manufacturer's triple glazing.
    for (const auto& [width, compass] :
         {std::pair{5.00, Orientations::id_SW}, std::pair{6.00, Orientations::id_SE}})
        AddListedOpening(d, curtainWall,
                         ListedWindow(GlassElementTypesNew::id_DblAirLowESoftEn05,
                                      SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 2.10, 0,
                                      0.70, width, 1.00, compass));
    AddListedOpening(d, curtainWall,
                     ListedWindow(GlassElementTypesNew::id_TrpAirLowESoft, manufacturer, 1.30, 0.57,
                                  0.70, 1.20, 1.00, Orientations::id_NE));
    SetListedYvalue(d, 0.080, "Thermal bridging set 4.xls");
}

} // namespace

bool FillReferenceEW4k(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"Southern England", Orientations::id_SW, true, "Top-floor flat", 0, 10,
                            9, true, "Standard tariff"});
    FillFabricEW4k(d);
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
    SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_zCommunityHeatingscheme,
                             .SubGroup = "All",
                             .Type = "All",
                             .Controls = "Flat rate charging, programmer, no room thermostat"});
    constexpr ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::CHP,
         .HeatFraction = 0.30,
         .Efficiency = 75.0,
         .HeatToPowerRatio = 2.00},
        {.Kind = HeatSourceKinds::Boilers, .HeatFraction = 0.70, .Efficiency = 90.0},
    };
    SetListedHeatSources(d, sources);
    d.ComunityHeatDistSystem = 2;
    d.FractionHeatFromCHP = 0.30;
    d.HeatEffOfCHP = 75.0;
    d.CommunityHeatingsBoilerEfficiency = 90.0;
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz; // from the main system
    d.ComunityHeatHotWaterCylInHousez = false;
    return true;
}
