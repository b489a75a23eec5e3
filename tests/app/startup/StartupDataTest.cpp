/*
 * Covers the data side of starting and ending the program: the start option, the window placement,
 * the EPC database name, the Welsh list and the user's text lists. The first four are plain calls
 * compared with expected values. The list tests work on real files in three temporary folders and
 * follow a round trip: write files, LoadUserLists into the gStartup lists, change them,
 * SaveUserFiles, read the files back. Where a list is read from and where it is saved can differ,
 * and that depends on the shared folder, the program folder and the user folder of the start.
 */
#include "app/startup/StartupData.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Ends each line with CR LF, and an empty list gives an empty file. A failed ASSERT leaves this
// helper only, which is why it returns void, and the calling test carries on with the failure
// recorded.
void WriteLines(const QString& Path, const QStringList& Lines) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& line : Lines)
        file.write(line.toUtf8() + "\r\n");
}

// Gives the same empty list for a missing file and for an empty one, so tests that care about the
// difference ask QFile::exists.
QStringList ReadLines(const QString& Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // The line end after the last line makes split add one empty piece: "A", CR, LF becomes "A"
    // and "". Only that one is dropped, so blank lines inside the file are kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A program folder (CALVIX_DATA_DIR), a user data folder and a shared folder, all temporary.
struct UserFolders : ::testing::Test {
    QTemporaryDir program, user, shared;
    // Read while the fixture is being built, before SetUp replaces the variable, so that TearDown
    // can put the old value back for later tests.
    QByteArray previousDataDir = qgetenv("CALVIX_DATA_DIR");
    void SetUp() override {
        qputenv("CALVIX_DATA_DIR", QFile::encodeName(program.path()));
        // SaveUserFiles writes to this folder, so setting it keeps the tests away from real user
        // files.
        gStartup.GlobalStartUserDataFolder = user.path();
    }
    void TearDown() override { qputenv("CALVIX_DATA_DIR", previousDataDir); }
    QString In(const QTemporaryDir& Folder, const char* Name) const {
        return Folder.filePath(QString::fromLatin1(Name));
    }
};

} // namespace

TEST(StartupData, StartOption) {
    struct Row {
        const char* winIni;
        const char* first;
        RunningAsModes mode;
    };
    // A known WIN.INI option wins over the first argument, while "~blank" gives way to it.
    // Anything not matched exactly, such as "~SAP", a project file or "~sap" with a blank after
    // it, gives the designer mode.
    const Row rows[] = {
        {"~sap", "~uvalue", RunningAsModes::id_SAPMode}, // WIN.INI wins
        {"~blank", "~uvalue", RunningAsModes::id_UvalueMode},
        {"", "~stennet", RunningAsModes::id_StennetSAP},
        {"", "~multi", RunningAsModes::id_MultiCalcClient},
        {"", "~SAP", RunningAsModes::id_DesignerMode}, // compared exactly
        {"", "/m/project.CXP", RunningAsModes::id_DesignerMode},
        {"", "", RunningAsModes::id_DesignerMode},
        {"~sap ", "", RunningAsModes::id_DesignerMode},
    };
    for (const Row& row : rows)
        EXPECT_EQ(StartOptionMode(QString::fromLatin1(row.winIni), QString::fromLatin1(row.first)),
                  row.mode)
            << row.winIni << " / " << row.first;
}

TEST(StartupData, Placement) {
    const QRect screen(0, 0, 1920, 1040);
    struct Row {
        const char* what;
        int state, height, top, width, left;
        // The order differs from that of the inputs. These values are state, top, left, height and
        // width, whereas the inputs run state, height, top, width and left.
        MainWindowPlacement expected;
    };
    // The limits are stricter than the screen itself. A height of 1030 is below 1040 and still
    // counts as too tall, and a top of 1025 or a left of 1905 lies 15 inside the edge and still
    // centres. With nothing stored, (1040 - 500) / 2 gives 270 and (1920 - 500) / 2 gives 710.
    const Row rows[] = {
        {"as stored", 0, 700, 50, 1000, 60, {0, 50, 60, 700, 1000}},
        // (1040 - 700) div 2 and (1920 - 1000) div 2
        {"a top and left of -1 centre", 0, 700, -1, 1000, -1, {0, 170, 460, 700, 1000}},
        {"a width of 5000 gives 500", 0, 700, 50, 5000, 60, {0, 50, 60, 700, 500}},
        {"too tall gives the least height", 0, 1030, 50, 1000, 60, {0, 50, 60, 500, 1000}},
        {"past the screen's foot centres", 0, 700, 1025, 1000, 1905, {0, 170, 460, 700, 1000}},
        {"minimised opens normal", 1, 700, 50, 1000, 60, {0, 50, 60, 700, 1000}},
        {"maximised stays so", 2, 700, 50, 1000, 60, {2, 50, 60, 700, 1000}},
        // No stored size: the resize rule's 500 by 500, centred.
        {"nothing stored", 0, -1, -1, -1, -1, {0, 270, 710, 500, 500}},
    };
    for (const Row& row : rows) {
        const MainWindowPlacement placed =
            PlaceMainWindow(row.state, row.height, row.top, row.width, row.left, screen);
        EXPECT_EQ(placed.WindowState, row.expected.WindowState) << row.what;
        EXPECT_EQ(placed.Top, row.expected.Top) << row.what;
        EXPECT_EQ(placed.Left, row.expected.Left) << row.what;
        EXPECT_EQ(placed.Height, row.expected.Height) << row.what;
        EXPECT_EQ(placed.Width, row.expected.Width) << row.what;
    }
    // A screen whose available area does not start at the corner.
    const MainWindowPlacement beside =
        PlaceMainWindow(0, 700, -1, 1000, 60, QRect(1920, 30, 1920, 1040));
    // Both a centred and a stored position count from the corner of the available area. Centring
    // gives (1040 - 700) / 2 = 170 and then 30 on top, and the stored left of 60 becomes 1980.
    EXPECT_EQ(beside.Top, 30 + 170);
    EXPECT_EQ(beside.Left, 1920 + 60);
}

TEST(StartupData, EPCDatabaseByFlavour) {
    EXPECT_EQ(EPCDatabaseFileNameForFlavour(0), QStringLiteral("Kivo_EPCS.sqlite"));
    EXPECT_EQ(EPCDatabaseFileNameForFlavour(1), QStringLiteral("Kivo_EPCS_UTA.sqlite"));
    EXPECT_EQ(EPCDatabaseFileNameForFlavour(2), QStringLiteral("Kivo_EPCS_Test.sqlite"));
    // An unknown flavour falls back to the same name as flavour 0.
    EXPECT_EQ(EPCDatabaseFileNameForFlavour(7), QStringLiteral("Kivo_EPCS.sqlite"));
}

TEST(StartupData, WelshTranslations) {
    ASSERT_EQ(WelshTranslationEntries().size(), 76);
    FillWelshTranslations();
    const StringList<>& list = gSapLookups.GlobalWelshTranslations;
    EXPECT_EQ(list.count(), 76);
    EXPECT_TRUE(list.sorted());
    // The English part of this one ends with a no-break space.
    EXPECT_GE(list.indexOf(QStringLiteral("Automatic charge control\u00A0=Rheoli gwefr drydanol yn "
                                          "awtomatig")),
              0);
    // The same text with an ordinary blank must not be found, which shows that the no-break space
    // got through unchanged.
    EXPECT_EQ(list.indexOf(QStringLiteral("Automatic charge control =Rheoli gwefr drydanol yn "
                                          "awtomatig")),
              -1);
    EXPECT_GE(list.indexOf(QStringLiteral("Detached house=Tŷ ar wahân")), 0);
    // Filled again, it holds each once.
    FillWelshTranslations();
    // A second fill that merely added would give 152.
    EXPECT_EQ(list.count(), 76);
}

TEST_F(UserFolders, SharedListsComeFromAndGoToTheSharedFolder) {
    // The folder is given with its closing slash.
    gShell.SharedFileDirect = shared.path() + u'/';
    WriteLines(In(shared, "SalesReps.TXT"), {QStringLiteral("Shared|rep")});
    // The user's copy differs from the shared one, so the check after loading shows which of the
    // two was read.
    WriteLines(In(user, "SalesReps.TXT"), {QStringLiteral("User|rep")});
    WriteLines(In(user, "Advisors.TXT"), {QStringLiteral("User|advisor")});
    LoadUserLists();
    EXPECT_EQ(gStartup.GlobalSalesRepsList.keys(), QStringList{QStringLiteral("Shared|rep")});
    // Not in the shared folder: the program folder's, not the user's.
    EXPECT_TRUE(gStartup.GlobalAdvisorsList.isEmpty());
    gStartup.GlobalSalesRepsList.add(QStringLiteral("Another|rep"));
    const SingletonRef<TUvalueSingle> uvalue;
    SaveUserFiles(*uvalue);
    // The new entry comes first because the list is kept sorted, and it is saved in that order,
    // not in the order of adding.
    EXPECT_EQ(ReadLines(In(shared, "SalesReps.TXT")),
              (QStringList{QStringLiteral("Another|rep"), QStringLiteral("Shared|rep")}));
    // With a shared folder in use, the user's own copy is neither read nor written.
    EXPECT_EQ(ReadLines(In(user, "SalesReps.TXT")), QStringList{QStringLiteral("User|rep")});
    EXPECT_TRUE(TestUser().messages().empty());
}

// Lists shipped in the program folder are a starting point: they are read from there, but a save
// goes to the user folder.
TEST_F(UserFolders, ProgramFolderListsAreSavedToTheUserFolder) {
    WriteLines(In(program, "ProjectProducts.TXT"),
               {QStringLiteral("Walls"), QString(), QStringLiteral("Roofs")});
    WriteLines(In(program, "ProjectReps.TXT"), {QStringLiteral("B|rep"), QString()});
    WriteLines(In(user, "ProjectReps.TXT"), {}); // empty: passed over
    LoadUserLists();
    // The products come out sorted and without the blank line of the file.
    EXPECT_EQ(gStartup.GlobalProjectProductsList.keys(),
              (QStringList{QStringLiteral("Roofs"), QStringLiteral("Walls")}));
    // Unlike the products, this list keeps a blank line as an empty entry, which sorts first. Its
    // content also shows that the empty file in the user folder did not hide the one in the
    // program folder.
    EXPECT_EQ(gStartup.GlobalProjectRepsList.keys(),
              (QStringList{QString(), QStringLiteral("B|rep")}));
    const SingletonRef<TUvalueSingle> uvalue;
    SaveUserFiles(*uvalue);
    EXPECT_EQ(ReadLines(In(user, "ProjectProducts.TXT")),
              (QStringList{QStringLiteral("Roofs"), QStringLiteral("Walls")}));
    // Walls, the blank line and Roofs make the 3. A save into this folder would have left 2.
    EXPECT_EQ(ReadLines(In(program, "ProjectProducts.TXT")).size(), 3); // left alone
}

TEST_F(UserFolders, FilesGoToTheUserFolderOfTheStart) {
    QTemporaryDir changed;
    // The user can choose another data folder while the program runs. Saving still goes to the
    // folder the lists belong to, the one noted at the start.
    gCore.GlobalUserDataFolder = changed.path(); // changed during the run
    gStartup.GlobalClientsList.add(QStringLiteral("Client|1"));
    const SingletonRef<TUvalueSingle> uvalue;
    SaveUserFiles(*uvalue);
    EXPECT_EQ(ReadLines(In(user, "Clients.TXT")), QStringList{QStringLiteral("Client|1")});
    EXPECT_FALSE(QFile::exists(changed.filePath(QStringLiteral("Clients.TXT"))));
    // Saved along with the lists, although the test puts nothing into it.
    EXPECT_TRUE(QFile::exists(In(user, "MechFastCorr.txt")));
}

TEST_F(UserFolders, AFailedSaveSaysSoAndKeepsTheOldFile) {
    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(QDir(user.path()).mkdir(QStringLiteral("Advisors.TXT")));
    // Set explicitly because the mode decides whether anything is saved at all, as the second half
    // of the test shows.
    gCore.GlobalRunningAsMode = RunningAsModes::id_DesignerMode;
    const SingletonRef<TUvalueSingle> uvalue;
    SaveUserFiles(*uvalue);
    // Written after the first save, which stores the clients too and would have replaced this
    // line.
    WriteLines(In(user, "Clients.TXT"), {QStringLiteral("Old|client")});
    // The filter matches part of a message, so the test does not depend on the rest of the
    // wording. Exactly one message must speak of the advisors.
    EXPECT_TRUE(
        TestUser().messageTexts().filter(QStringLiteral("saving advisors file to disk.")).size() ==
        1)
        << TestUser().messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(In(user, "Advisors.TXT")).isDir());
    // The automation object's run writes nothing.
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    // This entry would appear in the file if the second save wrote anything.
    gStartup.GlobalClientsList.add(QStringLiteral("New|client"));
    SaveUserFiles(*uvalue);
    EXPECT_EQ(ReadLines(In(user, "Clients.TXT")), QStringList{QStringLiteral("Old|client")});
}

// Guards against losing data: saving a list that was only partly read would cut its file down to
// the part that was read.
TEST_F(UserFolders, AListNotReadWholeIsNotSavedOverItsFile) {
    WriteLines(In(user, "Clients.TXT"), {QStringLiteral("A|client"), QStringLiteral("B|client")});
    // As after a read that failed part way: the list holds only the first line.
    gStartup.GlobalClientsList.add(QStringLiteral("A|client"));
    // The mark is the file's name, so it holds back this one list and not the others.
    gStartup.UserListsNotReadWhole << QStringLiteral("Clients.TXT");
    const SingletonRef<TUvalueSingle> uvalue;
    SaveUserFiles(*uvalue);
    // The list in memory has one entry, so a save would have left 1 line here.
    EXPECT_EQ(ReadLines(In(user, "Clients.TXT")).size(), 2);
    EXPECT_TRUE(QFile::exists(In(user, "Advisors.TXT"))); // the others are saved
    // Read again whole, it is saved again.
    LoadUserLists();
    // A complete read takes the mark away, and from then on the list may be saved.
    EXPECT_TRUE(gStartup.UserListsNotReadWhole.isEmpty());
}

TEST_F(UserFolders, UserThermalBridgesAreReadTrimmedAndSaved) {
    // The settings name the user data folder.
    const QString settings =
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Kivo"));
    ASSERT_TRUE(QDir().mkpath(settings));
    WriteLines(settings + QStringLiteral("/brinmore.ini"),
               {QStringLiteral("[SAP_2]"),
                QStringLiteral("UserDateSourceFolderUserDefined=") + user.path()});
    // Four lines leave one entry. The first is trimmed and then equals the last, which is dropped
    // as a duplicate, the blank line is skipped, and so is the line whose name before the first
    // bar is empty.
    WriteLines(In(user, "UserDefinedThermalBridges.txt"),
               {QStringLiteral("  Steel stud|steel|0.1|50|1  "), QString(),
                QStringLiteral("|no name|1"), QStringLiteral("Steel stud|steel|0.1|50|1")});
    const SingletonRef<TUvalueSingle> uvalue;
    // The arguments hold the program's name alone, so there is neither a start option nor a
    // project to open.
    RunStartupDataSteps({QStringLiteral("calvix")}, false, *uvalue);
    EXPECT_EQ(gUvalueShared.GlobalUserStandardBridgeList->keys(),
              QStringList{QStringLiteral("Steel stud|steel|0.1|50|1")});
    EXPECT_EQ(gStartup.GlobalStartUserDataFolder, user.path());
    EXPECT_EQ(gSapLookups.GlobalWelshTranslations.count(), 76);
    EXPECT_EQ(gStartup.GlobalEPCDatabaseFileName, QStringLiteral("Kivo_EPCS.sqlite"));
    // The settings folder is shared with other tests, and this file names a temporary folder that
    // is about to vanish.
    QFile::remove(settings + QStringLiteral("/brinmore.ini"));
}
