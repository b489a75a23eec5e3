#include "app/commands/epc/EpcLodgement.h"

#include "app/commands/epc/TEpcPreviewForm.h"
#include "app/settings/ShellGlobals.h"
#include "core/seams/Clock.h"
#include "core/seams/UserInteraction.h"
#include "epc/EpcSettings.h"
#include "epc/content/EpcData.h"
#include "epc/content/EpcDataV98.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "epc/lodgement/ProjectArchive.h"
#include "epc/lodgement/ProjectInformationCheck.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"
#include "epc/lodgement/database/LodgementRows.h"
#include "epc/xml/LodgementPdfs.h"
#include "epc/xml/Schema14Xml.h"
#include "epc/xml/Schema15Xml.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapProgramUtilities.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/lodgement/TEPCManagmentForm.h"
#include "sapui/lodgement/TExportXMLOptionsDlg.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kDatabaseTitle = QStringLiteral("EPC Database");
const QString kSubmissionTitle = QStringLiteral("XML Submission");

// Gives a dwelling its RRN back unless kept.
class RrnRestorer {
public:
    explicit RrnRestorer(TSAP_V98_Dwelling& Dwelling)
        : m_dwelling(Dwelling), m_rrn(Dwelling.EPCReferenceNumber) {}
    RrnRestorer(const RrnRestorer&) = delete;
    RrnRestorer& operator=(const RrnRestorer&) = delete;
    ~RrnRestorer() {
        if (!m_kept)
            m_dwelling.EPCReferenceNumber = m_rrn;
    }
    void keep() { m_kept = true; }

private:
    TSAP_V98_Dwelling& m_dwelling;
    QString m_rrn;
    bool m_kept = false;
};

struct ProgressWindowCloser {
    ProgressWindowCloser() = default;
    ProgressWindowCloser(const ProgressWindowCloser&) = delete;
    ProgressWindowCloser& operator=(const ProgressWindowCloser&) = delete;
    ~ProgressWindowCloser() { CloseProgressWithMemory(); }
};

void Step(const QString& Title, const QString& Text, bool First = false) {
    ShowProgressWithMemory(Title, Text, First);
}

void Say(MessageKind Kind, const QString& Text) {
    MessageRequest request;
    request.kind = Kind;
    request.text = Text;
    ShowMessage(request);
}

void Plain(const QString& Text) {
    Say(MessageKind::Plain, Text);
}

void Information(const QString& Text) {
    ShowInformation(Text);
}

// Removes the row of a request that will not be sent (no RRN); a failure to remove it is shown,
// since the row then stays at status 1 without an RRN for the management window.
void DeleteRequestRow(TTableContForm& Database, qint64 EpcId) {
    Step(kDatabaseTitle, QStringLiteral("Deleting record...."));
    const EpcDatabaseResult deleted = Database.deleteRow(EpcId);
    if (!deleted.ok() && deleted.Problem != EpcDatabaseProblem::NoRow)
        ShowError(deleted.Error);
}

// Ends a request whose row was added and that goes no further: the row removed and the progress
// closed.
LodgementRun Dropped(TTableContForm& Database, LodgementRun Run, LodgementOutcome Outcome) {
    DeleteRequestRow(Database, Run.EpcId);
    CloseProgressWithMemory();
    Run.Outcome = Outcome;
    return Run;
}
// The same, then the message of why.
LodgementRun Dropped(TTableContForm& Database, LodgementRun Run, LodgementOutcome Outcome,
                     const QString& Text, MessageKind Kind = MessageKind::Error) {
    Run = Dropped(Database, std::move(Run), Outcome);
    Say(Kind, Text);
    return Run;
}

// Shows why a request does not go ahead, when its check has something to say.
void ShowCheckRefusal(const LodgementCheckResult& Check) {
    if (!Check.Message.isEmpty())
        Say(Check.Kind, Check.Message);
}

// The outcome message of a post's reply (step 22), and the outcome.
LodgementOutcome ShowReply(const ServiceResult& Reply, const QString& Rrn) {
    CloseProgressWithMemory();
    if (!Reply.Replied) {
        ShowWarning(
            QStringLiteral("No reply came from the lodgement service (%1). Your EPC request "
                           "is kept with its RRN %2: request the EPC for this dwelling "
                           "again to finish this same request.")
                .arg(Reply.ErrorText, Rrn));
        return LodgementOutcome::NoReply;
    }
    if (ServiceResponseOK(Reply.StatusCode)) {
        Information(QStringLiteral("Your EPC has been submitted to Ostrel successfully. You can "
                                   "track it\u2019s progress from the EPC Manager."));
        return LodgementOutcome::Lodged;
    }
    Plain(QStringLiteral("Upload to Ostrel failed - Code was %1 Messsage was %2")
              .arg(Reply.StatusCode)
              .arg(Reply.ErrorText));
    return LodgementOutcome::Rejected;
}

// A request of this dwelling left without a reply: the row of its RRN at status 1 with its
// document. 0 when there is none.
qint64 UnansweredRequestOf(TTableContForm& Database, const TSAP_V98_Dwelling& Dwelling) {
    const QString rrn = Dwelling.EPCReferenceNumber.trimmed();
    if (rrn.isEmpty() || rrn == kZeroRrn)
        return 0;
    const qint64 id = Database.findRowByRrn(rrn);
    if (id == 0)
        return 0;
    const EpcRowReadResult row = Database.readRow(id);
    if (!row.ok() || row.Row.Status != 1)
        return 0;
    const EpcDocumentResult document = Database.readDocument(id, EpcDocument::ReportXml);
    return document.ok() && !document.Bytes.isEmpty() ? id : 0;
}

LodgementRun Resume(TSAP_V98_Dwelling& Dwelling, qint64 EpcId, EpcLodgementServices& Services) {
    LodgementRun run;
    run.EpcId = EpcId;
    run.Resumed = true;
    Step(kSubmissionTitle, QStringLiteral("Uploading XML..."));
    const ResumeLodgementResult resumed =
        Services.Resume(Services.Database(), EpcId, Dwelling.Country);
    switch (resumed.Outcome) {
    case ResumeOutcome::AlreadyLodged:
        CloseProgressWithMemory();
        Information(QStringLiteral("Your EPC has been submitted to Ostrel successfully. You can "
                                   "track it\u2019s progress from the EPC Manager."));
        run.Outcome = LodgementOutcome::Lodged;
        break;
    case ResumeOutcome::PostedAgain:
        run.Outcome = ShowReply(resumed.Post, Dwelling.EPCReferenceNumber);
        break;
    case ResumeOutcome::NoAnswer:
        // The register could not be asked, or the post got no reply again: the row stays.
        CloseProgressWithMemory();
        ShowWarning(resumed.Error);
        run.Outcome = LodgementOutcome::NoReply;
        break;
    case ResumeOutcome::NotResumable:
    case ResumeOutcome::DatabaseFailed:
        CloseProgressWithMemory();
        ShowError(resumed.Error);
        run.Outcome = LodgementOutcome::DatabaseFailed;
        break;
    }
    return run;
}

// The RRN of the dwelling's request, made only for the program's own scheme, or the message
// that says why there is none.
struct RrnAttempt {
    QString Rrn;
    QString Message;
};

RrnAttempt MakeRequestRrn(const TSAP_V98_Dwelling& d, const LodgementSettings& Settings,
                          EpcLodgementServices& Services) {
    if (Settings.SchemeIndex != 1)
        return {{}, QStringLiteral("An error (%1) occured obtaining the RRN").arg(-1)};
    const GenerateRRNResult made = Services.GenerateRrn(d.UPRN, d.ApplicationDate.date());
    if (!made.ok())
        return {{}, made.Error->Message};
    const QString rrn = made.Rrn.trimmed();
    if (rrn.isEmpty())
        return {{}, QStringLiteral("An error (%1) occured obtaining the RRN").arg(0)};
    return {rrn, {}};
}

// Step 14, for both requests: the row at status 1 with the dwelling's EPC record (its static
// record set from the dynamic one, then read back from the row), and the disclosure of the
// project in both records. False when the run has ended here; its outcome is then in Run.
bool AddRequestRow(TTableContForm& Database, TSAP_V98_Dwelling& d,
                   const LodgementSettings& Settings, LodgementRun& Run) {
    EpcRequestStart start;
    start.UPRN = d.UPRN;
    start.DwellingNameWithinCXPProject = d.BuildingDescription;
    start.Kivo_CXPFileName = Settings.ProjectFileName;
    start.ApprovalCompanyID = Settings.SchemeIndex;
    d.StaticEPCRecord = d.DynamicEPCRecord;
    Step(kDatabaseTitle, QStringLiteral("Record added."));
    Step(kDatabaseTitle, QStringLiteral("Posting data..."));
    const EpcAppendResult appended = AppendEpcRequest(Database, start, d.StaticEPCRecord);
    if (!appended.ok()) {
        CloseProgressWithMemory();
        ShowError(appended.Error);
        Run.Outcome = LodgementOutcome::RowFailed;
        return false;
    }
    Run.EpcId = appended.EpcId;
    Step(kDatabaseTitle, QStringLiteral("Data posted."));
    d.StaticEPCRecord = EPCRecord{};
    if (const EpcDatabaseResult reloaded = Database.LoadEPCRecord(Run.EpcId, d.StaticEPCRecord);
        !reloaded.ok()) {
        Run = Dropped(Database, Run, LodgementOutcome::DatabaseFailed, reloaded.Error);
        return false;
    }
    d.StaticEPCRecord.EPCRecordAssessorCompanyRelatedPartDisclosure =
        d.ProjectAssessorCompanyRelatedPartDisclosure;
    d.DynamicEPCRecord.EPCRecordAssessorCompanyRelatedPartDisclosure =
        d.ProjectAssessorCompanyRelatedPartDisclosure;
    return true;
}

// Step 18, for both requests: the RRN in the dwelling, its records and the row. The dwelling now
// holds what the register will know it by: the project must be saved.
void TakeRrn(TSAP_V98_Dwelling& d, const QString& Rrn, RrnRestorer& Previous) {
    Previous.keep();
    d.EPCReferenceNumber = Rrn;
    d.StaticEPCRecord.EPCReferenceNumber = Rrn;
    d.DynamicEPCRecord.EPCReferenceNumber = Rrn;
    d.FileHasBeenSubmittedForEPC = true;
    GlobalProject().SetDirtyBit(true);
}

// Steps 20 to 22 of a request whose RRN is made and whose document is built: both stored in the
// row before anything is sent, the post, its reply recorded and shown, the management window.
LodgementRun StoreAndPost(TTableContForm& database, LodgementRun run, const QString& rrn,
                          const QByteArray& xml, Countries Country,
                          const LodgementSettings& Settings, EpcLodgementServices& Services) {
    // Step 20: the RRN and the document stored before anything is sent.
    Step(kSubmissionTitle, QStringLiteral("Saving final XML..."));
    const EpcDatabaseResult stored = StoreRrnAndDocument(database, run.EpcId, rrn, xml);
    if (!stored.ok())
        return Dropped(database, run, LodgementOutcome::DatabaseFailed, stored.Error);

    // Step 21: the post, the reply recorded.
    Step(kSubmissionTitle, QStringLiteral("Uploading XML..."));
    Step(kSubmissionTitle, QStringLiteral("Posting XML..."));
    QCoreApplication::processEvents();
    const ServiceResult reply = Services.Lodge(xml, Settings.Flavour, Country);
    Step(QStringLiteral("Updating database"),
         QStringLiteral("Result - ") + (reply.Replied && ServiceResponseOK(reply.StatusCode)
                                            ? QStringLiteral("True")
                                            : QStringLiteral("False")));
    const EpcDatabaseResult recorded = RecordLodgementReply(database, run.EpcId, reply);
    Step(QStringLiteral("Finsihed"), QStringLiteral("All done."));

    // Step 22: the outcome.
    run.Outcome = ShowReply(reply, rrn);
    if (!recorded.ok()) {
        ShowError(recorded.Error);
        run.Outcome = LodgementOutcome::DatabaseFailed;
    }
    Services.ShowEpcManagement();
    return run;
}

// Step 13, the database, for both requests: opened with its progress texts, or a request of the
// dwelling whose post got no reply finished under its own row and RRN (never charged again).
// Null when the run has ended here; its outcome is then in Run.
TTableContForm* OpenDatabaseOrResume(TSAP_V98_Dwelling& Dwelling, EpcLodgementServices& Services,
                                     LodgementRun& Run) {
    const QString file = Services.DatabaseFile();
    WarnIfEPCDatabaseNearLimit(file);
    TTableContForm& database = Services.Database();
    Step(kDatabaseTitle, QStringLiteral("Connecting to EPC database..."), true);
    const EpcDatabaseResult opened = database.open(file);
    if (!opened.ok()) {
        CloseProgressWithMemory();
        ShowError(opened.Error);
        Run.Outcome = LodgementOutcome::RowFailed;
        return nullptr;
    }
    Step(kDatabaseTitle, QStringLiteral("Connected."));
    Step(kDatabaseTitle, QStringLiteral("Table opened."));
    if (const qint64 unanswered = UnansweredRequestOf(database, Dwelling)) {
        Run = Resume(Dwelling, unanswered, Services);
        Services.ShowEpcManagement();
        return nullptr;
    }
    return &database;
}

} // namespace

EpcLodgementServices::~EpcLodgementServices() = default;

TTableContForm& EpcLodgementServices::Database() {
    return LocalEpcDatabase();
}

QString EpcLodgementServices::DatabaseFile() {
    return EpcDatabaseFile(gShell.EPCDatabasePath, gEpc.GlobalInstallationFlavour);
}

bool EpcLodgementServices::CheckProjectInformation(TSAP_V98_Dwelling& Dwelling) {
    LoadXMLRelatedPartyDisclosure();
    return CheckEPCProjectInformation(&Dwelling, true, true);
}

void EpcLodgementServices::FillEpcData(TSAP_V99_Dwelling& Dwelling) {
    FillEPCData(Dwelling, false);
}

LodgementXmlResult EpcLodgementServices::BuildXml(TSAP_V99_Dwelling& Dwelling, LodgementItem Item) {
    if (Item == LodgementItem::Schema15)
        return GenerateXML15(Dwelling, gEpc.GlobalLandmarkXMLVersion,
                             gEpc.GlobalInstallationFlavour,
                             AccreditationSchemeIndex(gEpc.AssessorSchemeName), {});
    return GenerateXML17(Dwelling, false,
                         {gEpc.AssessorCompanyEmail, gEpc.AssessorAccrediationNumber});
}

bool EpcLodgementServices::PrintInputDataPdf(TSAP_V98_Dwelling& Dwelling, const QString& File) {
    return gEpc.PdfPrinter && gEpc.PdfPrinter->PrintInputDataToPDF(Dwelling, File);
}

GenerateRRNResult EpcLodgementServices::GenerateRrn(const QString& Uprn, const QDate& ReportDate) {
    return TGenerateRRN::GenerateRRN(Uprn, ReportDate, 3);
}

ServiceResult EpcLodgementServices::Lodge(const QByteArray& Xml, int Flavour, Countries Country) {
    return LodgeSAPReport(QString::fromUtf8(Xml), Flavour, Country);
}

ResumeLodgementResult EpcLodgementServices::Resume(TTableContForm& Database, qint64 EpcId,
                                                   Countries Country) {
    return ResumeLodgement(Database, EpcId, Country);
}

void EpcLodgementServices::ShowEpcManagement() {
    TEPCManagmentForm form(Database(), DatabaseFile());
    form.exec();
}

void EpcLodgementServices::FillEpcDataV98(TSAP_V98_Dwelling& Dwelling) {
    FillEPCDataV98(Dwelling);
}

LodgementXmlResult EpcLodgementServices::BuildXml14(TSAP_V98_Dwelling& Dwelling, int XmlVersion) {
    Schema14Request request = Schema14Request::ForLodgement();
    request.XmlVersion = XmlVersion;
    request.InstallationFlavour = gEpc.GlobalInstallationFlavour;
    request.SchemeIndex = AccreditationSchemeIndex(gEpc.AssessorSchemeName);
    return GenerateXML14(Dwelling, request);
}

bool EpcLodgementServices::PrintEpcPdf(TSAP_V98_Dwelling& Dwelling, const QString& File) {
    return gEpc.PdfPrinter && gEpc.PdfPrinter->PrintEPCToPDF(Dwelling, File);
}

bool EpcLodgementServices::ApproveDraftEpc(const QString& PdfFile) {
    TEpcPreviewForm form(PdfFile);
    return form.exec() == QDialog::Accepted;
}

bool EpcLodgementServices::RunXmlExportOptions() {
    TExportXMLOptionsDlg dialog;
    return RunXmlExportOptionsDialog(dialog) == QDialog::Accepted;
}

EpcLodgementServices& ProgramEpcLodgementServices() {
    static EpcLodgementServices services;
    return services;
}

LodgementSettings LodgementSettings::FromProgramState() {
    LodgementSettings settings;
    settings.Flavour = gEpc.GlobalInstallationFlavour;
    settings.SchemeIndex = AccreditationSchemeIndex(gEpc.AssessorSchemeName);
    settings.ProjectFileName = GlobalProject().ProjectFileName;
    return settings;
}

QByteArray ReformatLodgementXml(const QByteArray& Xml) {
    QXmlStreamReader reader(Xml);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    while (!reader.atEnd()) {
        reader.readNext();
        // Whitespace between elements is the writer's layout, made again here.
        if (reader.isWhitespace() || reader.tokenType() == QXmlStreamReader::DTD)
            continue;
        if (reader.tokenType() == QXmlStreamReader::StartDocument) {
            writer.writeStartDocument(QStringLiteral("1.0"));
            continue;
        }
        if (reader.tokenType() != QXmlStreamReader::Invalid)
            writer.writeCurrentToken(reader);
    }
    if (reader.hasError() || writer.hasError())
        return Xml;
    return out;
}

LodgementRun LodgeEpc(TSAP_V99_Dwelling* Dwelling, LodgementItem Item,
                      const LodgementCheckState& Checks, const LodgementSettings& Settings,
                      EpcLodgementServices& Services) {
    LodgementRun run;
    const LodgementCheckResult check = CheckLodgementRequest(Dwelling, Item, Checks);
    if (!check.Proceed) {
        ShowCheckRefusal(check);
        return run;
    }
    TSAP_V99_Dwelling& d = *Dwelling;
    if (!Services.CheckProjectInformation(d))
        return run;
    // The progress window goes on every way out.
    const ProgressWindowCloser closer;

    // Step 13: the database, or the unanswered request of this dwelling finished.
    TTableContForm* const opened = OpenDatabaseOrResume(d, Services, run);
    if (opened == nullptr)
        return run;
    TTableContForm& database = *opened;

    // Step 14: the row at status 1 with the EPC record. The dwelling's RRN until its request has
    // one of its own (a request that ends before gives the earlier one back).
    RrnRestorer previous(d);
    d.EPCReferenceNumber = kZeroRrn;
    if (d.getSAPVersion() < 992)
        Services.FillEpcData(d);
    if (!AddRequestRow(database, d, Settings, run))
        return run;

    // Step 15: the first build checks that a document can be made at all; its text is not kept.
    const LodgementXmlResult first = Services.BuildXml(d, Item);
    if (!first.ok())
        return Dropped(database, run, LodgementOutcome::NoRrn, first.Error);

    // Step 16: the input-data PDF in a private folder, gone on every way out.
    QTemporaryDir scratch;
    Step(kDatabaseTitle, QStringLiteral("Building input data PDF...."));
    if (scratch.isValid())
        Services.PrintInputDataPdf(d, scratch.filePath(QStringLiteral("InputData.PDF")));

    // Step 17: the RRN, made only for the program's own scheme.
    Step(kDatabaseTitle, QStringLiteral("Obtaining RRN..."));
    const RrnAttempt attempt = MakeRequestRrn(d, Settings, Services);
    const QString& rrn = attempt.Rrn;
    if (rrn.isEmpty())
        return Dropped(database, run, LodgementOutcome::NoRrn, attempt.Message, MessageKind::Plain);
    Step(kDatabaseTitle, QStringLiteral("RRN OK. ") + rrn);

    // Step 18: the RRN taken.
    TakeRrn(d, rrn, previous);
    Step(kDatabaseTitle, QStringLiteral("Storing..."));

    // Step 19: the document sent.
    Step(kDatabaseTitle, QStringLiteral("Building XML submission..."));
    const LodgementXmlResult built = Services.BuildXml(d, Item);
    if (!built.ok())
        return Dropped(database, run, LodgementOutcome::NoRrn, built.Error);
    const QByteArray xml =
        d.Country == Countries::id_Scotland ? built.Document : ReformatLodgementXml(built.Document);

    return StoreAndPost(database, run, rrn, xml, d.Country, Settings, Services);
}

namespace {

// The bytes of a file the request stores; empty when there is none.
QByteArray FileBytes(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The message of an XML version the schema 14 request cannot write for Country; empty when it
// can.
QString Schema14VersionRefusal(int XmlVersion, Countries Country) {
    if (XmlVersion == 14 || (XmlVersion == 15 && Country == Countries::id_NortherIreland))
        return {};
    if (XmlVersion == 15)
        return QStringLiteral("A SAP 2005 dwelling outside Northern Ireland is lodged with XML "
                              "version 14. Set the XML version from \"Options\" in the Project "
                              "Manager.");
    return QStringLiteral("XML V12 no longer supported. This operation will fail.");
}

} // namespace

LodgementRun RequestSchema14Epc(TSAP_V98_Dwelling* Dwelling, const LodgementCheckState& Checks,
                                const LodgementSettings& Settings, EpcLodgementServices& Services) {
    LodgementRun run;
    const LodgementCheckResult check = CheckSchema14Request(Dwelling, Checks);
    if (!check.Proceed) {
        ShowCheckRefusal(check);
        return run;
    }
    TSAP_V98_Dwelling& d = *Dwelling;
    if (const QString refusal = Schema14VersionRefusal(Checks.XmlVersion, d.Country);
        !refusal.isEmpty()) {
        Plain(refusal);
        return run;
    }
    if (!Services.CheckProjectInformation(d))
        return run;
    const ProgressWindowCloser closer;

    // Step 13: the database, or the unanswered request of this dwelling finished.
    TTableContForm* const opened = OpenDatabaseOrResume(d, Services, run);
    if (opened == nullptr)
        return run;
    TTableContForm& database = *opened;

    // The dwelling's RRN until its request has one of its own (a request that ends before gives
    // the earlier one back).
    RrnRestorer previous(d);
    d.EPCReferenceNumber = kZeroRrn;
    Services.FillEpcDataV98(d);
    if (!AddRequestRow(database, d, Settings, run))
        return run;

    // The input data and the draft certificate, in a private folder gone on every way out.
    QTemporaryDir scratch;
    const QString draft = scratch.filePath(QStringLiteral("DraftEPC.PDF"));
    Step(kDatabaseTitle, QStringLiteral("Building input data PDF...."));
    if (scratch.isValid()) {
        Services.PrintInputDataPdf(d, scratch.filePath(QStringLiteral("InputData.PDF")));
        Services.PrintEpcPdf(d, draft);
    }
    Step(kDatabaseTitle, QStringLiteral("Approving draft PDF..."));
    const bool approved = Services.ApproveDraftEpc(draft);
    Step(kDatabaseTitle, QStringLiteral("Obtaining RRN..."));
    const RrnAttempt attempt = approved ? MakeRequestRrn(d, Settings, Services) : RrnAttempt{};
    const QString& rrn = attempt.Rrn;
    if (!approved)
        return Dropped(database, run, LodgementOutcome::Refused);
    if (rrn.isEmpty())
        return Dropped(database, run, LodgementOutcome::NoRrn, attempt.Message, MessageKind::Plain);
    Step(kDatabaseTitle, QStringLiteral("Draft PDF Approved."));
    Step(kDatabaseTitle, QStringLiteral("RRN OK. ") + rrn);
    TakeRrn(d, rrn, previous);

    // The draft and final certificates and the project archive kept with the request.
    Step(kDatabaseTitle, QStringLiteral("Storing draft PDF..."));
    const QString final = scratch.filePath(QStringLiteral("FinalEPC.PDF"));
    const ProjectArchiveResult archive = ZipProjectFile(Settings.ProjectFileName);
    Step(kDatabaseTitle, QStringLiteral("Building final PDF..."));
    if (scratch.isValid())
        Services.PrintEpcPdf(d, final);
    Step(kDatabaseTitle, QStringLiteral("Storing..."));
    for (const auto& [document, bytes] :
         {std::pair{EpcDocument::DraftPdf, FileBytes(draft)},
          std::pair{EpcDocument::ProjectArchive, archive.ok() ? archive.Bytes : QByteArray()},
          std::pair{EpcDocument::FinalPdf, FileBytes(final)}}) {
        if (const EpcDatabaseResult kept =
                StoreRequestDocument(database, run.EpcId, document, bytes);
            !kept.ok())
            return Dropped(database, run, LodgementOutcome::DatabaseFailed, kept.Error);
    }

    Step(kDatabaseTitle, QStringLiteral("Building XML submission..."));
    const LodgementXmlResult built = Services.BuildXml14(d, Checks.XmlVersion);
    if (!built.ok())
        return Dropped(database, run, LodgementOutcome::NoRrn, built.Error);
    return StoreAndPost(database, run, rrn, built.Document, d.Country, Settings, Services);
}
