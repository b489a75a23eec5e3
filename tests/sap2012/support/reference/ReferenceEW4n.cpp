// The input listing of reference dwelling EW-4n: a three-storey mid-terrace house in Southern
// England as designed, single glazed, with positive input ventilation from outside, an entered
// thermal mass parameter and an electric CPSU.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

void FillFabricEW4n(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 35.00, 2.50);
    SetListedStorey(d, ListedStorey::First, 35.00, 2.60);
    SetListedStorey(d, ListedStorey::Second, 35.00, 2.40);
    d.NumberOfStoreys = 3;
    d.LivingArea = 31.50;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.22, 35.00, 0, "Ground floor");
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.30, 75.00, 0, "Walls (1)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.16, 35.00, 0, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 52.50, 0, "Party wall");

    constexpr auto manufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    const ListedOpening door = ListedDoor(manufacturer, 1.80, 0.90, 1.80);
    AddListedOpening(d, walls, door);
    AddListedOpening(d, walls, door);
    // SAP single glazing, wood frame: one of 1.20 x 1.40 and five of 1.20 x 1.10 facing east,
    // seven of 1.20 x 1.10 facing west.
    const auto single = [](double Height, Orientations Compass) {
        return ListedWindow(GlassElementTypesNew::id_zSng,
                            SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 4.80, 0, 0.70,
                            1.20, Height, Compass);
    };
    AddListedOpening(d, walls, single(1.40, Orientations::id_E));
    for (int i = 0; i < 5; ++i)
        AddListedOpening(d, walls, single(1.10, Orientations::id_E));
    for (int i = 0; i < 7; ++i)
        AddListedOpening(d, walls, single(1.10, Orientations::id_W));
    AddListedOpening(d, walls, ListedDoor(manufacturer, 1.80, 0.90, 2.00));

    SetListedYvalue(d, 0.080, "Thermal bridging set 4.xls");
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;
}

} // namespace

bool FillReferenceEW4n(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"Southern England", Orientations::id_E, true, "Mid-terrace house", 0,
                            11, 4, false, "10-hour tariff (on-peak)"});
    FillFabricEW4n(d);
    // Positive input ventilation from outside (the default data of Table 4g); three extract
    // fans; a design q50 of 2.00.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_PositiveInputFromOutside,
                             .Fans = 3,
                             .q50 = 2.00,
                             .Source = ListedQ50::Design});
    d.SourceOfMechVentParams = 0;
    // Electric CPSU in the heated space (192), underfloor heating in a timber floor, programmer
    // and room thermostat (2104). Hot water from the CPSU of 285 litres at 85 degrees, measured
    // loss 2.70 kWh/day.
    SetListedMainHeating(d, {.SubGroup = "Electric boilers",
                             .Type = "Electric CPSU in heated space (radiators or underfloor)",
                             .Fuel = "10-hour tariff (on-peak)",
                             .Controls = "Programmer and room thermostat",
                             .Emitter = WetHeatingEmitters::id_WetUnderChipBoardz});
    d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    d.CPSUCylSize = 285;
    d.TankVolumeRealUserEntered = 285;
    d.CPSUOpTemp = 85;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 2.70;
    return true;
}
