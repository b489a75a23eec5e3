/*
 * Takes the editor for walls, roofs, floors and ceilings through loading, editing, checking and
 * saving. Dialogs are fed an element by loadFrom, changed through their widgets, and read back by
 * saveTo into a second element whose other values show what was left untouched. Settings such as
 * NeedsHeatCap and the ceiling list are made before the load, because they decide what is loaded
 * and shown. Answers, file choices and nested forms are queued before the click that needs them,
 * and messages gather in one log shared by the dialogs.
 */
#include "sapui/elements/TEditOpaqueElementDlg.h"

#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/UvalueExportFile.h"
#include "sapui/elements/TEffectiveThermalResistanceRuDlg.h"
#include "tests/sapui/elements/ElementEditorTesting.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ET = ElementTypes;

// The adjacent literals are joined at compile time, so the macro must expand to a string literal
// holding a directory without its final slash.
QString OpaqueFixture(const char* Name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/") + QString::fromLatin1(Name);
}

// A wall of 12.5 m2 at U 0.28 with a perimeter, Ru, cost and description.
std::unique_ptr<TElement> FixtureWall() {
    return std::make_unique<TElement>(ET::id_ExposedWall, 0.28, 12.5, 0.33, 7.5,
                                      QStringLiteral("Front wall"), 45, QString(), 0, 0, -1, false,
                                      true, QString(), 0, 0, 0, QStringLiteral("{W}"), QString());
}

// The storey, heat capacity and link values of a SAP 2009/2012 element, on an element of Type.
std::unique_ptr<TElement> FixtureSap2012Element(ET Type) {
    // Built on the plain wall, so anything not set below has the same value in both and
    // differences point to the SAP 2009/2012 fields.
    auto element = FixtureWall();
    element->ElementType = Type;
    element->HeatCap = 18;
    // The text has three parts split by bars: id, wording and heat capacity. The last part agrees
    // with the HeatCap of 18 set above, as it would after choosing this row in the editor.
    element->ElementHeatCapConstruction =
        QStringLiteral("18|Plasterboard ceiling, carpeted chipboard floor|18");
    element->RelativeStory = 2;
    element->LinkedGUID = QStringLiteral("{C}");
    return element;
}

// Shares one building, project and dialog between the steps of a test. The building and project
// are declared ahead of the dialog, so they outlive the bare pointers it holds. The building takes
// gross areas, which decides the wording of the area label and reminder.
class OpaqueElementEditor : public ::testing::Test {
protected:
    OpaqueElementEditor() {
        building.ElementAreasAreGross = true;
        dialog.Building = &building;
        dialog.Project = &project;
    }
    // The element after a load of Source, the actions and a save.
    template <class Act> std::unique_ptr<TElement> Edited(const TElement& Source, Act Action) {
        dialog.loadFrom(Source);
        Action();
        // The target is a wall with ordinary values rather than a blank one, so a field that
        // saveTo skips keeps the value from FixtureWall.
        auto stored = FixtureWall();
        dialog.saveTo(*stored);
        return stored;
    }

    TBuilding building;
    TUvalueProject project;
    TEditOpaqueElementDlg dialog;
};

} // namespace

TEST_F(OpaqueElementEditor,
       ANewElementDropsItsTypeListAtTheFirstActivationAndRefusesOkWithoutAType) {
    dialog.DropElemetList = true;
    dialog.loadFrom(*NewBlankElement(true));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Element"));
    EXPECT_EQ(dialog.ElementAreaEC->text(), QString());
    EXPECT_EQ(dialog.ElementUvalueFactor->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.ElementTypeCB->currentIndex(), -1);
    EXPECT_EQ(dialog.ElementTypeCB->count(), 17);
    dialog.show();
    RunQueuedEvents();
    EXPECT_TRUE(dialog.ElementTypeCB->view()->isVisible());
    // Cleared once the list has been dropped, so the request serves a single activation.
    EXPECT_FALSE(dialog.DropElemetList);
    dialog.ElementTypeCB->hidePopup();

    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    // The type is the first thing found missing: the area is empty too, yet one message is shown,
    // and the focus and the open list lead to the type.
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Select an Element Type.")});
    EXPECT_EQ(dialog.focusWidget(), dialog.ElementTypeCB);
    EXPECT_TRUE(dialog.ElementTypeCB->view()->isVisible());
    // The areas are entered gross in this dwelling.
    EXPECT_EQ(dialog.AreaTypeReminderST->text(),
              QStringLiteral("Enter areas INcluding doors, windows & rooflights"));
    EXPECT_EQ(dialog.AreaST->text(), QStringLiteral("&Area (including glazing) (m\u00B2)"));
}

TEST_F(OpaqueElementEditor, ANoToTheAreaQuestionKeepsTheEditorOpenWithTheFocusOnTheArea) {
    auto wall = FixtureWall();
    wall->SetArea(0);
    dialog.loadFrom(*wall);
    dialog.show();
    RunQueuedEvents();
    // The question comes up inside the OK click, so its answer is queued beforehand. No leaves the
    // dialog open on the area; the same zero goes through once Yes is queued further down.
    TestUser().queueAnswer(MessageResult::No);
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Are you sure the element's area is zero?")});
    EXPECT_EQ(dialog.focusWidget(), dialog.ElementAreaEC);
    TestUser().queueAnswer(MessageResult::Yes);
    ClickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OpaqueElementEditor, AnElementComesBackAsItWasLoaded) {
    const auto wall = FixtureWall();
    const auto stored = Edited(*wall, [] {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Element"));
    // Two decimals belong to an editor without NeedsHeatCap; with it set, the same 12.5 reads
    // 12.500.
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("12.50")); // SAP 2005 and 9.70
    EXPECT_EQ(stored->ElementType, ET::id_ExposedWall);
    EXPECT_EQ(stored->getUserEnteredArea(), 12.5);
    EXPECT_EQ(stored->getUvalue(), 0.28);
    EXPECT_EQ(stored->getThermalResOfUnheatedSpace(), 0.33);
    EXPECT_EQ(stored->getPerimeter(), 7.5);
    EXPECT_EQ(stored->CostPer, 45);
    EXPECT_TRUE(stored->CurtainWall);
    EXPECT_EQ(stored->Description, QStringLiteral("Front wall"));
    EXPECT_EQ(stored->PartyWallTypeID, 0);
    // An element with neither a link nor an export file goes back with an empty name and a date
    // stamp of 0.
    EXPECT_EQ(stored->UvalueFileName, QString());
    EXPECT_EQ(stored->zDateStamp, 0);
}

TEST_F(OpaqueElementEditor, WithoutNeedsHeatCapTheHeatCapacityAndStoreyNeitherShowNorStop) {
    auto floor = FixtureWall();
    floor->ElementType = ET::id_ExposedFloor;
    // A value is loaded on purpose although its edit stays hidden, to see that it neither raises a
    // message nor reaches the stored element.
    floor->HeatCap = 75;
    dialog.loadFrom(*floor);
    dialog.show();
    RunQueuedEvents();
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog.HeatCapEC, dialog.HeatCapST, dialog.ConstructionCB, dialog.ConstructionST,
             dialog.RelativeStoryEC, dialog.CeilingBelowCB})
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(TestUser().messages().empty());
    // The target already holds 18 and storey 2. Had saveTo written the heat capacity, the loaded
    // 75 would have replaced the 18.
    auto stored = FixtureSap2012Element(ET::id_InternalFloor);
    dialog.saveTo(*stored);
    EXPECT_EQ(stored->HeatCap, 18); // the SAP 2009/2012 values are left alone
    EXPECT_EQ(stored->RelativeStory, 2);
}

TEST_F(OpaqueElementEditor, TheSap2012ValuesOfAnInternalFloorComeBack) {
    // Set ahead of loadFrom, since it affects how the area is written and whether the storey,
    // construction and ceiling values are taken up.
    dialog.NeedsHeatCap = true;
    // The list must be filled before the load, so that the element's link {C} finds its row. The
    // part before the bar is the code, the rest is what the user reads.
    dialog.setCeilingBelowItems(
        {QStringLiteral("{B}|Party ceiling"), QStringLiteral("{C}|Hall Internal ceiling")});
    const auto floor = FixtureSap2012Element(ET::id_InternalFloor);
    dialog.loadFrom(*floor);
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("12.500"));
    EXPECT_EQ(dialog.ConstructionCB->count(), 2);
    EXPECT_EQ(dialog.CeilingBelowCB->currentCode(), QStringLiteral("{C}"));
    dialog.show();
    RunQueuedEvents();
    EXPECT_TRUE(dialog.RelativeStoryEC->isVisible());
    EXPECT_TRUE(dialog.CeilingBelowCB->isVisible());
    EXPECT_TRUE(dialog.HeatCapEC->isVisible());

    auto stored = FixtureWall();
    dialog.saveTo(*stored);
    EXPECT_EQ(stored->ElementHeatCapConstruction, floor->ElementHeatCapConstruction);
    EXPECT_EQ(stored->HeatCap, 18);
    EXPECT_EQ(stored->RelativeStory, 2);
    EXPECT_EQ(stored->LinkedGUID, QStringLiteral("{C}"));

    // A storey that is no integer is stored as -1 and refused.
    dialog.RelativeStoryEC->setText(QStringLiteral("first"));
    dialog.saveTo(*stored);
    EXPECT_EQ(stored->RelativeStory, -1);
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Enter a story for this element")});
}

TEST_F(OpaqueElementEditor, TheTypeChoiceFillsTheConstructionListOfItsKind) {
    // Turns on the construction list that this test depends on.
    dialog.NeedsHeatCap = true;
    const struct {
        const char* type;
        const char* first;
        int count;
    } cases[] = {
        {"Pitched roofs with integrated insulation", "1|Plasterboard, insulated at ceiling level|9",
         4},
        {"Basement walls",
         "2|Solid wall: dense plaster, 200 mm dense block, insulated externally|190", 14},
        {"Basement floors", "3|Suspended timber, insulation between joists|20", 4},
    };
    // Loaded once; from here the type is switched within the same dialog, so each pass also shows
    // that the rows of the previous type are gone.
    dialog.loadFrom(*FixtureWall());
    for (const auto& c : cases) {
        ASSERT_TRUE(ChooseItem(dialog.ElementTypeCB, QString::fromLatin1(c.type)));
        EXPECT_EQ(dialog.ConstructionCB->count(), c.count) << c.type;
        EXPECT_EQ(dialog.ConstructionCB->itemText(0), QString::fromLatin1(c.first)) << c.type;
        // Each count includes the closing "Other" row: with 4 rows, row 3 is "Other" and rows 0 to
        // 2 are real constructions.
        EXPECT_EQ(dialog.ConstructionCB->itemText(c.count - 1), QStringLiteral("-1|Other|0"));
    }
    // This row comes from the basement floor list, left in place by the last pass of the loop. Its
    // final part, 110, becomes the heat capacity, and "Other" with 0 resets it.
    ASSERT_TRUE(ChooseItem(dialog.ConstructionCB,
                           QStringLiteral("3|Slab on ground, screed over insulation|110")));
    EXPECT_EQ(dialog.HeatCapEC->text(), QStringLiteral("110"));
    ASSERT_TRUE(ChooseItem(dialog.ConstructionCB, QStringLiteral("-1|Other|0")));
    EXPECT_EQ(dialog.HeatCapEC->text(), QStringLiteral("0"));
    auto stored = FixtureWall();
    dialog.saveTo(*stored);
    // The whole row text is stored, id and capacity included, not just the wording.
    EXPECT_EQ(stored->ElementHeatCapConstruction, QStringLiteral("-1|Other|0"));
}

TEST_F(OpaqueElementEditor, APartyWallTypeGivesItsUvalueAndItsId) {
    dialog.loadFrom(*FixtureWall());
    // The dialog is never shown in this test, so visibility is asked relative to it; isVisible()
    // would be false for hidden and available controls alike.
    EXPECT_FALSE(dialog.PartyWallTypeCB->isVisibleTo(&dialog));
    ASSERT_TRUE(ChooseItem(dialog.ElementTypeCB, QStringLiteral("Party wall")));
    EXPECT_TRUE(dialog.PartyWallTypeCB->isVisibleTo(&dialog));
    // The row reads id, wording, U-value: 2 is what gets stored as PartyWallTypeID, and 0.5 goes
    // into the U-value edit.
    ASSERT_TRUE(ChooseItem(dialog.PartyWallTypeCB,
                           QStringLiteral("2|Unfilled cavity with unsealed edges|0.5")));
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("0.5"));
    auto stored = FixtureWall();
    dialog.saveTo(*stored);
    EXPECT_EQ(stored->ElementType, ET::id_PartyWall);
    EXPECT_EQ(stored->PartyWallTypeID, 2);
    EXPECT_EQ(stored->getUvalue(), 0.5);

    // Loaded again, the type is chosen by its id.
    TEditOpaqueElementDlg again;
    again.loadFrom(*stored);
    EXPECT_EQ(again.PartyWallTypeCB->currentCode(), QStringLiteral("2"));
    EXPECT_TRUE(again.PartyWallTypeCB->isVisibleTo(&again));
}

TEST_F(OpaqueElementEditor, APartyCeilingAtUZeroClosesAndAPartyWallAtUZeroAsks) {
    const struct {
        ET type;
        QStringList questions;
    } cases[] = {
        {ET::id_PartyCeiling, {}},
        {ET::id_PartyWall, {QStringLiteral("Are you sure the element's U-value is zero?")}},
    };
    for (const auto& c : cases) {
        // The log is shared between passes; without clearing it, a question from one type would
        // count against the next.
        TestUser().clear();
        auto element = FixtureWall();
        element->ElementType = c.type;
        element->SetUvalue(0);
        TEditOpaqueElementDlg editor;
        editor.loadFrom(*element);
        ScriptedModalRunner runner;
        // The form is accepted at once, which sends it through its closing checks with the U-value
        // still at 0.
        runner.queue([](QDialog&) { return QDialog::Accepted; });
        EXPECT_EQ(RunModal(editor), QDialog::Accepted); // a question is answered Yes
        EXPECT_EQ(TestUser().messageTexts(), c.questions) << static_cast<int>(c.type);
    }
}

TEST_F(OpaqueElementEditor, ATypedNameNoConstructionHasIsStoredAsTyped) {
    const auto stored = Edited(*FixtureWall(), [this] {
        // Shown before typing, because the text is entered as user input into the edit of the
        // combo box.
        dialog.show();
        TypeText(dialog.UvalueLinkCB->lineEdit(), QStringLiteral("No such wall"));
    });
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("0.28"));
    // An unknown name is kept as a link name: the stamp stays 0, and the U-value is not touched,
    // as there is no construction to take it from.
    EXPECT_EQ(stored->UvalueFileName, QStringLiteral("No such wall"));
    EXPECT_EQ(stored->zDateStamp, 0);
    EXPECT_EQ(stored->getUvalue(), 0.28);
}

TEST_F(OpaqueElementEditor, TheLinkAndTheExportFileClearEachOtherAndTheLastChosenIsStored) {
    project.UvalueObjectsList.add(
        QStringLiteral("Cavity wall"),
        std::make_unique<TConstruction>(QStringLiteral("Cavity wall"),
                                        QStringLiteral("Brick and block")));
    // A separate construction with the same name is run through the calculation, so the expected
    // value follows the engine. The description differs, which is no input to the U-value.
    TConstruction expected(QStringLiteral("Cavity wall"), QString());
    CalculateUvalue(expected, false);
    const QString linkedU =
        QString::number(RoundUvalue(false, expected.getCombinedMethodUvalue()), 'f', 2);

    auto wall = FixtureWall();
    // The description must be empty for the file to fill it; once filled, it is kept when a
    // construction is linked.
    wall->Description.clear();
    dialog.loadFrom(*wall);
    dialog.show();
    RunQueuedEvents();
    // Stops the test here if the project's construction is not listed, since the later choice
    // relies on that row.
    ASSERT_EQ(dialog.UvalueLinkCB->count(), 1);

    // The export file first, then the construction: the link wins.
    TestUser().queueChoice(OpaqueFixture("CavityWall.U"));
    dialog.LoadUvalueFromFileBT->click();
    EXPECT_EQ(dialog.FabCalcFileNameST->text(), OpaqueFixture("CavityWall.U"));
    // The value from the file has three decimals, the linked one two, so the edit also tells which
    // source wrote last.
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("0.281"));
    EXPECT_EQ(dialog.ElemetCostEC->text(), QStringLiteral("42.500"));
    EXPECT_EQ(dialog.DescriptionMemo->toPlainText(),
              QStringLiteral("Cavity wall, 100 mm full fill"));
    // The directory of the chosen file is remembered, with its final slash.
    EXPECT_EQ(dialog.UvalueFilePath, QStringLiteral(CALVIX_TEST_FIXTURES "/"));
    ASSERT_EQ(TestUser().fileChoosers().size(), 1u);
    EXPECT_EQ(TestUser().fileChoosers()[0].filters, QStringLiteral("Kivo U-value File (*.U)"));

    ASSERT_TRUE(ChooseItem(dialog.UvalueLinkCB, QStringLiteral("Cavity wall")));
    EXPECT_EQ(dialog.FabCalcFileNameST->text(), QString());
    EXPECT_EQ(dialog.ElementUvalueEC->text(), linkedU);
    // The description was filled from the file, so the construction's is not taken.
    EXPECT_EQ(dialog.DescriptionMemo->toPlainText(),
              QStringLiteral("Cavity wall, 100 mm full fill"));
    auto stored = FixtureWall();
    dialog.saveTo(*stored);
    EXPECT_EQ(stored->UvalueFileName, QStringLiteral("Cavity wall"));
    // The name field serves both sources, and the stamp tells them apart: 0 goes with a linked
    // construction, a file date with an export file.
    EXPECT_EQ(stored->zDateStamp, 0);

    // Then the file again: the link name goes, the path and its date are stored.
    TestUser().queueChoice(OpaqueFixture("CavityWall.U"));
    dialog.LoadUvalueFromFileBT->click();
    EXPECT_EQ(dialog.UvalueLinkCB->currentText(), QString());
    dialog.saveTo(*stored);
    EXPECT_EQ(stored->UvalueFileName, OpaqueFixture("CavityWall.U"));
    EXPECT_EQ(stored->zDateStamp, UvalueFileDateStamp(OpaqueFixture("CavityWall.U")));
    // If the date lookup gave -1 on both sides, the comparison above would still pass; this check
    // rules that out.
    EXPECT_NE(stored->zDateStamp, -1);

    // A file that cannot be read keeps its path and leaves the values.
    TestUser().queueChoice(OpaqueFixture("Missing.U"));
    dialog.LoadUvalueFromFileBT->click();
    EXPECT_EQ(dialog.FabCalcFileNameST->text(), OpaqueFixture("Missing.U"));
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("0.281"));
    // Looks for the text among the messages so far, as the log has not been cleared during this
    // test.
    EXPECT_TRUE(TestUser().messageTexts().contains(QStringLiteral("File not found.")));
}

TEST_F(OpaqueElementEditor, ALinkedConstructionFillsAnEmptyDescription) {
    project.UvalueObjectsList.add(
        QStringLiteral("Cavity wall"),
        std::make_unique<TConstruction>(QStringLiteral("Cavity wall"),
                                        QStringLiteral("Brick and block")));
    auto wall = FixtureWall();
    wall->Description.clear();
    // With a nonzero stamp the stored name counts as an export file, so after loading the path
    // appears in the file label and not as a link.
    wall->zDateStamp = 1234;
    wall->UvalueFileName = QStringLiteral("/old/wall.U");
    dialog.loadFrom(*wall);
    EXPECT_EQ(dialog.FabCalcFileNameST->text(), QStringLiteral("/old/wall.U"));
    dialog.show();
    RunQueuedEvents();
    // Typing a name that matches a construction works like choosing it: the empty description is
    // filled and the file path is cleared.
    TypeText(dialog.UvalueLinkCB->lineEdit(), QStringLiteral("Cavity wall"));
    EXPECT_EQ(dialog.DescriptionMemo->toPlainText(), QStringLiteral("Brick and block"));
    EXPECT_EQ(dialog.FabCalcFileNameST->text(), QString());
}

TEST_F(OpaqueElementEditor, TheRuFormWritesItsCheckedValueAndKeepsItsChoiceWithinTheRun) {
    dialog.loadFrom(*FixtureWall());
    ScriptedModalRunner runner;
    // The script runs when the button opens the form, with the form passed in. It picks a radio
    // button by object name and accepts, after which the button's handler writes 0.54 to the edit.
    runner.queue([](QDialog& form) {
        form.findChild<QRadioButton*>(QStringLiteral("RuInside2"))->setChecked(true);
        return QDialog::Accepted;
    });
    dialog.Button1->click();
    EXPECT_EQ(dialog.ElementUvalueFactor->text(), QStringLiteral("0.54"));
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("TEffectiveThermalResistanceRuDlg")});

    // The next form opens with that choice; Cancel changes nothing.
    dialog.ElementUvalueFactor->setText(QStringLiteral("0"));
    QString checkedAtOpen;
    // The local string is captured by reference, which is sound because the form opens and closes
    // within the click below. The value is read before the script touches anything, so it is the
    // choice the form opened with.
    runner.queue([&checkedAtOpen](QDialog& form) {
        checkedAtOpen = static_cast<TEffectiveThermalResistanceRuDlg&>(form).checkedValue();
        return QDialog::Rejected;
    });
    dialog.Button1->click();
    // The choice outlives the form that made it, even though the edit it was written to has since
    // been set to 0.
    EXPECT_EQ(checkedAtOpen, QStringLiteral("0.54"));
    EXPECT_EQ(dialog.ElementUvalueFactor->text(), QStringLiteral("0"));
}
