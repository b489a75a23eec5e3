// The input listings of reference dwellings EW-9a, EW-10a and EW-10r: detached houses of
// unspecified orientation with a half-glazed door, SAP triple windows and an entered thermal
// mass parameter of 250. EW-9a (as designed, poorly insulated) has a database micro-CHP unit;
// EW-10a a database air-source heat pump heating radiators and the hot water; EW-10r, twice the
// floor area, a database warm-air heat pump and instantaneous electric water heating.

#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sap2012/reference/ReferenceCases.h"
#include "tests/sap2012/reference/ReferenceDwellingBuilder.h"

#include <span>

namespace {

// What the listings give differently for the fabric.
struct UnspecifiedDetachedFabric {
    double StoreyArea;
    double LivingArea;
    double GroundFloorU;
    double WallU;
    double WallArea; // gross
    double RoofU;
    const char* YvalueReference;
    std::span<const double> WindowWidths; // each window 1.00 m high
};

void FillUnspecifiedDetached(TSAP_V99_Dwelling& d, const UnspecifiedDetachedFabric& Fabric) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.HouseType = QStringLiteral("Detached house");
    d.IsNewBuilding = true;
    // Orientation unspecified: every opening faces east or west.
    d.BuildingFaces = Orientations::id_EW;
    d.ElementAreasAreGross = true;
    SetListedStorey(d, ListedStorey::Ground, Fabric.StoreyArea, 2.40);
    SetListedStorey(d, ListedStorey::First, Fabric.StoreyArea, 2.60);
    d.NumberOfStoreys = 2;
    d.LivingArea = Fabric.LivingArea;

    AddListedElement(d, ElementTypes::id_GroundFloor, Fabric.GroundFloorU, Fabric.StoreyArea, 0,
                     "Ground floor");
    TElement& walls = AddListedElement(d, ElementTypes::id_ExposedWall, Fabric.WallU,
                                       Fabric.WallArea, 0, "Walls (1)");
    AddListedElement(d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, Fabric.RoofU,
                     Fabric.StoreyArea, 0, "Roof (1)");

    // A manufacturer's half-glazed door, double glazed.
    ListedOpening door;
    door.Kind = WindowRooflightDoorElements::id_HalfGlazedDoor;
    door.Glazing = GlassElementTypesNew::id_DblAir;
    door.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
    door.Uvalue = 1.80;
    door.Width = 1.85;
    door.Height = 1.00;
    AddListedOpening(d, walls, door);
    // SAP windows: triple, low-E soft coat (0.10), argon, 16 mm gap, wood frame.
    for (double width : Fabric.WindowWidths) {
        ListedOpening window;
        window.Glazing = GlassElementTypesNew::id_TrpArgonLowESoftEn05z;
        window.Uvalue = 1.40;
        window.FrameFactor = 0.70;
        window.Width = width;
        window.Height = 1.00;
        AddListedOpening(d, walls, window);
    }
    SetListedYvalue(d, 0.080, Fabric.YvalueReference);
    // Thermal mass parameter entered: 250 kJ/m2K.
    d.SetAB(BoolValue::UserDefinedThermalMass, true);
    d.OverheatingTMP = 250;

    d.WindTurbineTerrainType = 0; // dense urban
    d.SetAI(IntValue::FixedLightingOutlets, 10);
    d.SetAI(IntValue::LowEnergyLightingOutlets, 3);
    d.LowEnergyLightingFraction = 3.0 / 10;
    d.SetAB(BoolValue::LowWaterUse, false);
    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
}

void SetVentilation(TSAP_V99_Dwelling& d, BuildingVentilationsV98 Type, int SecondaryOpenFlues,
                    int Fans, int PassiveStacks, double q50) {
    d.VentType = Type;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.SetAI(IntValue::SecondaryHeatingOpenFlues, SecondaryOpenFlues);
    d.NumberOfFans = Fans;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, PassiveStacks);
    d.NumberOfShelteredSides = 2;
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested, false);
    d.L50Value = q50;
    d.FirstPressureTestQ50Value = q50;
}

constexpr double kWindowWidths100[] = {10.60, 1.95, 10.60};
constexpr double kWindowWidths200[] = {10.60, 1.95, 10.60, 10.60, 10.60};

} // namespace

bool FillReferenceEW9a(TSAP_V99_Dwelling& d) {
    FillUnspecifiedDetached(d, {50.00, 30.00, 0.60, 2.00, 150.00, 1.30,
                                "Thermal bridging mCHP dwelling.xls", kWindowWidths100});
    d.LocationInCountry = ListedRegion(u"South East England");
    d.AsDesigned = true;
    // Positive input ventilation from the loft; one open flue, of the secondary heating; two
    // extract fans and one passive stack; a design q50 of 7.00.
    SetVentilation(d, BuildingVentilationsV98::id_PositiveInputFromLoft, 1, 2, 1, 7.00);
    // Micro-cogeneration, database product 040001 on mains gas, radiators, programmer and no room
    // thermostat (2102); a gas fire, open flue, 1980 or later (603) as secondary heating. Hot water
    // from the main system: cylinder of 150 litres, factory insulated 25 mm, separately timed,
    // insulated primary pipework, cylinder thermostat.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("micro-CHP");
    d.PrimeTypeName = QStringLiteral("Micro-cogeneration (micro-CHP) Gas");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer, no room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool found = getBoilerFromIndex(40001, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QStringLiteral("Gas");
    d.SecondTypeName = QStringLiteral("Gas fire, open flue, 1980 or later (open fronted), sitting "
                                      "proud of, and sealed to, fireplace opening");
    d.SecondFuelName = QStringLiteral("Gas (mains)");
    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.TankVolumeRealUserEntered = 150;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = 25;
    d.CylinderInHeatedSpace = true;
    d.SeperateTimerForDHW = true;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1);
    d.zCylinderStat = true;
    return found;
}

bool FillReferenceEW10a(TSAP_V99_Dwelling& d) {
    FillUnspecifiedDetached(d, {50.00, 30.00, 0.20, 0.22, 150.00, 0.13,
                                "Thermal bridging 51 Harwell Close.xls", kWindowWidths100});
    d.LocationInCountry = ListedRegion(u"South East England");
    d.AsDesigned = false;
    SetVentilation(d, BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans, 0, 3, 0,
                   7.00);
    // Air-source heat pump, database product 493001, radiators, circulation pump within the
    // package, programmer and room thermostat (2204); hot water from its own vessel all year.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Heat pumps");
    d.PrimeTypeName = QStringLiteral("Air-to-water heat pump");
    d.PrimeFuelName = QStringLiteral("Standard tariff");
    d.PrimeControlsName = QStringLiteral("Programmer + room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool found = getHeatPumpFromIndex(493001, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.PumpInHeatedSpace = true;
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    return found;
}

bool FillReferenceEW10r(TSAP_V99_Dwelling& d) {
    FillUnspecifiedDetached(d, {100.00, 30.00, 0.20, 0.22, 271.20, 0.13,
                                "Thermal bridging 51 Harwell Close.xls", kWindowWidths200});
    d.LocationInCountry = ListedRegion(u"South East England");
    d.AsDesigned = false;
    SetVentilation(d, BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans, 0, 3, 0,
                   7.00);
    // Warm-air heat pump, database product 493194 (air source, no hot water), programmer and room
    // thermostat (2504); hot water by instantaneous electric heaters at the point of use (909).
    d.PrimeHeatingGroup = HeatingSystemGroups::id_WarmAir;
    d.PrimeSubGroupName = QStringLiteral("Heat pumps");
    d.PrimeTypeName = QStringLiteral("Air-to-air heat pump (electric)");
    d.PrimeFuelName = QStringLiteral("Standard tariff");
    d.PrimeControlsName = QStringLiteral("Programmer and room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    const bool found = getHeatPumpFromIndex(493194, d) == 0;
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
    d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    return found;
}
