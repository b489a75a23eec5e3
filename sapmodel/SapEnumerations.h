#pragma once

#include <cstdint>

// The words of the SAP data model: how dwellings, heating, hot water, glazing,
// ventilation and fuels are classified. Project files and tables store and
// compare these by ordinal, so every member carries its value explicitly and
// no member may be inserted, removed or reordered.

// Kind of a water-using fitting in the water-efficiency calculation; after the undefined member
// the order is that of the fittings texts.
enum class PlumbingTypes : std::uint8_t {
    id_Undefined_PlumbingType = 0,
    id_WCSingle_PlumbingType = 1,
    id_WCDual_PlumbingType = 2,
    id_Tap_PlumbingType = 3,
    id_KitchenTap_PlumbingType = 4,
    id_BathShower_PlumbingType = 5,
    id_ShowerBath_PlumbingType = 6,
    id_Bath_PlumbingType = 7,
    id_Shower_PlumbingType = 8,
    id_WashingMC_PlumbingType = 9,
    id_Dishwasher_PlumbingType = 10,
    id_WasteDisposal_PlumbingType = 11,
    id_WaterSoftener_PlumbingType = 12,
};

// The kind of worksheet run of a SAP 2005 or 2009/2012 dwelling: the actual dwelling (DER), the
// target (TER), the ratings, fabric energy efficiency, the second main heating system, the
// standard case, TER and FEE, heat demand, the EPC costs, emissions and primary energy, the
// improved dwelling and the improved EPC figures.
enum class V98SAPTypes : std::uint8_t {
    ActualDER_V98SAPTypes = 0,
    TargetTER_V98_SAPTypes = 1,
    Ratings_V98SAPTypes = 2,
    zFabricEnergyEfficiency_V98SAPTypes = 3,
    SecondMainHeating_V98SAPTypes = 4,
    StandardCase_V98SAPTypes = 5,
    zTER_FEE_V98_SAPTypes = 6,
    HeatDemand_V98_SAPTypes = 7,
    EPCCostEmmAndPrimEnergy_V98_SAPType = 8,
    ImprovedDwelling_V98SAPType = 9,
    ImprovedEPCCostEmmAndPrimEnergy_V98SAPType = 10,
};

// The runs whose climate comes from the dwelling's postcode record (under SAP 2012): heat demand
// and the EPC costs, emissions and primary energy of the dwelling as it is and as improved.
constexpr bool UsesPostcodeClimate(V98SAPTypes Kind) {
    return Kind == V98SAPTypes::HeatDemand_V98_SAPTypes ||
           Kind == V98SAPTypes::EPCCostEmmAndPrimEnergy_V98_SAPType ||
           Kind == V98SAPTypes::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType;
}

// The runs that give the fabric energy efficiency: the dwelling's own and the target's.
constexpr bool IsFabricEnergyEfficiencyRun(V98SAPTypes Kind) {
    return Kind == V98SAPTypes::zFabricEnergyEfficiency_V98SAPTypes ||
           Kind == V98SAPTypes::zTER_FEE_V98_SAPTypes;
}

// Shortfall classes A and B of the SEDBUK boiler efficiency.
enum class SortFall_SEDBUKClassifications : std::uint8_t {
    Undefined_SortFall_SEDBUK = 0,
    SortFall_SEDBUK_A = 1,
    SortFall_SEDBUK_B = 2,
};

// Flue type of a boiler.
enum class FlueTypesV98 : std::uint8_t {
    id_UnknownFlueType = 0,
    id_OpenFlueType = 1,
    id_RoomSealedFlueType = 2,
};

// Draught of a boiler flue.
enum class DraughtTypesV98 : std::uint8_t {
    id_UnknownDraughtType = 0,
    id_NaturalDraughtType = 1,
    id_FannedDraughtType = 2,
};

// Where a glazing U-value comes from: the SAP table, the manufacturer's declaration or a BFRC
// rating.
enum class SourcesOfGlassUvalue : std::uint8_t {
    id_Table6e_SourceOfGlassUvalue = 0,
    id_ManufactureDeclaired_SourceOfGlassUvalue = 1,
    id_BFRC_SourceOfGlassUvalue = 2,
};

// Which access factor of a glazing is wanted: solar (heating), light, or solar for summer.
enum class GlassSolarAccessFactorTypes : std::uint8_t {
    id_SolarAccessFactorTypes = 0,
    id_LightAccessFactorTypes = 1,
    id_SolarAccessFactorForSummerType = 2,
};

// Solar or light transmittance of a glazing.
enum class TransmittanceTypes : std::uint8_t {
    id_SolarTransmittanceType = 0,
    id_LightTransmittanceType = 1,
};

// Whether all junction details are robust details.
enum class AllDetailsAreRobustType : std::uint8_t {
    id_AllDetailsAreRobustUndefined = 0,
    id_AllDetailsAreRobust = 1,
    id_AllDetailsAreNOTRobust = 2,
};

// Orientation of a solar collector.
enum class SolarTankDirections : std::uint8_t {
    id_UndefinedSolarTankDirection = 0,
    id_SouthSolarTankDirection = 1,
    id_SESWSolarTankDirection = 2,
    idEastWestSolarTankDirection = 3,
    id_NENWSolarTankDirection = 4,
    id_NorthSolarTankDirection = 5,
};

// Pitch of a solar collector.
enum class SolarPannelPitchs : std::uint8_t {
    id_UndefinedSolarPannelPitch = 0,
    id_HorizontalSolarPannelPitch = 1,
    id_30SolarPannelPitch = 2,
    id_45SolarPannelPitch = 3,
    id_60SolarPannelPitch = 4,
    id_90SolarPannelPitch = 5,
};

// Kind of solar collector.
enum class SolarCollectorTypes : std::uint8_t {
    id_UndefinedSolarCollectorType = 0,
    id_EvacTubeSolarCollectorType = 1,
    id_FlatPannelSolarCollectorType = 2,
    id_UnglazedCollectorType = 3,
};

// Season for which solar flux is calculated: heating, summer (overheating) or cooling.
enum class FluxSeasons : std::uint8_t {
    id_HeatingFluxSeason = 0,
    id_SummerFluxSeason = 1,
    id_CoolingFluxSeason = 2,
};

// Heat emitter of a wet heating system.
enum class WetHeatingEmitters : std::uint8_t {
    id_WetEmmitterUndefined = 0,
    id_WetEmmitterRadsz = 1,
    id_WetUnderConcrete = 2,
    id_WetUnderChipBoardz = 3,
    id_WetUnderScreed = 4,
    id_FanCoilUnitsHeatEmmiters = 5,
};

// Kind of a building of a project: SAP 9.70 dwelling, non-dwelling, SAP 2005 dwelling, multiple-
// dwelling group, SAP 2009/2012 dwelling.
enum class BuildingTypes : std::uint8_t {
    id_Dwelling = 0,
    id_NonDwelling = 1,
    id_SAP_V98_Dwellingz = 2,
    id_MultipleDwellingBuilding = 3,
    id_SAP_V99_Dwelling = 4,
};

// Ventilation of a SAP 9.70 dwelling.
enum class BuildingVentilations : std::uint8_t {
    id_UndefinedBuildingVentilation = 0,
    id_Natural = 1,
    id_MechNoRecover = 2,
    id_MechWithRecover = 3,
};

// Ventilation of a SAP 2005 and later dwelling.
enum class BuildingVentilationsV98 : std::uint8_t {
    id_V98UndefinedBuildingVentilation = 0,
    id_V98NaturalWithIntermittentExtractFans = 1,
    id_V98NaturalWithPassiveStack = 2,
    id_V98BalancedMechNoRecover = 3,
    id_V98BalancedMechWithRecover = 4,
    id_PositiveInputFromOutside = 5,
    id_PositiveInputFromLoft = 6,
    id_zV98WholeHouseExtracrVentilation = 7,
    id_V98DecentralizedWholeHouseExtracrVentilation = 8,
};

// Main construction of a dwelling for infiltration.
enum class ConstructionTypes : std::uint8_t {
    id_UndefinedConstructionType = 0,
    id_Masonry = 1,
    id_TimberFrame = 2,
};

// Ground floor kind for infiltration.
enum class FloorTypes : std::uint8_t {
    id_UndefinedFloorType = 0,
    id_NonTimber = 1,
    id_UnsealedTimber = 2,
    id_SealedTimber = 3,
};

// Insulation of a hot-water cylinder: factory foam or loose jacket.
enum class Jackets : std::uint8_t {
    id_UndefinedJacket = 0,
    id_Foam = 1,
    id_Jacket = 2,
};

// How a SAP 9.70 cylinder is heated.
enum class HotWaterHeatings : std::uint8_t {
    id_UndefinedHotWaterHeating = 0,
    id_SingleElecImmersion = 1,
    id_DualElecImmersion = 2,
    id_BoilerFeedz = 3,
    id_HotWaterOnlyBoiler = 4,
};

// Fuel of an instantaneous water heater.
enum class InstHotWaterFuels : std::uint8_t {
    id_UndefinedInstHotWaterFuel = 0,
    id_MainsGasInstHotWaterFuel = 1,
    id_LPGInstHotWaterFuel = 2,
    id_PropaneInstHotWaterFuel = 3,
    id_StdTarrifElecInstHotWaterFuel = 4,
};

// Where a boiler efficiency comes from: default table, SEDBUK figure, product database, or not
// needed.
enum class SourceOfBoilerEffs : std::uint8_t {
    id_UndefinedSourceOfBoilerEffs = 0,
    id_SourceOfBoilerEffsDefault = 1,
    id_SourceOfBoilerEffsSEDBUK = 2,
    id_FromDatabaseSourceOfBoilerEffs = 3,
    id_NotNeededSourceOfBoilerEffs = 4,
};

// Country of a dwelling; it selects regulations, tables and EPC forms.
enum class Countries : std::uint8_t {
    id_England = 0,
    id_Scotland = 1,
    id_NortherIreland = 2,
    id_SoutherIreland = 3,
    id_Jersey = 4,
    id_Wales = 5,
    id_UndefinedCountry = 6,
};

// Gap between panes of a glazing; note that 16 mm comes after "other".
enum class GlassSpaces : std::uint8_t {
    id_UndefinedGlasSpace = 0,
    id_6mm = 1,
    id_12mm = 2,
    id_OtherGlassSpace = 3,
    id_16mm = 4,
};

// Compass orientation of an opening or collector, with east/west and horizontal as extra members.
enum class Orientations : std::uint8_t {
    id_UndefinedOrientation = 0,
    id_N = 1,
    id_NE = 2,
    id_E = 3,
    id_SE = 4,
    id_S = 5,
    id_SW = 6,
    id_W = 7,
    id_NW = 8,
    id_EW = 9,
    id_Horizontal = 10,
};

// Window frame material, for metal frames the width of the thermal break.
enum class NewSAPWindowFrames : std::uint8_t {
    id_UndefinedWindowFrame = 0,
    id_Wood = 1,
    id_PVCU = 2,
    id_MetalNoBreak = 3,
    id_Metal4mmBreak = 4,
    id_Metal8mmBreak = 5,
    id_Metal12mmBreak = 6,
    id_Metal20mmBreak = 7,
    id_Metal32mmBreak = 8,
};

// Whether a SAP 9.70 dwelling was pressure tested.
enum class PressTests : std::uint8_t {
    id_UndefinedPressTest = 0,
    id_NoPressTest = 1,
    id_PressTest = 2,
};

// Source of the air permeability at 50 Pa of a SAP 2005 and later dwelling: calculated, pressure
// test or assumed.
enum class PressTestsV98 : std::uint8_t {
    id_UndefinedSourceOfQ50 = 0,
    id_CalculatedSourceOfQ50 = 1,
    id_PressTestSourceOfQ50 = 2,
    id_AssumedSourceOfQ50 = 3,
};

// Whether the dwelling has a draught lobby.
enum class DraughtLobbys : std::uint8_t {
    id_UndefinedDraughtLobby = 0,
    id_NoDraughtLobby = 1,
    id_DraughtLobby = 2,
};

// Source of hot water.
enum class HotWaterSources : std::uint8_t {
    id_UndefinedHotWaterSource = 0,
    id_HotWaterTank = 1,
    id_HotWaterInstantAtPointOfUse = 2,
    id_HotWaterCombiBoiler = 3,
    id_HotWaterCommunityHeating = 4,
    id_HotWaterMultiPoint = 5,
    id_HotWaterBoilerWithThermalStore = 6,
    id_HotWaterCPSU = 7,
    id_HotWaterFromMicroCHPOrDBHeatPump = 8,
    id_HotWaterCommunityDHWOnly = 9,
};

// Kind of combination boiler.
enum class CombiBoilerTypes : std::uint8_t {
    id_UndefinedCombiBoilerType = 0,
    id_CombiBoilerTypeInstantCombi = 1,
    id_CombiBoilerTypeStorageCombiPrim = 2,
    id_CombiBoilerTypeStorageCombiSecond = 3,
};

// Keep-hot facility of a combination boiler.
enum class SEDBUKKeepHots : std::uint8_t {
    id_KeepHotUndefined = 0,
    id_KeepHotNone = 1,
    id_KeepHotTimed = 2,
    id_KeepHotUnTimed = 3,
};

// Fuel of the keep-hot facility.
enum class SEDBUKKeepHotFuels : std::uint8_t {
    id_KeepFuleUndefined = 0,
    id_KeepHotMainFuel = 1,
    id_KeepHotElec = 2,
};

// Group of a heating system, the first level of the heating systems table.
enum class HeatingSystemGroups : std::uint8_t {
    id_UndefinedHeatingSystemGroup = 0,
    id_Wet = 1,
    id_Storage = 2,
    id_WarmAir = 3,
    id_Room = 4,
    id_zOtherHeatingSystemGroup = 5,
    id_zCommunityHeatingscheme = 6,
    id_ElectricUnderfloorHeating = 7,
};

// Kind of thermal store.
enum class ThermalStoreTypes : std::uint8_t {
    id_UndefinedThermalStoreType = 0,
    id_HotWaterOnlyThermalStoreType = 1,
    id_IntegratedThermalStoreType = 2,
};

// Coupling of a thermal store.
enum class ThermalStoreCouplings : std::uint8_t {
    id_UndefinedThermalStoreCouplings = 0,
    id_CloseCoupledThermalStore = 1,
    id_LooseCoupledThermalStore = 2,
};

// Glazing type of a window, door or rooflight: single, double and triple glazing, air or argon
// filled, low-E hard or soft coat, the emissivity variants, and secondary glazing.
enum class GlassElementTypesNew : std::uint8_t {
    id_NewzUndefinedGlassElementType = 0,
    id_zSng = 1,
    id_DblAir = 2,
    id_DblAirLowEHard = 3,
    id_DblAirLowESoft = 4,
    id_DblArgon = 5,
    id_DblArgonLowEHard = 6,
    id_DblArgonLowESoft = 7,
    id_TrpAir = 8,
    id_TrpAirLowEHard = 9,
    id_TrpAirLowESoft = 10,
    id_TrpArgon = 11,
    id_TrpArgonLowEHard = 12,
    id_TrpArgonLowESoftz = 13,
    id_DblAirLowEHardEn15 = 14,
    id_DblAirLowESoftEn05 = 15,
    id_DblArgonLowEHardEn15 = 16,
    id_DblArgonLowESoftEn05 = 17,
    id_TrpAirLowEHardEn15 = 18,
    id_TrpAirLowESoftEn05 = 19,
    id_TrpArgonLowEHardEn15 = 20,
    id_TrpArgonLowESoftEn05z = 21,
    id_SecondaryGlazing = 22,
};

// Group of a fuel or heat source.
enum class FuelGroups : std::uint8_t {
    id_UndefinedFuelGroup = 0,
    id_Gas = 1,
    id_Oil = 2,
    id_Solid = 3,
    id_Electric = 4,
    id_CHP = 5,
    id_AirHP = 6,
    id_WaterGroundHP = 7,
    id_HP = 8,
};

// Price column of the SAP 2005 fuel table.
enum class Table12V98Types : std::uint8_t {
    id_Table12V98TypeUndefined = 0,
    id_Table12V98Type_Gas = 1,
    id_Table12V98Type_Oil = 2,
    id_Table12V98Type_SolidFuel = 3,
    id_Table12V98Type_Electricity = 4,
    id_Table12V98Type_Community = 5,
};

// Fuel factor class of the target carbon emission rate.
enum class TCERFuelFactorTypes : std::uint8_t {
    id_UndefinedTCERFuelFactorType = 0,
    id_MainsGas_TCERFuelFactorType = 1,
    id_LPG_TCERFuelFactorType = 2,
    id_Oil_TCERFuelFactorType = 3,
    id_GridElectric_TCERFuelFactorType = 4,
    id_SolidMineral_TCERFuelFactorType = 5,
    id_Renewable_TCERFuelFactorType = 6,
    id_SolidMulti_fuel_TCERFuelFactorType = 7,
};

// Fuel package of the target emission rate in Scotland.
enum class ScotishTCERFuelFactorTypes : std::uint8_t {
    id_Scotish_Pack0_UndefinedTCERFuelFactorType = 0,
    id_Scotish_Pack1_MainsGas_TCERFuelFactorType = 1,
    id_Scotish_Pack2_LPG_TCERFuelFactorType = 2,
    id_Scotish_Pack3_Oil_TCERFuelFactorType = 3,
    id_Scotish_Pack4_GridElectric_TCERFuelFactorType = 4,
    id_Scotish_Pack5_Biomass_TCERFuelFactorType = 5,
    id_Scotish_Pack6_Solidfuel_TCERFuelFactorType = 6,
};

// The fuel identities of SAP 2005 and later; each row of the fuel table carries one.
enum class V98FuelIDs : std::uint8_t {
    id_UnidentifiedV98FuelID = 0,
    id_GasMains_V98FuelID = 1,
    id_LNG_V98FuelID = 2,
    id_BulkLPGPropaneOrButane_V98FuelID = 3,
    id_BottledGasPropane_V98FuelID = 4,
    id_LPGSubjectToSpecialCondition_V98FuelID = 5,
    id_HeatingOil_V98FuelID = 6,
    id_BiodieselFromBiomass_V98FuelID = 7,
    id_BiodieselCookingOil_V98FuelID = 8,
    id_RapeseedOil_V98FuelID = 9,
    id_AppliancesCanUseMineralOilOrLiquidBiofuel_V98FuelID = 10,
    id_B30K_V98FuelID = 11,
    id_BioethanolFromBiomass_V98FuelID = 12,
    id_HouseCoal_V98FuelID = 13,
    id_Anthracite_V98FuelID = 14,
    id_ManufacturedSmokelessFuel_V98FuelID = 15,
    id_WoodChipAnthraciteBriquette_V98FuelID = 16,
    id_WoodPelletsInBags_V98FuelID = 17,
    id_BulkWoodPellets_V98FuelID = 18,
    id_WoodChips_V98FuelID = 19,
    id_DualFuelApplianceAnthraciteAndWood_V98FuelID = 20,
    id_StandardTarriff_V98FuelID = 21,
    id_7HourTarriffOnPeak_V98FuelID = 22,
    id_7HourTarriffOffPeak_V98FuelID = 23,
    id_10HourTarriffOnPeak_V98FuelID = 24,
    id_10HourTarriffOffPeak_V98FuelID = 25,
    id_24HourHeatingTarriff_V98FuelID = 26,
    id_ElectricitySoldToGrid_V98FuelID = 27,
    id_ElectricityDisplacedFromGrid_V98FuelID = 28,
    id_HeatFromBoilersGas_V98FuelID = 29,
    id_HeatFromBoilersLPG_V98FuelID = 30,
    id_HeatFromBoilersOil_V98FuelID = 31,
    id_HeatFromBoilersB30D_V98FuelID = 32,
    id_HeatFromBoilersSolidFuel_V98FuelID = 33,
    id_HeatFromBoilersWasteCombustion_V98FuelID = 34,
    id_HeatFromBoilersBiomass_V98FuelID = 35,
    id_WasteHeatFromPowerStations_V98FuelID = 36,
    id_HeatFromCHP_V98FuelID = 37,
    id_ElectricityFromCHP_V98FuelID = 38,
    id_HeatFromHeatPump_V98FuelID = 39,
    id_HeatFromBoilersBiogas_V98FuelID = 40,
    id_GeothermalHeatSource_V98FuelID = 41,
    id_ElecForPumpingInDistributedNetwork = 42,
    id_DumyForCommunityHeatingLookup = 43,
    id_Biogas = 44,
    id_BiodieselFromUsedCookingOilOnly_V98FuelID = 45,
    id_HeatFromBoilersThatCanUseMineral_V98FuelID = 46,
    id_HeatFromBoilersBiomassBiodiesel_V98FuelID = 47,
    id_HeatFromBoilersVegOilBiodieselOnly_V98FuelID = 48,
    id_18HourTarriffOnPeak_V98FuelID = 49,
    id_18HourTarriffOffPeak_V98FuelID = 50,
    id_ElectricityAnyTarriff_V98FuelID = 51,
    id_HeatFromBoilersSpecialFuel_V98FuelID = 52,
};
