/*
 * Drives the fabric and openings pages of the SAP 2005 worksheet dialog through their click
 * handlers and checks the grids, the dwelling's elements and the messages shown. A test points a
 * grid at a row, queues the answer or editor step that the click will consume, and only then calls
 * the handler. Elements start two rows down in their grid, so position p sits at row p + 2.
 * Element and opening changes reach the dwelling at once, which the tests see as a disabled Cancel
 * button and, in several of them, a set dirty bit on the global project.
 */
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;

namespace {

// The openings grid row whose name ends with Description; -1 for none.
int OpeningRow(const TSAP_V98_EditWorksheetValuesDlg& Dialog, const QString& Description) {
    const QTableWidget* grid = Dialog.GlassElementsSG;
    // The search starts at row 2 and skips rows with an empty first cell, because element rows
    // share this grid with the openings. The first match wins, so after a duplication the row
    // found is the upper one.
    for (int row = 2; row < grid->rowCount(); ++row)
        if (!GridCell(grid, 0, row).isEmpty() && GridCell(grid, 1, row).endsWith(Description))
            return row;
    return -1;
}

// An element may have no collection at all, which counts as zero openings just like an empty one.
int OpeningCount(const TElement& Element) {
    return Element.GlassCollection ? Element.GlassCollection->count() : 0;
}

} // namespace

TEST(Sap2005FabricPages, TheGridsRefuseRowsThatHoldNoElementOrOpening) {
    Sap2005Dialog dialog = ShownDialog();
    // Nothing is queued here: the runner only records what opens, so that the test can show that
    // no editor appeared.
    ScriptedModalRunner runner;
    // The empty row below the last element.
    dialog->RoofWallFloorSG->setCurrentCell(TwoStoreyHouse::ElementCount + 2, 0);
    dialog->EditElementBTClick();
    dialog->DuplicateElementBTClick();
    dialog->DeleteElementBTClick();
    // An element row of the openings grid (its "No." cell is empty).
    dialog->GlassElementsSG->setCurrentCell(2, 0);
    dialog->EditGlassElementBTClick();
    dialog->DeleteGlassElementBTClick();
    dialog->DuplicateGlassElementBTClick();
    // The list holds one message for each click, in click order. Both grids use the same wording,
    // so only the order tells the element refusals from the opening ones.
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{"Select an element to edit.", "Select an element to duplicate.",
                           "Select an element to delete.", "Select an element to edit.",
                           "Select an element to delete.", "Select an element to duplicate."}));
    EXPECT_TRUE(runner.opened().isEmpty());
    // Refused clicks change nothing, so Cancel must still be offered.
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
}

TEST(Sap2005FabricPages, DeletingAWallWithTwoWindowsNamesThemInTheQuestion) {
    Sap2005Dialog dialog = ShownDialog();
    const int back = dialog.positionOf(TwoStoreyHouse::BackWallGuid);
    dialog->RoofWallFloorSG->setCurrentCell(back + 2, 0);
    // The answer has to wait in the queue before the click, since the handler asks and reads the
    // reply within that call.
    TestUser().queueAnswer(MessageResult::No);
    dialog->DeleteElementBTClick();
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(TestUser().messageTexts().size(), 1);
    EXPECT_EQ(TestUser().messageTexts().front(),
              QStringLiteral("This element contains 2 doors, windows or rooflights that will also "
                             "be deleted if you delete this element. Are you sure you want to "
                             "delete this element?"));
    EXPECT_EQ(dialog.elements().count(), TwoStoreyHouse::ElementCount);
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
}

TEST(Sap2005FabricPages, ATypeChangeSortsTheElementAgain) {
    Sap2005Dialog dialog = ShownDialog();
    const int party = dialog.positionOf(TwoStoreyHouse::PartyWallGuid);
    // The name is read from the first element, which the sort has put at the top, so an element
    // given this type must move up the list.
    const QString roofType = dialog.elements().object(0)->getElementName();
    ScriptedModalRunner runner;
    // The step is stored now and runs later, inside EditElementBTClick, when the editor opens. It
    // captures roofType by reference, which holds because both live until the test ends.
    runner.queue([&](QDialog& Editor) {
        auto& editor = static_cast<TEditOpaqueElementDlg&>(Editor);
        editor.ElementTypeCB->setCurrentIndex(editor.ElementTypeCB->findText(roofType));
        // The handler is called directly because setCurrentIndex does not emit the combo's
        // activated signal, as a choice by a person would.
        editor.ElementTypeChanged();
        return int(QDialog::Accepted);
    });
    dialog->RoofWallFloorSG->setCurrentCell(party + 2, 0);
    dialog->EditElementBTClick();
    // The position is looked up again by GUID because the sort has moved the wall, and the old
    // index now belongs to another element.
    const int moved = dialog.positionOf(TwoStoreyHouse::PartyWallGuid);
    EXPECT_LT(moved, party);
    EXPECT_TRUE(GridCell(dialog->RoofWallFloorSG, 1, moved + 2).startsWith(roofType));
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

TEST(Sap2005FabricPages, DuplicatesChangeTheDwellingAtOnceSoCancelGoes) {
    struct Case {
        const char* name;
        bool opening;
    };
    for (const Case c : {Case{"element", false}, Case{"opening", true}}) {
        SCOPED_TRACE(c.name);
        Sap2005Dialog dialog = ShownDialog();
        // Cleared for each case, after the dialog is up, so that the check at the end sees only
        // what the duplication did.
        GlobalProject().SetDirtyBit(false);
        if (c.opening) {
            dialog->GlassElementsSG->setCurrentCell(OpeningRow(*dialog, "Front door"), 0);
            dialog->DuplicateGlassElementBTClick();
            // The front wall starts with three openings, so the copy of its door makes four and
            // lands in the same wall.
            EXPECT_EQ(OpeningCount(*dialog.elements().object(
                          dialog.positionOf(TwoStoreyHouse::FrontWallGuid))),
                      4);
        } else {
            dialog->RoofWallFloorSG->setCurrentCell(
                dialog.positionOf(TwoStoreyHouse::SideWallGuid) + 2, 0);
            dialog->DuplicateElementBTClick();
            EXPECT_EQ(dialog.elements().count(), TwoStoreyHouse::ElementCount + 1);
        }
        EXPECT_FALSE(dialog->CancelBtn->isEnabled());
        EXPECT_TRUE(GlobalProject().getDirtyBit());
    }
}

TEST(Sap2005OpeningsPage, AnOpeningPutIntoAnotherElementMovesThere) {
    Sap2005Dialog dialog = ShownDialog();
    // Both positions are reused after the edit. That works because moving an opening leaves the
    // order of the elements as it was.
    const int front = dialog.positionOf(TwoStoreyHouse::FrontWallGuid);
    const int side = dialog.positionOf(TwoStoreyHouse::SideWallGuid);
    ScriptedModalRunner runner;
    runner.queue([&](QDialog& Editor) {
        auto& editor = static_cast<TEditGlassElementV98Dlg&>(Editor);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit Doors, Windows & Rooflights"));
        // The codes of this list are element positions written as text, so selecting the code of
        // the side wall's position makes that wall the new owner.
        EXPECT_TRUE(editor.BelongsToCB->selectCode(QString::number(side)));
        return int(QDialog::Accepted);
    });
    dialog->GlassElementsSG->setCurrentCell(OpeningRow(*dialog, "Front door"), 0);
    dialog->EditGlassElementBTClick();
    EXPECT_EQ(OpeningCount(*dialog.elements().object(front)), 2);
    // The side wall starts without openings, so a count of one means that the door arrived. The
    // check is fatal because object(0) is read next.
    ASSERT_EQ(OpeningCount(*dialog.elements().object(side)), 1);
    EXPECT_EQ(dialog.elements().object(side)->GlassCollection->object(0)->v98()->Description,
              QStringLiteral("Front door"));
    // The first cell of an opening row reads "element,opening", both counted from zero. With the
    // side wall at position 2, for example, its first opening would show "2,0".
    EXPECT_EQ(GridCell(dialog->GlassElementsSG, 0, OpeningRow(*dialog, "Front door")),
              QStringLiteral("%1,0").arg(side));
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
}

TEST(Sap2005OpeningsPage, ChangingTheUvalueOfSelectedOpenings) {
    Sap2005Dialog dialog = ShownDialog();
    const int back = dialog.positionOf(TwoStoreyHouse::BackWallGuid);
    GlassElementList& windows = *dialog.elements().object(back)->GlassCollection;
    // Starting from the table source makes the later switch to the manufacturer's declared source
    // visible. Without this the source check could pass on the fixture's own value.
    for (int m = 0; m < windows.count(); ++m)
        windows.object(m)->v98()->SetSourceOfGlassUvalue(
            SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue);
    const int first = OpeningRow(*dialog, "Back window, bathroom");
    // The two windows of the back wall stand in neighbouring rows, so this selection covers the
    // wall's whole collection and the loops below may check every window in it. With several rows
    // selected only the U-value change is offered, not editing or deleting.
    SelectGridRows(dialog->GlassElementsSG, first, first + 1);
    EXPECT_TRUE(dialog->ChangeMultipleUvaluesBT->isEnabled());
    EXPECT_FALSE(dialog->EditGlassElementBT->isEnabled());
    EXPECT_FALSE(dialog->DeleteGlassElementBT->isEnabled());

    // Not a number above zero: nothing changes.
    TestUser().queuePromptAnswer(QStringLiteral("abc"));
    dialog->ChangeMultipleUvaluesBTClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{"\"abc\" is not a number greater than zero. No changes were made."});
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
    // The rejected text must leave the old value in place for both windows, not just the first.
    for (int m = 0; m < windows.count(); ++m)
        EXPECT_EQ(windows.object(m)->v98()->GetGlassUvalue(false), TwoStoreyHouse::WindowU);

    TestUser().queuePromptAnswer(QStringLiteral("1.4"));
    dialog->ChangeMultipleUvaluesBTClick();
    for (int m = 0; m < windows.count(); ++m) {
        const TGlassElementV98& window = *windows.object(m)->v98();
        EXPECT_EQ(window.GetGlassUvalue(false), 1.4);
        EXPECT_EQ(window.getSourceOfGlassUvalue(),
                  SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue);
    }
    // The grid shows the value with two decimals, so a typed 1.4 reads 1.40.
    EXPECT_EQ(GridCell(dialog->GlassElementsSG, 3, first), QStringLiteral("1.40"));
    // The windows changed at once, so Cancel goes.
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

TEST(Sap2005FabricPages, UntickingAManualYvalueGivesTheDetailingsValue) {
    auto house = MakeTwoStoreyHouse();
    // The manual value differs from both values that the detailing choice gives, 0.08 and 0.15, so
    // each step below shows a text of its own.
    house->EnterThermalBridgingYvalue = true;
    house->ThermalBridgingYvalue = 0.12;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    EXPECT_EQ(dialog->ThermalBridgingYvalueEC->text(), QStringLiteral("0.1200"));
    EXPECT_TRUE(dialog->ThermalBridgingYvalueEC->isEnabled());
    // Unticking replaces the typed 0.12 with the value of the current detailing choice and locks
    // the field. The loaded value is shown with four decimals, the derived one with two.
    dialog->EnterThermalBridgingYvalueCB->click();
    EXPECT_EQ(dialog->ThermalBridgingYvalueEC->text(), QStringLiteral("0.08"));
    EXPECT_FALSE(dialog->ThermalBridgingYvalueEC->isEnabled());
    // With the manual box unticked the field follows the radio group at once: the second button
    // turns 0.08 into 0.15. Accepting then stores both the value and the detailing choice.
    dialog->DetailingRG->button(1)->click();
    EXPECT_EQ(dialog->ThermalBridgingYvalueEC->text(), QStringLiteral("0.15"));
    dialog->accept();
    EXPECT_EQ(dialog.dwelling->ThermalBridgingYvalue, 0.15);
    EXPECT_EQ(dialog.dwelling->AllDetailsAreRobust,
              AllDetailsAreRobustType::id_AllDetailsAreNOTRobust);
}

TEST(Sap2005OpeningsPage, DeletingAnOpeningAsksByItsGlazingName) {
    Sap2005Dialog dialog = ShownDialog();
    const int front = dialog.positionOf(TwoStoreyHouse::FrontWallGuid);
    const int row = OpeningRow(*dialog, "Front door");
    dialog->GlassElementsSG->setCurrentCell(row, 0);
    // The part after the comma is the opening's index in its wall: a cell reading "1,2" gives 2.
    const int m = GridCell(dialog->GlassElementsSG, 0, row).section(QLatin1Char(','), 1).toInt();
    const TGlassElementV98& door =
        *dialog.elements().object(front)->GlassCollection->object(m)->v98();
    // The text is built before any deletion, because door refers to an object owned by the wall's
    // collection and must not be read once the opening is gone.
    const QString question = QStringLiteral("%1; are you sure you want to delete this element?")
                                 .arg(door.getzGlassElementName(false, false, Orientations::id_S));
    TestUser().queueAnswer(MessageResult::No);
    dialog->DeleteGlassElementBTClick();
    EXPECT_EQ(OpeningCount(*dialog.elements().object(front)), 3);
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
    TestUser().queueAnswer(MessageResult::Yes);
    // The row is still current after the refusal, so the second click asks about the same door.
    // The message list keeps growing, which is why it holds the question twice.
    dialog->DeleteGlassElementBTClick();
    EXPECT_EQ(TestUser().messageTexts(), (QStringList{question, question}));
    EXPECT_EQ(OpeningCount(*dialog.elements().object(front)), 2);
    EXPECT_EQ(OpeningRow(*dialog, "Front door"), -1);
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
}
