/*
 * Tests how the product, category, notes and environmental conditions files are loaded into the
 * shared U-value lists and written back. The fixture copies a set of files into a scratch folder
 * and makes it the user data folder, where bare file names are looked up. Loads fill gUvalueShared
 * and gUvalueDatabase, and the saves then decide from the state kept there what may be written.
 * Products and categories are saved only when both kinds were loaded and UvalueDatabaseChanged is
 * set, which the tests do by hand. A file whose read failed must not be overwritten later, and
 * several tests provoke this by putting a folder under the file's name.
 */
#include "uvalue/UvalueDatabase.h"

#include "core/CoreGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueCategory.h"
#include "uvalue/TUvalueProduct.h"
#include "uvalue/TUvalueSingle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The macro is a string literal that the compiler joins to the text after it. The closing slash is
// needed, as file names are appended directly.
const QString kFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/productsdb/");

// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the whole content of an existing file. A failed assertion ends this helper but not the
// test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A product line of category, name and thickness with the product id in
// field 41, ended with CR LF.
QByteArray ProductLineWithId(const char* start, int id) {
    // The text gives only the first fields: "5|Board|12.5" makes three, and fifty empty ones are
    // added to reach 53. The padding has to come first, because index 40, which is field 41, does
    // not exist before it.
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
    // Runs after the singleton reference is made and before the test body. The user data folder
    // has to be set before the first load, and a failed assertion here keeps the test body from
    // running.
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
        // The second argument marks the file as the user's. The third, when true, drops the system
        // entries already in the list before the new ones are read.
        ASSERT_TRUE(LoadProductsFile(UvalueFiles::UserProducts, true, false));
        ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::UserCategories, true, false));
        ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, false));
        ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, false));
    }

    // Outlives the singleton reference below it, since members are destroyed in reverse order.
    QTemporaryDir folder;
    SingletonRef<TUvalueSingle> single;
};

} // namespace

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
    // Category keys are filled with zeros to seven digits, so here the text order is also the
    // order of the numbers: 3, 12, 100005.
    EXPECT_EQ(categories().keys(),
              QStringList({QStringLiteral("0000003"), QStringLiteral("0000012"),
                           QStringLiteral("0100005")}));

    // The key is given in capitals on purpose: lookups ignore case.
    const TUvalueProduct* block = products().objectOf(QStringLiteral("12|AIRCRETE BLOCK|100.000"));
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->UserProduct);
    EXPECT_NEAR(block->Getlambda(), 0.15, 1e-6);
    EXPECT_EQ(block->zUProduct_StandardThermalBridgestr,
              QStringLiteral("Blockwork|Mortar int.|0.880|0.067|0"));
    const TUvalueProduct* wool = products().objectOf(QStringLiteral("3|Mineral wool|100.000"));
    ASSERT_NE(wool, nullptr);
    EXPECT_EQ(wool->Moisturesens, -1);
    EXPECT_EQ(wool->UProduct_MechanicalFastenerCorrectionDescription, QStringLiteral("Ties A"));
    // Index 0 is the first key in sorted order, "100005|My board|12.500".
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
    // Loading alone does not count as a change, so without this line the save would write nothing.
    gUvalueDatabase.UvalueDatabaseChanged = true;
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_TRUE(TestUser().messages().empty());
    for (const auto& [file, backup] :
         {std::pair{UvalueFiles::UserCategories, UvalueFiles::UserCategoriesBackup},
          std::pair{UvalueFiles::UserProducts, UvalueFiles::UserProductsBackup},
          std::pair{UvalueFiles::Products, UvalueFiles::ProductsBackup}}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(ReadFile(path(file)), ReadFile(kFixtures + file));
        // The backup holds what the file contained before the save, which is still the fixture's
        // content.
        EXPECT_EQ(ReadFile(path(backup)), ReadFile(kFixtures + file));
    }

    // A new user product is written to the user's file only.
    auto added = std::make_unique<TUvalueProduct>(true);
    added->ProductCategory_ID = 100005;
    added->Name = QStringLiteral("Added");
    added->UProduct_ProdIDz = -8;
    // The key is taken before the call below, because the pointer is null once it has been moved
    // from and the order in which arguments are evaluated is not fixed.
    const QString key = added->GetSortKey();
    products().add(key, std::move(added));
    ASSERT_TRUE(SaveUserDatabaseFiles());
    // The new product comes first in the file because "Added" sorts before the other names in
    // category 100005. Its thickness was never set and is written as 0.000.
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
        // QFile::copy does not overwrite, so the copy made by SetUp has to go first.
        QFile::remove(path(name));
        ASSERT_TRUE(QFile::copy(reread + name, path(name)));
    }
    const auto check = [this] {
        // 199992 is -8 plus twice 100000. One step alone would give 99992, which is still below
        // the user's range, and the next start would move it again.
        EXPECT_EQ(categories().keys(), QStringList({QStringLiteral("0199992")}));
        EXPECT_EQ(products().keys(), QStringList({QStringLiteral("150000|Far board|9.000"),
                                                  QStringLiteral("199992|Old board|12.500")}));
        const TUvalueProduct* board = products().object(1);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->zUProduct_StandardThermalBridgestr, QStringLiteral("Studs|Timber|||0"));
    };
    // Each round reads what the round before it saved, so a value that drifts shows up from the
    // second round on. The lists are cleared first, or the same entries would be read in again as
    // repeats.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        single->Clear();
        ASSERT_TRUE(LoadProductsFile(UvalueFiles::UserProducts, true, false));
        ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::UserCategories, true, false));
        check();
        gUvalueDatabase.UvalueDatabaseChanged = true;
        ASSERT_TRUE(SaveUserDatabaseFiles());
    }
    // A download of the maker's files keeps them.
    WriteFile(path(UvalueFiles::Products), "");
    WriteFile(path(UvalueFiles::Categories), "");
    // The maker's files are now empty and the drop flag is set, so all system entries go and none
    // come in. Whatever remains must be the user's.
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, true));
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, true));
    check();
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(UvalueDatabaseTest, NothingIsSavedUnlessLoadedAndChanged) {
    LoadAll();
    // With the file removed, any save would show by creating it again.
    QFile::remove(path(UvalueFiles::UserProducts));
    ASSERT_TRUE(SaveUserDatabaseFiles()); // not changed
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::UserProducts)));
    gUvalueDatabase.UvalueDatabaseChanged = true;
    // The products still count as loaded. One of the two flags being false is enough to hold back
    // the products file as well.
    gUvalueDatabase.UvalueCategoriesLoaded = false;
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::UserProducts)));
}

TEST_F(UvalueDatabaseTest, DropFlagsReplaceTheSystemEntriesAndKeepTheUsers) {
    LoadAll();
    // The thickness 89 becomes 89.000 in the key. Categories 3 and 12 and their products go, while
    // the user's entries under 100005 stay.
    WriteFile(path(QStringLiteral("new-products.txt")), "20|Timber stud|89\r\n");
    WriteFile(path(QStringLiteral("new-category.txt")), "Timber|20|0|3||\r\n");
    ASSERT_TRUE(LoadCategoriesFile(QStringLiteral("new-category.txt"), false, true));
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("new-products.txt"), false, true));
    EXPECT_EQ(products().keys(), QStringList({QStringLiteral("100005|My board|12.500"),
                                              QStringLiteral("100005|Old plaster|15.000"),
                                              QStringLiteral("20|Timber stud|89.000")}));
    EXPECT_EQ(categories().keys(),
              QStringList({QStringLiteral("0000020"), QStringLiteral("0100005")}));
}

TEST_F(UvalueDatabaseTest, UserProductsWithoutIdsAreNumberedAfterTheHighest) {
    // The user's category 5 is read as 100005. The lowest id in use is -7, so the next ones are -8
    // and -9. They are given out in key order and not in file order: Alpha gets -8 although Beta
    // stands before it.
    WriteFile(path(QStringLiteral("user.txt")),
              ProductLineWithId("5|Seven|10", -7) + "5|Beta|20\r\n5|Alpha|20\r\n");
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("user.txt"), true, false));
    EXPECT_EQ(products().objectOf(QStringLiteral("100005|Alpha|20.000"))->UProduct_ProdIDz, -8);
    EXPECT_EQ(products().objectOf(QStringLiteral("100005|Beta|20.000"))->UProduct_ProdIDz, -9);
    EXPECT_EQ(products().objectOf(QStringLiteral("100005|Seven|10.000"))->UProduct_ProdIDz, -7);

    // System products keep an id of 0.
    WriteFile(path(QStringLiteral("system.txt")), "12|No id|10\r\n");
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("system.txt"), false, false));
    EXPECT_EQ(products().objectOf(QStringLiteral("12|No id|10.000"))->UProduct_ProdIDz, 0);
}

TEST_F(UvalueDatabaseTest, RepeatedUserProductIsKeptUnderAFreeKey) {
    // All three lines give the same key, since case is ignored and 12.5 and 12.50 both become
    // 12.500. The first keeps the plain key, and the next two get "|2" and "|3" at the end, so no
    // user product is lost.
    WriteFile(path(UvalueFiles::UserProducts), ProductLineWithId("5|Board|12.5", -1) +
                                                   ProductLineWithId("5|BOARD|12.5", -2) +
                                                   ProductLineWithId("5|board|12.50", -3));
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::UserProducts, true, false));
    EXPECT_EQ(products().keys(), QStringList({QStringLiteral("100005|Board|12.500"),
                                              QStringLiteral("100005|BOARD|12.500|2"),
                                              QStringLiteral("100005|board|12.500|3")}));
    EXPECT_TRUE(TestUser().messages().empty());

    // All three are written back.
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, false));
    gUvalueDatabase.UvalueDatabaseChanged = true;
    ASSERT_TRUE(SaveUserDatabaseFiles());
    // One line end for each product, so three means that none was merged or left out.
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserProducts)).count('\n'), 3);

    // A repeated system product is dropped without a word.
    WriteFile(path(QStringLiteral("system.txt")), "12|Brick|100\r\n12|brick|100.0\r\n");
    ASSERT_TRUE(LoadProductsFile(QStringLiteral("system.txt"), false, false));
    // System products get no numbered key: the second line is dropped and the first one keeps its
    // spelling.
    EXPECT_FALSE(products().contains(QStringLiteral("12|brick|100.000|2")));
    EXPECT_EQ(products().objectOf(QStringLiteral("12|Brick|100.000"))->Name,
              QStringLiteral("Brick"));
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST_F(UvalueDatabaseTest, RepeatedCategoryIsReportedAndDropped) {
    // The key is made from the id alone, so two different names with id 7 collide and the first
    // one stays. The blank lines give neither an entry nor a message.
    WriteFile(path(QStringLiteral("cats.txt")), "First|7\r\nSecond|7\r\n\r\n   \r\n");
    ASSERT_TRUE(LoadCategoriesFile(QStringLiteral("cats.txt"), false, false));
    EXPECT_EQ(TestUser().messageTexts(), QStringList({QStringLiteral("Duplicate")}));
    ASSERT_EQ(categories().count(), 1);
    EXPECT_EQ(categories().object(0)->CategoryName, QStringLiteral("First"));
}

TEST_F(UvalueDatabaseTest, TruncatedLastLineLoadsWithDefaults) {
    QByteArray contents = ReadFile(kFixtures + UvalueFiles::Products);
    // Takes off everything from the first "|5.000|" after the start of the last mineral wool line.
    // chop() is given the size less that position, so exactly the bytes before it remain, and the
    // last line has no line end.
    contents.chop(contents.size() - contents.indexOf("|5.000|", contents.lastIndexOf("3|Mineral")));
    WriteFile(path(UvalueFiles::Products), contents);
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, false));
    const TUvalueProduct* wool = products().objectOf(QStringLiteral("3|Mineral wool|100.000"));
    ASSERT_NE(wool, nullptr);
    EXPECT_NEAR(wool->zThResV, 27.777778, 1e-9);
    EXPECT_EQ(wool->VpResV, 0);
    EXPECT_EQ(wool->Moisturesens, 1); // the insulation flag is gone with the rest
    EXPECT_EQ(wool->BridgeThickness, 100);
    // The cut line still counts as a product, next to the two complete ones.
    EXPECT_EQ(products().count(), 3);
}

TEST_F(UvalueDatabaseTest, UnreadableFileDoesNotCountAsLoaded) {
    // A folder under the file's name exists but cannot be opened as a file, which makes the read
    // fail where a missing file might be accepted.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("unreadable.txt")));
    EXPECT_FALSE(LoadProductsFile(QStringLiteral("unreadable.txt"), false, false));
    EXPECT_FALSE(gUvalueDatabase.UvalueProductsLoaded);
    EXPECT_FALSE(LoadCategoriesFile(QStringLiteral("unreadable.txt"), false, false));
    EXPECT_FALSE(gUvalueDatabase.UvalueCategoriesLoaded);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({QStringLiteral("Error 5 loading products file from disk."),
                           QStringLiteral("Error 5 loading categories file from disk.")}));
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Error);

    gUvalueDatabase.UvalueDatabaseChanged = true;
    const QByteArray before = ReadFile(path(UvalueFiles::Products));
    // A save with nothing to do returns true. It must not make a backup either, which the last
    // check looks at.
    ASSERT_TRUE(SaveUserDatabaseFiles());
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), before);
    EXPECT_FALSE(QFile::exists(path(UvalueFiles::ProductsBackup)));
}

TEST_F(UvalueDatabaseTest, UserFileThatFailedIsLeftAloneWhenTheOthersSave) {
    // The user's products fail at start; the maker's files load afterwards.
    const QString userFolder = path(QStringLiteral("broken"));
    // Creates "broken" and, inside it, a folder with the name of the user's products file.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("broken/USERMATS.TXT")));
    // The name is given as a full path here, so the failing read does not touch the file in the
    // user data folder.
    EXPECT_FALSE(LoadProductsFile(userFolder + QStringLiteral("/USERMATS.TXT"), true, false));
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::UserCategories, true, false));
    ASSERT_TRUE(LoadCategoriesFile(UvalueFiles::Categories, false, false));
    ASSERT_TRUE(LoadProductsFile(UvalueFiles::Products, false, false));
    // The maker's file has set the flag, so the flag alone no longer shows that the user's
    // products failed. That failure has to be remembered apart from it, or the save would write a
    // list without the user's products over their file.
    ASSERT_TRUE(gUvalueDatabase.UvalueProductsLoaded);

    gUvalueDatabase.UvalueDatabaseChanged = true;
    // A text that no save would produce, so any overwriting shows.
    WriteFile(path(UvalueFiles::UserProducts), "the user's products\r\n");
    // Removed so that its return proves that the save ran and skipped only the user's products.
    QFile::remove(path(UvalueFiles::Products));
    ASSERT_TRUE(SaveUserDatabaseFiles());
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
    // The folder inside makes this one non-empty, so it cannot simply be deleted to make room for
    // the file.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("USERCATS.TXT/inside")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("USERMATS.BAK/inside")));
    const QByteArray userProducts = ReadFile(path(UvalueFiles::UserProducts));

    // One failure makes the result false but does not stop the save, which goes on to the next
    // file.
    EXPECT_FALSE(SaveUserDatabaseFiles());
    const QStringList texts = TestUser().messageTexts();
    // The categories give two messages, one for the backup and one for the write, and the products
    // give one for the backup. The size is asserted first because the lines below index into the
    // list.
    ASSERT_EQ(texts.size(), 3) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Error "))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral(" copying ") + path(UvalueFiles::UserCategories) +
                                  QStringLiteral(" to ") +
                                  path(UvalueFiles::UserCategoriesBackup)));
    EXPECT_TRUE(texts[1].endsWith(QStringLiteral(" saving categories file to disk.")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral(" copying ") + path(UvalueFiles::UserProducts)));
    // The files after the failures are still written.
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserProducts)), userProducts);
    // The maker's products come after both failures, so their backup and file show that the save
    // reached the end.
    EXPECT_EQ(ReadFile(path(UvalueFiles::ProductsBackup)),
              ReadFile(kFixtures + UvalueFiles::Products));
    EXPECT_EQ(ReadFile(path(UvalueFiles::Products)), ReadFile(kFixtures + UvalueFiles::Products));
}

TEST_F(UvalueDatabaseTest, NotesRoundTripAndRepeatsAreIgnored) {
    ASSERT_TRUE(LoadUvalueNotesFile(UvalueFiles::UvalueNotes, folder.path()));
    // The same folder with a closing slash has to work too. This second load brings in the same
    // notes again, and the list still holds two.
    ASSERT_TRUE(LoadUvalueNotesFile(UvalueFiles::UvalueNotes, folder.path() + u'/'));
    // A reference and not a copy, so the count below sees the list as it is after the next load.
    const StringList<>& notes = gUvalueDatabase.UvalueNotesList;
    EXPECT_EQ(notes.keys(), QStringList({QStringLiteral("A plain note"),
                                         QStringLiteral("Check the ties\nbefore fixing")}));
    // A missing notes file counts as success and leaves the list as it was.
    EXPECT_TRUE(LoadUvalueNotesFile(QStringLiteral("absent.txt"), folder.path()));
    EXPECT_EQ(notes.count(), 2);

    // Removed so that the bytes compared below can only come from the save. One note holds a line
    // break, which has to survive the way to the file and back.
    QFile::remove(path(UvalueFiles::UvalueNotes));
    ASSERT_TRUE(SaveUvalueNotesFile(folder.path()));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UvalueNotes)),
              ReadFile(kFixtures + UvalueFiles::UvalueNotes));
}

TEST_F(UvalueDatabaseTest, ConditionsSkipRepeatsAndOnlyTheUsersAreSaved) {
    ASSERT_TRUE(
        LoadEnvironmentalConditionsFile(UvalueFiles::SystemEnvironmentalConditions, folder.path()));
    ASSERT_TRUE(
        LoadEnvironmentalConditionsFile(UvalueFiles::UserEnvironmentalConditions, folder.path()));
    EXPECT_TRUE(TestUser().messages().empty());
    // The whole line is the key. The second field is 0 for the system's conditions and 1 for the
    // user's, and it decides which ones are saved: London and Glasgow stay out of the user's file.
    EXPECT_EQ(gUvalueDatabase.EnvironmentalConditionsList.keys(),
              QStringList({QStringLiteral("Glasgow|0|20|50|-8|95"),
                           QStringLiteral("London|0|20|50|-5|90"),
                           QStringLiteral("My site|1|21|55|-3|85"),
                           QStringLiteral("Swimming pool|1|28|70|-5|90")}));

    ASSERT_TRUE(SaveUserEnvironmentalConditionsFile(folder.path()));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserEnvironmentalConditions)),
              QByteArray("My site|1|21|55|-3|85\r\nSwimming pool|1|28|70|-5|90\r\n"));
}

TEST_F(UvalueDatabaseTest, NotesOrConditionsThatFailedAreNotSavedOverTheFile) {
    const QString broken = path(QStringLiteral("broken"));
    // Both names become folders inside "broken", while the readable files stay in the user data
    // folder.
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

    // Read before the saves, to compare with afterwards. The failed reads were in another folder,
    // yet they hold back the saves to this one as well.
    const QByteArray notes = ReadFile(path(UvalueFiles::UvalueNotes));
    const QByteArray conditions = ReadFile(path(UvalueFiles::UserEnvironmentalConditions));
    // Holding back the save is not an error, so both calls return true.
    EXPECT_TRUE(SaveUvalueNotesFile(folder.path()));
    EXPECT_TRUE(SaveUserEnvironmentalConditionsFile(folder.path()));
    EXPECT_EQ(ReadFile(path(UvalueFiles::UvalueNotes)), notes);
    EXPECT_EQ(ReadFile(path(UvalueFiles::UserEnvironmentalConditions)), conditions);
}

TEST_F(UvalueDatabaseTest, BlankFolderMeansTheProgramDataFolder) {
    // The old value is put back further down, as later tests in the same process would otherwise
    // read from this folder.
    const QByteArray previous = qgetenv("CALVIX_DATA_DIR");
    qputenv("CALVIX_DATA_DIR", folder.path().toLocal8Bit());
    EXPECT_EQ(UvalueDataFilePath(QStringLiteral("  "), QStringLiteral("Env_sys.txt")),
              path(QStringLiteral("Env_sys.txt")));
    // An empty folder name works like one of blanks only.
    EXPECT_TRUE(LoadEnvironmentalConditionsFile(UvalueFiles::SystemEnvironmentalConditions, {}));
    qputenv("CALVIX_DATA_DIR", previous);
    // Only the system file was loaded, so the list holds its two conditions and none of the
    // user's.
    EXPECT_EQ(gUvalueDatabase.EnvironmentalConditionsList.count(), 2);
}
