// The closing stage of the full runs of an actual or standard-case SAP 2009/2012 dwelling: the
// zero-carbon boxes, the Code for Sustainable Homes standard case, the renewable totals and the
// payback, the input checks and the Code texts and level.

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/CodeForSustainableHomes.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"
#include "sap2012/worksheet/SolarAndWindPayback.h"
#include "sap2012/worksheet/SubDwellingRuns.h"
#include "sapmodel/lookups/SapFuelFactors.h"

namespace {

// The largest heat loss parameter (40) of a zero carbon dwelling, W/m2K.
constexpr double kZeroCarbonHeatLossParameter = 0.8;

} // namespace

// After an early stop the results are cleared: only the input checks are made, so the dwelling
// is not zero carbon and has no Code level.
void Sap2012Worksheet::ClosingStage() {
    if (!m_stoppedEarly) {
        ZeroCarbonBoxes();
        if (d.CreateCSHObjects)
            StandardCaseRun();
        SetRenewableTotals(d);
        if (d.getAB(BoolValue::PaybackCalculation))
            CalcSolarAndWindPayback(d);
    }
    InputValidation();
    // The Code texts read "n/a" (or empty) while the checks hold anomaly lines.
    if (!m_stoppedEarly)
        CodeForSustainableHomesTexts();
}

// The zero-carbon worksheet, kg CO2/m2 a year: ZC1 the DER (273), ZC2 appliances (L14), ZC3
// cooking (L16), ZC4 their sum, ZC5 the community scheme's negative emissions that were zeroed,
// ZC6 the entered box, ZC7 its displaced grid electricity and ZC8 the net emissions.
void Sap2012Worksheet::ZeroCarbonBoxes() {
    auto& zc = d.ZCBoxes;
    zc[1] = d.Box[273];
    zc[2] = d.EquL14;
    zc[3] = d.EquL16;
    zc[4] = zc[1] + zc[2] + zc[3];
    if (d.Box[373] == 0 && d.SpaceAndWaterEmmsionBeforeZeroing != 0)
        zc[5] = Over(d.SpaceAndWaterEmmsionForZC5BeforeZeroing, d.TotalFloorArea);
    zc[6] = d.ZCBox6;
    zc[7] = -zc[6] * DisplacedElectricityEmissionFactorV99(version());
    zc[8] = zc[4] + zc[5] + zc[7];

    d.IsZeroCarbonDwellingHLPOK = d.Box[40] <= kZeroCarbonHeatLossParameter;
    d.IsZeroCarbonDwellingDEROK = zc[1] <= 0;
    d.IsZeroCarbonDwellingNETCO2OK = zc[8] <= 0;
    d.IsZeroCarbonDwelling = d.IsZeroCarbonDwellingHLPOK && d.IsZeroCarbonDwellingDEROK &&
                             d.IsZeroCarbonDwellingNETCO2OK;
    d.CSHActualCaseCO2Emmisions = zc[8];
}

// The standard case is run with every argument false; with two main systems its own second-main-
// heating dwelling, which its run reads, is run first.
void Sap2012Worksheet::StandardCaseRun() {
    TSAP_V99_Dwelling* standard = d.CSHStandardCaseActual_V99_Dwelling.get();
    if (!standard)
        return;
    CopyForSubDwellingRun(d, *standard);
    standard->CreateCSHObjects = false;
    SetUpStandardCase(d, *standard);
    TSAP_V99_Dwelling* second = standard->SecondMainHeatingSAP_V99_Dwelling.get();
    if (second && standard->getAB(BoolValue::TwoMainHeatingSystems)) {
        second->SetAI(IntValue::SAPVersion, version());
        Sap2012RunFlags secondFlags;
        secondFlags.First = true;
        RunSubDwelling(*second, secondFlags);
    }
    RunSubDwelling(*standard, Sap2012RunFlags{});
    d.CSHStandardCaseCO2Emmisions = standard->ZCBoxes[8];
}

void Sap2012Worksheet::CodeForSustainableHomesTexts() {
    d.SetAS(StringValue::CSHReductionText, d.getCSHReductionStr(true));
    d.SetAS(StringValue::CSHLevelText, d.getCSHLevelStr());
    d.SetAI(IntValue::CSHLevel, d.getCSHLevelInt());
}
