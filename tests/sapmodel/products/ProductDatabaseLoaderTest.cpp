/*
 * Tests the loading of four product database files into the global lists, and the reading of a
 * single such file by table key. Most tests place copies of fixture files in a temporary user
 * folder, edit, cut or leave out some of them, run a load, and compare the returned result, the
 * output variables, the messages and gProductDatabase with what is expected. The load works on
 * global state (the folders, the run mode, the test clock, the scripted user, the lists), so that
 * state must be set before load() is called. The age limit and PcdbFile tests pass in their own
 * dates or write their own small files. The last test loads the shipped files instead of the
 * fixtures.
 */
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/support/CrashReports.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/PcdbFile.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The macro expands to a string literal that the compiler joins to "/pcdb/"; the closing slash
// lets a file name be appended directly.
const QString kFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/pcdb/");
// The default of copyFixtures(), so a test that passes no names gets a complete set of files.
const QStringList kFiles = {QStringLiteral("bedf.dat"), QStringLiteral("bedf2005.dat"),
                            QStringLiteral("pcdf2009.dat"), QStringLiteral("pcdf2012.dat")};

// Collects the warnings of the product database's logging category.
class DatabaseWarnings {
public:
    // A Qt message handler is a plain function and cannot carry an object, so the instance is
    // published through current(). It is set before the handler is installed, so that the first
    // message already finds it.
    DatabaseWarnings() {
        current() = this;
        m_previous = qInstallMessageHandler(&DatabaseWarnings::handle);
    }
    // Undoes the constructor in reverse: the old handler is back before the pointer is cleared.
    // Objects of this class must not overlap, because there is one shared pointer and the inner
    // one would clear it for the outer.
    ~DatabaseWarnings() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList texts;

private:
    // Holds the pointer in a function-local static, which spares the class a separate definition
    // outside it.
    static DatabaseWarnings*& current() {
        static DatabaseWarnings* instance = nullptr;
        return instance;
    }
    // Keeps a text if it is a warning of the one category. Everything else is dropped and not
    // passed to the previous handler, so other log output is silent while an object of this class
    // lives.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (current() && type == QtWarningMsg && context.category &&
            QLatin1String(context.category) == QLatin1String("calvix.sapmodel.pcdb"))
            current()->texts << text;
    }
    QtMessageHandler m_previous = nullptr;
};

// A user data folder holding copies of the fixture files (all four unless
// told otherwise), and an empty program data folder, so that nothing is
// found elsewhere.
class ProductDatabaseLoad : public ::testing::Test {
protected:
    // Points both search folders at fresh temporary directories and fixes the date. A test that
    // needs another date or run mode sets it after this and before load().
    void SetUp() override {
        // Kept so that TearDown() can put the variable back; the environment belongs to the whole
        // process and would otherwise carry over into later tests.
        m_previousDataDir = qgetenv("CALVIX_DATA_DIR");
        qputenv("CALVIX_DATA_DIR", m_programFolder.path().toLocal8Bit());
        gCore.GlobalUserDataFolder = m_userFolder.path();
        CreateGlobalLists();
        TestClock().set(QDateTime(QDate(2015, 12, 20), QTime(9, 0)));
    }
    void TearDown() override {
        qputenv("CALVIX_DATA_DIR", m_previousDataDir);
        // An empty opener drops whatever a test installed. One test installs a lambda that refers
        // to its own local list, which is gone once the test body has returned.
        SetWebAddressOpener({});
    }

    // QFile::copy does not overwrite, so the user folder must not yet hold a file of the same
    // name. A failed ASSERT leaves this helper but not the calling test, which goes on with the
    // failure recorded.
    void copyFixtures(const QStringList& names = kFiles) const {
        for (const QString& name : names)
            ASSERT_TRUE(QFile::copy(kFixtures + name, userFile(name))) << name.toStdString();
    }
    QString userFile(const QString& name) const { return m_userFolder.filePath(name); }
    // Names a file in the folder that CALVIX_DATA_DIR points to during a test, the second place
    // searched.
    QString programFile(const QString& name) const { return m_programFolder.filePath(name); }
    // Replaces Old by New in a copied file.
    void edit(const QString& name, const QByteArray& oldText, const QByteArray& newText) const {
        // The file is read whole, changed in memory and written back. Every occurrence of the old
        // text is replaced, so it must be specific enough to hit just the lines meant.
        QFile file(userFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // Without this check a changed fixture would turn the edit into a no-op, and the test
        // would then run on an unedited file.
        ASSERT_TRUE(bytes.contains(oldText)) << oldText.toStdString();
        bytes.replace(oldText, newText);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes reach the disk when the local QFile is destroyed at the end of this helper,
        // which is before the test calls load().
        file.write(bytes);
    }

    // The names go in as 2005, 2009, 2012 but the flags as 2012, 2009, 2005. All three flags are
    // bool, so the compiler would not notice a swapped pair.
    ProductDatabaseLoadResult load() {
        return LoadBoilerDatabases(fileName2005, fileName2009, fileName2012, upToDate2012,
                                   upToDate2009, upToDate2005);
    }
    // Finds what the load noted for one table of a file in the user folder; the same table read
    // from the program folder does not match. The pointer refers into the result passed in, so
    // that result must outlive it.
    const PcdbTableLoad* table(const ProductDatabaseLoadResult& result, const QString& file,
                               const char* key) const {
        for (const PcdbTableLoad& t : result.Tables)
            if (t.FileName == userFile(file) && t.Table == QLatin1String(key))
                return &t;
        // Reached when the table was not read from that user file.
        return nullptr;
    }

    // The names start as "x" so that a test can tell a name the load emptied from one it never
    // touched.
    QString fileName2005 = QStringLiteral("x"), fileName2009 = QStringLiteral("x"),
            fileName2012 = QStringLiteral("x");
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;

private:
    // A new fixture object is made for each test, so both folders start empty, and they are
    // deleted with their contents when it is destroyed. Tests that remove and recreate the user
    // folder keep its path, so this clean-up still applies.
    QTemporaryDir m_userFolder;
    QTemporaryDir m_programFolder;
    QByteArray m_previousDataDir;
};

// Gives the Index of each record in list order, which need not be the order of the file.
template <class Record> std::vector<int> indexes(const StringList<Record>& list) {
    std::vector<int> result;
    for (int i = 0; i < list.count(); ++i)
        result.push_back(list.object(i)->Index);
    return result;
}

// Reads the Item of the given rows. Cost records are filed under an empty text, so their keys
// cannot tell them apart. The rows must exist in the list.
QStringList keysOf(const QList<int>& rows, const StringList<TTable181Cost>& list) {
    QStringList items;
    for (int i : rows)
        items << list.object(i)->Item;
    return items;
}

} // namespace

TEST_F(ProductDatabaseLoad, ReadsEveryTableOfTheFourFilesIntoItsList) {
    copyFixtures();
    const ProductDatabaseLoadResult result = load();
    // Loaded together with an empty message list means that no file was missing, refused, cut
    // short or lacking an expected table.
    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    EXPECT_TRUE(TestUser().messages().empty())
        << TestUser().messageTexts().join('\n').toStdString();
    EXPECT_EQ(fileName2005, userFile(QStringLiteral("bedf2005.dat")));
    EXPECT_EQ(fileName2009, userFile(QStringLiteral("pcdf2009.dat")));
    EXPECT_EQ(fileName2012, userFile(QStringLiteral("pcdf2012.dat")));
    // On 20 December 2015, the date set by SetUp(), the files are 19, 20 and 3 days old, all
    // within the 38 days allowed outside January.
    EXPECT_TRUE(upToDate2005);
    EXPECT_TRUE(upToDate2009);
    EXPECT_TRUE(upToDate2012);

    const ProductDatabaseLists& db = gProductDatabase;
    // The parentheses around the braced lists keep their commas from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ(db.GlobalBoilerList.keys(), (QStringList{"Alpha 20", "Combi 30"}));
    EXPECT_EQ(db.GlobalBoilerMakerList.keys(), (QStringList{"Acme Heating Ltd", "Beta Boilers"}));
    // SAP 2005 manufacturers: index 1 of the second table is ignored.
    EXPECT_EQ(db.GlobalBoilerMaker2005List.keys(), (QStringList{"1", "2", "20001"}));
    // The name shows which record survived: the one of the first table, not the later one with the
    // same index.
    EXPECT_EQ(db.GlobalBoilerMaker2005List.objectOf("1")->Name, QStringLiteral("Acme Heating Ltd"));
    EXPECT_EQ(db.GlobalCentralMEVList.count(), 1);
    EXPECT_EQ(db.GlobalDeCentralMEVList.count(), 1);
    EXPECT_EQ(db.GlobalBoiler2005List.count(), 6);
    EXPECT_EQ(db.GlobalFuel2005List.count(), 2);
    // SAP 2009 manufacturers: index 2 of the second table is already held.
    EXPECT_EQ(db.GlobalBoilerMaker2009List.keys(), (QStringList{"1", "2", "20001"}));
    // Here too the record held first wins, so the name is that of the first table's index 2.
    EXPECT_EQ(db.GlobalBoilerMaker2009List.objectOf("2")->Name, QStringLiteral("Beta Boilers"));
    // SAP 2012 manufacturers: the duplicates are skipped, the first stays.
    EXPECT_EQ(db.GlobalBoilerMaker2012List.keys(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(db.GlobalBoilerMaker2012List.objectOf("1")->Name, QStringLiteral("Acme Heating Ltd"));
    // 2009: two gas boilers, solid fuel, cooker, cogeneration (the second
    // $104,208 table is not read); 2012: both $105,210 tables, warm air,
    // solid fuel, cooker, cogeneration and storage heater.
    EXPECT_EQ(db.GlobalBoiler2009List.count(), 5 + 7);
    // Looks for a model by name as well as by count, because a total of 12 could also come about
    // with one wrong record in and one right record out.
    EXPECT_FALSE(db.GlobalBoiler2009List.contains(QStringLiteral("Second table only")));
    EXPECT_EQ(db.GlobalHeatPump2009List.count(), 2);
    EXPECT_EQ(db.GlobalFGHRList.count(), 2);
    EXPECT_EQ(db.GlobalWWHRList.count(), 2);
    EXPECT_EQ(db.GlobalCentralMEV2009List.count(), 2);
    EXPECT_EQ(db.GlobalDeCentralMEV2009List.count(), 2);
    EXPECT_EQ(db.GlobalMVHRDuctList.count(), 1);
    EXPECT_EQ(db.GlobalMVInUseFactorList.count(), 1);
    EXPECT_EQ(db.GlobalHeatingControlList.count(), 1);
    EXPECT_EQ(db.GlobalPostcodeRegionList.count(), 2);
    // Two adjacent heat network tables are both read; of the two postcode
    // tables only the first.
    EXPECT_EQ(indexes(db.GlobalComHeatingNetworkList), (std::vector<int>{210001, 210000}));
    // ASSERT instead of EXPECT, since the next line reads row 0 and needs a record there.
    ASSERT_EQ(db.GlobalPostcodeRegion2012List.count(), 1);
    EXPECT_EQ(db.GlobalPostcodeRegion2012List.object(0)->Area, QStringLiteral("AB"));

    // Records keep their table key and line.
    const TBoiler2009* combi =
        db.GlobalBoiler2009List.objectOf(QStringLiteral("Instantaneous combi"));
    ASSERT_NE(combi, nullptr);
    EXPECT_EQ(combi->TableStr, QStringLiteral("$105,210"));
    // 0x1F is 31, the five lowest bits set: 16 + 8 + 4 + 2 + 1.
    EXPECT_EQ(combi->getControlCompatibilitiesAsInt(), 0x1F);
    // Its integral flue gas heat recovery device is the 2012 one of its index.
    const std::unique_ptr<TFGHR> device = combi->getIntegralFGHRInDatabase();
    ASSERT_NE(device, nullptr);
    // The list holds two devices, so the table key is checked to show that the look-up settled on
    // the one from the 2012 table.
    EXPECT_EQ(device->TableStr, QStringLiteral("$313,413"));
    EXPECT_EQ(device->Quaifier, QStringLiteral("GS-2"));
}

// The large tables' records are made when first asked for; their entries are
// filed and indexed as the records would be.
TEST_F(ProductDatabaseLoad, DeferredListsAreFiledAndIndexedAsTheirRecords) {
    copyFixtures();
    load();
    // The first two numbers equal the 2005 and 2009 boiler counts that the test above finds, the
    // second again written as five records of pcdf2009.dat plus seven of pcdf2012.dat.
    ExpectDeferredListsAsTheirRecords(6, 5 + 7, 2, 2, 1);
}

TEST_F(ProductDatabaseLoad, ManyLongModelNamesAreFiledAsTheirRecords) {
    copyFixtures();
    // Some 1,500 boilers more, with model names of some sixty bytes (more
    // than sixty-four kilobytes of them): names that differ only in case, a
    // Windows-1252 letter, a long shared start, an empty name.
    QFile fixture(userFile(QStringLiteral("pcdf2009.dat")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    fixture.close();
    // The newline in front makes sure the number is found at the start of a line and not inside
    // another record.
    const qsizetype at = bytes.indexOf("\n000099,");
    ASSERT_GE(at, 0);
    // With the newline found at 10 and the next one at 50, this takes 39 bytes from 11 to 49, the
    // line without its newline. A carriage return before the newline would be kept and so copied
    // into each new record.
    const QByteArray line = bytes.mid(at + 1, bytes.indexOf('\n', at + 1) - at - 1);
    // The text ",Wm," has four bytes, so adding 3 lands on its last comma. The tail therefore
    // begins with a comma and can follow any model name directly.
    const QByteArray tail = line.mid(line.indexOf(",Wm,") + 3); // from the field after Model
    // The fields between the manufacturer's index and the model. It ends in a comma so that the
    // model can be appended.
    const QByteArray head = "2010/Sep/13 17:03,Beta Boilers,Beta,";
    QByteArray added;
    // Remembers which name each new index was given, so that the look-ups below need not rebuild
    // the names.
    QMap<int, QByteArray> modelOf;
    // The number in the name is i % 500, so three records share each number: 101, 601 and 1101 all
    // end in "101". The last 500 are in capitals, which makes them equal to the others just when
    // case is ignored.
    for (int i = 0; i < 1500; ++i) {
        QByteArray model = "Condensing system boiler with a long shared model name " +
                           QByteArray::number(i % 500).rightJustified(3, '0');
        // The order of the branches matters. Rows 7, 507 and 1007 get an empty name whatever else
        // applies to them, and the accented ending is tried last, so it falls on rows below 1000
        // such as 3 and 100.
        if (i % 500 == 7)
            model = "";
        else if (i >= 1000)
            model = model.toUpper();
        else if (i % 97 == 3)
            model += " caf\xE9";
        // Gives 200000 to 201499, six digits like the other indexes in the file, and above the
        // "20001" kind used by the fixtures.
        const int index = 200000 + i;
        modelOf.insert(index, model);
        added += QByteArray::number(index) + ",000002," + head + model + tail + "\n";
    }
    // Puts the new lines in front of the solid fuel header, at the end of the table before it. The
    // added text ends in a newline, so the header still starts its own line.
    edit(QStringLiteral("pcdf2009.dat"), "$121,227,1", added + "$121,227,1");
    ASSERT_EQ(load().Status, ProductDatabaseLoadStatus::Loaded);
    const StringList<TBoiler2009>& list = gProductDatabase.GlobalBoiler2009List;
    // 12 fixture boilers and 1,500 new ones make 1,512; empty and repeated names are counted like
    // the rest, as none may be dropped.
    ExpectDeferredAsTheirRecords(list, 5 + 7 + 1500, "2009 boilers");
    // Starts at 1 because each key is compared with the one before it. Equal neighbours are
    // allowed, since many names here differ only in case.
    for (int i = 1; i < list.count(); ++i)
        ASSERT_LE(QString::compare(list.key(i - 1), list.key(i), Qt::CaseInsensitive), 0) << i;
    // Equal names stand latest first; every name finds the first of its records.
    const auto found = [&list](const QString& model) {
        const int at = list.indexOf(model);
        // A name that is not found gives -1, which equals none of the expected indexes, so the
        // check fails without reading a row that does not exist.
        return at < 0 ? -1 : list.object(at)->Index;
    };
    // The accented letter is the byte E9, which Latin-1 and Windows-1252 decode alike, so
    // fromLatin1 gives the same text as the file's own encoding.
    const auto name = [&modelOf](int index) { return QString::fromLatin1(modelOf.value(index)); };
    // Rows 499, 999 and 1499 share this name apart from case; the one read last stands first,
    // hence 200000 + 1499.
    EXPECT_EQ(found(name(200499)), 201499);
    // The same for rows 101, 601 and 1101, asked for in small letters: row 1101 is found, although
    // its own name is in capitals.
    EXPECT_EQ(found(name(200101).toLower()), 201101);
    // Rows 503 and 1003 lack the accented ending, so a single record has this name. It is found in
    // capitals only if the comparison also folds letters outside ASCII.
    EXPECT_EQ(found(name(200003).toUpper()), 200003); // "... CAFÉ"
    // The empty names are rows 7, 507 and 1007, and the latest of them is found.
    EXPECT_EQ(found(QString()), 201007);
}

TEST_F(ProductDatabaseLoad, EqualKeysStandInTheReverseOfTheOrderRead) {
    copyFixtures();
    load();
    const ProductDatabaseLists& db = gProductDatabase;
    // "Combi A" then "combi a" in the file: equal without regard to case.
    const int first = db.GlobalBoiler2005List.indexOf(QStringLiteral("COMBI A"));
    // Stops here when nothing was found, because the lines below would otherwise use -1 as a row.
    ASSERT_GE(first, 0);
    // 10642 is the record read second, and indexOf gives the first of a run of equal keys, so the
    // later record is met first and the earlier one follows it.
    EXPECT_EQ(db.GlobalBoiler2005List.object(first)->Index, 10642);
    EXPECT_EQ(db.GlobalBoiler2005List.object(first + 1)->Index, 10641);
    // The same model in pcdf2009.dat and pcdf2012.dat: the 2012 record first.
    const int combi = db.GlobalBoiler2009List.indexOf(QStringLiteral("Combi 24"));
    ASSERT_GE(combi, 0);
    EXPECT_EQ(db.GlobalBoiler2009List.object(combi)->TableStr, QStringLiteral("$105,210"));
    EXPECT_EQ(db.GlobalBoiler2009List.object(combi + 1)->TableStr, QStringLiteral("$104,208"));
    // Lists filed under an empty text hold their records in reverse: the
    // 2012 costs come after the 2009 ones in reading, so first in the list.
    EXPECT_EQ(keysOf({0, 1, 2}, db.GlobalCostList), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(db.GlobalCostList.object(0)->TableStr, QStringLiteral("$181,283"));
    // The 2012 fuel prices replace those of pcdf2009.dat.
    ASSERT_EQ(db.GlobalFuel2009List.count(), 1);
    // pcdf2009.dat alone leaves two rows in this list, so a single row shows that the old prices
    // were taken out and not merely added to.
    EXPECT_DOUBLE_EQ(db.GlobalFuel2009List.object(0)->Table191Fuel2005FuelPricePencePerKW, 4.32);
    // bedf2005.dat's fuel prices: the second row read stands first.
    EXPECT_EQ(db.GlobalFuel2005List.object(0)->Table191Fuel2005Fuel, 2);
}

TEST_F(ProductDatabaseLoad, RevisionsAndDatesComeFromTheIdentityLines) {
    copyFixtures();
    load();
    // An identity line such as "$001,385,2015,11,30" gives the revision, 385, and the date, 30
    // November 2015.
    EXPECT_EQ(gSapModel.PCDBRevision2009, QStringLiteral("385"));
    // bedf2005.dat's own, which the line met last no longer holds.
    EXPECT_EQ(gSapModel.PCDBRevision2005, QStringLiteral("201"));
    // The last one met while looking for manufacturers: pcdf2009.dat's.
    EXPECT_EQ(gSapModel.PCDBRevisionLastRead, QStringLiteral("385"));
    EXPECT_EQ(gSapModel.PCDBRevision2012, QStringLiteral("386"));
    // The dates are kept apart for each file because the up-to-date flags are worked out file by
    // file.
    EXPECT_EQ(gSapModel.PCDBDate2009, QDate(2015, 11, 30));
    EXPECT_EQ(gSapModel.PCDBDate2012, QDate(2015, 12, 17));
}

TEST_F(ProductDatabaseLoad, LoadingTwiceEmptiesTheListsFirst) {
    copyFixtures();
    const ProductDatabaseLoadResult first = load();
    // The counts are copied out now, because the second load empties and refills the same global
    // lists.
    const int boilers = gProductDatabase.GlobalBoiler2009List.count();
    const int costs = gProductDatabase.GlobalCostList.count();
    const int makers = gProductDatabase.GlobalBoilerMaker2012List.count();
    const ProductDatabaseLoadResult second = load();
    // Had the lists not been emptied, this would be 24 instead of 12.
    EXPECT_EQ(gProductDatabase.GlobalBoiler2009List.count(), boilers);
    EXPECT_EQ(gProductDatabase.GlobalCostList.count(), costs);
    // This count alone proves little: held manufacturers are skipped as duplicates, so it would
    // stay at 3 even without emptying. The comparison of Added below covers that, as the second
    // load would then have added none.
    EXPECT_EQ(gProductDatabase.GlobalBoilerMaker2012List.count(), makers);
    // The sizes must agree before the loop uses one index for both results.
    ASSERT_EQ(first.Tables.size(), second.Tables.size());
    for (qsizetype i = 0; i < first.Tables.size(); ++i)
        EXPECT_EQ(first.Tables[i].Added, second.Tables[i].Added)
            << first.Tables[i].Table.toStdString();
}

TEST_F(ProductDatabaseLoad, DuplicateManufacturersAreSkippedAndReportedAtMostThreeTimes) {
    copyFixtures();
    const QDir reports(PrivateReportFolder());
    // The report folder is not made afresh for this test, so the names already there are noted and
    // subtracted later.
    const QStringList before = reports.entryList(QDir::Files);
    // Must exist before the load, since it collects nothing that was logged earlier.
    DatabaseWarnings warnings;
    const ProductDatabaseLoadResult result = load();
    const PcdbTableLoad* makers = table(result, QStringLiteral("pcdf2012.dat"), "$102,207");
    ASSERT_NE(makers, nullptr);
    // Every line is accounted for: 3 added and 4 skipped make the 7 read. All four duplicates are
    // counted, although just three warnings are given.
    EXPECT_EQ(makers->Lines, 7);
    EXPECT_EQ(makers->Added, 3);
    EXPECT_EQ(makers->Duplicates, 4);
    // Two reports with the file and the line, a third saying there are more.
    ASSERT_EQ(warnings.texts.size(), 3) << warnings.texts.join('\n').toStdString();
    EXPECT_TRUE(warnings.texts[0].contains(QStringLiteral("Filename - ") +
                                           userFile(QStringLiteral("pcdf2012.dat"))));
    EXPECT_TRUE(warnings.texts[0].contains(QStringLiteral("000001,Acme Again 1,")));
    EXPECT_TRUE(warnings.texts[1].contains(QStringLiteral("000001,Acme Again 2,")));
    // The third duplicate produces this notice in place of its own details, and the fourth
    // produces nothing.
    EXPECT_TRUE(warnings.texts[2].contains(QStringLiteral("multiple exceptions detected.")));
    // Each also kept as a report, the first two with a copy of the file.
    QStringList added = reports.entryList(QDir::Files, QDir::Name);
    for (const QString& old : before)
        added.removeOne(old);
    ASSERT_EQ(added.size(), 3);
    // The reports are examined by content and not by position, because the sorting of their file
    // names need not match the order in which they were written.
    QStringList texts;
    for (const QString& name : added) {
        QFile report(reports.filePath(name));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        texts << QString::fromUtf8(report.readAll());
    }
    const QString copyOfFile =
        QStringLiteral("Attached file - ") + userFile(QStringLiteral("pcdf2012.dat"));
    // Everything in a report up to the digit that tells the two offending lines apart; the digit
    // is appended below to pick out one or the other.
    const QString details = QStringLiteral("Filename - ") +
                            userFile(QStringLiteral("pcdf2012.dat")) +
                            QStringLiteral("\r\n\r\n000001,Acme Again ");
    EXPECT_EQ(texts.filter(details + QLatin1Char('1')).size(), 1);
    EXPECT_EQ(texts.filter(details + QLatin1Char('2')).size(), 1);
    // Two and not three: the closing notice comes without a copy of the file.
    EXPECT_EQ(texts.filter(copyOfFile).size(), 2);
    EXPECT_EQ(texts.filter(QStringLiteral("\r\nmultiple exceptions detected.\r\n")).size(), 1);
    // The load went on past them.
    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    // This list is filled from tables other than the manufacturers', so its usual count shows that
    // reading continued.
    EXPECT_EQ(gProductDatabase.GlobalHeatPump2009List.count(), 2);
    // Skipped on purpose, silently: pcdf2009.dat's second manufacturers with
    // an index already held, bedf2005.dat's ignored duplicate.
    EXPECT_EQ(table(result, QStringLiteral("pcdf2009.dat"), "$301,207")->KnownIndexes, 1);
    EXPECT_EQ(table(result, QStringLiteral("bedf2005.dat"), "$301,207")->Ignored, 1);
}

TEST_F(ProductDatabaseLoad, FilesInTheUserFolderComeFirstThenTheProgramFolder) {
    // bedf2005.dat ends up in both folders, pcdf2009.dat in the user folder alone, and
    // pcdf2012.dat in the program folder alone, which covers each way of finding a file.
    copyFixtures({QStringLiteral("bedf2005.dat"), QStringLiteral("pcdf2009.dat")});
    for (const char* name : {"bedf.dat", "pcdf2012.dat", "bedf2005.dat"})
        ASSERT_TRUE(QFile::copy(kFixtures + QLatin1String(name), programFile(QLatin1String(name))));
    // An empty file in the user folder does not hide the program folder's.
    QFile empty(userFile(QStringLiteral("bedf.dat")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // Opening for writing and closing at once leaves a file of zero bytes, which exists but holds
    // nothing.
    empty.close();
    load();
    EXPECT_TRUE(TestUser().messages().empty())
        << TestUser().messageTexts().join('\n').toStdString();
    EXPECT_EQ(fileName2005, userFile(QStringLiteral("bedf2005.dat")));
    EXPECT_EQ(fileName2012, programFile(QStringLiteral("pcdf2012.dat")));
    // The two boilers can only have come from the program folder's bedf.dat, as the user folder's
    // is empty.
    EXPECT_EQ(gProductDatabase.GlobalBoilerList.count(), 2);
    EXPECT_EQ(gProductDatabase.GlobalBoilerMaker2012List.count(), 3);
}

TEST_F(ProductDatabaseLoad, MissingOrUnacceptedOldDatabaseAsksToVisitTheSite) {
    copyFixtures({QStringLiteral("pcdf2009.dat"), QStringLiteral("pcdf2012.dat")});
    // Collects the addresses instead of starting a browser.
    QStringList opened;
    SetWebAddressOpener([&opened](const QString& address) { opened << address; });
    // Answers are used up in the order of the questions. With Yes for the first and No for the
    // second, exactly one address must be opened.
    TestUser().queueAnswer(MessageResult::Yes); // bedf.dat
    TestUser().queueAnswer(MessageResult::No);  // bedf2005.dat
    load();
    // Both values go into one call of arg(), which fills %1 and %2 together, so a percent sign
    // inside the address cannot be taken for a place to fill.
    const QString question =
        QStringLiteral("No Boiler Database could be found. You should visit %1 and download the "
                       "database to %2. Do you want to go to the web site now?")
            .arg(gSapModel.ProductDatabaseSiteAddress, gCore.GlobalUserDataFolder);
    ASSERT_EQ(TestUser().messages().size(), 2u)
        << TestUser().messageTexts().join('\n').toStdString();
    for (const MessageRequest& request : TestUser().messages()) {
        EXPECT_EQ(request.text, question);
        EXPECT_EQ(request.kind, MessageKind::Error);
        EXPECT_EQ(request.buttons, static_cast<unsigned>(MessageButtons::YesNo));
    }
    EXPECT_EQ(opened, QStringList{gSapModel.ProductDatabaseSiteAddress});
    // The load goes on after either answer but reads nothing for the file, so its lists stay
    // empty.
    EXPECT_TRUE(gProductDatabase.GlobalBoilerList.isEmpty());
    EXPECT_TRUE(gProductDatabase.GlobalBoiler2005List.isEmpty());
    EXPECT_TRUE(fileName2005.isEmpty());
    // A missing file never counts as up to date, so the download is offered.
    EXPECT_FALSE(upToDate2005);
    EXPECT_TRUE(upToDate2009);
    // The later files are not affected: five boilers of one and seven of the other.
    EXPECT_EQ(gProductDatabase.GlobalBoiler2009List.count(), 12);
}

TEST_F(ProductDatabaseLoad, OldDatabasesAreRefusedWithoutBothHeadersOrWithAnEarlyDate) {
    // Each row spoils one thing in one file, a date or a header, and leaves the other three files
    // whole. The replacement text also labels the row in failure output.
    const struct {
        const char* name;
        QByteArray oldText;
        QByteArray newText;
    } cases[] = {
        {"bedf.dat", "$001,101,2015,11,20", "$001,101,1900,1,1"},
        {"bedf.dat", "$102,205,2", "$102,206,2"},
        {"bedf.dat", "$001,101,2015,11,20", "$001,101,2015,13,40"}, // not a date
        {"bedf2005.dat", "$103,206,3,2015,12,16", "$103,207,3,2015,12,16"},
        {"bedf2005.dat", "$001,201,2015,12,1", "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newText.toStdString());
        // Messages pile up in the shared test user, so those of the previous row must go before
        // the count is checked.
        TestUser().clear();
        // The folder is emptied because copyFixtures() cannot overwrite, and because the file
        // edited for the previous row must not stay behind.
        QDir(gCore.GlobalUserDataFolder).removeRecursively();
        QDir().mkpath(gCore.GlobalUserDataFolder);
        copyFixtures();
        edit(QLatin1String(c.name), c.oldText, c.newText);
        load();
        // One question, not two: refusing one of the old files must leave the other accepted,
        // which the counts below confirm from both sides.
        ASSERT_EQ(TestUser().messages().size(), 1u);
        EXPECT_TRUE(TestUser().messages()[0].text.startsWith(
            QStringLiteral("No Boiler Database could be found. You should visit")));
        if (QLatin1String(c.name) == QLatin1String("bedf.dat")) {
            EXPECT_TRUE(gProductDatabase.GlobalBoilerList.isEmpty());
            EXPECT_EQ(gProductDatabase.GlobalBoiler2005List.count(), 6);
        } else {
            EXPECT_TRUE(gProductDatabase.GlobalBoiler2005List.isEmpty());
            EXPECT_TRUE(gProductDatabase.GlobalBoilerMaker2005List.isEmpty());
            // A refused file counts as not up to date, even though its copy is recent.
            EXPECT_FALSE(upToDate2005);
            EXPECT_EQ(gProductDatabase.GlobalBoilerList.count(), 2);
        }
    }
}

TEST_F(ProductDatabaseLoad, SapNineSevenDateStandsForTwoThousandNineUntilItsOwnIsRead) {
    copyFixtures();
    // A line starting with "#" is a comment, so this takes away the file's only source of a date
    // and revision while its tables stay readable.
    edit(QStringLiteral("pcdf2009.dat"), "$001,385,2015,11,30", "#");
    load();
    // The identity line of bedf.dat is "$001,101,2015,11,20", and its date is kept because nothing
    // later replaces it.
    EXPECT_EQ(gSapModel.PCDBDate2009, QDate(2015, 11, 20)); // bedf.dat's
    EXPECT_EQ(gSapModel.PCDBRevision2009, QString());
    EXPECT_EQ(gSapModel.PCDBRevisionLastRead, QStringLiteral("201")); // bedf2005.dat's
}

TEST_F(ProductDatabaseLoad, MissingSapTwoThousandTwelveFileReportsEveryTable) {
    copyFixtures({QStringLiteral("bedf.dat"), QStringLiteral("bedf2005.dat"),
                  QStringLiteral("pcdf2009.dat")});
    const ProductDatabaseLoadResult result = load();
    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    // The messages name the program folder's path, the last place searched, even though the user
    // folder was tried first.
    const QString path = programFile(QStringLiteral("pcdf2012.dat"));
    const QStringList texts = TestUser().messageTexts();
    // One message for each attempt to read a table of the file. ASSERT is used because the lines
    // below pick messages by position.
    ASSERT_EQ(texts.size(), 17) << texts.join('\n').toStdString();
    EXPECT_EQ(
        texts.first(),
        QStringLiteral("Error 5 loading 2012 manufacturers data file from disk (%1).").arg(path));
    EXPECT_EQ(texts[1],
              QStringLiteral("Error 5 loading 2012 boilers file from disk (%1).").arg(path));
    EXPECT_EQ(texts[2], texts[1]); // the warm air units share the boilers' message
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Error 5 loading 2012 Electric Storage Heaters file from disk (%1).")
            .arg(path)));
    EXPECT_EQ(texts.last(),
              QStringLiteral("Error 5 loading 2012 indicative costs data file from disk (%1).")
                  .arg(path));
    for (const MessageRequest& request : TestUser().messages())
        EXPECT_EQ(request.kind, MessageKind::Error);
    EXPECT_FALSE(upToDate2012); // so that the download is offered
    EXPECT_TRUE(fileName2012.isEmpty());
    EXPECT_TRUE(gProductDatabase.GlobalBoilerMaker2012List.isEmpty());
    // pcdf2009.dat's fuel prices stay when pcdf2012.dat has none.
    EXPECT_EQ(gProductDatabase.GlobalFuel2009List.count(), 2);
    // The seven boilers of pcdf2012.dat are missing from the usual twelve.
    EXPECT_EQ(gProductDatabase.GlobalBoiler2009List.count(), 5);
}

TEST_F(ProductDatabaseLoad, AutomationObjectShowsNoMessages) {
    // Three files are left out on purpose: in the normal run mode they would bring up questions
    // and errors, so an empty message list here is due to the run mode.
    copyFixtures({QStringLiteral("pcdf2009.dat")});
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    load();
    EXPECT_TRUE(TestUser().messages().empty());
    // Silence does not mean that the load gave up; the one file present is still read.
    EXPECT_EQ(gProductDatabase.GlobalBoiler2009List.count(), 5);
}

TEST_F(ProductDatabaseLoad, UnreadableSapTwoThousandNineFileStopsTheLoad) {
    copyFixtures({QStringLiteral("bedf.dat"), QStringLiteral("bedf2005.dat"),
                  QStringLiteral("pcdf2012.dat")});
    // A file that is in neither folder is treated like one that cannot be opened, and unlike the
    // other three it ends the load.
    const ProductDatabaseLoadResult result = load();
    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Pcdf2009Unreadable);
    const QString path = userFile(QStringLiteral("pcdf2009.dat"));
    ASSERT_EQ(TestUser().messages().size(), 1u);
    // The reason comes from the system and may vary, so the message is compared with the text in
    // the result and not with a fixed wording.
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("%1 : \"%2\".").arg(result.FailureText, path));
    // Needed because the comparison above would also succeed with an empty reason.
    EXPECT_FALSE(result.FailureText.isEmpty());
    EXPECT_FALSE(upToDate2009);
    // pcdf2012.dat is present and recent, yet its flag stays false, because the load ended before
    // reaching it.
    EXPECT_FALSE(upToDate2012);
    EXPECT_TRUE(fileName2009.isEmpty());
    EXPECT_TRUE(gProductDatabase.GlobalBoiler2009List.isEmpty());
    EXPECT_EQ(gProductDatabase.GlobalBoiler2005List.count(), 6); // read before
}

// A file cut short (by a download or a copy that stopped) lacks its end line:
// it is reported, naming it, and none of its records is used, so that no
// product is filed with the half of a line it got; the other files load.
TEST_F(ProductDatabaseLoad, FileCutShortIsRefusedWholeAndReported) {
    const auto& db = gProductDatabase;
    // Each row cuts one file and tells what must then be absent and what the other three still
    // deliver. The boiler counts follow from the usual 5 + 7: losing pcdf2009.dat leaves 7, losing
    // pcdf2012.dat leaves 5, and the older files do not matter to them.
    const struct {
        const char* name;
        const char* cutFixture; // a fixture cut inside a record, or null: cut here
        // A function and not a value, because it has to look at the lists after the load.
        std::function<bool()> nothingOfIt;
        int boilers2009; // left from the other files
    } cases[] = {
        {"bedf.dat", nullptr,
         [&db] { return db.GlobalBoilerList.isEmpty() && db.GlobalBoilerMakerList.isEmpty(); }, 12},
        {"bedf2005.dat", nullptr,
         [&db] {
             return db.GlobalBoiler2005List.isEmpty() && db.GlobalBoilerMaker2005List.isEmpty() &&
                    db.GlobalCentralMEVList.isEmpty() && db.GlobalFuel2005List.isEmpty();
         },
         12},
        {"pcdf2009.dat", nullptr,
         [&db] {
             // Lists fed by this file alone must be empty, but the cost list is shared with
             // pcdf2012.dat and keeps that file's one row out of three.
             return db.GlobalBoilerMaker2009List.isEmpty() &&
                    db.GlobalPostcodeRegionList.isEmpty() && db.GlobalMVInUseFactorList.isEmpty() &&
                    db.GlobalCostList.count() == 1;
         },
         7},
        {"pcdf2012.dat", "pcdf2012-cut.dat",
         [&db] {
             // The heat pump list also takes records from both files, so one of its two remains.
             return db.GlobalBoilerMaker2012List.isEmpty() &&
                    db.GlobalHeatPump2009List.count() == 1 &&
                    db.GlobalComHeatingNetworkList.isEmpty() &&
                    db.GlobalFuel2009List.count() == 2; // pcdf2009.dat's prices stay
         },
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUser().clear();
        QDir(gCore.GlobalUserDataFolder).removeRecursively();
        QDir().mkpath(gCore.GlobalUserDataFolder);
        copyFixtures();
        const QString path = userFile(QLatin1String(c.name));
        QFile file(path);
        if (c.cutFixture) {
            ASSERT_TRUE(file.remove());
            ASSERT_TRUE(QFile::copy(kFixtures + QLatin1String(c.cutFixture), path));
        } else {
            // Cut inside the last record, before the end line.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // ReadWrite opens the file without emptying it, so it can be read first and shortened
            // afterwards.
            const QByteArray bytes = file.readAll();
            // If the newline before "$999" is at byte 1000, the file is cut to 995 bytes. The end
            // line is gone and so are the last five bytes of the record in front of it.
            ASSERT_TRUE(file.resize(bytes.lastIndexOf("\n$999") - 5));
            file.close();
        }
        // The value survives from the previous row's load. Cleared here, it can be empty at the
        // end only if this load did not read it from the cut file.
        gSapModel.PCDBRevision2009.clear();
        const ProductDatabaseLoadResult result = load();
        // The status tells of the cut file even though the other three were loaded.
        EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::FileIncomplete);
        EXPECT_EQ(result.IncompleteFiles, QStringList{path});
        ASSERT_EQ(TestUser().messages().size(), 1u)
            << TestUser().messageTexts().join('\n').toStdString();
        EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
        EXPECT_EQ(TestUser().messages()[0].text,
                  QStringLiteral("The product database file %1 is incomplete: it ends before its "
                                 "last line \"$999\". None of its products have been loaded; "
                                 "please download the file again.")
                      .arg(path));
        EXPECT_TRUE(c.nothingOfIt());
        EXPECT_EQ(db.GlobalBoiler2009List.count(), c.boilers2009);
        // No table may be noted as read from the cut file, not even those that stood complete
        // before the cut.
        for (const PcdbTableLoad& table : result.Tables)
            EXPECT_NE(table.FileName, path) << table.Table.toStdString();
        if (QLatin1String(c.name) == QLatin1String("bedf2005.dat")) {
            EXPECT_TRUE(fileName2005.isEmpty());
            EXPECT_FALSE(upToDate2005);
        } else if (QLatin1String(c.name) == QLatin1String("pcdf2009.dat")) {
            EXPECT_TRUE(fileName2009.isEmpty());
            EXPECT_FALSE(upToDate2009);
            EXPECT_EQ(gSapModel.PCDBRevision2009, QString());
        } else if (QLatin1String(c.name) == QLatin1String("pcdf2012.dat")) {
            EXPECT_TRUE(fileName2012.isEmpty());
            EXPECT_FALSE(upToDate2012);
        }
    }
    // In the automation object's run mode the report is logged, not shown.
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    // The folder still holds the cut pcdf2012.dat of the last row, so loading again meets the same
    // condition in the other run mode.
    TestUser().clear();
    EXPECT_EQ(load().Status, ProductDatabaseLoadStatus::FileIncomplete);
    EXPECT_TRUE(TestUser().messages().empty());
}

// A cut file of the user data folder is refused with its message and the
// program data folder's whole file is read in its place: the lists hold what
// a load of the whole files gives, none of the cut file's records, and the
// status is Loaded.
TEST_F(ProductDatabaseLoad, CutUserFileGivesWayToTheProgramFolders) {
    const auto& db = gProductDatabase;
    copyFixtures();
    load();
    // Taken from a load of four whole files, as the standard that each row below must reach again.
    const int boilers2005 = db.GlobalBoiler2005List.count();
    const int boilers2009 = db.GlobalBoiler2009List.count();
    const int makers2012 = db.GlobalBoilerMaker2012List.count();
    const int oldBoilers = db.GlobalBoilerList.count();
    const struct {
        const char* name;
        // A pointer, so that the name is read after the load has set it. bedf.dat has no such
        // variable, hence the null in its row.
        const QString* fileName; // what the load gives back for the file, null: nothing
    } cases[] = {
        {"bedf.dat", nullptr},
        {"bedf2005.dat", &fileName2005},
        {"pcdf2009.dat", &fileName2009},
        {"pcdf2012.dat", &fileName2012},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUser().clear();
        QDir(gCore.GlobalUserDataFolder).removeRecursively();
        QDir().mkpath(gCore.GlobalUserDataFolder);
        copyFixtures();
        const QString name = QLatin1String(c.name);
        QFile::remove(programFile(name));
        ASSERT_TRUE(QFile::copy(kFixtures + name, programFile(name)));
        QFile file(userFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(file.resize(bytes.lastIndexOf("\n$999") - 5));
        file.close();

        const ProductDatabaseLoadResult result = load();
        EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
        // The cut file is listed here although the status is Loaded, so a caller who wants to know
        // about it must look at this list as well as the status.
        EXPECT_EQ(result.IncompleteFiles, QStringList{userFile(name)});
        ASSERT_EQ(TestUser().messages().size(), 1u)
            << TestUser().messageTexts().join('\n').toStdString();
        EXPECT_TRUE(TestUser().messages()[0].text.startsWith(
            QStringLiteral("The product database file %1 is incomplete").arg(userFile(name))));
        if (c.fileName) {
            EXPECT_EQ(*c.fileName, programFile(name));
        }
        for (const PcdbTableLoad& table : result.Tables)
            EXPECT_NE(table.FileName, userFile(name)) << table.Table.toStdString();
        // All four counts are compared for each row, which would show both lost records and
        // records taken twice, from the cut file and its replacement.
        EXPECT_EQ(db.GlobalBoilerList.count(), oldBoilers);
        EXPECT_EQ(db.GlobalBoiler2005List.count(), boilers2005);
        EXPECT_EQ(db.GlobalBoiler2009List.count(), boilers2009);
        EXPECT_EQ(db.GlobalBoilerMaker2012List.count(), makers2012);
        // Leaves the program folder empty for the next row, so that each row has just its own file
        // to fall back on.
        QFile::remove(programFile(name));
    }
}

// Without a file in the user data folder, pcdf2009.dat is read from the
// program data folder like the others.
TEST_F(ProductDatabaseLoad, SapTwoThousandNineFileComesFromTheProgramFolderWhenTheUserHasNone) {
    for (const QString& name : kFiles)
        ASSERT_TRUE(QFile::copy(kFixtures + name, programFile(name)));
    const ProductDatabaseLoadResult result = load();
    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    // The name given back is the path actually read, which lets a caller see which folder the file
    // came from.
    EXPECT_EQ(fileName2009, programFile(QStringLiteral("pcdf2009.dat")));
    EXPECT_EQ(fileName2012, programFile(QStringLiteral("pcdf2012.dat")));
    EXPECT_EQ(gProductDatabase.GlobalBoiler2009List.count(), 5 + 7);
}

// A table that a file read lacks is reported once at the end of the load,
// naming the file and the table; one the loader does not read is logged and
// listed. The solid fuel boilers come as $121,227 or as $121,223.
TEST_F(ProductDatabaseLoad, MissingTablesAreReportedOnceAndUnknownOnesListed) {
    copyFixtures();
    // Changing a key has two effects at once: the expected table is missing, and a table the
    // loader does not know appears in its place.
    edit(QStringLiteral("pcdf2009.dat"), "$351,451,", "$351,459,");
    // This is the accepted alternative key, so it must appear neither among the missing tables nor
    // among the unknown ones.
    edit(QStringLiteral("pcdf2009.dat"), "$121,227,", "$121,223,");
    edit(QStringLiteral("pcdf2012.dat"), "$341,441,", "$341,449,");
    const ProductDatabaseLoadResult result = load();
    EXPECT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    const QString file2009 = userFile(QStringLiteral("pcdf2009.dat"));
    const QString file2012 = userFile(QStringLiteral("pcdf2012.dat"));
    ASSERT_EQ(TestUser().messages().size(), 1u)
        << TestUser().messageTexts().join('\n').toStdString();
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("These tables of the product database could not be found, so their "
                             "products cannot be chosen:\n$351,451 in %1\n$341,441 in %2")
                  .arg(file2009, file2012));
    // Checked before the entries are read by position. Three keys were changed, but just two
    // tables are missing.
    ASSERT_EQ(result.MissingTables.size(), 2);
    EXPECT_EQ(result.MissingTables[0].FileName, file2009);
    EXPECT_EQ(result.MissingTables[0].Table, QStringLiteral("$351,451"));
    EXPECT_EQ(result.MissingTables[1].Table, QStringLiteral("$341,441"));
    QStringList unknown;
    for (const PcdbFileTable& t : result.UnknownTables)
        unknown << QFileInfo(t.FileName).fileName() + u' ' + t.Table;
    // The entry of bedf.dat comes from the fixture itself; the other two are the keys changed
    // above.
    EXPECT_EQ(unknown,
              (QStringList{"bedf.dat $103,299", "pcdf2009.dat $351,459", "pcdf2012.dat $341,449"}));
    EXPECT_EQ(gProductDatabase.GlobalWWHRList.count(), 1); // the 2012 system only
    EXPECT_TRUE(gProductDatabase.GlobalMVHRDuctList.isEmpty());
    // The solid fuel boiler read from $121,223 as from $121,227.
    int solidFuel = 0;
    // The list is sorted by model, so the record has to be searched for by its table key.
    for (int i = 0; i < gProductDatabase.GlobalBoiler2009List.count(); ++i) {
        const TBoiler2009& b = *gProductDatabase.GlobalBoiler2009List.object(i);
        if (b.TableStr != QLatin1String("$121,223"))
            continue;
        ++solidFuel;
        // Builds a second record from the same line under the usual key. Equal winter efficiencies
        // show that the fields are read the same way under both keys.
        EXPECT_EQ(TBoiler2009(QStringLiteral("$121,227"), b.OriginalStr)
                      .getSpaceEfficiency(Seasons::id_Winter),
                  b.getSpaceEfficiency(Seasons::id_Winter));
    }
    // Without this the loop could finish without having compared anything.
    EXPECT_EQ(solidFuel, 1);

    // Logged, not shown, in the automation object's run mode.
    TestUser().clear();
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    // The run mode silences the message but not the result, which still lists both tables.
    EXPECT_EQ(load().MissingTables.size(), 2);
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(ProductDatabaseLoad, UpToDateFlagsFollowTheAgeLimitAndTheRunMode) {
    copyFixtures();
    // bedf2005.dat of 1 December 2015, pcdf2009.dat of 30 November 2015,
    // pcdf2012.dat of 17 December 2015.
    TestClock().set(QDateTime(QDate(2016, 1, 24), QTime(23, 59))); // 54, 55 and 38 days
    load();
    EXPECT_TRUE(upToDate2005);
    EXPECT_TRUE(upToDate2009);
    EXPECT_TRUE(upToDate2012);
    // One minute after the first clock setting, yet each age has grown by a day, so whole dates
    // are compared and not the time between them.
    TestClock().set(QDateTime(QDate(2016, 1, 25), QTime(0, 0))); // 55, 56 and 39 days
    load();
    EXPECT_TRUE(upToDate2005);
    EXPECT_FALSE(upToDate2009);
    EXPECT_TRUE(upToDate2012);
    // The ages are now 62, 63 and 46 days. The 46 of pcdf2012.dat would still have passed on 31
    // January; it is the change of month that makes it too old.
    TestClock().set(QDateTime(QDate(2016, 2, 1), QTime(8, 0))); // February: 38 days at most
    load();
    EXPECT_FALSE(upToDate2005);
    EXPECT_FALSE(upToDate2009);
    EXPECT_FALSE(upToDate2012);
    // The clock still stands at the date on which all three files were too old, so the true flags
    // are due to the run mode alone.
    for (RunningAsModes mode : {RunningAsModes::id_ComObject, RunningAsModes::id_RavelinSAP}) {
        gCore.GlobalRunningAsMode = mode;
        load();
        EXPECT_TRUE(upToDate2005);
        EXPECT_TRUE(upToDate2009);
        EXPECT_TRUE(upToDate2012);
    }
}

TEST(ProductDatabaseAge, LimitIsFiftyFiveDaysInJanuaryElseThirtyEight) {
    // The limit follows the month of today's date, not that of the file: a file of 1 January is
    // too old on 20 February at 50 days, while one of 12 December is accepted on 31 January at the
    // same age.
    const struct {
        QDate file;
        QDate today;
        bool outOfDate;
    } cases[] = {
        {QDate(2015, 12, 7), QDate(2016, 1, 31), false},  // 55 days in January
        {QDate(2015, 12, 6), QDate(2016, 1, 31), true},   // 56
        {QDate(2015, 12, 12), QDate(2016, 1, 31), false}, // 50: up to date in January
        {QDate(2015, 12, 25), QDate(2016, 2, 1), false},  // 38 days in February
        {QDate(2015, 12, 24), QDate(2016, 2, 1), true},   // 39
        {QDate(2016, 1, 1), QDate(2016, 2, 20), true},    // 50 days: out of date in February
        {QDate(2016, 3, 1), QDate(2016, 3, 1), false},
        {QDate(), QDate(2016, 3, 1), true}, // no date read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toString(Qt::ISODate).toStdString() + " " +
                     c.today.toString(Qt::ISODate).toStdString());
        // Both dates are passed in, so this test depends neither on the test clock nor on any
        // file.
        EXPECT_EQ(IsProductDatabaseOutOfDate(c.file, c.today), c.outOfDate);
    }
}

TEST(PcdbFile, TablesOnceOrAllAndTheIdentityLinesMet) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Puts the awkward cases into one small file: spaces after an identity line, a comment and a
    // blank line inside a table, the same key three times, once with a third field, and a last
    // line without a line ending.
    file.write("# head\r\n$001,7,2014,2,3  \r\n$200,1\r\na\r\n# note\r\n\r\nb\r\n$200,1\r\nc\r\n"
               "$001,8,2015,1,1\r\n$300,1\r\nd\r\n$200,1,x\r\ne");
    // Closing writes out what is buffered, so that PcdbFile finds the whole text.
    file.close();
    const PcdbFile pcdb(path);
    EXPECT_EQ(pcdb.error(), 0);
    QStringList lines;
    QStringList revisions;
    const auto onRecord = [&lines](const QString& line) { lines << line; };
    const auto onIdentity = [&revisions](const PcdbFile::Identity& id) {
        revisions << id.revision + QLatin1Char(' ') + id.date.toString(Qt::ISODate);
    };
    // The return value counts tables, not records: one table with two records gives 1. Reading
    // ends with that table, so the second identity line is not met.
    EXPECT_EQ(pcdb.readTable("$200", "1", PcdbFile::Read::Once, onRecord, onIdentity), 1);
    EXPECT_EQ(lines, (QStringList{"a", "b"})); // comments and blank lines skipped
    EXPECT_EQ(revisions, QStringList{"7 2014-02-03"});
    lines.clear();
    revisions.clear();
    // The header "$200,1,x" counts too, since only the first two fields are compared. "d" is left
    // out because it belongs to $300.
    EXPECT_EQ(pcdb.readTable("$200", "1", PcdbFile::Read::All, onRecord, onIdentity), 3);
    EXPECT_EQ(lines, (QStringList{"a", "b", "c", "e"}));
    EXPECT_EQ(revisions, (QStringList{"7 2014-02-03", "8 2015-01-01"}));
    lines.clear();
    // The identity callback may be left out. A key that is not in the file gives 0 and no calls.
    EXPECT_EQ(pcdb.readTable("$400", "1", PcdbFile::Read::All, onRecord), 0);
    EXPECT_TRUE(lines.isEmpty());
    PcdbFile::Identity first;
    // Gives its answer through the argument and reports by its return value whether there was an
    // identity line at all.
    ASSERT_TRUE(pcdb.firstIdentity(first));
    EXPECT_EQ(first.revision, QStringLiteral("7"));

    // A file that cannot be opened does not stop the object from being made; the failure shows in
    // error(), and reading from it finds no tables.
    const PcdbFile missing(folder.filePath(QStringLiteral("none.dat")));
    EXPECT_NE(missing.error(), 0);
    EXPECT_EQ(missing.readTable("$200", "1", PcdbFile::Read::All, onRecord), 0);
}

TEST(PcdbFile, DecodesEachLineAndKnowsItsTablesAndEndLine) {
    // Each row is a whole file given as bytes. Without a byte-order mark the text is taken as
    // Windows-1252, where FC is "ü" and 80 is the euro sign; with the mark it is UTF-8, where "ü"
    // takes the two bytes C3 BC.
    const struct {
        const char* name;
        QByteArray bytes;
        // Lines before the first header belong to no table, and a line after another header
        // belongs to that one: "x" and "y" in the fifth row are therefore absent and just "z"
        // remains.
        QStringList records; // of $200,1
        // A key is the first two fields with the comma between them, in the order first met. "$99"
        // has no second field and becomes "$99,", and the third field of "$200,1,x" is ignored, so
        // it adds no new key.
        QStringList keys;
        // True if the file closes with the whole "$999" line, whether or not a line ending follows
        // it; "$99" is not enough.
        bool endLine;
    } cases[] = {
        {"Windows-1252, a blank line of a no-break space",
         "$200,1\r\nM\xfcller,\x80\r\n\xa0 \r\n$999\r\n",
         {QStringLiteral("M\u00fcller,\u20ac")},
         {QStringLiteral("$200,1")},
         true},
        {"UTF-8 after the byte-order mark, no end line",
         "\xEF\xBB\xBF$200,1\nM\xc3\xbcller\n$300,2\nx",
         {QStringLiteral("M\u00fcller")},
         {QStringLiteral("$200,1"), QStringLiteral("$300,2")},
         false},
        {"each key once, not the identity and end lines",
         "$001,1,2015,1,1\n$200,1\na\n$300,2\n$200,1\nb\n$999",
         {QStringLiteral("a"), QStringLiteral("b")},
         {QStringLiteral("$200,1"), QStringLiteral("$300,2")},
         true},
        {"an end line cut short",
         "$200,1\na\n$99",
         {QStringLiteral("a")},
         {QStringLiteral("$200,1"), QStringLiteral("$99,")},
         false},
        {"lines before the first header, a table without records, a last line without its end",
         "x\n$200,1\n$300,1\ny\n$200,1\r\n \t\r\nz",
         {QStringLiteral("z")},
         {QStringLiteral("$200,1"), QStringLiteral("$300,1")},
         false},
        {"keys with an empty format and with a Windows-1252 character",
         "$200,1\na\n$200,,\xe9\n$2\xe9,1\nb\n$200,1,x\n",
         {QStringLiteral("a")},
         {QStringLiteral("$200,1"), QStringLiteral("$200,"), QStringLiteral("$2\u00e9,1")},
         false},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("t.dat"));
        QFile out(path);
        // All rows use the same path, so the previous row's bytes must be cut away, or a shorter
        // text would keep the end of a longer one.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        // Made anew for each row, after the bytes have been written and the file closed.
        const PcdbFile file(path);
        QStringList records;
        file.readTable(QStringLiteral("$200"), QStringLiteral("1"), PcdbFile::Read::All,
                       [&records](const QString& line) { records << line; });
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(file.tableKeys(), c.keys);
        EXPECT_EQ(file.hasEndLine(), c.endLine);
    }
}

TEST(PcdbFile, AFileBeyondFourGibibytesIsRefusedWithoutBeingRead) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.dat"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // A complete little file to begin with, so that the refusal can be due to nothing but its
    // size. It is then stretched to 4,294,967,297 bytes, one more than four gibibytes; the shift
    // is done on a 64-bit value because an int could not hold it.
    out.write("$200,1\na\n$999\n");
    // Sparse: no disk space is taken, and a read of the whole would take minutes.
    if (!out.resize(qint64{1} << 32 | 1))
        GTEST_SKIP() << "no sparse file of that size here";
    out.close();
    const PcdbFile file(path);
    EXPECT_NE(file.error(), 0);
    // The wording is checked as well, because an error code that is not zero could also mean that
    // the file could not be opened.
    EXPECT_EQ(file.errorString(),
              QStringLiteral("The file is too large to be a product database."));
    // The "$999" written above has no effect, since a refused file gives no contents.
    EXPECT_FALSE(file.hasEndLine());
}

// The integral flue gas heat recovery look-up reads its index with ValInt, which takes the value
// scanned before the first character that does not fit: every index of the shipped files reads
// whole, so the look-up finds the same record as a whole-text reading would, and finds one.
TEST(ShippedProductDatabase, IntegralFlueGasDevicesAreFoundByTheirWholeIndex) {
    // An empty user folder makes the load take its files from the program data folder. This test
    // does not use the fixture class, so that folder is not replaced by a temporary one.
    const QTemporaryDir emptyUserFolder;
    gCore.GlobalUserDataFolder = emptyUserFolder.path();
    CreateGlobalLists();
    TestClock().set(QDateTime(QDate(2016, 1, 10), QTime(12, 0)));
    // Needed by the call, but not looked at afterwards.
    QString file2005, file2009, file2012;
    bool upToDate2012 = false, upToDate2009 = false, upToDate2005 = false;
    const ProductDatabaseLoadResult result =
        LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    ASSERT_EQ(result.Status, ProductDatabaseLoadStatus::Loaded);
    const ProductDatabaseLists& db = gProductDatabase;
    int withDevice = 0;
    for (int i = 0; i < db.GlobalBoiler2009List.count(); ++i) {
        const TBoiler2009& boiler = *db.GlobalBoiler2009List.object(i);
        // Boilers without such a device are passed over, because for them there is nothing to look
        // up.
        if (!boiler.zgetHasIntegralFGHRInDatabaseWithSubsiduary())
            continue;
        const QString index = boiler.SubsiduaryTypeIndex.toString();
        SCOPED_TRACE(index.toStdString());
        // Shows that the two ways of reading the number agree. Text such as "12x" would part them,
        // because ValInt stops at the first character that does not fit and still gives 12.
        EXPECT_EQ(ValInt(index), StrToIntDefault(index, true));
        // The caller owns the device returned, and it is freed at the end of each turn of the
        // loop.
        const std::unique_ptr<TFGHR> device = boiler.getIntegralFGHRInDatabase();
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->Index, StrToIntDefault(index, true));
        ++withDevice;
    }
    // Makes sure that the loop compared something; with no such boiler in the files every check
    // above would have been skipped.
    EXPECT_GT(withDevice, 0);
}
