/*
 * Works the fabric grids of the 2012 worksheet dialog as a person would, and checks what they show
 * and what reaches the dwelling. A test opens the dialog on a prepared house, selects a grid row,
 * queues answers for the coming message boxes and modal editors, and only then calls the button
 * handler, which returns once they are answered. Rows lie two below element positions because of
 * two heading rows, and positions are looked up by GUID since the list is sorted. Element and
 * opening handlers change the dwelling at once and so disable Cancel, whereas typed values wait
 * for TransferValues(2).
 */
#include "core/files/FileOpener.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/fabric/OpaqueElementEditorRules.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/thermalbridges/TCalculateHtb99Form.h"
#include "tests/sapui/elements/ElementEditorTesting.h"
#include "tests/sapui/worksheet2012/FabricTabsFixtures.h"
#include "tests/support/XlsxReadBack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace fabric_fixtures;
namespace house = SemiDetachedHouse2012;
using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The display name of an element type.
QString TypeName(ElementTypes Type) {
    // The name depends on the type, so a throwaway element with its figures zeroed is enough to
    // ask for it. The expected grid texts then follow the vocabulary instead of repeating it here.
    return TElement(Type, 0, 0, 0, 0, {}, 0, {}, 0, 0, -1, false, false, {}, 0, 0, 0, {}, {})
        .getElementName();
}

// The ends C1 and F1 keep the two identifiers apart. The tests find both elements by these GUIDs,
// because their places in the sorted list are not fixed.
const char* const kCeilingGuid = "{2012ABCD-0000-0000-0000-0000000000C1}";
const char* const kFloorGuid = "{2012ABCD-0000-0000-0000-0000000000F1}";

// The house with an internal ceiling and, below it, an internal floor linked to it.
std::unique_ptr<TSAP_V99_Dwelling> HouseWithLinkedFloor() {
    auto dwelling = ClosableHouse();
    AddElement2012(*dwelling, ElementTypes::id_InternalCeiling, 0, 48, 9, kCeilingGuid);
    // AddElement2012 hands back the element it added, so the link can be set on it directly. The
    // link is the ceiling's GUID as text, not a pointer or a list position, and so does not depend
    // on where sorting puts the ceiling.
    AddElement2012(*dwelling, ElementTypes::id_InternalFloor, 0, 48, 18, kFloorGuid).LinkedGUID =
        QString::fromLatin1(kCeilingGuid);
    return dwelling;
}

} // namespace

// ---- The grid ----

TEST(Sap2012WallsRoofsFloorsTab, AnEmptyDwellingShowsTheHeadingsAndOneEmptyRow) {
    ShownDialog shown(MakeEmptyDwellingAtVersion(992));
    const QTableWidget* grid = shown.dialog->ElementsSG;
    // Two heading rows and the empty last row: a grid of n elements has n + 3 rows, here 0 + 3.
    ASSERT_EQ(grid->rowCount(), 3);
    // GridCell takes the column before the row, the reverse of setCurrentCell. The unit of the net
    // area therefore stands in column 2 of heading row 1, under its title in row 0.
    EXPECT_EQ(GridCell(grid, 0, 0), QStringLiteral("No."));
    EXPECT_EQ(GridCell(grid, 2, 0), QStringLiteral("Net Area"));
    EXPECT_EQ(GridCell(grid, 2, 1), QStringLiteral("(m\u00B2)"));
    for (int col = 0; col < grid->columnCount(); ++col)
        EXPECT_TRUE(GridCell(grid, col, 2).isEmpty());
    EXPECT_EQ(grid->columnWidth(1), 257);
    EXPECT_EQ(shown.dialog->TotalHeatCapacityST->text(), QStringLiteral("0.00"));
    EXPECT_EQ(shown.dialog->TMP_EC->text(), QStringLiteral("0.00"));
    EXPECT_EQ(shown.dialog->GlassElementsSG->rowCount(), 3);
}

TEST(Sap2012WallsRoofsFloorsTab, EachElementHasItsRowAndTheThermalMassFollowsTheTotal) {
    ShownDialog shown;
    const QTableWidget* grid = shown.dialog->ElementsSG;
    ASSERT_EQ(grid->rowCount(), house::ElementCount + 3);
    // The front wall less its two windows and the door.
    const int front = shown.positionOf(house::FrontWallGuid);
    // The openings take 2 * 1.44 + 2.1 = 4.98 off the gross area. The area, heat loss and heat
    // capacity cells below are all built on this net figure, so an opening missed by the grid
    // would show in three columns.
    const double net = house::FrontWallArea - 2 * 1.2 * 1.2 - 1.0 * 2.1;
    // Element 0 is in grid row 2, below the headings. The number column shows the zero-based
    // position itself, not the row and not a count from one.
    const int row = front + 2;
    EXPECT_EQ(GridCell(grid, 0, row), QString::number(front));
    EXPECT_EQ(GridCell(grid, 1, row), TypeName(ElementTypes::id_ExposedWall) +
                                          QStringLiteral(", Front cavity wall, full fill"));
    EXPECT_EQ(GridCell(grid, 2, row), FormatFixed(net, 3));
    EXPECT_EQ(GridCell(grid, 3, row), QStringLiteral("0.250"));
    EXPECT_EQ(GridCell(grid, 4, row), FormatFixed(net * house::CavityWallU, 3));
    EXPECT_EQ(GridCell(grid, 6, row), QStringLiteral("60.00"));
    EXPECT_EQ(GridCell(grid, 7, row), FormatFixed(net * house::CavityWallHeatCap, 2));

    // The total is summed from the elements themselves rather than read from the grid's cells,
    // which are already rounded to two decimals. Rounding happens once, on the finished sum.
    double total = 0;
    for (int i = 0; i < shown.elements().count(); ++i)
        total += shown.elements().object(i)->getHeatCapA();
    EXPECT_EQ(shown.dialog->TotalHeatCapacityST->text(), FormatFixed(total, 2));
    // Loading shows the stored thermal mass parameter; while it is not user defined every refill
    // of the grid makes it the total over the floor area.
    ASSERT_FALSE(shown.dialog->UserDefinedTMPCB->isChecked());
    EXPECT_FALSE(shown.dialog->TMP_EC->isEnabled());
    EXPECT_EQ(shown.dialog->TMP_EC->text(), FormatFixed(shown.dwelling().OverheatingTMP, 2));
    // The refill is called by hand to replace the loaded parameter with the calculated one. The
    // floor area it divides by is that of two storeys, and the edit changes although it is
    // disabled.
    shown.dialog->FillElementGrid();
    EXPECT_EQ(shown.dialog->TMP_EC->text(), FormatFixed(total / (2 * house::StoreyArea), 2));
}

TEST(Sap2012WallsRoofsFloorsTab, ANewTypeMovesTheElementToItsSortedPlace) {
    ShownDialog shown;
    const int before = shown.positionOf(house::FrontWallGuid);
    // The edit handler works on the grid's current row, so the wall must be selected before the
    // click.
    shown.dialog->ElementsSG->setCurrentCell(before + 2, 0);
    ScriptedModalRunner runner;
    const QString flatRoof = TypeName(ElementTypes::id_FlatRoofz);
    // The editor is modal and opens inside the click, so its answer has to be queued first.
    // ElementLike starts from the wall's own values and the callback then changes just the type.
    runner.queue(ElementLike(shown.element(house::FrontWallGuid), [&](TEditOpaqueElementDlg& e) {
        // A failed ASSERT in this callback leaves only the callback, not the test, so the checks
        // after the click still run.
        ASSERT_TRUE(ChooseItem(e.ElementTypeCB, flatRoof));
    }));
    shown.dialog->EditElementBTClick();
    // A flat roof files under "|" and its GUID: after every lettered type, so last.
    const int after = shown.positionOf(house::FrontWallGuid);
    // In character codes "|" is 124 and "z" is 122, which is how the key gets behind the lettered
    // ones. The last valid position is count - 1.
    EXPECT_EQ(after, shown.elements().count() - 1);
    // Without this check the test would also pass for a wall that had been last from the start and
    // never moved.
    EXPECT_NE(after, before);
    EXPECT_EQ(
        shown.elements().key(after),
        ElementSortKey(ElementTypes::id_FlatRoofz, QString::fromLatin1(house::FrontWallGuid)));
    EXPECT_EQ(GridCell(shown.dialog->ElementsSG, 1, after + 2),
              flatRoof + QStringLiteral(", Front cavity wall, full fill"));
    EXPECT_FALSE(shown.cancelEnabled());
    EXPECT_TRUE(shown.dirty());
}

TEST(Sap2012WallsRoofsFloorsTab, DeletingAnElementWithOpeningsNamesTheirCountAndTakesThemAway) {
    ShownDialog shown;
    shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(house::FrontWallGuid) + 2, 0);
    // The count of 3 is the front wall's two windows and its door, the same openings that the net
    // area above leaves out.
    const QString question = QStringLiteral(
        "This element contains 3 doors, windows or rooflights that will also be deleted if you "
        "delete this element. Are you sure you want to delete this element?");
    TestUser().queueAnswer(MessageResult::No);
    shown.dialog->DeleteElementBTClick();
    EXPECT_EQ(TestUser().messageTexts(), QStringList(question));
    EXPECT_EQ(TestUser().messages()[0].buttons, unsigned(MessageButtons::YesNo));
    // After No the element, its openings and the Cancel button must all be as before. Cancel
    // matters here because it is disabled as soon as the dwelling has really been changed.
    EXPECT_EQ(shown.elements().count(), house::ElementCount);
    EXPECT_NE(shown.openingRow(QStringLiteral("Lounge window")), -1);
    EXPECT_TRUE(shown.cancelEnabled());

    // The row is not selected again: the second click relies on the refused deletion having left
    // the current row on the front wall.
    TestUser().queueAnswer(MessageResult::Yes);
    shown.dialog->DeleteElementBTClick();
    EXPECT_EQ(shown.positionOf(house::FrontWallGuid), -1);
    EXPECT_EQ(shown.elements().count(), house::ElementCount - 1);
    // All three openings of the wall must go with it, while the kitchen window, which belongs to
    // another element, has to stay.
    for (const char* opening : {"Lounge window", "Front bedroom window", "Front door"})
        EXPECT_EQ(shown.openingRow(QLatin1String(opening)), -1) << opening;
    EXPECT_NE(shown.openingRow(QStringLiteral("Kitchen window")), -1);
    // One element fewer: (ElementCount - 1) + 3 rows.
    EXPECT_EQ(shown.dialog->ElementsSG->rowCount(), house::ElementCount + 2);

    // An element without openings: the plain question.
    TestUser().clear();
    // The position is looked up afresh because removing the front wall may have moved the elements
    // behind it.
    shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(house::PartyWallGuid) + 2, 0);
    TestUser().queueAnswer(MessageResult::No);
    shown.dialog->DeleteElementBTClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList(QStringLiteral("Are you sure you want to delete this element?")));
}

// ---- Every element and opening handler and the direct-change rule ----

TEST(Sap2012FabricTabs, EveryChangeOfTheDwellingDisablesCancelAndMarksTheProject) {
    // One case of the table: the handler to call, the selection and answers it needs, and whether
    // the dwelling should count as changed afterwards. A new handler that alters elements or
    // openings belongs in this table with both its OK and its Cancel outcome.
    struct Row {
        const char* handler;
        void (Dlg::*click)();
        // Sets the current row and queues the answers; the grid row is found on the shown dialog.
        std::function<void(ShownDialog&, ScriptedModalRunner&)> prepare;
        // Both expectations come from this one flag: a change means Cancel disabled and the
        // project dirty, no change means Cancel enabled and the project clean.
        bool changed;
    };
    // The lookup runs on the dialog passed in, since each case opens its own. openingRow already
    // gives a grid row, so the opening helper adds no 2.
    const auto onElement = [](ShownDialog& s, const char* Guid) {
        s.dialog->ElementsSG->setCurrentCell(s.positionOf(Guid) + 2, 0);
    };
    const auto onOpening = [](ShownDialog& s, const char* Description) {
        s.dialog->GlassElementsSG->setCurrentCell(s.openingRow(QLatin1String(Description)), 0);
    };
    const Row rows[] = {
        {"New element, OK", &Dlg::NewElementBTClick,
         [](ShownDialog& s, ScriptedModalRunner& r) {
             r.queue(ElementLike(s.element(house::SideWallGuid)));
         },
         true},
        {"New element, Cancel", &Dlg::NewElementBTClick,
         [](ShownDialog&, ScriptedModalRunner& r) { r.queue(Cancelled); }, false},
        {"Edit element, OK", &Dlg::EditElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner& r) {
             onElement(s, house::RoofGuid);
             // The editor is filled with the roof's own values, so nothing really differs
             // afterwards. Pressing OK is what counts as a change, not a difference in the
             // figures.
             r.queue(ElementLike(s.element(house::RoofGuid)));
         },
         true},
        {"Edit element, Cancel", &Dlg::EditElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner& r) {
             onElement(s, house::RoofGuid);
             r.queue(Cancelled);
         },
         false},
        {"Delete element, Yes", &Dlg::DeleteElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onElement(s, house::RoofGuid);
             TestUser().queueAnswer(MessageResult::Yes);
         },
         true},
        {"Delete element, No", &Dlg::DeleteElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onElement(s, house::RoofGuid);
             TestUser().queueAnswer(MessageResult::No);
         },
         false},
        {"Duplicate element", &Dlg::DuplicateElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onElement(s, house::FrontWallGuid);
             // The front wall has openings, so duplicating it asks about them. No declines only
             // the openings; the wall is still copied, hence a change.
             TestUser().queueAnswer(MessageResult::No);
         },
         true},
        {"New opening, OK", &Dlg::NewGlassElementBTClick,
         [](ShownDialog& s, ScriptedModalRunner& r) {
             const TElement& back = s.element(house::BackWallGuid);
             // The new opening is modelled on the first one of the back wall and given that wall's
             // position, so the back wall must have at least one opening.
             r.queue(OpeningLike(*back.GlassCollection->object(0)->v98(),
                                 s.positionOf(house::BackWallGuid)));
         },
         true},
        {"New opening, Cancel", &Dlg::NewGlassElementBTClick,
         [](ShownDialog&, ScriptedModalRunner& r) { r.queue(Cancelled); }, false},
        {"Edit opening, OK", &Dlg::EditGlassElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner& r) {
             onOpening(s, "Kitchen window");
             // The editor is accepted untouched. As with elements, OK alone marks the change.
             r.queue([](QDialog&) { return int(QDialog::Accepted); });
         },
         true},
        {"Edit opening, Cancel", &Dlg::EditGlassElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner& r) {
             onOpening(s, "Kitchen window");
             r.queue(Cancelled);
         },
         false},
        {"Duplicate opening", &Dlg::DuplicateGlassElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) { onOpening(s, "Kitchen window"); }, true},
        {"Delete openings, Yes", &Dlg::DeleteGlassElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onOpening(s, "Kitchen window");
             TestUser().queueAnswer(MessageResult::Yes);
         },
         true},
        {"Delete openings, No", &Dlg::DeleteGlassElementBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onOpening(s, "Kitchen window");
             TestUser().queueAnswer(MessageResult::No);
         },
         false},
        {"Change U-values", &Dlg::ChangeMultipleUvaluesBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onOpening(s, "Kitchen window");
             TestUser().queuePromptAnswer(QStringLiteral("1.2"));
         },
         true},
        {"Change U-values, Cancel", &Dlg::ChangeMultipleUvaluesBTClick,
         [&](ShownDialog& s, ScriptedModalRunner&) {
             onOpening(s, "Kitchen window");
             // The false marks the prompt as cancelled. The empty text beside it is not an answer.
             TestUser().queuePromptAnswer(QString(), false);
         },
         false},
    };
    for (const Row& row : rows) {
        // The dirty mark lives in the global project and outlasts the dialog of the previous case,
        // so a case that expects no change would inherit it. The scripted user is cleared for the
        // same reason, and before prepare queues the new answers.
        GlobalProject().SetDirtyBit(false);
        TestUser().clear();
        ShownDialog shown;
        ScriptedModalRunner runner;
        // The dialog has to exist before prepare runs, because prepare selects a row on it, and
        // the click must come last.
        row.prepare(shown, runner);
        (shown.dialog.dialog.get()->*row.click)();
        // No answer may be left over. Otherwise a Cancel case would pass even if the handler had
        // never opened its editor, since nothing would have changed either way.
        EXPECT_EQ(runner.pendingAnswers(), 0u) << row.handler;
        EXPECT_EQ(shown.cancelEnabled(), !row.changed) << row.handler;
        EXPECT_EQ(shown.dirty(), row.changed) << row.handler;
    }
}

TEST(Sap2012FabricTabs, HandlersOnAHeadingOrTheEmptyLastRowSayWhatToSelect) {
    struct Row {
        void (Dlg::*click)();
        // Tells which grid the handler reads its current row from. The opening handlers say
        // "element" in their messages too.
        bool elementGrid;
        const char* message;
    };
    const Row rows[] = {
        {&Dlg::EditElementBTClick, true, "Select an element to edit."},
        {&Dlg::DeleteElementBTClick, true, "Select an element to delete."},
        {&Dlg::DuplicateElementBTClick, true, "Select an element to duplicate."},
        {&Dlg::EditGlassElementBTClick, false, "Select an element to edit."},
        {&Dlg::DuplicateGlassElementBTClick, false, "Select an element to duplicate."},
    };
    // One dialog serves all the cases, because none of them may change anything. The count and the
    // Cancel button are checked once after the loop to confirm it.
    ShownDialog shown;
    for (const Row& row : rows) {
        QTableWidget* grid =
            row.elementGrid ? shown.dialog->ElementsSG : shown.dialog->GlassElementsSG;
        // A heading row, the empty last row, and on the openings grid an element's own row.
        std::vector<int> at{1, grid->rowCount() - 1};
        // Row 2 is the first below the headings. On the openings grid it names an element and
        // cannot be edited as an opening; on the elements grid the same row is a valid selection,
        // so it is left out there.
        if (!row.elementGrid)
            at.push_back(2);
        for (int gridRow : at) {
            TestUser().clear();
            grid->setCurrentCell(gridRow, 0);
            (shown.dialog.dialog.get()->*row.click)();
            EXPECT_EQ(TestUser().messageTexts(), QStringList(QLatin1String(row.message)))
                << row.message << " row " << gridRow;
        }
    }
    EXPECT_EQ(shown.elements().count(), house::ElementCount);
    EXPECT_TRUE(shown.cancelEnabled());
}

// ---- Linked ceilings ----

TEST(Sap2012WallsRoofsFloorsTab, AnInternalFloorListsTheCeilingsAndSelectsItsOwn) {
    ShownDialog shown(HouseWithLinkedFloor());
    shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(kFloorGuid) + 2, 0);
    ScriptedModalRunner runner;
    QStringList items;
    QString chosen;
    // The captured locals are filled while the click is still running, since the modal editor
    // opens and closes inside it. The cast holds because the edit handler opens this editor class.
    // Rejecting leaves the dwelling as it was.
    runner.queue([&](QDialog& Dialog) {
        auto& editor = static_cast<TEditOpaqueElementDlg&>(Dialog);
        for (int i = 0; i < editor.CeilingBelowCB->count(); ++i)
            items << editor.CeilingBelowCB->itemText(i);
        chosen = editor.CeilingBelowCB->currentCode();
        return int(QDialog::Rejected);
    });
    shown.dialog->EditElementBTClick();
    EXPECT_EQ(items, CeilingBelowItems(shown.dwelling()));
    // The comparison above would also hold for two empty lists, so the one ceiling of the house is
    // counted as well.
    EXPECT_EQ(items.size(), 1);
    EXPECT_EQ(chosen, QLatin1String(kCeilingGuid));
}

TEST(Sap2012WallsRoofsFloorsTab, AFloorWhoseCeilingWasDeletedOpensWithNoneAndStoresAnEmptyLink) {
    ShownDialog shown(HouseWithLinkedFloor());
    // The ceiling is deleted through the dialog, not taken out of the dwelling beforehand, so the
    // floor goes through the same steps as for a person.
    shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(kCeilingGuid) + 2, 0);
    TestUser().queueAnswer(MessageResult::Yes);
    shown.dialog->DeleteElementBTClick();
    ASSERT_EQ(shown.positionOf(kCeilingGuid), -1);

    shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(kFloorGuid) + 2, 0);
    ScriptedModalRunner runner;
    // Starts at 0, a valid item index, so that the -1 expected below can only have come from the
    // editor.
    int chosen = 0;
    runner.queue([&chosen](QDialog& Dialog) {
        auto& editor = static_cast<TEditOpaqueElementDlg&>(Dialog);
        chosen = editor.CeilingBelowCB->currentIndex();
        editor.RelativeStoryEC->setText(QStringLiteral("1"));
        return int(QDialog::Accepted);
    });
    shown.dialog->EditElementBTClick();
    // An index of -1 is a combo box with nothing selected. Accepting the editor in that state
    // leaves the floor with an empty link instead of the GUID of a ceiling that no longer exists.
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_TRUE(shown.element(kFloorGuid).LinkedGUID.isEmpty());
}

TEST(Sap2012WallsRoofsFloorsTab, ADuplicateKeepsTheLinkButHasAnIdentifierOfItsOwn) {
    ShownDialog shown(HouseWithLinkedFloor());
    // The reference is held across the duplication. It serves to tell the original from the copy
    // by address and to compare their figures afterwards.
    const TElement& floor = shown.element(kFloorGuid);
    shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(kFloorGuid) + 2, 0);
    shown.dialog->DuplicateElementBTClick();
    EXPECT_TRUE(TestUser().messages().empty()); // no openings to ask about
    // The ceiling, the floor and the copy of the floor come on top of the house's own elements.
    ASSERT_EQ(shown.elements().count(), house::ElementCount + 3);
    const TElement* copy = nullptr;
    // The copy's GUID is not known in advance, so it is found as the internal floor that is not
    // the original. This relies on the house having no other internal floor.
    for (int i = 0; i < shown.elements().count(); ++i) {
        const TElement* e = shown.elements().object(i);
        if (e != &floor && e->ElementType == ElementTypes::id_InternalFloor)
            copy = e;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LinkedGUID, QLatin1String(kCeilingGuid));
    EXPECT_FALSE(copy->GUID.trimmed().isEmpty());
    // The tests look elements up by GUID, and openings and links depend on telling elements apart,
    // so a copy sharing its original's GUID would be ambiguous.
    EXPECT_NE(copy->GUID, floor.GUID);
    EXPECT_EQ(copy->HeatCap, floor.HeatCap);
    EXPECT_EQ(copy->getUserEnteredArea(), floor.getUserEnteredArea());
}

TEST(Sap2012WallsRoofsFloorsTab, ADuplicatedWallTakesItsOpeningsOnlyWhenAsked) {
    for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
        // A new dialog for each answer, so that the second pass does not count the wall copied in
        // the first.
        ShownDialog shown;
        shown.dialog->ElementsSG->setCurrentCell(shown.positionOf(house::FrontWallGuid) + 2, 0);
        TestUser().clear();
        TestUser().queueAnswer(answer);
        shown.dialog->DuplicateElementBTClick();
        EXPECT_EQ(TestUser().messageTexts(),
                  QStringList(QStringLiteral("Do you want to duplicate the windows, doors and/or "
                                             "roof lights for this element too?")));
        // Counted over the whole dwelling: Yes adds the wall's three openings, No adds none. The
        // original must still have its own three, which shows they were copied and not moved.
        int openings = 0;
        for (int i = 0; i < shown.elements().count(); ++i)
            openings += shown.elements().object(i)->GlassCollection->count();
        EXPECT_EQ(openings, house::OpeningCount + (answer == MessageResult::Yes ? 3 : 0));
        EXPECT_EQ(shown.element(house::FrontWallGuid).GlassCollection->count(), 3);
    }
}

// ---- Thermal mass and thermal bridging ----

TEST(Sap2012WallsRoofsFloorsTab, ThePresetLevelsWriteTheirParameterEvenWhileItIsDisabled) {
    ShownDialog shown;
    ASSERT_FALSE(shown.dialog->TMP_EC->isEnabled());
    const struct {
        // The space after "Low" is part of the item's text and is needed to find it.
        const char* level;
        const char* tmp;
    } levels[] = {{"Low ", "100"}, {"Medium", "250"}, {"High", "450"}};
    for (const auto& level : levels) {
        ASSERT_TRUE(ChooseItem(shown.dialog->TMP_TypeSG, QLatin1String(level.level)));
        EXPECT_EQ(shown.dialog->TMP_EC->text(), QLatin1String(level.tmp)) << level.level;
    }
    // The loop ended on "High", so "Medium" is chosen again to give the stored values something
    // definite to match: 250 and level 1, the second of the three.
    ASSERT_TRUE(ChooseItem(shown.dialog->TMP_TypeSG, QStringLiteral("Medium")));
    EXPECT_FALSE(shown.dialog->TMP_EC->isEnabled());
    // TransferValues(2) writes the controls into the dwelling, and TransferValues(1) further down
    // loads them back. The parameter is stored although its edit is disabled.
    shown.dialog->TransferValues(2);
    EXPECT_EQ(shown.dwelling().OverheatingTMP, 250);
    EXPECT_EQ(shown.dwelling().OverheatingTMP_Type, 1);
    EXPECT_FALSE(shown.dwelling().getAB(BoolValue::UserDefinedThermalMass));

    // A user-defined parameter is typed, kept over the grid's refills and loaded back.
    shown.dialog->UserDefinedTMPCB->setChecked(true);
    EXPECT_TRUE(shown.dialog->TMP_EC->isEnabled());
    shown.dialog->TMP_EC->setText(QStringLiteral("321.5"));
    // With the box unchecked this refill would replace 321.5 by the calculated parameter. Loading
    // then shows it with two decimals, as 321.50, and leaves the level as it was.
    shown.dialog->FillElementGrid();
    shown.dialog->TransferValues(2);
    EXPECT_EQ(shown.dwelling().OverheatingTMP, 321.5);
    shown.dialog->TransferValues(1);
    EXPECT_EQ(shown.dialog->TMP_EC->text(), QStringLiteral("321.50"));
    EXPECT_EQ(shown.dialog->TMP_TypeSG->currentText(), QStringLiteral("Medium"));
}

TEST(Sap2012WallsRoofsFloorsTab, NotAccreditedDetailsFixTheYvalueAtPointFifteen) {
    ShownDialog shown;
    Dlg& dialog = *shown.dialog;
    ASSERT_TRUE(dialog.EnterThermalBridgingYvalueCB->isChecked());
    EXPECT_EQ(dialog.ThermalBridgingYvalueEC->text(), QStringLiteral("0.0500"));
    EXPECT_TRUE(dialog.ThermalBridgingYvalueEC->isEnabled());
    // click() emits clicked as a person's press does; setChecked would emit only toggled. The
    // three boxes exclude one another, so ticking this one unticks the other two.
    dialog.NotAccreditedConstructionDetailsCB->click();
    EXPECT_EQ(dialog.ThermalBridgingYvalueEC->text(), QStringLiteral("0.15"));
    EXPECT_FALSE(dialog.ThermalBridgingYvalueEC->isEnabled());
    EXPECT_FALSE(dialog.EnterThermalBridgingYvalueCB->isChecked());
    EXPECT_FALSE(dialog.EnterHTBCB->isChecked());
    dialog.EnterThermalBridgingYvalueCB->click();
    EXPECT_TRUE(dialog.ThermalBridgingYvalueEC->isEnabled());
    EXPECT_FALSE(dialog.NotAccreditedConstructionDetailsCB->isChecked());

    // A dwelling stored with details that are not accredited loads with y 0.15.
    auto stored = ClosableHouse();
    // The house starts with a y-value of its own entered, so that choice is switched off together
    // with marking the details as not accredited.
    stored->EnterThermalBridgingYvalue = false;
    stored->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    // The dialog takes over the dwelling and the local pointer is empty from here on. Later checks
    // have to read it through reloaded.dwelling().
    ShownDialog reloaded(std::move(stored));
    EXPECT_TRUE(reloaded.dialog->NotAccreditedConstructionDetailsCB->isChecked());
    EXPECT_EQ(reloaded.dialog->ThermalBridgingYvalueEC->text(), QStringLiteral("0.15"));
    EXPECT_FALSE(reloaded.dialog->ThermalBridgingYvalueEC->isEnabled());
    reloaded.dialog->TransferValues(2);
    EXPECT_EQ(reloaded.dwelling().AllDetailsAreRobust,
              AllDetailsAreRobustType::id_AllDetailsAreNOTRobust);
    EXPECT_EQ(reloaded.dwelling().ThermalBridgingYvalue, 0.15);
}

TEST(Sap2012WallsRoofsFloorsTab, TheThermalBridgingValuesGoBackAsTyped) {
    ShownDialog shown;
    Dlg& dialog = *shown.dialog;
    EXPECT_EQ(dialog.UserDefinedYCalcRefEC->text(), QStringLiteral("Junction schedule HH-2012-07"));
    // Ticking this box drops the y-value choice, which is why EnterThermalBridgingYvalue is
    // expected false below although nothing unticks it here.
    dialog.EnterHTBCB->click();
    dialog.HTBEC->setText(QStringLiteral("12.3456"));
    dialog.UserDefinedYCalcRefEC->setText(QStringLiteral("Ref 2"));
    dialog.TransferValues(2);
    EXPECT_TRUE(shown.dwelling().UserSpecifiedHtb);
    // All four decimals typed come back; the value is not rounded to the three that the
    // calculator's total uses.
    EXPECT_EQ(shown.dwelling().UserSpecifiedHtbValue, 12.3456);
    EXPECT_FALSE(shown.dwelling().EnterThermalBridgingYvalue);
    EXPECT_EQ(shown.dwelling().UserDefinedYCalcRef, QStringLiteral("Ref 2"));
    EXPECT_EQ(shown.dwelling().AllDetailsAreRobust,
              AllDetailsAreRobustType::id_AllDetailsAreRobust);
}

TEST(Sap2012WallsRoofsFloorsTab, TheHtbCalculatorsTotalComesIntoTheHtbEdit) {
    auto dwelling = ClosableHouse();
    // One junction record: its fields are divided by "|" and the record ends with the character
    // U+00AC. The third and fourth fields give the total expected below, 20 * 0.16 = 3.2, shown as
    // 3.200.
    dwelling->SetAS(StringValue::JunctionList,
                    QStringLiteral("E5|Slab edge|20.0000|0.1600|-1|0") + QChar(0x00AC));
    ShownDialog shown(std::move(dwelling));
    ScriptedModalRunner runner;
    runner.queue([](QDialog& Dialog) {
        Dialog.show(); // loads the list
        EXPECT_EQ(static_cast<TCalculateHtb99Form&>(Dialog).TotalST->text(),
                  QStringLiteral("3.200"));
        return int(QDialog::Accepted);
    });
    shown.dialog->CalculateHtbBTClick();
    EXPECT_EQ(shown.dialog->HTBEC->text(), QStringLiteral("3.200"));
    // Unlike the element handlers, accepting the calculator marks the project but leaves Cancel
    // enabled. It does not tick the box for an entered value either; that stays the person's
    // choice.
    EXPECT_TRUE(shown.dirty());
    EXPECT_TRUE(shown.cancelEnabled());
    EXPECT_FALSE(shown.dialog->EnterHTBCB->isChecked());
}

// ---- Send to Excel ----

TEST(Sap2012FabricTabs, SendToExcelWritesTheGridsCells) {
    // The workbook is read back with an external program, so the test is skipped, not failed, on a
    // machine without it.
    const QString unzip = UnzipProgram();
    if (unzip.isEmpty())
        GTEST_SKIP() << "unzip is needed to read the workbook back";
    ShownDialog shown;
    QStringList opened;
    // The finished workbook is not opened; its path is recorded, which is how the test learns
    // where the file was written.
    SetFileOpener([&opened](const QString& Path) { opened << Path; });
    for (QTableWidget* grid : {shown.dialog->ElementsSG, shown.dialog->GlassElementsSG}) {
        opened.clear();
        TestUser().queueAnswer(MessageResult::Yes);
        if (grid == shown.dialog->ElementsSG)
            shown.dialog->SendOpaqueElementsToExcelBTClick();
        else
            shown.dialog->SendGlasElementsToExcelBTClick();
        ASSERT_EQ(opened.size(), 1);
        const auto cells = ReadFirstSheet(unzip, opened[0]);
        int filled = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int col = 0; col < grid->columnCount(); ++col) {
                const QString text = GridCell(grid, col, row);
                // Turns grid indexes into a sheet address: column 2, row 0 becomes "C1". A single
                // letter is enough for up to 26 columns.
                const QString address = QString(QChar(u'A' + col)) + QString::number(row + 1);
                // An empty grid cell must be absent from the sheet, not written as a blank text.
                if (text.isEmpty()) {
                    EXPECT_FALSE(cells.contains(address)) << address.toStdString();
                    continue;
                }
                ++filled;
                // Numbers are written as numbers, texts as texts.
                const SheetCell cell = cells.value(address);
                // Numbers are compared by value because their spelling may differ: the grid's
                // "0.250" and a sheet's 0.25 are the same figure.
                if (cell.IsText)
                    EXPECT_EQ(cell.Value, text) << address.toStdString();
                else
                    EXPECT_NEAR(cell.Value.toDouble(), text.toDouble(), 1e-9)
                        << address.toStdString();
            }
        }
        // Each filled grid cell was checked above, so equal counts mean that the sheet has no
        // cells beyond those of the grid.
        EXPECT_EQ(cells.size(), filled);
        QFile::remove(opened[0]);
    }
    SetFileOpener(nullptr);
}

TEST(Sap2012WallsRoofsFloorsTab, TheElementACallerAsksForOpensInTheEditorAtShowing) {
    // The dialog is created but not yet shown, because the request for an element has to be made
    // before showing. The editor then opens inside show(), so its answer is queued before that
    // too.
    OpenDialog dialog(ClosableHouse());
    dialog->SetEditElement(2, house::CavityWallU); // the first wall of that U-value
    ScriptedModalRunner runner;
    QString description;
    runner.queue([&description](QDialog& Dialog) {
        description = static_cast<TEditOpaqueElementDlg&>(Dialog).DescriptionMemo->toPlainText();
        return int(QDialog::Rejected);
    });
    dialog->show();
    // The list holds the class of each modal dialog opened, so this also proves that the editor
    // came up just once.
    EXPECT_EQ(runner.opened(), QStringList(QStringLiteral("TEditOpaqueElementDlg")));
    EXPECT_EQ(description, QStringLiteral("Front cavity wall, full fill"));
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
}
