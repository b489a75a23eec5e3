// The main window's EPC commands: the lodgement, the EPC pages, the XML exports, a report
// reference number by hand, the summary label and the EPC request management window.
#include "app/TCalvixMainForm.h"
#include "app/commands/epc/EpcLodgement.h"
#include "app/commands/epc/XmlExportFiles.h"
#include "app/commands/print/PrintCommandServices.h"
#include "app/commands/print/ReportPdfNames.h"
#include "app/settings/SettingsFile.h"
#include "core/CoreGlobals.h"
#include "core/files/FileOpener.h"
#include "core/seams/UserInteraction.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcData.h"
#include "epc/content/EpcDataV98.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "epc/lodgement/ProjectInformationCheck.h"
#include "epc/lodgement/ReportReferenceNumber.h"
#include "epc/xml/HqmRegistrationXml.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

namespace {

// The folder of the exports written without asking: beside the project file, or the user data
// folder for a project never saved.
QString ExportFolder() {
    return PdfOutputFolder(GlobalProject().ProjectFileName, gCore.GlobalUserDataFolder);
}

// Lets a label's click run a command.
class LabelClick final : public QObject {
public:
    // The label becomes the QObject parent, so it deletes the filter together with itself; the
    // caller can create one with new and keep no pointer.
    LabelClick(QLabel& Label, std::function<void()> Command)
        : QObject(&Label), m_command(std::move(Command)) {
        Label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // The command runs on the release of whichever mouse button was pressed, since the button
        // is not looked at.
        if (Event->type() == QEvent::MouseButtonRelease)
            m_command();
        // The base class returns false, so the label still receives the event after the command
        // has run.
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> m_command;
};

// The selected SAP 2009/2012 dwelling, found with the messages suppressed.
TSAP_V99_Dwelling* QuietlySelectedV99Dwelling() {
    // The guard covers the lookup alone. With its messages silenced, a missing selection reaches
    // the caller as a null pointer, and the caller decides what to say about it.
    const SuppressMessagesGuard quiet;
    return SelectedV99Dwelling(0);
}

LodgementAssessor ProgramAssessor() {
    return {gEpc.AssessorCompanyEmail, gEpc.AssessorAccrediationNumber};
}

// The report reference number of the dwelling made by hand (the export's "Include RRN" and
// "Make RRN"); the generator's refusal is shown and gives none.
QString MakeRrn(const TSAP_V99_Dwelling& Dwelling) {
    const GenerateRRNResult made =
        TGenerateRRN::GenerateRRN(Dwelling.UPRN, Dwelling.ApplicationDate.date(), 3);
    // An empty string is the sign of failure for both callers: the export stops and the manual
    // command leaves the clipboard alone. The reason has already been shown here, so they add no
    // message.
    if (!made.ok()) {
        ShowError(made.Error->Message);
        return {};
    }
    return made.Rrn;
}

// The steps the XML and HQM exports of the selected dwelling share up to the document: the
// refusals, the project information, the options and the worksheet run. The dwelling, or none
// when the export ends.
TSAP_V99_Dwelling* PrepareSelectedExport(EpcLodgementServices& Services) {
    // The order matters: the refusals that need no answer from the user come before the options
    // dialog, and the dwelling is changed only after the dialog has closed with OK. Each refusal
    // before that point leaves its RRN and results as they were.
    TSAP_V99_Dwelling* dwelling = QuietlySelectedV99Dwelling();
    if (!dwelling) {
        ShowError(QStringLiteral("Error finding dwelling"));
        return nullptr;
    }
    if (const QString refusal = OrientationRefusal(*dwelling); !refusal.isEmpty()) {
        ShowWarning(refusal);
        return nullptr;
    }
    // The list is global and one entry is enough to stop the export.
    if (gSapLookups.GlobalAnomalyList.count() > 0) {
        ShowWarning(AnomalyRefusal());
        return nullptr;
    }
    LoadXMLRelatedPartyDisclosure();
    if (!CheckEPCProjectInformation(dwelling, false, true))
        return nullptr;
    if (!Services.RunXmlExportOptions())
        return nullptr;
    // The option is read after the dialog because the dialog sets it. The RRN is stored in the
    // dwelling before the document is generated and stays there after the export; a refused RRN
    // ends the export before the recalculation.
    if (gEpc.IncludeRRN) {
        const QString rrn = MakeRrn(*dwelling);
        if (rrn.isEmpty())
            return nullptr;
        dwelling->EPCReferenceNumber = rrn;
    }
    // The flag is switched off outright rather than put back to an earlier value, so the
    // recalculation starts with messages enabled.
    gCore.GlobalSuppressMessages = false;
    dwelling->NeedsRecalc = true;
    dwelling->RecalcV99(false, false, false, false, false, false, 0);
    return dwelling;
}

// Writes the export document of Dwelling beside the project and opens its folder.
void WriteSelectedExport(const TSAP_V99_Dwelling& Dwelling, const LodgementXmlResult& Xml,
                         bool AsWritten) {
    // A failed generation stops here, before a path is formed, so no file is created for it.
    if (!Xml.ok()) {
        ShowError(Xml.Error);
        return;
    }
    const QString path = InFolder(ExportFolder(), XmlExportFileName(Dwelling.BuildingDescription));
    // The writer reports by text: an empty string means the file was written, and anything else is
    // shown and keeps the folder from opening.
    if (const QString error = WriteXmlExportFile(path, Xml.Document, AsWritten); !error.isEmpty()) {
        ShowError(error);
        return;
    }
    // absolutePath gives the directory without the file name, so for /jobs/oak/plot1.xml the
    // desktop opens /jobs/oak.
    OpenFileWithDesktop(QFileInfo(path).absolutePath());
}

} // namespace

// Must run once for a form: a second call would connect the lambdas again, and one click would
// then run their commands twice.
void TCalvixMainForm::ConnectEpcCommands() {
    using F = TCalvixMainForm;
    const MenuItems& main = MenuBarItems(MenuBars::MainMenu);
    // Handlers that take an argument are connected through a lambda that supplies it, and their
    // actions are enabled by hand. Here the argument is the schema, so two menu items share one
    // lodgement handler.
    connect(main.action("LodgeEPC1"), &QAction::triggered, this,
            [this] { V15RequestEPCforthisDwelling2Click(LodgementItem::Schema17); });
    main.action("LodgeEPC1")->setEnabled(true);
    connect(main.action("RequestV15EPC1"), &QAction::triggered, this,
            [this] { V15RequestEPCforthisDwelling2Click(LodgementItem::Schema15); });
    main.action("RequestV15EPC1")->setEnabled(true);
    Connect(main.action("RequestV14EPC1"), &F::RequestEPCforthisDwelling1Click);
    Connect(main.action("EPCRequestManagement1"), &F::EPCRequestManagment2Click);
    Connect(main.action("ExportSelectedXML1"), &F::ExportXMLClick);
    Connect(main.action("ExportAllXML1"), &F::ExportalltoExcell1Click);
    Connect(main.action("ExportSelectedHQM1"), &F::ExportselectedtoHQM1Click);
    Connect(main.action("ExportSAPSummaries1"), &F::ExporttoExcel1Click);
    Connect(main.action("ExportCondensation1"), &F::ExportCondensationtoExcel1Click);
    connect(SapToClipboard, &QAction::triggered, this, [this] { SapToClipboardClick(false); });
    SapToClipboard->setEnabled(true);
    connect(DERtoclipboard1, &QAction::triggered, this, [this] { SapToClipboardClick(true); });
    DERtoclipboard1->setEnabled(true);
    // Both menus carry actions of the same names and lead to the same handlers, so a name missing
    // from either one would matter here.
    for (const MenuBars bar : {MenuBars::SAPMainMenu, MenuBars::rdSAPMenu}) {
        Connect(MenuBarItems(bar).action("ExportXML1"), &F::ExportXMLClick);
        Connect(MenuBarItems(bar).action("ExportChecklistRTF1"), &F::ExportChecklisttoRTF1Click);
        Connect(MenuBarItems(bar).action("MakeRRN1"), &F::MakeRRN1Click);
    }
    for (const SpeedBars bar : {SpeedBars::SAPSpeedBar, SpeedBars::rdSAPSpeedBar})
        Connect(SpeedBarItems(bar).action("EPCBT"), &F::zEPCBTClick);
    new LabelClick(*SummaryST, [this] { SummarySTClick(); });
}

void TCalvixMainForm::V15RequestEPCforthisDwelling2Click(LodgementItem Item) {
    ShowInstallationFlavourNotice();
    TSAP_V99_Dwelling* dwelling = QuietlySelectedV99Dwelling();
    // Services set on the form take precedence over the program's own; this is how tests put in a
    // fake register.
    EpcLodgementServices& services = m_epcServices ? *m_epcServices : ProgramEpcLodgementServices();
    // The dwelling may be null, which LodgeEpc refuses. The check state and the settings are taken
    // at the click and handed over as arguments.
    LodgeEpc(dwelling, Item, LodgementCheckState::FromProgramState(),
             LodgementSettings::FromProgramState(), services);
}

void TCalvixMainForm::RequestEPCforthisDwelling1Click() {
    ShowInstallationFlavourNotice();
    // The inner block ends the message suppression before the request starts, so it applies to the
    // lookup only.
    TSAP_V98_Dwelling* dwelling = nullptr;
    {
        const SuppressMessagesGuard quiet;
        dwelling = SelectedV98Dwelling(0);
    }
    EpcLodgementServices& services = m_epcServices ? *m_epcServices : ProgramEpcLodgementServices();
    RequestSchema14Epc(dwelling, LodgementCheckState::FromProgramState(),
                       LodgementSettings::FromProgramState(), services);
}

void TCalvixMainForm::EPCRequestManagment2Click() {
    ShowInstallationFlavourNotice();
    (m_epcServices ? *m_epcServices : ProgramEpcLodgementServices()).ShowEpcManagement();
}

void TCalvixMainForm::zEPCBTClick() {
    TSAP_V98_Dwelling* dwelling = nullptr;
    {
        const SuppressMessagesGuard quiet;
        dwelling = SelectedSAPDwelling(0);
    }
    if (!dwelling || !dwelling->SAP_981)
        return;
    LoadXMLRelatedPartyDisclosure();
    if (!CheckEPCProjectInformation(dwelling, false, false))
        return;
    const int version = dwelling->getSAPVersion();
    // The version picks the filler: 981 takes the first, 990 and 991 the second, and from 992 on
    // neither runs. The order of the tests lets the second one leave out the lower bound.
    if (version < 990)
        FillEPCDataV98(*dwelling);
    else if (version < 992)
        FillEPCData(*dwelling->asSap2012Dwelling(), false);
    // The sections are shared global state, so every box is cleared first; otherwise choices left
    // by an earlier print would join the two set below. The new choice remains after the command.
    SectionsToPrint& sections = gSapReport.Sections;
    for (int box = 0; box < SectionBoxCount; ++box)
        sections.setChecked(static_cast<SectionBox>(box), false);
    sections.setChecked(SectionBox::EnergyRatingNoticeCB, true);
    sections.setChecked(SectionBox::FullEnergyReportCB, true);
    gSapReport.PrintPageCount = -1;
    ReportRun run;
    run.Kind = KivoProducts::id_CalvixSAPV98;
    run.Project = &GlobalProject();
    // Printing follows only when the preview returns true, with the same run.
    if (PrintServices().RunPreview(run))
        PrintRunOnPrinter(run);
}

void TCalvixMainForm::ExportXMLClick() {
    EpcLodgementServices& services = m_epcServices ? *m_epcServices : ProgramEpcLodgementServices();
    TSAP_V99_Dwelling* dwelling = PrepareSelectedExport(services);
    if (!dwelling)
        return;
    const LodgementXmlResult xml = GenerateXML17(*dwelling, !gEpc.IncludeRRN, ProgramAssessor());
    // A Scottish document is written as generated; for other countries the writer is told it need
    // not be.
    WriteSelectedExport(*dwelling, xml, dwelling->Country == Countries::id_Scotland);
}

void TCalvixMainForm::ExportselectedtoHQM1Click() {
    EpcLodgementServices& services = m_epcServices ? *m_epcServices : ProgramEpcLodgementServices();
    TSAP_V99_Dwelling* dwelling = PrepareSelectedExport(services);
    if (!dwelling)
        return;
    WriteSelectedExport(*dwelling, GenerateHQMXML(*dwelling), false);
}

void TCalvixMainForm::ExportalltoExcell1Click() {
    EpcLodgementServices& services = m_epcServices ? *m_epcServices : ProgramEpcLodgementServices();
    LoadXMLRelatedPartyDisclosure();
    TSAP_V98_Dwelling* selected = nullptr;
    {
        const SuppressMessagesGuard quiet;
        selected = SelectedSAPDwelling(0);
    }
    // The check is made once, with the selected dwelling, although the export goes through all the
    // project's buildings.
    if (!CheckEPCProjectInformation(selected, false, false))
        return;
    if (!services.RunXmlExportOptions())
        return;
    XmlExportRun run;
    {
        // Messages stay suppressed for the whole batch, so that one dwelling's message does not
        // interrupt the rest; problems are collected in run and shown afterwards.
        const SuppressMessagesGuard quiet;
        run = ExportAllDwellingsXml(
            *GlobalProject().Buildings, ExportFolder(), [](TSAP_V99_Dwelling& Dwelling) {
                // The worksheet run comes first because the document is generated from the
                // dwelling's results.
                Dwelling.RecalcV99(false, false, false, false, false, false, 0);
                return GenerateXML17(Dwelling, !gEpc.IncludeRRN, ProgramAssessor());
            });
    }
    // Cleared after the block, so that the guard's end cannot undo it.
    gCore.GlobalSuppressMessages = false;
    // The three results are handled independently: a run with an error or skipped dwellings still
    // opens the folder if at least one file was written.
    if (!run.Error.isEmpty())
        ShowWarning(run.Error);
    if (!run.Skipped.isEmpty())
        ShowWarning(QStringLiteral("No XML was written for:\n") +
                    run.Skipped.join(QLatin1Char('\n')));
    if (!run.Written.isEmpty())
        OpenFileWithDesktop(QFileInfo(run.Written.last()).absolutePath());
}

void TCalvixMainForm::MakeRRN1Click() {
    // No guard here, unlike the exports, so messages from the lookup can appear; the command
    // itself adds none when there is no dwelling.
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (!dwelling)
        return;
    const QString rrn = MakeRrn(*dwelling);
    if (rrn.isEmpty())
        return;
    // The RRN goes to the clipboard only. Unlike the export, the command does not store it in the
    // dwelling.
    QApplication::clipboard()->setText(rrn);
    ShowInformation(QStringLiteral("RRN %1 has been copied to the clipboard.").arg(rrn));
}

void TCalvixMainForm::SummarySTClick() {
    const QString text = SummaryST->text();
    QApplication::clipboard()->setText(text);
    ShowInformation(QStringLiteral("Copied to clipboard - \"") + text + QLatin1Char('"'));
}
