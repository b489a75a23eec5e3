#include "uvalueui/wizard/TWizDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"
#include "tests/uvalue/model/LayerWizardFixtures.h"
#include "uvalueui/wizard/TLayerMechFastenerDetailsDlg.h"
#include "uvalueui/wizard/TLayerThicknessesForm.h"
#include "uvalueui/wizard/TMutuallyExclusiveLayersDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList Items(const QListWidget& List) {
    QStringList items;
    for (int i = 0; i < List.count(); ++i)
        items << List.item(i)->text();
    return items;
}

class TWizDlgTest : public testing::Test {
protected:
    TWizDlgTest() { TestUser().clear(); }
    ~TWizDlgTest() override { gCore.GlobalRunningAsMode = RunningAsModes::idDefaultMode; }

    // Shows the page, presses Button and answers whether the page is still open.
    bool staysOpenAfter(QPushButton* Button) {
        wizard.show();
        Button->click();
        return wizard.isVisible();
    }

    LayerWizardLists fixture;
    TWizDlg wizard;
};

} // namespace

// The numbers, texts and rows of a page: the layer chosen on the first list leaves plaster
// out of the second; a list with notes lights the blinking red light.
TEST_F(TWizDlgTest, PagesShowTheirListTextsAndRows) {
    wizard.loadFrom(fixture.step(2, {QStringLiteral("PIR board (100.0mm)")}));
    EXPECT_EQ(wizard.ThisLayerST->text(), QStringLiteral("2"));
    EXPECT_EQ(wizard.TotalLayersST->text(), QStringLiteral("3"));
    EXPECT_EQ(wizard.DescriptionST->text(), QStringLiteral("Layer \"Lining\""));
    EXPECT_EQ(wizard.LayerDescriptionST->text(),
              LayerWizardInstruction(QStringLiteral("Lining"), 2, 3));
    EXPECT_EQ(wizard.NextBT->text(), QStringLiteral("Next layer ->"));
    EXPECT_EQ(Items(*wizard.LayerLB), QStringList{QStringLiteral("1|Plasterboard (12.5mm)")});
    EXPECT_EQ(wizard.LayerLB->currentRow(), -1);
    EXPECT_TRUE(wizard.ThicknessLB->isHidden());
    EXPECT_TRUE(wizard.ThicknessST->isHidden());
    EXPECT_TRUE(wizard.RedLightL->isHidden());
    EXPECT_FALSE(wizard.Timer1->isActive());

    wizard.loadFrom(fixture.step(1));
    EXPECT_EQ(wizard.LayerNotestST->text(), QStringLiteral("Fit tight."));
    EXPECT_FALSE(wizard.RedLightL->isHidden());
    EXPECT_TRUE(wizard.Timer1->isActive());
    EXPECT_EQ(wizard.Timer1->interval(), 750);
    wizard.Timer1Timer();
    EXPECT_TRUE(wizard.RedLightL->isHidden());
    wizard.Timer1Timer();
    EXPECT_FALSE(wizard.RedLightL->isHidden());
    wizard.show();
    wizard.CancelBtn->click();
    EXPECT_FALSE(wizard.Timer1->isActive());

    // The last list's button is the "Finish" its instruction names.
    wizard.loadFrom(fixture.step(
        3, {QStringLiteral("PIR board (100.0mm)"), QStringLiteral("Plasterboard (12.5mm)")}));
    EXPECT_EQ(wizard.NextBT->text(), QStringLiteral("Finish"));
    EXPECT_TRUE(wizard.LayerDescriptionST->text().contains(QStringLiteral("\"Finish...\"")));
    EXPECT_EQ(Items(*wizard.LayerLB), QStringList{QStringLiteral("1|Wallpaper (0.0mm)")});
    EXPECT_TRUE(wizard.RedLightL->isHidden());
    EXPECT_FALSE(wizard.Timer1->isActive());
}

// A single thickness is chosen and hidden, so Next needs only the layer; two are shown and one
// must be chosen. Next hands back the row's layer text and the thickness.
TEST_F(TWizDlgTest, NextNeedsALayerAndAThickness) {
    wizard.loadFrom(fixture.step(1));
    EXPECT_TRUE(staysOpenAfter(wizard.NextBT));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select a layer from the list.")});

    wizard.LayerLB->setCurrentRow(0); // the mineral wool, 50 or 75 mm
    EXPECT_FALSE(wizard.ThicknessLB->isHidden());
    EXPECT_EQ(Items(*wizard.ThicknessLB),
              (QStringList{QStringLiteral("50"), QStringLiteral("75")}));
    EXPECT_TRUE(staysOpenAfter(wizard.NextBT));
    EXPECT_EQ(TestUser().messageTexts().back(),
              QStringLiteral("Please select a thickness from the list."));
    EXPECT_EQ(wizard.focusWidget(), wizard.ThicknessLB);

    wizard.LayerLB->setCurrentRow(1); // the PIR board, 100 mm only
    EXPECT_TRUE(wizard.ThicknessLB->isHidden());
    EXPECT_TRUE(wizard.ThicknessST->isHidden());
    EXPECT_EQ(Items(*wizard.ThicknessLB), QStringList{QStringLiteral("100.0")});
    EXPECT_FALSE(staysOpenAfter(wizard.NextBT));
    EXPECT_EQ(LayerWizardButtonOf(wizard.result()), LayerWizardButton::Next);
    LayerWizardStep step = fixture.step(1);
    wizard.saveTo(step);
    EXPECT_EQ(step.Product, QStringLiteral("PIR board (100.0mm)"));
    EXPECT_EQ(step.Thickness, QStringLiteral("100.0"));
    EXPECT_EQ(TestUser().messages().size(), 2u);
}

// Previous and Cancel leave without checks; in the automation run mode Next checks nothing;
// a double click on a list is Next.
TEST_F(TWizDlgTest, TheWaysOut) {
    wizard.loadFrom(fixture.step(1));
    EXPECT_FALSE(staysOpenAfter(wizard.PreviuosBT));
    EXPECT_EQ(LayerWizardButtonOf(wizard.result()), LayerWizardButton::Previous);
    EXPECT_FALSE(staysOpenAfter(wizard.CancelBtn));
    EXPECT_EQ(LayerWizardButtonOf(wizard.result()), LayerWizardButton::Cancel);
    LayerWizardStep step = fixture.step(1);
    step.Product = QStringLiteral("Kept");
    wizard.saveTo(step);
    EXPECT_EQ(step.Product, QStringLiteral("Kept"));

    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    EXPECT_FALSE(staysOpenAfter(wizard.NextBT));
    EXPECT_EQ(LayerWizardButtonOf(wizard.result()), LayerWizardButton::Next);
    gCore.GlobalRunningAsMode = RunningAsModes::idDefaultMode;

    wizard.show();
    wizard.setResult(QDialog::Rejected);
    DoubleClickWithMouse(wizard.LayerLB->viewport(),
                         wizard.LayerLB->visualItemRect(wizard.LayerLB->item(1)).center());
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(TestUser().messages().empty());
}

// Thicknesses are added by the button and by Enter (which empties the box and leaves the form
// open); a text that is not a number adds nothing; Delete needs a chosen row.
TEST(LayerThicknessesForm, AddAndDelete) {
    TestUser().clear();
    TLayerThicknessesForm form;
    form.show();
    form.ThicknessEC->setText(QStringLiteral("50"));
    form.AddToListBT->click();
    EXPECT_EQ(form.ThicknessEC->text(), QStringLiteral("50"));
    form.ThicknessEC->setText(QStringLiteral("75.44"));
    PressKey(form.ThicknessEC, Qt::Key_Return);
    EXPECT_TRUE(form.ThicknessEC->text().isEmpty());
    EXPECT_TRUE(form.isVisible());
    form.ThicknessEC->setText(QStringLiteral("sixty"));
    form.AddToListBT->click();
    EXPECT_EQ(Items(*form.ThicknessListsLB),
              (QStringList{QStringLiteral("      50.0"), QStringLiteral("      75.4")}));

    form.ThicknessListsLB->setCurrentRow(-1);
    form.DeleteThicknessBT->click();
    form.ThicknessListsLB->setCurrentRow(0);
    form.DeleteThicknessBT->click();
    EXPECT_EQ(Items(*form.ThicknessListsLB), QStringList{QStringLiteral("      75.4")});
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{QStringLiteral("\"sixty\" is not a number."),
                           QStringLiteral("Select a thickness to delete")}));
}

// The fastener and frame groups are shown while the check box is checked.
TEST(LayerMechFastenerDetailsDlg, TheCheckBoxShowsTheGroups) {
    TLayerMechFastenerDetailsDlg dialog;
    EXPECT_TRUE(dialog.MechFastenersGB->isHidden());
    EXPECT_TRUE(dialog.LightSteelFrameGB->isHidden());
    ClickWithMouse(dialog.LayerDefinesConstructionDetailsCB);
    EXPECT_FALSE(dialog.MechFastenersGB->isHidden());
    EXPECT_FALSE(dialog.LightSteelFrameGB->isHidden());
    dialog.LayerDefinesConstructionDetailsCB->setChecked(false);
    EXPECT_TRUE(dialog.MechFastenersGB->isHidden());
}

// The buttons move the chosen key across, to the end of the other list; with none chosen
// nothing moves.
TEST(MutuallyExclusiveLayersDlg, MovesTheChosenKey) {
    TMutuallyExclusiveLayersDlg dialog;
    const QStringList keys{QStringLiteral("Lining|Plaster|13.0"),
                           QStringLiteral("Lining|Plasterboard|12.5"),
                           QStringLiteral("Decoration|Paint|0.0")};
    dialog.AllLayersListLB->addItems(keys);
    dialog.AddToExcludedBT->click();
    dialog.RemoveFromExcludedBT->click();
    EXPECT_EQ(Items(*dialog.AllLayersListLB), keys);
    dialog.AllLayersListLB->setCurrentRow(1);
    dialog.AddToExcludedBT->click();
    dialog.AllLayersListLB->setCurrentRow(0);
    dialog.AddToExcludedBT->click();
    EXPECT_EQ(Items(*dialog.ExcludedLayersListLB), (QStringList{keys[1], keys[0]}));
    dialog.ExcludedLayersListLB->setCurrentRow(0);
    dialog.RemoveFromExcludedBT->click();
    EXPECT_EQ(Items(*dialog.AllLayersListLB), (QStringList{keys[2], keys[1]}));
    EXPECT_EQ(Items(*dialog.ExcludedLayersListLB), QStringList{keys[0]});
}
