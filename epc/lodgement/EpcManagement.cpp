/*
 * Carries out the commands of a window that lists stored EPC requests. A command on one row turns
 * the row number into an identifier through m_list and reads the record again through m_database,
 * so it works on what is stored now and not on what the list last showed. Extracted documents are
 * written below m_temporaryFolder and then offered through m_desktop. The deletions and the
 * compaction end in RefillList, which resets the buttons and labels and reads the list again, so
 * row numbers taken before it no longer hold.
 */
#include "epc/lodgement/EpcManagement.h"

#include "core/seams/UserInteraction.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/ProjectArchive.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSqlError>
#include <QTemporaryFile>

#include <algorithm>

// The record behind one list row, read when a command starts and dropped when it ends. The header
// only declares the type, so its content can change without touching the class declaration.
struct EpcManagement::Request {
    EpcRequestRow Row;
};

// Sets all four calls. The commands use them without testing whether they are set, and an empty
// std::function throws when called, so an EpcDesktop filled by hand needs every call its commands
// reach.
EpcDesktop EpcDesktop::Program() {
    EpcDesktop desktop;
    desktop.SetClipboardText = [](const QString& Text) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(Text);
    };
    desktop.OpenFile = [](const QString& File) {
        // fromLocalFile builds a proper file address; given as a plain string, a path with "#" or
        // a drive letter would be taken apart as a web address.
        QDesktopServices::openUrl(QUrl::fromLocalFile(File));
    };
    desktop.OpenFolder = [](const QString& Folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(Folder));
    };
    desktop.OpenUrl = [](const QUrl& Url) { QDesktopServices::openUrl(Url); };
    return desktop;
}

// Compares scheme and host only. The whole host has to match, so a subdomain of the base host, or
// a longer name that starts with it, is refused. Strict parsing turns down a malformed address
// instead of repairing it, and an unusable base address refuses everything.
bool IsRegisterCertificateAddress(const QString& Address, int Flavour) {
    const QUrl url(Address, QUrl::StrictMode);
    const QUrl base(CertificateBaseAddress(Flavour), QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so the exact comparison also accepts "HTTPS". The test
    // for an empty host keeps two addresses without a host from counting as equal.
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && base.isValid() &&
           url.host().compare(base.host(), Qt::CaseInsensitive) == 0;
}

// Database is kept by reference and must outlive this object. Nothing is opened here; that waits
// for RefillList or CompactDBBTClick.
EpcManagement::EpcManagement(TTableContForm& Database, QString DatabaseFile, EpcDesktop Desktop)
    : m_database(Database), m_databaseFile(std::move(DatabaseFile)), m_desktop(std::move(Desktop)),
      m_temporaryFolder(QDir::tempPath()) {}

void EpcManagement::FormShow() {
    RefillList();
    // Set whether or not the list could be filled, so the window can name the file that was tried.
    m_databaseLocation = m_databaseFile;
}

void EpcManagement::RefillList() {
    // The old selection means nothing for the new list. The default state leaves only
    // DeleteSelectedRecords on until SubmisionsSGClick is called again.
    m_buttons = EpcManagementButtons{};
    m_cxpFileName.clear();
    m_dwellingDescription.clear();
    std::unique_ptr<ProgressWindow> progress = OpenProgress(QStringLiteral("Progress"));
    progress->setMessage(QStringLiteral("Connecting..."));
    progress->refresh();
    const EpcDatabaseResult opened = m_database.open(m_databaseFile);
    if (!opened.ok()) {
        m_list.release();
        // The progress window goes before the message is shown, otherwise both would be up
        // together.
        progress.reset();
        ShowError(opened.Error);
        return;
    }
    if (!m_list.refill(m_database)) {
        // Taken before release, so the message does not depend on what release leaves of the
        // error.
        const QString error = m_list.lastError().text();
        m_list.release();
        progress.reset();
        ShowError(QStringLiteral("The list of the EPC database %1 could not be read: %2")
                      .arg(m_database.fileName(), error));
    }
}

// Gives nothing when the row has no positive identifier, when the record is gone, or when reading
// fails. Only the last shows an error, and it does so here, so callers simply return.
std::optional<EpcManagement::Request> EpcManagement::requestAt(int Row) {
    const qint64 id = m_list.epcIdAt(Row);
    if (id <= 0)
        return std::nullopt;
    EpcRowReadResult read = m_database.readRow(id);
    if (read.Problem == EpcDatabaseProblem::NoRow)
        return std::nullopt;
    if (!read.ok()) {
        ShowError(read.Error);
        return std::nullopt;
    }
    return Request{std::move(read.Row)};
}

// An empty selection counts as single. Selecting row 2 turns on the commands for one request;
// selecting rows 2 and 5 leaves only DeleteSelectedRecords on.
void EpcManagement::SubmisionsSGClick(const QList<int>& SelectedRows, int CurrentRow) {
    const bool single = SelectedRows.size() <= 1;
    m_buttons.ViewReturnedValue = single;
    m_buttons.GetRRN = single;
    m_buttons.OpenDraftCertificate = single;
    m_buttons.ExtractCXPFile = single;
    m_buttons.MakeXML = single;
    m_buttons.DeleteRecord = single;
    m_buttons.DeleteSelectedRecords = !single;
    // Stays off until the record has been read, because it depends on stored values: with Status
    // 11, a UPRN of 12 characters turns it on and one of 11 does not.
    m_buttons.OpenFinalCertificate = false;
    m_cxpFileName.clear();
    m_dwellingDescription.clear();
    const std::optional<Request> request = requestAt(CurrentRow);
    if (!request)
        return;
    // The labels follow the current row even when several rows are selected.
    m_cxpFileName = request->Row.Kivo_CXPFileName;
    m_dwellingDescription = request->Row.DwellingNameWithinCXPProject;
    // Among the request commands several selected rows offer only the deletion of them all.
    m_buttons.OpenFinalCertificate =
        single && request->Row.Status == 11 && request->Row.UPRN.size() > 11;
}

void EpcManagement::GetRRNBTClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return;
    const QString rrn = request->Row.EPCReferenceNumber.trimmed();
    m_desktop.SetClipboardText(rrn);
    ShowInformation(QStringLiteral("RRN %1 has been copied to the clipboard.").arg(rrn));
}

// Returns the full file name, or an empty string after showing the error itself. QTemporaryFile
// replaces the X characters with a unique part, so a second extraction does not overwrite the
// first, and the extension stays last so the desktop can choose a program by it.
QString EpcManagement::writeTemporaryFile(const QByteArray& Bytes, const QString& Extension) {
    // A new file of its own in the temporary folder, left there for the person.
    QTemporaryFile file(
        QDir(m_temporaryFolder).filePath(QStringLiteral("calvix-epc-XXXXXX") + Extension));
    // Without this the destructor would delete the file as soon as the function returns.
    file.setAutoRemove(false);
    // Comparing the count catches a short write as well as the -1 of a failed one. The flush
    // brings out errors of buffered data while they can still be reported.
    if (!file.open() || file.write(Bytes) != Bytes.size() || !file.flush()) {
        ShowError(QStringLiteral("The file could not be written into %1: %2")
                      .arg(m_temporaryFolder, file.errorString()));
        // With automatic removal off, a partly written file has to be removed by hand; there is no
        // name if none was created.
        if (!file.fileName().isEmpty())
            file.remove();
        return {};
    }
    file.close();
    return file.fileName();
}

// The PDF is written before the question is asked, so it stays in the temporary folder when the
// answer is No.
void EpcManagement::OpenDraftCertificateBTClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return;
    const EpcDocumentResult document =
        m_database.readDocument(request->Row.EpcId, EpcDocument::DraftPdf);
    if (!document.ok()) {
        ShowError(document.Error);
        return;
    }
    const QString file = writeTemporaryFile(document.Bytes, QStringLiteral(".PDF"));
    if (file.isEmpty())
        return;
    if (AskConfirmation(
            QStringLiteral("Your EPC PDF has been extracted to %1. Do you want to open it now?")
                .arg(file)) == MessageResult::Yes)
        m_desktop.OpenFile(file);
}

void EpcManagement::OpenFinalCertificateBTClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return;
    const LodgedEpcUrlResult lodged =
        GetLodgedEPCURL(request->Row.EPCReferenceNumber.trimmed(), m_transport);
    // The missing address decides, not the error text, because a reply can lack both; the person
    // is then given a general reason.
    if (lodged.Url.isEmpty()) {
        QString why = lodged.Request.ErrorText;
        if (why.isEmpty())
            why = QStringLiteral("the register gave no address");
        ShowInformation(QStringLiteral("The address of the EPC %1 could not be found: %2")
                            .arg(request->Row.EPCReferenceNumber.trimmed(), why));
        return;
    }
    if (!IsRegisterCertificateAddress(lodged.Url, gEpc.GlobalInstallationFlavour)) {
        ShowInformation(QStringLiteral("The register answered with the address %1, which is not "
                                       "on its own web site, so it was not opened.")
                            .arg(lodged.Url));
        return;
    }
    // Parsed in the same strict mode as in the check, so what is opened is the address that was
    // checked.
    m_desktop.OpenUrl(QUrl(lodged.Url, QUrl::StrictMode));
}

void EpcManagement::MakeXMLBTClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return;
    // The stored document's UTF-8 bytes, unchanged.
    const EpcDocumentResult document =
        m_database.readDocument(request->Row.EpcId, EpcDocument::ReportXml);
    if (!document.ok()) {
        ShowError(document.Error);
        return;
    }
    const QString file = writeTemporaryFile(document.Bytes, QStringLiteral(".XML"));
    if (file.isEmpty())
        return;
    ShowInformation(
        QStringLiteral("Your XML file (%1) has been extracted. Press OK to open the folder.")
            .arg(QFileInfo(file).fileName()));
    // No question is asked here, unlike for the PDF: the folder opens as soon as the message
    // returns.
    m_desktop.OpenFolder(QFileInfo(file).absolutePath());
}

void EpcManagement::ExtractCXPFileBTClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return;
    const EpcDocumentResult document =
        m_database.readDocument(request->Row.EpcId, EpcDocument::ProjectArchive);
    if (!document.ok()) {
        ShowError(document.Error);
        return;
    }
    const ArchiveExtraction extracted = ExtractProjectArchive(document.Bytes, m_temporaryFolder);
    if (!extracted.ok()) {
        ShowError(extracted.Error);
        return;
    }
    // Refused entries do not end the command; the person sees them listed and is then still
    // offered the folder.
    if (!extracted.Refused.isEmpty())
        ShowWarning(QStringLiteral("These entries of the stored archive were not extracted:\n") +
                    extracted.Refused.join(u'\n'));
    if (AskConfirmation(QStringLiteral("Your CXP file has been extracted to %1. Do you want to "
                                       "open the folder now?")
                            .arg(extracted.Folder)) == MessageResult::Yes)
        m_desktop.OpenFolder(extracted.Folder);
}

std::optional<LodgementReturnValues> EpcManagement::ViewReturnedValueClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return std::nullopt;
    const int code = request->Row.UploadResultID;
    const QString text = request->Row.UploadResultText.trimmed();
    if (text.isEmpty()) {
        ShowInformation(QStringLiteral("Returned integer : %1").arg(code));
        return std::nullopt;
    }
    LodgementReturnValues values;
    values.RetValue = QString::number(code);
    // Handles both kinds of line ending and keeps blank lines inside the text: "A\r\n\r\nB" gives
    // "A", an empty line and "B".
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        values.Lines << line;
    }
    return values;
}

void EpcManagement::DeleteRecordBTClick(int Row) {
    const std::optional<Request> request = requestAt(Row);
    if (!request)
        return;
    if (AskConfirmation(QStringLiteral("Are you sure you want to delete the selected submission "
                                       "including the Certificate?")) != MessageResult::Yes)
        return;
    const EpcDatabaseResult deleted = m_database.deleteRow(request->Row.EpcId);
    // A record that is already gone is the result asked for, so it is not reported. The list is
    // refilled even after a failure, to show what is really stored.
    if (!deleted.ok() && deleted.Problem != EpcDatabaseProblem::NoRow)
        ShowError(deleted.Error);
    RefillList();
}

void EpcManagement::DeleteSelectedRecordsBTClick(const QList<int>& SelectedRows) {
    if (AskConfirmation(QStringLiteral("Are you sure you want to delete ALL selected submission "
                                       "including the Certificates?")) != MessageResult::Yes)
        return;
    QList<int> rows = SelectedRows;
    // Puts the identifiers in list order whatever the order of selection: rows 5 and 2 are handled
    // as 2, then 5. All are collected before the deletion, while the row numbers still hold.
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (const int row : rows)
        if (const qint64 id = m_list.epcIdAt(row); id > 0)
            ids << id;
    const EpcDeleteResult deleted = m_database.deleteRows(ids);
    if (!deleted.ok())
        ShowError(deleted.Error);
    RefillList();
}

void EpcManagement::CompactDBBTClick() {
    MessageRequest ask;
    ask.kind = MessageKind::Information;
    ask.text = QStringLiteral("This operation may cause data loss. Do you have an adequate backup "
                              "of the EPC database?");
    ask.buttons = MessageButtons::YesNo;
    // No is the default, so confirming out of habit does not start the compaction.
    ask.defaultResult = MessageResult::No;
    if (ShowMessage(ask) == MessageResult::Yes) {
        const EpcDatabaseResult opened = m_database.open(m_databaseFile);
        // A failed opening is passed on as the result, so the one check below reports either
        // failure.
        const EpcDatabaseResult compacted = opened.ok() ? m_database.compact() : opened;
        if (!compacted.ok())
            ShowError(compacted.Error);
    }
    // Runs after a No as well, so the selection is reset in every case.
    RefillList();
}
