// The input listing of reference dwelling EW-3b: a house in the East Pennines with a solid-fuel
// closed room heater and boiler of the database, balanced ventilation with heat recovery from an
// Appendix Q data sheet, an open flue, packaged cooling and a wind turbine.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

void FillFabricEW3b(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 40.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 18.64;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.18, 40.00, 20, "Ground floor");
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 50.00, 18, "Walls (1)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 9, "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 100.00, 20, "Party wall");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, 150.00, 9, "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_InternalCeiling, 0, 40.00, 9,
                     "Internal floor level 1 from below");
    AddListedElement(d, ElementTypes::id_InternalFloor, 0, 40.00, 18,
                     "Internal floor level 1 from above");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 4.00;
    door.Height = 1.00;
    AddListedOpening(d, walls, door);
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
    window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    window.Uvalue = 1.80;
    window.gValue = 0.63;
    window.FrameFactor = 0.70;
    window.Width = 5.00;
    window.Height = 1.00;
    window.Compass = Orientations::id_E;
    AddListedOpening(d, walls, window);

    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = 0.050;
    d.UserDefinedYCalcRef = QStringLiteral("Thermal bridging set 3.xls");
}

// Balanced ventilation with heat recovery from an Appendix Q data sheet: kitchen and two other
// wet rooms, 90 % and 0.70 W/(l/s), rigid insulated ductwork, no approved installation scheme;
// one open flue (of the main heating); q50 6.00 measured.
void FillVentilationEW3b(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    d.SourceOfMechVentParams = 1;
    d.MechVentNumberOfWetRooms = 2;
    d.MechVentUserDefinedEfficiency = 90;
    d.MechVentUserDefinedSPF = 0.70;
    d.UserDefinedMechVentBrandModel = QStringLiteral("EnviroVent, energi Vent FLOW");
    d.zMechVentDuctType = 1;
    d.MechVentInsulatedDuct = true;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, false);
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 1;
    d.NumberOfFans = 0;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 6.00;
    d.FirstPressureTestQ50Value = 6.00;
}

// Database product 700006, a closed room heater with boiler burning smokeless fuel, open flue,
// radiators, programmer, room thermostat and TRVs (control 2106); packaged cooling of 31.00 m2
// (fraction 0.388), class C, on/off compressor. Hot water from the main system with a summer
// immersion: cylinder of 110 litres, factory insulated 80 mm, single immersion, separately timed,
// insulated primary pipework, cylinder thermostat.
bool FillHeatingEW3b(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Solid fuel boilers");
    d.PrimeTypeName = QStringLiteral("Closed roomheater with boiler to radiators");
    d.PrimeFuelName = QStringLiteral("Manufactured smokeless fuel");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool found = getBoilerFromIndex(700006, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d.DwellingHasFixedAirConditioning = true;
    d.SetAI(IntValue::CoolingSystemType, 2);
    d.SetAI(IntValue::CoolingEnergyLabelClass, 3);
    d.SetAI(IntValue::CoolingCompressorControl, 1);
    d.SetAR(RealValue::CooledFraction, 31.00 / 80.00);

    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.SummerImmersionHeater = true;
    d.TankVolumeRealUserEntered = 110;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 80;
    d.CylinderInHeatedSpace = true;
    d.SeperateTimerForDHW = true;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.zCylinderStat = true;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    return found;
}

} // namespace

bool FillReferenceEW3b(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.HouseType = QStringLiteral("Semi-detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW3b(d);
    FillVentilationEW3b(d);
    const bool found = FillHeatingEW3b(d);
    d.SeparatedConservatoryWithFixedHeater = true;
    d.WindTurbines_NumberOfTurbines = 1;
    d.WindTurbines_m_TurbineRotorDiameter = 1.84;
    d.WindTurbines_m_TurbineAboveRidge = 2.10;
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    d.LowEnergyLightingFraction = 3.0 / 10;
    return found;
}
