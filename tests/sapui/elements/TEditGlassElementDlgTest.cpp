/*
 * Drives the older opening editor through its widgets and checks both what the user sees and what
 * gets stored. A fixture hands a three-element dwelling to the dialog; the tests then load an
 * opening, click, choose or type, and read back the edits, the scripted messages or an opening
 * filled by saveTo. The owner position is set before loadFrom, and queued events run after show so
 * that work posted by the showing is done before the checks.
 */
#include "sapui/elements/TEditGlassElementDlg.h"

#include "sapmodel/formulas/GlazingFormulas.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/project/BlankElements.h"
#include "tests/sapui/elements/ElementEditorTesting.h"
#include "tests/sapui/elements/OpeningEditorFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;

// A double-glazed wooden window of 1.1 m2 facing south in the back wall.
TGlassElementOld FixtureOldWindow() {
    return TGlassElementOld(GlassElementTypesNew::id_DblAir, 2.8, 1.1, 1.0, Orientations::id_S,
                            NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm,
                            QStringLiteral("Kitchen window"), QString(), 95, 11, 915, 1200, 0.7,
                            false, Kind::id_Window);
}

class OpeningEditorV97 : public ::testing::Test {
protected:
    OpeningEditorV97() {
        dwelling = MakeOpeningEditorDwelling(BuildingTypes::id_Dwelling);
        dialog.setBuilding(dwelling.get());
    }
    void LoadAndShow(const TGlassElementOld& Opening) {
        // Position 2 is the back wall, the answer expected later from chosenElementPosition().
        dialog.OwnerElementPosition = 2;
        dialog.loadFrom(Opening);
        dialog.show();
        RunQueuedEvents();
    }
    // Declared before the dialog and so destroyed after it: the dialog gets a bare pointer to this
    // building, while ownership stays here.
    std::unique_ptr<TBuilding> dwelling;
    TEditGlassElementDlg dialog;
};

} // namespace

TEST_F(OpeningEditorV97, AnOpeningComesBackAsItWasLoadedAndEveryElementIsListed) {
    const TGlassElementOld window = FixtureOldWindow();
    LoadAndShow(window);
    // The list is not narrowed by opening type in this editor: a window is offered the flat roof
    // as well as the two walls.
    EXPECT_EQ(dialog.BelongsToCB->count(), 3);
    EXPECT_EQ(dialog.BelongsToCB->itemText(1), QStringLiteral("Flat roofs, Garage"));
    EXPECT_EQ(dialog.GlazingTypeCB->count(), 13);
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("1.10"));
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("2.80"));
    EXPECT_EQ(dialog.chosenElementPosition(), 2);
    // Starts from default values, so its equality with the loaded window depends on what saveTo
    // writes.
    TGlassElementOld stored;
    dialog.saveTo(stored);
    EXPECT_TRUE(stored == window);
}

TEST_F(OpeningEditorV97, ARooflightHasTheSolarAccessFactor13FixedAndAWindowEnablesItAgain) {
    LoadAndShow(FixtureOldWindow());
    EXPECT_TRUE(dialog.SolarAccessFactorEC->isEnabled());
    EXPECT_FALSE(dialog.SolarAccessFactorEC->toolTip().isEmpty());
    // This item ends in U+00BA, the ordinal sign, while the V98 editor's rooflight item uses the
    // degree sign U+00B0, so the two texts are not interchangeable.
    ASSERT_TRUE(ChooseItem(dialog.GlazingElementTypeCB, QStringLiteral("Rooflight over 70\u00BA")));
    EXPECT_EQ(dialog.SolarAccessFactorEC->text(), QStringLiteral("1.3"));
    EXPECT_FALSE(dialog.SolarAccessFactorEC->isEnabled());
    EXPECT_TRUE(dialog.SolarAccessFactorEC->toolTip().isEmpty());
    ASSERT_TRUE(ChooseItem(dialog.GlazingElementTypeCB, QStringLiteral("Window")));
    EXPECT_TRUE(dialog.SolarAccessFactorEC->isEnabled());
    // The 1.3 is left over from the rooflight: going back to a window enables the edit again but
    // does not reset its value.
    EXPECT_EQ(dialog.SolarAccessFactorEC->text(), QStringLiteral("1.3"));
    EXPECT_EQ(
        dialog.ElementUvalueEC->text(),
        QString::number(IndicativeWindowUvalue(Kind::id_Window, GlassElementTypesNew::id_DblAir,
                                               NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm,
                                               Countries::id_England),
                        'f', 2));
}

TEST_F(OpeningEditorV97, TheManufacturersBoxEnablesTheUvalueAndStopsTheDefault) {
    LoadAndShow(FixtureOldWindow());
    EXPECT_FALSE(dialog.ElementUvalueEC->isEnabled());
    dialog.ManuDeclaredGlassUvalueCB->click();
    EXPECT_TRUE(dialog.ElementUvalueEC->isEnabled());
    dialog.ElementUvalueEC->setText(QStringLiteral("1.60"));
    // A frame change is one of the events that recalculate the U-value; with the box checked, the
    // typed 1.60 has to survive it.
    dialog.FrameTypes->button(1)->click();
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("1.60"));
    // Unchecked, the typed value stays until the next change of a control.
    dialog.ManuDeclaredGlassUvalueCB->click();
    EXPECT_FALSE(dialog.ElementUvalueEC->isEnabled());
    EXPECT_EQ(dialog.ElementUvalueEC->text(), QStringLiteral("1.60"));
    dialog.FrameTypes->button(0)->click();
    EXPECT_NE(dialog.ElementUvalueEC->text(), QStringLiteral("1.60"));
}

TEST_F(OpeningEditorV97, TheStandardSize915x1200GivesAnAreaOf110) {
    LoadAndShow(FixtureOldWindow());
    // Emptied first, so that the area read below can only come from the chosen size: 0.915 m x 1.2
    // m = 1.098 m2, shown as 1.10.
    dialog.ElementAreaEC->clear();
    ASSERT_TRUE(ChooseItem(dialog.StdWindowsCB, QStringLiteral("915 x 1200")));
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("1.10"));
    TypeText(dialog.WindowWidthEC, QStringLiteral("1200"));
    TypeText(dialog.WindowHeightEC, QStringLiteral("1000"));
    EXPECT_EQ(dialog.ElementAreaEC->text(), QStringLiteral("1.20"));
}

TEST_F(OpeningEditorV97, AnAreaOf0ClosesAndAUvalueOf0KeepsTheEditorOpen) {
    TGlassElementOld window = FixtureOldWindow();
    window.SetGlassArea(0);
    window.setWindowWidth(0);
    // With a declared U-value the table default stays out of the way, so the 0 typed below is
    // still there when OK is pressed.
    window.SetManuDeclaredGlassUvalue(true);
    LoadAndShow(window);
    dialog.ElementUvalueEC->setText(QStringLiteral("0"));
    ClickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Enter a U-value for the glazing.")});
    dialog.ElementUvalueEC->setText(QStringLiteral("1.6"));
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The count covers both presses of OK: the second one added no question about the area of 0.
    EXPECT_EQ(TestUser().messageTexts().size(), 1);
}

TEST_F(OpeningEditorV97, ANewOpeningDropsItsTypeListAndRefusesOkWithoutAnElement) {
    dialog.DropElemetList = true;
    dialog.loadFrom(*NewBlankGlassElementOld());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Doors, Windows & Rooflights"));
    EXPECT_EQ(dialog.SolarAccessFactorEC->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.UnknownOrientationRB->isChecked());
    dialog.show();
    RunQueuedEvents();
    EXPECT_TRUE(dialog.GlazingElementTypeCB->view()->isVisible());
    // Closed before OK is pressed, so the open list checked next is the "Opening within" one.
    dialog.GlazingElementTypeCB->hidePopup();
    ExpectOpeningWithinDemanded(dialog);
}
