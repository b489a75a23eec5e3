/*
 * Decides which boxes of the SAP sections dialog are shown, enabled and ticked, and what two of
 * them are called. The selected building is first reduced to a small case, and the set-up then
 * depends on that case, the output and the last report's boxes. The boxes persist between reports,
 * so a state that one kind of dwelling sets has to be undone for the next. The order of the steps
 * matters, as later ones override earlier ones.
 */
#include "app/commands/print/SapSectionsSetup.h"

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/TBuilding.h"

namespace {

using enum SectionBox;

// The ampersand makes the letter after it the keyboard shortcut of the box.
const QString RegulationsChecklist = QStringLiteral("Regulations Check&list");
const QString SummerOverheating = QStringLiteral("Summer Overheating");

void showBox(SectionsToPrint& S, SectionBox Box, bool Visible) {
    S.box(Box).Visible = Visible;
    // A box that is not shown prints nothing.
    if (!Visible)
        S.box(Box).Checked = false;
}

// Enabling does not bring a tick back: a box that was disabled and enabled again stays unticked
// until someone ticks it.
void enableBox(SectionsToPrint& S, SectionBox Box, bool Enabled) {
    S.box(Box).Enabled = Enabled;
    if (!Enabled)
        S.box(Box).Checked = false;
}

bool inCountries(Countries Country, std::initializer_list<Countries> Countries) {
    for (const auto c : Countries)
        if (c == Country)
            return true;
    return false;
}

QString defaultBoxCaption(SectionBox Box) {
    return QString::fromUtf8(SectionBoxTexts(Box).Caption);
}

} // namespace

// Starts as a SAP 9.70 case and changes when the building turns out to be a later dwelling. The
// validity stays empty otherwise, which differs from false: empty leaves the boxes alone, false
// disables them.
SapSectionsCase SapSectionsCaseOf(TBuilding* Selected) {
    SapSectionsCase c;
    c.Sap970 = true;
    if (!Selected)
        return c;
    c.Country = Selected->Country;
    c.Sap981 = Selected->SAP_981;
    if (const TSAP_V98_Dwelling* dwelling = Selected->asSap2005Dwelling()) {
        c.Sap970 = false;
        c.ValidForBuildingRegulations = dwelling->isValidForBuildingRegulations();
    }
    return c;
}

SapSectionsSetup SetUpSapSections(SectionsToPrint Current, const SapSectionsCase& Case,
                                  SapReportOutput Output) {
    // Current is a copy, so the caller's stored boxes stay unchanged if the dialog is cancelled.
    SectionsToPrint& s = Current;
    const bool pdf = Output == SapReportOutput::Pdf;
    s.box(PartLcheckCB).Visible = true;
    s.box(PartLcheckCB).Enabled = true;
    s.box(PrintRegsWorkSheetCB).Enabled = true;
    showBox(s, PriceCB, false);
    // An unknown validity skips this step. For an invalid dwelling both boxes are disabled and
    // lose their ticks.
    if (Case.ValidForBuildingRegulations) {
        const bool valid = *Case.ValidForBuildingRegulations;
        enableBox(s, PrintTERCB, valid);
        enableBox(s, PartLcheckCB, valid);
    }
    SapSectionsSetup setup;
    if (!Case.Sap970) {
        const Countries country = Case.Country;
        const bool scotland = country == Countries::id_Scotland;
        setup.PartLcheckCaption = RegulationsChecklist;
        setup.PartLComplianceCaption = SummerOverheating;
        // A SAP 9.70 report before this one left its input data and assessment boxes disabled.
        s.box(InputDataCB).Enabled = true;
        s.box(PEA_EPC_CB).Enabled = true;
        for (const SectionBox box : {OmitCostRatingCB, FullEnergyReportCB, ApprovedOrganisationCB})
            showBox(s, box, scotland);
        // A PDF offers the Part L check of a dwelling not valid for Building Regulations, unticked.
        if (pdf)
            s.box(PartLcheckCB).Enabled = true;
        // Must follow the step above, which can enable the Part L box again. For an invalid
        // Northern Irish dwelling this box is therefore offered for a PDF and hidden for a print.
        showBox(s, KeyFeaturersOnlyCB,
                country == Countries::id_NortherIreland && s.box(PartLcheckCB).Enabled);
        using enum Countries;
        s.box(EnergyRatingNoticeCB).Visible =
            inCountries(country, {id_England, id_Scotland, id_NortherIreland, id_Wales});
        s.box(zAssessmentOfZeroCarbonHomeCB).Visible =
            inCountries(country, {id_England, id_Scotland, id_Wales});
        s.box(PEA_EPC_CB).Visible = inCountries(country, {id_England, id_Wales});
        if (!pdf) {
            // For a print the dwelling's flag replaces the country's choice made above. An English
            // dwelling without the flag has this box in a PDF but not in a print.
            showBox(s, EnergyRatingNoticeCB, Case.Sap981);
            showBox(s, FEEWorksheetCB, !scotland);
            showBox(s, TER_FEE_WorksheetCB, !scotland);
        }
    } else {
        setup.PartLcheckCaption = defaultBoxCaption(PartLcheckCB);
        setup.PartLComplianceCaption = defaultBoxCaption(PartLComplianceCB);
        enableBox(s, InputDataCB, false);
        enableBox(s, PrintTERCB, false);
        enableBox(s, PrintRegsWorkSheetCB, false);
        for (const SectionBox box :
             {KeyFeaturersOnlyCB, EnergyRatingNoticeCB, zAssessmentOfZeroCarbonHomeCB})
            s.box(box).Visible = false;
        for (const SectionBox box : {OmitCostRatingCB, FullEnergyReportCB, ApprovedOrganisationCB})
            showBox(s, box, false);
        // The disabled state stays in the stored boxes after this report, which is why the other
        // branch enables the box again.
        if (pdf)
            enableBox(s, PEA_EPC_CB, false);
    }
    setup.Sections = s;
    return setup;
}

SapSectionsSetup SetUpBatchSapSections(SectionsToPrint Current) {
    SectionsToPrint& s = Current;
    // The batch covers many dwellings, so no country or validity is looked at. Ticks other than
    // the Part L one stay as the last report left them.
    s.box(PrintTERCB).Enabled = true;
    s.box(PartLcheckCB).Enabled = true;
    s.box(PartLcheckCB).Checked = true;
    for (const SectionBox box :
         {OmitCostRatingCB, FullEnergyReportCB, ApprovedOrganisationCB, KeyFeaturersOnlyCB,
          EnergyRatingNoticeCB, zAssessmentOfZeroCarbonHomeCB, PEA_EPC_CB})
        s.box(box).Visible = true;
    return {s, RegulationsChecklist, SummerOverheating};
}
