#include "app/TCalvixMainForm.h"
#include "app/dialogs/TPrintAndStartupOptions.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The speed bars the window shows (none hidden by the mode), by name.
QStringList ShownSpeedBars(const TCalvixMainForm& Form) {
    // isHidden is asked rather than isVisible: children of a window that is not shown are never
    // visible, yet only those explicitly hidden count as hidden. The cast needs the SpeedBars
    // values to run from 0 to SpeedBarCount - 1 without gaps.
    QStringList shown;
    for (int bar = 0; bar < SpeedBarCount; ++bar)
        if (!Form.SpeedBar(static_cast<SpeedBars>(bar))->isHidden())
            shown << QLatin1String(SpeedBarName(static_cast<SpeedBars>(bar)));
    return shown;
}

// A project of a SAP 2005 dwelling (row 1) and a SAP 2012 dwelling (row 2).
struct TwoDwellings {
    // Both pointers only observe; the global project owns the dwellings once they are added.
    TSAP_V98_Dwelling* v98 = nullptr;
    TSAP_V99_Dwelling* v99 = nullptr;
    TwoDwellings() {
        TUvalueAndSAPProject& project = GlobalProject();
        auto sap2005 = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        sap2005->BuildingDescription = QStringLiteral("A 2005 house");
        v98 = sap2005.get();
        // The name is read through v98 and not sap2005, because the order in which arguments are
        // evaluated is not fixed and sap2005 might already have been moved from.
        project.Buildings->add(v98->BuildingDescription, std::move(sap2005));
        auto sap2012 = MakeEmptyDwellingAtVersion(992);
        sap2012->BuildingDescription = QStringLiteral("B 2012 house");
        v99 = sap2012.get();
        // This house comes second both in the order of adding and by the letter its name starts
        // with, which agrees with its being row 2.
        project.Buildings->add(v99->BuildingDescription, std::move(sap2012));
    }
};

class MainWindowModesTest : public ::testing::Test {
protected:
    void SetUp() override { form.UpdateProjectManagerTreeView(); }
    void select(int Row) { form.ProjectTreeSelected->SelectAbsolute(Row); }
    // Looks in the SAP menu whatever bar is shown, so a test can read an item's state while
    // another mode is active.
    QAction* sapItem(const char* Name) const {
        return form.MenuBarItems(MenuBars::SAPMainMenu).action(Name);
    }
    // Declared before the form, so both dwellings are in the project when the form is constructed
    // and when SetUp fills the tree.
    TwoDwellings dwellings;
    TCalvixMainForm form;
};

} // namespace

// Table-driven: each row sets the dwelling flags, selects a tree row, switches the mode and
// compares the whole arrangement. The rows run on one form in sequence, so they also show that
// nothing of the previous mode is left behind.
TEST_F(MainWindowModesTest, EachModeShowsItsMenuBarSpeedBarAndPanel) {
    struct Row {
        const char* what;
        Products kind;
        bool multi;
        int selectedRow;
        // This flag and the next are set on the 2012 dwelling even when the row selects something
        // else.
        bool rdSap;
        bool payback;
        MenuBars bar;
        const char* speedBar; // empty: none
        const char* panel;
        int barHeight; // 0: not checked
    };
    using P = Products;
    using M = MenuBars;
    // The same product can give different results. For id_KivoSAPV99 with row 2 selected, no flag
    // gives the SAP menu, rdSap gives the rdSAP menu, payback the payback menu, and both flags the
    // rdSAP menu. With row 1 selected both flags are ignored, as the selected dwelling is the 2005
    // one.
    const Row rows[] = {
        {"project manager", P::id_Calvix, false, 0, false, false, M::MainMenu, "DesignerSpeedBar",
         "ManagerPanel", 0},
        {"SAP 9.70", P::id_KivoSAP, false, 0, false, false, M::SAPMainMenu, "SAPSpeedBar",
         "SAPPanel", 34},
        {"multi U-value", P::id_Kivo_Uvalue, true, 0, false, false, M::MultiUvalueMainMenu, "",
         "MultiUvaluePanel", 0},
        {"U-value", P::id_Kivo_Uvalue, false, 0, false, false, M::UvalueMainMenu, "UvalueSpeedBar",
         "UvaluePanel", 0},
        {"SAP 2005", P::id_KivoSAPV98, false, 1, false, false, M::SAPMainMenu, "SAPSpeedBar",
         "SAP_V98_SAPPanel", 34},
        {"SAP 2012", P::id_KivoSAPV99, false, 2, false, false, M::SAPMainMenu, "SAPSpeedBar",
         "SAP_V98_SAPPanel", 57},
        {"rdSAP", P::id_KivoSAPV99, false, 2, true, false, M::rdSAPMenu, "rdSAPSpeedBar",
         "rdSAPPanel", 0},
        {"payback", P::id_KivoSAPV99, false, 2, false, true, M::SolarPaybackMenu, "PaybackSpeedBar",
         "SolarPaybackPanel", 0},
        {"rdSAP also marked payback: value 23 wins", P::id_KivoSAPV99, false, 2, true, true,
         M::rdSAPMenu, "rdSAPSpeedBar", "rdSAPPanel", 0},
        {"flags of a row that is not a 2012 dwelling", P::id_KivoSAPV99, false, 1, true, true,
         M::SAPMainMenu, "SAPSpeedBar", "SAP_V98_SAPPanel", 57},
        {"multiple dwellings", P::id_MultipleDwellings, false, 0, false, false,
         M::MultipleDwellingsMenu, "MultipleDwellingsSpeedBar", "MultipleDwellingsPanel", 0},
        {"water", P::id_Kivo_WaterCalc, false, 0, false, false, M::UvalueMainMenu, "WaterSpeedBar",
         "WaterPanel", 0},
        {"psi", P::id_Kivo_PsivalueCalc, false, 0, false, false, M::PsiMainMenu, "PsiSpeedBar",
         "PsiPanel", 0},
        {"undefined: the default arrangement", P::id_UndefinedProduct, false, 0, false, false,
         M::MainMenu, "DesignerSpeedBar", "ManagerPanel", 0},
        {"DoraDada: the default arrangement", P::id_DoraDada, false, 0, false, false, M::MainMenu,
         "DesignerSpeedBar", "ManagerPanel", 0},
    };
    for (const Row& row : rows) {
        // Both flags are written on every pass, false included, or a true from an earlier row
        // would carry over into the next.
        dwellings.v99->SetAB(BoolValue::RdSapCalculation, row.rdSap);
        dwellings.v99->SetAB(BoolValue::PaybackCalculation, row.payback);
        // Selecting comes before SetupMenus, which chooses between the 2012 arrangements by the
        // dwelling selected at that moment.
        select(row.selectedRow);
        form.SetupMenus(row.kind, row.multi);
        EXPECT_EQ(form.CurrentProduct, row.kind) << row.what;
        EXPECT_EQ(form.CurrentMenuBar, row.bar) << row.what;
        // Comparing the full lists means the bar holds exactly this mode's entries in the same
        // order, with none left from the mode before.
        EXPECT_EQ(form.menuBar()->actions(), form.MenuBarItems(row.bar).TopLevel) << row.what;
        // An empty name becomes an empty list, so the multi U-value row requires every speed bar
        // to be hidden. For the others exactly one may show.
        const QStringList expectedBars =
            *row.speedBar ? QStringList{QLatin1String(row.speedBar)} : QStringList{};
        EXPECT_EQ(ShownSpeedBars(form), expectedBars) << row.what;
        EXPECT_EQ(form.MainPages->currentWidget()->objectName(), QLatin1String(row.panel))
            << row.what;
        // The height follows the product and not the selected dwelling: id_KivoSAPV99 gives 57
        // even in the row that selects the 2005 house, while id_KivoSAPV98 gives 34 for that same
        // house.
        if (row.barHeight) {
            EXPECT_EQ(form.SpeedBar(SpeedBars::SAPSpeedBar)->maximumHeight(), row.barHeight)
                << row.what;
        }
    }
}

TEST_F(MainWindowModesTest, NonDwellingKeepsTheMenuBarAndShowsNothing) {
    // Starting from the SAP mode makes "kept" visible: its menu bar differs from the MainMenu that
    // the default arrangement uses.
    form.SetupMenus(Products::id_KivoSAP);
    form.SetupMenus(Products::id_NonDwell);
    EXPECT_EQ(form.CurrentMenuBar, MenuBars::SAPMainMenu);
    EXPECT_EQ(form.menuBar()->actions(), form.MenuBarItems(MenuBars::SAPMainMenu).TopLevel);
    EXPECT_TRUE(ShownSpeedBars(form).isEmpty());
    EXPECT_EQ(form.MainPages->currentWidget(), form.Panel(Panels::None));
    EXPECT_TRUE(form.Panel(Panels::None)->children().isEmpty());
}

TEST_F(MainWindowModesTest, CaptionsAndItemsTheModesSet) {
    // The View item's caption by mode.
    form.SetupMenus(Products::id_Calvix);
    // One and the same action changes its text with the mode; the ampersand in the second caption
    // marks its accelerator key.
    EXPECT_EQ(sapItem("TargetUvalue1")->text(), QStringLiteral("TER Worksheet"));
    form.SetupMenus(Products::id_KivoSAP);
    EXPECT_EQ(sapItem("TargetUvalue1")->text(), QStringLiteral("&Target Uvalue"));

    // "Edit Short Fall SAP V98..." follows the selected dwelling's short-fall storeys.
    struct Row {
        Products kind;
        int row;
        TSAP_V98_Dwelling* dwelling;
        int storeys;
        bool enabled;
    };
    // Zero storeys disable the item, while 1 or 2 enable it. The last row follows one that left
    // the item enabled, so it also shows the item being switched off again: three storeys on the
    // 2012 dwelling do not count in the SAP 2005 mode.
    const Row rows[] = {
        {Products::id_KivoSAPV98, 1, dwellings.v98, 0, false},
        {Products::id_KivoSAPV98, 1, dwellings.v98, 2, true},
        {Products::id_KivoSAPV99, 2, dwellings.v99, 0, false},
        {Products::id_KivoSAPV99, 2, dwellings.v99, 1, true},
        // The SAP 2005 finder does not take a 2012 dwelling.
        {Products::id_KivoSAPV98, 2, dwellings.v99, 3, false},
    };
    for (const Row& row : rows) {
        // The storeys and the selection must be in place before SetupMenus, which is where the
        // item's state is worked out.
        row.dwelling->SortFall_NumberOfStories = row.storeys;
        select(row.row);
        form.SetupMenus(row.kind);
        EXPECT_EQ(sapItem("EditShortFallSAPV981")->isEnabled(), row.enabled)
            << static_cast<int>(row.kind) << " storeys " << row.storeys;
    }

    // The single U-value mode enables its tools; the worksheet buttons come back.
    form.SpeedBarItems(SpeedBars::SAPSpeedBar).action("VentilationBT")->setVisible(false);
    // Checked before the switch, so that being enabled afterwards is the work of the mode.
    EXPECT_FALSE(form.CondensationRiskCB->isEnabled());
    form.SetupMenus(Products::id_Kivo_Uvalue);
    EXPECT_TRUE(form.CondensationRiskCB->isEnabled());
    EXPECT_TRUE(
        form.MenuBarItems(MenuBars::UvalueMainMenu).action("InsertTaperedLayer1")->isEnabled());
    EXPECT_TRUE(
        form.SpeedBarItems(SpeedBars::UvalueSpeedBar).action("DewPointGraphBT")->isEnabled());
    EXPECT_TRUE(form.SpeedBarItems(SpeedBars::SAPSpeedBar).action("VentilationBT")->isVisible());
    // This button stays hidden, so the mode does not simply show everything on the SAP speed bar.
    EXPECT_FALSE(form.SpeedBarItems(SpeedBars::SAPSpeedBar).action("EPCBT")->isVisible());
}

TEST_F(MainWindowModesTest, MenusAndSpeedBarsAsDesigned) {
    const MenuItems& main = form.MenuBarItems(MenuBars::MainMenu);
    QStringList topLevel;
    for (QAction* entry : main.TopLevel)
        topLevel << entry->text();
    EXPECT_EQ(topLevel, (QStringList{"&File", "&Edit", "&Insert", "&Options", "EPC", "Help"}));
    // "&Options" is the command itself.
    EXPECT_EQ(main.action("Options1")->menu(), nullptr);
    // Hidden items stay hidden; shortcuts; the first items of the Insert menu's sub-menu.
    EXPECT_FALSE(main.action("FileSharedFilesPath")->isVisible());
    EXPECT_FALSE(main.action("RequestV15EPC1")->isVisible());
    EXPECT_EQ(main.action("DuplicateItem1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(main.action("DeleteSelectedItem")->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(main.action("Renameselecteditem1")->shortcut(), QKeySequence(Qt::Key_F2));
    // The menu is found by its caption, ampersand included. The pointer is used straight
    // afterwards, hence the assertion.
    QMenu* insert = main.menu(QStringLiteral("&Insert"));
    ASSERT_NE(insert, nullptr);
    QStringList inserted;
    for (QAction* item : insert->actions())
        inserted << item->text();
    EXPECT_EQ(inserted.mid(0, 4), (QStringList{"U-value calculation...", "Psi value calculation...",
                                               "Dwelling/SAP (V9.92 2012) calculation",
                                               "Dwelling/SAP (V9.90 2009) calculation"}));
    // value(9) gives an empty string if the menu has fewer than ten entries, so a shorter menu
    // fails the comparison instead of reading past the end. The doubled ampersand is how Qt writes
    // a literal one, and text() returns it still doubled.
    EXPECT_EQ(inserted.value(9),
              QStringLiteral("Solar Panel && Wind Turbine payback calculation..."));
    // An item whose command is not in the program yet is disabled; those that are, enabled.
    EXPECT_FALSE(main.action("UvalueDatabaseReporting1")->isEnabled());
    EXPECT_TRUE(main.action("PrintAllUvalues1")->isEnabled());
    EXPECT_TRUE(main.action("MergeFile")->isEnabled());
    EXPECT_TRUE(main.action("Renameselecteditem1")->isEnabled());
    // Menus have separate actions under the same name: ViewSupportInformation1 is disabled in the
    // SAP menu and enabled in the rdSAP menu. An item has to be looked up in the bar it belongs
    // to.
    EXPECT_FALSE(
        form.MenuBarItems(MenuBars::SAPMainMenu).action("ViewSupportInformation1")->isEnabled());
    EXPECT_TRUE(
        form.MenuBarItems(MenuBars::rdSAPMenu).action("ViewSupportInformation1")->isEnabled());
    EXPECT_FALSE(form.MenuBarItems(MenuBars::MultiUvalueMainMenu).action("Exit1")->isEnabled());
    // The space at the end is part of the expected caption.
    EXPECT_EQ(form.MenuBarItems(MenuBars::UvalueMainMenu).action("ProjectInformation1")->text(),
              QStringLiteral("&Project information... "));

    // The SAP speed bar's worksheet buttons carry their pages; hints without accelerators.
    const MenuItems& sap = form.SpeedBarItems(SpeedBars::SAPSpeedBar);
    // Buttons without a page carry no data, which converts to 0 and is left out. The list follows
    // the order of the buttons on the bar, which is not the order of the page numbers: page 4
    // stands second, before page 3.
    QList<int> pages;
    for (QAction* button : form.SpeedBar(SpeedBars::SAPSpeedBar)->actions())
        if (button->data().toInt() > 0)
            pages << button->data().toInt();
    EXPECT_EQ(pages, (QList<int>{1, 4, 3, 7, 2, 5, 6, 8, 9}));
    EXPECT_EQ(sap.action("ProjectManagerBT")->toolTip(), QStringLiteral("Project Manager"));
    const MenuItems& uvalue = form.SpeedBarItems(SpeedBars::UvalueSpeedBar);
    EXPECT_EQ(uvalue.action("EnvironmentalConditionsBT")->text(), QStringLiteral("\u00b0C && %RH"));
    EXPECT_EQ(uvalue.action("EnvironmentalConditionsBT")->toolTip(),
              QStringLiteral("Edit the environmental conditions"));
    EXPECT_FALSE(form.SpeedBarItems(SpeedBars::DesignerSpeedBar).action("PrintBT")->isVisible());
}

// Ctrl+D duplicates in the project manager and opens the database in the U-value mode, never
// both: a mode's shortcuts work only while its menus are in the bar.
TEST_F(MainWindowModesTest, OnlyTheShownModesShortcutsFire) {
    // The shown window opens no start dialog; the keys go to it once its fade has ended.
    gShell.ShowStartupDialogue2014 = false;
    form.show();
    // Keeps the event loop running until start-up and fade are both over, or the wait times out.
    QTRY_VERIFY(gCore.GlobalStartupComplete && !form.FadeTimer->isActive());
    form.activateWindow();
    // Qt delivers shortcuts only to the active window, so the key presses below need this to
    // succeed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAction* duplicate = form.MenuBarItems(MenuBars::MainMenu).action("DuplicateItem1");
    QAction* database = form.EditDatabase;
    // A disabled action does not answer its shortcut, so the item is enabled by hand and the test
    // depends on the mode alone.
    duplicate->setEnabled(true);
    QSignalSpy duplicated(duplicate, &QAction::triggered);
    QSignalSpy opened(database, &QAction::triggered);
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(duplicated.count(), 1);
    EXPECT_EQ(opened.count(), 0);
    form.SetupMenus(Products::id_Kivo_Uvalue);
    // The same key now reaches the other action. The spies count from the start, so duplicated
    // staying at 1 means it did not fire again. Were both shortcuts live at once, Qt would find
    // the key ambiguous and trigger neither.
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(duplicated.count(), 1);
    EXPECT_EQ(opened.count(), 1);

    // F2 (rename) of the project manager asks nothing in the U-value mode.
    TestUser().clear();
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_TRUE(TestUser().prompts().isEmpty());
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    // Names the 2012 dwelling before the return to the project manager, where F2 is then expected
    // to ask once.
    form.OldSelectedItem = QStringLiteral("B 2012 house");
    form.ProjectManagerBTClick();
    // The false cancels the prompt. It is queued before the key press because the prompt is
    // answered while the key is being handled.
    TestUser().queuePromptAnswer(QString(), false);
    QTest::keyClick(&form, Qt::Key_F2);
    EXPECT_EQ(TestUser().prompts().size(), 1); // "SAP Name", cancelled
}

TEST_F(MainWindowModesTest, OptionsOpensTheOptionsDialog) {
    ScriptedModalRunner runner;
    bool shown = false;
    // The queued function receives the dialog in place of a user and returns Rejected, as if it
    // were cancelled. If another kind of dialog opens, or none, shown stays false.
    runner.queue([&shown](QDialog& Dialog) {
        shown = dynamic_cast<TPrintAndStartupOptions*>(&Dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    form.MenuBarItems(MenuBars::MainMenu).action("Options1")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainWindowModesTest, HelpAsksOnlyFromTheDwellingBars) {
    int asked = 0;
    // The chooser counts its calls through a reference to a local variable, so it has to be
    // removed before the test ends.
    SetHelpChooser([&asked] {
        ++asked;
        return HelpChoice::Cancel;
    });
    // Called with no dwelling mode set up, it must not reach the chooser; the SAP menu's help item
    // below does, exactly once.
    form.MainHelpClick();
    EXPECT_EQ(asked, 0);
    // The look-up before asking keeps the caller's suppression.
    gCore.GlobalSuppressMessages = true;
    form.MenuBarItems(MenuBars::SAPMainMenu).action("FileHelp")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(gCore.GlobalSuppressMessages);
    // The flag is global, so it is cleared again for whatever runs next.
    gCore.GlobalSuppressMessages = false;
    SetHelpChooser(nullptr);
}

TEST_F(MainWindowModesTest, TheExceptionHandlerShowsNothingAndLogs) {
    // Capturing starts before the handler is called, and only then can its message be counted.
    const LogCapture log("calvix.mainwindow");
    TestUser().clear();
    form.MyExceptionHandler(std::runtime_error("Test Exception"));
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(log.texts().size(), 1);
    EXPECT_TRUE(log.texts().at(0).contains(QStringLiteral("Test Exception")));
}

TEST_F(MainWindowModesTest, MultiUvalueModeAndExpertMode) {
    // The dirty bit is set first, so finding it false later shows that starting the mode cleared
    // it.
    GlobalProject().SetDirtyBit(true);
    form.StartMultiUvalueMode();
    EXPECT_EQ(form.CurrentMenuBar, MenuBars::MultiUvalueMainMenu);
    EXPECT_EQ(form.MainPages->currentWidget()->objectName(), QStringLiteral("MultiUvaluePanel"));
    EXPECT_EQ(form.MinHeight, 450);
    // The window takes the minimum height of 450 as its actual height.
    EXPECT_EQ(form.size(), QSize(770, 450));
    EXPECT_FALSE(GlobalProject().getDirtyBit());
    form.MenuBarItems(MenuBars::MultiUvalueMainMenu).action("Expertmode1")->trigger();
    EXPECT_EQ(form.CurrentProduct, Products::id_Calvix);
    // Leaving by the expert item goes back to the project manager product, with the tree ready for
    // use.
    EXPECT_TRUE(form.ProjectManagerTreeView->isEnabled());
}
