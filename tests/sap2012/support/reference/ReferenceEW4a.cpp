// The input listing of reference dwelling EW-4a: a detached house in North West England with
// four wall and four roof types, decentralised extract ventilation from the database, an
// electric CPSU heating underfloor, a bottled-gas fire as secondary heating (its open flue), a
// wind turbine and a special feature.

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <utility>

namespace {

void FillFabricEW4a(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 50.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 50.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 50.00;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.11, 50.00, 80, "Ground floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.17, 80.00, 190, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 0.18, 20.00, 150, "Walls (2)");
    AddListedElement(d, E::id_ExposedWall, 0.19, 40.00, 110, "Walls (3)");
    AddListedElement(d, E::id_ExposedWall, 0.20, 10.00, 18, "Walls (4)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 20.00, 9, "Roof (1)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.14, 15.00, 9, "Roof (2)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.15, 10.00, 9, "Roof (3)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.16, 5.00, 9, "Roof (4)");
    AddListedElement(d, E::id_InternalWall, 0, 100.00, 75, "Internal wall (1)");
    AddListedElement(d, E::id_InternalWall, 0, 20.00, 110, "Internal wall (2)");
    AddListedInternalFloor(d, 50.00, 18, 50.00, 9);

    // A manufacturer's half-glazed door, double glazed.
    ListedOpening door = ListedDoor(
        SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, 1.80, 1.85, 1.00);
    door.Kind = WindowRooflightDoorElements::id_HalfGlazedDoor;
    door.Glazing = GlassElementTypesNew::id_DblAir;
    AddListedOpening(d, walls, door);
    // SAP windows: double, low-E soft coat (0.10), argon, 16 mm gap, wood frame.
    for (const auto& [width, compass] :
         {std::pair{10.60, Orientations::id_E}, std::pair{1.95, Orientations::id_S},
          std::pair{10.60, Orientations::id_W}})
        AddListedOpening(d, walls,
                         ListedWindow(GlassElementTypesNew::id_DblArgonLowESoft,
                                      SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 1.80, 0,
                                      0.70, width, 1.00, compass));
    SetListedYvalue(d, 0.040, "Thermal bridging set 4.xls");
}

} // namespace

bool FillReferenceEW4a(TSAP_V99_Dwelling& d) {
    // "North West England": the region of the North West of England and the South West of
    // Scotland.
    SetListedAssessment(d, {u"North West England/South West Scotland", Orientations::id_E, false,
                            "Detached house", 0, 10, 3, false, "10-hour tariff (on-peak)"});
    FillFabricEW4a(d);
    // Decentralised extract ventilation, database product 500111: fans in room, kitchen 1 and
    // other wet rooms 1; through wall, other wet rooms 1; rigid ductwork, no approved
    // installation scheme. One open flue, of the secondary heating; q50 4.80 measured.
    SetListedVentilation(
        d, {.Type = BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation,
            .SecondaryOpenFlues = 1,
            .q50 = 4.80});
    d.Kit_Room_Num = 1;
    d.Other_Room_Num = 1;
    d.Other_Wall_Num = 1;
    const bool found = SetListedVentilationUnit(d, {.ProductIndex = 500111});
    // Electric CPSU in the heated space (192), underfloor heating in screed, programmer and at
    // least two room thermostats (2105) with delayed start; a flush-fitting live-fuel-effect gas
    // fire sealed to its opening (605) on bottled LPG as secondary heating. Hot water from the
    // CPSU of 330 litres at 90 degrees, factory insulated 25 mm.
    SetListedMainHeating(d, {.SubGroup = "Electric boilers",
                             .Type = "Electric CPSU in heated space (radiators or underfloor)",
                             .Fuel = "10-hour tariff (on-peak)",
                             .Controls = "Programmer + at least 2 room thermostats",
                             .Emitter = WetHeatingEmitters::id_WetUnderScreed});
    d.DelayedStartThermostat = true;
    SetListedSecondaryHeating(
        d, "Gas",
        "Flush fitting Live Fuel Effect gas fire (open fronted), sealed to fireplace opening",
        "Bottled LPG");
    d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    d.CPSUCylSize = 330;
    d.TankVolumeRealUserEntered = 330;
    d.CPSUOpTemp = 90;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 25;
    d.WindTurbines_NumberOfTurbines = 1;
    d.WindTurbines_m_TurbineRotorDiameter = 1.70;
    d.WindTurbines_m_TurbineAboveRidge = 3.00;
    // Special feature: 100 kWh of electricity saved or generated, 20 kWh of electricity used, at
    // the dwelling's 10-hour tariff.
    d.AltTechDescription = QStringLiteral("Special feature ABCD");
    d.AltTechEnergySaved = 100;
    d.AltTechFuelTypeSaved = V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID;
    d.AltTechEnergyUsed = 20;
    d.AltTechFuelTypeUsed = V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID;
    return found;
}
