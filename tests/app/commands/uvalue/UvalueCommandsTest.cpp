#include "app/TCalvixMainForm.h"
#include "app/commands/uvalue/MultiUvaluePanel.h"
#include "app/commands/uvalue/UvalueCommandServices.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/app/commands/uvalue/MultiUvalueFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/model/LayerWizardFixtures.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalueui/results/TzCondensationGraphWindow.h"
#include "uvalueui/results/TzResultsTableForm.h"
#include "uvalueui/wizard/TWizDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// The wizard answered page by page: each answer sets the page's product and thickness and
// names the button; none left: Cancel. Tapered areas: OK or Cancel.
class ScriptedUvalueServices final : public UvalueCommandServices {
public:
    struct Page {
        const char* product;
        const char* thickness;
        LayerWizardButton button;
    };
    std::deque<Page> pages;
    std::vector<LayerWizardStep> shown;
    bool HasLayerWizard() const override { return true; }
    LayerWizardButton RunLayerWizard(LayerWizardStep& Step) override {
        shown.push_back(Step);
        if (pages.empty())
            return LayerWizardButton::Cancel;
        const Page page = pages.front();
        pages.pop_front();
        Step.Product = QString::fromUtf8(page.product);
        Step.Thickness = QString::fromUtf8(page.thickness);
        return page.button;
    }
    bool HasTaperedAreas() const override { return true; }
    bool RunTaperedAreas(TaperedAreaValues&) override { return false; }
};

class UvalueCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestUser().clear();
        form.SetUvalueServices(&services);
    }
    // Selects the construction's tree row and shows it in the U-value panel.
    void selectConstruction(const QString& Name) {
        form.UpdateProjectManagerTreeView();
        form.ProjectTreeSelected->SelectAbsolute(form.ProjectTreeItems->Texts().indexOf(Name));
        form.UpdateUvalueDisplay(PanelSender::Other);
    }
    QAction* pasteItem() {
        return form.MenuBarItems(MenuBars::UvalueMainMenu).action("PasteLayer1");
    }
    ScriptedModalRunner modals;
    ScriptedUvalueServices services;
    TCalvixMainForm form;
};

} // namespace

// Cut and copy enable paste, delete disables it and keeps the clipboard.
TEST_F(UvalueCommandsTest, PasteEnabling) {
    auto wall = CommandWall();
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Wall"), std::move(wall));
    selectConstruction(QStringLiteral("Wall"));
    TConstruction* construction = form.SelectedConstruction();
    ASSERT_NE(construction, nullptr);
    EXPECT_FALSE(pasteItem()->isEnabled());
    form.SetFocusedLayerGrid(LayerGrid::Layers);
    form.UvalueSG->setCurrentCell(2, 1);
    form.EditCopyLayerClick();
    EXPECT_TRUE(pasteItem()->isEnabled());
    ASSERT_TRUE(LayerClipboard);
    EXPECT_EQ(LayerClipboard->LayerName, QStringLiteral("Brick"));
    form.UvalueSG->setCurrentCell(3, 1);
    form.EditDeleteLayerClick();
    EXPECT_FALSE(pasteItem()->isEnabled());
    EXPECT_EQ(LayerClipboard->LayerName, QStringLiteral("Brick"));
    EXPECT_EQ(construction->LayerCount(), 4);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    form.UvalueSG->setCurrentCell(2, 1);
    form.EditCutLayerClick();
    EXPECT_TRUE(pasteItem()->isEnabled());
    EXPECT_EQ(construction->LayerCount(), 3);
}

// A cancelled material editor and a cancelled tapered-areas form still mark the project changed;
// the ground-element condensation message shows once and the tick is taken back.
TEST_F(UvalueCommandsTest, CancelledEditorsMarkTheProjectChanged) {
    auto wall = CommandWall();
    wall->AddLayer(
        2, false,
        TLayer(CommandLayer(QStringLiteral("Taper"), 25, 0.025, -1, LayerTypes::id_TapperedLayer)));
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Wall"), std::move(wall));
    selectConstruction(QStringLiteral("Wall"));
    for (const int row : {2, 3}) {
        SCOPED_TRACE(row);
        GlobalProject().SetDirtyBit(false);
        form.UvalueSG->setCurrentCell(row, 1);
        form.EditLayerOfGrid(LayerGrid::Layers);
        EXPECT_TRUE(GlobalProject().getDirtyBit());
    }
    EXPECT_EQ(modals.opened().size(), 1);

    form.SelectedConstruction()->ConstructionElement = UElementTypes::id_USolidGroundFloorz;
    form.CondensationRiskCB->setChecked(true);
    form.CondensationRiskCBClick();
    EXPECT_FALSE(form.CondensationRiskCB->isChecked());
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_TRUE(TestUser().messages()[0].text.startsWith(
        QStringLiteral("Ground and basement U-value calculations are incompatible")));
}

// The guided mode on a prepared project: the one group chosen at once, the wizard's choices,
// the finished construction, its U-value and PDF, the alternatives; the open construction
// unchanged.
TEST_F(UvalueCommandsTest, MultiUvalueMode) {
    QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toUtf8());
    TConstruction& wall = AddMultiUvalueWall();
    form.UpdateProjectManagerTreeView();
    form.UpdateMultiUvalueDisplay();
    // The tree's click on the sub-group's row calculates the construction for its summary, which
    // sets its design conditions: the snapshot is taken as that leaves it.
    CalculateUvalue(wall, false);
    const ConstructionSnapshot before(wall);
    MultiUvaluePanel* panel = form.MultiUvalueControls();
    EXPECT_EQ(panel->ElementGroupCB->currentIndex(), 0);
    ASSERT_EQ(panel->ElementSubGroupCB->count(), 1);

    services.pages = {{"PIR board", "100.000", LayerWizardButton::Next},
                      {"Plaster", "0.0", LayerWizardButton::Previous},
                      {"PIR board", "100.000", LayerWizardButton::Next},
                      {"Plasterboard", "0.0", LayerWizardButton::Next}};
    panel->ElementSubGroupCB->setCurrentIndex(0);
    form.ElementSubGroupCBChange();
    EXPECT_EQ(gStartup.GlobalMultiUvalueObject, &wall);
    EXPECT_EQ(panel->NumberOfOptionLayersST->text(), QStringLiteral("2 - Insulation, Lining"));
    ASSERT_EQ(services.shown.size(), 4u);
    EXPECT_EQ(services.shown[1].Layer, 2);
    EXPECT_EQ(services.shown[1].Total, 2);
    EXPECT_EQ(services.shown[2].ListName, QStringLiteral("Insulation"));

    EXPECT_TRUE(panel->FinalUvalueST->text().startsWith(QStringLiteral("U-value : 0.")));
    EXPECT_TRUE(panel->FinalUvalueST->text().endsWith(QStringLiteral(" W/m²K")));
    EXPECT_EQ(panel->FinalConstructionSG->item(2, 1)->text(),
              QStringLiteral("PIR board (100.000mm)"));
    EXPECT_EQ(panel->FinalConstructionSG->item(4, 1)->text(), QStringLiteral("Plasterboard"));
    EXPECT_TRUE(panel->PDFFileNameST->text().startsWith(QStringLiteral("Kiv")));
    EXPECT_TRUE(panel->PDFFileNameST->text().endsWith(QStringLiteral(".PDF")));
    EXPECT_TRUE(QFileInfo::exists(form.MultiUvaluePdfFile));
    EXPECT_EQ(panel->AllUvaluesLB->count(), 6);
    EXPECT_EQ(panel->LayerToVaryCB->currentIndex(), 0);
    EXPECT_TRUE(panel->OpenPDFBT->isEnabled());
    EXPECT_TRUE(before.matches(wall));

    // The same U-value again.
    const QString first = panel->FinalUvalueST->text();
    EXPECT_EQ(QString::asprintf("U-value : %0.3f W/m²K", form.CalculateMultiUvalue(true)), first);
    EXPECT_TRUE(before.matches(wall));

    // "Use this product instead" with nothing chosen, then with the 50 mm phenolic board.
    panel->AllUvaluesLB->setCurrentRow(-1);
    form.UseDifferentProductClick();
    EXPECT_EQ(TestUser().messages().back().text, QStringLiteral("Select a product from the list."));
    panel->AllUvaluesLB->setCurrentRow(3);
    form.UseDifferentProductClick();
    EXPECT_EQ(panel->FinalConstructionSG->item(2, 1)->text(),
              QStringLiteral("Phenolic board (50.0mm)"));
    EXPECT_NE(panel->FinalUvalueST->text(), first);
    EXPECT_TRUE(before.matches(wall));

    form.ClearMultiConstructionBTClick();
    EXPECT_EQ(panel->AllUvaluesLB->count(), 0);
    EXPECT_TRUE(panel->PDFFileNameST->text().isEmpty());
    qunsetenv("TMPDIR");
}

// The PDF's name: a new GUID in the web folder in the automation mode, else a new "Kiv" file of
// the temporary folder.
TEST(MultiUvaluePdfName, AutomationAndOtherwise) {
    gShell.PennockWebFolder = QStringLiteral("/srv/web");
    const QString automation = TCalvixMainForm::NewMultiUvaluePdfName(true);
    EXPECT_TRUE(automation.startsWith(QStringLiteral("/srv/web/{")));
    EXPECT_TRUE(automation.endsWith(QStringLiteral("}.PDF")));
    EXPECT_NE(automation, TCalvixMainForm::NewMultiUvaluePdfName(true));
    const QString other = TCalvixMainForm::NewMultiUvaluePdfName(false);
    EXPECT_TRUE(QFileInfo(other).fileName().startsWith(QStringLiteral("Kiv")));
    EXPECT_TRUE(other.endsWith(QStringLiteral(".PDF")));
    EXPECT_NE(other, TCalvixMainForm::NewMultiUvaluePdfName(false));
}

// "Multi-Uvalue file..." and the hidden database location ask again while the answer names
// nothing that exists; each answer is stored at once; an empty answer ends.
TEST_F(UvalueCommandsTest, PathQuestionsAskUntilTheAnswerExists) {
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("multi.CXP"));
    QFile(file).open(QIODevice::WriteOnly);
    TestUser().queuePromptAnswer(temp.filePath(QStringLiteral("missing.CXP")));
    TestUser().queuePromptAnswer(file);
    form.MultiUvalueFile1Click();
    EXPECT_EQ(gShell.PennockUvalueMulticalculationFile, file);
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].text, QStringLiteral("File does not exist"));
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Plain);

    TestUser().clear();
    TestUser().queuePromptAnswer(temp.filePath(QStringLiteral("nowhere")));
    TestUser().queuePromptAnswer(temp.path());
    form.Uv1Click();
    EXPECT_EQ(gShell.PennockUvalueVariantsDatabasePath, temp.path());
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].text, QStringLiteral("Directory does not exist"));

    TestUser().clear();
    TestUser().queuePromptAnswer(QString());
    form.MultiUvalueFile1Click();
    EXPECT_TRUE(gShell.PennockUvalueMulticalculationFile.isEmpty());
    EXPECT_TRUE(TestUser().messages().empty());
}

// The results table is made once and kept, its "Always on top" box from the setting; the
// dew-point graph is the program-wide window.
TEST_F(UvalueCommandsTest, ResultsWindowsAreKept) {
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Wall"), CommandWall());
    selectConstruction(QStringLiteral("Wall"));
    gShell.ResultsAlwaysOnTop = true;
    form.ViewResultsTableClick();
    TzResultsTableForm* table = form.ResultsTableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_TRUE(table->AlwaysOnTopCB->isChecked());
    EXPECT_EQ(table->construction(), form.SelectedConstruction());
    form.ViewResultsTableClick();
    EXPECT_EQ(form.ResultsTableWindow(), table);
    form.ViewDewpointGraphClick();
    EXPECT_EQ(ProgramDialog<TzCondensationGraphWindow>().construction(),
              form.SelectedConstruction());
    table->close();
    ProgramDialog<TzCondensationGraphWindow>().close();
}

// The program's services run the wizard's page per list: Next on the PIR board, Previous from
// the lining it leaves alone, then the mineral wool at 75 mm, plaster and the one decoration
// left to the end.
TEST(ProgramLayerWizard, WalksThePagesOfTheLists) {
    TestUser().clear();
    UvalueCommandServices& services = DefaultUvalueCommandServices();
    EXPECT_TRUE(services.HasLayerWizard());
    LayerWizardLists fixture;
    QStringList rowsShown;
    const auto choose = [&rowsShown](int Row, int Thickness, int Result) {
        return [&rowsShown, Row, Thickness, Result](QDialog& Dialog) {
            auto& page = static_cast<TWizDlg&>(Dialog);
            rowsShown << QString::number(page.LayerLB->count());
            page.LayerLB->setCurrentRow(Row);
            if (Thickness >= 0)
                page.ThicknessLB->setCurrentRow(Thickness);
            return Result;
        };
    };
    ScriptedModalRunner runner;
    runner.queue(choose(1, -1, QDialog::Accepted));
    runner.queue(choose(-1, -1, TWizDlg::RetryResult));
    runner.queue(choose(0, 1, QDialog::Accepted));
    runner.queue(choose(0, -1, QDialog::Accepted));
    runner.queue(choose(0, -1, QDialog::Accepted));
    QStringList products;
    QStringList thicknesses;
    EXPECT_TRUE(
        RunOptionalLayersWizard(services, fixture.lists, fixture.names, products, thicknesses));
    EXPECT_EQ(runner.opened().size(), 5);
    EXPECT_EQ(runner.refusedCloses(), 0);
    EXPECT_EQ(rowsShown, (QStringList{"2", "1", "2", "2", "1"}));
    EXPECT_EQ(products,
              (QStringList{"Mineral wool (50.0mm, 75.0mm)", "Plaster (13.0mm)", "Paint (0.0mm)"}));
    EXPECT_EQ(thicknesses, (QStringList{"75", "13.0", "0.0"}));

    // Cancel on the first page stops the walk.
    ScriptedModalRunner cancelling;
    cancelling.queue([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(
        RunOptionalLayersWizard(services, fixture.lists, fixture.names, products, thicknesses));
}
