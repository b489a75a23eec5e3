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
#include <gtest/gtest.h>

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

// Every entry of a list the loader fills deferred is filed under the Model
// of its record (an unfiled list's under the empty key) and tagged with its
// product index before its record is made; count is how many it holds (-1:
// not checked).
template <class Record>
void ExpectDeferredAsTheirRecords(const StringList<Record>& list, int count, const char* name) {
    SCOPED_TRACE(name);
    if (count >= 0) {
        EXPECT_EQ(list.count(), count);
    }
    for (int i = 0; i < list.count(); ++i) {
        ASSERT_TRUE(list.deferred(i)) << i;
        const QString key = list.key(i);
        const int tag = list.tag(i);
        const Record& record = *list.object(i);
        if constexpr (requires { record.Model; }) {
            EXPECT_EQ(key, QString(record.Model)) << record.OriginalStr.toString().toStdString();
            EXPECT_EQ(tag, record.Index) << record.OriginalStr.toString().toStdString();
        } else if constexpr (std::is_same_v<Record, TBoilerMaker2005>) {
            EXPECT_EQ(key, QString::number(record.Index));
            EXPECT_EQ(tag, record.Index);
        } else {
            EXPECT_TRUE(key.isEmpty());
        }
    }
}

// The lists of the loaded database that the loader fills deferred, each with
// its count (-1: not checked).
inline void ExpectDeferredListsAsTheirRecords(int boilers2005, int boilers2009, int heatPumps,
                                              int postcodes2009, int postcodes2012) {
    const ProductDatabaseLists& db = gProductDatabase;
    ExpectDeferredAsTheirRecords(db.GlobalBoiler2005List, boilers2005, "2005 boilers");
    ExpectDeferredAsTheirRecords(db.GlobalBoiler2009List, boilers2009, "2009 boilers");
    ExpectDeferredAsTheirRecords(db.GlobalHeatPump2009List, heatPumps, "heat pumps");
    ExpectDeferredAsTheirRecords(db.GlobalPostcodeRegionList, postcodes2009, "2009 postcodes");
    ExpectDeferredAsTheirRecords(db.GlobalPostcodeRegion2012List, postcodes2012, "2012 postcodes");
    ExpectDeferredAsTheirRecords(db.GlobalCentralMEVList, -1, "2005 central MEV and MVHR");
    ExpectDeferredAsTheirRecords(db.GlobalCentralMEV2009List, -1, "2009 central MEV and MVHR");
    ExpectDeferredAsTheirRecords(db.GlobalWWHRList, -1, "waste water heat recovery");
    ExpectDeferredAsTheirRecords(db.GlobalFGHRList, -1, "flue gas heat recovery");
    ExpectDeferredAsTheirRecords(db.GlobalBoilerMaker2005List, -1, "2005 manufacturers");
    ExpectDeferredAsTheirRecords(db.GlobalBoilerMaker2009List, -1, "2009 manufacturers");
    ExpectDeferredAsTheirRecords(db.GlobalBoilerMaker2012List, -1, "2012 manufacturers");
}
