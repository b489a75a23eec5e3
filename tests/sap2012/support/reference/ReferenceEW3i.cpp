// The input listing of reference dwelling EW-3i: a mid-floor flat in the Borders as designed,
// with a BFRC-rated and a manufacturer's window, a database regular boiler feeding a
// hot-water-only thermal store, flue gas and waste water heat recovery.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

void FillFabricEW3i(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    // The listing's only storey is its first floor.
    SetListedStorey(d, ListedStorey::First, 70.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 21.00;

    using E = ElementTypes;
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.16, 71.60, 190, "Walls (1)");
    AddListedElement(d, E::id_ExposedWall, 0.18, 16.80, 70, "Walls (2)");
    AddListedElement(d, E::id_PartyWall, 0.20, 12.00, 70, "Party wall");
    AddListedElement(d, E::id_PartyCeiling, 0, 70.00, 30, "Party ceiling");
    AddListedElement(d, E::id_InternalWall, 0, 60.00, 9, "Internal wall (1)");
    AddListedElement(d, E::id_PartyFloor, 0, 70.00, 40, "Party floor");

    const ListedOpening door =
        ListedDoor(SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, 3.00, 0.90, 2.00);
    AddListedOpening(d, walls, door);
    // "Windows (1)": BFRC-rated double glazing, g 0.45 (the BFRC window g-value), U 1.40;
    // "Windows (2)": manufacturer's double glazing.
    AddListedOpening(d, walls,
                     ListedWindow(GlassElementTypesNew::id_DblAirLowESoft,
                                  SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue, 1.40, 0.45, 0,
                                  6.20, 1.00, Orientations::id_NE));
    AddListedOpening(d, walls,
                     ListedWindow(GlassElementTypesNew::id_DblAir,
                                  SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue,
                                  3.10, 0.76, 0.70, 6.00, 1.00, Orientations::id_SE));
    AddListedOpening(d, walls, door);
    SetListedYvalue(d, 0.040, "Thermal bridging set 3.xls");
}

} // namespace

bool FillReferenceEW3i(TSAP_V99_Dwelling& d) {
    SetListedAssessment(d, {u"Borders", Orientations::id_NW, true, "Mid-floor flat", 0, 10, 9, true,
                            "Standard tariff"});
    d.SetAI(IntValue::DwellingsBelow, 1);
    d.SetAI(IntValue::DwellingsAbove, 1);
    FillFabricEW3i(d);
    // Two extract fans; a design q50 of 4.00.
    SetListedVentilation(d, {.Fans = 2, .q50 = 4.00, .Source = ListedQ50::Design});
    // Database boiler 001840, a regular boiler, radiators, programmer, room thermostat and TRVs
    // (control 2106) with an enhanced load compensator. Hot water from a hot-water-only thermal
    // store of 170 litres, measured loss 2.30 kWh/day, in an airing cupboard, separately timed,
    // more than 1.5 m of insulated primary pipework; flue gas heat recovery 060001; waste water
    // heat recovery 080001 in one of two rooms with a bath or shower.
    bool found = SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                          .Type = "Condensing with automatic ignition",
                                          .Fuel = "Gas (mains)",
                                          .Controls = "Programmer + roomstat + TRVs",
                                          .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                          .DatabaseBoiler = 1840});
    d.SetAB(BoolValue::EnhancedLoadCompensator, true);
    d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz; // from the main system
    d.ThermalStoreType = ThermalStoreTypes::id_HotWaterOnlyThermalStoreType;
    d.TankVolumeRealUserEntered = 170;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 2.30;
    d.ThermalStoreOrCPSUInAiringCupboard = true;
    d.SeperateTimerForDHW = true;
    d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = true;
    d.PrimaryNoMoreThan1500mmlong = false;
    d.ThermalStoreCoupling = ThermalStoreCouplings::id_LooseCoupledThermalStore;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.SetAB(BoolValue::FGHRSPresent, true);
    found = getFGRHFromIndex(60001, d, ProductLookupMessages::Quiet) && found;
    return SetListedWasteWaterHeatRecovery(d, 2, 80001, 0) && found;
}
