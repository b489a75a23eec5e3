/*
 * Finds the test product database and loads it into the program's global lists through the regular
 * loader. The file is first copied into the user data folder under the name the loader looks for,
 * then that folder is made the global one, the lists are created and the load runs. The load
 * reports through its status, which becomes an empty string or a message.
 */
#include "tests/sap2012/support/reference/ReferenceTestDatabase.h"

#include "core/CoreGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"

#include <QFile>
#include <QFileInfo>

QString TestDatabaseFile(const QDir& Folder) {
    const QString name = QString::fromLatin1(kTestDatabaseName);
    for (const QDir& folder :
         {Folder, QDir(QStringLiteral(CALVIX_SHARED_DATA "/sap2009-reference"))})
        if (QFileInfo::exists(folder.filePath(name)))
            return folder.filePath(name);
    return {};
}

QString LoadTestDatabase(const QString& File, const QTemporaryDir& UserData) {
    const QString target = QDir(UserData.path()).filePath(QStringLiteral("pcdf2009.dat"));
    // QFile::copy does not overwrite, so a second load into the same folder ends here with the
    // message.
    if (!QFile::copy(File, target))
        return QStringLiteral("cannot copy %1 to %2").arg(File, target);
    gCore.GlobalUserDataFolder = UserData.path();
    CreateGlobalLists();
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    const QTemporaryDir noProgramData;
    const QByteArray previousDataDir = qgetenv("CALVIX_DATA_DIR");
    // An empty folder hides the shipped files for this one load; the old value is put back before
    // the result is judged, so a failed load restores it too.
    qputenv("CALVIX_DATA_DIR", noProgramData.path().toLocal8Bit());
    const ProductDatabaseLoadResult result =
        LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    if (previousDataDir.isEmpty())
        qunsetenv("CALVIX_DATA_DIR");
    else
        qputenv("CALVIX_DATA_DIR", previousDataDir);
    if (result.Status != ProductDatabaseLoadStatus::Loaded)
        return QStringLiteral("%1 did not load: %2").arg(File, result.FailureText);
    return {};
}
