#include "uvalueui/wizard/TWizDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"
#include "tests/uvalue/model/LayerWizardFixtures.h"

#include <QLabel>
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
