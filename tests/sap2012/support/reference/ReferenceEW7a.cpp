// The input listings of reference dwellings EW-7a and EW-6g: a semi-detached house in the East
// Pennines with a third wall (beside a garage) and a SAP triple window type. EW-7a has a database
// regular boiler with a cylinder of measured loss and five special features; EW-6g community
// heating by CHP on biogas and boilers, and hot water from a community scheme of its own into a
// cylinder in the dwelling.

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

// "Windows (1)": manufacturer's double glazing; "Windows (2)": SAP triple, low-E hard coat (0.20),
// argon, 16 mm gap, metal frame with a 20 mm thermal break.
ListedOpening WindowEW7a(int Type, double Width, double Height, Orientations Compass) {
    if (Type == 1)
        return ListedWindow(GlassElementTypesNew::id_DblAirLowESoft,
                            SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue, 1.80,
                            0.63, 0.70, Width, Height, Compass);
    return ListedWindow(GlassElementTypesNew::id_TrpArgonLowEHard,
                        SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 1.60, 0, 0.80, Width,
                        Height, Compass);
}

void FillFabricEW7a(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.60;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.18, 22.00, 80, "Ground floor");
    AddListedElement(d, E::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    TElement& walls1 = AddListedElement(d, E::id_ExposedWall, 0.18, 81.26, 60, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 0.20, 21.60, 70, "Walls (2)");
    TElement& walls3 = AddListedElement(d, E::id_ExposedWall, 0.16, 7.32, 60, "Walls (3)");
    AddListedElement(d, E::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, E::id_PartyWall, 0.20, 50.00, 70, "Party wall");
    AddListedElement(d, E::id_InternalWall, 0, 150.00, 75, "Internal wall (1)");
    AddListedInternalFloor(d, 22.00, 9, 40.00, 18);

    constexpr auto manufacturer = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    AddListedOpening(d, walls1, ListedDoor(manufacturer, 1.80, 2.00, 2.00));
    AddListedOpening(d, walls1, WindowEW7a(1, 1.20, 1.20, Orientations::id_W));
    AddListedOpening(d, walls3, WindowEW7a(2, 0.60, 0.60, Orientations::id_W));
    AddListedOpening(d, walls1, WindowEW7a(2, 0.90, 1.20, Orientations::id_S));
    AddListedOpening(d, walls1, WindowEW7a(2, 0.90, 1.20, Orientations::id_N));
    AddListedOpening(d, walls1, WindowEW7a(2, 1.20, 1.20, Orientations::id_E));
    AddListedOpening(d, walls1, WindowEW7a(2, 1.60, 2.00, Orientations::id_E));
    AddListedOpening(d, walls1, ListedDoor(manufacturer, 1.80, 1.00, 2.00));
    SetListedYvalue(d, 0.040, "Thermal bridging set 6.xls");
}

} // namespace

bool FillReferenceEW7a(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            16, 6, false, "7-hour tariff (on-peak)"});
    FillFabricEW7a(d);
    SetListedVentilation(d, {.Fans = 3, .q50 = 4.00});
    // Database boiler 016315, a regular boiler, radiators, programmer, room thermostat and TRVs
    // (2106). Cylinder of 160 litres, measured loss 1.22 kWh/day, primary pipework not insulated.
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                 .Type = "Condensing with automatic ignition",
                                 .Fuel = "Gas (mains)",
                                 .Controls = "Programmer + roomstat + TRVs",
                                 .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                 .DatabaseBoiler = 16315});
    SetListedCylinder(d, {.Volume = 160, .MeasuredLoss = 1.22, .InsulatedPrimary = false});
    // Five special features: 800 and 600 kWh of mains gas saved, 45 kWh of electricity used; 300,
    // 200 and 50 kWh of electricity saved; electricity at the 7-hour tariff.
    constexpr V98FuelIDs gas = V98FuelIDs::id_GasMains_V98FuelID;
    constexpr V98FuelIDs electricity = V98FuelIDs::id_7HourTarriffOnPeak_V98FuelID;
    constexpr ListedSpecialFeature features[] = {
        {"Technology 1", 800, gas},         {"Technology 2", 600, gas, 45, electricity},
        {"Technology 3", 300, electricity}, {"Technology 4", 200, electricity},
        {"Technology 5", 50, electricity},
    };
    SetListedSpecialFeatures(d, features);
    return found;
}

bool FillReferenceEW6g(TSAP_V99_Dwelling& d) {
    constexpr const char* tariff = "7-hour tariff (on-peak)";
    SetListedAssessment(d, {u"East Pennines", Orientations::id_E, false, "Semi-detached house", 2,
                            10, 3, false, tariff});
    FillFabricEW7a(d);
    // Three extract fans; the average q50 of the dwelling type.
    SetListedVentilation(d, {.Fans = 3, .q50 = 7.00, .Source = ListedQ50::AverageForDwellingType});
    // Community heating: CHP on biogas for 0.40 of the heat (efficiency 90.0 %, heat-to-power
    // ratio 2.00) and boilers on mains gas for 0.60 (efficiency 92.0 %); piping 1990 or earlier,
    // not pre-insulated, medium or high temperature, full flow; flat rate charging, programmer, no
    // room thermostat (2302); electric panel heaters (691) as secondary heating.
    constexpr ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::CHP,
         .Fuel = V98FuelIDs::id_HeatFromBoilersBiogas_V98FuelID,
         .HeatFraction = 0.40,
         .Efficiency = 90.0,
         .HeatToPowerRatio = 2.00},
        {.Kind = HeatSourceKinds::Boilers, .HeatFraction = 0.60, .Efficiency = 92.0},
    };
    SetListedCommunityHeating(d, {.Controls = "Flat rate charging, programmer, no room thermostat",
                                  .Sources = sources,
                                  .DistributionSystem = 0});
    SetListedSecondaryHeating(d, "Electric (direct acting)", "Panel, convector or radiant heaters",
                              tariff);
    // Hot water from a community scheme for hot water only (950): boilers on mains gas for 0.50
    // (efficiency 75.0 %) and on biomass for 0.50 (efficiency 60.0 %), the same piping, charging
    // linked to heat use; a cylinder of 160 litres in the dwelling, factory insulated 25 mm. The
    // listing gives no location, timing, primary pipework or cylinder thermostat for it: the
    // cylinder step's defaults are kept (in the heated space, separately timed, insulated primary
    // pipework, a thermostat); a community scheme's primary loss is the fixed one of Table 3.
    constexpr ListedHeatSource waterSources[] = {
        {.HeatFraction = 0.50, .Efficiency = 75.0},
        {.Fuel = V98FuelIDs::id_HeatFromBoilersBiomass_V98FuelID,
         .HeatFraction = 0.50,
         .Efficiency = 60.0},
    };
    const ListedCylinder cylinder{.Volume = 160, .FoamThickness = 25};
    SetListedHotWaterOnlyScheme(d, {.Sources = waterSources,
                                    .DistributionSystem = 0,
                                    .ChargingLinkedToUse = true,
                                    .Cylinder = &cylinder});
    return true;
}
