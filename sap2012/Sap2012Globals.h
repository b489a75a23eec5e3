#pragma once

#include "sap2005/TCheckListLine.h"
#include "sap2005/TInputDataLine.h"

#include <functional>
#include <memory>

class EpcContentSeam;

class TSAP_V99_Dwelling;

// Program-wide values of the SAP 2009/2012 dwelling. The main window fills the payback defaults
// from the settings at start and the payback dialog's "Set as defaults" changes them; until then
// they hold the defaults below. Reset with the rest of the program state.
struct Sap2012Globals {
    // Payback inputs that every new dwelling copies into its real values 10 to 17, 19 and 27.
    double Default_r_FeedinTarrif = 43.3;                // p/kWh
    double Default_r_UnitElectrictyCost = 11.46;         // p/kWh
    double Default_r_UnitSoldBackElectrictyCost = 3.1;   // p/kWh
    double Default_r_BeteForHome = 50;                   // % of generation used in the dwelling
    double Default_r_AssesmentPeriodYears = 25;          // years
    double Default_r_RPI = 4;                            // %
    double Default_r_AnnualEnergyInflation = 9;          // %
    double Default_r_Year30PanelDegredationPercent = 20; // %
    double Default_r_SystemLossPercent = 20;             // %
    double Default_r_PercentGenerationExported = 50;     // %
    // Payback defaults of the energy factors of electricity saved and sold back.
    double Default_r_EnergyFactorSaved = 0.529;
    double Default_r_EnergyFactorSoldBack = 0.517;

    // How the Quorv model import joins elements of one construction (the import options dialog's
    // choice): 0 not at all, 1 within rooms, 2 within the dwelling.
    int GlobalQuorvConsolidation = 1;

    // The rows of a dwelling's input-data report (getInputDataLines): registered by the report
    // printing library, which the dwelling cannot link. Returns true when it made the rows.
    // Without one the dwelling adds no rows.
    std::function<bool(const TSAP_V99_Dwelling&, InputDataLines&)> InputDataLinesHook;
    // The rows of one section of a dwelling's compliance checklist (getCheckListSectionLines),
    // appended to the list: registered by the report printing library, which links the EPC
    // texts the checklist quotes. Returns false for a key that is not a section. Without one
    // the dwelling adds no rows.
    std::function<bool(TSAP_V99_Dwelling&, int, CheckListLines&)> CheckListLinesHook;

    // The EPC content the worksheet asks for stars, descriptions and recommendations
    // (sap2012/worksheet/EpcContentSeam.h): registered by the EPC library; none does nothing.
    std::shared_ptr<EpcContentSeam> EpcContent;

    void resetToDefaults() { *this = Sap2012Globals{}; }
};

extern Sap2012Globals gSap2012;
