/*
 * Writes one crash report into a file opened in advance, whatever ends the program first: a
 * signal, std::terminate, a fatal Qt message or ReportExceptionAndExit(). Install() prepares the
 * texts in gState and then hooks the handlers; Uninstall() undoes this. Signals go from OnSignal()
 * straight to WriteReport(), using the prepared bytes, while the other causes pass through
 * ReportAndLog(), which can still allocate and log. The reported flag in gState keeps a second
 * cause from writing another report.
 */
#include "core/support/CrashHandler.h"

#include "core/Logging.h"
#include "core/seams/Clock.h"
#include "core/support/CrashReports.h"
#include "core/support/VersionInfo.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT};
constexpr int kBacktraceDepth = 64;

struct HandlerState {
    int fd = -1;
    QString fileName;
    // Prepared beforehand so that a signal handler only writes: the report's
    // head (version, run mode), its attachment lines and the standard-error line.
    QByteArray head;
    QByteArray attachment;
    QByteArray stderrLine;
    // "Kivo Data.txt" in the user's private runtime folder; empty without one.
    QByteArray attachmentFile;
    std::terminate_handler previousTerminate = nullptr;
    QtMessageHandler previousMessageHandler = nullptr;
    struct sigaction previousActions[std::size(kSignals)] = {};
    // This type can be read and set from a signal handler.
    volatile sig_atomic_t reported = 0;
};

// Null while not installed; the handlers and the public functions test it before use.
HandlerState* gState = nullptr;

void WriteAll(int fd, const char* data, size_t size) {
    // write() may take only part of the data, so the loop goes on from where it stopped. An error
    // ends it silently and the rest of the report is lost.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void WriteAll(int fd, const QByteArray& bytes) {
    WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
}

void WriteText(int fd, const char* text) {
    size_t size = 0;
    while (text[size] != '\0')
        ++size;
    WriteAll(fd, text, size);
}

QByteArray CrLfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

const char* SignalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "SIGBUS (bus error)";
    case SIGFPE:
        return "SIGFPE (arithmetic error)";
    case SIGABRT:
        return "SIGABRT (abort)";
    default:
        return "signal";
    }
}

// Once the report is written no other handler writes again: the default
// action of the signals comes back, so that abort() ends the program.
bool ClaimReport() {
    // Without an installed handler there is no file to write to, so the claim fails as it does
    // after an earlier report.
    if (!gState || gState->reported)
        return false;
    gState->reported = 1;
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    return true;
}

// The report after its head: the cause, the backtrace and the attachment.
// Only writes, so that a signal handler may call it.
void WriteReport(const char* causeLabel, const char* cause, size_t causeSize) {
    const int fd = gState->fd;
    WriteAll(fd, gState->head);
    WriteText(fd, causeLabel);
    WriteAll(fd, cause, causeSize);
    WriteText(fd, "\r\n\r\nBacktrace\r\n");
    void* frames[kBacktraceDepth];
    // Writes the symbols straight to the descriptor, where backtrace_symbols() would allocate
    // memory, which may be corrupt after a crash.
    backtrace_symbols_fd(frames, backtrace(frames, kBacktraceDepth), fd);
    WriteText(fd, "\r\n");
    WriteAll(fd, gState->attachment);
    ::fsync(fd);
    if (!gState->attachmentFile.isEmpty()) {
        // Replaces the copy left by an earlier crash. If the name is a symbolic link the open
        // fails and the copy is skipped; the report itself is already written.
        const int file = ::open(gState->attachmentFile.constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0) {
            WriteAll(file, gState->attachment);
            ::close(file);
        }
    }
    WriteAll(STDERR_FILENO, gState->stderrLine);
}

void ReportAndLog(const char* causeLabel, const QString& cause) {
    // Claiming comes first: should collecting the attachment crash, the signal then takes its
    // default action instead of starting a second report.
    if (!ClaimReport())
        return;
    // Outside a signal handler the attachment is collected anew: the open
    // project may have changed since it was last renewed.
    CrashHandler::RefreshAttachment();
    const QByteArray bytes = cause.toUtf8();
    WriteReport(causeLabel, bytes.constData(), static_cast<size_t>(bytes.size()));
    qCCritical(lcCore).noquote() << QStringLiteral("Crash report kept in %1").arg(gState->fileName);
}

void OnSignal(int signal) {
    // Sets the flag itself instead of calling ClaimReport(); with a report already begun, it only
    // passes the signal on.
    if (gState && !gState->reported) {
        gState->reported = 1;
        const char* name = SignalName(signal);
        size_t size = 0;
        while (name[size] != '\0')
            ++size;
        WriteReport("Signal - ", name, size);
    }
    // The signal is blocked while its handler runs, so the raised one waits until the return and
    // then ends the program with the default action.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

QString CurrentExceptionText() {
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return QStringLiteral("std::terminate called without an exception");
    try {
        // Rethrowing is the way to learn the type: a std::exception gives its what() text,
        // anything else a fixed phrase.
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown type");
    }
}

[[noreturn]] void OnTerminate() {
    ReportAndLog("Exception - ", CurrentExceptionText());
    // SIGABRT is one of the handled signals, but ClaimReport() has set it back to default, so this
    // abort adds no second report.
    std::abort();
}

// Other message types are just passed on, including the critical line ReportAndLog() logs through
// this same handler. After a fatal message returns from here, Qt aborts the program.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg)
        ReportAndLog("Fatal message - ", message);
    if (gState && gState->previousMessageHandler)
        gState->previousMessageHandler(type, context, message);
}

} // namespace

namespace CrashHandler {

bool Install(const QString& RunMode) {
    // A second call changes nothing: the report keeps the run mode of the first.
    if (gState)
        return true;
    QString error;
    const QString folder = PrivateReportFolder(&error);
    if (folder.isEmpty()) {
        qCWarning(lcCore).noquote() << QStringLiteral("No crash reports: %1").arg(error);
        return false;
    }
    const QString fileName = NewReportFileName(folder, QStringLiteral("crash"));
    // O_EXCL refuses a name that exists already, so no earlier report is overwritten. Mode 0600
    // keeps the file to its owner, and O_CLOEXEC keeps child processes from inheriting it.
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(lcCore).noquote() << QStringLiteral("No crash reports: %1 cannot be made: %2")
                                           .arg(fileName, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // The first call loads what backtrace needs, which a signal handler must not.
    void* frames[1];
    backtrace(frames, 1);

    gState = new HandlerState;
    gState->fd = fd;
    gState->fileName = fileName;
    const TVersionInfo version(QString{});
    // The empty last line becomes a bare CRLF, the gap between the head and the cause that
    // WriteReport() adds.
    gState->head = CrLfLines({QStringLiteral("Calvix crash report"),
                              QStringLiteral("Time - %1").arg(Now().toString(Qt::ISODate)),
                              QStringLiteral("Version - %1 %2")
                                  .arg(version.StringValue(TBaseVersionInfo::ProductName),
                                       version.StringValue(TBaseVersionInfo::FileVersion)),
                              QStringLiteral("Run mode - %1").arg(RunMode), QString()});
    gState->stderrLine =
        QStringLiteral("Calvix crashed; the report is %1\n").arg(fileName).toLocal8Bit();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        gState->attachmentFile = QFile::encodeName(runtime + QStringLiteral("/Kivo Data.txt"));
    // Done before the handlers are hooked, so that even the first signal finds an attachment
    // ready.
    RefreshAttachment();

    gState->previousTerminate = std::set_terminate(OnTerminate);
    gState->previousMessageHandler = qInstallMessageHandler(OnMessage);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The action falls back to default as the handler is entered, so a later fault of the same
    // kind inside it ends the program instead of looping.
    action.sa_flags = SA_RESETHAND;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &gState->previousActions[i]);
    return true;
}

void Uninstall() {
    if (!gState)
        return;
    // The handlers go first, while the descriptor and gState still exist; one running after the
    // delete would use freed memory.
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &gState->previousActions[i], nullptr);
    qInstallMessageHandler(gState->previousMessageHandler);
    std::set_terminate(gState->previousTerminate);
    ::close(gState->fd);
    // An unused file holds nothing, since even the head is written only at a crash.
    if (!gState->reported)
        QFile::remove(gState->fileName);
    delete gState;
    gState = nullptr;
}

bool Installed() {
    return gState != nullptr;
}

void ReportExceptionAndExit(const QString& What) {
    ReportAndLog("Exception - ", What);
    // Ends the program without running destructors or exit handlers, also when nothing is
    // installed and no report was written.
    std::_Exit(EXIT_FAILURE);
}

void RefreshAttachment() {
    if (gState)
        gState->attachment = CrLfLines(ReportAttachmentLines());
}

QByteArray PreparedAttachment() {
    return gState ? gState->attachment : QByteArray();
}

} // namespace CrashHandler
