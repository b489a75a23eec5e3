#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

#include <array>

// The EPC summary of one dwelling: filled by the EPC preparation, read by the certificate
// pages and the lodgement XML writers. Each SAP 2005 and later dwelling holds a static and a
// dynamic copy.
//
// Figures ending in _101 to _104 belong to the four improvement measures: low energy lighting
// (101), solar water heating (102), photovoltaics (103) and wind turbine (104).
struct EPCRecord {
    std::array<QString, 6> BuildingProjectStrs; // project text lines of the building
    // Features table. Rows 0-9 are walls, roof, floor, windows, main heating, main heating
    // controls, secondary heating, hot water, lighting and air tightness. Each description
    // holds the English and the Welsh wording separated by "|".
    std::array<QString, 12> Page3TableCol2Strs; // description
    std::array<QString, 12> Page3TableCol3Strs; // energy efficiency
    std::array<QString, 12> Page3TableCol4Strs; // environmental
    QString HouseType;
    QString BuildingProjectDate; // date of the assessment
    QString EPCReferenceNumber;  // report reference number
    double TotalFloorArea = 0;   // m2
    // Current ratings and figures.
    double BaseSAPValue = 0;
    double BaseEIValue = 0;
    double BaseTotalPrimaryEnergyPerm2 = 0;
    double BaseTonnesOfCO2PerYear = 0;
    double BasekgOfCO2PerYearPerm2 = 0;
    double EnergyDeliveredCurrent = 0;
    // Results of the improvement measures.
    double AnnualCostSaving_101 = 0;
    double ImprovedEIValue_101 = 0;
    double ImprovedSAPValue_101 = 0;
    double ImprovedSAPValue_102 = 0;
    double ImprovedEIValue_102 = 0;
    double AnnualCostSaving_102 = 0;
    double ImprovedSAPValue_103 = 0;
    double ImprovedEIValue_103 = 0;
    double AnnualCostSaving_103 = 0;
    double ImprovedSAPValue_104 = 0;
    double ImprovedEIValue_104 = 0;
    double AnnualCostSaving_104 = 0;
    double PotentailCO2AnnualEmmisions_101 = 0;
    double TonnesOfCO2PerYear = 0;
    double PotentailAnnualEnergyUse_101 = 0;
    double TotalPrimaryEnergyPerm2 = 0;
    // Running costs, current and potential.
    double AnnualHeatingCostPotential_101 = 0;
    double AnnualHeatingCostCurrent = 0;
    double AnnualLightingCostCurrent = 0;
    double AnnualLightingCostPotential_101 = 0;
    double AnnualHotWaterCostCurrent = 0;
    double AnnualHotWaterCostPotential_101 = 0;
    // Indicative cost of each measure.
    QString IndicativeCost_101;
    QString IndicativeCost_102;
    QString IndicativeCost_103;
    QString IndicativeCost_104;
    // Space and water heating demand for the renewable heat incentive.
    double RHI_SpaceHeating = 0;
    double RHI_WaterHeating = 0;
    // Whether each measure is recommended.
    bool LEL_UsefullImprovement_101 = false;
    bool SolarWaterHeatingUsefullImprovement_102 = false;
    bool PhotovoltaicsUsefullImprovement_103 = false;
    bool WindTurbineUsefullImprovement_104 = false;
    HeatingSystemGroups PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString CHPFuelName;
    QString PrimeFuelName;
    QString SecondFuelName;
    int GlobalPrimeHeatingSystemGroupCode = 0;
    int GlobalPrimeHeatingSystemSubGroupCode = 0;
    int GlobalPrimeHeatingSystemSystemCode = 0;
    double SolarPannelArea = 0;
    double PhotovoltaicsPeakkW = 0;
    double WindTurbines_NumberOfTurbines = 0;
    bool SeparatedConservatoryWithFixedHeater = false;
    bool DwellingHasFixedAirConditioning = false;
    bool EPCHasHotWaterTank = false;
    QString zLowOrZeroCarbonEnergySources;
    bool AirTested = false;
    int IntSmokelessArea = 0; // smoke control area: 0 not specified, 1 no, 2 yes
    double NITypicalNewBuild = 0;
    int EPCLanguage_id = 0; // 0 English, 1 Welsh
    QString EPCRecordAssessorCompanyRelatedPartDisclosure;
};
