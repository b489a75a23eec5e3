#pragma once

#include "core/IndexedArray.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <QDateTime>
#include <QString>

// What an assessor enters for a SAP 2005 dwelling (and what the SAP 2009/2012 dwelling keeps of
// it), in the order the dwelling declares it: everything up to the decentralised fan counts,
// except the kind, the sub-dwelling links and the owned product records, which the dwelling
// itself holds. A plain aggregate: a copy is one assignment and inputs compare with ==. The
// defaults are those of a new dwelling; the four that come from the settings
// (OverheatingWindowOpening, SolarPannelsOvershading, WindTurbineTerrainType and the assessor's
// disclosure code of the building) are set by the dwelling's constructor.
//
// The worksheet writes two fields here: TankVolumeRealToUseInCalculation and
// ManuDeclaredHotWaterTankLossFactorToUseInCalculation, the working copies of the store's volume
// and loss factor, taken from the entered values at the start of every run and replaced by a
// database heat pump's, micro-CHP's or FGHRS store's; a copy leaves the destination's. They stay
// here because the EPC content saves and restores the inputs as a whole around its improvement
// runs, and the reports read the volume of the last run.
//
// The one stored value a run writes on purpose: the U-value of each element linked to a
// construction of the open project (RefreshLinkedUvalues, the actual dwelling only). The element
// keeps the linked construction's figure in the file, so that the dwelling read back without
// its constructions calculates with the U-value of its last run; the SAP 2005 and later runs
// store it rounded to two decimals, the SAP 9.70 run unrounded, as each method's procedure
// prescribes.
//
// Every other value a run derives lives in TSAP_V98_DwellingState, including the values it
// calculates with in place of an input (DwellingFailedPressureTest, OverheatingBuildingRegionz,
// the store's insulation and place, the cylinder thermostat, the fan power, a community scheme's
// main fuel and hot-water-only fuel, the secondary heating of an electric CPSU or of a Scottish
// dwelling without one, ...); the store heater it calculates with is worked out from the inputs
// (TSAP_V98_Dwelling::TankHeaterToUseInCalculation).
//
// Storey arrays are indexed 1 to 7: 1 basement floor, 2 ground floor (1), 3 ground floor (2),
// 4 exposed floor, 5 first floor, 6 second floor, 7 third and other floors.
struct TSAP_V98_DwellingInputs {
    // ---- Assessment, water-heating flags and special technology ----
    // The assessment is of the dwelling as designed (false: as built).
    bool AsDesigned = true;
    // Date of the building-regulations application.
    QDateTime ApplicationDate;
    // Test standard code of a gas secondary room heater.
    int SecondGasRoomheaterBSTestStd = 0;
    // Description of a special feature or new energy-saving technology.
    QString AltTechDescription;
    // Energy saved by that technology, kWh/year.
    double AltTechEnergySaved = 0;
    // Energy used by that technology, kWh/year.
    double AltTechEnergyUsed = 0;
    // Fuel of the energy saved.
    V98FuelIDs AltTechFuelTypeSaved = V98FuelIDs::id_UnidentifiedV98FuelID;
    // Fuel of the energy used.
    V98FuelIDs AltTechFuelTypeUsed = V98FuelIDs::id_UnidentifiedV98FuelID;
    // A micro-CHP system has an immersion heater for summer water heating.
    bool MicroCHPHasSummerImmersion = false;
    // The hot-water cylinder is inside the heated space.
    bool CylinderInHeatedSpace = true;
    // An immersion heater heats the water in summer (boiler-fed cylinder).
    bool SummerImmersionHeater = false;
    // Water heating by a heat pump is supplemented by an immersion heater.
    bool HeatPumpSupplementedByImmersion = false;

    // ---- Range cooker and summer overheating inputs ----
    // Range cooker boiler emission factor (report row only).
    double RangeCookerEmissionFactor = 0;
    // Range cooker boiler heat transfer to water.
    double RangeCookerHeatTransferToWater = 0;
    // Choice of thermal mass parameter for the summer overheating check (-1 none).
    int OverheatingTMP_Type = -1;
    // Building form chosen for the summer overheating check (-1 none).
    int OverheatingBuildingForm = -1;
    // Window-opening choice for the summer ventilation rate.
    int OverheatingWindowOpening = -1;
    // Region index 0-8 for the summer external temperature.
    int OverheatingBuildingRegionz = -1;
    // Thermal mass parameter, kJ/m²K.
    double OverheatingTMP = 0;
    // The summer air change rate is entered by the user.
    bool OverheatingEnterAirChangeUserDefined = false;
    // Summer air change rate, ach.
    double OverheatingEnterAirChangeValue = 0;

    // ---- Dimensions ----
    // Floor area per storey, m²; index 1 basement floor, 2 ground floor (1), 3 ground floor (2), 4
    // exposed floor, 5 first floor, 6 second floor, 7 third and other floors.
    IndexedArray<double, 1, 7> zFloorAreaV98{};
    // Room height per storey, m, same index.
    IndexedArray<double, 1, 7> zRoomHeightV98{};
    // Living area, m².
    double LivingArea = 0;

    // ---- Ventilation and air tightness ----
    // Self-contained open-plan flat.
    bool OpenPlanFlat = false;
    // Number of open chimneys.
    int NumberOfChimneys = 0;
    // Number of open flues.
    int NumberOfFlues = 0;
    // Number of intermittent extract fans and passive vents.
    int NumberOfFans = 0;
    // Number of flueless gas fires.
    int NumberOfFluelessGasFires = 0;
    // Number of storeys.
    int NumberOfStoreys = 1;
    // Windows and doors draught-stripped, %.
    double PercentDraughtStripped = 100;
    // Number of sheltered sides (whole number held as a real).
    double NumberOfShelteredSides = 2;
    // Design or measured air permeability q50 entered, m³/h.m².
    double L50Value = 10;
    // Q50 of the first pressure test.
    double FirstPressureTestQ50Value = 10;
    // Q50 of the second pressure test (after a failed first test).
    double SecondPressureTestQ50Value = 10;
    // The first pressure test failed.
    bool DwellingFailedPressureTest = false;
    // Date text of the first test.
    QString FirstPressureTestDate;
    // Date text of the second test.
    QString SecondPressureTestDate;
    // Specific fan power, W/(l/s).
    double SpecificFanPower = 2;
    // The default specific fan power is used.
    bool UseDefaultSFP = true;
    // Ground floor construction for infiltration.
    FloorTypes FloorType = FloorTypes::id_UndefinedFloorType;
    // Draught lobby present.
    DraughtLobbys DraughtLobby = DraughtLobbys::id_UndefinedDraughtLobby;
    // Source of q50: calculated, pressure test or assumed.
    PressTestsV98 PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    // Ventilation system.
    BuildingVentilationsV98 VentType = BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
    // Masonry or timber frame (structural infiltration).
    ConstructionTypes ConstructionType = ConstructionTypes::id_UndefinedConstructionType;

    // ---- Thermal bridging ----
    // The thermal bridge heat loss is entered directly.
    bool UserSpecifiedHtb = false;
    // That heat loss, W/K.
    double UserSpecifiedHtbValue = 0;
    // Junctions are accredited construction details (y 0.08), not (y 0.15), or undefined.
    AllDetailsAreRobustType AllDetailsAreRobust =
        AllDetailsAreRobustType::id_AllDetailsAreRobustUndefined;
    // Psi values of up to 16 user-listed junctions, W/mK.
    IndexedArray<double, 1, 16> LinearThermalTransmittance{};
    // Lengths of those junctions, m.
    IndexedArray<double, 1, 16> TheralBridegLength{};
    // A user y-value is used.
    bool EnterThermalBridgingYvalue = false;
    // The y-value, W/m²K.
    double ThermalBridgingYvalue = 0.08;
    // Reference of the user y-value calculation.
    QString UserDefinedYCalcRef;

    // ---- Water heating ----
    // Separate timer for domestic hot water.
    bool SeperateTimerForDHW = true;
    // Thermal store or CPSU has a separate timer for the heating store.
    bool ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = false;
    // Water heating source.
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    // CPSU store volume, litres.
    int CPSUCylSize = 270;
    // CPSU winter operating temperature, °C.
    int CPSUOpTemp = 85;
    // Cylinder volume entered, litres.
    double TankVolumeRealUserEntered = 110;
    // Cylinder volume used by the worksheet, litres.
    double TankVolumeRealToUseInCalculation = 0;
    // Cylinder insulation thickness, mm.
    double HotWaterTankInsulationThickness = DefaultTankInsulationThickness;
    // Factory foam or loose jacket.
    Jackets HotWaterTankInsulationType = Jackets::id_UndefinedJacket;
    // Fuel of an instantaneous water heater.
    InstHotWaterFuels InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    // Cylinder heater: single or dual immersion, boiler feed or hot-water-only boiler.
    HotWaterHeatings TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    // Primary pipework insulated.
    bool InsulatedPrimary = true;
    // Primary pipework no longer than 1.5 m.
    bool PrimaryNoMoreThan1500mmlong = true;
    // Immersion heaters on off-peak electricity.
    bool OffPeakElecImmers = false;
    // Cylinder thermostat present.
    bool zCylinderStat = true;
    // Boiler interlock present.
    bool BoilerInterlock = true;
    // CPSU or thermal store in an airing cupboard.
    bool ThermalStoreOrCPSUInAiringCupboard = false;
    // Instantaneous, storage with primary store, storage with secondary store.
    CombiBoilerTypes CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
    // Hot-water-only or integrated thermal store.
    ThermalStoreTypes ThermalStoreType = ThermalStoreTypes::id_IntegratedThermalStoreType;
    // Thermal store close or loose coupled.
    ThermalStoreCouplings ThermalStoreCoupling = ThermalStoreCouplings::id_CloseCoupledThermalStore;
    // Manufacturer's declared cylinder loss, kWh/day, as entered.
    double ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
    // Declared loss used by the worksheet (0 when none).
    double ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 0;

    // ---- Solar water heating, photovoltaics and lighting ----
    // Dedicated solar storage volume, litres.
    double SolarTankVolume = 0;
    // Insulation of the solar store, mm.
    double SolarTankInsulationThickness = 0;
    // Orientation of the solar collector.
    SolarTankDirections SolarTankDirection = SolarTankDirections::id_UndefinedSolarTankDirection;
    // Tilt of the solar collector.
    SolarPannelPitchs SolarPannelPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    // Overshading of the collector: 0 heavy, 1 significant, 2 modest, 3 none or very little.
    int SolarPannelsOvershading = 2;
    // Orientation of the photovoltaic array.
    SolarTankDirections PVDirection = SolarTankDirections::id_UndefinedSolarTankDirection;
    // Tilt of the photovoltaic array.
    SolarPannelPitchs PVPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
    // Overshading of the photovoltaic array, coded as SolarPannelsOvershading.
    int PVOvershading = 2;
    // Evacuated tube, flat plate or unglazed.
    SolarCollectorTypes SolarCollectorType = SolarCollectorTypes::id_UndefinedSolarCollectorType;
    // The solar store is a separate cylinder.
    bool SeparateSolarCylinder = false;
    // The solar circuit pump is solar powered.
    bool SolarPoweredPump = false;
    // Photovoltaic peak power, kWp.
    double PhotovoltaicsPeakkW = 0;
    // Collector aperture area, m²; 0 means no solar water heating.
    double SolarPannelArea = 0;
    // Zero-loss collector efficiency.
    double SolarZeroLossEff = 0;
    // Collector heat loss coefficient, W/m²K.
    double SolarCollectorHeatLossCoef = 0;
    // Total volume of the solar-heated store, litres.
    double SolarTotalTankVolume = 0;
    // Collector data: 1 default values, 2 declared values.
    int Solar_Panel_Collector_Data_Source = 1;
    // Fraction of fixed outlets with low-energy lights (0-1).
    double LowEnergyLightingFraction = 0;

    // ---- Space heating systems ----
    // Boiler flue: open or room-sealed.
    FlueTypesV98 zFlueTypeV98 = FlueTypesV98::id_UnknownFlueType;
    // Boiler draught: natural or fanned.
    DraughtTypesV98 DraughtTypeV98 = DraughtTypesV98::id_UnknownDraughtType;
    // Group of the main heating system.
    HeatingSystemGroups PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // Group of the secondary heating system.
    HeatingSystemGroups SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // Sub-group text of the main heating system, from the heating table.
    QString PrimeSubGroupName;
    // Type text of the main heating system.
    QString PrimeTypeName;
    // Controls text of the main heating system.
    QString PrimeControlsName;
    // Fuel name of the main heating system.
    QString PrimeFuelName;
    // Fuel name of the community CHP plant.
    QString CHPFuelName;
    // Sub-group text of the secondary system.
    QString SecondSubGroupName;
    // Type text of the secondary system.
    QString SecondTypeName;
    // Controls text of the secondary system.
    QString SecondControlsName;
    // Fuel name of the secondary system.
    QString SecondFuelName;
    // Fuel name of a second main space-heating system.
    QString PrimSpaceHeating2FuelName;
    // Efficiency of a second community boiler, %.
    double CommunityHeatingsBoiler2Efficiency = 0;
    // Fraction of community heat from the first boiler.
    double Boiler1HeatFraction = 1;
    // Distribution system of a hot-water-only community scheme.
    int DHWOnlyComunityHeatDistSystem = -1;
    // Its fuel name.
    QString DHWOnlyComunityHeatFuelz;
    // The community scheme heats a cylinder in the dwelling.
    bool ComunityHeatHotWaterCylInHousez = false;
    // The hot-water-only scheme heats a cylinder in the dwelling.
    bool DHWOnlyComunityHeatHotWaterCylInHousez = false;
    // The hot-water-only scheme is CHP.
    bool DHWOnlyComunityHeatIsCHPz = false;
    // Its efficiency, %.
    double DHWOnlyComunityHeatEfficiencyz = 0;
    // Its CHP heat-to-power ratio.
    double DHWOnlyComunityHeatCHPHeatToPowerRationz = 0;
    // Make of a main room heater with a declared efficiency.
    QString PrimaryRoomHeatingBoilerMake = QStringLiteral("Unspecified make");
    // Model of that room heater.
    QString PrimaryRoomHeatingBoilerModel = QStringLiteral("Unspecified make");
    // Its declared efficiency, %.
    double PrimaryRoomHeatingDeclaredSEDBUK = 0;
    // The main room heater uses the manufacturer's declared efficiency.
    bool PrimaryRoomHeatingUseManuSEDBUK = false;
    // Its test method, index 0-4 into "BS EN 13229", "BS EN 13240", "BS EN 14785", "BS EN 13278",
    // "OFS A102"; -1 none.
    int PrimaryRoomHeaterTestMethod = -1;
    // Make of a secondary heater with a declared efficiency.
    QString SecondHeatingBoilerMake;
    // Its model.
    QString SecondHeatingBoilerModel;
    // Its declared efficiency, %.
    double SecondHeatingDeclaredSEDBUK = 0;
    // The secondary heater uses the manufacturer's declared efficiency.
    bool SecondHeatingUseManuSEDBUK = false;
    // Its test method, as PrimaryRoomHeaterTestMethod.
    int SecondHeaterTestMethod = -1;
    // Source of the boiler efficiency: default (Table 4), SEDBUK/manufacturer, database, not
    // needed.
    SourceOfBoilerEffs SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    // Boiler make when the efficiency comes from SEDBUK or the manufacturer.
    QString BoilerMake;
    // Boiler model, same case.
    QString BoilerModel;
    // The declared boiler is a condensing boiler.
    bool DeclaredSEDBUKBoilerIsCondensing = false;
    // Declared SEDBUK efficiency, %.
    double DeclaredSEDBUK = 0;
    // Heat emitter of a wet system.
    WetHeatingEmitters WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterUndefined;
    // Community heat distribution system, index 0-5.
    int ComunityHeatDistSystem = -1;
    // Community boiler efficiency, %.
    double CommunityHeatingsBoilerEfficiency = 0;
    // Fraction of community heat from CHP.
    double FractionHeatFromCHP = 0;
    // Electrical efficiency of the CHP unit.
    double ElecEffOfCHP = 0;
    // Heat efficiency of the CHP unit.
    double HeatEffOfCHP = 0;
    // Community heat from a geothermal source.
    bool Geothermal = false;
    // Central heating pump inside the heated space.
    bool PumpInHeatedSpace = true;
    // Oil boiler fuel pump inside the heated space.
    bool OilPumpInHeatedSpace = true;
    // Secondary solid-fuel room heater is HETAS approved.
    bool isHETASSecondSolidFuelRoomHeater = false;
    // Main solid-fuel room heater is HETAS approved.
    bool isHETASPrimSolidFuelRoomHeater = false;
    // Delayed-start thermostat.
    bool DelayedStartThermostat = false;
    // The boiler has a fanned flue.
    bool SEDBUKFannedFlue = false;
    // Boiler with load compensator.
    bool CombiWithLoadCompensator = false;
    // Boiler with weather compensator.
    bool CombiWithWeatherCompensator = false;
    // Combi keep-hot facility: none, timed, untimed.
    SEDBUKKeepHots SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
    // Fuel of the keep-hot facility: main fuel or electricity.
    SEDBUKKeepHotFuels SEDBUKKeepHotFuel = SEDBUKKeepHotFuels::id_KeepHotMainFuel;

    // ---- Short-fall wizard inputs, smoke control and hot-water-only boiler ----
    // Short-fall wizard: number of storeys.
    int SortFall_NumberOfStories = 0;
    // Short-fall wizard: living area.
    double SortFall_LivingArea = 0;
    // Short-fall wizard: other floor areas.
    double SortFall_OtherFloorAreas = 0;
    // Short-fall wizard: ground floor area (1).
    double SortFall_GroundFloorArea1 = 0;
    // Short-fall wizard: ground floor area (2).
    double SortFall_GroundFloorArea2 = 0;
    // Short-fall wizard: gross wall area (1).
    double SortFall_GrossWallArea1 = 0;
    // Short-fall wizard: gross wall area (2).
    double SortFall_GrossWallArea2 = 0;
    // Short-fall wizard: average room height.
    double SortFall_AverageRoomHeight = 0;
    // Short-fall wizard: rooflight area.
    double SortFall_RoofLightAreaEC = 0;
    // Short-fall wizard: number of external doors.
    double SortFall_NumberOfExternalDoors = 0;
    // Short-fall wizard: window area.
    double SortFall_WindowArea = 0;
    // Short-fall wizard: pitched roof area (1).
    double SortFall_GrossPitchedRoofArea1 = 0;
    // Short-fall wizard: pitched roof area (2).
    double SortFall_GrossPitchedRoofArea2 = 0;
    // Short-fall wizard: flat roof area.
    double SortFall_GrossFlatRoofArea = 0;
    // Short-fall wizard: ground floor U-value.
    double SortFall_GroundFloorU = 0.25;
    // Short-fall wizard: flat roof U-value.
    double SortFall_FlatRoofU = 0;
    // Short-fall wizard: wall U-value (1).
    double SortFall_GrossWallU1 = 0;
    // Short-fall wizard: wall U-value (2).
    double SortFall_GrossWallU2 = 0;
    // Short-fall wizard: window U-value.
    double SortFall_WindowU = 0;
    // Short-fall wizard: pitched roof U-value (1).
    double SortFall_GrossPitchedRoofU1 = 0;
    // Short-fall wizard: pitched roof U-value (2).
    double SortFall_GrossPitchedRoofU2 = 0;
    // Short-fall wizard: secondary heating choice text.
    QString SortFall_SecondaryHeating;
    // Short-fall wizard: main heating choice text.
    QString SortFall_PrimaryHeating;
    // Short-fall wizard: hot water source choice text.
    QString SortFall_HotWaterSourceCB;
    // Short-fall wizard: main fuel choice text.
    QString SortFall_PrimaryFuelCB;
    // Short-fall wizard: secondary fuel choice text.
    QString SortFall_SecondaryFuelCB;
    // Short-fall wizard: emitter.
    WetHeatingEmitters SortFall_WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterUndefined;
    // Short-fall wizard: construction type.
    ConstructionTypes SortFall_ConstructionType = ConstructionTypes::id_UndefinedConstructionType;
    // Short-fall wizard: floor type.
    FloorTypes SortFall_FloorType = FloorTypes::id_UndefinedFloorType;
    // Short-fall wizard: draught lobby.
    DraughtLobbys SortFall_DraughtLobbz = DraughtLobbys::id_UndefinedDraughtLobby;
    // Short-fall wizard: q50.
    double SortFall_L50Value = 10;
    // Short-fall wizard: source of q50.
    PressTestsV98 SortFall_PressTest = PressTestsV98::id_UndefinedSourceOfQ50;
    // Short-fall wizard: open-plan flat.
    bool SortFall_OpenPlanFlat = false;
    // Short-fall wizard: SEDBUK band A or B.
    SortFall_SEDBUKClassifications SortFall_SEDBUKClassification =
        SortFall_SEDBUKClassifications::Undefined_SortFall_SEDBUK;
    // Short-fall wizard: openings as % of floor area.
    double SortFall_OpeningsAreasPercentOfFloorArea = 0;
    // Short-fall wizard: SEDBUK efficiency.
    double SortFall_SEDBUKEfficiency = 0;
    // Short-fall wizard: open chimney without a heater.
    bool SortFall_OpenChimnyButNoHeater = false;
    // Short-fall wizard: gas point by the hearth.
    bool SortFall_GasPointByHarth = false;
    // Short-fall wizard: smoke control area.
    bool SortFall_SmokelessArea = false;
    // Open chimney without a heater.
    bool OpenChimnyButNoHeater = false;
    // Gas point by the hearth.
    bool GasPointByHarth = false;
    // Smoke control area: 0 not specified, 1 no, 2 yes.
    int IntSmokelessArea = 0;
    // Index 0-14 of the hot-water-only boiler; -1 none.
    int HotWaterOnlyBoiler_id = -1;
    // Fuel choice 0-11 of that boiler (mapped to a fuel id by the hot-water formulas); -1 none.
    int HotWaterOnlyBoilerFuel_id = -1;
    // Short-fall wizard: HETAS approved main room heater.
    bool SortFall_isHETASPrimSolidFuelRoomHeater = false;
    // Short-fall wizard: small development without pressure testing.
    bool SortFall_SmallDevelopmentNoPressureTesting = false;
    // Small development, no pressure testing carried out.
    bool SmallDevelopmentNoPressureTesting = false;

    // ---- Scottish route and heat-loss floors ----
    // The Scottish simplified approach is used.
    bool UseScotishSimplified = false;
    // Main fuel choice of the simplified approach.
    int ScotishSimplifiedMainFuel = -1;
    // Exposed wall area of the simplified approach, m².
    double ScotishSimplifiedExposedWallArea = 0;
    // Exposed roof area of the simplified approach, m².
    double ScotishSimplifiedExposedRoofArea = 0;
    // Ground floor (1) loses heat downwards.
    bool GroundFloorArea1IsHeatlossFloor = true;
    // Basement floor loses heat.
    bool BasementFloorAreaIsHeatlossFloor = true;
    // Ground floor (2) loses heat.
    bool GroundFloorArea2IsHeatlossFloor = true;
    // Exposed floor loses heat.
    bool ExposedFloorAreaIsHeatlossFloor = true;
    // First floor loses heat.
    bool FirstFloorAreaIsHeatlossFloor = false;
    // Second floor loses heat.
    bool SecondFloorAreaIsHeatlossFloor = false;
    // Third floor loses heat.
    bool ThirdFloorAreaIsHeatlossFloor = false;

    // ---- Wind turbines, air conditioning and conservatory ----
    // Number of micro wind turbines.
    int WindTurbines_NumberOfTurbines = 0;
    // Terrain: 0 dense urban, 1 low rise urban / suburban, 2 rural.
    int WindTurbineTerrainType = -1;
    // Hub height above the roof ridge, m.
    double WindTurbines_m_TurbineAboveRidge = 0;
    // Rotor diameter, m.
    double WindTurbines_m_TurbineRotorDiameter = 0;
    // Fixed air conditioning (older flag).
    bool zFixedAirCon = false;
    // Separated conservatory with a fixed heater.
    bool SeparatedConservatoryWithFixedHeater = false;
    // The dwelling has fixed air conditioning.
    bool DwellingHasFixedAirConditioning = false;
    // The dwelling has been submitted for an EPC.
    bool FileHasBeenSubmittedForEPC = false;

    // ---- Mechanical ventilation ----
    // Source of the ventilation unit data: 0 default, 1 user-defined values, 2 product database.
    int SourceOfMechVentParams = 0;
    // Additional allowable electricity generation, kg/m²/year (zero-carbon test).
    double ZCBox6 = 0;
    // Ducts of the balanced unit are insulated.
    bool MechVentInsulatedDuct = false;
    // Number of wet rooms served.
    int MechVentNumberOfWetRooms = 0;
    // Duct type: 0 flexible, 1 rigid, 2 none; -1 not given.
    int zMechVentDuctType = -1;
    // User-defined heat recovery efficiency, %.
    double MechVentUserDefinedEfficiency = 0;
    // User-defined specific fan power, W/(l/s).
    double MechVentUserDefinedSPF = 0;
    // Specific fan power of the database unit before the in-use factor.
    double MechVentUnmodifiedSPFFromDB = 0;
    // Brand and model text of a user-defined unit.
    QString UserDefinedMechVentBrandModel;
    // Decentralised fans: SPF of kitchen room-mounted fans.
    double Kit_Room_SPF = 0;
    // SPF of kitchen in-duct fans.
    double Kit_Duct_SPF = 0;
    // SPF of kitchen through-wall fans.
    double Kit_Wall_SPF = 0;
    // SPF of other wet-room room-mounted fans.
    double Other_Room_SPF = 0;
    // SPF of other wet-room in-duct fans.
    double Other_Duct_SPF = 0;
    // SPF of other wet-room through-wall fans.
    double Other_Wall_SPF = 0;
    // Number of kitchen room-mounted fans.
    int Kit_Room_Num = 0;
    // Number of kitchen in-duct fans.
    int Kit_Duct_Num = 0;
    // Number of kitchen through-wall fans.
    int Kit_Wall_Num = 0;
    // Number of other room-mounted fans.
    int Other_Room_Num = 0;
    // Number of other in-duct fans.
    int Other_Duct_Num = 0;
    // Number of other through-wall fans.
    int Other_Wall_Num = 0;

    bool operator==(const TSAP_V98_DwellingInputs&) const = default;
};
