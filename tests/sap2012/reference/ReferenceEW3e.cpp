// The input listing of reference dwelling EW-3e: a house in the East Pennines with a gas warm-air
// system, balanced ventilation with heat recovery from the database, two window types (one of
// the SAP tables) and a thermal mass parameter of 250 entered.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

// "Windows (1)": manufacturer's double glazing; "Windows (2)": triple, low-E soft coat (0.10),
// argon, 12 mm gap, metal frame with a 20 mm thermal break, as SAP tabulates it.
ListedOpening WindowEW3e(int Type, double Width, double Height, Orientations Compass) {
    ListedOpening window;
    if (Type == 1) {
        window.Glazing = GlassElementTypesNew::id_DblAirLowESoft;
        window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
        window.Uvalue = 1.80;
        window.gValue = 0.63;
        window.FrameFactor = 0.70;
    } else {
        window.Glazing = GlassElementTypesNew::id_TrpArgonLowESoftEn05z;
        window.Uvalue = 1.60;
        window.FrameFactor = 0.80;
    }
    window.Width = Width;
    window.Height = Height;
    window.Compass = Compass;
    return window;
}

void FillFabricEW3e(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 22.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 40.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 17.36;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.18, 22.00, 0, "Ground floor");
    AddListedElement(d, ElementTypes::id_ExposedFloor, 0.12, 18.00, 0, "Exposed floor");
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 42.80, 0, "Walls (1)");
    AddListedElement(d, ElementTypes::id_ExposedWall, 0.20, 21.60, 0, "Walls (2)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 40.00, 0, "Roof (1)");
    AddListedElement(d, ElementTypes::id_PartyWall, 0.20, 80.00, 0, "Party wall");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 0.90;
    door.Height = 2.00;
    AddListedOpening(d, walls, door);
    const ListedOpening windows[] = {
        WindowEW3e(1, 1.20, 1.20, Orientations::id_E),
        WindowEW3e(1, 1.20, 1.20, Orientations::id_E),
        WindowEW3e(1, 0.90, 1.20, Orientations::id_E),
        WindowEW3e(1, 0.60, 0.80, Orientations::id_E),
        WindowEW3e(2, 1.20, 1.20, Orientations::id_W),
        WindowEW3e(2, 1.20, 1.20, Orientations::id_W),
        WindowEW3e(2, 1.20, 1.20, Orientations::id_W),
        WindowEW3e(2, 0.60, 0.80, Orientations::id_S),
        WindowEW3e(1, 2.40, 2.00, Orientations::id_W),
    };
    for (const ListedOpening& window : windows)
        AddListedOpening(d, walls, window);

    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = 0.050;
    d.UserDefinedYCalcRef = QStringLiteral("Thermal bridging set 3.xls");
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;
}

// Database product 500059, kitchen and two other wet rooms, rigid insulated ductwork, approved
// installation scheme; one open flue (of the main heating); q50 0.66 measured.
bool FillVentilationEW3e(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    d.SourceOfMechVentParams = 2;
    d.MechVentNumberOfWetRooms = 2;
    d.zMechVentDuctType = 1;
    d.MechVentInsulatedDuct = true;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, true);
    const bool found = getCentralMEVMVHRFromIndex(500059, d, ProductLookupMessages::Quiet);
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 1;
    d.NumberOfFans = 0;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 0.66;
    d.FirstPressureTestQ50Value = 0.66;
    return found;
}

// Gas-fired warm air, ducted, on/off control, 1998 or later (507), open flue; programmer and room
// thermostat (2504). Hot water from the main system: cylinder of 120 litres, factory insulated
// 25 mm, insulated primary pipework, cylinder thermostat. Hydro-electric generation 1500
// kWh/year.
void FillHeatingEW3e(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_WarmAir;
    d.PrimeSubGroupName = QStringLiteral("Gas-fired warm air with balanced or open flue");
    d.PrimeTypeName = QStringLiteral("Ducted or stub-ducted, on/off control, 1998 or later");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer and room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.TankVolumeRealUserEntered = 120;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 25;
    d.CylinderInHeatedSpace = true;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.zCylinderStat = true;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAR(RealValue::HydroElectricGeneration, 1500);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
}

} // namespace

bool FillReferenceEW3e(TSAP_V99_Dwelling& d) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.HouseType = QStringLiteral("Semi-detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
    FillFabricEW3e(d);
    const bool found = FillVentilationEW3e(d);
    FillHeatingEW3e(d);
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    d.LowEnergyLightingFraction = 3.0 / 10;
    return found;
}
