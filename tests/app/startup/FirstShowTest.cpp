/*
 * Creates the main window as a program start would and calls its first-show handler, then checks
 * what that sets off: opening the project named on the command line, the splash and its fade, the
 * download offers, the support fact for the run mode and the calculation that the mode opens. The
 * state sits in globals such as gCore, gStartup and gDownloads, so the tests set or reset them
 * around each showing. Timer handlers are called by hand, which keeps the fade independent of real
 * time.
 */
#include "app/TCalvixMainForm.h"
#include "app/downloads/DownloadGlobals.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "app/startup/SubsystemServices.h"
#include "core/CoreGlobals.h"
#include "core/support/TOCSystemInformation.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/lookups/SapProgramUtilities.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/ProjectFileFixture.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Gives each test a temporary user data folder, a modal runner and ShowWith, which goes through
// creation and first showing in the order they need.
class FirstShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        template_fixtures::RegisterBuildingKinds();
        gCore.GlobalUserDataFolder = folder.path();
        // Not the start dialog: these tests look at the steps around it.
        gShell.ShowStartupDialogue2014 = false;
    }
    // The maker's U-value products that the first showing loads, in the database folder the
    // window's creation chose.
    static void PlaceUvalueProducts() {
        // File names are appended without a slash below, so this path has to end with a separator.
        const QString folder = DatabaseFolder();
        QDir().mkpath(folder);
        // QFile::copy does not overwrite, so a copy from an earlier showing is removed first.
        QFile::remove(folder + QStringLiteral("products.txt"));
        QFile::copy(QStringLiteral(CALVIX_TEST_FIXTURES "/downloads/products.txt"),
                    folder + QStringLiteral("products.txt"));
        QFile categories(folder + QStringLiteral("category.txt"));
        // A failure here leaves just this function; ShowWith carries on with the showing.
        ASSERT_TRUE(categories.open(QIODevice::WriteOnly));
        categories.write("Insulation boards|12|0|0|Rigid boards.|\n");
    }
    QString path(const QString& Name) const { return QDir(folder.path()).filePath(Name); }
    // The window of a program started with Parameters, shown the first time (the handler called
    // as the window system's show calls it).
    // Mode: the run mode the window is shown in (as its creation set it unless given).
    std::unique_ptr<TCalvixMainForm> ShowWith(const QStringList& Parameters,
                                              std::optional<RunningAsModes> Mode = {}) {
        // The program name comes first, as in a real argument list, so Parameters start at index
        // 1.
        QStringList arguments{QStringLiteral("calvix")};
        arguments << Parameters;
        StoreCommandLine(arguments);
        auto form = std::make_unique<TCalvixMainForm>(nullptr, arguments);
        // Comes after the constructor, which sets the mode itself and would overwrite an earlier
        // value.
        if (Mode)
            gCore.GlobalRunningAsMode = *Mode;
        PlaceUvalueProducts();
        // Drops messages from the creation, so the tests see those of the showing alone.
        TestUser().clear();
        form->FormShow();
        return form;
    }
    QTemporaryDir folder;
    ScriptedModalRunner runner;
};

TEST_F(FirstShowTest, TheCommandLinesProjectOpensWithoutASplash) {
    struct Row {
        const char* what;
        const char* parameter;
        const char* file;
    };
    // The extension is optional in the parameter, and a different one is replaced from its last
    // dot: house.mit.bak opens house.mit.CXP.
    const Row rows[] = {
        {"a project path", "estate.CXP", "estate.CXP"},
        {"a name without its extension", "house", "house.CXP"},
        {"another extension", "house.mit.bak", "house.mit.CXP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The row's text is stored as the project description, so the check below tells which file
        // was opened.
        const QString file = WriteProject(path(QLatin1String(row.file)), row.what);
        auto form = ShowWith({path(QLatin1String(row.parameter))});
        EXPECT_EQ(GlobalProject().ProjectDescription, QLatin1String(row.what));
        EXPECT_EQ(gStartup.GlobalSplashSeconds, 0);
        EXPECT_TRUE(form->findChildren<QWidget*>(QStringLiteral("TNewSplashForm")).isEmpty());
        EXPECT_TRUE(gCore.GlobalStartupComplete);
        // Cleared so that the next row's window has to set it again; a value left over would
        // satisfy the check.
        gCore.GlobalStartupComplete = false;
    }
}

TEST_F(FirstShowTest, AStartWithoutParametersShowsTheSplashUntilTheFadeEnds) {
    auto form = ShowWith({});
    EXPECT_EQ(gStartup.GlobalSplashSeconds, 1);
    EXPECT_EQ(form->findChildren<QWidget*>(QStringLiteral("TNewSplashForm")).size(), 1);
    // The fade, tick by tick: 17 steps of 15 from transparent.
    ASSERT_TRUE(form->FadeTimer->isActive());
    EXPECT_EQ(form->FadeTimer->interval(), 1);
    form->FadeTimer->stop();
    form->FadeTimer->start();
    form->FadeOpacity = 0;
    // Nothing to offer at the fade's end.
    gStartup.GlobalPCDBUpToDate = true;
    int ticks = 0;
    // 17 steps of 15 reach 255 exactly, and the handler then stops the timer. The limit of 100
    // keeps a fade that fails to stop from hanging the test.
    while (form->FadeTimer->isActive() && ticks < 100) {
        form->FadeTimerTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 17);
    EXPECT_EQ(form->FadeOpacity, 255);
    // The splash goes with the last tick.
    EXPECT_TRUE(form->findChildren<QWidget*>(QStringLiteral("TNewSplashForm")).isEmpty());
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

TEST_F(FirstShowTest, TheOffersFollowTheFadeInTheirOrder) {
    auto form = ShowWith({path("nothing-here")});
    gStartup.GlobalPCDBUpToDate = false;
    gShell.CheckPCDBDate = true;
    gDownloads.GlobalNewerVersionAvailable = true;
    gDownloads.GlobalUvalueDBOutOfDate = true;
    // One refusal for each of the three offers.
    for (int i = 0; i < 3; ++i)
        TestUser().queueAnswer(MessageResult::No);
    form->FadeTimer->stop();
    // One step of 15 below full, so a single tick ends the fade and sets off the offers.
    form->FadeOpacity = 240;
    form->FadeTimerTimer();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList({"The Product Characteristics Database on your computer is out of "
                           "date. Would you like to download the latest version?",
                           "A newer version of the programme is available. Would you like to "
                           "visit the website now?",
                           "The U-value Products Database on your computer is out of date. "
                           "Would you like to download the latest version?"}));
    // Answering No opens no dialog.
    EXPECT_TRUE(runner.opened().isEmpty());
    // Made once: a later fade asks nothing.
    TestUser().clear();
    // Replays the end of the fade on the same window. The test does not touch the out-of-date
    // flags in between, so the silence comes from the offers having been made.
    form->FadeOpacity = 240;
    form->FadeTimerTimer();
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

TEST_F(FirstShowTest, TheRunModeIsASupportFact) {
    auto form = ShowWith({}, RunningAsModes::id_SAPMode);
    const TOCSystemInformation& facts = *SingletonRef<TOCSystemInformation>();
    bool found = false;
    // Other facts may stand in the list, so it is searched for the pair of name and value.
    for (const auto& item : facts.Items())
        found |= item->FItem == QLatin1String("Running As") &&
                 item->FValue == QLatin1String("id_SAPMode");
    EXPECT_TRUE(found);
}

} // namespace

namespace {

// The U-value run mode opens a new construction in its mode.
TEST_F(FirstShowTest, TheRunModesOpenTheirCalculation) {
    auto form = ShowWith({}, RunningAsModes::id_UvalueMode);
    // The one construction was made by the showing, as no project was named on the command line.
    EXPECT_EQ(GlobalProject().UvalueObjectsList.count(), 1);
    EXPECT_EQ(form->CurrentProduct, Products::id_Kivo_Uvalue);
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
}

} // namespace
