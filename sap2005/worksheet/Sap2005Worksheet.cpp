// The frame of a SAP 2005 worksheet run: its entry resets, the order of the stages, the
// heating-system check and the exit.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "sap2005/worksheet/ImpossibleInputs.h"
#include "sap2005/worksheet/Sap2005UvalueLimits.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"

#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"

Sap2005Worksheet::Sap2005Worksheet(TSAP_V98_Dwelling& Dwelling, Sap2005RunFlags Flags,
                                   const Sap2005RunOptions& Options, RunProblems& Problems)
    : d(Dwelling), m_flags(Flags), m_options(Options), m_problems(Problems) {
    ResolveRunFuels(d);
}

void ResolveRunFuels(TSAP_V98_Dwelling& d) {
    d.MainFuel = ResolveFuelName(d.PrimeFuelName);
    d.SecondaryFuel = ResolveFuelName(d.SecondaryHeatingToUseInCalculation().FuelName);
    d.WaterOnlyCommunityFuel = ResolveFuelName(d.DHWOnlyComunityHeatFuelz);
    d.SecondCommunityBoilerFuel = ResolveFuelName(d.PrimSpaceHeating2FuelName);
    d.ChpFuel = ResolveFuelName(d.CHPFuelName);
}

bool Sap2005Worksheet::isActual() const {
    return d.V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes;
}

bool Sap2005Worksheet::isSap981() const {
    return d.SAP_981;
}

void Sap2005Worksheet::addProblem(const QString& What) {
    const RunProblem problem{d.V98SAPType, What};
    m_problems.push_back(problem);
    // A sub-dwelling's own list holds its problems of this run as they are found too, so that
    // its rating read during the run (box 100) knows them.
    if (&m_problems != &d.LastRunProblems)
        d.LastRunProblems.push_back(problem);
}

void Sap2005Worksheet::Run() {
    ResetAtEntry();
    // The linked U-values are refreshed before the summaries read them, so that the summaries and
    // the compliance checks see this run's U-values rather than those of the run before.
    const bool goesOn = HeatingSystemCheck();
    if (goesOn && isActual())
        RefreshLinkedUvalues();
    ElementSummaries();
    OpeningSummaries();
    if (!goesOn) {
        Exit();
        ReplaceNonFiniteResults();
        return;
    }

    if (!HeatingControlsAndSystems()) {
        Exit();
        ReplaceNonFiniteResults();
        return;
    }
    Dimensions();
    RecordImpossibleInputs();
    Ventilation();
    HeatLosses();
    MicroChpInterpolation();
    WaterHeating();
    GainsTemperaturesAndSpaceHeating();

    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
        CommunityHeatingEnergyAndCosts();
    else
        IndividualHeatingEnergyAndCosts();
    RatingEmissionsAndPrimaryEnergy();
    SummerOverheating();

    if (isActual()) {
        ComplianceChecks();
        TargetAndRatingsRuns();
    }
    Exit();
    // Only a run that went through has calculated the ratings dwelling the test reads; after an
    // early exit the zero carbon boxes and flags stay as the entry reset them.
    if (isActual())
        ZeroCarbonTest();
    ReplaceNonFiniteResults();
}

void Sap2005Worksheet::RecordImpossibleInputs() {
    if (!isActual())
        return;
    for (const ImpossibleInput& input : ImpossibleInputsOf(d))
        addProblem(input.What);
}

void Sap2005Worksheet::ReplaceNonFiniteResults() {
    NonFiniteResults results;
    results.checkBoxes(d.Box, 7, 409);
    results.check(d.ActualSAP, [] { return QStringLiteral("the SAP value"); });
    results.check(d.ActualDCER, [] { return QStringLiteral("the DER"); });
    results.check(d.EIValue, [] { return QStringLiteral("the environmental impact value"); });
    if (results.any())
        addProblem(results.problemText());
}

void Sap2005Worksheet::ResetAtEntry() {
    StartWorkingCopies(d);
    m_limits = AverageUvalueLimitsV98(d.Country);

    d.NI_Es = d.NI_Ew = d.NI_Epf = d.NI_El = d.NI_Csandw = d.NI_Cl = 0;
    d.NITypicalNewBuild = 0;
    d.HeatPumpSupplyingAllHotWater = false;
    d.HeatPumpUnitPrice = 0;
    d.Box107BeforeZeroing = 0;
    d.DHWOnlyComunityHeatDistLoss = 0;
    d.UseSecondCommunityBoiler = false;
    // Not written by a community scheme with CHP: 0 there rather than an earlier run's figures.
    d.zCl_value = d.Ch_value = d.TotalSpaceHeatingAndWater = 0;

    if (isActual() && d.Country == Countries::id_Scotland &&
        d.SecondHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup) {
        d.SecondaryHeatingSetByRun = ElectricPanelHeaters();
        m_scottishSecondarySubstituted = true;
    }
    // The entry's working copies dropped the secondary heating an earlier run left.
    d.SecondaryFuel = ResolveFuelName(d.SecondaryHeatingToUseInCalculation().FuelName);

    d.NeedsRecalc = false;
    ResetResults();
    if (isActual()) {
        for (TSAP_V98_Dwelling* sub :
             {d.TargetSAP_V98_Dwelling2.get(), d.RattingsSAP_V98_Dwelling.get()})
            if (sub)
                sub->SAP_981 = d.SAP_981;
    }
    SpecificFanPowerAtEntry();
}

void Sap2005Worksheet::ResetResults() {
    ClearWorksheetResults(d);
}

bool Sap2005Worksheet::HeatingSystemCheck() {
    if (d.PrimeHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup)
        return true;
    addProblem(QStringLiteral("main heating system not selected"));
    if (!isActual() || !m_options.MainFormShown || m_flags.First || m_options.SuppressMessages)
        return true;
    ShowInformation(
        QStringLiteral("A SAP cannot be calculated until a heating system has been selected"));
    return false;
}

void Sap2005Worksheet::RunSubDwelling(TSAP_V98_Dwelling& Sub) {
    const std::size_t first = m_problems.size();
    Sub.LastRunProblems.clear();
    Sap2005RunOptions silent = m_options;
    silent.SuppressMessages = true;
    Sap2005Worksheet(Sub, {true, m_flags.PriceForEPC, false}, silent, m_problems).Run();
    Sub.LastRunProblems.assign(m_problems.begin() + static_cast<std::ptrdiff_t>(first),
                               m_problems.end());
}

void Sap2005Worksheet::Exit() {
    // The Scottish panel heaters were the run's only; the reports read the entered secondary.
    if (m_scottishSecondarySubstituted)
        d.SecondaryHeatingSetByRun.reset();
    // Every run publishes all four limits, so none is left from the dwelling calculated before.
    gSapModel.GlobalAverageWallUvalueLimit = m_limits.Wall;
    gSapModel.GlobalAverageRoofUvalueLimit = m_limits.Roof;
    gSapModel.GlobalAverageFloorUvalueLimit = m_limits.Floor;
    gSapModel.GlobalAverageWindowUvalueLimit = m_limits.Window;
}
