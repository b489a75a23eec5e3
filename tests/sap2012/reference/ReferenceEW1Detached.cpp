// The input listings of reference dwellings EW-1a and EW-1c: the same detached two-storey house
// in the East Pennines. EW-1a has a gas combi boiler of declared SEDBUK 2005 efficiency, extract
// fans and its own pressure test; EW-1c a database combi boiler, decentralised extract
// ventilation from the database, the average pressure test of its dwelling type, fewer internal
// walls and a lower y-value.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

namespace {

// What the two listings give differently for the fabric.
struct DetachedHouseFabric {
    double InternalWallArea;
    double Yvalue;
    const char* YvalueReference;
};

void FillDetachedHouseFabric(TSAP_V99_Dwelling& d, const DetachedHouseFabric& Fabric) {
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, 50.00, 2.40);
    SetListedStorey(d, ListedStorey::First, 50.00, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = 30.00;

    AddListedElement(d, ElementTypes::id_GroundFloor, 0.20, 50.00, 80, "Ground floor");
    TElement& walls =
        AddListedElement(d, ElementTypes::id_ExposedWall, 0.18, 150.00, 60, "Walls (1)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.13, 50.00, 9, "Roof (1)");
    AddListedElement(d, ElementTypes::id_InternalWall, 0, Fabric.InternalWallArea, 75,
                     "Internal wall (1)");
    AddListedElement(d, ElementTypes::id_InternalCeiling, 0, 50.00, 9,
                     "Internal floor level 1 from below");
    AddListedElement(d, ElementTypes::id_InternalFloor, 0, 50.00, 18,
                     "Internal floor level 1 from above");

    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_SolidDoor;
    door.Uvalue = 3.00;
    door.Width = 2.00;
    door.Height = 1.00;
    AddListedOpening(d, walls, door);
    ListedOpening window;
    window.Glazing = GlassElementTypesNew::id_DblAirLowEHard;
    window.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    window.Uvalue = 1.20;
    window.gValue = 0.72;
    window.FrameFactor = 0.70;
    window.Width = 23.00;
    window.Height = 1.00;
    window.Compass = Orientations::id_E;
    AddListedOpening(d, walls, window);

    // Thermal bridges: user-defined y-value.
    d.UserSpecifiedHtb = false;
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = Fabric.Yvalue;
    d.UserDefinedYCalcRef = QString::fromLatin1(Fabric.YvalueReference);
}

void FillDetachedHouseVentilation(TSAP_V99_Dwelling& d, int IntermittentFans) {
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = IntermittentFans;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, 0);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = 4.00;
    d.FirstPressureTestQ50Value = 4.00;
}

// A gas combi boiler heating radiators and the hot water, programmer, room thermostat and TRVs
// (control 2106), no secondary heating.
void FillDetachedHouseHeating(TSAP_V99_Dwelling& d) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;

    d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d.SolarPannelArea = 0;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
}

void FillDetachedHouseLighting(TSAP_V99_Dwelling& d) {
    d.PhotovoltaicsPeakkW = 0;
    d.WindTurbines_NumberOfTurbines = 0;
    d.WindTurbineTerrainType = 2; // rural
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    d.LowEnergyLightingFraction = 3.0 / 10;
}

void FillDetachedHouseProject(TSAP_V99_Dwelling& d, const char* Name, const char* Postcode) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(u"East Pennines");
    d.BuildingProjectStrs = {
        QString::fromLatin1(Name),    QString(), QString(), QString(), QString(),
        QString::fromLatin1(Postcode)};
    d.HouseType = QStringLiteral("Detached house");
    d.IsNewBuilding = true;
    d.AsDesigned = false;
    d.BuildingFaces = Orientations::id_E;
}

} // namespace

bool FillReferenceEW1a(TSAP_V99_Dwelling& d) {
    FillDetachedHouseProject(d, "1a-detached", "BD8 7LL");
    FillDetachedHouseFabric(d, {200.00, 0.080, "Thermal bridging for 1a.doc"});
    FillDetachedHouseVentilation(d, 3);
    FillDetachedHouseHeating(d);
    // Manufacturer's data: SEDBUK(2005) 90.0%, condensing, room-sealed fan-assisted flue,
    // modulating burner control.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.DeclaredSEDBUK = 90.0;
    d.DeclaredSEDBUKBoilerIsCondensing = true;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2005);
    d.SetAB(BoolValue::ModulatingBoiler, true);
    d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    d.SEDBUKFannedFlue = true;
    FillDetachedHouseLighting(d);
    return true;
}

bool FillReferenceEW1c(TSAP_V99_Dwelling& d) {
    FillDetachedHouseProject(d, "1c-detached", "BD8 7NN");
    FillDetachedHouseFabric(d, {150.00, 0.040, "Thermal bridging for 1c.doc"});
    FillDetachedHouseVentilation(d, 0);
    // The average q50 of the dwelling type, not a test of this dwelling.
    d.SetAB(BoolValue::NotPressureTested, true);
    // Decentralised extract ventilation, database product 500017: fans in room, kitchen 1;
    // in duct, other wet rooms 1; through wall, other wet rooms 1; rigid ductwork, no approved
    // installation scheme.
    d.VentType = BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation;
    d.SourceOfMechVentParams = 2;
    d.Kit_Room_Num = 1;
    d.Other_Duct_Num = 1;
    d.Other_Wall_Num = 1;
    d.zMechVentDuctType = 1;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, false);
    const bool fanFound = getDeCentralMEVFromIndex(500017, d, ProductLookupMessages::Quiet);
    FillDetachedHouseHeating(d);
    // Database boiler 016147, a combi.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool boilerFound = getBoilerFromIndex(16147, d) == 0;
    FillDetachedHouseLighting(d);
    return fanFound && boilerFound;
}
