/*
 * Works out where the program's files and the user's settings lie, asking the environment, the
 * disk and Qt's standard paths anew at each call. The data folder is the first candidate that
 * fits, with the executable's own folder as the last resort.
 */
#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef CALVIX_SOURCE_DATA_DIR
#define CALVIX_SOURCE_DATA_DIR ""
#endif

namespace ProgramFolders {

QString ExecutableFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Qt knows the program's path only once an application object exists; before that the link is
    // resolved and its last part cut off: "/usr/bin/app" gives "/usr/bin".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString ProgramDataFolder() {
    const QString fromEnvironment = qEnvironmentVariable("CALVIX_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    const QString installed =
        QDir::cleanPath(ExecutableFolder() + QStringLiteral("/../share/calvix"));
    if (QFileInfo(installed).isDir())
        return installed;
    const QString source = QStringLiteral(CALVIX_SOURCE_DATA_DIR);
    if (!source.isEmpty() && QFileInfo(source).isDir())
        return QDir::cleanPath(source);
    return ExecutableFolder();
}

QString AllUsersAppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString UserAppDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace ProgramFolders
