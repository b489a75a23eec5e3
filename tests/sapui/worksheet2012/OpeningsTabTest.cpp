/*
 * Works the openings grid of the worksheet dialog: its layout, and editing, adding, duplicating,
 * deleting and changing several openings at once. The grid has two heading rows, then a row for
 * each element followed by its openings, then an empty row; column 0 holds an address
 * "element,opening" for an opening and is empty for an element. Tests select rows and call the
 * button handlers directly, then compare the grid with the element list. Answers to editors,
 * prompts and questions must be queued before the handler is called, because the handler asks for
 * them while it runs.
 */
#include "sapmodel/texts/SapFabricLists.h"
#include "tests/sapui/worksheet2012/FabricTabsFixtures.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace fabric_fixtures;
namespace house = SemiDetachedHouse2012;
using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The openings of an element in list order, by description.
QStringList OpeningsOf(const TElement& Element) {
    // The position in this list equals the opening's index in GlassCollection, which Opening() and
    // the address checks rely on.
    QStringList descriptions;
    for (int j = 0; j < Element.GlassCollection->count(); ++j)
        descriptions << Element.GlassCollection->object(j)->v98()->Description;
    return descriptions;
}

// The description must be one the element has: indexOf gives -1 otherwise, and that would be
// passed on as an index. With equal descriptions the first one is returned.
TGlassElementV98& Opening(const TElement& Element, const char* Description) {
    const int j = static_cast<int>(OpeningsOf(Element).indexOf(QLatin1String(Description)));
    return *Element.GlassCollection->object(j)->v98();
}

// Selects the grid rows of the front wall's three openings.
void SelectFrontWallOpenings(ShownDialog& Shown) {
    // The bedroom window comes first in the front wall, followed by the lounge window and the
    // front door, so three adjacent rows cover the whole wall.
    const int first = Shown.openingRow(QStringLiteral("Front bedroom window"));
    SelectGridRows(Shown.dialog->GlassElementsSG, first, first + 2);
}

} // namespace

TEST(Sap2012OpeningsTab, EachElementHasAnItalicRowWithItsOpeningsBelow) {
    ShownDialog empty(MakeEmptyDwellingAtVersion(992));
    // Two heading rows and the empty last row, which is row 2 here.
    EXPECT_EQ(empty.dialog->GlassElementsSG->rowCount(), 3);
    EXPECT_EQ(GridCell(empty.dialog->GlassElementsSG, 1, 0), QStringLiteral("Element type"));
    EXPECT_TRUE(GridCell(empty.dialog->GlassElementsSG, 1, 2).isEmpty());

    ShownDialog shown;
    const QTableWidget* grid = shown.dialog->GlassElementsSG;
    // Every element and every opening has its row, and one empty row follows.
    EXPECT_EQ(grid->rowCount(), 2 + house::ElementCount + house::OpeningCount + 1);
    // The party wall has no openings: its own row, with no address, and the next element's after.
    const int party = shown.positionOf(house::PartyWallGuid);
    // openingRow() skips rows without an address, so an element's own row has to be found by its
    // text.
    int partyRow = -1;
    for (int row = 2; row < grid->rowCount(); ++row)
        if (GridCell(grid, 1, row).endsWith(QStringLiteral("Party wall, filled and sealed cavity")))
            partyRow = row;
    // Stops the test here if the row is missing, since the next lines use it as an index.
    ASSERT_NE(partyRow, -1);
    EXPECT_TRUE(GridCell(grid, 0, partyRow).isEmpty());
    EXPECT_TRUE(GridCell(grid, 0, partyRow + 1).isEmpty());
    // The party wall is the last element, so the row after it is the empty one that closes the
    // grid.
    EXPECT_EQ(party, shown.elements().count() - 1);

    const TElement& front = shown.element(house::FrontWallGuid);
    const int row = shown.openingRow(QStringLiteral("Lounge window"));
    const TGlassElementV98& lounge = Opening(front, "Lounge window");
    // Both parts of the address count from 0: the element's position in the list, then the
    // opening's position within that element.
    EXPECT_EQ(GridCell(grid, 0, row), QStringLiteral("%1,%2")
                                          .arg(shown.positionOf(house::FrontWallGuid))
                                          .arg(OpeningsOf(front).indexOf("Lounge window")));
    EXPECT_EQ(GridCell(grid, 2, row), QStringLiteral("1.440"));
    EXPECT_EQ(GridCell(grid, 3, row), QStringLiteral("1.40"));
    EXPECT_EQ(GridCell(grid, 4, row), QStringLiteral("Front"));
    EXPECT_EQ(GridCell(grid, 5, row),
              FrameNames[static_cast<std::size_t>(lounge.Frame)].toString());
    EXPECT_EQ(GridCell(grid, 6, row), lounge.getAirGapDescription());
    // Going up by the opening's position and one more reaches its element's row: the lounge window
    // is at position 1, so the wall's row is two above.
    EXPECT_EQ(GridCell(grid, 1, row - OpeningsOf(front).indexOf("Lounge window") - 1),
              QStringLiteral("Walls, Front cavity wall, full fill"));
}

TEST(Sap2012OpeningsTab, AnOpeningMovedToAnotherElementLeavesItsFormerOne) {
    ShownDialog shown;
    const int back = shown.positionOf(house::BackWallGuid);
    // The current cell decides which opening the edit handler works on.
    shown.dialog->GlassElementsSG->setCurrentCell(shown.openingRow(QStringLiteral("Lounge window")),
                                                  0);
    ScriptedModalRunner runner;
    // Runs in place of a person while the editor is open. The element position is captured by
    // value, and Accepted makes the handler take over the change.
    runner.queue([back](QDialog& Dialog) {
        auto& editor = static_cast<TEditGlassElementV98Dlg&>(Dialog);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit Doors, Windows & Rooflights"));
        // The codes of this list are element positions written as text.
        EXPECT_TRUE(editor.BelongsToCB->selectCode(QString::number(back)));
        return int(QDialog::Accepted);
    });
    shown.dialog->EditGlassElementBTClick();
    EXPECT_EQ(OpeningsOf(shown.element(house::FrontWallGuid)),
              (QStringList{"Front bedroom window", "Front door"}));
    EXPECT_TRUE(OpeningsOf(shown.element(house::BackWallGuid)).contains("Lounge window"));
    // The back wall had two openings of its own, and the moved one makes three.
    EXPECT_EQ(OpeningsOf(shown.element(house::BackWallGuid)).size(), 3);
    const int row = shown.openingRow(QStringLiteral("Lounge window"));
    // The comma is part of the text compared, so position 1 cannot match an address that begins
    // with 10.
    EXPECT_TRUE(GridCell(shown.dialog->GlassElementsSG, 0, row)
                    .startsWith(QStringLiteral("%1,").arg(back)));
}

TEST(Sap2012OpeningsTab, SeveralRowsTakeOneNewUvalueAndDefaultSourcesBecomeDeclared) {
    ShownDialog shown;
    Dlg& dialog = *shown.dialog;
    // With no more than one row selected the button for several rows is off; the selection below
    // turns it on and the single-row buttons off.
    EXPECT_FALSE(dialog.ChangeMultipleUvaluesBT->isEnabled());
    SelectFrontWallOpenings(shown);
    EXPECT_TRUE(dialog.ChangeMultipleUvaluesBT->isEnabled());
    for (const QPushButton* button :
         {dialog.NewGlassElementBT, dialog.EditGlassElementBT, dialog.DuplicateGlassElementBT})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();

    // One answer is queued for three openings, and the prompt count below confirms that it is
    // asked for once and not per row.
    TestUser().queuePromptAnswer(QStringLiteral("1.4"));
    dialog.ChangeMultipleUvaluesBTClick();
    EXPECT_EQ(TestUser().prompts().size(), 1);
    const TElement& front = shown.element(house::FrontWallGuid);
    for (const char* description : {"Lounge window", "Front bedroom window", "Front door"}) {
        const TGlassElementV98& opening = Opening(front, description);
        EXPECT_EQ(opening.GetGlassUvalue(false), 1.4) << description;
        // The value was typed by a person and no longer comes from a table, so the source must
        // change along with it.
        EXPECT_EQ(opening.getSourceOfGlassUvalue(),
                  SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue)
            << description;
    }
    // The grid has to be filled again after the change: the 1.4 typed appears there as 1.40.
    EXPECT_EQ(GridCell(dialog.GlassElementsSG, 3, shown.openingRow(QStringLiteral("Front door"))),
              QStringLiteral("1.40"));
    // The openings outside the selection keep theirs.
    EXPECT_EQ(Opening(shown.element(house::RoofGuid), "Loft rooflight").GetGlassUvalue(false),
              house::RooflightU);
    // Back to one row: the single-row buttons again.
    dialog.GlassElementsSG->setCurrentCell(shown.openingRow(QStringLiteral("Front door")), 0);
    // The button states follow the selection in both directions.
    EXPECT_FALSE(dialog.ChangeMultipleUvaluesBT->isEnabled());
    EXPECT_TRUE(dialog.EditGlassElementBT->isEnabled());
}

TEST(Sap2012OpeningsTab, AUvalueThatIsNoPositiveNumberChangesNothing) {
    // Zero, a negative number and a text that is no number at all are each refused in the same
    // way.
    for (const char* typed : {"0", "-1.2", "abc"}) {
        ShownDialog shown;
        SelectFrontWallOpenings(shown);
        // The test user is shared between the dialogs of this loop, so messages from the former
        // round must go before they are compared.
        TestUser().clear();
        TestUser().queuePromptAnswer(QLatin1String(typed));
        shown.dialog->ChangeMultipleUvaluesBTClick();
        EXPECT_EQ(TestUser().messageTexts(),
                  QStringList(QStringLiteral("\"%1\" is not a number greater than zero. No "
                                             "changes were made.")
                                  .arg(QLatin1String(typed))));
        const TGlassElementV98& door = Opening(shown.element(house::FrontWallGuid), "Front door");
        EXPECT_EQ(door.GetGlassUvalue(false), house::DoorU) << typed;
        // The source must stay as it was too, as a value left alone but marked as declared would
        // still be a change.
        EXPECT_EQ(door.getSourceOfGlassUvalue(),
                  SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue);
        // Cancel still being offered shows that the refused entry did not count as a change.
        EXPECT_TRUE(shown.cancelEnabled());
    }
}

TEST(Sap2012OpeningsTab, ALongDescriptionMakesItsRowTaller) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    // One wall with a short and a long description lets the two row heights be compared within one
    // grid.
    TElement& wall = AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.25, 20, 60,
                                    "{2012ABCD-0000-0000-0000-0000000000A1}");
    AddOpening2012(wall, WindowRooflightDoorElements::id_SolidDoor,
                   GlassElementTypesNew::id_NewzUndefinedGlassElementType, 1.2, 1000, 2100)
        .Description = QStringLiteral("Door");
    // The sentence has 35 characters, so six of them make 210, far more than one line of the
    // column.
    AddOpening2012(wall, WindowRooflightDoorElements::id_Window,
                   GlassElementTypesNew::id_DblArgonLowESoft, 1.4, 1200, 1200)
        .Description = QString(QStringLiteral("A long description of this window. ")).repeated(6);
    ShownDialog shown(std::move(dwelling));
    const QTableWidget* grid = shown.dialog->GlassElementsSG;
    // openingRow() compares the end of the cell text, so the search text includes the space that
    // the repeated sentence ends with.
    const int window = shown.openingRow(QStringLiteral("window. "));
    ASSERT_NE(window, -1);
    // 18 is the height of a plain row; the long text needs more than two of them.
    EXPECT_GT(grid->rowHeight(window), 2 * 18);
    // Every other row, headings and the empty last one included, keeps the plain height.
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (row != window) {
            EXPECT_EQ(grid->rowHeight(row), 18) << row;
        }
    }
}

TEST(Sap2012OpeningsTab, ANewOpeningStartsWithTheOvershadingOfTheSettings) {
    ShownDialog shown;
    shown.dialog->DefaultGlazingOvershading = 3;
    ScriptedModalRunner runner;
    // checkedId() also gives -1 when no button is checked, so the test fails both if the editor
    // never opened and if it opened without a choice.
    int overshading = -1;
    QString title;
    // The values are copied out inside the answer, while the editor is open, and checked after the
    // handler has returned.
    runner.queue([&](QDialog& Dialog) {
        auto& editor = static_cast<TEditGlassElementV98Dlg&>(Dialog);
        overshading = editor.Overshadings->checkedId();
        title = editor.windowTitle();
        return int(QDialog::Rejected);
    });
    shown.dialog->NewGlassElementBTClick();
    EXPECT_EQ(overshading, 3);
    EXPECT_EQ(title, QStringLiteral("New Doors, Windows & Rooflights"));
    // The editor was rejected, so nothing was added and the dwelling does not count as changed.
    EXPECT_TRUE(shown.cancelEnabled());

    // A new opening OK'd lies in the element chosen.
    const TElement& side = shown.element(house::SideWallGuid);
    // The answer keeps a reference to the landing window, which must stay in its wall until the
    // editor has been filled from it.
    runner.queue(
        OpeningLike(Opening(side, "Landing window"), shown.positionOf(house::SideWallGuid)));
    shown.dialog->NewGlassElementBTClick();
    // Both openings have the same description because the new one was filled from the first.
    EXPECT_EQ(OpeningsOf(side), (QStringList{"Landing window", "Landing window"}));
}

TEST(Sap2012OpeningsTab, DeleteTakesTheSelectedOpeningsAndPassesOverElementRows) {
    ShownDialog shown;
    QTableWidget* grid = shown.dialog->GlassElementsSG;
    // The front wall's own row and its first two openings.
    const int first = shown.openingRow(QStringLiteral("Front bedroom window"));
    // first - 1 is the wall's own row, which has no address. The range therefore covers one row to
    // pass over and two to delete.
    SelectGridRows(grid, first - 1, first + 1);
    // The deletion asks first, so the Yes has to be waiting before the handler runs.
    TestUser().queueAnswer(MessageResult::Yes);
    shown.dialog->DeleteGlassElementBTClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList(QStringLiteral(
                  "Are you sure you want to delete the selected openings element(s)?")));
    EXPECT_EQ(OpeningsOf(shown.element(house::FrontWallGuid)), QStringList{"Front door"});
    // Two opening rows fewer, while the wall keeps its row.
    EXPECT_EQ(grid->rowCount(), 2 + house::ElementCount + house::OpeningCount - 2 + 1);

    // Only an element row: nothing goes, but the dwelling counts as changed.
    ShownDialog other;
    // The last row is the empty one, so the row above it belongs to the party wall, which has no
    // openings.
    const int party = other.dialog->GlassElementsSG->rowCount() - 2;
    SelectGridRows(other.dialog->GlassElementsSG, party, party);
    TestUser().queueAnswer(MessageResult::Yes);
    other.dialog->DeleteGlassElementBTClick();
    // Counted over all elements, so an opening lost from any wall would be noticed.
    int openings = 0;
    for (int i = 0; i < other.elements().count(); ++i)
        openings += other.elements().object(i)->GlassCollection->count();
    EXPECT_EQ(openings, house::OpeningCount);
    // Cancel is no longer offered once the deletion was confirmed, even though no opening went.
    EXPECT_FALSE(other.cancelEnabled());
}

TEST(Sap2012OpeningsTab, ADuplicateIsACopyInTheSameElement) {
    ShownDialog shown;
    shown.dialog->GlassElementsSG->setCurrentCell(
        shown.openingRow(QStringLiteral("Kitchen window")), 0);
    shown.dialog->DuplicateGlassElementBTClick();
    const TElement& back = shown.element(house::BackWallGuid);
    // ASSERT and not EXPECT, because the array below has room for exactly two matches.
    ASSERT_EQ(OpeningsOf(back).count("Kitchen window"), 2);
    const TGlassElementV98* copies[2] = {};
    int n = 0;
    for (int j = 0; j < back.GlassCollection->count(); ++j)
        if (back.GlassCollection->object(j)->v98()->Description == u"Kitchen window")
            copies[n++] = back.GlassCollection->object(j)->v98();
    // Two separate objects with equal contents: a second entry for the same object would pass the
    // comparison by value alone.
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_EQ(*copies[0], *copies[1]);
    EXPECT_EQ(shown.dialog->GlassElementsSG->rowCount(),
              2 + house::ElementCount + house::OpeningCount + 1 + 1);
}
