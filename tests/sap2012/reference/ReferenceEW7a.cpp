// The input listing of reference dwelling EW-7a: a semi-detached house in the East Pennines with
// a third wall (beside a garage), a SAP triple window type, a database regular boiler with a
// cylinder of measured loss, and five special features.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

// "Windows (1)": manufacturer's double glazing; "Windows (2)": SAP triple, low-E hard coat (0.20),
// argon, 16 mm gap, metal frame with a 20 mm thermal break.
ListedOpening WindowEW7a(int Type, double Width, double Height, Orientations Compass) {
    ListedOpening window;
    if (Type == 1) {
        window.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
        window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
        window.Uvalue = 1.80;
        window.gValue = 0.63;
        window.FrameFactor = 0.70;
    } else {
        window.Glazing = GlassElementTypesNew::id_TrpArgonLowEHardEn15;
        window.Uvalue = 1.60;
        window.FrameFactor = 0.80;
    }
    window.Width = Width;
    window.Height = Height;
    window.Compass = Compass;
    return window;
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
    AddListedElement(d, E::id_InternalCeiling, 0, 22.00, 9, "Internal floor level 1 from below");
    AddListedElement(d, E::id_InternalFloor, 0, 40.00, 18, "Internal floor level 1 from above");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 2.00;
    door.Height = 2.00;
    AddListedOpening(d, walls1, door);
    AddListedOpening(d, walls1, WindowEW7a(1, 1.20, 1.20, Orientations::id_W));
    AddListedOpening(d, walls3, WindowEW7a(2, 0.60, 0.60, Orientations::id_W));
    AddListedOpening(d, walls1, WindowEW7a(2, 0.90, 1.20, Orientations::id_S));
    AddListedOpening(d, walls1, WindowEW7a(2, 0.90, 1.20, Orientations::id_N));
    AddListedOpening(d, walls1, WindowEW7a(2, 1.20, 1.20, Orientations::id_E));
    AddListedOpening(d, walls1, WindowEW7a(2, 1.60, 2.00, Orientations::id_E));
    door.Width = 1.00;
    AddListedOpening(d, walls1, door);
    SetListedYvalue(d, 0.040, "Thermal bridging set 6.xls");
}

void FillVentilationEW7a(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = 3;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 4.00;
    d.FirstPressureTestQ50Value = 4.00;
}

// Database boiler 016315, a regular boiler, radiators, programmer, room thermostat and TRVs
// (2106), boiler interlock. Cylinder of 160 litres, measured loss 1.22 kWh/day, in the heated
// space, separately timed, primary pipework not insulated, cylinder thermostat. Not transcribed
// yet: the five special features (800 and 600 kWh of mains gas saved, 45 kWh of electricity used;
// 300, 200 and 50 kWh of electricity saved), rows of the dwelling's Appendix Q list.
bool FillHeatingEW7a(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool found = getBoilerFromIndex(16315, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.TankVolumeRealUserEntered = 160;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 1.22;
    d.CylinderInHeatedSpace = true;
    d.SeperateTimerForDHW = true;
    d.InsulatedPrimary = false;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 0);
    d.zCylinderStat = true;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("7-hour tariff (off-peak)"));
    return found;
}

} // namespace

bool FillReferenceEW7a(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.HouseType = QStringLiteral("Semi-detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW7a(d);
    FillVentilationEW7a(d);
    const bool found = FillHeatingEW7a(d);
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 16);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 6);
    d.LowEnergyLightingFraction = 6.0 / 16;
    return found;
}
