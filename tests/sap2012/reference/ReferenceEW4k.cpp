// The input listing of reference dwelling EW-4k: a top-floor flat in Southern England as
// designed, its openings in a curtain wall, balanced ventilation without heat recovery from an
// Appendix Q data sheet and community heating by CHP and boilers.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

void FillFabricEW4k(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    // The listing's only storey is its first floor.
    SetListedStorey(d, ListedStorey::First, 70.00, 2.40);
    d.NumberOfStoreys = 1;
    d.LivingArea = 21.00;

    TElement& curtainWall =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.16, 82.00, 190, "Curtain Walls (1)");
    curtainWall.CurtainWall = true;
    AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 16.80, 70, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 70.00, 100,
                     "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 12.00, 9, "Party wall");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 60.00, 9, "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_PartyFloor, 0, 70.00, 80, "Party floor");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.50;
    door.Width = 1.00;
    door.Height = 1.80;
    AddListedOpening(d, curtainWall, door);
    // "Windows (1)": SAP double, low-E soft coat (0.10), air, 12 mm gap, PVC-U frame.
    for (const auto& [width, compass] :
         {std::pair{5.00, Orientations::id_SW}, std::pair{6.00, Orientations::id_SE}}) {
        ListedOpening window;
        window.Glazing = GlassElementTypesNew::id_DblAirLowESoftEn05;
        window.Uvalue = 2.10;
        window.FrameFactor = 0.70;
        window.Width = width;
        window.Height = 1.00;
        window.Compass = compass;
        AddListedOpening(d, curtainWall, window);
    }
    // "Windows (2)": manufacturer's triple glazing.
    ListedOpening triple;
    triple.Glazing = GlassElementTypesNew::id_TrpAirLowESoft;
    triple.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    triple.Uvalue = 1.30;
    triple.gValue = 0.57;
    triple.FrameFactor = 0.70;
    triple.Width = 1.20;
    triple.Height = 1.00;
    triple.Compass = Orientations::id_NE;
    AddListedOpening(d, curtainWall, triple);
    SetListedYvalue(d, 0.080, "Thermal bridging set 4.xls");
}

// Balanced ventilation without heat recovery from an Appendix Q data sheet: kitchen and two other
// wet rooms, 0.97 W/(l/s), rigid ductwork, no approved installation scheme; a design q50 of
// 4.00.
void FillVentilationEW4k(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechNoRecover;
    d.SourceOfMechVentParams = 1;
    d.MechVentNumberOfWetRooms = 2;
    d.MechVentUserDefinedSPF = 0.97;
    d.UserDefinedMechVentBrandModel = QStringLiteral("Brand AA Model BB");
    d.zMechVentDuctType = 1;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, false);
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = 0;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 4.00;
    d.FirstPressureTestQ50Value = 4.00;
}

// Community heating: CHP on mains gas for 0.30 of the heat (efficiency 75.0 %, heat-to-power
// ratio 2.00) and boilers on mains gas for 0.70 (efficiency 90.0 %); piping 1991 or later,
// pre-insulated, medium temperature, variable flow; flat rate charging, programmer, no room
// thermostat (2302). Hot water from the scheme, no cylinder in the dwelling. Not transcribed yet:
// the two heat sources as rows of the scheme's heat-source list, which the community heating
// stages read.
void FillHeatingEW4k(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.PrimeSubGroupName = QStringLiteral("All");
    d.PrimeControlsName = QStringLiteral("Flat rate charging, programmer, no room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.ComunityHeatDistSystem = 2;
    d.FractionHeatFromCHP = 0.30;
    d.HeatEffOfCHP = 75.0;
    d.CommunityHeatingsBoilerEfficiency = 90.0;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.ComunityHeatHotWaterCylInHousez = false;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, true);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
}

} // namespace

bool FillReferenceEW4k(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"Southern England");
    d.HouseType = QStringLiteral("Top-floor flat");
    d.IsNewBuilding = true;
    d.AsDesigned = true;
    d.BuildingFaces = Orientations::id_SW;
    FillFabricEW4k(d);
    FillVentilationEW4k(d);
    FillHeatingEW4k(d);
    d.WindTurbineTerrainType = 0; // dense urban
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 9);
    d.LowEnergyLightingFraction = 9.0 / 10;
    return true;
}
