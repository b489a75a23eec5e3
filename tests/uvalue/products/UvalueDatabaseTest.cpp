/*
 * Checks how the U-value product, category, notes and conditions files are loaded and saved,
 * working on a scratch copy of the fixture files. The test class points the user data folder at
 * that copy; the loaders then fill the shared lists and the flags of gUvalueDatabase, and the
 * tests compare list keys, the messages gathered by TestUser() and the bytes saved back. Saving
 * products and categories hangs on those flags: without the changed flag or the loaded flags
 * nothing is written, and a file whose read failed is left as it is. The last test forks child
 * processes that save in a loop and kills them, to see what an interrupted save leaves on disk.
 */
#include "uvalue/products/UvalueDatabase.h"

#include "core/CoreGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The macro has to be a string literal, since it is joined to the text after it at compile time.
// The closing slash lets a file name be appended directly.
const QString kFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/productsdb/");

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells a
// missing file from an empty one.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces what the file held, since WriteOnly truncates. A failed ASSERT returns from this helper
// only; the calling test is marked failed but runs on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A product line of category, name and thickness with the product id in
// field 41, ended with CR LF.
QByteArray ProductLineWithId(const char* start, int id) {
    // "5|Seven|10" gives three fields, which are padded with empty ones to 53 before the id goes
    // in at index 40, that is, field 41.
    QStringList fields = QString::fromUtf8(start).split(u'|');
    while (fields.size() < 53)
        fields << QString();
    fields[40] = QString::number(id);
    return fields.join(u'|').toUtf8() + "\r\n";
}

// The shared U-value state, with a scratch folder as the user data folder
// holding copies of the fixture files.
class UvalueDatabaseTest : public ::testing::Test {
protected:
    // The tests delete, damage and overwrite files, so they work on copies. Only plain files are
    // copied; the damaged/ folder inside the fixtures is left out. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        gCore.GlobalUserDataFolder = folder.path();
        for (const QString& name : QDir(kFixtures).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kFixtures + name, path(name)));
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    UvalueProductStringList& products() { return *gUvalueShared.UvalueProductList; }
    UvalueCategoryStringList& categories() { return *gUvalueShared.UvalueCategoryList; }

    // The main window's start-up order: user files, then the maker's files.
    void LoadAll() {
        // The second argument marks a user's file, the third drops the maker's entries already in
        // the list before the new ones go in. A failed ASSERT leaves LoadAll only, not the test
        // that called it.
        ASSERT_TRUE(LoadProductsFile(UvalueFiles::UserProducts, true, false));
        ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::UserCategories, true, false));
        ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, false));
        ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, false));
    }

    // Deleted with its contents when the test object goes. It is declared before single and so
    // outlives it.
    QTemporaryDir folder;
    // Tests that load several times within one body call Clear() through this to start again from
    // empty lists.
    SingletonRef<TUvalueSingle> single;
};

} // namespace

// A product key is category, name and thickness with three decimals. Category ids from a user's
// file are moved up by 100000, so the user's category 5 appears as 100005 and cannot meet the
// maker's 5.
TEST_F(UvalueDatabaseTest, LoadsTheFilesInKeyOrder) {
    LoadAll();
    EXPECT_TRUE(gUvalueDatabase.UvalueProductsLoaded);
    EXPECT_TRUE(gUvalueDatabase.UvalueCategoriesLoaded);
    // Keys compare as texts: the six-digit user category sorts before 12.
    EXPECT_EQ(products().keys(), QStringList({QStringLiteral("100005|My board|12.500"),
                                              QStringLiteral("100005|Old plaster|15.000"),
                                              QStringLiteral("12|Aircrete block|100.000"),
                                              QStringLiteral("12|Brick outer leaf|102.000"),
                                              QStringLiteral("3|Mineral wool|100.000")}));
    // Category keys are padded with zeros to seven digits, so here the order of the texts is also
    // the order of the numbers, unlike in the product keys.
    EXPECT_EQ(categories().keys(),
              QStringList({QStringLiteral("0000003"), QStringLiteral("0000012"),
                           QStringLiteral("0100005")}));

    // Asked for in capitals on purpose: a lookup has to ignore case.
    const TUvalueProduct* block = products().objectOf(QStringLiteral("12|AIRCRETE BLOCK|100.000"));
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->UserProduct);
    EXPECT_NEAR(block->Getlambda(), 0.15, 1e-6);
    EXPECT_EQ(block->zUProduct_StandardThermalBridgestr,
              QStringLiteral("Blockwork|Mortar int.|0.880|0.067|0"));
    const TUvalueProduct* wool = products().objectOf(QStringLiteral("3|Mineral wool|100.000"));
    ASSERT_NE(wool, nullptr);
    // This value hangs on a field late in the record: when the same record is cut short, in a test
    // further down, Moisturesens reads 1 instead.
    EXPECT_EQ(wool->Moisturesens, -1);
    EXPECT_EQ(wool->UProduct_MechanicalFastenerCorrectionDescription, QStringLiteral("Ties A"));
    // Index 0 is the first key in sorted order, "100005|My board|12.500", whatever the order of
    // the lines or of the loads.
    const TUvalueProduct* board = products().object(0);
    EXPECT_TRUE(board->UserProduct);
    EXPECT_EQ(board->UProduct_SourceStr, QStringLiteral("Caf\u00e9 site test"));
    const TUvalueCategory* masonry = categories().objectOf(QStringLiteral("0000012"));
    ASSERT_NE(masonry, nullptr);
    EXPECT_EQ(masonry->CategoryNotes, QStringLiteral("Bricks and blocks\nDense and light"));
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(UvalueDatabaseTest, SaveRewritesTheFilesByteForByteWithBackups) {
    LoadAll();
    // Saving does nothing while this flag is off, and loading alone does not set it.
    gUvalueDatabase.UvalueDatabaseChanged = true;
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_TRUE(TestUser().messages().empty());
    // Nothing was edited, so the file and the backup of its former contents must both equal the
    // fixture. The maker's products are among the files written; the maker's categories are not,
    // and so are missing here.
    for (const auto& [file, backup] :
         {std::pair{UvalueFiles::UserCategories, UvalueFiles::UserCategoriesBackup},
          std::pair{UvalueFiles::UserProducts, UvalueFiles::UserProductsBackup},
          std::pair{UvalueFiles::Products, UvalueFiles::ProductsBackup}}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(ReadFile(path(file)), ReadFile(kFixtures + file));
        EXPECT_EQ(ReadFile(path(backup)), ReadFile(kFixtures + file));
    }

    // A new user product is written to the user's file only.
    auto added = std::make_unique<TUvalueProduct>(true);
    added->ProductCategory_ID = 100005;
    added->Name = QStringLiteral("Added");
    added->UProduct_ProdIDz = -8;
    // Taken in a statement of its own because added is moved from in the next call, and the order
    // in which a call's arguments are evaluated is not fixed.
    const QString key = added->GetSortKey();
    products().add(key, std::move(added));
    ASSERT_TRUE(SaveUserDatabaseFiles());
    // "Added" sorts before the user's other two products, so its line comes first; the thickness
    // was not set and prints as 0.000. The changed flag is not set again, so this also relies on
    // the first save having left it on.
    EXPECT_TRUE(ReadFile(path(UvalueFiles::UserProducts)).startsWith("100005|Added|0.000|"));
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), ReadFile(kFixtures + UvalueFiles::Products));
}

// User files that changed at each save and read: negative category ids went
// up by 100000 at each start (into the maker's range first, where a download
// would drop them), and a standard bridge of fewer than four fields grew by
// "|0" at each start.
TEST_F(UvalueDatabaseTest, UserFilesReadBackAsSavedAfterNegativeIdsAndShortBridges) {
    const QString reread = QStringLiteral(CALVIX_TEST_FIXTURES "/reread/");
    for (const QString& name : {UvalueFiles::UserProducts, UvalueFiles::UserCategories}) {
        // QFile::copy refuses to overwrite, so the copy made by SetUp has to go first.
        QFile::remove(path(name));
        ASSERT_TRUE(QFile::copy(reread + name, path(name)));
    }
    // The state that every round must reach. As an example of the shift, an id of -8 raised once
    // by 100000 is 99992, still in the maker's range, and raised twice is 199992; from there it
    // must not move again.
    const auto check = [this] {
        EXPECT_EQ(categories().keys(), QStringList({QStringLiteral("0199992")}));
        EXPECT_EQ(products().keys(), QStringList({QStringLiteral("150000|Far board|9.000"),
                                                  QStringLiteral("199992|Old board|12.500")}));
        const TUvalueProduct* board = products().object(1);
        ASSERT_NE(board, nullptr);
        // Five fields, the last one a filled-in 0. Another "|0" at the end would mean that the
        // filling was repeated on a text already filled.
        EXPECT_EQ(board->zUProduct_StandardThermalBridgestr, QStringLiteral("Studs|Timber|||0"));
    };
    // The first round reads the fixture, the next two read what the round before saved, so a value
    // that drifts with each save and read shows up in the second or third.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        // Without this the entries of the last round would still be in the lists when the same
        // files are read again, and a repeated user product is kept under an extra key.
        single->Clear();
        ASSERT_TRUE(LoadProductsFile(UvalueFiles::UserProducts, true, false));
        ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::UserCategories, true, false));
        check();
        gUvalueDatabase.UvalueDatabaseChanged = true;
        ASSERT_TRUE(SaveUserDatabaseFiles());
    }
    // A download of the maker's files keeps them.
    WriteFile(path(UvalueFiles::Products), "");
    // With both of the maker's files empty and the drop flag set, the loads below take out the
    // maker's entries and add none. Whatever check() still finds was therefore recognised as the
    // user's.
    WriteFile(path(UvalueFiles::Categories), "");
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, true));
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, true));
    check();
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(UvalueDatabaseTest, NothingIsSavedUnlessLoadedAndChanged) {
    LoadAll();
    // With the file gone, any write would show by bringing it back. The return value cannot tell,
    // since a save with nothing to do also returns true.
    QFile::remove(path(UvalueFiles::UserProducts));
    ASSERT_TRUE(SaveUserDatabaseFiles()); // not changed
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::UserProducts)));
    gUvalueDatabase.UvalueDatabaseChanged = true;
    // The products' flag stays on: the categories' flag alone must be enough to hold back the
    // products file as well.
    gUvalueDatabase.UvalueCategoriesLoaded = false;
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::UserProducts)));
}

TEST_F(UvalueDatabaseTest, DropFlagsReplaceTheSystemEntriesAndKeepTheUsers) {
    LoadAll();
    // Category 20 is in neither of the files loaded so far, so its entries can only come from this
    // load; the thickness 89 turns into 89.000 in the key.
    WriteFile(path(QStringLiteral("new-products.txt")), "20|Timber stud|89\r\n");
    WriteFile(path(QStringLiteral("new-category.txt")), "Timber|20|0|3||\r\n");
    // The drop flag works on the list being loaded, so each of the two loads has to carry it.
    ASSERT_TRUE(LoadCategoriesFile(QStringLiteral("new-category.txt"), false, true));
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("new-products.txt"), false, true));
    // The two user entries stay and the three products of the maker are gone, not merged with the
    // new one.
    EXPECT_EQ(products().keys(), QStringList({QStringLiteral("100005|My board|12.500"),
                                              QStringLiteral("100005|Old plaster|15.000"),
                                              QStringLiteral("20|Timber stud|89.000")}));
    EXPECT_EQ(categories().keys(),
              QStringList({QStringLiteral("0000020"), QStringLiteral("0100005")}));
}

TEST_F(UvalueDatabaseTest, UserProductsWithoutIdsAreNumberedAfterTheHighest) {
    // One product brings its own id of -7 and two have none. The line of Beta comes before that of
    // Alpha to show which order the numbering follows.
    WriteFile(path(QStringLiteral("user.txt")),
              ProductLineWithId("5|Seven|10", -7) + "5|Beta|20\r\n5|Alpha|20\r\n");
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("user.txt"), true, false));
    // User ids count downwards, so the first free one after -7 is -8. Alpha gets it although its
    // line is the last: numbers are given out in key order, after the lines are read, not as each
    // line comes in.
    EXPECT_EQ(products().objectOf(QStringLiteral("100005|Alpha|20.000"))->UProduct_ProdIDz, -8);
    EXPECT_EQ(products().objectOf(QStringLiteral("100005|Beta|20.000"))->UProduct_ProdIDz, -9);
    EXPECT_EQ(products().objectOf(QStringLiteral("100005|Seven|10.000"))->UProduct_ProdIDz, -7);

    // System products keep an id of 0.
    WriteFile(path(QStringLiteral("system.txt")), "12|No id|10\r\n");
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("system.txt"), false, false));
    EXPECT_EQ(products().objectOf(QStringLiteral("12|No id|10.000"))->UProduct_ProdIDz, 0);
}

TEST_F(UvalueDatabaseTest, RepeatedUserProductIsKeptUnderAFreeKey) {
    // The three lines make one and the same key: case is ignored, and 12.5 and 12.50 both become
    // 12.500. The ids differ, so these are separate products of the user that must not be lost.
    WriteFile(path(UvalueFiles::UserProducts), ProductLineWithId("5|Board|12.5", -1) +
                                                   ProductLineWithId("5|BOARD|12.5", -2) +
                                                   ProductLineWithId("5|board|12.50", -3));
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::UserProducts, true, false));
    // The first keeps the plain key, and the later ones get the lowest free number from 2 upwards
    // as an extra part. Each name keeps its own case.
    EXPECT_EQ(products().keys(), QStringList({QStringLiteral("100005|Board|12.500"),
                                              QStringLiteral("100005|BOARD|12.500|2"),
                                              QStringLiteral("100005|board|12.500|3")}));
    EXPECT_TRUE(TestUser().messages().empty());

    // All three are written back.
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, false));
    gUvalueDatabase.UvalueDatabaseChanged = true;
    ASSERT_TRUE(SaveUserDatabaseFiles());
    // One line end for each record, so three records.
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserProducts)).count('\n'), 3);

    // A repeated system product is dropped without a word.
    WriteFile(path(QStringLiteral("system.txt")), "12|Brick|100\r\n12|brick|100.0\r\n");
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("system.txt"), false, false));
    EXPECT_FALSE(products().contains(QStringLiteral("12|brick|100.000|2")));
    EXPECT_EQ(products().objectOf(QStringLiteral("12|Brick|100.000"))->Name,
              QStringLiteral("Brick"));
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(UvalueDatabaseTest, RepeatedCategoryIsReportedAndDropped) {
    // The second field is the id, so both records claim category 7. The empty line and the line of
    // blanks must be passed over without adding to the messages.
    WriteFile(path(QStringLiteral("cats.txt")), "First|7\r\nSecond|7\r\n\r\n   \r\n");
    ASSERT_TRUE(LoadCategoriesFile(QStringLiteral("cats.txt"), false, false));
    // Exactly one message, for the second record; the first one read stays in the list.
    EXPECT_EQ(TestUser().messageTexts(), QStringList({QStringLiteral("Duplicate")}));
    ASSERT_EQ(categories().count(), 1);
    EXPECT_EQ(categories().object(0)->CategoryName, QStringLiteral("First"));
}

// A products file cut short within its last record (a copy or save that
// stopped part-way): the record reads as its format reads missing fields,
// but the file counts as not read whole, the user is told the file and the
// line, and the file is never saved over.
TEST_F(UvalueDatabaseTest, CutLastRecordIsReportedAndTheFileIsNotSavedOver) {
    QByteArray contents = ReadFile(kFixtures + UvalueFiles::Products);
    // Keeps the bytes up to "|5.000|" in the last record, so the file ends in the middle of a line
    // with no line end. Both texts searched for must stay in the fixture, or the cut falls
    // elsewhere.
    contents.chop(contents.size() - contents.indexOf("|5.000|", contents.lastIndexOf("3|Mineral")));
    WriteFile(path(UvalueFiles::Products), contents);
    EXPECT_FALSE(LoadProductsFile(UvalueFiles::Products, false, false));
    const TUvalueProduct* wool = products().objectOf(QStringLiteral("3|Mineral wool|100.000"));
    ASSERT_NE(wool, nullptr);
    // This number stands before the cut and survives whole; VpResV comes after it and reads as 0.
    EXPECT_NEAR(wool->zThResV, 27.777778, 1e-9);
    EXPECT_EQ(wool->VpResV, 0);
    EXPECT_EQ(wool->Moisturesens, 1); // the insulation flag is gone with the rest
    EXPECT_EQ(wool->BridgeThickness, 100);
    // The cut record is kept along with the two before it; only the maker's file was loaded in
    // this test.
    EXPECT_EQ(products().count(), 3);
    EXPECT_TRUE(gUvalueDatabase.SystemProductsReadFailed);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("The products file %1 ends within a record at line 3; the "
                                         "file was not read whole and will not be saved over.")
                              .arg(path(UvalueFiles::Products))});
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Error);

    // These three lines open the other conditions for a save, so that SystemProductsReadFailed
    // alone stands between the shortened list and the file.
    gUvalueDatabase.UvalueProductsLoaded = true; // as if a later load had set it
    gUvalueDatabase.UvalueCategoriesLoaded = true;
    gUvalueDatabase.UvalueDatabaseChanged = true;
    // Passing over a file that was not read whole does not count as a failed save, so the result
    // is still true. No backup is made of it either.
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), contents);
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::ProductsBackup)));
}

// Files as editors and copies leave them. Each must load as the file it
// stands for, and a resave at exit write it back in the program's form
// changing nothing else; a file cut short must be reported with its line and
// never be saved over.
TEST_F(UvalueDatabaseTest, DamagedFilesLoadWholeOrAreNeverSavedOver) {
    const QString damaged = kFixtures + QStringLiteral("damaged/");
    // What a file reads after the save at exit, from the damaged file put in
    // its place.
    enum class After { Original, Unchanged, Utf8WithItsE };
    struct File {
        QString name;
        After after;
    };
    // The first entry of files is the one whose path the message must name. The folder is the one
    // under damaged/ that holds the files.
    struct Case {
        const char* folder;
        std::vector<File> files;
        const char* says; // in the message of a file not read whole; null for one read whole
    };
    // The two cut files are separate cases because a case with a fault expects exactly one
    // message. The products stay unchanged because their read failed, the categories because the
    // program does not write them at all.
    const Case cases[] = {
        // The maker's categories are never written: they stay as they came.
        {"cr-only",
         {{UvalueFiles::UserProducts, After::Original},
          {UvalueFiles::Categories, After::Unchanged}},
         0},
        {"utf16",
         {{UvalueFiles::UserProducts, After::Original},
          {UvalueFiles::UserCategories, After::Original}},
         0},
        {"cut", {{UvalueFiles::Products, After::Unchanged}}, " at line 3;"},
        {"cut", {{UvalueFiles::Categories, After::Unchanged}}, " at line 2;"},
        // Marked as UTF-8, with a Windows-1252 "é": kept as "é", now in UTF-8.
        {"windows1252-in-utf8", {{UvalueFiles::UserProducts, After::Utf8WithItsE}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        // A case must not see anything of the one before: neither its entries, nor its flags of
        // failed reads, which would hold back the save, nor its messages, nor the files it damaged
        // and saved.
        single->Clear();
        gUvalueDatabase.resetToDefaults();
        TestUser().clear();
        for (const QString& name : QDir(kFixtures).entryList(QDir::Files)) {
            QFile::remove(path(name));
            ASSERT_TRUE(QFile::copy(kFixtures + name, path(name)));
        }
        for (const File& file : c.files) {
            QFile::remove(path(file.name));
            ASSERT_TRUE(
                QFile::copy(damaged + QLatin1String(c.folder) + u'/' + file.name, path(file.name)));
        }
        // The results are not checked here, as the cut files make one of these calls return false;
        // the flags and messages below tell the cases apart. The order is that of LoadAll.
        LoadProductsFile(UvalueFiles::UserProducts, true, false);
        LoadCategoriesFile(UvalueFiles::UserCategories, true, false);
        LoadCategoriesFile(UvalueFiles::Categories, false, false);
        LoadProductsFile(UvalueFiles::Products, false, false);
        if (c.says == nullptr) {
            EXPECT_TRUE(gUvalueDatabase.UvalueProductsLoaded &&
                        gUvalueDatabase.UvalueCategoriesLoaded);
            EXPECT_TRUE(TestUser().messages().empty())
                << TestUser().messageTexts().join(u'\n').toStdString();
        } else {
            // One damaged file gives one message: the other three files must load without a word.
            ASSERT_EQ(TestUser().messageTexts().size(), 1);
            const QString text = TestUser().messageTexts().front();
            EXPECT_TRUE(text.contains(path(c.files.front().name))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
        }

        // Done for the cut files as well, since the point there is that a save with the changed
        // flag on leaves them alone.
        gUvalueDatabase.UvalueDatabaseChanged = true;
        ASSERT_TRUE(SaveUserDatabaseFiles());
        for (const File& file : c.files) {
            SCOPED_TRACE(file.name.toStdString());
            // The damaged file's own bytes are the starting point, which is already right for
            // After::Unchanged.
            QByteArray expected = ReadFile(damaged + QLatin1String(c.folder) + u'/' + file.name);
            // In the last case the single byte E9 becomes the two bytes C3 A9, and the rest of the
            // file has to stay as it was.
            if (file.after == After::Original)
                expected = ReadFile(kFixtures + file.name);
            else if (file.after == After::Utf8WithItsE)
                expected.replace("Caf\xE9", "Caf\xC3\xA9");
            EXPECT_EQ(ReadFile(path(file.name)), expected);
        }
    }
}

TEST_F(UvalueDatabaseTest, UnreadableFileDoesNotCountAsLoaded) {
    // A folder under the file's name exists but cannot be opened as a file. That differs from an
    // absent file, and it works whatever rights the tests run with.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("unreadable.txt")));
    EXPECT_FALSE(LoadProductsFile(QStringLiteral("unreadable.txt"), false, false));
    EXPECT_FALSE(gUvalueDatabase.UvalueProductsLoaded);
    EXPECT_FALSE(LoadCategoriesFile(QStringLiteral("unreadable.txt"), false, false));
    EXPECT_FALSE(gUvalueDatabase.UvalueCategoriesLoaded);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({QStringLiteral("Error 5 loading products file from disk."),
                           QStringLiteral("Error 5 loading categories file from disk.")}));
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Error);

    // Only the changed flag is on; neither list counts as loaded, so the empty lists must not be
    // written over the good files in the folder.
    gUvalueDatabase.UvalueDatabaseChanged = true;
    const QByteArray before = ReadFile(path(UvalueFiles::Products));
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), before);
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::ProductsBackup)));
}

TEST_F(UvalueDatabaseTest, UserFileThatFailedIsLeftAloneWhenTheOthersSave) {
    // The user's products fail at start; the maker's files load afterwards.
    const QString userFolder = path(QStringLiteral("broken"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("broken/USERMATS.TXT")));
    EXPECT_FALSE(LoadProductsFile(userFolder + QStringLiteral("/USERMATS.TXT"), true, false));
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::UserCategories, true, false));
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, false));
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, false));
    // The maker's products have set this flag although the user's failed, so the flag cannot
    // protect the user's file. The failed read has to be remembered for that file on its own.
    ASSERT_TRUE(gUvalueDatabase.UvalueProductsLoaded);

    gUvalueDatabase.UvalueDatabaseChanged = true;
    // Text that no save would produce, so any overwriting shows. Removing the maker's file does
    // the reverse: its return proves that this save did write.
    WriteFile(path(UvalueFiles::UserProducts), "the user's products\r\n");
    QFile::remove(path(UvalueFiles::Products));
    ASSERT_TRUE(SaveUserDatabaseFiles());
    // The read failed on a path in another folder, yet the user's products file in the data folder
    // is spared: the failure counts for the kind of file, not for the path.
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserProducts)), QByteArray("the user's products\r\n"));
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), ReadFile(kFixtures + UvalueFiles::Products));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserCategories)),
              ReadFile(kFixtures + UvalueFiles::UserCategories));
}

TEST_F(UvalueDatabaseTest, FailedBackupOrWriteIsReportedAndTheOtherFilesAreSaved) {
    LoadAll();
    gUvalueDatabase.UvalueDatabaseChanged = true;
    // USERCATS.TXT cannot be replaced (a folder holds its name), and the
    // backup of USERMATS.TXT cannot be made.
    ASSERT_TRUE(QFile::remove(path(UvalueFiles::UserCategories)));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("USERCATS.TXT/inside")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("USERMATS.BAK/inside")));
    const QByteArray userProducts = ReadFile(path(UvalueFiles::UserProducts));

    EXPECT_FALSE(SaveUserDatabaseFiles());
    const QStringList texts = TestUser().messageTexts();
    // Two messages come from the categories, whose backup and write both fail, and one from the
    // user's products, whose backup alone fails. A failed backup therefore does not stop the write
    // that follows it. The order of the texts is the order of saving.
    ASSERT_EQ(texts.size(), 3) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error "))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral(" copying ") + path(UvalueFiles::UserCategories) +
                                  QStringLiteral(" to ") +
                                  path(UvalueFiles::UserCategoriesBackup)));
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral(" saving categories file to disk.")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral(" copying ") + path(UvalueFiles::UserProducts)));
    // The files after the failures are still written.
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserProducts)), userProducts);
    // The maker's products come last in the save, so their backup shows that it carried on past
    // both failures, even though the result as a whole is false.
    EXPECT_EQ(ReadFile(path(UvalueFiles::ProductsBackup)),
              ReadFile(kFixtures + UvalueFiles::Products));
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), ReadFile(kFixtures + UvalueFiles::Products));
}

TEST_F(UvalueDatabaseTest, NotesRoundTripAndRepeatsAreIgnored) {
    // Loaded twice, without and with a closing slash on the folder: both forms must find the file,
    // and the second load must add no note again.
    ASSERT_TRUE(LoadUvalueNotesFile(UvalueFiles::UvalueNotes, folder.path()));
    ASSERT_TRUE(LoadUvalueNotesFile(UvalueFiles::UvalueNotes, folder.path() + u'/'));
    const StringList<>& notes = gUvalueDatabase.UvalueNotesList;
    EXPECT_EQ(notes.keys(), QStringList({QStringLiteral("A plain note"),
                                         QStringLiteral("Check the ties\nbefore fixing")}));
    // An absent notes file is not an error: the load returns true and leaves the list as it was. A
    // user who has written no notes has no such file.
    EXPECT_TRUE(LoadUvalueNotesFile(QStringLiteral("absent.txt"), folder.path()));
    EXPECT_EQ(notes.count(), 2);

    // Removed so that the comparison proves a write. The notes are saved without the changed flag
    // that products and categories need.
    QFile::remove(path(UvalueFiles::UvalueNotes));
    ASSERT_TRUE(SaveUvalueNotesFile(folder.path()));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UvalueNotes)),
              ReadFile(kFixtures + UvalueFiles::UvalueNotes));
}

TEST_F(UvalueDatabaseTest, ConditionsSkipRepeatsAndOnlyTheUsersAreSaved) {
    // The maker's conditions go in first. The second field of a key tells the two kinds apart: 0
    // for Glasgow and London, 1 for the user's two.
    ASSERT_TRUE(
        LoadEnvironmentalConditionsFile(UvalueFiles::SystemEnvironmentalConditions, folder.path()));
    ASSERT_TRUE(
        LoadEnvironmentalConditionsFile(UvalueFiles::UserEnvironmentalConditions, folder.path()));
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(gUvalueDatabase.EnvironmentalConditionsList.keys(),
              QStringList({QStringLiteral("Glasgow|0|20|50|-8|95"),
                           QStringLiteral("London|0|20|50|-5|90"),
                           QStringLiteral("My site|1|21|55|-3|85"),
                           QStringLiteral("Swimming pool|1|28|70|-5|90")}));

    // Only the entries with a 1 are written, in key order, each line being the key itself with CR
    // LF after it.
    ASSERT_TRUE(SaveUserEnvironmentalConditionsFile(folder.path()));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserEnvironmentalConditions)),
              QByteArray("My site|1|21|55|-3|85\r\nSwimming pool|1|28|70|-5|90\r\n"));
}

TEST_F(UvalueDatabaseTest, NotesOrConditionsThatFailedAreNotSavedOverTheFile) {
    const QString broken = path(QStringLiteral("broken"));
    // Folders under the two file names make the reads fail instead of finding no file, which would
    // count as a success.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("broken/") + UvalueFiles::UvalueNotes));
    ASSERT_TRUE(QDir(folder.path())
                    .mkpath(QStringLiteral("broken/") + UvalueFiles::UserEnvironmentalConditions));
    EXPECT_FALSE(LoadUvalueNotesFile(UvalueFiles::UvalueNotes, broken));
    EXPECT_FALSE(LoadEnvironmentalConditionsFile(UvalueFiles::UserEnvironmentalConditions, broken));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({QStringLiteral("Error 5 loading user defined U-value notes file from "
                                          "disk (%1).")
                               .arg(broken + u'/' + UvalueFiles::UvalueNotes),
                           QStringLiteral("Error 5 loading envirnomental conditions file from "
                                          "disk (%1).")
                               .arg(broken + u'/' + UvalueFiles::UserEnvironmentalConditions)}));

    // Both lists are empty after the failed loads, so a save that went ahead would wipe these
    // files. They lie in another folder than the failed ones, so the failure is not tied to a
    // path.
    const QByteArray notes = ReadFile(path(UvalueFiles::UvalueNotes));
    const QByteArray conditions = ReadFile(path(UvalueFiles::UserEnvironmentalConditions));
    EXPECT_TRUE(SaveUvalueNotesFile(folder.path()));
    EXPECT_TRUE(SaveUserEnvironmentalConditionsFile(folder.path()));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UvalueNotes)), notes);
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserEnvironmentalConditions)), conditions);
}

TEST_F(UvalueDatabaseTest, BlankFolderMeansTheProgramDataFolder) {
    // The variable belongs to the whole process, so it is put back before the test ends. Only
    // EXPECT is used until then, as a failed ASSERT would return early and leave it set for later
    // tests.
    const QByteArray previous = qgetenv("CALVIX_DATA_DIR");
    qputenv("CALVIX_DATA_DIR", folder.path().toLocal8Bit());
    // A folder name of blanks counts as no folder; the load below does the same with a null
    // string.
    EXPECT_EQ(UvalueDataFilePath(QStringLiteral("  "), QStringLiteral("Env_sys.txt")),
              path(QStringLiteral("Env_sys.txt")));
    EXPECT_TRUE(LoadEnvironmentalConditionsFile(UvalueFiles::SystemEnvironmentalConditions, {}));
    qputenv("CALVIX_DATA_DIR", previous);
    // The two conditions of the maker, Glasgow and London.
    EXPECT_EQ(gUvalueDatabase.EnvironmentalConditionsList.count(), 2);
}

namespace {

// Marks every category and product with the number of a save, so that each
// saved file tells which save wrote it.
void MarkSave(int save) {
    const QString mark = QStringLiteral("Save %1").arg(save);
    const UvalueCategoryStringList& categories = *gUvalueShared.UvalueCategoryList;
    for (int i = 0; i < categories.count(); ++i)
        categories.object(i)->CategoryNotes = mark;
    const UvalueProductStringList& products = *gUvalueShared.UvalueProductList;
    for (int i = 0; i < products.count(); ++i)
        products.object(i)->UProduct_SourceStr = mark;
}

// Both values are negative so that they cannot be taken for a save, as those are numbered from 1
// upwards.
constexpr int kNoSave = -1; // the file as it was before any save
constexpr int kNotWhole = -2;

// The save that wrote the file: every one of its lines must carry the same
// mark (kNoSave when none does), and it must have all its lines.
int SaveOfFile(const QString& path, int lines) {
    // A file that cannot be opened, such as a backup not made yet, counts as not whole.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kNotWhole;
    // Two lines "a" and "b" ended with CR LF split into "a\r", "b\r" and an empty last piece, so a
    // whole file gives one piece more than it has lines. A last piece with text in it means that a
    // line was cut short.
    const QList<QByteArray> read = file.readAll().split('\n');
    if (read.size() != lines + 1 || !read.last().isEmpty())
        return kNotWhole;
    // The bars on both sides make sure that the number is complete: a line cut off within "Save
    // 12" does not match as save 1.
    static const QRegularExpression mark(QStringLiteral("\\|Save (\\d+)\\|"));
    int save = 0;
    for (int i = 0; i < lines; ++i) {
        const QRegularExpressionMatch match = mark.match(QString::fromLatin1(read[i]));
        const int lineSave = match.hasMatch() ? match.captured(1).toInt() : kNoSave;
        // Comparing each line with the one before is enough for all to agree; the first has
        // nothing before it. A mix of marked and unmarked lines fails here too.
        if (i > 0 && lineSave != save)
            return kNotWhole;
        save = lineSave;
    }
    return save;
}

// A child process that saves the database in a loop, writing one byte to
// the pipe after each save ("." saved, "!" failed).
[[noreturn]] void SaveInALoop(int firstSave, int pipe) {
    for (int save = firstSave;; ++save) {
        MarkSave(save);
        const char done = SaveUserDatabaseFiles() ? '.' : '!';
        if (::write(pipe, &done, 1) != 1)
            ::_exit(1);
    }
}

// Waits up to 20 s for a byte of the pipe; 0 when none came.
char ReadByte(int pipe) {
    pollfd ready{pipe, POLLIN, 0};
    char byte = 0;
    if (::poll(&ready, 1, 20000) == 1 && ::read(pipe, &byte, 1) == 1)
        return byte;
    return 0;
}

} // namespace

// The save at exit killed at a random moment, a hundred times: afterwards the
// three files are each whole and all from one save, or else their backups
// are all from one save (the kill fell between the renames of the files).
TEST_F(UvalueDatabaseTest, KilledSaveLeavesTheFilesOrTheirBackupsFromOneSave) {
    // In memory where it can be: a save written out to a disk takes long, and
    // a kill loses nothing that is written but not yet on the disk.
    const QString memory = QStringLiteral("/dev/shm");
    const QTemporaryDir saves((QFileInfo(memory).isWritable() ? memory : QDir::tempPath()) +
                              QStringLiteral("/calvix-kill-XXXXXX"));
    ASSERT_TRUE(saves.isValid());
    for (const QString& name : QDir(kFixtures).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(kFixtures + name, saves.filePath(name)));
    // Moves the data folder away from the one set by SetUp. This has to come before LoadAll, so
    // that the loads and the children's saves use the same folder.
    gCore.GlobalUserDataFolder = saves.path();
    LoadAll();
    // Set before the first fork, since each child starts with a copy of the parent's lists and
    // flags.
    gUvalueDatabase.UvalueDatabaseChanged = true;
    // The numbers of lines are those of the fixtures: one user category, two user products and
    // three of the maker's. They must change with the fixtures, or whole files are taken for cut
    // ones.
    const struct {
        QString file;
        QString backup;
        int lines;
    } set[] = {
        {UvalueFiles::UserCategories, UvalueFiles::UserCategoriesBackup, 1},
        {UvalueFiles::UserProducts, UvalueFiles::UserProductsBackup, 2},
        {UvalueFiles::Products, UvalueFiles::ProductsBackup, 3},
    };
    // A fixed seed repeats the same draws from run to run; the moment of a kill still varies with
    // the measured time of a save.
    std::mt19937 random(20261217);
    int killsBetweenRenames = 0;
    for (int kill = 0; kill < 100; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            // Each child gets its own range of numbers: the first counts from 1, the fourth from
            // 300001. A file left by an earlier child thus cannot pass for one of this child's
            // saves.
            SaveInALoop(kill * 100000 + 1, pipe[1]);
        }
        ::close(pipe[1]);
        // Two saves show how long one takes; the kill falls within the third.
        using Clock = std::chrono::steady_clock;
        // The first byte also covers the child's start, so the clock runs from its arrival to the
        // second byte, which is the length of one save.
        const char first = ReadByte(pipe[0]);
        const Clock::time_point start = Clock::now();
        const char second = ReadByte(pipe[0]);
        const auto oneSave =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        // If a save took 800 microseconds, the kill comes between 0 and 800 microseconds after the
        // second byte, so it can fall at any stage of the third save.
        std::uniform_int_distribution<long> delay(0, oneSave.count());
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        // Waiting for the child's end comes before the files are looked at; until then it might
        // still be changing them. It also clears the dead process away.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipe[0]);
        // Checked only now, when the child is gone and the pipe closed, so that a failure does not
        // leave a process saving in the background. A 0 means that no byte came, "!" that a save
        // failed.
        ASSERT_EQ(first, '.') << "kill " << kill;
        ASSERT_EQ(second, '.') << "kill " << kill;

        QString seen;
        bool filesOfOneSave = true;
        bool backupsOfOneSave = true;
        int fileSave = 0;
        int backupSave = 0;
        for (std::size_t i = 0; i < std::size(set); ++i) {
            const int file = SaveOfFile(saves.filePath(set[i].file), set[i].lines);
            const int backup = SaveOfFile(saves.filePath(set[i].backup), set[i].lines);
            // Holds for each file at every kill, whichever save it comes from. A backup that is
            // not whole fails nothing by itself; it only rules the backups out as a set.
            EXPECT_NE(file, kNotWhole) << set[i].file.toStdString() << ", kill " << kill;
            // Each file is compared with the one before it. Files marked 300003, 300002 and 300002
            // are a mix of two saves, and then the three backups have to agree, for instance on
            // 300002.
            filesOfOneSave = filesOfOneSave && file != kNotWhole && (i == 0 || file == fileSave);
            backupsOfOneSave =
                backupsOfOneSave && backup != kNotWhole && (i == 0 || backup == backupSave);
            fileSave = file;
            backupSave = backup;
            seen += QStringLiteral(" %1 %2, backup %3;").arg(set[i].file).arg(file).arg(backup);
        }
        EXPECT_TRUE(filesOfOneSave || backupsOfOneSave)
            << "kill " << kill << ":" << seen.toStdString();
        // Counts the kills after which only the backups form one set.
        if (!filesOfOneSave)
            ++killsBetweenRenames;
    }
    // Goes into the test report without being checked, because how many kills fall there depends
    // on timing.
    RecordProperty("KillsBetweenTheRenames", killsBetweenRenames);
}
