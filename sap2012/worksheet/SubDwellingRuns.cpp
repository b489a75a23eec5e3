// The runs of the sub-dwellings of an actual SAP 2009/2012 dwelling after its notional dwelling:
// heat demand, EPC figures, ratings, fabric energy efficiency and the improved dwelling.

#include "sap2012/worksheet/SubDwellingRuns.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/EpcContentSeam.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

namespace {

using Kind = V98SAPTypes;

// Floor areas (m2) up to which the fabric dwelling has 2 and 3 extract fans.
constexpr double kTwoFansFloorArea = 70;
constexpr double kThreeFansFloorArea = 100;
// The overshading the fabric dwelling allows at most: average.
constexpr int kFabricOvershadingCap = 2;

} // namespace

void CopyForSubDwellingRun(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Sub) {
    Sub.CloneReplacingElements(Actual);
    Sub.TankHeater = Actual.TankHeaterToUseInCalculation();
    Sub.PrimeFuelName = Actual.PrimeFuelNameToUseInCalculation();
    Sub.DHWOnlyComunityHeatFuelz = Actual.DHWOnlyComunityHeatFuelzToUseInCalculation();
}

void ClearSecondaryUnlessInActual(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Copy) {
    if (Actual.SecondHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup)
        return;
    Copy.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    Copy.SecondSubGroupName.clear();
    Copy.SecondTypeName.clear();
    Copy.SecondControlsName.clear();
    Copy.SecondFuelName.clear();
}

void SetUpRatingsDwelling(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Ratings) {
    CopyForSubDwellingRun(Actual, Ratings);
    Ratings.L50ToUseInCalculation = Actual.L50ToUseInCalculationSAP;
    ClearSecondaryUnlessInActual(Actual, Ratings);
}

int FabricDwellingExtractFans(double TotalFloorArea) {
    if (TotalFloorArea <= kTwoFansFloorArea)
        return 2;
    return TotalFloorArea <= kThreeFansFloorArea ? 3 : 4;
}

void SetUpFabricDwelling(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& Fabric) {
    CopyForSubDwellingRun(Actual, Fabric);
    Fabric.L50ToUseInCalculation = Actual.L50ToUseInCalculationSAP;
    Fabric.SetAB(BoolValue::TwoMainHeatingSystems, false);
    Fabric.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, false);
    Fabric.SetAB(BoolValue::HotWaterFromSecondMainSystem, false);
    ClearSecondaryUnlessInActual(Actual, Fabric);
    Fabric.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    Fabric.NumberOfFans = FabricDwellingExtractFans(Actual.TotalFloorArea);
    Fabric.LowEnergyLightingFraction = 1.0;
    Fabric.SetAI(IntValue::PassiveStackVentilators, 0);
    const ElementList& elements = *Fabric.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        const TElement& element = *elements.object(e);
        if (!element.GlassCollection)
            continue;
        for (int i = 0; i < element.GlassCollection->count(); ++i) {
            TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
            if (opening && IsGlazedOpening(opening->getWindowRooflightDoorElement(), true) &&
                opening->Overshading > kFabricOvershadingCap)
                opening->Overshading = kFabricOvershadingCap;
        }
    }
    Fabric.SetAR(RealValue::CooledFraction, 1);
}

bool DerAboveTer(double DER, double TER) {
    const double der = RoundTo2(FormatFixed(DER, 2).toDouble());
    const double ter = RoundTo2(FormatFixed(TER, 2).toDouble());
    return der > ter;
}

bool FabricEnergyEfficiencyFails(int Version, Countries Country, double TargetFEE,
                                 double ActualFEE) {
    if (Version < SAPVersions::SAP2012 || Country == Countries::id_Scotland)
        return false;
    // Whole hundredths: 0.29 x 100 is 28.999... in binary.
    return TruncTolerant(TargetFEE * 100) < TruncTolerant(ActualFEE * 100);
}

void Sap2012Worksheet::CalcEIRating(TSAP_V99_Dwelling& Dwelling) {
    auto& box = Dwelling.Box;
    const double x = Dwelling.SpaceAndWaterEmmsionBeforeZeroing;
    box[373] = x;
    box[376] += x;
    box[272] += x;
    box[273] = Over(box[272], Dwelling.TotalFloorArea);
    Dwelling.TonnesOfCO2PerYear = box[272] / 1000;
    Dwelling.kgOfCO2PerYearPerm2 = box[273];
    Dwelling.EIValue = EnvironmentalImpactOfEmissions(box[272], Dwelling.TotalFloorArea);
}

Sap2012RunFlags Sap2012Worksheet::SubDwellingFlags(bool PriceForEPC) const {
    Sap2012RunFlags flags;
    flags.First = true;
    flags.PassedPriceForEPC = PriceForEPC;
    flags.SupressLELOverWrite = m_flags.SupressLELOverWrite;
    flags.ForRHI = m_flags.ForRHI;
    return flags;
}

// Stage 23 after the notional dwelling: the sub-dwellings of an actual dwelling in their order.
void Sap2012Worksheet::SubDwellingRuns() {
    if (!isKind(Kind::ActualDER_V98SAPTypes))
        return;
    // The automation object leaves the heat demand and the EPC figures as they were.
    if (!m_options.AutomationObject)
        HeatDemandRun();
    RatingsRun();
    // The figures as the checklist prints them, whatever anomaly lines are held.
    d.ChecklistCIFail = DerAboveTer(d.getDCER(), d.getTCER());
    const bool restoredEmissionsEI = !m_flags.RatingsOnly && FabricRun();
    ImprovedRuns(restoredEmissionsEI);
}

// The heat demand for the renewable heat incentive and the EPC figures of the dwelling.
void Sap2012Worksheet::HeatDemandRun() {
    if (TSAP_V99_Dwelling* heat = d.zHeatDemandSAP_V99_Dwelling.get()) {
        CopyForSubDwellingRun(d, *heat);
        RunSubDwelling(*heat, SubDwellingFlags(m_flags.PassedPriceForEPC));
        d.RHI_SpaceHeating = heat->Box[98];
        d.RHI_WaterHeating =
            SumOfMonths(heat->Monthly.Box64) + SumOfMonths(heat->Monthly.Box64SummerImmersion);
    }
    if (TSAP_V99_Dwelling* epc = d.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get()) {
        CopyForSubDwellingRun(d, *epc);
        RunSubDwelling(*epc, SubDwellingFlags(true));
    }
}

void Sap2012Worksheet::RatingsRun() {
    TSAP_V99_Dwelling* ratings = d.RattingsSAP_V99_Dwelling.get();
    if (!ratings)
        return;
    SetUpRatingsDwelling(d, *ratings);
    RunSubDwelling(*ratings, SubDwellingFlags(m_flags.PassedPriceForEPC));
    EpcContent().FillEPCDescriptionTable(*ratings);
    if (version() >= SAPVersions::SAP2012) {
        // The description table sets the ratings dwelling's own fields; its EPC record is
        // filled only by the EPC data run, so it would hand over stale values here.
        d.DynamicEPCRecord.EPCHasHotWaterTank = ratings->EPCHasHotWaterTank;
        d.DynamicEPCRecord.BuildingProjectStrs = ratings->BuildingProjectStrs;
    }
    d.CheckListSummerOverheatingFail = ratings->CheckListSummerOverheatingFail;
}

bool Sap2012Worksheet::FabricRun() {
    TSAP_V99_Dwelling* fabric = d.FabricSAP_V99_Dwelling.get();
    if (!fabric)
        return false;
    SetUpFabricDwelling(d, *fabric);
    RunSubDwelling(*fabric, SubDwellingFlags(m_flags.PassedPriceForEPC));
    d.ActualFEE = fabric->Box[109];
    d.ChecklistFEEFail = FabricEnergyEfficiencyFails(version(), d.Country, d.TFEE, d.ActualFEE);
    if (version() < SAPVersions::SAP2012 || d.ActualFEE > d.TFEE)
        return false;

    // A dwelling that meets its target fabric energy efficiency keeps the credit of a community
    // scheme whose emissions are negative.
    auto& box = d.Box;
    const double beforeZeroing = d.SpaceAndWaterEmmsionBeforeZeroing;
    if (box[373] == 0 && beforeZeroing < 0) {
        box[373] = beforeZeroing;
        box[376] += beforeZeroing;
        box[272] += beforeZeroing;
        box[273] = Over(box[272], d.TotalFloorArea);
        d.ActualDCER = box[273];
    }
    const TSAP_V99_Dwelling* ratings = d.RattingsSAP_V99_Dwelling.get();
    if (!ratings || ratings->Box[373] != 0 || ratings->SpaceAndWaterEmmsionBeforeZeroing >= 0)
        return false;
    CalcEIRating(*d.RattingsSAP_V99_Dwelling);
    // Not run as the automation object: its figures are an earlier run's, which took the credit
    // already.
    if (!m_options.AutomationObject && d.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling)
        CalcEIRating(*d.zEPCCostEmmAndPrimEnergySAP_V99_Dwelling);
    return true;
}

// The improved dwelling with its recommendations, and its EPC figures.
void Sap2012Worksheet::ImprovedRuns(bool RestoredEmissionsEI) {
    if (TSAP_V99_Dwelling* improved = d.ImprovedDwellingSAP_V99_Dwelling.get()) {
        SetUpRatingsDwelling(d, *improved);
        RunSubDwelling(*improved, SubDwellingFlags(m_flags.PassedPriceForEPC));
        EpcContent().CalcEPCRecommendations(*improved);
    }
    if (m_options.AutomationObject)
        return;
    if (TSAP_V99_Dwelling* epc = d.ImprovedEPCCostEmmAndPrimEnergySAP_V99_Dwelling.get()) {
        CopyForSubDwellingRun(d, *epc);
        RunSubDwelling(*epc, SubDwellingFlags(true));
        EpcContent().CalcEPCRecommendations(*epc);
        if (RestoredEmissionsEI)
            CalcEIRating(*epc);
    }
}
