/*
 * Checks how the program settles which settings file it reads and which one it writes, from the
 * files present, the command line and the run mode. ChooseSettingsFile returns its decision as a
 * value, while StartSettings leaves the result in gCore. Every test that touches files builds them
 * below the fixture's temporary folder, so the result depends on nothing installed on the machine.
 * The remaining tests cover the parsing of the command line, the conversion of stored paths and
 * the support fact recorded for a named file.
 */
#include "app/settings/SettingsFileChoice.h"

#include "app/settings/SettingsFile.h"
#include "core/CoreGlobals.h"
#include "tests/app/settings/SettingsTestFolders.h"
#include "tests/support/ScriptedUserInteraction.h"

namespace {

using ChooseSettingsFileTest = SettingsFoldersTest;

// Which file a case expects: none, the all-users one, the per-user one or the one named on the
// command line.
enum class Expect { ProgramFolder, AllUsers, PerUser, Named };

// Each case builds its own set of files, runs the choice once and compares the path to read, the
// path to write and the message shown.
TEST_F(ChooseSettingsFileTest, TheEdgeCasesOfTheChoice) {
    struct Case {
        const char* name;
        QByteArray allUsers; // null: no file
        QByteArray perUser;
        bool namedExists;
        QStringList arguments; // "%named" stands for the named file's path
        // The two can differ: a per-user file is read when the all-users file is absent or empty,
        // yet saving still goes to the all-users path.
        Expect read;
        Expect written;
        // True when the command line names a file that cannot be used; the choice then goes on as
        // if no file had been named.
        bool refused;
    };
    const QByteArray some = "[SAP_2]\r\nCountry=1\r\n";
    // In these rows {} gives a null array, so no file is made, while "" gives an empty array that
    // is not null, so a zero-byte file is made.
    const Case cases[] = {
        {"both present: the all-users file",
         some,
         some,
         false,
         {},
         Expect::AllUsers,
         Expect::AllUsers,
         false},
        {"only the per-user file: read there, written to all-users",
         {},
         some,
         false,
         {},
         Expect::PerUser,
         Expect::AllUsers,
         false},
        {"zero-byte all-users file skipped, still written",
         "",
         some,
         false,
         {},
         Expect::PerUser,
         Expect::AllUsers,
         false},
        {"zero-byte all-users file alone: defaults",
         "",
         {},
         false,
         {},
         Expect::ProgramFolder,
         Expect::AllUsers,
         false},
        {"x ini=... y: read and written there",
         some,
         some,
         true,
         {"x", "ini=%named", "y"},
         Expect::Named,
         Expect::Named,
         false},
        {"a missing named file: the message and the earlier choice",
         some,
         {},
         false,
         {"x", "ini=%named", "y"},
         Expect::AllUsers,
         Expect::AllUsers,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the case before would change the choice. This deletes the root as well, and
        // folder() makes it again on its next call.
        QDir(m_root.path()).removeRecursively();
        TestUser().clear();
        if (!c.allUsers.isNull())
            write(allUsersFile(), c.allUsers);
        if (!c.perUser.isNull())
            write(perUserFile(), c.perUser);
        // folder() creates the directory in every case, so in the refused case the file alone is
        // missing.
        const QString named = folder("named") + QStringLiteral("/BrinMore.ini");
        if (c.namedExists)
            write(named, some);
        QStringList arguments{QStringLiteral("calvix")};
        // Taken by value because replace() changes the string and the cases are const. The named
        // case ends up as calvix, x, ini=<path>, y.
        for (QString argument : c.arguments)
            arguments << argument.replace(QStringLiteral("%named"), named);

        const SettingsFileChoice choice = ChooseSettingsFile(arguments, false);

        const auto path = [&](Expect expect) {
            switch (expect) {
            case Expect::AllUsers:
                return allUsersFile();
            case Expect::PerUser:
                return perUserFile();
            case Expect::Named:
                return named;
            case Expect::ProgramFolder:
                break;
            }
            // The default answer names the upper-case file in the program folder even when no such
            // file exists, as in the case with a lone zero-byte file.
            return folder("program") + QStringLiteral("/BRINMORE.INI");
        };
        EXPECT_EQ(choice.IniFileName, path(c.read));
        EXPECT_EQ(choice.IniSaveFileName, path(c.written));
        // The data folder is the same whichever settings file is chosen.
        EXPECT_EQ(choice.DataFolder, folder("all/Kivo/Calvix"));
        if (c.refused) {
            const QString message =
                QStringLiteral("File \"%1\" not found or zero size.").arg(named);
            // The refusal is both returned to the caller and shown to the user, with the same
            // text.
            EXPECT_EQ(choice.CommandLineRefusal, message);
            EXPECT_EQ(TestUser().messageTexts(), QStringList{message});
        } else {
            EXPECT_TRUE(choice.CommandLineRefusal.isEmpty());
            EXPECT_TRUE(TestUser().messages().empty());
        }
    }
}

TEST_F(ChooseSettingsFileTest, FixedNamesAreFoundInAnyLetterCaseAndWrittenAsSpelt) {
    // Reading takes the name as it stands on disk, BRINMORE.INI; writing uses the lower-case
    // brinmore.ini in the same folder.
    const QString upper = folder("all/Kivo") + QStringLiteral("/BRINMORE.INI");
    write(upper, "[SAP_2]\r\nCountry=2\r\n");
    const SettingsFileChoice choice = ChooseSettingsFile({QStringLiteral("calvix")}, false);
    EXPECT_EQ(choice.IniFileName, upper);
    EXPECT_EQ(choice.IniSaveFileName, allUsersFile());
}

TEST_F(ChooseSettingsFileTest, AutomationReadsTheProgramFoldersFileAndWritesNothing) {
    write(allUsersFile(), "[SAP_2]\r\nCountry=1\r\n");
    const QString programFile = folder("program") + QStringLiteral("/brinmore.ini");
    write(programFile, "[SAP_2]\r\nUserDateSourceFolderUserDefined=/data/mine\r\n");
    // The run mode has to be set before StartSettings, which picks the files by it. In this mode
    // the ini= argument is passed over, although the file it names exists and is not empty.
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    StartSettings({QStringLiteral("calvix"), QStringLiteral("ini=") + allUsersFile()});
    EXPECT_EQ(gCore.GlobalIniFileName, programFile);
    // An empty save name marks a run that has no settings file to write to.
    EXPECT_TRUE(gCore.GlobalIniSaveFileName.isEmpty());
    // The user data folder is read in every mode.
    EXPECT_EQ(gCore.GlobalUserDataFolder, QStringLiteral("/data/mine"));
}

// The file name is matched in any letter case, and the text after the first equals sign is the
// path, so "ini=/a=b/BRINMORE.INI" keeps its second one. Without an equals sign the parameter
// itself is the path, and without a matching parameter the result is empty.
TEST(SettingsCommandLineTest, JoinsUpToTheParameterThatNamesTheFileAndCutsAtTheFirstEquals) {
    struct Case {
        QStringList arguments;
        QString file;
    };
    const Case cases[] = {
        {{"calvix", "x", "ini=settings/brinmore.ini", "y"}, "settings/brinmore.ini"},
        {{"calvix", "ini=/a=b/BRINMORE.INI"}, "/a=b/BRINMORE.INI"},
        {{"calvix", "/s/Brinmore.ini"}, "/s/Brinmore.ini"},
        {{"calvix", "x", "y"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineFile(c.arguments), c.file) << c.arguments.join(' ').toStdString();
}

// The drive letter and the trailing separator are kept; the separators alone change.
TEST(SettingsPathTest, BackslashesOfOlderFilesBecomeSlashes) {
    EXPECT_EQ(PathFromSetting(QStringLiteral("C:\\Kivo\\Data\\")), QStringLiteral("C:/Kivo/Data/"));
}

} // namespace

#include "core/support/TOCSystemInformation.h"
#include "tests/core/support/FakeFactSources.h"

namespace {

TEST_F(ChooseSettingsFileTest, TheNamedFileIsASupportFactWithItsRefusal) {
    const FakeFactSources sources;
    const SingletonRef<TOCSystemInformation> facts;
    // Joins value and error with a bar, so that one comparison covers both texts and the number of
    // facts with this name.
    const auto iniFacts = [&] {
        QStringList found;
        for (const auto& item : facts->Items())
            if (item->FItem == u"Ini File")
                found << item->FValue + u'|' + item->FError;
        return found;
    };
    // Without a named file no fact is recorded at all.
    RecordSettingsFileFact(ChooseSettingsFile({QStringLiteral("calvix")}, false), *facts);
    EXPECT_TRUE(iniFacts().isEmpty());

    const QString missing = folder("x") + QStringLiteral("/brinmore.ini");
    RecordSettingsFileFact(
        ChooseSettingsFile({QStringLiteral("calvix"), QStringLiteral("ini=") + missing}, false),
        *facts);
    EXPECT_EQ(
        iniFacts(),
        QStringList{missing + QStringLiteral("|File \"%1\" not found or zero size.").arg(missing)});

    // These nine bytes are enough for the file to count as usable. The new fact takes the place of
    // the refused one: the list still has one entry, now with nothing after the bar.
    write(missing, "[SAP_2]\r\n");
    RecordSettingsFileFact(
        ChooseSettingsFile({QStringLiteral("calvix"), QStringLiteral("ini=") + missing}, false),
        *facts);
    EXPECT_EQ(iniFacts(), QStringList{missing + u'|'});
}

} // namespace
