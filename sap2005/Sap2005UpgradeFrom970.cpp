// TSAP_V98_Dwelling::UpgradeFrom: a SAP 2005 dwelling made from a SAP 9.70 one.

#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/seams/Clock.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <cmath>
#include <limits>

namespace {

// The table key under which the upgraded dwelling keeps the old boiler's record line.
const QString kUpgradedBoilerTable = QStringLiteral("$103,206");

// Fixed values of an opening made from a SAP 9.70 one.
constexpr int kUpgradedOvershading = 2;
// Passed to every upgraded opening, whatever its type, as is the pitch below.
constexpr double kUpgradedFractionOfDaylightHoursClosed = 1.0;
constexpr double kUpgradedRooflightPitch = 30;
// The y-value of junctions that are not accredited details.
constexpr double kUpgradedThermalBridgingYvalue = 0.15;

// Value cut to a whole number toward zero, limited to the int range; not-a-number gives 0.
int TruncatedToInt(double Value) {
    // Tested first because not-a-number fails both limit comparisons below and would reach the
    // cast, whose result is then undefined.
    if (std::isnan(Value))
        return 0;
    // Cuts toward zero and does not round: 2.9 gives 2 and -2.9 gives -2.
    const double cut = std::trunc(Value);
    // The limits are compared as doubles before the cast, since converting a double outside the
    // int range is undefined. A value of 1e12 therefore gives 2147483647.
    if (cut <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (cut >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(cut);
}

// A SAP 2005 opening with the old opening's values and the fixed values of an upgrade. The old
// compass orientation becomes the side of a dwelling whose front faces north.
TGlassElementV98* UpgradedOpening(const TGlassElementOld& Old) {
    // The old model holds a flag where the new one names a source: a U-value not declared by the
    // manufacturer is put down to Table 6e.
    const SourcesOfGlassUvalue source =
        Old.getManuDeclaredGlassUvalue()
            ? SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue
            : SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
    // The arguments are positional and many are plain numbers, so their order must follow the
    // constructor exactly. The orientation is cast by its number, which keeps its meaning only
    // while both enumerations list the directions in the same order and UpgradeFrom sets
    // BuildingFaces to north.
    return new TGlassElementV98(
        Old.NewGlassElementType, Old.getGlassUvalue(), Old.getGlassArea(),
        Old.getGlassUvalueFactor(), static_cast<NewBuildingOrientations>(Old.Orientation),
        Old.Frame, Old.getAirGapCode(), Old.Description, Old.getAirGapDescription(), Old.CostPer,
        Old.getStdWindowSize(), Old.getWindowWidth(), Old.getWindowHeight(), kUpgradedOvershading,
        source, Old.getWindowRooflightDoorElement(), 0, 0, 0, 0,
        kUpgradedFractionOfDaylightHoursClosed, 0, false, 0, kUpgradedRooflightPitch);
}

// A SAP 2005 element with the old element's values (short-fall row -1, no curtain wall) and its
// openings, filed under their sort keys.
std::unique_ptr<TElement> UpgradedElement(const TElement& Old) {
    // GUID and LinkedGUID are copied unchanged, so an element linked to another by its GUID still
    // finds it among the upgraded elements. New GUIDs here would break those links and change the
    // sort keys made in UpgradeFrom.
    auto element = std::make_unique<TElement>(
        Old.ElementType, Old.getUvalue(), Old.getUserEnteredArea(),
        Old.getThermalResOfUnheatedSpace(), Old.getPerimeter(), Old.Description, Old.CostPer,
        Old.UvalueFileName, Old.zDateStamp, 0, -1, Old.ElementAreasAreGross, false,
        Old.ElementHeatCapConstruction, Old.HeatCap, Old.PartyWallTypeID, Old.RelativeStory,
        Old.GUID, Old.LinkedGUID);
    // An element without an opening list is upgraded without openings. An opening for which old()
    // gives null is left out, as there are no old values to copy.
    if (Old.GlassCollection)
        for (int g = 0; g < Old.GlassCollection->count(); ++g)
            if (const TGlassElementOld* opening = Old.GlassCollection->object(g)->old()) {
                TGlassElementV98* upgraded = UpgradedOpening(*opening);
                // The key is built from the new opening, so it reflects the values the element
                // will hold, and it is ready before the pointer is handed over.
                const QString key = GlassElementSortKey(upgraded->NewGlassElementType,
                                                        upgraded->WindowRooflightDoorElement);
                element->AddGlassElement(key, upgraded);
            }
    return element;
}

} // namespace

// Fills this dwelling from the old one, which is only read. Plain fields are overwritten, either
// with the old value or with a fixed default, but elements are added to the list already here, so
// a second call on the same dwelling would file them twice. No calculation is run.
void TSAP_V98_Dwelling::UpgradeFrom(const TDwelling& DwellingToUpgradeFrom) {
    const TDwelling& old = DwellingToUpgradeFrom;

    // Project texts and the building's switches.
    BuildingFaces = Orientations::id_N;
    BuildingClient = old.BuildingClient;
    BuildingProjectStrs = old.BuildingProjectStrs;
    BuildingProjectDate = old.BuildingProjectDate;
    BuildingProjectRef = old.BuildingProjectRef;
    HouseType = old.HouseType;
    PlotNumber = old.PlotNumber;
    // The same setting is also copied for each element by UpgradedElement, so the dwelling and its
    // elements keep what they had.
    ElementAreasAreGross = old.ElementAreasAreGross;
    CondensingBoilerExempt = old.CondensingBoilerExempt;
    SoftLowE = old.SoftLowE;

    // Storeys: the old ground floor is ground floor (1), the old storeys 2 to 4 the first,
    // second and third floors.
    zFloorAreaV98.fill(0);
    // Cleared as a whole because the loop below writes only four slots; without this, the other
    // slots would keep figures from before the upgrade.
    zRoomHeightV98.fill(0);
    zVolumeV98.fill(0);
    // Indexed by the old storey number, which starts at 1, so entry 0 is a filler that the loop
    // never reads.
    constexpr int kSlotOfOldStorey[] = {0, 2, 5, 6, 7};
    for (int storey = 1; storey <= 4; ++storey) {
        // Area, height and volume of a storey must land in the same slot: old storey 3, for
        // example, goes to slot 6 in all three arrays.
        const int slot = kSlotOfOldStorey[storey];
        zFloorAreaV98[slot] = old.FloorArea[storey];
        zRoomHeightV98[slot] = old.RoomHeight[storey];
        zVolumeV98[slot] = old.Volume[storey];
    }
    // The totals are copied and not summed again from the storeys, so they stay as the old
    // dwelling held them.
    TotalFloorArea = old.TotalFloorArea;
    DwellingVolume = old.DwellingVolume;
    LivingArea = old.LivingArea;

    // Ventilation: the old values as whole numbers, the choices by their ordinals.
    NumberOfChimneys = TruncatedToInt(old.VentValues[1]);
    // The position in VentValues decides the meaning: entries 1 to 7 are read here, and entry 0 is
    // not used.
    NumberOfFlues = TruncatedToInt(old.VentValues[2]);
    NumberOfFans = TruncatedToInt(old.VentValues[3]);
    NumberOfShelteredSides = TruncatedToInt(old.VentValues[4]);
    NumberOfStoreys = TruncatedToInt(old.VentValues[5]);
    PercentDraughtStripped = TruncatedToInt(old.VentValues[6]);
    L50Value = TruncatedToInt(old.VentValues[7]);
    NumberOfFluelessGasFires = 0;
    // A cast by number: the old and new lists of choices must keep the same order, or the dwelling
    // would silently get another test type. The same holds for VentType below.
    PressTest = static_cast<PressTestsV98>(old.PressTest);
    DraughtLobby = old.DraughtLobby;
    VentType = static_cast<BuildingVentilationsV98>(old.VentType);
    ConstructionType = old.ConstructionType;
    FloorType = old.FloorType;

    // Water heating.
    TankVolumeRealUserEntered = old.TankVolumeReal;
    HotWaterTankInsulationThickness = old.InsulationThickness;
    HotWaterTankInsulationType = old.InsulationType;
    TankHeater = old.TankHeater;
    InsulatedPrimary = old.InsulatedPrimary;
    PrimaryNoMoreThan1500mmlong = old.PrimaryNoMoreThan1500mmlong;
    zCylinderStat = old.zCylinderStat;
    OffPeakElecImmers = old.OffPeakElecImmers;
    InstWaterHeaterFuel = old.InstWaterHeaterFuel;
    ThermalStoreOrCPSUInAiringCupboard = old.ThermalStoreOrCPSUInAiringCupboard;
    CombiBoilerType = old.CombiBoilerType;
    ThermalStoreType = old.ThermalStoreType;
    HotWaterSource = old.HotWaterSource;

    // Space heating.
    PrimeHeatingGroup = old.PrimeHeatingGroup;
    PrimeSubGroupName = old.PrimeSubGroupName;
    PrimeTypeName = old.PrimeTypeName;
    PrimeFuelName = old.PrimeFuelName;
    PrimeControlsName = old.PrimeControlsName;
    SecondFraction = old.SecondFraction;
    SecondHeatingGroup = old.SecondHeatingGroup;
    SecondSubGroupName = old.SecondSubGroupName;
    SecondTypeName = old.SecondTypeName;
    SecondFuelName = old.SecondFuelName;
    SecondControlsName = old.SecondControlsName;

    // Elements and openings, appended to this dwelling's (empty) list.
    if (old.ElementCollection)
        for (int e = 0; e < old.ElementCollection->count(); ++e) {
            // The upgraded element is a separate object with openings of its own, so later edits
            // to this dwelling leave the old one unchanged.
            std::unique_ptr<TElement> element = UpgradedElement(*old.ElementCollection->object(e));
            // The key must be taken before the move on the next line, which leaves the pointer
            // null.
            const QString key = ElementSortKey(element->ElementType, element->GUID);
            ElementCollection->add(key, std::move(element));
        }

    OpenPlanFlat = old.OpenPlanFlat;
    IsNewBuilding = old.IsNewBuilding;
    Country = old.Country;
    PumpInHeatedSpace = old.PumpInHeatedSpace;
    OilPumpInHeatedSpace = old.OilPumpInHeatedSpace;
    // From here to UseDefaultSFP, fixed starting values are set and nothing is read from the old
    // dwelling.
    isHETASSecondSolidFuelRoomHeater = false;
    isHETASPrimSolidFuelRoomHeater = false;
    DelayedStartThermostat = false;
    // Both test results start at 10, with empty dates and no failed test, so no earlier pressure
    // test of this dwelling remains.
    FirstPressureTestQ50Value = 10;
    SecondPressureTestQ50Value = 10;
    DwellingFailedPressureTest = false;
    FirstPressureTestDate.clear();
    SecondPressureTestDate.clear();
    // Goes together with UseDefaultSFP, set to true a few lines below: the figure is a default and
    // not one the user declared.
    SpecificFanPower = 2;
    // The flue and draught types are left unknown even though the fanned-flue flag is copied
    // below; FlueAndRangeCookerRows takes its "Fanned" suffix from that flag alone.
    zFlueTypeV98 = FlueTypesV98::id_UnknownFlueType;
    DraughtTypeV98 = DraughtTypesV98::id_UnknownDraughtType;
    UseDefaultSFP = true;

    // The boiler, with its record lines under the SAP 2005 tables.
    SourceOfBoilerEff = old.SourceOfBoilerEff;
    BoilerMake = old.BoilerMake;
    BoilerModel = old.BoilerModel;
    DeclaredSEDBUK = old.DeclaredSEDBUK;
    WetHeatingEmitter = old.WetHeatingEmitter;
    SEDBUKFannedFlue = old.SEDBUKFannedFlue;
    SEDBUKKeepHot = old.SEDBUKKeepHot;
    SEDBUKKeepHotFuel = old.SEDBUKKeepHotFuel;
    // The old model has one compensator flag. It is carried over as a load compensator, and the
    // weather compensator is switched off so that one device is not counted as two.
    CombiWithLoadCompensator = old.CombiWithCompensatro;
    CombiWithWeatherCompensator = false;
    BoilerInterlock = old.BoilerInterlock;
    CPSUOpTemp = old.CPSUOpTemp;
    CPSUCylSize = old.CPSUCylSize;
    ComunityHeatDistSystem = old.ComunityHeatDistSystem;
    FractionHeatFromCHP = old.FractionHeatFromCHP;
    ElecEffOfCHP = old.ElecEffOfCHP;
    HeatEffOfCHP = old.HeatEffOfCHP;
    CHPFuelName = old.CHPFuelName;
    ThermalStoreCoupling = old.ThermalStoreCoupling;
    // New records are built from the old record lines, so the two dwellings share no boiler
    // object. If the old dwelling has no boiler, an empty line is used, so Boiler and BoilerMaker
    // are both non-null afterwards.
    Boiler = std::make_unique<TBoiler2005>(kUpgradedBoilerTable,
                                           old.Boiler ? old.Boiler->OriginalStr : ProductLine());
    BoilerMaker = std::make_unique<TBoilerMaker2005>(old.BoilerMaker ? old.BoilerMaker->OriginalStr
                                                                     : ProductLine());

    // What the SAP 9.70 model does not know takes the SAP 2005 defaults.
    UserSpecifiedHtb = false;
    UserSpecifiedHtbValue = 0;
    LowEnergyLightingFraction = 0;
    // Belongs with the next two lines: details not robust, no y-value entered by the user, and the
    // fixed 0.15 in the field.
    AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    EnterThermalBridgingYvalue = false;
    ThermalBridgingYvalue = kUpgradedThermalBridgingYvalue;
    UserDefinedYCalcRef.clear();
    ZCBox6 = 0;
    ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
    SolarTankVolume = 0;
    SolarTankInsulationThickness = 0;
    SolarCollectorType = SolarCollectorTypes::id_UndefinedSolarCollectorType;
    SolarTankDirection = SolarTankDirections::id_UndefinedSolarTankDirection;
    SolarPannelPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    PVDirection = SolarTankDirections::id_UndefinedSolarTankDirection;
    PVPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    // Overshading runs from 0 for heavy to 3 for none or very little, so 2 is one step from the
    // lightest; CollectorOvershadingName shows it from entry 3 of its table.
    PVOvershading = 2;
    AltTechDescription.clear();
    AltTechEnergySaved = 0;
    AltTechEnergyUsed = 0;
    AltTechFuelTypeSaved = V98FuelIDs::id_UnidentifiedV98FuelID;
    AltTechFuelTypeUsed = V98FuelIDs::id_UnidentifiedV98FuelID;
    WindTurbines_NumberOfTurbines = 0;
    WindTurbineTerrainType = -1;
    WindTurbines_m_TurbineAboveRidge = 0;
    WindTurbines_m_TurbineRotorDiameter = 0;
    zFixedAirCon = false;
    SeparatedConservatoryWithFixedHeater = false;
    DwellingHasFixedAirConditioning = false;
    SourceOfMechVentParams = 0;
    MechVentInsulatedDuct = false;
    UserDefinedMechVentBrandModel.clear();
    // The loop goes through pointers so that each listed member itself is set. A fan field added
    // to the dwelling has to be added to these lists too, or it keeps its previous value.
    for (double* spf : {&Kit_Room_SPF, &Kit_Duct_SPF, &Kit_Wall_SPF, &Other_Room_SPF,
                        &Other_Duct_SPF, &Other_Wall_SPF})
        *spf = 0;
    for (int* fans : {&Kit_Room_Num, &Kit_Duct_Num, &Kit_Wall_Num, &Other_Room_Num, &Other_Duct_Num,
                      &Other_Wall_Num})
        *fans = 0;
    Geothermal = false;
    MechVentNumberOfWetRooms = 0;
    // -1 means no duct type. DuctSFPFactor returns 1.0 for it, whereas 0 would be flexible
    // ducting, with 1.7 for a central system.
    zMechVentDuctType = -1;
    MechVentUserDefinedEfficiency = 0;
    MechVentUserDefinedSPF = 0;
    MechVentUnmodifiedSPFFromDB = 0;
    MechVentUserDefinedSPFToUseInCalculation = 0;
    // 0 is the setting not given, for which SmokeStatement adds its reminder about Smoke Control
    // Areas.
    IntSmokelessArea = 0;
    // -1 lies outside the boiler name table, so HotWaterStoreRows would show an empty name; 0 is a
    // valid table position.
    HotWaterOnlyBoiler_id = -1;
    HotWaterOnlyBoilerFuel_id = -1;
    PhotovoltaicsPeakkW = 0;
    SolarPannelsOvershading = 2;
    SeparateSolarCylinder = true;
    SolarPoweredPump = true;
    CylinderInHeatedSpace = true;
    AsDesigned = true;
    // Taken from the clock at the moment of the upgrade and not from the old project date, so two
    // upgrades of the same dwelling can differ in this field.
    ApplicationDate = Now();
    SecondGasRoomheaterBSTestStd = 0;
    SolarPannelArea = 0;
    SolarZeroLossEff = 0;
    SolarCollectorHeatLossCoef = 0;
    SolarTotalTankVolume = 0;
    Solar_Panel_Collector_Data_Source = 2;
    RangeCookerEmissionFactor = 0;
    RangeCookerHeatTransferToWater = 0;
    CommunityHeatingsBoilerEfficiency = 0;
    SummerImmersionHeater = false;
    HeatPumpSupplementedByImmersion = false;
    // The separate timers start as absent, here and in the next line, although the airing cupboard
    // setting of the store was copied from the old dwelling.
    SeperateTimerForDHW = false;
    ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = false;
}
