/*
 * Builds, writes and removes the small file that lets the session bus start the program. The
 * writer and the remover both take the path from AutomationServiceFilePath, so they act on the
 * same file as long as the environment is unchanged.
 */
#include "app/automation/dbus/ServiceRegistration.h"

#include "core/files/AtomicFileSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString AutomationServiceFilePath() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an empty one.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/dbus-1/services/") + QLatin1String(AutomationBusName) +
           QStringLiteral(".service");
}

QString AutomationServiceFileText(const QString& Executable) {
    // The bus splits Exec as a shell does: a path is quoted, a quote within it escaped.
    QString quoted = Executable;
    // Backslashes go first, or those added before quotes would be doubled: a"b must become a\"b,
    // not a\\"b.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    // Both values go in with one arg call, so a %1 within the path stays as it is.
    return QStringLiteral("[D-BUS Service]\nName=%1\nExec=\"%2\" --automation\n")
        .arg(QLatin1String(AutomationBusName), quoted);
}

QString RegisterAutomationService(const QString& Executable) {
    const QString path = AutomationServiceFilePath();
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot make the folder %1.").arg(folder);
    AtomicFileSave file(path);
    if (!file.write(AutomationServiceFileText(Executable).toUtf8()) || !file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    return {};
}

QString UnregisterAutomationService() {
    const QString path = AutomationServiceFilePath();
    QFile file(path);
    // A missing file counts as success, so a second removal reports no error.
    if (!file.exists() || file.remove())
        return {};
    return QStringLiteral("Cannot remove %1: %2").arg(path, file.errorString());
}
