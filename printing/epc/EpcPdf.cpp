/*
 * Makes the certificate PDF and the input-data PDF of the dwelling selected in the project tree.
 * PrintEPCToPDF and PrintInputDataToPDF check the selection and return a failed result with a
 * reason when it doesn't fit; otherwise both go through one helper that narrows the global report
 * state to one section, runs the report and puts the state back. The printer object registered in
 * gEpc offers the same two calls to the lodgement documents as plain yes or no answers.
 */
#include "printing/epc/EpcPdf.h"

#include "epc/EpcSettings.h"
#include "epc/xml/LodgementPdfs.h"
#include "printing/epc/EpcPageSequence.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"

#include <memory>

namespace {

// Puts the sections to print and the lodgement flag back when it goes out of scope.
class ReportChoiceRestore {
public:
    ReportChoiceRestore()
        : m_sections(gSapReport.Sections),
          m_forLodgement(gSapReport.PrintForXMLLandmarkSubmission) {}
    // printSectionToPdf's guard gets here only after RunReportToPdf has returned or thrown, so the
    // run itself still sees the narrowed choice.
    ~ReportChoiceRestore() {
        gSapReport.Sections = m_sections;
        gSapReport.PrintForXMLLandmarkSubmission = m_forLodgement;
    }
    ReportChoiceRestore(const ReportChoiceRestore&) = delete;
    ReportChoiceRestore& operator=(const ReportChoiceRestore&) = delete;

private:
    SectionsToPrint m_sections;
    bool m_forLodgement;
};

ReportRunResult failure(const QString& Text) {
    return {false, false, Text, 0};
}

// The selected dwelling's report with Box the only section ticked, into the file; the lodgement
// flag is set meanwhile when asked.
ReportRunResult printSectionToPdf(const QString& FileName, SectionBox Box, bool ForLodgement) {
    const ReportChoiceRestore restore;
    // The flag is only raised here: a certificate run leaves it at whatever value it had before.
    if (ForLodgement)
        gSapReport.PrintForXMLLandmarkSubmission = true;
    for (SectionBoxState& state : gSapReport.Sections.Boxes)
        state.Checked = false;
    gSapReport.Sections.setChecked(Box, true);
    ReportRun run;
    run.Kind = KivoProducts::id_CalvixSAPV98;
    return RunReportToPdf(FileName, run);
}

class ReportLodgementPdfPrinter final : public LodgementPdfPrinter {
public:
    bool PrintEPCToPDF(TSAP_V98_Dwelling& Dwelling, const QString& FileName) override {
        // The leading :: picks the free function; without it the lookup would stop at this class's
        // two-argument member.
        return selected(Dwelling) && ::PrintEPCToPDF(FileName).Ok;
    }
    bool PrintInputDataToPDF(TSAP_V98_Dwelling& Dwelling, const QString& FileName) override {
        return selected(Dwelling) && ::PrintInputDataToPDF(FileName).Ok;
    }

private:
    // The reports print the tree's selection: a document of another dwelling would carry the
    // wrong dwelling's pages.
    static bool selected(const TSAP_V98_Dwelling& Dwelling) {
        // Compares addresses, so an equal copy of the selected dwelling is refused, and so is
        // every dwelling when nothing is selected.
        return SelectedSAPDwelling(0) == &Dwelling;
    }
};

} // namespace

ReportRunResult PrintEPCToPDF(const QString& FileName) {
    const TSAP_V98_Dwelling* dwelling = SelectedSAPDwelling(0);
    if (dwelling == nullptr)
        return failure(QStringLiteral("No SAP 2005 or SAP 2009/2012 dwelling is selected."));
    if (!CountryHasCertificate(dwelling->Country))
        return failure(QStringLiteral(
            "There is no Energy Performance Certificate for this dwelling's country."));
    return printSectionToPdf(FileName, SectionBox::EnergyRatingNoticeCB, false);
}

ReportRunResult PrintInputDataToPDF(const QString& FileName) {
    if (SelectedSAPDwelling(0) == nullptr)
        return failure(QStringLiteral("No SAP 2005 or SAP 2009/2012 dwelling is selected."));
    return printSectionToPdf(FileName, SectionBox::InputDataCB, true);
}

void RegisterLodgementPdfPrinter() {
    gEpc.PdfPrinter = std::make_shared<ReportLodgementPdfPrinter>();
}
