#include "app/TCalvixMainForm.h"
#include "app/commands/RecentFiles.h"
#include "app/dialogs/TNewWhatForm.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "app/startup/SubsystemServices.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/commands/CommandFakes.h"
#include "tests/app/ProjectFileFixture.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString SaveQuestion =
    QStringLiteral("This calculation has changed, do you want to save your changes?");


class FileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        template_fixtures::RegisterBuildingKinds();
        TestUser().clear();
        gCore.GlobalUserDataFolder = folder.path();
        gStartup.StartFolder = folder.path();
        form.SetCommandServices(&services);
        form.RecentFilesList.clear();
    }
    QString path(const char* Name) const { return folder.filePath(QLatin1String(Name)); }
    // The open project as the tests leave it: a marked building, changed.
    void openProjectWithChanges(const QString& FileName) {
        ResetGlobalProject();
        TUvalueAndSAPProject& project = GlobalProject();
        project.ProjectDescription = QStringLiteral("Open one");
        project.ProjectFileName = FileName;
        auto building = std::make_unique<TMultipleDwelling>();
        building->BuildingDescription = QStringLiteral("Marker");
        project.Buildings->add(QStringLiteral("Marker"), std::move(building));
        project.SetDirtyBit(true);
        form.UpdateProjectManagerTreeView();
    }
    QStringList recentCaptions() const {
        QStringList captions;
        const QMenu* file = form.MenuBarItems(MenuBars::MainMenu).menu(QStringLiteral("&File"));
        for (const QAction* item : file->actions())
            if (item->data().toInt() >= 1)
                captions << item->text();
        return captions;
    }

    QTemporaryDir folder;
    ScriptedCommandServices services;
    ScriptedModalRunner noAnswers;
    TCalvixMainForm form;
};

} // namespace

// The save question before a command that replaces the project: Yes saves and goes on only when
// the save succeeded; Cancel, a failed save or a cancelled Save As leave the project untouched.
TEST_F(FileCommandsTest, QuerySaveChangesBeforeReplacingTheProject) {
    const QString other = WriteProject(path("other.CXP"), QStringLiteral("Other"));
    struct Command {
        const char* what;
        std::function<void(TCalvixMainForm&)> run;
        // Whether it went on (the open project is gone, or the chooser was asked).
        std::function<bool(const ScriptedCommandServices&)> wentOn;
    };
    const auto replaced = [](const ScriptedCommandServices&) {
        return FindBuildingByDescription(QStringLiteral("Marker")) == nullptr;
    };
    const Command commands[] = {
        {"New U-value project", [](TCalvixMainForm& f) { f.NewUvalueProjectClick(); }, replaced},
        {"New SAP project", [](TCalvixMainForm& f) { f.NewSAPProjectClick(); }, replaced},
        {"Open", [](TCalvixMainForm& f) { f.FileOpenClick(); },
         [](const ScriptedCommandServices& s) {
             return !s.requests.empty() && s.requests.back().title == QStringLiteral("Open");
         }},
        {"recent file", [](TCalvixMainForm& f) { f.ProjectManagerFileMenuClick(1); }, replaced},
    };
    struct Answer {
        const char* what;
        MessageResult answer;
        const char* fileName; // of the open project; null: none
        bool goesOn;
    };
    const Answer answers[] = {
        {"Yes, saved", MessageResult::Yes, "open.CXP", true},
        {"Yes, the save fails", MessageResult::Yes, "no such folder/open.CXP", false},
        {"Yes, Save As cancelled", MessageResult::Yes, nullptr, false},
        {"No", MessageResult::No, "open.CXP", true},
        {"Cancel", MessageResult::Cancel, "open.CXP", false},
    };
    for (const Command& command : commands) {
        for (const Answer& answer : answers) {
            const std::string what = std::string(command.what) + ", " + answer.what;
            TestUser().clear();
            services.requests.clear();
            form.RecentFilesList = {other};
            openProjectWithChanges(answer.fileName ? path(answer.fileName) : QString());
            TestUser().queueAnswer(answer.answer);
            command.run(form);
            EXPECT_EQ(TestUser().messageTexts().count(SaveQuestion), 1) << what;
            const bool wentOn = command.wentOn(services);
            EXPECT_EQ(wentOn, answer.goesOn) << what;
            if (!answer.goesOn) {
                EXPECT_NE(FindBuildingByDescription(QStringLiteral("Marker")), nullptr) << what;
                EXPECT_TRUE(GlobalProject().getDirtyBit()) << what;
                EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Open one")) << what;
                if (answer.answer == MessageResult::Yes) {
                    EXPECT_NE(form.LastSaveResult, 0) << what;
                }
            }
        }
    }
    // Unchanged, nothing is asked.
    TestUser().clear();
    GlobalProject().SetDirtyBit(false);
    form.ProjectManagerFileMenuClick(1);
    EXPECT_FALSE(TestUser().messageTexts().contains(SaveQuestion));
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Other"));
}

// A file that opens replaces the project and names it; one that cannot be read leaves the open
// project with its file name, caption and changes.
TEST_F(FileCommandsTest, LoadAndUpdateKeepsTheOpenProjectWhenTheReadFails) {
    const QString good = WriteProject(path("good.CXP"), QStringLiteral("Good"));
    QFile bad(path("bad.CXP"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a project\r\n");
    bad.close();

    openProjectWithChanges(path("open.CXP"));
    form.setWindowTitle(QStringLiteral("Calvix  - ") + path("open.CXP"));
    EXPECT_FALSE(form.LoadAndUpdate(path("bad.CXP")));
    EXPECT_EQ(GlobalProject().ProjectFileName, path("open.CXP"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calvix  - ") + path("open.CXP"));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Open one"));
    EXPECT_TRUE(form.ProjectTreeItems->Texts().contains(QStringLiteral("Marker")));
    // A later Save writes to the open project's own file, asking nothing.
    services.requests.clear();
    form.FileSaveClick();
    EXPECT_TRUE(services.requests.empty());
    EXPECT_TRUE(QFileInfo::exists(path("open.CXP")));

    GlobalProject().SetDirtyBit(true);
    EXPECT_TRUE(form.LoadAndUpdate(good));
    EXPECT_EQ(GlobalProject().ProjectFileName, good);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calvix  - ") + good);
    EXPECT_FALSE(GlobalProject().getDirtyBit());
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Good"));
    EXPECT_EQ(form.ProjectTreeItems->Texts(),
              (QStringList{QStringLiteral("Good"), QStringLiteral("Good building")}));
}

TEST(RecentFiles, CaptionsAndTheListsRules) {
    const QString sixty = QStringLiteral("/home/assessor/projects/2026/") + QString(31, u'a');
    ASSERT_EQ(sixty.size(), 60);
    const QString long3 = RecentFileCaption(3, sixty);
    EXPECT_EQ(long3.size(), 54);
    const QString whole = QStringLiteral("&3 ") + sixty;
    EXPECT_EQ(long3, whole.left(25) + QStringLiteral("...") + whole.right(26));
    const QString fifty = sixty.left(50);
    EXPECT_EQ(RecentFileCaption(3, fifty), QStringLiteral("&3 ") + fifty); // 53: whole

    QStringList list;
    for (int i = 1; i <= 11; ++i)
        AddRecentFile(list, QStringLiteral("/p/%1.CXP").arg(i));
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), QStringLiteral("/p/11.CXP"));
    EXPECT_EQ(list.last(), QStringLiteral("/p/2.CXP")); // the oldest went
    AddRecentFile(list, QStringLiteral("/p/5.CXP"));
    EXPECT_EQ(list.count(QStringLiteral("/p/5.CXP")), 2); // the older entry stays
    EXPECT_TRUE(MoveRecentFileToTop(list, 4));
    EXPECT_EQ(list.first(), QStringLiteral("/p/9.CXP"));
    EXPECT_EQ(list.count(QStringLiteral("/p/9.CXP")), 1);
    EXPECT_FALSE(MoveRecentFileToTop(list, 11));
    EXPECT_FALSE(MoveRecentFileToTop(list, 0));
}

// Open adds the file on top (an older entry of it stays); a recent entry's click moves it up
// without a copy; the menu shows the entries as captions tagged 1 up.
TEST_F(FileCommandsTest, OpenAndRecentEntriesKeepTheRecentFiles) {
    const QString a = WriteProject(path("a.CXP"), QStringLiteral("A"));
    const QString b = WriteProject(path("b.CXP"), QStringLiteral("B"));
    services.queue({a});
    form.FileOpenClick();
    services.queue({b});
    form.FileOpenClick();
    services.queue({a});
    form.FileOpenClick();
    EXPECT_EQ(form.RecentFilesList, (QStringList{a, b, a}));
    EXPECT_EQ(gShell.LastStartupFolder, folder.path());
    EXPECT_EQ(services.requests.back().filters,
              QStringLiteral("Calvix File (*.CXP *.cxp);;Calvix U-value Template (*.CXT *.cxt)"));
    form.ProjectManagerFileMenuClick(2);
    EXPECT_EQ(form.RecentFilesList, (QStringList{b, a, a}));
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("B"));
    EXPECT_EQ(recentCaptions(), (QStringList{RecentFileCaption(1, b), RecentFileCaption(2, a),
                                             RecentFileCaption(3, a)}));
    // The entries stay one set after every rebuild; the menu's own items stay.
    form.RebuildRecentFilesMenu();
    EXPECT_EQ(recentCaptions().size(), 3);
    // A tag outside the list does nothing.
    form.ProjectManagerFileMenuClick(4);
    EXPECT_EQ(form.RecentFilesList.size(), 3);
    // "Open Project..." of the other bars leaves the list alone.
    services.queue({a});
    form.OpenSAPProjectClick();
    EXPECT_EQ(form.RecentFilesList.size(), 3);
    EXPECT_EQ(services.requests.back().suggestedName, QStringLiteral("*.CXP"));
}

// Save As keeps ".CXP" and ".CXT" (in any case) and writes any other name as ".CXP"; the
// template save proposes the project's name as ".CXT" in the user data folder.
TEST_F(FileCommandsTest, SaveAsAndTemplateNames) {
    struct Row {
        const char* chosen;
        const char* written;
    };
    const Row rows[] = {
        {"plot.txt", "plot.CXP"},
        {"plot.cxt", "plot.cxt"},
        {"plot", "plot.CXP"},
        {"house.CXP", "house.CXP"},
    };
    for (const Row& row : rows) {
        services.queue({path(row.chosen)});
        form.FileSaveAsClick();
        EXPECT_EQ(form.LastSaveResult, 0) << row.chosen;
        EXPECT_TRUE(QFileInfo::exists(path(row.written))) << row.chosen;
        EXPECT_EQ(GlobalProject().ProjectFileName, path(row.written)) << row.chosen;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Calvix  - ") + path(row.written));
        EXPECT_EQ(form.RecentFilesList.first(), path(row.written)) << row.chosen;
    }
    EXPECT_FALSE(QFileInfo::exists(path("plot.txt")));
    // Cancelled: -1.
    form.FileSaveAsClick();
    EXPECT_EQ(form.LastSaveResult, -1);

    // The project is house.CXP now.
    services.queue({path("house.CXT")});
    form.SaveProjectasTemplate1Click();
    const FileChoiceRequest& proposal = services.requests.back();
    EXPECT_EQ(proposal.suggestedName, QStringLiteral("house.CXT"));
    EXPECT_EQ(proposal.startFolder, folder.path());
    EXPECT_EQ(proposal.filters, QStringLiteral("Calvix Templates (*.CXT *.cxt)"));
    EXPECT_TRUE(QFileInfo::exists(path("house.CXT")));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calvix  - ") + path("house.CXT"));
    // The catalogue offers the new template's project.
    EXPECT_GE(form.UvalueTemplatesMakersCB->count(), 1);
    // Any name chosen becomes ".CXT".
    services.queue({path("estate.txt")});
    form.SaveProjectasTemplate1Click();
    EXPECT_TRUE(QFileInfo::exists(path("estate.CXT")));
}

// In the multi-calc client mode every save command is refused and writes nothing.
TEST_F(FileCommandsTest, SavesAreRefusedInTheMulticalcClientMode) {
    GlobalProject().ProjectFileName = path("open.CXP");
    GlobalProject().SetDirtyBit(true);
    gCore.GlobalRunningAsMode = RunningAsModes::id_MultiCalcClient;
    for (const auto& save : {&TCalvixMainForm::FileSaveClick, &TCalvixMainForm::FileSaveAsClick,
                             &TCalvixMainForm::SaveProjectasTemplate1Click}) {
        services.queue({path("other.CXP")});
        (form.*save)();
        services.answers.clear();
    }
    gCore.GlobalRunningAsMode = RunningAsModes::id_DesignerMode;
    EXPECT_TRUE(services.requests.empty());
    EXPECT_FALSE(QFileInfo::exists(path("open.CXP")));
    EXPECT_FALSE(QFileInfo::exists(path("other.CXP")));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

// File > New over the "New" dialog's choice; switched off, a new project at once.
TEST_F(FileCommandsTest, NewGoesByTheDialogsChoice) {
    ScriptedModalRunner runner;
    runner.queue([](QDialog& Dialog) {
        static_cast<TNewWhatForm&>(Dialog).NewSAPV992RB->setChecked(true);
        return int(QDialog::Accepted);
    });
    form.FileNewClick();
    EXPECT_NE(FindBuildingByDescription(QStringLiteral("Building 1 - SAP 9.92 Dwelling")), nullptr);
    // Cancelled: nothing.
    runner.queue([](QDialog&) { return int(QDialog::Rejected); });
    form.FileNewClick();
    EXPECT_EQ(GlobalProject().Buildings->count(), 1);
    EXPECT_TRUE(gShell.ShowStartupDialogue2014);
    // Switched off: no dialog, a new project (after the save question).
    gShell.ShowStartupDialogue2014 = false;
    TestUser().queueAnswer(MessageResult::No);
    form.FileNewClick();
    EXPECT_EQ(GlobalProject().Buildings->count(), 0);
    EXPECT_TRUE(GlobalProject().IsNewFile);
    // The new project's information was asked for (and cancelled): the project is changed.
    ASSERT_EQ(services.infoRequests.size(), 1U);
    EXPECT_EQ(services.infoRequests[0].Layout.Caption, QStringLiteral("Project Address"));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Calvix "));
    EXPECT_EQ(runner.opened().size(), 2);
    EXPECT_FALSE(gShell.ShowStartupDialogue2014);
}

// Merge adds the file's objects to the open project and marks it changed.
TEST_F(FileCommandsTest, MergeAddsToTheOpenProject) {
    const QString other = WriteProject(path("other.CXP"), QStringLiteral("Other"));
    openProjectWithChanges(path("open.CXP"));
    GlobalProject().SetDirtyBit(false);
    services.queue({other});
    form.MergeFileClick();
    EXPECT_EQ(GlobalProject().Buildings->count(), 2);
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Open one"));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_EQ(services.requests.back().suggestedName, QStringLiteral("*.CXP"));
}

// The journal clearing removes only "JOURNALX.TXT"; the EPC database folder must exist or be
// empty (the program's folder).
TEST_F(FileCommandsTest, JournalAndEpcDatabaseFolders) {
    gShell.JRdirect = folder.path() + QStringLiteral("/");
    for (const char* name : {"JOURNALX.TXT", "JOURNAL.TXT"}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    form.FileClearJournalClick();
    form.FileClearJournalClick(); // a missing file is no error
    EXPECT_FALSE(QFileInfo::exists(path("JOURNALX.TXT")));
    EXPECT_TRUE(QFileInfo::exists(path("JOURNAL.TXT")));

    struct Database final : LocalEpcDatabaseService {
        int closes = 0;
        void CloseIfConnected() override { ++closes; }
    } database;
    SetLocalEpcDatabaseService(&database);
    TestUser().queuePromptAnswer(path("missing"));
    TestUser().queuePromptAnswer(folder.path());
    form.Data1Click();
    EXPECT_EQ(TestUser().messageTexts().count(QStringLiteral("Directory does not exist")), 1);
    EXPECT_EQ(gShell.EPCDatabasePath, folder.path() + QStringLiteral("/"));
    EXPECT_EQ(database.closes, 1);
    TestUser().queuePromptAnswer(QString());
    form.Data1Click();
    EXPECT_EQ(gShell.EPCDatabasePath, AppFolder());
    // Cancel keeps the location.
    TestUser().queuePromptAnswer(path("missing"), false);
    form.Data1Click();
    EXPECT_EQ(gShell.EPCDatabasePath, AppFolder());
    EXPECT_EQ(database.closes, 2);
    SetLocalEpcDatabaseService(nullptr);
}

// The reload says so, then names each database that is out of date, in the order 2005, 2009,
// 2012 (the product database files read here are the program's own, all older than 38 days).
TEST_F(FileCommandsTest, ReloadNamesTheDatabasesOutOfDate) {
    form.Reload1Click();
    const QStringList texts = TestUser().messageTexts();
    const qsizetype reloaded =
        texts.indexOf(QStringLiteral("Product Characteristics Data File re-loaded"));
    ASSERT_GE(reloaded, 0) << texts.join(u'|').toStdString();
    const QStringList after = texts.mid(reloaded + 1);
    ASSERT_EQ(after.size(), 3) << texts.join(u'|').toStdString();
    EXPECT_TRUE(after.at(0).startsWith(QStringLiteral("2005 Database out of date : ")));
    EXPECT_TRUE(after.at(1).startsWith(QStringLiteral("2009 Database out of date : ")));
    EXPECT_TRUE(after.at(2).startsWith(QStringLiteral("2012 Database out of date : ")));
}
