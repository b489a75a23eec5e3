/*
 * Supplies what crash and problem reports need: the attachment text, a private folder and fresh
 * file names. The open project is reached through a function that the program sets with
 * SetReportProjectSource(), so this code does not depend on the project classes. A report writer
 * first gets the folder from PrivateReportFolder() and, if it is not empty, passes it to
 * NewReportFileName(), which only composes a name and creates no file.
 */
#include "core/support/CrashReports.h"

#include "core/TSingleton.h"
#include "core/seams/Clock.h"
#include "core/support/SystemFactSources.h"
#include "core/support/TKivoSingle.h"
#include "platform/ProgramFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Being local to the function, the source exists from its first use, even during static
// initialization.
ReportProjectSource& ProjectSource() {
    static ReportProjectSource source;
    return source;
}

const QString Underscores = QString(31, QLatin1Char('_'));

} // namespace

void SetReportProjectSource(ReportProjectSource source) {
    ProjectSource() = std::move(source);
}

QStringList ReportAttachmentLines() {
    const SingletonRef<TKivoSingle> kivo;
    QStringList lines = {
        QStringLiteral("Kivo DATA"),
        Underscores,
        QStringLiteral("Program data directory - %1").arg(kivo->KivoProgramDataDirectory()),
        QStringLiteral("User Program data directory - %1")
            .arg(kivo->KivoUserProgramDataDirectory()),
    };
    // The first call fetches the stored function, the second runs it. No function and no open
    // project both give nullopt, and the project section is left out.
    const std::optional<ReportProjectFacts> project =
        ProjectSource() ? ProjectSource()() : std::nullopt;
    if (project)
        lines << QString() << QStringLiteral("Current Project") << Underscores
              << QStringLiteral("Filename - %1").arg(project->FileName)
              << QStringLiteral("Description - %1").arg(project->Description);
    lines << QString() << QStringLiteral("System Information") << Underscores
          << QStringLiteral("Regional Setting - %1").arg(CurrentSystemFactSources().CountryName());
    return lines;
}

QString PrivateReportFolder(QString* error) {
    const QString folder = ProgramFolders::UserAppDataFolder() + QStringLiteral("/calvix/reports");
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(folder, why);
        return QString();
    };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot be made"));
    struct stat status {};
    // lstat() looks at the name itself, so a link to a folder is refused too. mkpath() alone would
    // accept it, as it succeeds for a folder that exists.
    if (lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return fail(QStringLiteral("is not a folder"));
    if (status.st_uid != getuid())
        return fail(QStringLiteral("belongs to another user"));
    // A folder found with mode 0755, say, is narrowed to 0700; one that has 0700 already is left
    // alone.
    if ((status.st_mode & 0777) != 0700 && chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return fail(QStringLiteral("cannot be made private"));
    return folder;
}

QString NewReportFileName(const QString& folder, const QString& kind) {
    // Tells apart two names made within the same millisecond; being atomic, it also holds across
    // threads.
    static std::atomic<int> serial{0};
    return QStringLiteral("%1/%2-%3-%4-%5.txt")
        .arg(folder, kind, Now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
        .arg(getpid())
        .arg(++serial);
}
