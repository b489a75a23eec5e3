#pragma once

#include "core/CoreGlobals.h"
#include "core/files/TextFileReader.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <functional>

// The real public product characteristics files beside the checkout (see the
// README of that folder). Tests that read them skip when they are absent.
inline QString RealPcdbFolder() {
    return QStringLiteral(CALVIX_SHARED_DATA "/pcdb");
}

inline bool RealPcdbFilesPresent() {
    const QDir folder(RealPcdbFolder());
    return QFileInfo::exists(folder.filePath(QStringLiteral("bedf2005.dat"))) &&
           QFileInfo::exists(folder.filePath(QStringLiteral("pcdf2009.dat"))) &&
           QFileInfo::exists(folder.filePath(QStringLiteral("pcdf2012.dat")));
}

// Loads the real files into fresh lists as the program does at start, on 10
// January 2016 (so that every file is up to date).
struct RealDatabaseLoad {
    ProductDatabaseLoadResult result;
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
};
inline RealDatabaseLoad LoadRealDatabase() {
    gCore.GlobalUserDataFolder = RealPcdbFolder();
    CreateGlobalLists();
    TestClock().set(QDateTime(QDate(2016, 1, 10), QTime(12, 0)));
    RealDatabaseLoad load;
    load.result = LoadBoilerDatabases(load.file2005, load.file2009, load.file2012,
                                      load.upToDate2012, load.upToDate2009, load.upToDate2005);
    return load;
}

// Calls visit(table key, line) for every record line of a real file, the key
// being that of the header the line stands under. Returns false when the file
// could not be read.
inline bool
ForEachRealRecordLine(const QString& fileName,
                      const std::function<void(const QString&, const QString&)>& visit) {
    TextFileReader reader(QDir(RealPcdbFolder()).filePath(fileName));
    if (reader.error() != 0)
        return false;
    QString key;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'$')) {
            key = line.section(u',', 0, 1);
            continue;
        }
        visit(key, line);
    }
    return true;
}

// The form of the "Updated" and amendment fields of the real files.
inline bool LooksLikeDatabaseTimeStamp(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}/[A-Z][a-z]{2}/\\d{2} \\d{2}:\\d{2}$"));
    return form.match(text).hasMatch();
}
