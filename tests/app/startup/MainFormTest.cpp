/*
 * Drives the real main window through its public clicks and events and checks what the user would
 * see: closing, first placement, fonts, template boxes, hints and grids. Each test builds its own
 * TCalvixMainForm, and the form reads settings and fills its widgets while it is constructed, so
 * files and settings must be in place before that line. Dialogs and questions are answered from a
 * queue, so an answer is queued before the call that asks for it. The form also writes to
 * program-wide state such as gCore, gStartup and the global project, which the tests read back
 * directly.
 */
#include "app/TCalvixMainForm.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "app/startup/HintPauses.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/QuorvHandOverImport.h"
#include "app/startup/StartupGlobals.h"
#include "app/startup/SubsystemServices.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Compared as a whole message by count(), so a change of wording in the program makes the expected
// counts of 1 and 2 fail.
const QString SaveQuestion =
    QStringLiteral("This calculation has changed, do you want to save your changes?");

// With no dwelling groups to offer, a handed-over file leads to the building chooser rather than
// straight to the options dialog. B1 gives the chooser one building to list.
class NoGroups final : public QuorvImportServices {
public:
    QStringList DwellingGroups(const QString&) override { return {}; }
    QStringList BuildingDescriptions() override { return {QStringLiteral("B1")}; }
    int AddDwelling(const QString&, const QString&) override { return 0; }
    bool Reimport(const QString&, const QString&) override { return true; }
    void SetProjectChanged() override {}
};

} // namespace

// Runs the menu exit once for each kind of answer. Cancel keeps the window open, and so does Yes
// when the project has no file name to be saved under.
TEST(MainFormClosing, ExitWithAnUnsavedProjectAsksOnce) {
    struct Row {
        const char* what;
        bool dirty;
        MessageResult answer;
        int questions;
        bool closes;
    };
    const Row rows[] = {
        {"unchanged", false, MessageResult::Ok, 0, true},
        {"changed, No", true, MessageResult::No, 1, true},
        {"changed, Cancel", true, MessageResult::Cancel, 1, false},
        {"changed, Yes without a file name", true, MessageResult::Yes, 1, false},
    };
    for (const Row& row : rows) {
        // Messages add up over the rows. Without this the Cancel row would count 2 questions, its
        // own and the one from the No row.
        TestUser().clear();
        TCalvixMainForm form;
        form.show();
        // Set once the form is built and shown, so that nothing done on the way there can change
        // the row's value.
        GlobalProject().SetDirtyBit(row.dirty);
        // The question is asked and answered inside FileExitClick, so the answer has to be waiting
        // already. The unchanged row asks nothing and leaves its answer unused.
        TestUser().queueAnswer(row.answer);
        form.FileExitClick();
        EXPECT_EQ(TestUser().messageTexts().count(SaveQuestion), row.questions) << row.what;
        EXPECT_EQ(form.isVisible(), !row.closes) << row.what;
    }
}

// Tries both ways out, the menu item and the window's own close, and expects the same question
// from each. The EPC database may be closed only once the user has agreed to leave, so the
// cancelled attempt must not count.
TEST(MainFormClosing, TheWindowsCloseAsksTooAndClosesTheEpcDatabase) {
    struct Database final : LocalEpcDatabaseService {
        int closes = 0;
        void CloseIfConnected() override { ++closes; }
    } database;
    // The program keeps a plain pointer to this local object, so it is taken back at the end of
    // the test, before the object goes out of scope.
    SetLocalEpcDatabaseService(&database);
    TCalvixMainForm form;
    form.show();
    GlobalProject().SetDirtyBit(true);
    TestUser().queueAnswer(MessageResult::Cancel);
    form.Exit1Click();
    EXPECT_TRUE(form.isVisible());
    TestUser().queueAnswer(MessageResult::No);
    form.close();
    EXPECT_FALSE(form.isVisible());
    // One question from the cancelled exit and one from the close, as the messages are not cleared
    // in between.
    EXPECT_EQ(TestUser().messageTexts().count(SaveQuestion), 2);
    EXPECT_EQ(database.closes, 1); // only the close that was allowed
    SetLocalEpcDatabaseService(nullptr);
}

TEST(MainFormCreation, ModeAndPlacementAndData) {
    TCalvixMainForm form;
    EXPECT_EQ(gCore.GlobalRunningAsMode, RunningAsModes::id_DesignerMode);
    EXPECT_EQ(form.MinHeight, 500);
    EXPECT_TRUE(form.FormShowing);
    EXPECT_FALSE(form.SapToClipboard->isVisible());
    EXPECT_TRUE(form.EditDatabase->isEnabled());
    EXPECT_TRUE(form.FileNew->isEnabled());
    EXPECT_EQ(form.aUvalueFileWatchTimer->interval(), 10000);
    // The interval of 10000 ms, ten seconds, is set at creation, but the timer must not run until
    // something starts it.
    EXPECT_FALSE(form.aUvalueFileWatchTimer->isActive());
    // Nothing stored: 500 by 500, centred on the screen.
    EXPECT_EQ(form.GlobalSavedWidth, 500);
    EXPECT_EQ(form.GlobalSavedHeight, 500);
    EXPECT_EQ(form.SavedTop, form.y());
    EXPECT_EQ(gStartup.GlobalEPCDatabaseFileName, QStringLiteral("Kivo_EPCS.sqlite"));
    // The resize rule keeps the least size.
    form.resize(300, 200);
    // Both requested sizes, 300 and 200, are below the least size, so each side is raised by
    // itself to at least 500.
    EXPECT_GE(form.width(), 500);
    EXPECT_GE(form.height(), 500);
}

TEST(MainFormCreation, MainScreenFontGoesToTheTree) {
    TCalvixMainForm form;
    ScriptedModalRunner runner;
    QFont chosen = form.ProjectManagerTreeView->font();
    // Five points larger than the present font, so the first check can pass only if the choice
    // reached the tree.
    chosen.setPointSize(chosen.pointSize() + 5);
    // The lambda stands in for the user while the dialog is open. The cast holds because
    // Mainscreenfont1Click opens a QFontDialog, and nothing checks the type at run time.
    runner.queue([&chosen](QDialog& Dialog) {
        static_cast<QFontDialog&>(Dialog).setCurrentFont(chosen);
        return int(QDialog::Accepted);
    });
    form.Mainscreenfont1Click();
    EXPECT_EQ(form.ProjectManagerTreeView->font().pointSize(), chosen.pointSize());
    // A cancelled second run must leave the font from the first run in place.
    runner.queue([](QDialog&) { return int(QDialog::Rejected); });
    form.Mainscreenfont1Click();
    EXPECT_EQ(form.ProjectManagerTreeView->font().pointSize(), chosen.pointSize());
}

TEST(MainFormCreation, HandedOverFileUsesTheProgramWideDialogs) {
    TCalvixMainForm form;
    NoGroups services;
    form.SetQuorvImportServices(&services);
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return int(QDialog::Rejected); });
    form.WMCopyData(QStringLiteral("/m/a.MIT"));
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("SelectBuildingToRefreshForm")});
    // Both import dialogs exist although just the chooser was opened, because the import is handed
    // the two of them before it decides which to show.
    EXPECT_EQ(ProgramDialogs::Count(), 2);
}

TEST(MainFormCreation, TheTemplateBoxesShowTheUserDataFoldersCatalogue) {
    QTemporaryDir user;
    // The settings live below XDG_DATA_HOME, so that variable has to name a folder where the test
    // may write and remove brinmore.ini.
    const QString settings =
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Kivo"));
    ASSERT_TRUE(QDir().mkpath(settings));
    const QString settingsFile = settings + QStringLiteral("/brinmore.ini");
    {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[SAP_2]\r\nUserDateSourceFolderUserDefined=" + QFile::encodeName(user.path()) +
                   "\r\n");
    }
    ASSERT_TRUE(template_fixtures::WriteCatalogueFolder(user.path()));
    const TemplateCatalogue catalogue = ReadTemplateCatalogue(user.path());
    // An empty catalogue would let the comparisons below pass with 0 against 0.
    ASSERT_FALSE(catalogue.Categories.isEmpty());
    {
        TCalvixMainForm form;
        EXPECT_EQ(form.AllTemplatesCB->count(), catalogue.Lines.size());
        ASSERT_EQ(form.UvalueTemplatesMakersCB->count(), catalogue.Categories.size());
        // No category is chosen at the start, so the box of templates beside it has to be empty as
        // well.
        EXPECT_EQ(form.UvalueTemplatesMakersCB->currentIndex(), -1);
        EXPECT_EQ(form.UvalueTemplatesCB->count(), 0);
        // Choosing a category lists its templates.
        const int masonry = form.UvalueTemplatesMakersCB->findText(QStringLiteral("Masonry"));
        ASSERT_GE(masonry, 0);
        form.UvalueTemplatesMakersCB->setCurrentIndex(masonry);
        // Qt sends activated only when the user picks an entry, not on setCurrentIndex, so the
        // test sends it itself.
        emit form.UvalueTemplatesMakersCB->activated(masonry);
        EXPECT_EQ(form.UvalueTemplatesCB->count(),
                  TemplatesOfCategory(catalogue.Lines, QStringLiteral("Masonry")).size());
    }
    // The settings folder outlasts this test. A file left there would point later forms at a
    // temporary folder that is gone.
    QFile::remove(settingsFile);
}

TEST(MainFormCreation, HintPausesAndTheUvalueGrids) {
    TCalvixMainForm form;
    EXPECT_EQ(HintPause(), 50);
    EXPECT_EQ(HintHidePause(), 1000000);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 50);
    // A hint without a duration of its own stays for the hide pause; one with its own keeps it.
    QLabel& plain = *form.findChild<QLabel*>(QStringLiteral("RoofsRafterInsuLB"));
    QLabel& timed = *form.findChild<QLabel*>(QStringLiteral("RoofsIntInsuLB"));
    timed.setToolTipDuration(3000);
    for (QLabel* label : {&plain, &timed}) {
        // Sending the tooltip event directly avoids waiting for the mouse to rest on the label.
        QHelpEvent hint(QEvent::ToolTip, QPoint(1, 1), label->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(label, &hint);
    }
    EXPECT_EQ(plain.toolTipDuration(), 1000000);
    EXPECT_EQ(timed.toolTipDuration(), 3000);

    struct Row {
        QTableWidget* grid;
        QHeaderView::ResizeMode sizing;
    };
    // The two grids share all settings but one: the user can drag the sections of the second and
    // not those of the first.
    for (const Row& row : {Row{form.UvalueSG, QHeaderView::Fixed},
                           Row{form.UvalueVarLayerSG, QHeaderView::Interactive}}) {
        QTableWidget& grid = *row.grid;
        const std::string name = grid.objectName().toStdString();
        EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 18) << name;
        // Rows and columns count from 0, so the selected cell is in the second row and second
        // column.
        EXPECT_EQ(grid.currentRow(), 1) << name;
        EXPECT_EQ(grid.currentColumn(), 1) << name;
        EXPECT_TRUE(grid.showGrid()) << name;
        EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows) << name;
        EXPECT_EQ(grid.selectionMode(), QAbstractItemView::SingleSelection) << name;
        EXPECT_TRUE(grid.tabKeyNavigation()) << name;
        EXPECT_TRUE(grid.verticalHeader()->sectionsMovable()) << name;
        EXPECT_TRUE(grid.verticalScrollBar()->hasTracking()) << name;
        EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), row.sizing) << name;
        EXPECT_EQ(grid.verticalHeader()->sectionResizeMode(0), row.sizing) << name;
    }
    EXPECT_EQ(gStartup.GlobalMultiUvalueObject, nullptr);
}
