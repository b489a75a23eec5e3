#pragma once

#include "core/IndexedArray.h"
#include "sapmodel/EPCRecord.h"
#include "sapmodel/SapEnumerations.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QString>

#include <optional>

// A secondary heating system as the heating tables name it: its group, sub-group, type, controls
// and fuel (the dwelling's Second… inputs).
struct SecondaryHeatingNames {
    HeatingSystemGroups Group = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString SubGroupName;
    QString TypeName;
    QString ControlsName;
    QString FuelName;
    bool operator==(const SecondaryHeatingNames&) const = default;
};

// The results a SAP 2005 or SAP 2009/2012 run starts from: every field here is cleared at the
// start of each run by one assignment (ClearWorksheetResults), and only the range cooker
// adjustment (-1: none) and the two "not acceptable" flags (true) start from other values.
struct Sap2005WorksheetResults {
    // ---- Micro-CHP and heating-hours temperatures ----
    // Interpolated heat for space heating, kWh/year.
    double MicroCHPAnualSpaceHeatingHeat = 0;
    // Interpolated heat for water heating.
    double MicroCHPAnualWaterHeatingHeat = 0;
    // Interpolated auxiliary heat.
    double MicroCHPAuxHeatRequired = 0;
    // Interpolated heating-season thermal efficiency.
    double MicroCHPHeatingSeasonThermEff = 0;
    // Interpolated summer thermal efficiency.
    double MicroCHPSummerSeasonThermEff = 0;
    // Interpolated heating-season electricity.
    double MicroCHPHeatingSeasonElecConsumed = 0;
    // Interpolated summer electricity.
    double MicroCHPSummerSeasonElecConsumed = 0;
    // Design heat loss.
    double MicroCHPDesignHeatLoss = 0;
    // Plant size ratio of the dwelling.
    double MicroCHPPlantSizeRatio = 0;
    // Interpolated days of 16 instead of 9 hours.
    int MicroCHPDays16InsteadOf9 = 0;
    // Interpolated days of 24 instead of 9 hours.
    int MicroCHPDays24InsteadOf9 = 0;
    // Interpolated days of 24 instead of 16 hours.
    int MicroCHPDays24InsteadOf16 = 0;
    // Winter emission factor.
    double microCHPWinterEmmFactor = 0;
    // Winter emissions.
    double microCHPWinterEmmisions = 0;
    // Summer emission factor.
    double microCHPSummerEmmFactor = 0;
    // Summer emissions.
    double microCHPSummerEmmisions = 0;
    // Winter primary energy factor.
    double microCHPWinterPrimeFactor = 0;
    // Winter primary energy.
    double microCHPWinterPrime = 0;
    // Summer primary energy factor.
    double microCHPSummerPrimeFactor = 0;
    // Summer primary energy.
    double microCHPSummerPrime = 0;

    // ---- Water heating and efficiency adjustments ----
    // Electric part of the combi loss.
    double ElectPartOfCombiLoss = 0;
    // Unit price of an instantaneous water heater's fuel.
    double InstantWaterHeatingUnitFuelPrice = 0;
    // Community water heating requirement.
    double CommunityHeatingWaterHeatingRequirement = 0;
    // Heat pump seasonal performance factor used.
    double HeatPumpSPFT = 0;

    // ---- Range cooker adjustment and summer overheating ----
    // Range cooker adjustment; -1 when none.
    double RangeCookerAdj = 0;

    // ---- Dimensions, lighting and other worksheet totals ----
    // Heat pump water heating efficiency.
    double HeatPumpWaterEff = 0;
    // Unit price of lighting electricity.
    double UnitCostOfLightingElectric = 0;
    // Total exposed surface area, m².
    double TotalExposedSurfaceArea = 0;
    // Fraction of space heat from the secondary system.
    double SecondFraction = 0;

    // ---- Worksheet boxes and zero-carbon test ----
    // Worksheet boxes 7 to 409 (box n in Box[n]).
    IndexedArray<double, 7, 409> Box{};
    // Solar water heating boxes H1 to H20.
    IndexedArray<double, 1, 20> HBoxes{};
    // Zero-carbon test boxes ZC1 to ZC8.
    IndexedArray<double, 1, 8> ZCBoxes{};
    // Zero-carbon test: heat loss parameter met.
    bool IsZeroCarbonDwellingHLPOK = false;
    // Zero-carbon test: emission rate met.
    bool IsZeroCarbonDwellingDEROK = false;
    // Zero-carbon test: net CO2 met.
    bool IsZeroCarbonDwellingNETCO2OK = false;
    // The dwelling is zero carbon.
    bool IsZeroCarbonDwelling = false;

    // ---- Renewables, fuel costs and emission factors ----
    // Annual solar radiation on the photovoltaic array, kWh/m².
    double HBoxes5ForPV = 0;
    // Overshading factor of the photovoltaic array.
    double HBoxes6ForPV = 0;
    // Energy saved by the special technology.
    double AltTechTotalEnergySaved = 0;
    // Energy used by the special technology.
    double AltTechTotalEnergyUsed = 0;
    // Unit price of the energy saved.
    double AltTechEnergySavedUnitPrice = 0;
    // Unit price of the energy used.
    double AltTechEnergyUsedUnitPrice = 0;
    // Average wind speed at the turbine.
    double AverageWindSpeed = 0;
    // Wind turbine power.
    double Pwind = 0;
    // Wind turbine electricity, kWh/year.
    double EWind = 0;
    // Its value.
    double EWindCost = 0;
    // Its emissions.
    double EWindEmmissions = 0;
    // Its primary energy factor.
    double EWindPrimEnergyFactor = 0;
    // Its primary energy per year.
    double EWindPrimEnergyFactorPerYear = 0;
    // Value of the photovoltaic electricity.
    double PVCostSaved = 0;
    // On-peak electricity price.
    double OnPeakElecCost = 0;
    // Off-peak electricity price.
    double OffPeakElecCost = 0;
    // Price of pump and fan electricity.
    double PumpFanEnergyCost = 0;
    // Community heating fuel prices (8 reals).
    IndexedArray<double, 0, 7> CommHeatFuelCosts{};
    // Factors of the second community boiler (18 reals, as CO2emmFactors).
    IndexedArray<double, 0, 17> CO2emmFactors_SecondComBoiler{};
    // Emission factors (entries 0-8) and primary energy factors (9-17) per energy use.
    IndexedArray<double, 0, 17> CO2emmFactors{};
    // Delivered energies of the second community boiler (9 reals).
    IndexedArray<double, 0, 8> CO2Energys_SecondComBoiler{};
    // Delivered energy per energy use (9 reals).
    IndexedArray<double, 0, 8> CO2Energys{};

    // ---- Efficiencies, responsiveness and control codes ----
    // Secondary system control temperature adjustment.
    double SecondControlTemp = 0;
    // Secondary system control efficiency adjustment.
    double SecondControlEff = 0;
    // Secondary system responsiveness.
    double SecondResponc = 0;
    // Main system control temperature adjustment.
    double PrimeControlTemp = 0;
    // Main system control efficiency adjustment.
    double PrimeControlEff = 0;
    // Main system water heating efficiency.
    double PrimeWaterEff = 0;
    // Main system responsiveness.
    double PrimeResponc = 0;
    // Control type of the secondary system.
    int SecondControl = 0;
    // Number of boilers of the secondary system.
    int SecondNumberOfBoilers = 0;
    // Number of pumps of the secondary system.
    int SecondNumberOfPumps = 0;
    // Heating type of the secondary system.
    int SecondTable4HeatingType = 0;
    // Control type of the main system.
    int PrimeControl = 0;
    // Number of pumps of the main system.
    int PrimeNumberOfPumps = 0;
    // Heating type of the main system.
    int PrimTable4HeatingType = 0;
    // Lodgement code of the main controls.
    int PrimeControlXMLCode = 0;
    // Lodgement code of the secondary controls.
    int SecondControlXMLCode = 0;

    // ---- Compliance check results ----
    // Main heating efficiency shown on the checklist, %.
    double ChecklistPrimeBoilerEff = 0;
    // Its minimum, %.
    double ChecklistPrimeMinBoilerEff = 0;
    // Secondary heating efficiency shown on the checklist, %.
    double ChecklistSecondBoilerEff = 0;
    // Its minimum, %.
    double ChecklistSecondMinBoilerEff = 0;
    // Text of another failure ("Other fail - %s.
    QString OtherFailStr;
    // The secondary system is not acceptable.
    bool SecondUnAcceptable = false;
    // The main system is not acceptable.
    bool PrimeUnAcceptable = false;
    // Another requirement failed (text in OtherFailStr).
    bool OtherFail = false;
    // Low-energy lighting requirement failed.
    bool ChecklistLELFail = false;
    // Fabric energy efficiency requirement failed.
    bool ChecklistFEEFail = false;
    // TER/DER requirement failed.
    bool ChecklistCIFail = false;
    // A wall is above the worst-element limit.
    bool ChecklistWallToHighV98 = false;
    // A party wall is above its limit.
    bool ChecklistPartyWallToHighV98 = false;
    // A basement wall is above its limit.
    bool ChecklistBasementWallToHighV98 = false;
    // A floor is above its limit.
    bool ChecklistFloorToHighV98 = false;
    // A roof is above its limit.
    bool ChecklistRoofToHighV98 = false;
    // An opening is above its limit.
    bool ChecklistGlassToHighV98 = false;
    // Area-weighted wall U-value above its limit.
    bool ChecklistAverageWallToHighV98 = false;
    // Area-weighted floor U-value above its limit.
    bool ChecklistAverageFloorToHighV98 = false;
    // Area-weighted roof U-value above its limit.
    bool ChecklistAverageRoofToHighV98 = false;
    // Area-weighted openings U-value above its limit.
    bool ChecklistAverageGlassToHighV98 = false;
    // Main heating efficiency below its minimum.
    bool ChecklistPrimeBoilerFail = false;
    // Secondary heating efficiency below its minimum.
    bool ChecklistSecondBoilerFail = false;
    // Cylinder loss above the permitted loss.
    bool ChecklistCylinderLossFail = false;
    // Primary pipework not insulated.
    bool CheckListInsulatedPrimaryFail = false;
    // Solar store below its minimum.
    bool CheckListSolarHotWaterCylinderTooSmallFail = false;
    // No independent timer for hot water.
    bool CheckListNoIndTimeerForDHWFail = false;
    // Main heating controls unsuitable.
    bool ChecklistPrimeControlsFail = false;
    // Secondary heating controls unsuitable.
    bool ChecklistSecondControlsFail = false;
    // No cylinder thermostat.
    bool CheckListCylinderStatFail = false;
    // High risk of summer overheating.
    bool CheckListSummerOverheatingFail = false;
    // Pressure test requirement failed.
    bool CheckListPressureTestFail = false;
    // Range cooker is not twin burner.
    bool ChecklistSingleBurinerRangeCookerFail = false;
    // A fuel is not allowed in a smoke control area.
    bool ChecklistSmokeyFail = false;
    // Secondary system is fan assisted.
    bool SecondFanAssisted = false;
    // Main system is fan assisted.
    bool PrimeFanAssisted = false;
    // Main heating efficiency is more than 4 % above its minimum.
    bool CheckListBoilerMoreThanFourPercentBetter = false;
    // Cylinder loss permitted by the compliance guide, kWh/day.
    double PermittedByDHCGCylinderLoss = 0;
    // Cylinder loss of the dwelling, kWh/day.
    double ChecklistCylinderLoss = 0;

    // ---- Element U-value summaries ----
    // Main space heating efficiency before adjustments.
    double SpaceHeatingUnadjustedEfficiency = 0;
    // Highest U-value achieved per element group 1-11.
    IndexedArray<double, 1, 11> AchievedElementsV1{};
    // Highest opening U-value.
    double HighestWindowUvalue = 0;
    // Area-weighted roof U-value.
    double RoofsAreaWeightedUvalue = 0;
    // Area-weighted wall U-value.
    double WallsAreaWeightedUvalue = 0;
    // Area-weighted floor U-value.
    double FloorsAreaWeightedUvalue = 0;
    // Area-weighted openings U-value.
    double WindowsAreaWeightedUvalue = 0;
    // Total roof area.
    double RoofsTotalArea = 0;
    // Total wall area.
    double WallsTotalArea = 0;
    // Total floor area of floor elements.
    double FloorsTotalArea = 0;
    // Total window area.
    double WindowsTotalArea = 0;
    // Share of single glazing, %.
    double WindowsPercentSingleGlazed = 0;
    // Share of double glazing, %.
    double WindowsPercentDoubleGlazed = 0;
    // Share of triple glazing, %.
    double WindowsPercentTrippleGlazed = 0;
    // Total curtain wall area.
    double CurtainWallsTotalArea = 0;
    // Highest curtain wall U-value.
    double CurtainWallsWorstUvalue = 0;
    // Area-weighted curtain wall U-value.
    double CurtainWallsAreaWeightedUvalue = 0;
    // Area-weighted U-value of walls and curtain walls together.
    double WallAndCurtainWallAreaWeightedUvalue = 0;
    // A curtain wall is above its limit.
    bool ChecklistCurtainWallToHighV98 = false;
    // Area-weighted curtain wall U-value above its limit.
    bool ChecklistAverageCurtainWallToHighV98 = false;
    // Highest wall U-value.
    double WallsWorstUvalue = 0;
    // Highest roof U-value.
    double RoofsWorstUvalue = 0;
    // Highest floor U-value.
    double FloorsWorstUvalue = 0;

    // ---- Targets, totals and Northern Ireland typical new build ----
    // Community water heating energy from an immersion heater.
    double ComunityWaterHeatingEnergyImersion = 0;
};

// The fuels of the heating systems, each name resolved once a run before the stages read it
// (SAP 2005: when the pass is made, the secondary heating's again at the entry; SAP 2009/2012: by
// the heating preparation, after its reset of them by one assignment). Readers outside a run
// take them through ResolvedFuel with the name they hold now.
struct SapRunFuels {
    // The main heating's fuel (SAP 2005 PrimeFuelName; SAP 2009/2012
    // PrimeFuelNameToUseInCalculation, resolved again when the emissions stage names it after a
    // community scheme's heat sources); the secondary heating's (SAP 2005
    // SecondaryHeatingToUseInCalculation, SAP 2009/2012 SecondFuelName).
    NamedFuel MainFuel;
    NamedFuel SecondaryFuel;
    // A community scheme's: its CHP plant's (CHPFuelName), its second boiler's
    // (PrimSpaceHeating2FuelName) and that of a hot-water-only scheme
    // (DHWOnlyComunityHeatFuelzToUseInCalculation; resolved again when the SAP 2009/2012
    // community stage names it after the scheme's heat sources).
    NamedFuel ChpFuel;
    NamedFuel SecondCommunityBoilerFuel;
    NamedFuel WaterOnlyCommunityFuel;
};

// What the SAP 2005 worksheet, the compliance checks and the EPC content code write on a
// dwelling: every worksheet box, the intermediate values the reports and the checklist print,
// and the EPC records and page texts, kept so that reports and EPC pages come from the last
// calculation without recalculating. Everything starts at zero, false or empty; what a run
// clears at its start is the base Sap2005WorksheetResults.
//
// Box[n] is worksheet box n (7 to 409), HBoxes[n] the solar water heating box Hn, ZCBoxes[n] the
// zero-carbon box ZCn. CO2emmFactors and CO2Energys are indexed by energy use: 0 main space
// heating, 1 secondary space heating (community: water heating), 2 water heating, 3 pumps and
// fans, 4 lighting, 5 photovoltaics, 6 alternative technology saving, 7 summer immersion heater,
// 8 alternative technology use; CO2emmFactors holds the emission factor of use i in entry i and
// its primary energy factor in entry 9 + i, and the _SecondComBoiler twins hold the same for a
// second community boiler. AchievedElementsV1[g] is the highest U-value of element group g of the
// compliance check. The Page3Table texts are the three value columns of the 12 rows of the table
// on page 3 of the EPC.
struct TSAP_V98_DwellingState : Sap2005WorksheetResults, SapRunFuels {
    // ---- EPC records ----
    // EPC content refilled from the calculation.
    EPCRecord DynamicEPCRecord;
    // EPC content as entered or lodged.
    EPCRecord StaticEPCRecord;

    // ---- Heating system records of the last run ----
    // Value of box 115 kept by the worksheet.
    double SavedBox115 = 0;
    // The community scheme has a second boiler.
    bool UseSecondCommunityBoiler = false;
    // Heating-system row of the secondary system.
    HeatingSystemRecord GlobalSecondSystem;
    // Heating-system row of the main system.
    HeatingSystemRecord GlobalPrimeHeatingSystem;
    // Heating-controls row of the main system.
    HeatingControlsRecord GlobalPrimHeatingControl;

    // ---- Ventilation, heat pump and community figures of the run ----
    // Upper limit of the design air permeability used by the worksheet.
    double NewMaxL50 = 0;
    // Air permeability q50 used in the calculation, m³/h.m² at 50 Pa.
    double L50ToUseInCalculation = 0;
    // Air permeability used for the SAP rating.
    double L50ToUseInCalculationSAP = 0;
    // Default in-use factor of the mechanical ventilation.
    double DefaultInUseFactor = 0;
    // The heat pump supplies all hot water.
    bool HeatPumpSupplyingAllHotWater = false;
    // Fuel price used for a heat pump.
    double HeatPumpUnitPrice = 0;
    // Worksheet box 107 kept before the worksheet zeroes it.
    double Box107BeforeZeroing = 0;
    // The distribution loss factor of the hot-water-only community scheme.
    double DHWOnlyComunityHeatDistLoss = 0;
    // Fraction of community hot water from CHP.
    double FractionHeatFromCHP_DHW = 0;

    // ---- Working copies of inputs a run varies; the inputs stay as entered ----
    // The cylinder thermostat and the separate hot water timer the run calculates with: as
    // entered, except that the SAP 2009/2012 run takes both as present for a combi boiler's
    // water and for the vessel of a database heat pump.
    bool zCylinderStatToUseInCalculation = false;
    bool SeperateTimerForDHWToUseInCalculation = false;
    // The hot water store's insulation and place and the heating pumps' place the SAP 2009/2012
    // run calculates with: as entered, except for the cylinder a community scheme is assumed to
    // have and the store of a database heat pump, storage combi, flue gas heat recovery system or
    // micro-CHP unit, which bring their own.
    Jackets HotWaterTankInsulationTypeToUseInCalculation = Jackets::id_UndefinedJacket;
    double HotWaterTankInsulationThicknessToUseInCalculation = 0;
    bool CylinderInHeatedSpaceToUseInCalculation = true;
    bool PumpInHeatedSpaceToUseInCalculation = false;
    bool OilPumpInHeatedSpaceToUseInCalculation = false;
    // The specific fan power of the mechanical ventilation the run calculates with, W/(l/s): the
    // type's default, the user-defined or database figure with its factors, or the entered one.
    double SpecificFanPowerToUseInCalculation = 0;
    // The first pressure test's failure as the compliance checks read it: the ventilation stage
    // takes it as not failed (false) in every run, whatever was entered.
    bool DwellingFailedPressureTestToUseInCalculation = false;
    // The summer overheating region (0 to 8) of the run: SAP 2005 the entered region, region 0
    // (UK average) when the entry is outside the table; SAP 2009/2012 the dwelling's location.
    int OverheatingBuildingRegionzToUseInCalculation = 0;
    // The specific fan power the run works out from the user-defined or database ventilation data,
    // W/(l/s), before it becomes SpecificFanPowerToUseInCalculation.
    double MechVentUserDefinedSPFToUseInCalculation = 0;
    // The main fuel's name a run gave in place of the entered one (none: as entered): the SAP
    // 2009/2012 run names a community scheme's main fuel after its heat sources, and its Scottish
    // community target names it after each source's fuel package while the notional dwelling
    // runs. Read through TSAP_V98_Dwelling::PrimeFuelNameToUseInCalculation.
    std::optional<QString> PrimeFuelNameSetByRun;
    // The same for the fuel of the hot-water-only community scheme: the SAP 2009/2012 run takes
    // that of the scheme's heat sources.
    std::optional<QString> DHWOnlyComunityHeatFuelzSetByRun;
    // The secondary heating a SAP 2005 run gave in place of the entered one (none: as entered):
    // electric panel heaters for an actual Scottish dwelling without secondary heating, for the
    // run only; for an electric CPSU none, on the on-peak rate of the main tariff, its on-peak
    // share being the secondary heating, kept after the run for its reports. Read through
    // TSAP_V98_Dwelling::SecondaryHeatingToUseInCalculation.
    std::optional<SecondaryHeatingNames> SecondaryHeatingSetByRun;
    // The Scottish package (TER fuel factor package) of the heating preparation; a copy leaves the
    // destination's.
    int ScotishPackage = 0;
    // The Scottish package of the SAP 2009/2012 notional dwelling before a solid fuel package is
    // taken as oil.
    int UnModifiedScotishPackage = 0;

    // ---- Micro-CHP and heating-hours temperatures ----
    // Living-area temperature of the 9-hour heating case (micro-CHP interpolation).
    double T9 = 0;
    // Living-area temperature of the 16-hour heating case.
    double T16 = 0;
    // Living-area temperature of the 24-hour heating case (not written by the SAP 2005 worksheet).
    double T24 = 0;
    // Micro-CHP exported electricity: emissions per year.
    double MicroCHPFuelSoldBackEmmPerYear = 0;
    // Its emission factor.
    double MicroCHPFuelSoldBackEmm = 0;
    // Its primary energy per year.
    double MicroCHPFuelSoldBackPrimePerYear = 0;
    // Its primary energy factor.
    double MicroCHPFuelSoldBackPrime = 0;
    // Exported electricity, kWh/year.
    double MicroCHPFuelSoldBack = 0;
    // Its unit price.
    double MicroCHPFuelSoldBackUnitCost = 0;
    // Its value per year.
    double MicroCHPFuelSoldBackCostPerYear = 0;
    // Micro-CHP winter water heating fuel cost.
    double microCHRWinterWaterHeatingFuelCost = 0;
    // Summer water heating fuel cost.
    double microCHRSummerWaterHeatingFuelCost = 0;
    // Winter water heating fuel.
    double microCHRWinterWaterHeatingFuel = 0;
    // Summer water heating fuel.
    double microCHRSummerWaterHeatingFuel = 0;
    // Winter water heating output.
    double microCHRWinterWaterHeatingOutput = 0;
    // Summer water heating output.
    double microCHRSummerWaterHeatingOutput = 0;
    // Winter water heating energy requirement.
    double microCHRTotalWinterWaterHeatingEnergyReq = 0;
    // Summer water heating energy requirement.
    double microCHRTotalSummerWaterHeatingEnergyReq = 0;
    // Lower plant-size-ratio row used for interpolation.
    int MicroCHPBottomGroupToUse = 0;
    // Upper plant-size-ratio row used for interpolation.
    int MicroCHPTopGroupToUse = 0;
    // Upper row: plant size ratio.
    double Top_CogenPlantSizeRatio = 0;
    // Upper row: heat for space heating.
    double Top_CogenAnnualHeatGeneratedForSpaceHeating = 0;
    // Upper row: heat for hot water.
    double Top_CogenAnnualHeatGeneratedForDHW = 0;
    // Upper row: auxiliary heat.
    double Top_CogenAuxHeatRequired = 0;
    // Upper row: heating-season thermal efficiency.
    double Top_CogenHeatingSeasonThermalEff = 0;
    // Upper row: summer thermal efficiency.
    double Top_CogenSummerSeasonThermalEff = 0;
    // Upper row: heating-season electricity.
    double Top_CogenHeatingSeasonElecConsumed = 0;
    // Upper row: summer electricity.
    double Top_CogenSummerSeasonElecConsumed = 0;
    // Lower row: plant size ratio.
    double Bot_CogenPlantSizeRatio = 0;
    // Lower row: heat for space heating.
    double Bot_CogenAnnualHeatGeneratedForSpaceHeating = 0;
    // Lower row: heat for hot water.
    double Bot_CogenAnnualHeatGeneratedForDHW = 0;
    // Lower row: auxiliary heat.
    double Bot_CogenAuxHeatRequired = 0;
    // Lower row: heating-season thermal efficiency.
    double Bot_CogenHeatingSeasonThermalEff = 0;
    // Lower row: summer thermal efficiency.
    double Bot_CogenSummerSeasonThermalEff = 0;
    // Lower row: heating-season electricity.
    double Bot_CogenHeatingSeasonElecConsumed = 0;
    // Lower row: summer electricity.
    double Bot_CogenSummerSeasonElecConsumed = 0;
    // Upper row: days of 16 instead of 9 hours.
    int Top_CogenDaysOfExcessHeating16_9hrs = 0;
    // Upper row: days of 24 instead of 9 hours.
    int Top_CogenDaysOfExcessHeating24_9hrs = 0;
    // Upper row: days of 24 instead of 16 hours.
    int Top_CogenDaysOfExcessHeating24_16hrs = 0;
    // Lower row: days of 16 instead of 9 hours.
    int Bot_CogenDaysOfExcessHeating16_9hrs = 0;
    // Lower row: days of 24 instead of 9 hours.
    int Bot_CogenDaysOfExcessHeating24_9hrs = 0;
    // Lower row: days of 24 instead of 16 hours.
    int Bot_CogenDaysOfExcessHeating24_16hrs = 0;

    // ---- Water heating and efficiency adjustments ----
    // Main system space heating efficiency adjustment, %.
    double PrimSpaceEffPercentAdj = 0;
    // Main system water heating efficiency adjustment, %.
    double PrimWaterEffPercentAdj = 0;
    // Secondary system space heating adjustment, %.
    double SecondSpaceEffPercentAdj = 0;
    // Secondary system water heating adjustment, %.
    double SecondWaterEffPercentAdj = 0;
    // Cylinder volume used for the storage loss, litres.
    double CylinderSizeUsedForLoss = 0;
    // Water heating emissions, boiler part.
    double WaterHeatingBoilerCO2 = 0;
    // Water heating emissions, immersion part.
    double WaterHeatingImmersionCO2 = 0;
    // Water heating cost, immersion part.
    double WaterHeatingCostImmersion = 0;
    // Water heating cost, boiler part.
    double WaterHeatingCostBoiler = 0;
    // Unit price, immersion part.
    double WaterHeatingUnitCostImmersion = 0;
    // Unit price, boiler part.
    double WaterHeatingUnitCostBoiler = 0;
    // Fuel for water heating, boiler part.
    double WaterHeatingFuelBoiler = 0;
    // Fuel for water heating, immersion part.
    double WaterHeatingFuelImmersion = 0;
    // Primary circuit loss in the heating season.
    double PrimaryCircuitLossWinter = 0;
    // Primary circuit loss in summer.
    double PrimaryCircuitLossSummer = 0;
    // Water heating requirement of the 238-day heating season.
    double TotalWinter238Days = 0;
    // Water heating requirement of the 127-day summer.
    double TotalSummer127Days = 0;
    // Output of the water heater, boiler part.
    double OutputFromWaterHeaterBoiler = 0;
    // Output of the water heater, immersion part.
    double OutputFromWaterHeaterImmersion = 0;
    // Space heating requirement, kWh/year.
    double SpaceHeatingRequirement = 0;

    // ---- Range cooker adjustment and summer overheating ----
    // Summer solar gains of all openings, W.
    double TotalGSummerSolar = 0;
    // Heat loss coefficient in summer, W/K.
    double HeatLossEoefficientUnderSummerConditions = 0;
    // Summer ventilation heat loss, W/K.
    double HvSummer = 0;
    // Threshold (mean summer internal) temperature, °C.
    double Tthreshold = 0;
    // Thermal mass correction, K.
    double DeltaTMass = 0;
    // Mean external summer temperature of the region, °C.
    double TeSummer = 0;
    // Summer gain/loss ratio, K.
    double SummerGainLossRation = 0;
    // Total summer gains, W.
    double TotalSummerGains = 0;
    // Orientation giving the highest overheating risk.
    Orientations WorstCaseBuildingOrientationForSummerOverheating =
        Orientations::id_UndefinedOrientation;

    // ---- Dimensions, lighting and other worksheet totals ----
    // Volume per storey, m³ (index as zFloorAreaV98).
    IndexedArray<double, 1, 7> zVolumeV98{};
    // Total floor area, m².
    double TotalFloorArea = 0;
    // Dwelling volume, m³.
    double DwellingVolume = 0;
    // Total roof area, m².
    double TotalRoofArea = 0;
    // Total ground floor area, m².
    double TotalGroundFloorArea = 0;
    // Water heating efficiency used.
    double WaterHeatingEff = 0;
    // Primary energy factor of hydro-electric generation.
    double PrimaryFactorOfHydroElectric = 0;
    // Emission factor of hydro-electric generation.
    double EmmissionFactorOfHydroElectric = 0;
    // Unit price of hydro-electric generation.
    double UnitCostOfHydroElectric = 0;
    // Lighting correction factor C1.
    double C1 = 0;
    // Lighting correction factor C2.
    double C2 = 0;
    // Daylight factor GL of the windows.
    double Gl = 0;
    // Lighting electricity, kWh/year.
    double El = 0;
    // Electricity saved by low-energy lighting.
    double DeltaEl = 0;

    // ---- Renewables, fuel costs and emission factors ----
    // Its unit price.
    double EWindPrice = 0;
    // Price of mechanical ventilation fan electricity.
    double MechVentFanEnergyCost = 0;

    // ---- Efficiencies, responsiveness and control codes ----
    // Secondary system water heating efficiency.
    double SecondWaterEff = 0;

    // ---- Compliance check results ----
    // Heat pump efficiency of the checklist.
    double ChecklistHPER = 0;
    // Its target.
    double ChecklistTargetHPER = 0;
    // The main system was assessed by the checks.
    bool ChecklistPrimaryHeatingSystemAssessed = false;
    // The secondary system was assessed by the checks.
    bool ChecklistSecondaryHeatingSystemAssessed = false;
    // Area-weighted party wall U-value above its limit.
    bool ChecklistAveragePartyWallToHighV98 = false;
    // Mechanical ventilation specific fan power too high.
    bool ChecklistMechVentFail = false;
    // Minimum solar store volume, litres.
    double CheckListMinSolarHotWaterCylinderSize = 0;

    // ---- Element U-value summaries ----
    // Roof area counted for the U-value limits.
    double TotalRoofAreaForMaxUvalue = 0;
    // Wall area counted.
    double TotalWallAreaForMaxUvalue = 0;
    // Party wall area counted.
    double TotalPartyWallAreaForMaxUvalue = 0;
    // Floor area counted.
    double TotalFloorAreaForMaxUvalue = 0;
    // Openings area counted.
    double TotalGlassAreaForMaxUvalue = 0;
    // Roof U x A counted.
    double TotalRoofUAForMaxUvalue = 0;
    // Wall U x A counted.
    double TotalWallUAForMaxUvalue = 0;
    // Party wall U x A counted.
    double TotalPartyWallUAForMaxUvalue = 0;
    // Floor U x A counted.
    double TotalFloorUAForMaxUvalue = 0;
    // Openings U x A counted.
    double TotalGlassUAForMaxUvalue = 0;
    // Area-weighted party wall U-value.
    double PartyWallsAreaWeightedUvalue = 0;
    // Area-weighted window U-value for the EPC.
    double WindowsAreaWeightedUvalueForEPC = 0;
    // Area-weighted window U-value for the 9.92 checklist.
    double WindowsAreaWeightedUvalueFor992CheckList = 0;
    // Total party wall area.
    double PartyWallsTotalArea = 0;
    // Share of secondary glazing, %.
    double WindowsPercentSecondaryGlazed = 0;
    // Curtain wall area counted.
    double TotalCurtainWallAreaForMaxUvalue = 0;
    // Curtain wall U x A counted.
    double TotalCurtainWallUAForMaxUvalue = 0;
    // Highest party wall U-value.
    double zPartyWallsWorstUvalue = 0;

    // ---- Targets, totals and Northern Ireland typical new build ----
    // Target emissions for heating and hot water (C_H).
    double Target_Ch = 0;
    // Dwelling value of C_H.
    double Ch_value = 0;
    // Target emissions for lighting (C_L).
    double zTarget_Cl = 0;
    // Dwelling value of C_L.
    double zCl_value = 0;
    // Target emissions for pumps and fans (C_P).
    double Target_Cp = 0;
    // Dwelling value of C_P.
    double Cp_value = 0;
    // Community water heating energy requirement.
    double ComunityWaterHeatingEnergyRequirement = 0;
    // Primary energy, kWh/year.
    double TotalPrimaryEnergy = 0;
    // Primary energy per m² of floor area.
    double TotalPrimaryEnergyPerm2 = 0;
    // Energy for space and water heating.
    double TotalSpaceHeatingAndWater = 0;
    // CO2 emissions, tonnes/year.
    double TonnesOfCO2PerYear = 0;
    // CO2 emissions per m², kg/year.
    double kgOfCO2PerYearPerm2 = 0;
    // Lighting cost per year.
    double AnnualLightingCost = 0;
    // Heating cost per year.
    double AnnualHeatingCost = 0;
    // Hot water cost per year.
    double AnnualHotwaterCost = 0;
    // Northern Ireland typical new build value.
    double NITypicalNewBuild = 0;
    // Northern Ireland: space heating term.
    double NI_Es = 0;
    // Northern Ireland: water heating term.
    double NI_Ew = 0;
    // Northern Ireland: pumps and fans term.
    double NI_Epf = 0;
    // Northern Ireland: lighting term.
    double NI_El = 0;
    // Northern Ireland: space and water heating emissions.
    double NI_Csandw = 0;
    // Northern Ireland: lighting emissions.
    double NI_Cl = 0;

    // ---- EPC page values ----
    // Delivered energy (EPC).
    double EnergyDeliveredCurrent = 0;
    // EI value after recommendation 101 (low-energy lighting).
    double ImprovedEIValue_101 = 0;
    // EI value after recommendation 102 (solar water heating).
    double ImprovedEIValue_102 = 0;
    // EI value after recommendation 103 (photovoltaics).
    double ImprovedEIValue_103 = 0;
    // EI value after recommendation 104 (wind turbine).
    double ImprovedEIValue_104 = 0;
    // SAP value after recommendation 101.
    double ImprovedSAPValue_101 = 0;
    // SAP value after recommendation 102.
    double ImprovedSAPValue_102 = 0;
    // SAP value after recommendation 103.
    double ImprovedSAPValue_103 = 0;
    // SAP value after recommendation 104.
    double ImprovedSAPValue_104 = 0;
    // Yearly saving of recommendation 101.
    double AnnualCostSaving_101 = 0;
    // Yearly saving of recommendation 102.
    double AnnualCostSaving_102 = 0;
    // Yearly saving of recommendation 103.
    double AnnualCostSaving_103 = 0;
    // Yearly saving of recommendation 104.
    double AnnualCostSaving_104 = 0;
    // Indicative costs of recommendations 101 to 104 (money texts of the cost table).
    QString IndicativeCost_101;
    QString IndicativeCost_102;
    QString IndicativeCost_103;
    QString IndicativeCost_104;
    // Potential energy use after the recommendations.
    double PotentailAnnualEnergyUse_101 = 0;
    // Potential CO2 emissions.
    double PotentailCO2AnnualEmmisions_101 = 0;
    // Potential heating cost.
    double AnnualHeatingCostPotential_101 = 0;
    // Potential lighting cost.
    double AnnualLightingCostPotential_101 = 0;
    // Potential hot water cost.
    double AnnualHotWaterCostPotential_101 = 0;
    // Low-energy lighting percentage kept for the recommendation.
    double SavedLELPercent = 0;
    // Recommendation 101 applies.
    bool LEL_UsefullImprovement_101 = false;
    // Recommendation 102 applies.
    bool SolarWaterHeatingUsefullImprovement_102 = false;
    // Recommendation 103 applies.
    bool PhotovoltaicsUsefullImprovement_103 = false;
    // Recommendation 104 applies.
    bool WindTurbineUsefullImprovement_104 = false;
    // Current lighting cost.
    double AnnualLightingCostCurrent = 0;
    // Current heating cost.
    double AnnualHeatingCostCurrent = 0;
    // Current hot water cost.
    double AnnualHotWaterCostCurrent = 0;
    // Current total cost.
    double AnnualTotalCostCurrent = 0;
    // EI value before the recommendations.
    double BaseEIValue = 0;
    // SAP value before the recommendations.
    double BaseSAPValue = 0;
    // Primary energy per m² before the recommendations.
    double BaseTotalPrimaryEnergyPerm2 = 0;
    // CO2 tonnes per year before the recommendations.
    double BaseTonnesOfCO2PerYear = 0;
    // CO2 per m² before the recommendations.
    double BasekgOfCO2PerYearPerm2 = 0;
    // The EPC reports a hot water tank.
    bool EPCHasHotWaterTank = false;
    // Texts of column 2 of the EPC page-3 table (12 rows).
    IndexedArray<QString, 0, 11> Page3TableCol2Strs{};
    // Texts of column 3.
    IndexedArray<QString, 0, 11> Page3TableCol3Strs{};
    // Texts of column 4.
    IndexedArray<QString, 0, 11> Page3TableCol4Strs{};
    // EPC text: heating emission band.
    QString HeatingEmmBandEquStr;
    // EPC text: heating cost band.
    QString HeatingCostBandEquStr;
    // EPC text: water heating emission band.
    QString WaterHeatingEmmBandEquStr;
    // EPC text: water heating cost band.
    QString WaterHeatingCostBandEquStr;
    // Heating emission band value.
    double ObjectHeatingEmmBand = 0;
    // Heating cost band value.
    double ObjectHeatingCostBand = 0;
    // Hot water cost band value.
    double ObjectHotWaterCostBand = 0;
    // Hot water emission band value.
    double ObjectHotWaterEmmBand = 0;
    // EPC text: low or zero carbon energy sources.
    QString zLowOrZeroCarbonEnergySources;
    // The air permeability on the EPC comes from a pressure test.
    bool AirTested = false;
};
