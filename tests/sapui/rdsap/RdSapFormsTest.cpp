/*
 * These tests drive the rdSAP data form, the building part form and the floor form against a
 * dwelling held in memory, and check both what the controls show and what reaches the model. A
 * form that opens another dialog blocks until it closes, so the answers are queued on a
 * ScriptedModalRunner first: each queued function receives the open dialog, edits it and returns
 * the result to close it with. Messages and text prompts go through TestUser instead. Because of
 * this, queueing always comes before the call that opens the dialog.
 */
#include "sapui/rdsap/TEditrdSAPDateForm.h"
#include "sapui/rdsap/TrdSAPEditBuildingPartDlg.h"
#include "sapui/rdsap/TrdSAPEditFloorDimensionsDlg.h"

#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// An rdSAP dwelling whose form closes with OK: every list chosen.
std::unique_ptr<TSAP_V99_Dwelling> SurveyedDwelling() {
    // The tests below compare against these values, so changing one here means changing the
    // expectations too. For example, measurement type 2 must appear as "External dimensions", and
    // 12 outlets as the text "12".
    auto d = MakeEmptyDwellingAtVersion(992);
    d->SetAI(IntValue::FixedLightingOutlets, 12);
    d->SetAI(IntValue::LowEnergyLightingOutlets, 9);
    d->SetAI(IntValue::RdSapHabitableRooms, 5);
    d->SetAI(IntValue::RdSapConservatoryType, 0);
    d->SetAI(IntValue::RdSapMeasurementType, 2);
    d->SetAI(IntValue::RdSapDoors, 2);
    d->SetAR(RealValue::RdSapInsulatedDoorU, 1.4);
    d->SetAS(StringValue::RdSapGlazedArea, QStringLiteral("1"));
    d->SetAI(IntValue::RdSapMultipleGlazedPercent, 100);
    d->SetAS(StringValue::RdSapMultipleGlazingType, QStringLiteral("2"));
    d->SetAI(IntValue::RdSapMechanicalVentilation, 0);
    d->PercentDraughtStripped = 75;
    auto main = std::make_unique<TrdSAPBuildingPart>();
    main->ConstructionAgeBand = 'C';
    main->WallConstruction = 4;
    main->RoofConstruction = 4;
    // Location and thickness belong together: the part form is expected to offer four thicknesses
    // for this part and to have 100mm chosen among them.
    main->RoofInsulationLocation = QStringLiteral("2");
    main->RoofInsulationThickness = QStringLiteral("100mm");
    // The floor number is left at its default. The next floor added to this part is expected to be
    // offered number 1.
    TrdSAPFloorDimension ground;
    ground.TotalFloorArea = 42.5;
    ground.FloorConstruction = 1;
    // The container takes over a heap object, so the local floor is copied into one.
    main->rdSAPFloorDimensions.add(QStringLiteral("0000"),
                                   std::make_unique<TrdSAPFloorDimension>(ground));
    // The part is complete before it is handed over, since main is empty after the move. The key
    // "Main" gives the single entry the data form lists at the start.
    d->rdSAPBuildingParts.add(QStringLiteral("Main"), std::move(main));
    return d;
}

// Runs the dialog with two answers. The first performs Action and returns its result; the second
// is there for a form that refuses to close, which then ends as Rejected. When the first answer is
// accepted, the second stays unused.
int RunWith(QDialog& Dialog, std::function<int()> Action) {
    ScriptedModalRunner runner;
    runner.queue([&](QDialog&) { return Action(); });
    runner.queue([](QDialog&) { return QDialog::Rejected; });
    return RunModal(Dialog);
}

} // namespace

// The constructor fills the controls, so they can be checked before the form runs. Closing with OK
// then writes them to the same dwelling.
TEST(RdSapDataForm, FillsFromTheDwellingAndStoresBackOnOk) {
    auto d = SurveyedDwelling();
    TEditrdSAPDateForm form(*d);
    EXPECT_EQ(form.LightingCountEC->text(), QStringLiteral("12"));
    EXPECT_EQ(form.ConservatoryCB->currentIndex(), 0);
    EXPECT_EQ(form.PerimetersAndAreasCB->currentText(), QStringLiteral("External dimensions"));
    // Decimals are fixed per field: 1.4 appears with three as 1.400, and 75 with one as 75.0.
    EXPECT_EQ(form.InsulatedDoorUvalueEC->text(), QStringLiteral("1.400"));
    EXPECT_EQ(form.PercentDraughtStrippedEC->text(), QStringLiteral("75.0"));
    EXPECT_EQ(form.BuildingPartsLB->count(), 1);
    // Cleared after the form is built, so that a true value later can only come from the run
    // itself.
    d->NeedsRecalc = false;
    ASSERT_EQ(RunWith(form,
                      [&] {
                          // Text that is no number does not stop OK; the count is stored as -1 in
                          // place of the 12 loaded before.
                          form.LightingCountEC->setText(QStringLiteral("many"));
                          // The choice is made by its code as text, and stored as the integer 2.
                          form.MechanicalVentilationCB->selectCode(QStringLiteral("2"));
                          form.SolarWaterHeatingCB->setChecked(true);
                          return QDialog::Accepted;
                      }),
              QDialog::Accepted);
    EXPECT_TRUE(d->NeedsRecalc);
    EXPECT_EQ(d->getAI(IntValue::FixedLightingOutlets), -1); // not a number
    EXPECT_EQ(d->getAI(IntValue::RdSapMechanicalVentilation), 2);
    EXPECT_TRUE(d->getAB(BoolValue::RdSapSolarWaterHeating));
    // The empty conservatory item is stored as 0.
    EXPECT_EQ(d->getAI(IntValue::RdSapConservatoryType), 0);
}

// GlazingRule is called by hand after each choice, so the test does not depend on a selection made
// in code setting it off. Code 2 from the fixture and code 6 leave the window fields disabled;
// code 7 enables them.
TEST(RdSapDataForm, KnownDataGlazingEnablesTheWindowDataAndThenNeedsASource) {
    auto d = SurveyedDwelling();
    TEditrdSAPDateForm form(*d);
    EXPECT_FALSE(form.WindowsUvalueEC->isEnabled());
    form.MultipleGlazingTypeCB->selectCode(QStringLiteral("6")); // triple glazing
    form.GlazingRule();
    EXPECT_FALSE(form.WindowsUvalueEC->isEnabled());
    EXPECT_FALSE(form.WindowsSolarTranEC->isEnabled());
    EXPECT_FALSE(form.WindowsDataSourceCB->isEnabled());
    form.MultipleGlazingTypeCB->selectCode(QStringLiteral("7")); // double, known data
    form.GlazingRule();
    EXPECT_TRUE(form.WindowsUvalueEC->isEnabled());
    EXPECT_TRUE(form.WindowsDataSourceCB->isEnabled());
    // The first OK is refused because no data source is chosen, and the second answer cancels the
    // form. Comparing the whole message list also proves that exactly one message was shown.
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return QDialog::Accepted; });
    runner.queue([](QDialog&) { return QDialog::Rejected; });
    EXPECT_EQ(RunModal(form), QDialog::Rejected);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Enter a \"Windows data source\".")});
}

// The dwelling starts with "Main". "Rear" and three more parts bring it to five, which is the main
// part plus the four extensions the message allows.
TEST(RdSapDataForm, AddingAFifthPartIsTheLimitAndDeleteRemovesTheChosenOne) {
    auto d = SurveyedDwelling();
    TEditrdSAPDateForm form(*d);
    ScriptedModalRunner runner;
    // AddBuildingPart opens a dialog for the name. Its edit field is found by object name, so
    // DescriptionEC must keep that name.
    runner.queue([](QDialog& naming) {
        naming.findChild<QLineEdit*>(QStringLiteral("DescriptionEC"))
            ->setText(QStringLiteral("Rear"));
        return QDialog::Accepted;
    });
    form.AddBuildingPart();
    EXPECT_TRUE(d->rdSAPBuildingParts.contains(QStringLiteral("Rear")));
    // The part is in the dwelling before the data form closes, and Cancel is disabled from then
    // on.
    EXPECT_FALSE(form.CancelBtn->isEnabled());
    // These three keep the name the dialog proposes. The count of five below is reached only if
    // each one becomes an entry of its own.
    for (int i = 0; i < 3; ++i) {
        runner.queue([](QDialog&) { return QDialog::Accepted; });
        form.AddBuildingPart();
    }
    ASSERT_EQ(d->rdSAPBuildingParts.count(), 5);
    // The sixth part is turned down with a message. No answer is queued for this call, and none
    // pending afterwards shows that the four earlier calls used theirs.
    form.AddBuildingPart();
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("There is a maximum of four extensions."));
    EXPECT_EQ(runner.pendingAnswers(), 0u);

    // Row -1 means nothing is selected, which gives a message.
    form.BuildingPartsLB->setCurrentRow(-1);
    form.DeleteBuildingPart();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select a Building Part to delete"));
    form.BuildingPartsLB->setCurrentRow(form.BuildingPartsLB->count() - 1);
    // The text is read before the deletion, because the list item may not outlive it. It is also
    // the key of the part in the dwelling.
    const QString chosen = form.BuildingPartsLB->currentItem()->text();
    form.DeleteBuildingPart();
    EXPECT_EQ(d->rdSAPBuildingParts.count(), 4);
    EXPECT_FALSE(d->rdSAPBuildingParts.contains(chosen));
}

TEST(RdSapBuildingPartForm, FillsEveryControlAndOkStoresThemIntoThePart) {
    auto d = SurveyedDwelling();
    d->Country = Countries::id_Scotland;
    // This reference is read after both runs, so OK has to write into this very object and not put
    // a new part in its place.
    TrdSAPBuildingPart& part = *d->rdSAPBuildingParts.object(0);
    TEditrdSAPDateForm form(*d);
    form.BuildingPartsLB->setCurrentRow(0);
    ScriptedModalRunner runner;
    runner.queue([](QDialog& dialog) {
        // The runner passes a plain QDialog. The cast holds because EditBuildingPart opens this
        // type of dialog.
        auto& partForm = static_cast<TrdSAPEditBuildingPartDlg&>(dialog);
        EXPECT_EQ(partForm.CountryStr->text(), QStringLiteral("Scotland"));
        EXPECT_EQ(partForm.AgeBandCB->currentCode(), QStringLiteral("C"));
        EXPECT_EQ(partForm.WallConstructionCB->currentText(), QStringLiteral("4|Cavity"));
        EXPECT_EQ(partForm.RoofInsulationThicknessCB->count(), 4); // the joists' thicknesses
        EXPECT_EQ(partForm.RoofInsulationThicknessCB->currentCode(), QStringLiteral("100mm"));
        EXPECT_EQ(partForm.FloorsLB->count(), 1);
        partForm.WallConstructionCB->selectCode(QStringLiteral("3"));
        partForm.WallUvalueKnownCB->setChecked(true);
        partForm.WallUvalueEC->setText(QStringLiteral("0.45"));
        partForm.RoofInsulationThicknessCB->selectCode(QStringLiteral("150mm+"));
        return QDialog::Accepted;
    });
    form.EditBuildingPart();
    EXPECT_EQ(part.WallConstruction, 3);
    EXPECT_TRUE(part.WallUvalueKnown);
    EXPECT_DOUBLE_EQ(part.WallUvalue, 0.45);
    EXPECT_EQ(part.RoofInsulationThickness, QStringLiteral("150mm+"));
    EXPECT_FALSE(form.CancelBtn->isEnabled());
    // Cancel of the part form leaves the part as it was.
    runner.queue([](QDialog& dialog) {
        static_cast<TrdSAPEditBuildingPartDlg&>(dialog).WallConstructionCB->selectCode("9");
        return QDialog::Rejected;
    });
    form.EditBuildingPart();
    EXPECT_EQ(part.WallConstruction, 3);
}

TEST(RdSapBuildingPartForm, FloorsAreAddedEditedAndDeleted) {
    auto d = SurveyedDwelling();
    TrdSAPBuildingPart& part = *d->rdSAPBuildingParts.object(0);
    TrdSAPEditBuildingPartDlg form(part, *d);
    // The form is used directly here, without the data form around it, so the test loads the part
    // itself.
    form.loadFrom(part, d->Country);
    ScriptedModalRunner runner;
    runner.queue([](QDialog& dialog) {
        auto& floor = static_cast<TrdSAPEditFloorDimensionsDlg&>(dialog);
        // The ground floor is already there, so the new floor is offered the next number, 1.
        EXPECT_EQ(floor.FloorSE->value(), 1);
        floor.TotalFloorAreaEC->setText(QStringLiteral("38.25"));
        return QDialog::Accepted;
    });
    form.AddFloor();
    // Stops the test on a wrong count, since the next line reads the second floor.
    ASSERT_EQ(part.rdSAPFloorDimensions.count(), 2);
    EXPECT_DOUBLE_EQ(part.rdSAPFloorDimensions.object(1)->TotalFloorArea, 38.25);
    EXPECT_EQ(form.FloorsLB->item(1)->text(), QStringLiteral("1"));
    EXPECT_FALSE(form.CancelBtn->isEnabled());

    form.FloorsLB->setCurrentRow(-1);
    form.EditFloor();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select a Floor to edit"));
    form.FloorsLB->setCurrentRow(0);
    runner.queue([](QDialog& dialog) {
        auto& floor = static_cast<TrdSAPEditFloorDimensionsDlg&>(dialog);
        EXPECT_EQ(floor.TotalFloorAreaEC->text(), QStringLiteral("42.50"));
        // Only the height changes. The row was chosen first, because without one EditFloor just
        // shows the message checked above.
        floor.RoomHeightEC->setText(QStringLiteral("2.45"));
        return QDialog::Accepted;
    });
    form.EditFloor();
    EXPECT_DOUBLE_EQ(part.rdSAPFloorDimensions.object(0)->RoomHeight, 2.45);
    form.FloorsLB->setCurrentRow(1);
    form.DeleteFloor();
    EXPECT_EQ(part.rdSAPFloorDimensions.count(), 1);

    // The name of a roof room comes from a text prompt and not from a dialog, so its answer is
    // queued on TestUser.
    TestUser().queuePromptAnswer(QStringLiteral("Loft room"));
    form.AddRoomInRoof();
    EXPECT_TRUE(part.rdSAPRoomInRoofs.contains(QStringLiteral("Loft room")));
    form.RoomInRoofsLB->setCurrentRow(0);
    form.DeleteRoomInRoof();
    EXPECT_EQ(part.rdSAPRoomInRoofs.count(), 0);
}

TEST(RdSapFloorForm, FloorZeroShowsItsConstructionAndInsulationFloorOneHidesThem) {
    TrdSAPEditFloorDimensionsDlg form;
    // Qt reports a child as visible only while its window is shown, so without this the isVisible
    // checks would fail for every control.
    form.show();
    TrdSAPFloorDimension floor;
    floor.FloorConstruction = 2;
    floor.FloorInsulation = 1;
    form.loadFrom(floor);
    EXPECT_TRUE(form.FloorConstructionCB->isVisible());
    EXPECT_EQ(form.FloorConstructionCB->currentText(), QStringLiteral("2|Suspended timber"));
    form.FloorConstructionCB->selectCode(QStringLiteral("3"));
    // Storing into a fresh floor shows that both values come from the form: the construction as
    // changed to 3, the insulation as loaded.
    TrdSAPFloorDimension stored;
    form.saveTo(stored);
    EXPECT_EQ(stored.FloorConstruction, 3);
    EXPECT_EQ(stored.FloorInsulation, 1);
    form.FloorSE->setValue(1);
    EXPECT_FALSE(form.FloorConstructionCB->isVisible());
    EXPECT_FALSE(form.FloorInsulationCB->isVisible());
    TrdSAPFloorDimension upper;
    // The hidden list was last set to 3. Starting from 7 makes it plain that saveTo leaves the
    // field alone for floor 1, while it still writes the floor number.
    upper.FloorConstruction = 7;
    form.saveTo(upper);
    EXPECT_EQ(upper.Floor, 1);
    EXPECT_EQ(upper.FloorConstruction, 7); // an upper floor's lists are not stored
}
