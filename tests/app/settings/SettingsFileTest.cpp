/*
 * Runs the settings through their whole cycle: a file is written to a temporary folder,
 * StartSettings settles which file applies, ReadSettings fills the program's global objects, and
 * WriteSettings puts them back. The tests then look at the globals, at the bytes on disk, or at
 * both. Values are spread over the all-users file, the registry file and a secret store for
 * passwords. The order matters: the run mode, the clock and the store are set before the call that
 * depends on them, and ProgramState::resetAll() comes before a second start so that nothing left
 * in memory can pass for a value read.
 */
#include "app/settings/SettingsFile.h"

#include "app/settings/SettingsKeys.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "core/files/IniFile.h"
#include "core/print/PrintState.h"
#include "core/seams/SecretStore.h"
#include "epc/EpcSettings.h"
#include "sap2012/Sap2012Globals.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/settings/SettingsTestFolders.h"
#include "tests/support/FixedClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/UvalueGlobals.h"

#include <functional>

namespace {

// Adds to the folder fixture a one-step start on given settings lines and a look at what a save
// left on disk.
class SettingsFileTest : public SettingsFoldersTest {
protected:
    void TearDown() override {
        // The stores are local variables of the tests and are gone by now, so the global pointer
        // to them is cleared before anything else runs.
        SetSecretStore(nullptr);
        SettingsFoldersTest::TearDown();
    }
    // Starts the program on an all-users settings file of the given [SAP_2] lines.
    void readFrom(const QByteArray& lines) {
        // The section header is put in front here, so callers pass bare key lines, each ended by a
        // carriage return and line feed.
        write(allUsersFile(), "[SAP_2]\r\n" + lines);
        // Has to come before ReadSettings, since it settles which file is read.
        StartSettings({QStringLiteral("calvix")});
        ReadSettings();
    }
    QString savedValue(const QString& key) const {
        // Opens the file afresh, so the answer comes from disk and not from the globals. The
        // "(none)" default tells a key that is absent from one stored with an empty value.
        return IniFile(allUsersFile())
            .readString(QStringLiteral("SAP_2"), key, QStringLiteral("(none)"));
    }
};

TEST_F(SettingsFileTest, ReadingRules) {
    struct Case {
        const char* name;
        QByteArray lines;
        // An invalid date means that the case does not depend on the day; the loop then uses 15
        // January 2026.
        QDate today;
        // Runs after the settings are read and looks at the globals, which is why it needs no
        // arguments.
        std::function<void()> check;
    };
    const QString longText(3000, QLatin1Char('d'));
    // The GlobalLandmarkXMLVersion rows test the date rule from both sides: on 17 October 2009 a
    // stored 12 is kept, on 1 January 2010 a stored 15 reads as 14, and from 17 April 2011 the
    // result is 15 with a stored 14 or with no key.
    const Case cases[] = {
        {"EPC Solutions with blanks",
         "AssessorSchemeName=  EPC Solutions  \r\n",
         {},
         [] { EXPECT_EQ(gEpc.AssessorSchemeName, QStringLiteral("ECMK Ltd")); }},
        {"another scheme kept",
         "AssessorSchemeName=EPC Solutions Ltd\r\n",
         {},
         [] { EXPECT_EQ(gEpc.AssessorSchemeName, QStringLiteral("EPC Solutions Ltd")); }},
        {"version 14 reads as 15 after 17/4/2011", "GlobalLandmarkXMLVersion=14\r\n",
         QDate(2011, 4, 18), [] { EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, 15); }},
        {"15 from 17/4/2011 itself", "", QDate(2011, 4, 17),
         [] { EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, 15); }},
        {"14 between the dates", "GlobalLandmarkXMLVersion=15\r\n", QDate(2010, 1, 1),
         [] { EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, 14); }},
        {"the stored value before 18/10/2009", "GlobalLandmarkXMLVersion=12\r\n",
         QDate(2009, 10, 17), [] { EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, 12); }},
        {"MarginBmm 0 reads as 30",
         "MarginBmm=0\r\nMarginLmm=-4\r\nMarginTmm=1\r\n",
         {},
         [] {
             // Zero and negative margins give way to a default that differs by side, 30 at the
             // bottom and 15 at the left; 1 is already accepted as it is.
             EXPECT_EQ(gCore.GlobalMarginBmm, 30);
             EXPECT_EQ(gCore.GlobalMarginLmm, 15);
             EXPECT_EQ(gCore.GlobalMarginTmm, 1);
         }},
        {"\"12 mm\" and \"abc\" are not integers",
         "FaceSize=12 mm\r\nmmSigTop=abc\r\n"
         "MainFormTop=0x10\r\nResultsVisible=yes\r\n",
         {},
         [] {
             // The whole text has to be a number, so "12 mm" falls back to the default of 10
             // instead of reading as 12. Hexadecimal with 0x is accepted, which makes 0x10 read as
             // 16, and "yes" does not count as true.
             EXPECT_EQ(gShell.FaceSize, 10);
             EXPECT_EQ(gPrint.mmSigTop, 20);
             EXPECT_EQ(gShell.MainFormTop, 16);
             EXPECT_FALSE(gShell.ResultsVisible);
         }},
        {"a 3000-character disclaimer is cut to 2001",
         "SAPDisclaimer=" + longText.toLatin1() + "\r\nUvalueDisclaimer_20=short\r\n",
         {},
         [] {
             // The first company set has keys without a suffix. The others end in a number one
             // above their index, so _20 fills element 19.
             EXPECT_EQ(gCore.GlobalCompanyDetails[0].DisclaimerSAPText.size(), 2001);
             EXPECT_EQ(gCore.GlobalCompanyDetails[19].DisclaimerUvalueText,
                       QStringLiteral("short"));
         }},
        {"set 3's keys, and Blank 2 when absent",
         "CoName_3=Third\r\nmmLogoWidth_3=44\r\n",
         {},
         [] {
             // Suffix 3 fills index 2, but the name given to a set that is absent carries the
             // index itself, so element 3 is "Blank 3".
             EXPECT_EQ(gCore.GlobalCompanyDetails[2].CompanyName, QStringLiteral("Third"));
             EXPECT_EQ(gCore.GlobalCompanyDetails[2].mmLogoWidth, 44);
             EXPECT_EQ(gCore.GlobalCompanyDetails[0].CompanyName, QStringLiteral("Blank 0"));
             EXPECT_EQ(gCore.GlobalCompanyDetails[3].CompanyName, QStringLiteral("Blank 3"));
         }},
        {"LastFile0 and LastFile1",
         "LastFile0=a\r\nLastFile1=b\r\nLastFile4=  \r\n",
         {},
         [] {
             // The highest key number comes first in the list, so LastFile1 precedes LastFile0.
             // The blank LastFile4 is dropped.
             EXPECT_EQ(gShell.RecentFilesList, (QStringList{"b", "a"}));
         }},
        {"insurance dates as day/month/year, never the locale",
         "AssessorInsurancePolicyEffectiveDate=05/11/2024\r\n"
         "AssessorInsurancePolicyExpiryDate=2024-11-05\r\n",
         QDate(2026, 2, 3),
         [] {
             // 05/11/2024 is 5 November, not 11 May. The second date is not in day/month/year
             // form, so it becomes the current date of this case.
             EXPECT_EQ(gShell.AssessorInsurancePolicyEffectiveDate, QDate(2024, 11, 5));
             EXPECT_EQ(gShell.AssessorInsurancePolicyExpiryDate, QDate(2026, 2, 3));
         }},
        {"Windows roots become the user data folder; EPC folder ends with a separator",
         "UserDateSourceFolderUserDefined=/home/a/data\r\nJRdirect=c:\\\r\n"
         "EPCDatabasePath=/epc\r\nUvalueFilePath=D:\\old\\\r\n",
         {},
         [] {
             EXPECT_EQ(gShell.JRdirect, QStringLiteral("/home/a/data"));
             EXPECT_EQ(gShell.PennockWebFolder, QStringLiteral("/home/a/data"));
             EXPECT_EQ(gShell.UvalueFilePath, QStringLiteral("D:\\old\\"));
             EXPECT_EQ(gShell.EPCDatabasePath, QStringLiteral("/epc/"));
         }},
        {"defaults from the data folders",
         "",
         {},
         [] {
             // With no user folder set, the user data folder is the general data folder, and the
             // EPC folder follows it with a separator added.
             EXPECT_EQ(gCore.GlobalUserDataFolder, gCore.GlobalDataFolder);
             EXPECT_EQ(gShell.EPCDatabasePath, gCore.GlobalDataFolder + QLatin1Char('/'));
             EXPECT_TRUE(gShell.PennockUvalueMulticalculationFile.endsWith(u"/~multicalc.CXP"));
         }},
        {"Quorv consolidation starts at 0; proxy port as text; adviser prefix",
         "QuorvElementConsolid=2\r\nProxyPort=8080\r\nAdvisorPrefix=Dr\r\nTechAdvisorName=Ann\r\n"
         "MakerWebSiteAddress=https://maker.example/\r\n",
         {},
         [] {
             // The stored 2 is ignored for this key.
             EXPECT_EQ(gShell.QuorvElementConsolid, 0);
             EXPECT_EQ(GlobalProject().ProxyPort, QStringLiteral("8080"));
             EXPECT_EQ(GlobalProject().TechAdvisorPrefix, QStringLiteral("Dr"));
             EXPECT_EQ(GlobalProject().TechAdvisorName, QStringLiteral("Ann"));
             EXPECT_EQ(gSapModel.HelpSiteAddress, QStringLiteral("https://maker.example/"));
             // This address is not in the file, so it must equal that of a freshly built
             // SapModelGlobals.
             EXPECT_EQ(gSapModel.ProductDatabaseSiteAddress,
                       SapModelGlobals{}.ProductDatabaseSiteAddress);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the defaults; otherwise a value read by an earlier case could
        // satisfy a later check.
        ProgramState::resetAll();
        // Set before reading, because the version rule and the date fallback both ask for the
        // current date.
        TestClock().set(QDateTime(c.today.isValid() ? c.today : QDate(2026, 1, 15), QTime(9, 0)));
        readFrom(c.lines);
        c.check();
    }
}

TEST_F(SettingsFileTest, RecentFilesAreWrittenBackInOrderAndLeaveOlderKeysUntouched) {
    readFrom("LastFile0=a\r\nLastFile1=b\r\nLastFile7=old\r\n");
    // Key 7 is read too although 2 to 6 are absent, so gaps in the numbering do not end the list.
    EXPECT_EQ(gShell.RecentFilesList, (QStringList{"old", "b", "a"}));
    gShell.RecentFilesList = {"1", "2", "3", "4", "5"};
    ASSERT_TRUE(WriteSettings());
    // The five entries fill keys 4 down to 0: the first entry goes to LastFile4 and the last to
    // LastFile0. Reading from the highest key down then restores the order.
    EXPECT_EQ(savedValue("LastFile4"), "1");
    EXPECT_EQ(savedValue("LastFile0"), "5");
    // Five entries reach no further than LastFile4, so the older key survives and heads the list
    // at the next start.
    EXPECT_EQ(savedValue("LastFile7"), "old");
    StartSettings({QStringLiteral("calvix")});
    ReadSettings();
    EXPECT_EQ(gShell.RecentFilesList, (QStringList{"old", "1", "2", "3", "4", "5"}));
}

TEST_F(SettingsFileTest, DefaultsWrittenToAnEmptyFileReadBackAsTheDefaults) {
    readFrom("");
    // A copy of the defaults, kept because the reset below replaces the global object.
    const ShellGlobals shell = gShell;
    const double screed = gUvalue.DefaultScreedConductivity;
    ASSERT_TRUE(WriteSettings());
    const QByteArray first = read(allUsersFile());
    const QByteArray registry = read(registryFile());
    EXPECT_TRUE(first.contains("ShowStartupDialogue2014=1\r\n"));
    // This key is stored with three decimals, whereas the registry value below has 17 significant
    // digits, enough for a double to read back as exactly the same number.
    EXPECT_TRUE(first.contains("DefaultScreedConductivity=1.150\r\n"));
    EXPECT_TRUE(registry.contains("[Designer]\r\n"));
    EXPECT_TRUE(registry.contains("Default_r_EnergyFactorSaved=0.52900000000000003\r\n"));

    ProgramState::resetAll();
    StartSettings({QStringLiteral("calvix")});
    ReadSettings();
    EXPECT_TRUE(gShell == shell);
    EXPECT_EQ(gUvalue.DefaultScreedConductivity, screed);
    EXPECT_EQ(gSap2012.Default_r_EnergyFactorSoldBack, 0.517);
    ASSERT_TRUE(WriteSettings());
    // The second save gives the same bytes, so repeated starts and exits do not make the values
    // drift.
    EXPECT_EQ(read(allUsersFile()), first);
    EXPECT_EQ(read(registryFile()), registry);
}

TEST_F(SettingsFileTest, TheExitWriteKeepsEveryLineItDoesNotWrite) {
    // Mixes what a plain rewrite would lose: comments inside and outside the section, spaces
    // around an equals sign, an unknown key and two other sections.
    const QByteArray before = "; my notes\r\n[Other]\r\nX = 1\r\n[SAP_2]\r\nUnknownKey=keep me\r\n"
                              "; inside\r\nCountry=3\r\n[Later]\r\nY=2\r\n";
    write(allUsersFile(), before);
    StartSettings({QStringLiteral("calvix")});
    ReadSettings();
    // A key written during the run (the engineer-code command) survives the exit write.
    IniFile during(gCore.GlobalIniSaveFileName);
    // Saved to disk after ReadSettings has run, so the key survives only if WriteSettings merges
    // into the file as it is at exit and not into a copy from the start.
    during.writeString(QStringLiteral("SAP_2"), QStringLiteral("EngineerCode"),
                       QStringLiteral("Q"));
    ASSERT_TRUE(during.save());
    ASSERT_TRUE(WriteSettings());
    const QByteArray after = read(allUsersFile());
    EXPECT_TRUE(
        after.startsWith("; my notes\r\n[Other]\r\nX = 1\r\n[SAP_2]\r\nUnknownKey=keep me\r\n"
                         "; inside\r\nCountry=3\r\n"));
    // New keys go to the end of the [SAP_2] section and not to the end of the file, so [Later]
    // stays last and unchanged.
    EXPECT_TRUE(after.endsWith("[Later]\r\nY=2\r\n"));
    EXPECT_EQ(savedValue("EngineerCode"), "Q");
}

TEST_F(SettingsFileTest, TheReducedAutomationReadTouchesOnlyItsKeysAndWritesNothing) {
    const QString programFile = folder("program") + QStringLiteral("/BRINMORE.INI");
    // Keys of the reduced read stand between others that it has to pass over: WindowState,
    // CoName_2 and ShowStartupDialogue2014.
    const QByteArray text = "[SAP_2]\r\nMarginBmm=45\r\nFaceSize=12\r\nCoName=Firm\r\n"
                            "SAPDisclaimer=Ours\r\nWindowState=2\r\nCoName_2=Second\r\n"
                            "ShowStartupDialogue2014=0\r\n";
    write(programFile, text);
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    StartSettings({QStringLiteral("calvix")});
    ReadSettingsForRunMode();
    EXPECT_EQ(gCore.GlobalMarginBmm, 45);
    EXPECT_EQ(gShell.FaceSize, 12);
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].CompanyName, QStringLiteral("Firm"));
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].DisclaimerSAPText, QStringLiteral("Ours"));
    // The file says 2 here and 0 for the start dialog, so both checks show that the defaults were
    // left alone.
    EXPECT_EQ(gShell.WindowState, 0);
    EXPECT_TRUE(gShell.ShowStartupDialogue2014);
    EXPECT_EQ(gCore.GlobalCompanyDetails[1].CompanyName, QStringLiteral("Blank 1"));
    // With no save file the call still reports success, so callers need not treat this mode as a
    // failure.
    EXPECT_TRUE(WriteSettings());
    EXPECT_EQ(read(programFile), text);
    EXPECT_FALSE(QFileInfo::exists(allUsersFile()));
    EXPECT_FALSE(QFileInfo::exists(registryFile()));
}

TEST_F(SettingsFileTest, TheMultiCalcClientDoesNotWriteItsTwoKeys) {
    readFrom("Hygro=0\r\n");
    // Switched after reading, so that just the write runs as the client. Both values below are
    // then changed in memory to show that they do not reach the file.
    gCore.GlobalRunningAsMode = RunningAsModes::id_MultiCalcClient;
    gShell.Hygro = true;
    gUvalue.GlobalRoundDownThermalResistance = false;
    ASSERT_TRUE(WriteSettings());
    EXPECT_EQ(savedValue("Hygro"), "0");
    EXPECT_EQ(savedValue("GlobalRoundDownThermalResistance"), "(none)");
    // Another key was written, which proves that the save took place and left out the two on
    // purpose.
    EXPECT_EQ(savedValue("FastenersTo2007_6946"), "1");
}

TEST_F(SettingsFileTest, AFailedSaveIsShownWithTheFileAndTheReason) {
    readFrom("");
    // A plain file stands where the save path needs a folder, so the save fails whatever rights
    // the user has.
    write(folder("blocked") + QStringLiteral("/plain"), "x");
    gCore.GlobalIniSaveFileName = folder("blocked") + QStringLiteral("/plain/brinmore.ini");
    EXPECT_FALSE(WriteSettings());
    // ASSERT guards the at(0) below, which needs a message to be there.
    ASSERT_EQ(TestUser().messageTexts().size(), 1)
        << TestUser().messageTexts().join("\n").toStdString();
    EXPECT_TRUE(TestUser().messageTexts().at(0).contains(gCore.GlobalIniSaveFileName));
}

TEST_F(SettingsFileTest, RegistryValuesAndWinIni) {
    // Must exist before readFrom, because ReadSettings takes these values from the registry file,
    // section [Designer].
    write(registryFile(), "[Designer]\r\nDefault_r_RPI=3.25\r\nDefualtToPrintTIMSALogo=1\r\n"
                          "TwoDirectionTreatment=2\r\n");
    readFrom("");
    EXPECT_EQ(gSap2012.Default_r_RPI, 3.25);
    EXPECT_TRUE(gShell.DefualtToPrintTIMSALogo);
    EXPECT_EQ(gUvalue.TwoDirectionTreatment, 2);
    EXPECT_EQ(ReadWinIniValue(QStringLiteral("brinmore"), QStringLiteral("paramstr1")), QString());
    write(folder("user/Kivo") + QStringLiteral("/WIN.INI"), "[brinmore]\r\nparamstr1=3\r\n");
    EXPECT_EQ(ReadWinIniValue(QStringLiteral("brinmore"), QStringLiteral("paramstr1")), "3");
    // The value came from the upper-case file although the path the program itself names does not
    // exist, so the lookup ignores letter case.
    EXPECT_FALSE(QFileInfo::exists(WinIniFileName()));
}

// A store that cannot be reached.
class BrokenSecretStore final : public SecretStore {
public:
    // Failure is reported through the result with a reason and not by an exception; the value
    // stays empty.
    SecretResult read(const QString&) override { return {false, false, {}, "no service"}; }
    SecretResult write(const QString&, const QString&) override {
        return {false, false, {}, "no service"};
    }
    SecretResult remove(const QString&) override { return {false, false, {}, "no service"}; }
};

// "pr0xy" as two hexadecimal digits per character.
constexpr const char* HexProxyPassword = "7072307879";

TEST_F(SettingsFileTest, OlderPasswordsMoveIntoTheStoreAndLeaveTheFile) {
    InMemorySecretStore store;
    // Hands over a plain pointer, so the store has to outlive each settings call made by the test.
    SetSecretStore(&store);
    LogCapture log("calvix.settings");
    readFrom(QByteArray("MailPassword=m@il-secret\r\nProxyPassword=") + HexProxyPassword +
             "\r\nAssessorPassword=\r\n");
    EXPECT_EQ(gShell.MailPassword, QStringLiteral("m@il-secret"));
    EXPECT_EQ(GlobalProject().ProxyPassword, QStringLiteral("pr0xy"));
    // The move into the store happens while reading, before any save. The proxy password is
    // decoded first: 70 72 30 78 79 becomes pr0xy.
    EXPECT_EQ(store.read("ProxyPassword").Value, QStringLiteral("pr0xy"));
    gShell.AssessorPassword = QStringLiteral("lodge-secret");
    ASSERT_TRUE(WriteSettings());
    EXPECT_EQ(store.read("AssessorPassword").Value, QStringLiteral("lodge-secret"));
    // Both files are searched as one text, in plain and in hexadecimal form, so a password moved
    // from one file to the other would also be found.
    const QByteArray saved = read(allUsersFile()) + read(registryFile());
    for (const char* secret : {"m@il-secret", "pr0xy", HexProxyPassword, "lodge-secret"})
        EXPECT_FALSE(saved.contains(secret)) << secret;
    // The keys themselves must be gone, not just emptied.
    for (const char* key : {"MailPassword", "ProxyPassword", "AssessorPassword"})
        EXPECT_EQ(savedValue(key), "(none)") << key;
    EXPECT_TRUE(log.texts().isEmpty());

    // The next start reads them from the store.
    ProgramState::resetAll();
    // Set again after the reset and before ReadSettings, which now has no other source for the
    // passwords.
    SetSecretStore(&store);
    StartSettings({QStringLiteral("calvix")});
    ReadSettings();
    EXPECT_EQ(gShell.MailPassword, QStringLiteral("m@il-secret"));
    EXPECT_EQ(GlobalProject().ProxyPassword, QStringLiteral("pr0xy"));
}

TEST_F(SettingsFileTest, WithoutAWorkingStoreThePasswordsStayAsTheyWereAndTheLogSaysSoOnce) {
    BrokenSecretStore store;
    SetSecretStore(&store);
    LogCapture log("calvix.settings");
    readFrom(QByteArray("MailPassword=m@il-secret\r\nProxyPassword=") + HexProxyPassword + "\r\n");
    EXPECT_EQ(gShell.MailPassword, QStringLiteral("m@il-secret"));
    EXPECT_EQ(GlobalProject().ProxyPassword, QStringLiteral("pr0xy"));
    gShell.AssessorPassword = QStringLiteral("lodge-secret");
    // A store that fails does not make the save itself fail.
    ASSERT_TRUE(WriteSettings());
    // Passwords already in the file keep their old form, the proxy one in hexadecimal, so that
    // they are not lost.
    EXPECT_EQ(savedValue("MailPassword"), "m@il-secret");
    EXPECT_EQ(savedValue("ProxyPassword"), HexProxyPassword);
    // A password first entered in this run is not added to the file, so without a store it lasts
    // until the program ends.
    EXPECT_EQ(savedValue("AssessorPassword"), "(none)");
    EXPECT_FALSE(read(allUsersFile()).contains("lodge-secret"));
    // Reading and saving both meet the broken store, yet a single record is logged, and it names
    // none of the passwords.
    ASSERT_EQ(log.texts().size(), 1);
    for (const char* secret : {"m@il-secret", "pr0xy", HexProxyPassword, "lodge-secret"})
        EXPECT_FALSE(log.texts().at(0).contains(QLatin1StringView(secret)));
}

TEST(InstallationFlavourNoticeTest, TrainingAndDevelopmentAreNamed) {
    const std::pair<int, QString> cases[] = {
        {0, QString()},
        {1, QStringLiteral("This is a Development version of Calvix programme.")},
        {2, QStringLiteral("This is an EPC Training version of Calvix programme.")},
    };
    for (const auto& [flavour, text] : cases) {
        // The notice is worked out from this global at each call. Flavour 0 gives an empty text.
        gEpc.GlobalInstallationFlavour = flavour;
        EXPECT_EQ(InstallationFlavourNotice(), text);
    }
}

TEST(SettingKeysTest, EveryKeyIsDescribedOnce) {
    QStringList names;
    // Lower case makes two keys that differ just in letter case count as duplicates.
    for (const SettingKey& key : SettingKeys())
        names << QString::fromLatin1(key.Key).toLower();
    for (const CompanyDetailsKey& key : CompanyDetailsKeys())
        names << QString::fromLatin1(key.Key).toLower();
    // removeDuplicates returns how many entries it removed, so 0 means that no key stands twice,
    // within a table or across the two.
    EXPECT_EQ(names.removeDuplicates(), 0);
    // The reduced read goes by key name, so a name without an entry in the tables would have no
    // description to read by.
    for (const char* name : ReducedReadOrder())
        EXPECT_TRUE(names.contains(QString::fromLatin1(name).toLower())) << name;
}

} // namespace
