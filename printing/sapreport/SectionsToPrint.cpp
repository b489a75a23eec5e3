/*
 * Holds the rules for ticking the boxes that choose what a report prints. User actions arrive
 * through setChecked, checkAll and uncheckAll. adjustToBuilding then limits the compliance boxes
 * to what the building allows, and validateForOk decides whether enough is ticked to print. All of
 * them work on the one Boxes array, indexed by the SectionBox value, so the enum, its count and
 * the caption table must stay in step.
 */
#include "printing/sapreport/SectionsToPrint.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"

namespace {

using enum SectionBox;

// Names and captions, in the order of SectionBox.
constexpr std::array<SectionBoxText, SectionBoxCount> boxTexts{{
    {"zSAPWorksheetCB", "SAP &Worksheet"},
    {"PartLcheckCB", "Part &L check"},
    {"PartLComplianceCB", "Part L compli&ance"},
    {"CertificateCB", "Summary (&Certificate)"},
    {"PriceCB", "Price s&ummary"},
    {"PrintTERCB", "TER Worksheet"},
    {"PrintRegsWorkSheetCB", "DER Worksheet"},
    {"InputDataCB", "Input Data"},
    {"KeyFeaturersOnlyCB", "key featurers only"},
    {"EnergyRatingNoticeCB", "Energy Performance Certificate"},
    {"zForCB", "for client"},
    {"OmitCostRatingCB", "Omit cost rating"},
    {"PEA_EPC_CB", "Predicted Energy Assessment"},
    {"zAssessmentOfZeroCarbonHomeCB", "Assessment of Zero Carbon Home"},
    {"FullEnergyReportCB", "Full energy report"},
    {"ApprovedOrganisationCB", "Approved organisation"},
    {"FEEWorksheetCB", "TFEE Worksheet"},
    {"CodeForSustainableHomesCB", "Code for Sustainable Homes"},
    {"StandardCaseWorksheetCB", "Standard Case"},
    {"HtbValuesCB", "Htb values"},
    {"TER_FEE_WorksheetCB", "DFEE Worksheet"},
    {"HeatDemandWorksheetCB", "Heat Demand"},
    {"EPCCostsCB", "EPC Costs"},
    {"SAPWorksheetImprovedDwellingCB", "SAP Worksheet - improved dwelling"},
}};

// The boxes "Check All" ticks and "Uncheck All" clears first: all but the two certificate kinds,
// in the order of the list.
bool isCertificateKind(SectionBox box) {
    // These two exclude each other, so ticking them in bulk would break the rule that setChecked
    // keeps.
    return box == EnergyRatingNoticeCB || box == PEA_EPC_CB;
}

// The section boxes of which one must be ticked to print.
constexpr std::array<SectionBox, 19> sectionBoxes{
    zSAPWorksheetCB,
    SAPWorksheetImprovedDwellingCB,
    PrintTERCB,
    PrintRegsWorkSheetCB,
    FEEWorksheetCB,
    PriceCB,
    CertificateCB,
    PartLComplianceCB,
    PartLcheckCB,
    InputDataCB,
    EnergyRatingNoticeCB,
    PEA_EPC_CB,
    zAssessmentOfZeroCarbonHomeCB,
    StandardCaseWorksheetCB,
    CodeForSustainableHomesCB,
    TER_FEE_WorksheetCB,
    HeatDemandWorksheetCB,
    EPCCostsCB,
    HtbValuesCB,
};

} // namespace

const SectionBoxText& SectionBoxTexts(SectionBox Box) {
    return boxTexts[static_cast<int>(Box)];
}

QString NotCompliantHint() {
    return QStringLiteral("This building does not comply with the requirements.");
}

// Clearing a box never ticks its counterpart, so both certificate kinds may be off. Enabled and
// Visible are not consulted here; only the bulk actions respect them.
void SectionsToPrint::setChecked(SectionBox Box, bool Checked) {
    box(Box).Checked = Checked;
    if (!Checked)
        return;
    if (Box == PEA_EPC_CB)
        box(EnergyRatingNoticeCB).Checked = false;
    else if (Box == EnergyRatingNoticeCB)
        box(PEA_EPC_CB).Checked = false;
}

// Writes the states directly, which is sound only because the exclusive pair is left out. A
// certificate kind that is already ticked stays ticked. Options such as OmitCostRatingCB are
// ticked along with the sections.
void SectionsToPrint::checkAll() {
    for (int b = 0; b < SectionBoxCount; ++b) {
        SectionBoxState& state = Boxes[static_cast<std::size_t>(b)];
        if (!isCertificateKind(static_cast<SectionBox>(b)) && state.Enabled && state.Visible)
            state.Checked = true;
    }
}

void SectionsToPrint::uncheckAll() {
    auto clear = [this](SectionBox b) {
        SectionBoxState& state = box(b);
        if (state.Enabled && state.Visible)
            state.Checked = false;
    };
    for (int b = 0; b < SectionBoxCount; ++b)
        if (!isCertificateKind(static_cast<SectionBox>(b)))
            clear(static_cast<SectionBox>(b));
    clear(PEA_EPC_CB);
    clear(EnergyRatingNoticeCB);
}

// A null building or a multiple dwelling matches neither cast and so stays non-compliant. The two
// dwelling types report differently: SAP 9.70 gives a bool, while SAP 2005 gives a text that is
// empty when the dwelling complies.
void SectionsToPrint::adjustToBuilding(const TBuilding* Building) {
    const auto* sap2005 = dynamic_cast<const TSAP_V98_Dwelling*>(Building);
    bool compliant = false;
    if (const auto* sap970 = dynamic_cast<const TDwelling*>(Building))
        compliant = sap970->getOverallCompliance();
    else if (sap2005 != nullptr)
        compliant = sap2005->getOverallCompliance().isEmpty();

    // Ticks are removed but not put back: after a failing building, a compliant one enables the
    // box again but leaves it unticked.
    if (!compliant) {
        if (sap2005 == nullptr)
            box(PartLComplianceCB).Checked = false;
        box(CertificateCB).Checked = false;
    }
    PartLComplianceHint = !compliant;
    CertificateHint = !compliant;
    box(PartLComplianceCB).Enabled = compliant;
    box(CertificateCB).Enabled = compliant;
    // Must come after the general assignments, which it overrides. For a failing SAP 2005 dwelling
    // the Part L box therefore keeps its tick, stays enabled and shows no hint, while the summary
    // box is cleared, disabled and hinted.
    if (sap2005 != nullptr) {
        PartLComplianceHint = false;
        box(PartLComplianceCB).Enabled = true;
    }
}

// Looks at ticks alone, so a ticked box that is disabled or hidden still satisfies it. With only
// OmitCostRatingCB ticked the message is returned.
QStringList SectionsToPrint::validateForOk() const {
    for (const SectionBox b : sectionBoxes)
        if (checked(b))
            return {};
    return {QStringLiteral("Please select the sections you want to print.")};
}
