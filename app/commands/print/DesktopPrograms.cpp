/*
 * Connects the file opener and the mail program to the real desktop. InstallDesktopPrograms
 * registers both and RemoveDesktopPrograms clears both. Mail runs as a child process whose outcome
 * is returned as a MailProgramRun, while files go to the desktop through a local file URL.
 */
#include "app/commands/print/DesktopPrograms.h"

#include "app/commands/print/MailHandOver.h"
#include "core/files/FileOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// xdg-email: found on the path, started without a shell, waited for while the events go on. A
// mail program that keeps the opener running past the wait keeps running; it has the message.
class DesktopMailProgram final : public MailProgram {
public:
    MailProgramRun Run(const QString& Program, const QStringList& Arguments) override {
        const QString path = QStandardPaths::findExecutable(Program);
        if (path.isEmpty())
            return {false, 0, QStringLiteral("%1 was not found").arg(Program)};
        // Owned by the application and not by this call, so a process still running after the wait
        // is not destroyed on return.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProgram(path);
        process->setArguments(Arguments);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->start();
        if (!process->waitForStarted(10000)) {
            const QString reason = process->errorString();
            // A process that never started does not emit finished, so the connection above would
            // not delete it.
            process->deleteLater();
            return {false, 0, reason};
        }
        const QDeadlineTimer deadline(20000);
        // Waits in slices of 100 ms with events handled in between, so the windows stay responsive
        // for the up to 20 seconds this can take.
        while (process->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process->waitForFinished(100);
            QCoreApplication::processEvents();
        }
        // Still running at the deadline counts as started with exit code 0, which the caller
        // treats as success.
        if (process->state() != QProcess::NotRunning)
            return {true, 0, {}};
        if (process->exitStatus() != QProcess::NormalExit)
            return {false, 0, QStringLiteral("%1 stopped unexpectedly").arg(Program)};
        return {true, process->exitCode(), {}};
    }
};

DesktopMailProgram& desktopMail() {
    // A static object, so the pointer given to SetMailProgram stays valid after the installing
    // call returns.
    static DesktopMailProgram program;
    return program;
}

} // namespace

void InstallDesktopPrograms() {
    SetFileOpener(
        [](const QString& Path) { QDesktopServices::openUrl(QUrl::fromLocalFile(Path)); });
    SetMailProgram(&desktopMail());
}

void RemoveDesktopPrograms() {
    SetFileOpener({});
    SetMailProgram(nullptr);
}
