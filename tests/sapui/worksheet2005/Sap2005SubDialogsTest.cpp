// The sub-dialogs the SAP 2005 worksheet dialog opens and writes into the dwelling at once: the
// Htb junction form, the user-defined and the database mechanical ventilation unit.

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "sapui/thermalbridges/TCalculateHtbForm.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;

// Junction 1 stands at 0.5 x 10 = 5 when the form opens; the script lengthens it to 12, so the Htb
// becomes 0.5 x 12 = 6.000. The length goes into the dwelling with the form's OK, whereas the Htb
// still waits for the worksheet dialog's own store.
TEST(Sap2005SubDialogs, TheHtbFormFillsTheHtbAndKeepsCancel) {
    auto house = MakeTwoStoreyHouse();
    house->LinearThermalTransmittance[1] = 0.5;
    house->TheralBridegLength[1] = 10;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    // The dirty bit belongs to the global project, so it is cleared here for the later check to
    // show that the sub-dialog set it.
    GlobalProject().SetDirtyBit(false);
    ScriptedModalRunner runner;
    // The answer has to be queued before the click opens the form: the runner hands it the form
    // and takes the returned int as the result.
    runner.queue([](QDialog& Form) {
        auto& htb = static_cast<TCalculateHtbForm&>(Form);
        EXPECT_EQ(GridCell(htb.JunctionsSG, 2, 1), QStringLiteral("0.500"));
        SetGridCell(htb.JunctionsSG, 3, 1, QStringLiteral("12"));
        htb.CalculateTotals();
        return int(QDialog::Accepted);
    });
    dialog->CalculateHtbBTClick();
    EXPECT_EQ(dialog->HTBEC->text(), QStringLiteral("6.000"));
    EXPECT_EQ(dialog.dwelling->TheralBridegLength[1], 12);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // The Htb itself is stored by the transfer, so Cancel still leaves it unstored.
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
    dialog->reject();
    EXPECT_EQ(dialog.dwelling->UserSpecifiedHtbValue, 0);
}

TEST(Sap2005SubDialogs, UserDefinedVentilationFiguresGoIntoTheDwellingAtOnce) {
    auto house = MakeTwoStoreyHouse();
    house->SAP_981 = true;
    house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    // A stored 1.5 lets the script see that the form opens filled from the dwelling, before 0.9
    // replaces it.
    house->MechVentUserDefinedSPF = 1.5;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    ScriptedModalRunner runner;
    runner.queue([](QDialog& Form) {
        auto& form = static_cast<TUserDefinedMechVentDetailsForm&>(Form);
        EXPECT_EQ(form.MechVentUserDefinedSPFEC->text(), QStringLiteral("1.500"));
        form.UserDefinedMechVentBrandModelEC->setText(QStringLiteral("Vent Co HRX"));
        form.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("2"));
        form.MechVentUserDefinedSPFEC->setText(QStringLiteral("0.9"));
        form.MechVentUserDefinedEfficiencyEC->setText(QStringLiteral("85"));
        form.SetDuctTypeItem(1);
        return int(QDialog::Accepted);
    });
    dialog->DefineMechVentDBBTClick();
    EXPECT_EQ(dialog.dwelling->UserDefinedMechVentBrandModel, QStringLiteral("Vent Co HRX"));
    EXPECT_EQ(dialog.dwelling->MechVentNumberOfWetRooms, 2);
    EXPECT_EQ(dialog.dwelling->MechVentUserDefinedSPF, 0.9);
    EXPECT_EQ(dialog.dwelling->MechVentUserDefinedEfficiency, 85);
    EXPECT_EQ(dialog.dwelling->zMechVentDuctType, 1);
    // Cancel is disabled because the figures are already in the dwelling; the Htb form above
    // leaves it enabled.
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
}

using Sap2005MechVentLookUp = picker_fixtures::PickerDatabase;

// TEST_F takes its suite name from the fixture class, which is why the alias above gives the
// picker fixture a name of its own here.
TEST_F(Sap2005MechVentLookUp, ACentralisedUnitFromTheDatabase) {
    auto house = MakeTwoStoreyHouse();
    house->SAP_981 = true;
    house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    ScriptedModalRunner runner;
    QString key;
    runner.queue([&](QDialog& Form) {
        auto& picker = static_cast<TMechVentDBDlg&>(Form);
        key = picker.zTableStringToLookup;
        // The steps build on each other: FormShow() first, then the manufacturer, and last the
        // search of the grid for the unit, by the reference in column 0.
        picker.FormShow();
        picker_fixtures::ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Vent Co"));
        for (int row = 1; row < picker.Grid->rowCount(); ++row)
            if (GridCell(picker.Grid, 0, row) == QLatin1String("500010"))
                picker.Grid->setCurrentCell(row, 0);
        picker.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("1"));
        return int(QDialog::Accepted);
    });
    dialog->LookupMechVentDBBTClick();
    EXPECT_EQ(key, QStringLiteral("$321,421"));
    EXPECT_EQ(dialog.dwelling->CentralMEV_MVHR->Index, 500010);
    EXPECT_TRUE(dialog->SelectedMechVentST->text().contains(QStringLiteral("HRX")));
    EXPECT_TRUE(dialog->MechVentDatabaseRB->isChecked());
    EXPECT_EQ(dialog.dwelling->MechVentNumberOfWetRooms, 1);
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
    dialog->accept();
    // The unit and its wet rooms are in the dwelling before OK; the source is read after accept(),
    // with the database radio button checked, and is 2.
    EXPECT_EQ(dialog.dwelling->SourceOfMechVentParams, 2);
}
