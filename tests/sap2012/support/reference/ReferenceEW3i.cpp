// The input listings of reference dwellings EW-3i and EW-3j: a mid-floor flat as designed, with a
// BFRC-rated and a manufacturer's window and a database regular boiler with flue gas heat
// recovery. EW-3i (in the Borders) feeds a hot-water-only thermal store and has waste water heat
// recovery; EW-3j (in North East England, its openings in a curtain wall) an integrated thermal
// store with solar water heating.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/texts/SapSolarWindLists.h"
#include "tests/sap2012/support/reference/ReferenceCases.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

namespace {

void FillFabricEW3i(TSAP_V99_Dwelling& d, bool CurtainWall) {
    d.ElementAreasAreGross = true;
    // The listing's only storey is its first floor.
    SetListedStorey(d, ListedStorey::First, 70.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 21.00;

    using E = ElementTypes;
    TElement& walls = AddListedElement(d, E::id_ExposedWall, 0.16, 71.60, 190,
                                       CurtainWall ? "Curtain Walls (1)" : "Walls (1)");
    walls.CurtainWall = CurtainWall;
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

// The flat of both listings, as designed with a dwelling above and below, two extract fans and a
// design q50 of 4.00; database boiler 001840, a regular boiler, radiators, programmer, room
// thermostat and TRVs (control 2106) with an enhanced load compensator; hot water from a thermal
// store of that type of 170 litres in an airing cupboard, separately timed, more than 1.5 m of
// insulated primary pipework (so not close coupled); flue gas heat recovery 060001. False when the
// database lacks a product.
bool FillFlatEW3i(TSAP_V99_Dwelling& d, const char16_t* Region, bool CurtainWall,
                  ThermalStoreTypes StoreType) {
    SetListedAssessment(d, {Region, Orientations::id_NW, true, "Mid-floor flat", 0, 10, 9, true,
                            "Standard tariff"});
    d.SetAI(IntValue::DwellingsBelow, 1);
    d.SetAI(IntValue::DwellingsAbove, 1);
    FillFabricEW3i(d, CurtainWall);
    SetListedVentilation(d, {.Fans = 2, .q50 = 4.00, .Source = ListedQ50::Design});
    const bool found =
        SetListedMainHeating(d, {.SubGroup = "Gas boilers (including LPG) 1998 or later",
                                 .Type = "Condensing with automatic ignition",
                                 .Fuel = "Gas (mains)",
                                 .Controls = "Programmer + roomstat + TRVs",
                                 .Emitter = WetHeatingEmitters::id_WetEmmitterRadsz,
                                 .DatabaseBoiler = 1840});
    // An enhanced load compensator is a load compensator of the enhanced kind: both flags.
    d.CombiWithLoadCompensator = true;
    d.SetAB(BoolValue::EnhancedLoadCompensator, true);
    d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz; // from the main system
    d.ThermalStoreType = StoreType;
    d.TankVolumeRealUserEntered = 170;
    d.ThermalStoreOrCPSUInAiringCupboard = true;
    d.SeperateTimerForDHW = true;
    d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = true;
    d.PrimaryNoMoreThan1500mmlong = false;
    d.ThermalStoreCoupling = ThermalStoreCouplings::id_LooseCoupledThermalStore;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.SetAB(BoolValue::FGHRSPresent, true);
    return getFGRHFromIndex(60001, d, ProductLookupMessages::Quiet) && found;
}

} // namespace

bool FillReferenceEW3i(TSAP_V99_Dwelling& d) {
    // In the Borders; a hot-water-only thermal store, measured loss 2.30 kWh/day; waste water
    // heat recovery 080001 in one of two rooms with a bath or shower.
    const bool found =
        FillFlatEW3i(d, u"Borders", false, ThermalStoreTypes::id_HotWaterOnlyThermalStoreType);
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 2.30;
    return SetListedWasteWaterHeatRecovery(d, 2, 80001, 0) && found;
}

bool FillReferenceEW3j(TSAP_V99_Dwelling& d) {
    // In North East England, the openings in a curtain wall; an integrated thermal store (with a
    // 40 litre solar store), factory insulated 25 mm.
    const bool found = FillFlatEW3i(d, u"North East England", true,
                                    ThermalStoreTypes::id_IntegratedThermalStoreType);
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 25;
    // Solar water heating: 4.00 m2 evacuated tube at the default collector data, south at 45
    // degrees, very little overshading, a dedicated solar volume of 40 litres in the combined
    // store, solar powered pump.
    d.SolarPannelArea = 4.00;
    d.SolarCollectorType = SolarCollectorTypes::id_EvacTubeSolarCollectorType;
    d.Solar_Panel_Collector_Data_Source = 1;
    // Default data: the collector figures the data entry fills in for the collector type.
    const CollectorDefaults& defaults = CollectorTypeDefaults[0];
    d.SolarZeroLossEff = defaults.ZeroLossEfficiency;
    d.SolarCollectorHeatLossCoef = defaults.HeatLossCoefficient;
    d.SetAR(RealValue::SolarSecondOrderLossCoefficient, defaults.SecondOrderHeatLossCoefficient);
    d.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.SolarPannelPitch = SolarPannelPitchs::id_45SolarPannelPitch;
    d.SolarPannelsOvershading = 3;
    d.SolarTankVolume = 40;
    d.SeparateSolarCylinder = false;
    d.SolarPoweredPump = true;
    return found;
}
