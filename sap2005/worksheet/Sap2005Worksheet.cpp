// The frame of a SAP 2005 worksheet run: its entry resets, the order of the stages, the
// heating-system check and the exit.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "sap2005/worksheet/ImpossibleInputs.h"
#include "sap2005/worksheet/Sap2005UvalueLimits.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"

#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"

// The secondary heating a Scottish actual dwelling without one is calculated with (electric
// panel heaters), put in place for the run only: the dwelling's own five fields come back at the
// run's exit, or when this goes out of scope, whichever is first.
class ScottishSecondaryHeating {
public:
    ScottishSecondaryHeating() = default;
    ~ScottishSecondaryHeating() { Restore(); }
    ScottishSecondaryHeating(const ScottishSecondaryHeating&) = delete;
    ScottishSecondaryHeating& operator=(const ScottishSecondaryHeating&) = delete;

    // Remembers Dwelling's secondary heating and puts the panel heaters in its place.
    void Substitute(TSAP_V98_Dwelling& Dwelling) {
        m_dwelling = &Dwelling;
        m_group = Dwelling.SecondHeatingGroup;
        m_subGroup = Dwelling.SecondSubGroupName;
        m_type = Dwelling.SecondTypeName;
        m_fuel = Dwelling.SecondFuelName;
        m_controls = Dwelling.SecondControlsName;
        Dwelling.SecondHeatingGroup = HeatingSystemGroups::id_Room;
        Dwelling.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
        Dwelling.SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
        Dwelling.SecondFuelName = QStringLiteral("Standard tariff");
        Dwelling.SecondControlsName.clear();
    }
    // Puts the remembered fields back; nothing when none were substituted or they are back.
    void Restore() {
        if (!m_dwelling)
            return;
        m_dwelling->SecondHeatingGroup = m_group;
        m_dwelling->SecondSubGroupName = m_subGroup;
        m_dwelling->SecondTypeName = m_type;
        m_dwelling->SecondFuelName = m_fuel;
        m_dwelling->SecondControlsName = m_controls;
        m_dwelling = nullptr;
    }

private:
    TSAP_V98_Dwelling* m_dwelling = nullptr;
    HeatingSystemGroups m_group = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    QString m_subGroup, m_type, m_fuel, m_controls;
};

Sap2005Worksheet::Sap2005Worksheet(TSAP_V98_Dwelling& Dwelling, Sap2005RunFlags Flags,
                                   const Sap2005RunOptions& Options, RunProblems& Problems)
    : d(Dwelling), m_flags(Flags), m_options(Options), m_problems(Problems) {}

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
    ScottishSecondaryHeating secondary;
    ResetAtEntry(secondary);
    // The linked U-values are refreshed before the summaries read them, so that the summaries and
    // the compliance checks see this run's U-values rather than those of the run before.
    const bool goesOn = HeatingSystemCheck();
    if (goesOn && isActual())
        RefreshLinkedUvalues();
    ElementSummaries();
    OpeningSummaries();
    if (!goesOn) {
        Exit(secondary);
        ReplaceNonFiniteResults();
        return;
    }

    if (!HeatingControlsAndSystems()) {
        Exit(secondary);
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
    Exit(secondary);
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

void Sap2005Worksheet::ResetAtEntry(ScottishSecondaryHeating& Secondary) {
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
        Secondary.Substitute(d);
        m_scottishSecondarySubstituted = true;
    }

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

void Sap2005Worksheet::Exit(ScottishSecondaryHeating& Secondary) {
    Secondary.Restore();
    // Every run publishes all four limits, so none is left from the dwelling calculated before.
    gSapModel.GlobalAverageWallUvalueLimit = m_limits.Wall;
    gSapModel.GlobalAverageRoofUvalueLimit = m_limits.Roof;
    gSapModel.GlobalAverageFloorUvalueLimit = m_limits.Floor;
    gSapModel.GlobalAverageWindowUvalueLimit = m_limits.Window;
}
