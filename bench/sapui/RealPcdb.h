#pragma once

#include "core/CoreGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

// Loads the public product database files of Folder (CALVIX_SHARED_DATA/pcdb, named by the
// benchmark so that its file gets the path) as the program does at start; false when absent.
inline bool LoadRealDatabase(const QString& folder) {
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("pcdf2012.dat"))))
        return false;
    gCore.GlobalUserDataFolder = folder;
    CreateGlobalLists();
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    return true;
}
