// The input listing of reference dwelling EW-4n: a three-storey mid-terrace house in Southern
// England as designed, single glazed, with positive input ventilation from outside, an entered
// thermal mass parameter and an electric CPSU.

#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

void FillFabricEW4n(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 35.00, 2.50);
    SetListedStorey(d, ListedStorey::First, 35.00, 2.60);
    SetListedStorey(d, ListedStorey::Second, 35.00, 2.40);
    d.NumberOfStoreys = 3;
    d.LivingArea = 31.50;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.22, 35.00, 0, "Ground floor");
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.30, 75.00, 0, "Walls (1)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.16, 35.00, 0, "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 52.50, 0, "Party wall");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 0.90;
    door.Height = 1.80;
    AddListedOpening(d, walls, door);
    AddListedOpening(d, walls, door);
    // SAP single glazing, wood frame: one of 1.20 x 1.40 and five of 1.20 x 1.10 facing east,
    // seven of 1.20 x 1.10 facing west.
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_zSng;
    window.Uvalue = 4.80;
    window.FrameFactor = 0.70;
    window.Width = 1.20;
    window.Height = 1.40;
    window.Compass = Orientations::id_E;
    AddListedOpening(d, walls, window);
    window.Height = 1.10;
    for (int i = 0; i < 5; ++i)
        AddListedOpening(d, walls, window);
    window.Compass = Orientations::id_W;
    for (int i = 0; i < 7; ++i)
        AddListedOpening(d, walls, window);
    door.Height = 2.00;
    AddListedOpening(d, walls, door);

    SetListedYvalue(d, 0.080, "Thermal bridging set 4.xls");
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;
}

// Positive input ventilation from outside (the default data of Table 4g); three extract fans; a
// design q50 of 2.00.
void FillVentilationEW4n(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_PositiveInputFromOutside;
    d.SourceOfMechVentParams = 0;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = 3;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 2.00;
    d.FirstPressureTestQ50Value = 2.00;
}

// Electric CPSU in the heated space (192), underfloor heating in a timber floor, programmer and
// room thermostat (2104). Hot water from the CPSU of 285 litres at 85 degrees, measured loss 2.70
// kWh/day.
void FillHeatingEW4n(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Electric boilers");
    d.PrimeTypeName = QStringLiteral("Electric CPSU in heated space (radiators or underfloor)");
    d.PrimeFuelName = QStringLiteral("10-hour tariff (off-peak)");
    d.PrimeControlsName = QStringLiteral("Programmer and room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderChipBoardz;
    d.PumpInHeatedSpace = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    d.CPSUCylSize = 285;
    d.CPSUOpTemp = 85;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 2.70;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("10-hour tariff (off-peak)"));
}

} // namespace

bool FillReferenceEW4n(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"Southern England");
    d.HouseType = QStringLiteral("Mid-terrace house");
    d.IsNewBuilding = true;
    d.AsDesigned = true;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW4n(d);
    FillVentilationEW4n(d);
    FillHeatingEW4n(d);
    d.WindTurbineTerrainType = 0; // dense urban
    d.SetAI(IntValue::FixedLightingOutlets, 11);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 4);
    d.LowEnergyLightingFraction = 4.0 / 11;
    return true;
}
