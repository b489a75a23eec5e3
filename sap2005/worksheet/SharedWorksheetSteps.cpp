// Worksheet steps that the SAP 2005 and the SAP 2009/2012 worksheets share.

#include "sap2005/worksheet/SharedWorksheetSteps.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/formulas/WindTurbineFormulas.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

// Run this before the stages and helpers that read the working copies. CylinderInsulationInputsOf
// and StorageTemperatureInputsV98Of below take the store's insulation, volume, thermostat and
// timer from them, so a stage can replace a value for the run without touching what the user
// entered.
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
    // A substitute left by an earlier run would otherwise still stand in for the entered name in
    // this one.
    d.PrimeFuelNameSetByRun.reset();
    d.DHWOnlyComunityHeatFuelzSetByRun.reset();
    d.SecondaryHeatingSetByRun.reset();
}

void ClearWorksheetResults(TSAP_V98_Dwelling& d) {
    // The cast assigns the results base part alone, so the inputs held by the dwelling itself
    // survive.
    static_cast<Sap2005WorksheetResults&>(d) = Sap2005WorksheetResults{};
    // These follow the assignment so that it cannot overwrite them; both heating systems start the
    // run marked unacceptable.
    d.RangeCookerAdj = -1;
    d.SecondUnAcceptable = true;
    d.PrimeUnAcceptable = true;
}

void RefreshLinkedUvalues(TSAP_V98_Dwelling& d, const StringList<TConstruction>* Constructions,
                          const UvalueOptions& Options) {
    // Without elements or an open project's constructions, every element keeps its U-value.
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
        // The engine writes its result into the construction itself, so it must run before the
        // getter on the next line. A construction shared by several elements is worked out again
        // for each of them.
        CalculateUvalue(*construction, false, Options, UvalueResults::UvalueOnly);
        element.SetUvalue(RoundUvalue(false, construction->getCombinedMethodUvalue()));
    }
}

CylinderInsulationInputs CylinderInsulationInputsOf(const TSAP_V98_Dwelling& d) {
    // This calls the three-argument template of the header, which leaves the main fuel for the
    // caller to set.
    CylinderInsulationInputs cylinder =
        CylinderInsulationInputsOf(d, d.HotWaterTankInsulationTypeToUseInCalculation,
                                   d.HotWaterTankInsulationThicknessToUseInCalculation);
    cylinder.MainFuel = ResolvedFuel(d.MainFuel, d.PrimeFuelName).OffPeak;
    return cylinder;
}

StorageTemperatureInputsV98 StorageTemperatureInputsV98Of(const TSAP_V98_Dwelling& d) {
    StorageTemperatureInputsV98 store;
    store.HotWaterSource = d.HotWaterSource;
    store.TankVolumeRealToUseInCalculation = d.TankVolumeRealToUseInCalculation;
    // Thermostat, timer and volume are the run's working copies; the remaining fields are read as
    // entered.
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
    // One yield calculation supplies the three figures, so they belong to the same set of inputs.
    const WindTurbineOutput wind =
        WindTurbineYield(d.WindTurbineTerrainType, d.WindTurbines_m_TurbineAboveRidge,
                         d.WindTurbines_m_TurbineRotorDiameter, d.WindTurbines_NumberOfTurbines);
    d.AverageWindSpeed = wind.AverageWindSpeed;
    d.Pwind = wind.Pwind;
    d.EWind = wind.EWind;
}

SecondaryHeatingNames ElectricPanelHeaters() {
    // The group, sub-group, type and tariff are the same as those SetEnglishTargetInputs writes
    // field by field.
    return {HeatingSystemGroups::id_Room, QStringLiteral("Electric (direct acting)"),
            QStringLiteral("Panel, convector or radiant heaters"), QString(),
            QStringLiteral("Standard tariff")};
}
