// Worksheet steps that the SAP 2005 and the SAP 2009/2012 worksheets share.

#include "sap2005/worksheet/SharedWorksheetSteps.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/formulas/WindTurbineFormulas.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

void StartWorkingCopies(TSAP_V98_Dwelling& d) {
    d.TankVolumeRealToUseInCalculation = d.TankVolumeRealUserEntered;
    d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation =
        d.ManuDeclaredHotWaterTankLossFactorUserEntered;
    d.zCylinderStatToUseInCalculation = d.zCylinderStat;
    d.SeperateTimerForDHWToUseInCalculation = d.SeperateTimerForDHW;
    d.HotWaterTankInsulationTypeToUseInCalculation = d.HotWaterTankInsulationType;
    d.HotWaterTankInsulationThicknessToUseInCalculation = d.HotWaterTankInsulationThickness;
    d.CylinderInHeatedSpaceToUseInCalculation = d.CylinderInHeatedSpace;
    d.PumpInHeatedSpaceToUseInCalculation = d.PumpInHeatedSpace;
    d.OilPumpInHeatedSpaceToUseInCalculation = d.OilPumpInHeatedSpace;
    d.PrimeFuelNameSetByRun.reset();
    d.DHWOnlyComunityHeatFuelzSetByRun.reset();
    d.SecondaryHeatingSetByRun.reset();
}

void ClearWorksheetResults(TSAP_V98_Dwelling& d) {
    // Checklist results (the average party wall flag is left as it is).
    for (bool* flag : {&d.ChecklistCIFail,
                       &d.ChecklistPrimeBoilerFail,
                       &d.ChecklistSecondBoilerFail,
                       &d.ChecklistCylinderLossFail,
                       &d.CheckListSummerOverheatingFail,
                       &d.ChecklistPrimeControlsFail,
                       &d.ChecklistSecondControlsFail,
                       &d.CheckListInsulatedPrimaryFail,
                       &d.CheckListSolarHotWaterCylinderTooSmallFail,
                       &d.CheckListNoIndTimeerForDHWFail,
                       &d.CheckListCylinderStatFail,
                       &d.ChecklistFEEFail,
                       &d.ChecklistLELFail,
                       &d.CheckListBoilerMoreThanFourPercentBetter,
                       &d.OtherFail,
                       &d.ChecklistWallToHighV98,
                       &d.ChecklistPartyWallToHighV98,
                       &d.ChecklistBasementWallToHighV98,
                       &d.ChecklistFloorToHighV98,
                       &d.ChecklistRoofToHighV98,
                       &d.ChecklistGlassToHighV98,
                       &d.ChecklistAverageWallToHighV98,
                       &d.ChecklistAverageFloorToHighV98,
                       &d.ChecklistAverageRoofToHighV98,
                       &d.ChecklistAverageGlassToHighV98,
                       &d.ChecklistCurtainWallToHighV98,
                       &d.ChecklistAverageCurtainWallToHighV98,
                       &d.CheckListPressureTestFail,
                       &d.ChecklistSingleBurinerRangeCookerFail,
                       &d.ChecklistSmokeyFail})
        *flag = false;
    d.OtherFailStr.clear();
    for (double* value : {&d.PermittedByDHCGCylinderLoss, &d.ChecklistCylinderLoss,
                          &d.ChecklistPrimeBoilerEff, &d.ChecklistPrimeMinBoilerEff,
                          &d.ChecklistSecondBoilerEff, &d.ChecklistSecondMinBoilerEff})
        *value = 0;

    // Range cooker and micro-CHP.
    d.RangeCookerAdj = -1;
    for (double* value : {&d.MicroCHPAnualSpaceHeatingHeat,
                          &d.MicroCHPAnualWaterHeatingHeat,
                          &d.MicroCHPAuxHeatRequired,
                          &d.MicroCHPHeatingSeasonThermEff,
                          &d.MicroCHPSummerSeasonThermEff,
                          &d.MicroCHPHeatingSeasonElecConsumed,
                          &d.MicroCHPSummerSeasonElecConsumed,
                          &d.MicroCHPDesignHeatLoss,
                          &d.MicroCHPPlantSizeRatio,
                          &d.microCHPWinterEmmFactor,
                          &d.microCHPWinterEmmisions,
                          &d.microCHPSummerEmmFactor,
                          &d.microCHPSummerEmmisions,
                          &d.microCHPWinterPrimeFactor,
                          &d.microCHPWinterPrime,
                          &d.microCHPSummerPrimeFactor,
                          &d.microCHPSummerPrime,
                          &d.ElectPartOfCombiLoss,
                          &d.InstantWaterHeatingUnitFuelPrice,
                          &d.CommunityHeatingWaterHeatingRequirement,
                          &d.HeatPumpSPFT,
                          &d.UnitCostOfLightingElectric})
        *value = 0;
    d.MicroCHPDays16InsteadOf9 = d.MicroCHPDays24InsteadOf9 = d.MicroCHPDays24InsteadOf16 = 0;

    // Systems, boxes and totals.
    d.SecondUnAcceptable = true;
    d.PrimeUnAcceptable = true;
    d.PrimeFanAssisted = false;
    d.SecondFanAssisted = false;
    d.SecondFraction = 0;
    d.Box.fill(0);
    d.HBoxes.fill(0);
    d.ZCBoxes.fill(0);
    d.IsZeroCarbonDwellingHLPOK = d.IsZeroCarbonDwellingDEROK = false;
    d.IsZeroCarbonDwellingNETCO2OK = d.IsZeroCarbonDwelling = false;
    for (double* value :
         {&d.HBoxes5ForPV, &d.HBoxes6ForPV, &d.AltTechTotalEnergySaved, &d.AltTechTotalEnergyUsed,
          &d.AltTechEnergySavedUnitPrice, &d.AltTechEnergyUsedUnitPrice, &d.OnPeakElecCost,
          &d.OffPeakElecCost, &d.PumpFanEnergyCost})
        *value = 0;
    d.CommHeatFuelCosts.fill(0);
    d.CO2emmFactors.fill(0);
    d.CO2Energys.fill(0);
    d.CO2emmFactors_SecondComBoiler.fill(0);
    d.CO2Energys_SecondComBoiler.fill(0);
    for (double* value :
         {&d.SecondControlTemp, &d.SecondControlEff, &d.SecondResponc, &d.PrimeControlTemp,
          &d.PrimeControlEff, &d.PrimeWaterEff, &d.PrimeResponc})
        *value = 0;
    for (int* value : {&d.SecondControl, &d.SecondNumberOfBoilers, &d.SecondNumberOfPumps,
                       &d.SecondTable4HeatingType, &d.PrimeControl, &d.PrimeNumberOfPumps,
                       &d.PrimTable4HeatingType, &d.PrimeControlXMLCode, &d.SecondControlXMLCode})
        *value = 0;
    d.SpaceHeatingUnadjustedEfficiency = 0;
    d.TotalExposedSurfaceArea = 0;
    d.ComunityWaterHeatingEnergyImersion = 0;
    d.AchievedElementsV1.fill(0);
    for (double* value :
         {&d.RoofsWorstUvalue, &d.WallsWorstUvalue, &d.FloorsWorstUvalue,
          &d.CurtainWallsWorstUvalue, &d.RoofsAreaWeightedUvalue, &d.WallsAreaWeightedUvalue,
          &d.FloorsAreaWeightedUvalue, &d.CurtainWallsAreaWeightedUvalue,
          &d.WallAndCurtainWallAreaWeightedUvalue, &d.RoofsTotalArea, &d.WallsTotalArea,
          &d.FloorsTotalArea, &d.CurtainWallsTotalArea, &d.HighestWindowUvalue,
          &d.WindowsAreaWeightedUvalue, &d.WindowsTotalArea, &d.WindowsPercentSingleGlazed,
          &d.WindowsPercentDoubleGlazed, &d.WindowsPercentTrippleGlazed})
        *value = 0;
    for (double* value : {&d.PVCostSaved, &d.Pwind, &d.EWind, &d.EWindCost, &d.EWindEmmissions,
                          &d.EWindPrimEnergyFactor, &d.EWindPrimEnergyFactorPerYear,
                          &d.AverageWindSpeed, &d.HeatPumpWaterEff})
        *value = 0;
}

void RefreshLinkedUvalues(TSAP_V98_Dwelling& d, const StringList<TConstruction>* Constructions,
                          const UvalueOptions& Options) {
    if (!d.ElementCollection || !Constructions)
        return;
    const auto& constructions = *Constructions;
    const ElementList& elements = *d.ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        TElement& element = *elements.object(i);
        if (element.UvalueFileName.isEmpty())
            continue;
        TConstruction* construction = constructions.objectOf(element.UvalueFileName);
        if (!construction)
            continue;
        CalculateUvalue(*construction, false, Options, UvalueResults::UvalueOnly);
        element.SetUvalue(RoundUvalue(false, construction->getCombinedMethodUvalue()));
    }
}

CylinderInsulationInputs CylinderInsulationInputsOf(const TSAP_V98_Dwelling& d) {
    CylinderInsulationInputs cylinder;
    cylinder.InsulationType = d.HotWaterTankInsulationTypeToUseInCalculation;
    cylinder.CombiBoilerType = d.CombiBoilerType;
    cylinder.ThermalStoreType = d.ThermalStoreType;
    cylinder.MainFuelName = d.PrimeFuelName;
    cylinder.InAiringCupboard = d.ThermalStoreOrCPSUInAiringCupboard;
    cylinder.OffPeakImmersion = d.OffPeakElecImmers;
    cylinder.HotWaterSource = d.HotWaterSource;
    cylinder.Thickness = d.HotWaterTankInsulationThicknessToUseInCalculation;
    return cylinder;
}

StorageTemperatureInputsV98 StorageTemperatureInputsV98Of(const TSAP_V98_Dwelling& d) {
    StorageTemperatureInputsV98 store;
    store.HotWaterSource = d.HotWaterSource;
    store.TankVolumeRealToUseInCalculation = d.TankVolumeRealToUseInCalculation;
    store.zCylinderStat = d.zCylinderStatToUseInCalculation;
    store.SeperateTimerForDHW = d.SeperateTimerForDHWToUseInCalculation;
    store.TankHeater = d.TankHeater;
    store.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore =
        d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore;
    store.ThermalStoreOrCPSUInAiringCupboard = d.ThermalStoreOrCPSUInAiringCupboard;
    store.CPSUOpTemp = d.CPSUOpTemp;
    store.CombiBoilerType = d.CombiBoilerType;
    return store;
}

void WorkOutWindTurbines(TSAP_V98_Dwelling& d) {
    const WindTurbineOutput wind =
        WindTurbineYield(d.WindTurbineTerrainType, d.WindTurbines_m_TurbineAboveRidge,
                         d.WindTurbines_m_TurbineRotorDiameter, d.WindTurbines_NumberOfTurbines);
    d.AverageWindSpeed = wind.AverageWindSpeed;
    d.Pwind = wind.Pwind;
    d.EWind = wind.EWind;
}
