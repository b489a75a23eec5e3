/*
 * Asks the site up to two questions in turn and raises program-wide flags from the replies. A
 * start leads to the installer question or straight to the U-value one; each reply's handler moves
 * the run on, and the second one ends it. Nothing blocks, so an event loop has to be running for
 * the answers to arrive.
 */
#include "app/downloads/VersionChecks.h"

#include "app/downloads/DownloadGlobals.h"
#include "app/downloads/VersionReplies.h"
#include "app/downloads/WebTransport.h"
#include "platformnet/HttpsFetch.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QCoreApplication>
#include <QFileInfo>

VersionChecks::Inputs VersionChecks::Inputs::FromProgramState() {
    Inputs inputs;
    inputs.SiteAddress = gSapModel.HelpSiteAddress;
    inputs.CheckInstaller = GlobalProject().CheckForUpdates;
    inputs.ProgramFileTime = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    const QFileInfo products(DatabaseFolder() + UvalueFiles::Products);
    // Without the file the time stays invalid, which UvalueFilesAreNewer takes as older than any
    // valid reply.
    if (products.exists())
        inputs.ProductsFileTime = products.lastModified();
    return inputs;
}

VersionChecks::VersionChecks(QObject* Parent) : QObject(Parent) {}

VersionChecks::~VersionChecks() = default;

void VersionChecks::start(const Inputs& Checks) {
    m_inputs = Checks;
    if (Checks.SiteAddress.trimmed().isEmpty()) {
        // Queued, so the signal comes after start has returned, as the caller would expect of a
        // real check.
        QMetaObject::invokeMethod(this, &VersionChecks::finished, Qt::QueuedConnection);
        return;
    }
    // Stays 1 across both requests and is cleared when the U-value answer is in.
    m_running = 1;
    if (Checks.CheckInstaller)
        ask(m_installer, QStringLiteral("/downloads/installer_version.asp"),
            &VersionChecks::installerAnswered);
    else
        askUvalue();
}

void VersionChecks::askUvalue() {
    ask(m_uvalue, QStringLiteral("/downloads/UvalueDB_version.asp"),
        &VersionChecks::uvalueAnswered);
}

void VersionChecks::ask(std::unique_ptr<HttpsFetch>& Fetch, const QString& Path,
                        void (VersionChecks::*Answer)()) {
    // The member passed in owns the request. It is connected before it starts, so an early end is
    // not missed.
    Fetch = std::make_unique<HttpsFetch>(ProgramFetchTransport(kVersionReplyCap));
    connect(Fetch.get(), &HttpsFetch::finished, this, Answer);
    Fetch->start(JoinWebAddress(m_inputs.SiteAddress, Path));
}

void VersionChecks::installerAnswered() {
    // A failed request or an unreadable date skips the flag but not the next question. The flag is
    // combined with |=, so a later reply cannot take back an earlier yes.
    if (m_installer->outcome().ok())
        if (const auto time = ReadVersionReplyDate(m_installer->outcome().Body))
            gDownloads.GlobalNewerVersionAvailable |=
                InstallerIsNewer(*time, m_inputs.ProgramFileTime);
    // The fetch that called here is freed with the checks.
    QMetaObject::invokeMethod(this, &VersionChecks::askUvalue, Qt::QueuedConnection);
}

void VersionChecks::uvalueAnswered() {
    if (m_uvalue->outcome().ok())
        if (const auto time = ReadVersionReplyDate(m_uvalue->outcome().Body))
            gDownloads.GlobalUvalueDBOutOfDate |=
                UvalueFilesAreNewer(*time, m_inputs.ProductsFileTime);
    // Cleared before the signal, so a receiver asking isFinished gets true.
    m_running = 0;
    emit finished();
}
