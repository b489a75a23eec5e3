/*
 * Exercises the V98 opening editor from loading to saving, including the rules that link its
 * controls: the opening type filters the elements and hides controls, while glazing, frame and air
 * gap feed the default U-value. The fixture wires a dwelling and a project into the dialog's
 * public fields before loading, and most expected U-values come from the same table function the
 * model provides. Tests read results from the widgets, from the shared log of scripted messages,
 * or from the model itself, because the copy commands write there without waiting for OK.
 */
#include "sapui/elements/TEditGlassElementV98Dlg.h"

#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/formulas/GlazingFormulas.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sapui/elements/ElementEditorTesting.h"
#include "tests/sapui/elements/OpeningEditorFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;

// A double-glazed PVC-u window of 1.2 m2 at the front, U 2.0 from the table.
TGlassElementV98 FixtureWindow() {
    return TGlassElementV98(
        GlassElementTypesNew::id_DblAirLowESoft, 2.0, 1.2, 1.0, NewBuildingOrientations::id_Front,
        NewSAPWindowFrames::id_PVCU, GlassSpaces::id_12mm, QStringLiteral("Living room window"),
        QString(), 120, 11, 915, 1200, 1, SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
        Kind::id_Window, 0.63, 300, 1500, 3, 0.25, -1, true, 0.75, 0);
}

// Holds the dwelling, the project and the dialog that points at both. The order of the members
// matters: destruction runs in reverse, so the dialog goes first while the objects behind its bare
// pointers still exist. LoadAndShow sets the owner position before loading and then lets the
// queued events of the first activation run.
class OpeningEditorV98 : public ::testing::Test {
protected:
    OpeningEditorV98() {
        dwelling = MakeOpeningEditorDwelling(BuildingTypes::id_SAP_V99_Dwelling);
        dialog.Building = dwelling.get();
        dialog.Project = &project;
        dialog.ShowFrameFactor = true;
        dialog.BuildingBuildingFaces = 5; // the front faces south
    }
    // Loads the opening into the element at Position and shows the editor past its first
    // activation, so the rules write their defaults.
    void LoadAndShow(const TGlassElementV98& Opening, int Position = 0) {
        dialog.OwnerElementPosition = Position;
        dialog.loadFrom(Opening);
        dialog.show();
        RunQueuedEvents();
    }
    QString Uvalue() const { return dialog.ElementUvalueEC->text(); }

    std::unique_ptr<TBuilding> dwelling;
    TUvalueAndSAPProject project;
    TEditGlassElementV98Dlg dialog;
};

// Gives the expected default as the edit shows it, with two decimals and for England. Taking it
// from the table function rather than a literal keeps the tests valid if the table changes; what
// they check is which glazing, frame and gap the editor passed on.
QString TableU(Kind OpeningKind, GlassElementTypesNew Glass, NewSAPWindowFrames Frame,
               GlassSpaces Gap) {
    return QString::number(
        IndicativeWindowUvalue(OpeningKind, Glass, Frame, Gap, Countries::id_England), 'f', 2);
}

} // namespace

TEST_F(OpeningEditorV98, AnOpeningComesBackAsItWasLoaded) {
    const TGlassElementV98 window = FixtureWindow();
    LoadAndShow(window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Doors, Windows & Rooflights"));
    // The stored size of 915 x 1200 would give 1.098, so 1.200 also shows that loading keeps the
    // area instead of working it out again from the size.
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("1.200"));
    EXPECT_EQ(Uvalue(), QStringLiteral("2.00")); // the caller's value survives the showing
    EXPECT_EQ(dialog.chosenElementPosition(), 0);
    // The button carries the compass direction worked out from the building face set in the
    // fixture.
    EXPECT_EQ(dialog.NRB->toolTip(), QStringLiteral("South"));
    TGlassElementV98 stored;
    // saveTo does not write this value, so it is copied by hand; otherwise the full comparison
    // could fail on a field the dialog has no part in.
    stored.SortFall_id = window.SortFall_id; // not the editor's
    dialog.saveTo(stored);
    EXPECT_TRUE(stored == window);
}

TEST_F(OpeningEditorV98, ANewOpeningStartsEmptyWithTheOptionsOvershadingAndDropsItsTypeList) {
    dialog.DropElemetList = true;
    // Set before loadFrom, which takes the overshading of a new opening from it.
    dialog.DefaultGlazingOvershading = 1;
    dialog.loadFrom(*NewBlankGlassElementV98());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Doors, Windows & Rooflights"));
    EXPECT_EQ(dialog.Overshadings->checkedId(), 1);
    EXPECT_EQ(dialog.ElementUvalueFactor->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.FractionOfDaylightHoursClosedEC->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.ElementAreaEC->text(), QString());
    // No source is chosen yet, and the U-value edit is therefore disabled in the next check.
    EXPECT_EQ(dialog.Sources->checkedButton(), nullptr);
    EXPECT_FALSE(dialog.ElementUvalueEC->isEnabled());
    // Set from the load until the first activation has been handled; the same flag is checked
    // again after the events have run.
    EXPECT_TRUE(dialog.Showing);
    dialog.show();
    RunQueuedEvents();
    EXPECT_TRUE(dialog.GlazingElementTypeCB->view()->isVisible());
    EXPECT_FALSE(dialog.Showing);
    dialog.GlazingElementTypeCB->hidePopup();

    // OK without an element: the first check drops the "Opening within" list open.
    ASSERT_TRUE(ChooseItem(dialog.GlazingElementTypeCB, QStringLiteral("Window")));
    ExpectOpeningWithinDemanded(dialog);
}

TEST_F(OpeningEditorV98, TheOpeningTypeChoosesTheElementsItCanLieInAndTheControlsShown) {
    LoadAndShow(FixtureWindow());
    // Reads the list afresh at each call, since choosing another opening type rebuilds it.
    const auto items = [this] {
        QStringList texts;
        for (int i = 0; i < dialog.BelongsToCB->count(); ++i)
            texts << dialog.BelongsToCB->itemText(i);
        return texts;
    };
    // The number before the bar is the element's position in the dwelling, not the row: the back
    // wall sits in row 1 but keeps code 2, because the roof at position 1 is left out for a
    // window.
    EXPECT_EQ(items(),
              (QStringList{QStringLiteral("0|Walls, Front"), QStringLiteral("2|Walls, Back")}));
    // A rooflight lists the roof; the selected position stays, now naming the roof.
    ASSERT_TRUE(
        ChooseItem(dialog.GlazingElementTypeCB, QStringLiteral("Rooflight at 70\u00B0 or less")));
    EXPECT_EQ(items(), QStringList{QStringLiteral("1|Flat roofs, Garage")});
    EXPECT_EQ(dialog.chosenElementPosition(), 1);
    EXPECT_TRUE(dialog.ElementPitchEC->isVisible());
    EXPECT_TRUE(dialog.TopRoof_RB->isChecked());
    // For this rooflight the overshading is fixed at id 3 and its group is locked, whatever the
    // opening had before.
    EXPECT_EQ(dialog.Overshadings->checkedId(), 3);
    EXPECT_FALSE(dialog.OvershadingRG->isEnabled());

    // A solid door: no glazing, air gap or copy commands, and no glazing check.
    ASSERT_TRUE(ChooseItem(dialog.GlazingElementTypeCB, QStringLiteral("Solid door")));
    EXPECT_EQ(dialog.GlazingTypeCB->currentIndex(), -1);
    // The dialog is on screen here, so isVisible() is false because of the control itself and not
    // because its window is hidden. The object name in the message tells which control failed.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             dialog.GlazingTypeCB, dialog.GlazingST, dialog.AirGapGB, dialog.CopyToThisBuildingBT,
             dialog.CopyToWholeProjectBuildingBT, dialog.ElementPitchEC})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(dialog.chosenElementPosition(),
              0); // the position of the roof now names the front wall
    dialog.ManuDeclaredGlassUvalueRB->click();
    // Emptied on purpose: with a glazed opening type this could stop OK, so the acceptance below
    // depends on the solid door being exempt.
    dialog.BFRC_GWindowEC->clear();
    dialog.ElementUvalueEC->setText(QStringLiteral("1.8"));
    ClickOk(dialog); // a solid door with a manufacturer's U-value needs no g-value
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    TGlassElementV98 stored;
    dialog.saveTo(stored);
    // An empty glazing choice is stored as the undefined type; the opening type in the next check
    // is what still identifies the door.
    EXPECT_EQ(stored.NewGlassElementType, GlassElementTypesNew::id_NewzUndefinedGlassElementType);
    EXPECT_EQ(stored.WindowRooflightDoorElement, Kind::id_SolidDoor);
}

TEST_F(OpeningEditorV98, SingleGlazingClearsTheAirGapAndADoubleGlazingShowsItWith6mm) {
    LoadAndShow(FixtureWindow());
    ASSERT_TRUE(ChooseItem(dialog.GlazingTypeCB, QStringLiteral("Single-glazed")));
    EXPECT_FALSE(dialog.AirGapGB->isVisible());
    EXPECT_EQ(dialog.AirGaps->checkedButton(), nullptr);
    EXPECT_EQ(dialog.AirGapEC->text(), QString());
    EXPECT_EQ(dialog.BFRC_GWindowEC->text(), QStringLiteral("0.85"));
    // Single glazing has just cleared the gap, so the fixture's 12 mm is gone and the editor falls
    // back to 6 mm, which the expected U-value must use too.
    ASSERT_TRUE(ChooseItem(dialog.GlazingTypeCB, QStringLiteral("Double-glazed, argon filled")));
    EXPECT_TRUE(dialog.AirGapGB->isVisible());
    EXPECT_TRUE(dialog.mm6RB->isChecked());
    EXPECT_EQ(Uvalue(), TableU(Kind::id_Window, GlassElementTypesNew::id_DblArgon,
                               NewSAPWindowFrames::id_PVCU, GlassSpaces::id_6mm));

    // A single-glazed opening loaded has no air gap box to fill, so it closes.
    TGlassElementV98 single = FixtureWindow();
    single.NewGlassElementType = GlassElementTypesNew::id_zSng;
    single.SetAirGapCode(GlassSpaces::id_UndefinedGlasSpace);
    TEditGlassElementV98Dlg editor;
    editor.Building = dwelling.get();
    editor.OwnerElementPosition = 0;
    editor.loadFrom(single);
    // This second dialog has not been shown, so isVisible() would be false in any case;
    // isVisibleTo asks whether the box would appear once its window does.
    EXPECT_FALSE(editor.AirGapGB->isVisibleTo(&editor));
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return QDialog::Accepted; });
    EXPECT_EQ(RunModal(editor), QDialog::Accepted);
    // No message means the check for an air gap was not applied, although none is selected.
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

TEST_F(OpeningEditorV98, TheDefaultSourceFollowsTheFrameAndADeclaredOneKeepsItsUvalue) {
    LoadAndShow(FixtureWindow());
    EXPECT_TRUE(dialog.DefaultRB->isChecked());
    // The loaded 2.00 has been left alone until now; the first change of a control replaces it
    // with the table value.
    dialog.FrameTypes->button(0)->click(); // wood
    const QString wood = TableU(Kind::id_Window, GlassElementTypesNew::id_DblAirLowESoft,
                                NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm);
    EXPECT_EQ(Uvalue(), wood);
    EXPECT_EQ(dialog.BFRC_GWindowEC->text(), QStringLiteral("0.63"));
    dialog.mm16RB->click();
    EXPECT_EQ(Uvalue(), TableU(Kind::id_Window, GlassElementTypesNew::id_DblAirLowESoft,
                               NewSAPWindowFrames::id_Wood, GlassSpaces::id_16mm));

    dialog.ManuDeclaredGlassUvalueRB->click();
    EXPECT_TRUE(dialog.ElementUvalueEC->isEnabled());
    // Both values are typed under a declared source, yet they fare differently at the next frame
    // change: the U-value of 1.40 stays, while the 0.40 is overwritten with the glazing's 0.63.
    dialog.ElementUvalueEC->setText(QStringLiteral("1.40"));
    dialog.BFRC_GWindowEC->setText(QStringLiteral("0.40"));
    dialog.FrameTypes->button(2)->click(); // metal
    EXPECT_EQ(Uvalue(), QStringLiteral("1.40"));
    EXPECT_EQ(dialog.BFRC_GWindowEC->text(), QStringLiteral("0.63")); // reset from the glazing
    // BFRC data hides the frame factor.
    EXPECT_TRUE(dialog.UserdefinedFrameFactorCB->isVisible());
    dialog.BFRCDataRB->click();
    EXPECT_FALSE(dialog.UserdefinedFrameFactorCB->isVisible());
}

TEST_F(OpeningEditorV98, AnOtherAirGapInSouthernIrelandHasNoDefaultAndClosingAsksForAUvalue) {
    dwelling->Country = Countries::id_SoutherIreland;
    LoadAndShow(FixtureWindow());
    // Typing a gap selects the "other" button by itself, and the recalculation that follows finds
    // no default for this country.
    TypeText(dialog.AirGapEC, QStringLiteral("14"));
    EXPECT_TRUE(dialog.mmOtherRB->isChecked());
    EXPECT_EQ(Uvalue(), QString());
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Enter a U-value for the glazing.")});

    // Elsewhere the table value without a gap is used (an edit emptied when it is none).
    dwelling->Country = Countries::id_England;
    dialog.FrameTypes->button(2)->click(); // metal, no thermal break
    // "Other" is already selected from the typing above, so the choice moves to 6 mm first to make
    // the next click a real change. The new country takes effect through these clicks, as the
    // dialog reaches the dwelling by pointer.
    dialog.mm6RB->click();
    dialog.mmOtherRB->click();
    const double noGap =
        IndicativeWindowUvalue(Kind::id_Window, GlassElementTypesNew::id_DblAirLowESoft,
                               NewSAPWindowFrames::id_MetalNoBreak,
                               GlassSpaces::id_UndefinedGlasSpace, Countries::id_England);
    EXPECT_EQ(Uvalue(), noGap > 0 ? QString::number(noGap, 'f', 2) : QString());
}

TEST_F(OpeningEditorV98, TheWindowSizeAidsGiveTheArea) {
    LoadAndShow(FixtureWindow());
    // Millimetres in, square metres out: 1200 x 1000 gives 1.20. The overhang width follows the
    // window width.
    TypeText(dialog.WindowWidthEC, QStringLiteral("1200"));
    TypeText(dialog.WindowHeightEC, QStringLiteral("1000"));
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("1.20"));
    EXPECT_EQ(dialog.OverhangWidthEC->text(), QStringLiteral("1200"));
    // Choosing a size fills width and height as well: 488 x 750 = 366,000 mm2, shown with three
    // decimals as 0.366.
    ASSERT_TRUE(ChooseItem(dialog.StdWindowsCB, QStringLiteral("488 x 750")));
    EXPECT_EQ(dialog.WindowWidthEC->text(), QStringLiteral("488"));
    EXPECT_EQ(dialog.WindowHeightEC->text(), QStringLiteral("750"));
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("0.366"));
    TGlassElementV98 stored;
    dialog.saveTo(stored);
    EXPECT_EQ(stored.getStdWindowSize(), 0);
}

TEST_F(OpeningEditorV98, AnOverhangNeedsAWindowHeightAndTheFocusGoesThere) {
    TGlassElementV98 window = FixtureWindow();
    window.setWindowHeight(0);
    LoadAndShow(window);
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Enter a window height.")});
    EXPECT_EQ(dialog.focusWidget(), dialog.WindowHeightEC);
    // The height is demanded because the fixture has an overhang; with a depth of 0 the same empty
    // height no longer stops OK.
    dialog.OverhangDepthEC->setText(QStringLiteral("0"));
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(OpeningEditorV98, ACopyAnsweredNoChangesNothingAndYesCopiesAndDisablesCancel) {
    auto* other = new TGlassElementV98(FixtureWindow());
    other->Description = QStringLiteral("Bedroom window");
    // The other window goes into the back wall while the editor works on the front one, so the
    // copy has to reach beyond the element being edited. The pointer is kept to watch that very
    // object change.
    TElement* back = dwelling->ElementCollection->object(2);
    back->AddGlassElement(
        GlassElementSortKey(other->NewGlassElementType, other->WindowRooflightDoorElement), other);
    const TGlassElementV98 before = *other;
    LoadAndShow(FixtureWindow());
    ASSERT_TRUE(ChooseItem(dialog.GlazingTypeCB, QStringLiteral("Triple-glazed, argon filled")));
    dialog.FrameTypes->button(0)->click();

    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    TestUser().queueAnswer(MessageResult::No);
    dialog.CopyToThisBuildingBT->click();
    EXPECT_TRUE(*other == before);
    EXPECT_TRUE(dialog.CancelBtn->isEnabled());
    EXPECT_FALSE(project.getDirtyBit());

    TestUser().queueAnswer(MessageResult::Yes);
    dialog.CopyToThisBuildingBT->click();
    EXPECT_EQ(other->NewGlassElementType, GlassElementTypesNew::id_TrpArgon);
    EXPECT_EQ(other->Frame, NewSAPWindowFrames::id_Wood);
    // The description is copied along with glazing and frame, but the U-value is not: the next
    // check finds the one from before the copy.
    EXPECT_EQ(other->Description, QStringLiteral("Living room window"));
    EXPECT_EQ(other->GetGlassUvalue(false), before.GetGlassUvalue(false));
    // The copy is already in the dwelling at this point, with the dialog still open; Cancel is
    // disabled, and the project and dwelling are marked as changed.
    EXPECT_FALSE(dialog.CancelBtn->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(project.getDirtyBit());
    EXPECT_TRUE(dwelling->NeedsRecalc);

    // Without a frame nothing is copied.
    dialog.Overshadings->setExclusive(false);
    dialog.Overshadings->checkedButton()->setChecked(false);
    dialog.Overshadings->setExclusive(true);
    TestUser().queueAnswer(MessageResult::Yes);
    dialog.CopyToWholeProjectBuildingBT->click();
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Select Double-glazing air gap, Frame type and Overshading"));
}
