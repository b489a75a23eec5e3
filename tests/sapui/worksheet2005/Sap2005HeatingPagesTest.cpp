/*
 * Checks the heating and hot water pages of the SAP 2005 worksheet dialog: which groups show, what
 * the lists offer, what is stored, and what the checks on closing say. Most tests load a complete
 * heated house, change a combo or radio, and call the matching change handler or SetupControls so
 * that dependent controls are refilled. TransferValues(2) then writes the controls to the
 * dwelling, where the stored results are read. The lists draw on the shared heating table in
 * gSapModel, so a test that alters its rows must do so before the handler that reads them.
 */
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/dialog/Sap2005CloseChecks.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;
using namespace TwoStoreyHouse;
using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// The heated house with the overheating inputs the close checks ask for; its boiler row feeds
// the cylinder.
std::unique_ptr<TSAP_V98_Dwelling> CompleteHeatedHouse() {
    auto d = MakeHeatedTwoStoreyHouse();
    // The flag sits on the shared table row and not on the dwelling, so it has to be set before a
    // dialog is built from the house. The close check test relies on it to find the boiler as the
    // cylinder's heat source.
    for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009)
        if (row.zSystemName == QLatin1String(MainType))
            row.SuppliesHotWater = true;
    d->OverheatingBuildingRegionz = 0;
    // These inputs come back in the close check facts: type 4 as thermal mass row 4, parameter 8
    // as "8.000", the air change value 4 as "4.0", smokeless area 1 as item 1, and the room-sealed
    // and fanned types as item 2 of their groups. Changing one here means changing the expected
    // fact too.
    d->OverheatingTMP_Type = 4;
    d->OverheatingTMP = 8;
    d->OverheatingEnterAirChangeUserDefined = true;
    d->OverheatingEnterAirChangeValue = 4;
    d->IntSmokelessArea = 1;
    d->zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d->DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    return d;
}

// A dialog of the house whose own close checks run.
Sap2005Dialog CheckedDialog(std::unique_ptr<TSAP_V98_Dwelling> House = CompleteHeatedHouse()) {
    Sap2005Dialog dialog(std::move(House));
    // An empty CloseQuery lets the dialog run its own checks when it closes. It is cleared before
    // the dialog is shown, so no close can use the fixture's query.
    dialog->CloseQuery = nullptr;
    dialog->show();
    return dialog;
}

} // namespace

TEST(Sap2005HeatingPages, TheLoadedHouseShowsItsHeatingInTheFactsOfTheChecks) {
    Sap2005Dialog dialog = CheckedDialog();
    const Sap2005CloseCheckFacts f = FillSap2005CloseCheckFacts(*dialog, false);
    // A list fact compares three things at once: the chosen text, its index and whether the list
    // is visible. Central heating is item 1 here, while the storage tank further down is item 0.
    EXPECT_EQ(f.PrimaryGroup, (Sap2005ListFact{QStringLiteral("Central heating systems with "
                                                              "radiators or underfloor heating"),
                                               1, true}));
    EXPECT_EQ(f.PrimarySubGroup.text, QString::fromLatin1(MainSubGroup));
    EXPECT_EQ(f.PrimarySystem.text, QString::fromLatin1(MainType));
    EXPECT_EQ(f.PrimaryFuel.text, QString::fromLatin1(GasFuel));
    EXPECT_EQ(f.PrimaryControls.text, QString::fromLatin1(MainControls));
    EXPECT_FALSE(f.CHPFuel.visible);
    EXPECT_FALSE(f.PrimaryFuel2.visible);
    EXPECT_EQ(f.SecondaryGroup.text, QStringLiteral("Room heater systems"));
    EXPECT_EQ(f.SecondarySystem.text, QString::fromLatin1(SecondType));
    EXPECT_EQ(f.SecondaryFuel.text, QString::fromLatin1(GasFuel));
    EXPECT_EQ(f.HotWaterSource,
              (Sap2005ListFact{QStringLiteral("Hot water storage tank"), 0, true}));
    EXPECT_TRUE(f.TankHeaterVisible);
    EXPECT_EQ(f.TankHeaterItem, Sap2005CloseFacts::BoilerFeed);
    EXPECT_TRUE(f.TankVolumeVisible);
    // The facts carry the text of the fields, so number formats count: the volume has one decimal,
    // the insulation thickness two and the thermal mass parameter three.
    EXPECT_EQ(f.TankVolume, QStringLiteral("150.0"));
    EXPECT_TRUE(f.TankInsulationVisible);
    EXPECT_EQ(f.TankInsulationThickness, QStringLiteral("50.00"));
    EXPECT_EQ(f.TankInsulationTypeItem, 0);
    EXPECT_FALSE(f.CombiTypeVisible);
    EXPECT_FALSE(f.ThermalStoreTypeVisible);
    EXPECT_TRUE(f.SolarVisible);
    EXPECT_TRUE(f.BoilerEfficiencyVisible);
    EXPECT_EQ(f.BoilerEfficiencySourceItem, Sap2005CloseFacts::DeclaredSEDBUK);
    EXPECT_EQ(f.DeclaredSEDBUK, QStringLiteral("90.00"));
    EXPECT_EQ(f.KeepHotItem, 0);
    EXPECT_TRUE(f.HeatEmittersVisible);
    EXPECT_EQ(f.HeatEmitterItem, 0);
    EXPECT_EQ(f.FlueItem, 2);
    EXPECT_EQ(f.DraughtItem, 2);
    EXPECT_EQ(f.SmokeControlItem, 1);
    EXPECT_FALSE(f.CommunityHeatingVisible);
    EXPECT_EQ(f.Q50SourceItem, Sap2005CloseFacts::PressureTest);
    EXPECT_EQ(f.ThermalMassRow, 4);
    EXPECT_EQ(f.ThermalMassParameter, QStringLiteral("8.000"));
    EXPECT_EQ(f.EffectiveAirChangeRate, QStringLiteral("4.0"));
    const CloseCheckMessages messages = CheckSap2005DialogClose(f);
    // The first message is printed on failure to show which check fired. The condition keeps an
    // empty list from being indexed, since the streamed operand may be evaluated only after a
    // failure but must still be valid then.
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].text.toStdString());
}

TEST(Sap2005HeatingPages, OkWithAFailingCheckStaysOpenOnItsPage) {
    Sap2005Dialog dialog = CheckedDialog();
    // Drops whatever was recorded while the dialog opened, so that the list checked below holds
    // just the message raised by OK.
    TestUser().clear();
    // A declared efficiency without a test method is what makes the check fail. The renewables
    // page is then brought to the front, so landing on the secondary heating page proves that the
    // dialog moved there itself.
    dialog->SecondHeatingUseManuSEDBUKCB->setChecked(true);
    dialog->SecondHeaterTestMethodCB->setCurrentIndex(-1);
    dialog->TabbedNotebook->setCurrentIndex(Dlg::RenewablesPage);
    // The stored make is kept to compare with after OK and Apply. The text typed next would
    // replace it if either stored the pages in spite of the failing check.
    const QString declaredBefore = dialog.dwelling->SecondHeatingBoilerMake;
    dialog->SecondHeatingMakeEC->setText(QStringLiteral("Typed, not stored"));
    ClickWithMouse(dialog->OKBtn);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Select a \"BS Test Method\"")});
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::SecondaryHeatingPage);
    EXPECT_EQ(dialog->focusWidget(), dialog->SecondHeaterTestMethodCB);
    EXPECT_EQ(dialog.dwelling->SecondHeatingBoilerMake, declaredBefore);

    // Apply stores nothing either while the check fails.
    dialog->ApplyBTClick();
    EXPECT_EQ(dialog.dwelling->SecondHeatingBoilerMake, declaredBefore);
    // Cancel stays available because nothing has reached the dwelling, unlike after an Apply that
    // succeeds in storing.
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
}

TEST(Sap2005HeatingPages, CancelAsksAndNoKeepsTheDialogOpen) {
    Sap2005Dialog dialog = CheckedDialog();
    // Starts the record afresh, so that exactly one message can be blamed on the first Cancel.
    TestUser().clear();
    TestUser().queueAnswer(MessageResult::No);
    ClickWithMouse(dialog->CancelBtn);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(TestUser().messages().size(), 1u);
    // The same dialog is asked again: No must leave it usable, and Yes must close it with the
    // rejected result.
    TestUser().queueAnswer(MessageResult::Yes);
    ClickWithMouse(dialog->CancelBtn);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST(Sap2005HeatingPages, CommunityHeatingShowsItsGroupAndCHPFuels) {
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    // The community rows of the SAP 2005 table have no fuel group of their own.
    for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009)
        if (row.GroupCode == 6)
            row.FuelGroup = FuelGroups::id_UndefinedFuelGroup;
    // setCurrentIndex is followed by a direct call of the change handler, the pair used throughout
    // these tests to refill the dependent lists and set which groups show. The rows were altered
    // just before, so the handler sees them without a fuel group.
    dialog->PrimSpaceHeatingGroupCB->setCurrentIndex(6);
    dialog->PrimSpaceHeatingGroupCBChange();
    EXPECT_FALSE(dialog->CommunityHeatingGB->isHidden());
    EXPECT_FALSE(dialog->CHPFuelCB->isHidden());
    EXPECT_FALSE(dialog->PrimSpaceHeating2FuelCB->isHidden());
    EXPECT_TRUE(dialog->PrimSpaceHeatingSubGroupCB->isHidden());
    EXPECT_TRUE(dialog->PrimSpaceHeatingSystemCB->isHidden());
    EXPECT_EQ(dialog->SecondSpaceHeatingGroupCB->currentText(), QStringLiteral("None"));
    // Both fuel lists must still be filled although the community rows name no fuel group, so
    // their contents cannot depend on that field alone.
    EXPECT_GT(dialog->CHPFuelCB->count(), 0);
    EXPECT_GT(dialog->PrimSpaceHeatingFuelCB->count(), 0);
    EXPECT_TRUE(dialog->BoilerEfficGB->isHidden());
    // Only the displayed wording changes: the fuel after "Heat from boilers - " is carried into
    // the CHP text, so "mains gas" appears inside the brackets. An entry without that prefix, such
    // as "Heat from CHP", is shown as it is.
    EXPECT_EQ(Dlg::CHPFuelCBDrawItem(QStringLiteral("Heat from boilers - mains gas")),
              QStringLiteral("Boilers and CHP (CHP fuel - mains gas)"));
    EXPECT_EQ(Dlg::CHPFuelCBDrawItem(QStringLiteral("Heat from CHP")),
              QStringLiteral("Heat from CHP"));
}

TEST(Sap2005HeatingPages, StorageRadiatorsOfferTwoOffPeakTariffsStoredByTheirOnPeakNames) {
    HeatingSystemRecord storage;
    storage.GroupCode = 2;
    storage.SubGroupCode = 1;
    storage.SystemCode = 401;
    storage.zSystemName = QStringLiteral("Old (large volume) storage heaters");
    storage.FuelGroup = FuelGroups::id_Electric;
    storage.BackedVersions = SapVersionSet::all();
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    // The row joins the shared table before the group change below, whose handler rebuilds the
    // sub-group list. It is the row that provides the single system chosen later.
    gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009.append(storage);
    dialog->PrimSpaceHeatingGroupCB->setCurrentIndex(2);
    dialog->PrimSpaceHeatingGroupCBChange();
    QStringList subGroups;
    for (int i = 0; i < dialog->PrimSpaceHeatingSubGroupCB->count(); ++i)
        subGroups << dialog->PrimSpaceHeatingSubGroupCB->itemText(i);
    // The names offered are tariffs, not the sub-group names of the table.
    EXPECT_EQ(subGroups, (QStringList{QStringLiteral("Off-peak tariff"),
                                      QStringLiteral("24-hour heating tariff")}));
    dialog->PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
    dialog->PrimSpaceHeatingSubGroupCBChange(); // its one system is chosen
    QStringList fuels;
    for (int i = 0; i < dialog->PrimSpaceHeatingFuelCB->count(); ++i)
        fuels << dialog->PrimSpaceHeatingFuelCB->itemText(i);
    // Choosing the sub-group also chooses its only system, and that fills the fuels without a
    // further handler call. Two entries are expected, both under their on-peak names, which is
    // also how the first is stored.
    EXPECT_EQ(fuels, (QStringList{QStringLiteral("7-hour tariff (on-peak)"),
                                  QStringLiteral("10-hour tariff (on-peak)")}));
    EXPECT_TRUE(dialog->BoilerEfficGB->isHidden());
    dialog->PrimSpaceHeatingFuelCB->setCurrentIndex(0);
    dialog->TransferValues(2);
    EXPECT_EQ(dialog.dwelling->PrimeFuelName, QStringLiteral("7-hour tariff (on-peak)"));
    // The house was loaded with a declared boiler efficiency. Its group is hidden for storage
    // radiators, so storing must reset the source and not keep the old one.
    EXPECT_EQ(dialog.dwelling->SourceOfBoilerEff,
              SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs);
}

TEST(Sap2005HeatingPages, TheSecondaryFuelsAndTheHetasChoice) {
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    dialog->secondSpaceHeatingSubGroupCB->setCurrentIndex(2); // electric, direct acting
    dialog->secondSpaceHeatingSubGroupCBChange();
    dialog->SecondSpaceHeatingSystemCB->setCurrentIndex(0);
    dialog->SecondSpaceHeatingSystemCBChange();
    // Without this fatal check an empty list would pass the loop below without testing a single
    // fuel.
    ASSERT_GT(dialog->SecondSpaceHeatingFuelCB->count(), 0);
    for (int i = 0; i < dialog->SecondSpaceHeatingFuelCB->count(); ++i) {
        const QString fuel = dialog->SecondSpaceHeatingFuelCB->itemText(i);
        EXPECT_FALSE(fuel.contains(QLatin1String("(off-peak)"))) << fuel.toStdString();
        EXPECT_FALSE(fuel.contains(QLatin1String("Electricity sold to grid")));
        EXPECT_FALSE(fuel.contains(QLatin1String("Electricity displaced from grid")));
    }
    // The two boxes exclude each other, and both directions are tried: ticking the HETAS box
    // clears the declared efficiency, and ticking that again clears HETAS.
    dialog->SecondHeatingUseManuSEDBUKCB->setChecked(true);
    dialog->isHETASSecondSolidFuelRoomHeaterCB->setChecked(true);
    EXPECT_FALSE(dialog->SecondHeatingUseManuSEDBUKCB->isChecked());
    dialog->SecondHeatingUseManuSEDBUKCB->setChecked(true);
    EXPECT_FALSE(dialog->isHETASSecondSolidFuelRoomHeaterCB->isChecked());
}

TEST(Sap2005HeatingPages, ACpsuShowsItsGroupsAndFeedsFromTheBoiler) {
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    dialog->HotWaterSourceCB->setCurrentIndex(6);
    // Visibility and the fixed choices of the CPSU are worked out here from the hot water source,
    // so the call must follow the new index.
    dialog->SetupControls();
    EXPECT_FALSE(dialog->CPSUOpTempGB->isHidden());
    EXPECT_FALSE(dialog->CPSUCylSizeGB->isHidden());
    EXPECT_FALSE(dialog->CPSUInCupboardGB->isHidden());
    EXPECT_EQ(dialog->TankHeaterRG->itemIndex(), Sap2005CloseFacts::BoilerFeed);
    // The first four heater choices are locked, so the boiler feed selected above cannot be
    // swapped for one of them. The second insulation type is locked in the same way, leaving item
    // 0.
    for (int item = 0; item < 4; ++item)
        EXPECT_FALSE(dialog->TankHeaterRG->button(item)->isEnabled());
    EXPECT_EQ(dialog->TankInsulationTypeRG->itemIndex(), 0);
    EXPECT_FALSE(dialog->TankInsulationTypeRG->button(1)->isEnabled());
    // "300 litres" writes both volumes.
    dialog->CPSUCylSizeRG->setItemIndex(1);
    EXPECT_EQ(dialog->TankVolumeEC->text(), QStringLiteral("300"));
    EXPECT_EQ(dialog->CPSUCylSizeOtherEC->text(), QStringLiteral("300"));
}

TEST(Sap2005HeatingPages, TankVolumeRadiosAndTheTypedVolume) {
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    // The stored 150 litres show in both fields, with no quick radio chosen.
    EXPECT_EQ(dialog->TankVolumeEC->text(), QStringLiteral("150.0"));
    EXPECT_EQ(dialog->CPSUCylSizeOtherEC->text(), QStringLiteral("150.0"));
    EXPECT_EQ(dialog->TankVolumeRG->itemIndex(), -1);
    EXPECT_EQ(dialog->CPSUCylSizeRG->itemIndex(), -1);
    // A quick radio writes its volume into the field, here 160. Typing 150 afterwards must clear
    // the radio, because the choice would otherwise contradict the number; the loaded 150 litres
    // had no radio for the same reason.
    ClickWithMouse(dialog->TankVolumeRG->button(1));
    EXPECT_EQ(dialog->TankVolumeEC->text(), QStringLiteral("160"));
    TypeText(dialog->TankVolumeEC, QStringLiteral("150"));
    EXPECT_EQ(dialog->TankVolumeRG->itemIndex(), -1);
}

TEST(Sap2005HeatingPages, StoreRulesOfHiddenGroups) {
    // Point-of-use water hides the solar panel: its area is stored as 0.
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    // The area is typed while the panel group can still be used. The 0 stored later therefore
    // comes from the hidden group and not from an empty field.
    TypeText(dialog->SolarPanelAreaEC, QStringLiteral("3"));
    dialog->HotWaterSourceCB->setCurrentIndex(1);
    dialog->SetupControls();
    EXPECT_TRUE(dialog->SolarPanelGB->isHidden());
    dialog->TransferValues(2);
    EXPECT_EQ(dialog.dwelling->SolarPannelArea, 0);

    // Hot-water-only community heating with the cylinder in the dwelling stores the standard
    // cylinder whatever was typed.
    Sap2005Dialog community = ShownDialog(CompleteHeatedHouse());
    community->HotWaterSourceCB->setCurrentIndex(8);
    community->DHWOnlyComunityHeatHotWaterCylInHouseCB->setChecked(true);
    community->SetupControls();
    // Typed after SetupControls, so that the fields really hold 250 and 20 when the values are
    // stored. The dwelling still gets 110 litres, 50 of insulation and foam, which shows that the
    // store rule overrides the fields.
    TypeText(community->TankVolumeEC, QStringLiteral("250"));
    TypeText(community->TankInsulationThicknessEC, QStringLiteral("20"));
    community->TransferValues(2);
    EXPECT_EQ(community.dwelling->TankVolumeRealUserEntered, 110);
    EXPECT_EQ(community.dwelling->HotWaterTankInsulationThickness, 50);
    EXPECT_EQ(community.dwelling->HotWaterTankInsulationType, Jackets::id_Foam);

    // A hidden flue group stores no flue type and no fanned flue.
    Sap2005Dialog room = ShownDialog(CompleteHeatedHouse());
    // The loaded house has a room-sealed flue with a fanned draught, so the unknown types found
    // after storing prove that the old values were cleared and not merely left unset.
    room->PrimSpaceHeatingGroupCB->setCurrentIndex(4);
    room->PrimSpaceHeatingGroupCBChange();
    EXPECT_TRUE(room->BoilerEfficGB->isHidden());
    room->TransferValues(2);
    EXPECT_EQ(room.dwelling->zFlueTypeV98, FlueTypesV98::id_UnknownFlueType);
    EXPECT_FALSE(room.dwelling->SEDBUKFannedFlue);
    EXPECT_EQ(room.dwelling->DraughtTypeV98, DraughtTypesV98::id_UnknownDraughtType);
}

TEST(Sap2005HeatingPages, TheBoilerEfficiencyGroupFollowsTheSubGroup) {
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    EXPECT_FALSE(dialog->BoilerEfficGB->isHidden());
    // Only "%1" is a placeholder; the percent sign after it stays in the text. An efficiency of 78
    // would read "78.00%".
    EXPECT_EQ(dialog->DefaultSEDBUKvalueST->text(),
              QStringLiteral("%1%").arg(MainTableEfficiency, 0, 'f', 2));
    // Heat pumps: only the default value, the flue group shown, draught and range cooker hidden;
    // the database stays disabled after a boiler is chosen again.
    dialog->PrimSpaceHeatingSubGroupCB->setCurrentIndex(7);
    // The heat pump sub-group forces the default efficiency and disables the two other sources.
    // Going back to sub-group 0 below enables the declared value again but not the database
    // choice.
    dialog->PrimSpaceHeatingSubGroupCBChange();
    EXPECT_TRUE(dialog->UseDefaultSEDBUKRB->isChecked());
    EXPECT_FALSE(dialog->SelectBoilerRB->isEnabled());
    EXPECT_FALSE(dialog->UseManuSEDBUKRB->isEnabled());
    EXPECT_FALSE(dialog->FlueTypeGB->isHidden());
    EXPECT_TRUE(dialog->DraughtTypeGB->isHidden());
    EXPECT_TRUE(dialog->RangeCookerDetails->isHidden());
    dialog->PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
    dialog->PrimSpaceHeatingSubGroupCBChange();
    EXPECT_FALSE(dialog->SelectBoilerRB->isEnabled());
    EXPECT_TRUE(dialog->UseManuSEDBUKRB->isEnabled());
    // The table keys of the SAP 2005 picker.
    EXPECT_EQ(Dlg::BoilerTableKeyOf(1, 0), QStringLiteral("$103,206"));
    EXPECT_EQ(Dlg::BoilerTableKeyOf(1, 5), QStringLiteral("$121,221"));
    EXPECT_EQ(Dlg::BoilerTableKeyOf(1, 9), QStringLiteral("$131,231"));
    EXPECT_EQ(Dlg::BoilerTableKeyOf(1, 10), QStringLiteral("$141,241"));
    EXPECT_EQ(Dlg::BoilerTableKeyOf(1, 7), QString());
    EXPECT_EQ(Dlg::BoilerTableKeyOf(3, 0), QString());
}

TEST(Sap2005HeatingPages, SouthernIrelandOpensWithTheFirstCentralHeatingSystem) {
    auto house = CompleteHeatedHouse();
    house->Country = Countries::id_SoutherIreland;
    // These stored choices differ from what the dialog should open with: for this country the
    // first entry of each list is selected instead of the oil boilers, the screed emitter and the
    // undefined hot water source.
    house->PrimeSubGroupName = QStringLiteral("Oil boilers");
    house->WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed;
    house->HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    EXPECT_EQ(dialog->PrimSpaceHeatingGroupCB->currentIndex(), 1);
    EXPECT_EQ(dialog->PrimSpaceHeatingSubGroupCB->currentIndex(), 0);
    EXPECT_EQ(dialog->PrimSpaceHeatingSystemCB->currentIndex(), 0);
    EXPECT_EQ(dialog->PrimSpaceHeatingFuelCB->currentIndex(), 0);
    EXPECT_EQ(dialog->HeatEmmiterRG->itemIndex(), 0);
    EXPECT_TRUE(dialog->UseDefaultSEDBUKRB->isChecked());
    EXPECT_EQ(dialog->HotWaterSourceCB->currentIndex(), 0);
    EXPECT_EQ(dialog->TankHeaterRG->itemIndex(), Sap2005CloseFacts::BoilerFeed);
    EXPECT_EQ(dialog->TankInsulationTypeRG->itemIndex(), 0);
    // The heated house normally opens with 150 litres and 50 of insulation. The texts 110 and 35
    // show that the cylinder was replaced with defaults as well.
    EXPECT_EQ(dialog->TankVolumeEC->text(), QStringLiteral("110"));
    EXPECT_EQ(dialog->TankInsulationThicknessEC->text(), QStringLiteral("35"));
}

// ---- The SAP 2005 boiler picker through Select ----

class Sap2005BoilerSelect : public picker_fixtures::PickerDatabase {
protected:
    // The person picks the product of that reference of the brand Acme.
    static void PickOnSelect(ScriptedModalRunner& Runner, Dlg& Dialog, const char* Reference) {
        // The step must be queued before the click at the end, which opens the picker and runs it.
        // The lambda keeps only the pointer to the reference text, so the caller has to pass a
        // string that outlives the click, as a literal does.
        Runner.queue([Reference](QDialog& Shown) {
            auto& picker = static_cast<TSelectBoilerV98Dlg&>(Shown);
            picker.FormShow(); // as showing it does
            picker_fixtures::ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Acme"));
            // Row 0 is the header. An unknown reference leaves the current cell as it was and the
            // picker is still accepted, so the tests check the chosen boiler themselves
            // afterwards.
            for (int row = 1; row < picker.Grid->rowCount(); ++row)
                if (picker.Grid->item(row, 0) &&
                    picker.Grid->item(row, 0)->text() == QLatin1String(Reference))
                    picker.Grid->setCurrentCell(row, 0);
            return int(QDialog::Accepted);
        });
        Dialog.SelectBoilerBT->click();
    }
};

TEST_F(Sap2005BoilerSelect, ACpsuProductSetsTheWaterHeatingPage) {
    ScriptedModalRunner runner;
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    // click() does nothing on a disabled button, so the picker would never open and the later
    // failures would hide the cause.
    ASSERT_TRUE(dialog->SelectBoilerBT->isEnabled());
    PickOnSelect(runner, *dialog, "010642");
    ASSERT_TRUE(dialog.dwelling->Boiler);
    // The grid shows the reference with a leading zero, "010642", while the record holds the plain
    // number 10642.
    EXPECT_EQ(dialog.dwelling->Boiler->Index, 10642);
    ASSERT_TRUE(dialog.dwelling->BoilerMaker);
    EXPECT_TRUE(dialog->SelectBoilerRB->isChecked());
    // The picked product is written to the dwelling at once, before any OK or Apply, so Cancel is
    // no longer offered.
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
    EXPECT_TRUE(dialog->SelectedBoilerST->text().endsWith(
        QStringLiteral("Efficiency - %1%")
            .arg(dialog.dwelling->Boiler->getEfficiencyz(), 0, 'f', 2)));
    const TBoiler2005& cpsu = *dialog.dwelling->Boiler;
    // The expectations below hold for a product of this main type: it moves the hot water source
    // to item 6, fills the store volume with two decimals and the insulation thickness with one,
    // and leaves the declared loss factor empty.
    ASSERT_EQ(cpsu.Maintype, 3);
    EXPECT_EQ(dialog->HotWaterSourceCB->currentIndex(), 6);
    EXPECT_EQ(dialog->TankVolumeEC->text(), QString::number(cpsu.StoreVol, 'f', 2));
    EXPECT_EQ(dialog->TankInsulationThicknessEC->text(), QString::number(cpsu.InsThick, 'f', 1));
    EXPECT_TRUE(dialog->ManuDeclaredHotWaterTankLossFactorEC->text().isEmpty());
    EXPECT_EQ(dialog->TankInsulationTypeRG->itemIndex(), 0);
    EXPECT_FALSE(dialog->CPSUOpTempGB->isHidden());
    EXPECT_FALSE(dialog->CPSUCylSizeGB->isHidden());
}

TEST_F(Sap2005BoilerSelect, ARangeCookerFillsItsFiguresWithFourDecimals) {
    ScriptedModalRunner runner;
    auto house = CompleteHeatedHouse();
    // The names must match the heating table, since the sub-group they select decides which boiler
    // table the picker reads. The key is checked before picking, so a wrong sub-group shows up
    // there and not as a missing product.
    house->PrimeSubGroupName = QStringLiteral("Range cooker boilers (mains gas and LPG)");
    house->PrimeTypeName = QString::fromLatin1(ReferenceHeating::SingleBurnerRangeCooker);
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    ASSERT_EQ(Dlg::BoilerTableKeyOf(1, dialog->PrimSpaceHeatingSubGroupCB->currentIndex()),
              QStringLiteral("$131,231"));
    PickOnSelect(runner, *dialog, "131011");
    ASSERT_TRUE(dialog.dwelling->Boiler);
    const TBoiler2005& cooker = *dialog.dwelling->Boiler;
    EXPECT_EQ(dialog->RangeCookerEmissionFactorEC->text(),
              QString::number(cooker.CaseLossAtFullOutput, 'f', 4));
    EXPECT_EQ(dialog->RangeCookerHeatTransferToWaterEC->text(),
              QString::number(cooker.FullOutputPower, 'f', 4));
    // Counts the digits after the point: "0.1234" leaves "1234", which is 4. This pins the format
    // even if the expected texts above were changed along with the dialog.
    EXPECT_EQ(dialog->RangeCookerEmissionFactorEC->text().section(QLatin1Char('.'), 1).size(), 4);
}

TEST(Sap2005HeatingPages, AHeatPumpListsItsControlsAndHidesTheInterlock) {
    Sap2005Dialog dialog = ShownDialog(CompleteHeatedHouse());
    // A secondary system must be chosen at the start. Otherwise the -1 expected after the switch
    // to a heat pump would not show that the choice was cleared.
    ASSERT_GE(dialog->SecondSpaceHeatingSystemCB->currentIndex(), 0);
    dialog->PrimSpaceHeatingSubGroupCB->setCurrentIndex(7); // "Heat pumps": its one system
    dialog->PrimSpaceHeatingSubGroupCBChange();
    EXPECT_EQ(dialog->PrimSpaceHeatingSystemCB->currentText(),
              QString::fromLatin1(ReferenceHeating::AirToWaterHeatPump));
    // Fatal, because the only entry is read next. The list must hold the heat pump control alone,
    // with none of the boiler controls left over from the loaded house.
    ASSERT_EQ(dialog->PrimSpaceHeatingComtrolsCB->count(), 1);
    EXPECT_EQ(dialog->PrimSpaceHeatingComtrolsCB->itemText(0),
              QString::fromLatin1(ReferenceHeating::HeatPumpRoomThermostat));
    EXPECT_EQ(dialog->SecondSpaceHeatingSystemCB->currentIndex(), -1);
    EXPECT_FALSE(dialog->HeatPumpSupplementedByImmersionCB->isHidden());
    EXPECT_TRUE(dialog->BoilerInterlockCB->isHidden());
}

TEST(Sap2005HeatingPages, ARoomHeaterShowsItsDeclaredEfficiencyFields) {
    auto house = CompleteHeatedHouse();
    // The group, sub-group and type are set together before loading, so the dialog opens on a room
    // heater and its state comes from loading, not from a change handler.
    house->PrimeHeatingGroup = HeatingSystemGroups::id_Room;
    house->PrimeSubGroupName = QStringLiteral("Electric (direct acting)");
    house->PrimeTypeName = QString::fromLatin1(ReferenceHeating::PanelHeaters);
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    EXPECT_FALSE(dialog->PrimaryHeatingUseManuSEDBUKCB->isHidden());
    EXPECT_FALSE(dialog->PrimaryHeatingUseManuSEDBUKCB->isChecked());
    // Shown after loading though the box is unticked; hidden once ticked and unticked again.
    EXPECT_FALSE(dialog->PrimaryHeatingUseManuSEDBUKGB->isHidden());
    // Ticking comes first because setChecked signals nothing when the state stays the same: the
    // box is already unticked, and unticking it again would leave the group visible.
    dialog->PrimaryHeatingUseManuSEDBUKCB->setChecked(true);
    dialog->PrimaryHeatingUseManuSEDBUKCB->setChecked(false);
    EXPECT_TRUE(dialog->PrimaryHeatingUseManuSEDBUKGB->isHidden());
    EXPECT_TRUE(dialog->BoilerEfficGB->isHidden());
    EXPECT_TRUE(dialog->HeatEmmiterRG->isHidden());
}
