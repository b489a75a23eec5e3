// The input listing of reference dwelling EW-4b: a ground-floor flat in the Midlands as designed,
// with a SAP double window and secondary glazing, positive input ventilation from the loft, an
// assumed q50, a database combi with a secondary store heating underfloor, a HETAS open fire,
// horizontal photovoltaics and a new technology.

#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

// The junctions, all accredited details, in listing order: length (m) and psi (W/mK).
const ListedJunction kJunctionsEW4b[] = {
    {6.90, 0.300}, {6.90, 0.040}, {16.00, 0.050}, {22.00, 0.160}, {22.00, 0.070},
    {3.00, 0.000}, {4.80, 0.090}, {10.00, 0.080}, {10.00, 0.000},
};

void FillFabricEW4b(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 60.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 18.00;

    using E = ElementTypes;
    AddListedElement(d, E::id_GroundFloor, 0.22, 60.00, 110, "Ground floor");
    TElement& walls1 = AddListedElement(d, E::id_ExposedWall, 0.16, 52.80, 70, "Walls (1)");
    TElement& walls2 = AddListedElement(d, E::id_ExposedWall, 0.18, 24.00, 70, "Walls (2)");
    AddListedElement(d, E::id_PartyCeiling, 0, 60.00, 30, "Party ceiling");
    AddListedElement(d, E::id_InternalWall, 0, 55.00, 9, "Internal wall (1)");

    constexpr auto table = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    AddListedOpening(d, walls2,
                     ListedDoor(SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue,
                                1.50, 0.90, 2.00));
    // "Windows (1)": SAP double, low-E soft coat (0.10), air, 12 mm gap, PVC-U frame; "Windows
    // (2)": SAP secondary glazing, wood frame, four of them facing south.
    AddListedOpening(d, walls1,
                     ListedWindow(GlassElementTypesNew::id_DblAirLowESoft, table, 2.10, 0, 0.70,
                                  1.20, 1.20, Orientations::id_N));
    for (int i = 0; i < 4; ++i)
        AddListedOpening(d, walls1,
                         ListedWindow(GlassElementTypesNew::id_SecondaryGlazing, table, 2.40, 0,
                                      0.70, 1.20, 1.20, Orientations::id_S));
    SetListedJunctions(d, kJunctionsEW4b);
}

} // namespace

bool FillReferenceEW4b(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"Midlands", Orientations::id_E, true, "Ground-floor flat", 0, 10, 6,
                            true, "Standard tariff"});
    FillFabricEW4b(d);
    // Positive input ventilation from the loft; one chimney, of the secondary heating; two
    // extract fans; q50 assumed at 15.00, no pressure test.
    SetListedVentilation(d, {.Type = BuildingVentilationsV98::id_PositiveInputFromLoft,
                             .SecondaryChimneys = 1,
                             .Fans = 2,
                             .q50 = 15.00,
                             .Source = ListedQ50::Assumed});
    // Database boiler 005983, a combi with a secondary store of 82 litres, factory insulated 35
    // mm; underfloor heating in a timber floor, programmer and at least two room thermostats
    // (2105); an open fire in a grate (631, HETAS approved) on wood logs as secondary heating.
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                 .Type = "Condensing combi with automatic ignition",
                                 .Fuel = "Gas (mains)",
                                 .Controls = "Programmer + at least 2 room thermostats",
                                 .Emitter = WetHeatingEmitters::id_WetUnderChipBoardz,
                                 .DatabaseBoiler = 5983});
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
    SetListedSecondaryHeating(d, "Solid fuel", "Open fire in grate", "Wood logs");
    d.isHETASSecondSolidFuelRoomHeater = true;
    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.TankVolumeRealUserEntered = 82;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 35;
    // Photovoltaics: 2.00 kWp, horizontal, very little overshading.
    d.PhotovoltaicsPeakkW = 2.00;
    d.PVPitch = SolarPannelPitchs::id_HorizontalSolarPannelPitch;
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVOvershading = 3;
    // New technology: 500 kWh of electricity saved or generated, none used.
    d.AltTechDescription = QStringLiteral("new technology");
    d.AltTechEnergySaved = 500;
    d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    d.AltTechEnergyUsed = 0;
    return found;
}
