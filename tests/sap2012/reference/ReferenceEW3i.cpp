// The input listing of reference dwelling EW-3i: a mid-floor flat in the Borders as designed,
// with a BFRC-rated and a manufacturer's window, a database regular boiler feeding a hot-water-only
// thermal store, flue gas and waste water heat recovery.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/HeatRecoveryRecords.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

void FillFabricEW3i(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    // The listing's only storey is its first floor.
    SetListedStorey(d, ListedStorey::First, 70.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 21.00;

    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.16, 71.60, 190, "Walls (1)");
    AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 16.80, 70, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 12.00, 70, "Party wall");
    AddListedElement(d, ElementTypes::id_PartyCeiling, 0, 70.00, 30, "Party ceiling");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 60.00, 9, "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_PartyFloor, 0, 70.00, 40, "Party floor");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Uvalue = 3.00;
    door.Width = 0.90;
    door.Height = 2.00;
    AddListedOpening(d, walls, door);
    // "Windows (1)": BFRC-rated double glazing, g 0.45 (the BFRC window g-value), U 1.40.
    ListedOpening bfrc;
    bfrc.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
    bfrc.Source = SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
    bfrc.Uvalue = 1.40;
    bfrc.gValue = 0.45;
    bfrc.Width = 6.20;
    bfrc.Height = 1.00;
    bfrc.Compass = Orientations::id_NE;
    AddListedOpening(d, walls, bfrc);
    // "Windows (2)": manufacturer's double glazing.
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_DblAir;
    window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    window.Uvalue = 3.10;
    window.gValue = 0.76;
    window.FrameFactor = 0.70;
    window.Width = 6.00;
    window.Height = 1.00;
    window.Compass = Orientations::id_SE;
    AddListedOpening(d, walls, window);
    AddListedOpening(d, walls, door);

    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = 0.040;
    d.UserDefinedYCalcRef = QStringLiteral("Thermal bridging set 3.xls");
}

// Two extract fans; a design q50 of 4.00 (the dwelling as designed).
void FillVentilationEW3i(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = 2;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 4.00;
    d.FirstPressureTestQ50Value = 4.00;
}

// Database boiler 001840, a regular boiler, radiators, programmer, room thermostat and TRVs
// (control 2106) with an enhanced load compensator, boiler interlock. Hot water from a
// hot-water-only thermal store of 170 litres, measured loss 2.30 kWh/day, in an airing cupboard,
// separately timed, more than 1.5 m of insulated primary pipework; flue gas heat recovery 060001;
// waste water heat recovery 080001 in one of two rooms with a bath or shower.
bool FillHeatingEW3i(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    bool found = getBoilerFromIndex(1840, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.SetAB(BoolValue::EnhancedLoadCompensator, true);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
    d.ThermalStoreType = ThermalStoreTypes::id_HotWaterOnlyThermalStoreType;
    d.TankVolumeRealUserEntered = 170;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 2.30;
    d.ThermalStoreOrCPSUInAiringCupboard = true;
    d.SeperateTimerForDHW = true;
    d.PrimaryNoMoreThan1500mmlong = false;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.SetAB(BoolValue::FGHRSPresent, true);
    found = getFGRHFromIndex(60001, d, ProductLookupMessages::Quiet) && found;
    d.SetAB(BoolValue::WWHRSPresent, true);
    d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, 2);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 0);
    d.WWHRSystem1->Index = 80001;
    found = getWWHRSystemFromIndex(d.WWHRSystem1, StringValue::WWHRS1Line, d,
                                   ProductLookupMessages::Quiet) &&
            found;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, true);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    return found;
}

} // namespace

bool FillReferenceEW3i(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"Borders");
    d.HouseType = QStringLiteral("Mid-floor flat");
    d.IsNewBuilding = true;
    d.AsDesigned = true;
    d.BuildingFaces = Orientations::id_NW;
    d.SetAI(IntValue::DwellingsBelow, 1);
    d.SetAI(IntValue::DwellingsAbove, 1);
    FillFabricEW3i(d);
    FillVentilationEW3i(d);
    const bool found = FillHeatingEW3i(d);
    d.WindTurbineTerrainType = 0; // dense urban
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 9);
    d.LowEnergyLightingFraction = 9.0 / 10;
    return found;
}
