/*
 * Gives the SAP side its file-size check, stored command line, progress log, dated file names and
 * PDF name question. Messages and questions go through the user-interaction seam and the time
 * comes from the clock seam. The progress functions share one window that the first call opens and
 * later calls reuse, until CloseProgressWithMemory, a program-state reset or the end of the
 * application destroys it. The stored command line goes into gSapLookups, so a reset of those
 * globals empties it.
 */
#include "sapmodel/lookups/SapProgramUtilities.h"

#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "core/seams/Clock.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/lookups/SapLookupGlobals.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <memory>

namespace {

// The EPC database is an Access-format file that breaks at 2 GB; warn from here on.
constexpr qint64 kEPCDatabaseWarningBytes = 1800000000;

// The progress window kept open between the calls of ShowProgressWithMemory.
std::unique_ptr<ProgressWindow>& memoryProgress() {
    // A local static is built on first use, so the window holder does not depend on the
    // initialisation order of other source files.
    static std::unique_ptr<ProgressWindow> window;
    return window;
}

// Resetting the pointer destroys the window; the next ShowProgressWithMemory finds it empty and
// opens a new one.
const ProgramState::ResetRegistrar registrar([] { memoryProgress().reset(); });

QString hex(qint64 Value) {
    return QString::number(Value, 16).toUpper();
}

// "1" to "9" for days 1 to 9, then "A" for 10 up to "V" for 31.
QChar dayCharacter(int Day) {
    return Day < 10 ? QChar(static_cast<char16_t>(u'0' + Day))
                    : QChar(static_cast<char16_t>(u'A' + Day - 10));
}

} // namespace

qint64 GetFileSize64(const QString& Path) {
    const QFileInfo file(Path);
    return file.isFile() ? file.size() : -1;
}

bool WarnIfEPCDatabaseNearLimit(const QString& Path) {
    // A missing file has size -1 and so gives no warning.
    if (GetFileSize64(Path) <= kEPCDatabaseWarningBytes)
        return false;
    ShowWarning(QStringLiteral("The size of your EPC database (%1) is close to the maximum size of "
                               "2GB. Please make a backup of the database file and delete some "
                               "records. Once the database reaches it\u2019s maximum size, data "
                               "corruption will occur.")
                    .arg(Path));
    return true;
}

void StoreCommandLine() {
    StoreCommandLine(QCoreApplication::arguments().mid(1));
}

void StoreCommandLine(const QStringList& Arguments) {
    gSapLookups.GlobalCommandLine = Arguments.join(u' ').trimmed();
}

void ShowProgressWithMemory(const QString& Caption, const QString& LogText, bool ClearLog) {
    ShowProgressWithMemory(Caption, LogText, ClearLog, ReadMemoryStatus());
}

void ShowProgressWithMemory(const QString& Caption, const QString& LogText, bool ClearLog,
                            const MemoryStatus& Memory) {
    std::unique_ptr<ProgressWindow>& window = memoryProgress();
    if (!window) {
        window = OpenProgress(QStringLiteral("Progress"));
        // A window still open at the end goes with the application, not after it.
        static const bool closedAtExit = [] {
            // The static initialiser runs once, so a window opened again after a close does not
            // add the routine a second time.
            qAddPostRoutine(CloseProgressWithMemory);
            return true;
        }();
        (void)closedAtExit;
    }
    window->setMessage(Caption);
    // The log is emptied before the new line is added, so that line is kept.
    if (ClearLog)
        window->clearLog();
    // 1048576 bytes make one MB here: 1073741824 available bytes are shown as 1024 MB.
    const double megabytes = static_cast<double>(Memory.AvailableBytes) / 1048576.0;
    // One arg call with all three texts fills the places in a single pass, so a "%2" inside
    // LogText is left as it stands.
    window->appendLog(
        QStringLiteral("%1 (%2 MB available - %3% used)")
            .arg(LogText, FormatFixed(megabytes, 0), QString::number(Memory.LoadPercent)));
    window->refresh();
}

void CloseProgressWithMemory() {
    memoryProgress().reset();
}

QString MakeDatedFileName(const QString& Prefix) {
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = Now();
    const QDate date = now.date();
    const QTime time = now.time();
    if (date.year() > 2010)
        ShowMessage({MessageKind::Information,
                     {},
                     QStringLiteral(
                         "This programme will not produce valid file names beyond the year 2012."),
                     MessageButtons::Ok,
                     MessageResult::Ok});
    // An hour has 1800 two-second periods and a minute 30; 23:59:58 gives 41400 + 1770 + 29 =
    // 43199. Two calls within the same period give the same number.
    const qint64 periods = time.hour() * 1800 + time.minute() * 30 + time.second() / 2;
    // 31 December 2011 at 23:59:58 gives "E" (14), "C" (12), "V" and "A8BF" after the prefix. The
    // numbers are not padded, so the length of the name varies with the time.
    return Prefix + hex(date.year() - 1997) + hex(date.month()) + dayCharacter(date.day()) +
           hex(periods);
}

bool AskPDFFileName(QString& Name) {
    // Nobody to ask: the proposed name stands, an existing file of that name is overwritten.
    if (IsAutomationMode())
        return !Name.isEmpty();
    const QFileInfo proposal(Name);
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Save;
    request.title = QStringLiteral("Output PDF file name");
    request.filters = QStringLiteral("PDF files (*.pdf);;All files (*)");
    // Without a folder part QFileInfo would give "." as the path, so the start folder is then left
    // unset.
    if (Name.contains(QLatin1Char('/')))
        request.startFolder = proposal.path();
    request.suggestedName = proposal.fileName();
    // The loop ends only on a cancel, which leaves Name unchanged, or on an accepted name.
    for (;;) {
        QString answer;
        if (!ChooseFile(request, answer))
            return false;
        if (answer.isEmpty())
            continue;
        if (QFileInfo::exists(answer) &&
            AskConfirmation(QStringLiteral("The file already exists, do you want to overwrite it?"),
                            MessageButtons::YesNo, MessageResult::Yes) != MessageResult::Yes) {
            // Asked again, starting from the name refused.
            request.startFolder = QFileInfo(answer).path();
            // The request is changed in place, so the next round of the loop proposes this name.
            request.suggestedName = QFileInfo(answer).fileName();
            continue;
        }
        Name = answer;
        return true;
    }
}
