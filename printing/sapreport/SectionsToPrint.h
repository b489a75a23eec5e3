#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class TBuilding;

// The boxes of the "Sections To Print" choice, in the order the choice lists them.
enum class SectionBox : std::uint8_t {
    zSAPWorksheetCB,
    PartLcheckCB,
    PartLComplianceCB,
    CertificateCB,
    PriceCB,
    PrintTERCB,
    PrintRegsWorkSheetCB,
    InputDataCB,
    KeyFeaturersOnlyCB,
    EnergyRatingNoticeCB,
    zForCB,
    OmitCostRatingCB,
    PEA_EPC_CB,
    zAssessmentOfZeroCarbonHomeCB,
    FullEnergyReportCB,
    ApprovedOrganisationCB,
    FEEWorksheetCB,
    CodeForSustainableHomesCB,
    StandardCaseWorksheetCB,
    HtbValuesCB,
    TER_FEE_WorksheetCB,
    HeatDemandWorksheetCB,
    EPCCostsCB,
    SAPWorksheetImprovedDwellingCB,
};
inline constexpr int SectionBoxCount = 24;

// One box: whether it is ticked, and whether it may be changed and is shown.
struct SectionBoxState {
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;

    bool operator==(const SectionBoxState&) const = default;
};

// The name and caption of a box ("zSAPWorksheetCB", "SAP &Worksheet").
struct SectionBoxText {
    const char* Name;
    const char* Caption;
};
const SectionBoxText& SectionBoxTexts(SectionBox Box);

// The sections and options a SAP report prints: one state per box, read by the section
// dispatchers and the certificate pages while a report is drawn, edited by the sections-to-print
// dialog (which shows the boxes and keeps no state of its own). The states persist from one
// print to the next.
struct SectionsToPrint {
    std::array<SectionBoxState, SectionBoxCount> Boxes{};

    SectionBoxState& box(SectionBox Box) { return Boxes[static_cast<int>(Box)]; }
    const SectionBoxState& box(SectionBox Box) const { return Boxes[static_cast<int>(Box)]; }
    bool checked(SectionBox Box) const { return box(Box).Checked; }
    // Ticks or clears the box. Ticking "Predicted Energy Assessment" clears "Energy Performance
    // Certificate" and the other way round: the two certificate kinds are never both ticked.
    void setChecked(SectionBox Box, bool Checked);

    // "Check All": ticks every box but the two certificate kinds, each only when enabled and
    // visible.
    void checkAll();
    // "Uncheck All": clears the same boxes, then "Predicted Energy Assessment" and "Energy
    // Performance Certificate", each only when enabled and visible.
    void uncheckAll();
    // Adjusts the compliance boxes to the building about to be printed (none: not compliant).
    // For a SAP 2005 or later dwelling that fails the requirements only the summary box is
    // cleared and disabled; for a SAP 9.70 dwelling that fails them, a multiple dwelling or none,
    // the Part L compliance box as well. Compliant: both are enabled.
    void adjustToBuilding(const TBuilding* Building);
    // Whether a disabled compliance box shows its hint ("This building does not comply with the
    // requirements."); set by adjustToBuilding.
    bool PartLComplianceHint = false;
    bool CertificateHint = false;

    // The messages that refuse an OK: "Please select the sections you want to print." when none
    // of the nineteen section boxes is ticked (the options do not count); empty otherwise.
    QStringList validateForOk() const;

    bool operator==(const SectionsToPrint&) const = default;
};

// The hint of a compliance box that cannot be ticked.
QString NotCompliantHint();
