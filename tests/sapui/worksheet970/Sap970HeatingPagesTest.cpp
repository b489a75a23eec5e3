#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapui/pickers/boilers/TSelectBoilerDlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet970/Sap970DialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap970_dialog_fixtures;
using picker_fixtures::ChooseManufacturer;
using picker_fixtures::PickerDatabase;
using Dlg = TEditWorksheetValuesDlg;

namespace {

// The SAP 9.70 fuel names of codes First to Last.
QStringList FuelNames(int First, int Last) {
    QStringList names;
    for (int code = First; code <= Last; ++code)
        names << FuelNamesV97[static_cast<std::size_t>(code - 1)].toString();
    return names;
}

} // namespace

// A combination boiler with the default efficiency is instantaneous: the type is locked and the
// tank groups go; a storage combination with the manufacturer's value shows them with foam.
TEST(Sap970WaterHeatingPage, ACombinationBoilerFollowsTheEfficiencySource) {
    const Sap970Dialog dialog = ShownDialog();
    ASSERT_TRUE(dialog->UseDefaultSEDBUKRB->isChecked());
    ChooseAsUser(dialog->HotWaterSourceCB, QStringLiteral("Combination boiler"));
    EXPECT_FALSE(dialog->CombiBoilerTypeGB->isHidden());
    EXPECT_TRUE(dialog->InstantCombiRB->isChecked());
    EXPECT_FALSE(dialog->StorageCombiPrimRB->isEnabled());
    EXPECT_FALSE(dialog->StorageCombiSecondRB->isEnabled());
    EXPECT_TRUE(dialog->TankInsulationGB->isHidden());
    EXPECT_TRUE(dialog->HotWaterTankVolGB->isHidden());
    EXPECT_TRUE(dialog->SolarPanelAreaEC->isHidden());

    dialog->UseManuSEDBUKRB->setChecked(true);
    EXPECT_TRUE(dialog->StorageCombiPrimRB->isEnabled());
    dialog->StorageCombiPrimRB->setChecked(true);
    EXPECT_FALSE(dialog->TankInsulationGB->isHidden());
    EXPECT_FALSE(dialog->HotWaterTankVolGB->isHidden());
    EXPECT_TRUE(dialog->FoamRB->isChecked());
    EXPECT_FALSE(dialog->JacketRB->isEnabled());

    // Back to the default value: the storage choice goes again.
    dialog->UseDefaultSEDBUKRB->setChecked(true);
    EXPECT_TRUE(dialog->InstantCombiRB->isChecked());
    EXPECT_FALSE(dialog->StorageCombiPrimRB->isEnabled());
}

// A thermal store fed by the boiler: a store of at most 160 litres lets the single immersion be
// chosen again; a CPSU never does.
TEST(Sap970WaterHeatingPage, ASmallThermalStoreAllowsASingleImmersionACpsuDoesNot) {
    struct Case {
        const char* source;
        bool singleEnabled;
    };
    for (const Case c : {Case{"Boiler with a thermal store", true},
                         Case{"Combined primary storage unit (CPSU)", false}}) {
        SCOPED_TRACE(c.source);
        const Sap970Dialog dialog = ShownDialog();
        ChooseAsUser(dialog->HotWaterSourceCB, QString::fromLatin1(c.source));
        EXPECT_TRUE(dialog->BoilerFeedRB->isChecked());
        EXPECT_FALSE(dialog->DualImmersionHeaterRB->isEnabled());
        EXPECT_EQ(dialog->SingleImmersionHeaterRB->isEnabled(), c.singleEnabled);
        EXPECT_FALSE(dialog->TankInsulationGB->isHidden());
        EXPECT_TRUE(dialog->FoamRB->isChecked());
        EXPECT_FALSE(dialog->JacketRB->isEnabled());
    }
}

// A single immersion heats at most 160 litres: a larger tank is refused and its volume emptied,
// and the 210-litre button goes while the single immersion is chosen.
TEST(Sap970WaterHeatingPage, ASingleImmersionRefusesALargeTank) {
    auto house = MakeDialogHouse();
    house->TankHeater = HotWaterHeatings::id_DualElecImmersion;
    house->TankVolumeReal = 180;
    const Sap970Dialog dialog = ShownDialog(std::move(house));
    EXPECT_FALSE(dialog->SingleImmersionHeaterRB->isEnabled());
    dialog->TankVolumeEC->setText(QStringLiteral("150"));
    EXPECT_TRUE(dialog->SingleImmersionHeaterRB->isEnabled());
    dialog->SingleImmersionHeaterRB->setChecked(true);
    EXPECT_FALSE(dialog->litres210RB->isEnabled());
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    dialog->TankVolumeEC->setText(QStringLiteral("170"));
    EXPECT_EQ(
        TestUser().messageTexts(),
        QStringList{"Tank volume must be 160 litres or less with a single immersion heater."});
    EXPECT_TRUE(dialog->TankVolumeEC->text().isEmpty());
    // The volume buttons write the volume.
    dialog->litres160RB->setChecked(true);
    EXPECT_EQ(dialog->TankVolumeEC->text(), QStringLiteral("160"));
    EXPECT_TRUE(dialog->litres160RB->isChecked());
}

// Under a heat pump, an electric room heater is one meant for heat pumps, and with a heat-pump
// tariff as the main fuel its only fuel is on-peak electricity, drawn as "Electricity".
TEST(Sap970SecondaryHeatingPage, AHeatPumpNarrowsTheElectricRoomHeaters) {
    auto house = MakeDialogHouse();
    auto& systems = gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97;
    systems.append(Sap970SystemRow(1, 8, "Air-to-water heat pump", FuelGroups::id_AirHP, 250));
    systems.append(Sap970SystemRow(4, 3, "Panel heaters", FuelGroups::id_Electric));
    systems.append(Sap970SystemRow(4, 3, "Panel heaters for heat pumps", FuelGroups::id_HP));
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    const Sap970Dialog dialog = ShownDialog(std::move(house));
    // Without a heat pump both panel heaters are offered.
    ChooseAsUser(dialog->SecondSpaceHeatingGroupCB, QStringLiteral("Room heater systems"));
    ChooseAsUser(dialog->secondSpaceHeatingSubGroupCB, QStringLiteral("Electric (direct acting)"));
    EXPECT_EQ(Items(dialog->SecondSpaceHeatingSystemCB),
              (QStringList{"Panel heaters", "Panel heaters for heat pumps"}));

    ChooseAsUser(dialog->PrimSpaceHeatingSubGroupCB, QStringLiteral("Heat pumps"));
    ChooseAsUser(dialog->PrimSpaceHeatingSystemCB, QStringLiteral("Air-to-water heat pump"));
    ChooseAsUser(dialog->PrimSpaceHeatingFuelCB,
                 QStringLiteral("Standard tariff (air-source heat pump)"));
    ChooseAsUser(dialog->secondSpaceHeatingSubGroupCB, QStringLiteral("Electric (direct acting)"));
    EXPECT_EQ(Items(dialog->SecondSpaceHeatingSystemCB),
              QStringList{"Panel heaters for heat pumps"});
    dialog->SecondSpaceHeatingSystemCBChange();
    EXPECT_EQ(Items(dialog->SecondSpaceHeatingFuelCB), QStringList{"Electricity (on-peak)"});
    EXPECT_EQ(Dlg::FuelListDrawnText(QStringLiteral("Electricity (on-peak)")),
              QStringLiteral("Electricity"));
    // The heat pump has no heating controls list.
    EXPECT_TRUE(dialog->PrimSpaceHeatingComtrolsCB->isHidden());
}

// A community scheme (a row of no fuel group) offers the fuels 1 to 12 and the CHP fuels 16 to
// 21, and hides the sub-group and system.
TEST(Sap970PrimaryHeatingPage, ACommunitySchemeListsItsFuelsAndCHPFuels) {
    auto house = MakeDialogHouse();
    for (HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
        if (row.GroupCode == 6)
            row.FuelGroup = FuelGroups::id_UndefinedFuelGroup;
    const Sap970Dialog dialog = ShownDialog(std::move(house));
    ChooseAsUser(dialog->PrimSpaceHeatingGroupCB, QStringLiteral("Community Heating Scheme"));
    EXPECT_EQ(Items(dialog->PrimSpaceHeatingFuelCB), FuelNames(1, 12));
    EXPECT_EQ(Items(dialog->CHPFuelCB), FuelNames(16, 21));
    EXPECT_EQ(dialog->PrimSpaceHeatingSystemCB->currentText(),
              QString::fromLatin1(Sap970House::CommunityType));
    for (QWidget* hidden : {static_cast<QWidget*>(dialog->PrimSpaceHeatingSubGroupCB),
                            static_cast<QWidget*>(dialog->PrimSpaceHeatingSystemCB),
                            static_cast<QWidget*>(dialog->PrimSpaceHeatingSystemLB),
                            static_cast<QWidget*>(dialog->HeatEmmiterRG),
                            static_cast<QWidget*>(dialog->BoilerEfficGB)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(dialog->CommunityHeatingGB->isHidden());
    EXPECT_FALSE(dialog->CHPFuelCB->isHidden());
}

// The default efficiency is offered for the wet group's sub-groups whose table code is 5 or
// less, with the row's efficiency and its compensator rise.
TEST(Sap970PrimaryHeatingPage, TheDefaultEfficiencyBoxByGroup) {
    struct Case {
        const char* group;
        const char* subGroup;
        const char* system;
        bool shown;
    };
    const Case cases[] = {
        {"Central heating systems with radiators or underfloor heating", Sap970House::MainSubGroup,
         Sap970House::MainType, true},
        {"Central heating systems with radiators or underfloor heating", "Electric boilers",
         Sap970House::CpsuType, false},
        {"Central heating systems with radiators or underfloor heating", "Heat pumps",
         Sap970House::HeatPumpType, false},
        {"Room heater systems", "Gas", "Gas fire, balanced flue", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        auto house = MakeDialogHouse();
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97.append(
            Sap970SystemRow(4, 1, "Gas fire, balanced flue", FuelGroups::id_Gas, 65));
        const Sap970Dialog dialog = ShownDialog(std::move(house));
        ChooseAsUser(dialog->PrimSpaceHeatingGroupCB, QString::fromUtf8(c.group));
        ChooseAsUser(dialog->PrimSpaceHeatingSubGroupCB, QString::fromUtf8(c.subGroup));
        ChooseAsUser(dialog->PrimSpaceHeatingSystemCB, QString::fromUtf8(c.system));
        EXPECT_EQ(!dialog->BoilerEfficGB->isHidden(), c.shown);
        if (!c.shown) {
            EXPECT_EQ(dialog->DefaultSEDBUKvalueST->text(), QStringLiteral("..."));
        }
    }
    // The compensator's rise counts twice: in the space and in the water heating adjustment.
    const Sap970Dialog dialog = ShownDialog();
    EXPECT_TRUE(dialog->CombiWithCompensatroCB->isChecked());
    EXPECT_EQ(dialog->DefaultSEDBUKvalueST->text(),
              QStringLiteral("%1%").arg(
                  Sap970House::MainEfficiency + 2 * Sap970House::CompensatorRise, 0, 'f', 2));
    dialog->CombiWithCompensatroCB->setChecked(false);
    EXPECT_EQ(dialog->DefaultSEDBUKvalueST->text(),
              QStringLiteral("%1%").arg(Sap970House::MainEfficiency, 0, 'f', 2));
}

// Jersey has no community scheme: a stored group 6 shows no group.
TEST(Sap970PrimaryHeatingPage, JerseyHasNoCommunityScheme) {
    auto house = HouseIn(Countries::id_Jersey);
    MakeCommunityWithChp(*house, QString(), 0);
    const Sap970Dialog dialog = ShownDialog(std::move(house));
    EXPECT_EQ(dialog->PrimSpaceHeatingGroupCB->count(), 6);
    EXPECT_EQ(dialog->PrimSpaceHeatingGroupCB->findText(QStringLiteral("Community Heating Scheme")),
              -1);
    EXPECT_EQ(dialog->PrimSpaceHeatingGroupCB->currentIndex(), -1);
}

// Every show of a dwelling in Southern Ireland sets the hidden primary lists to the presets
// again; with no hot water source it gets a cylinder fed by the boiler.
TEST(Sap970PrimaryHeatingPage, SouthernIrelandResetsThePresetsAtEachShow) {
    auto house = HouseIn(Countries::id_SoutherIreland);
    house->PrimeHeatingGroup = HeatingSystemGroups::id_Room;
    house->HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    house->TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    house->InsulationThickness = 0;
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    Sap970Dialog dialog(std::move(house));
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        dialog->show();
        EXPECT_EQ(dialog->PrimSpaceHeatingGroupCB->currentIndex(), 1);
        EXPECT_EQ(dialog->PrimSpaceHeatingSubGroupCB->currentIndex(), 0);
        EXPECT_EQ(dialog->PrimSpaceHeatingSystemCB->currentIndex(), 0);
        EXPECT_EQ(dialog->PrimSpaceHeatingFuelCB->currentIndex(), 0);
        EXPECT_EQ(dialog->HeatEmmiterRG->itemIndex(), 0);
        EXPECT_TRUE(dialog->UseDefaultSEDBUKRB->isChecked());
        EXPECT_EQ(dialog->SecondSpaceHeatingGroupCB->currentText(), QStringLiteral("None"));
        EXPECT_EQ(dialog->HotWaterSourceCB->currentIndex(), 0);
        EXPECT_TRUE(dialog->BoilerFeedRB->isChecked());
        EXPECT_TRUE(dialog->FoamRB->isChecked());
        EXPECT_EQ(dialog->TankInsulationThicknessEC->text(), QStringLiteral("35"));
        dialog->hide();
        // What the user changed in between goes at the next show.
        dialog->PrimSpaceHeatingGroupCB->setCurrentIndex(3);
    }
}

// A boiler of the SAP 9.70 database: the picker lists the main fuel's boilers, and OK puts the
// boiler and its maker into the dwelling at once; Cancel changes nothing.
TEST_F(PickerDatabase, Sap970DialogTakesABoilerFromTheDatabase) {
    const Sap970Dialog dialog = ShownDialog();
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return int(QDialog::Rejected); });
    dialog->SelectBoilerBTClick();
    EXPECT_FALSE(dialog->SelectBoilerRB->isChecked());
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());

    runner.queue([](QDialog& Picker) {
        auto& picker = static_cast<TSelectBoilerDlg&>(Picker);
        ChooseManufacturer(picker.BoilerManufacturersCB(), QStringLiteral("Acme Heating Ltd{17}"));
        QTableWidget* grid = picker.BoilersSG();
        for (int row = 1; row < grid->rowCount(); ++row)
            if (GridCell(grid, 0, row) == QLatin1String("1001"))
                grid->setCurrentCell(row, 0);
        return int(QDialog::Accepted);
    });
    dialog->SelectBoilerBTClick();
    ASSERT_TRUE(dialog.dwelling->Boiler);
    EXPECT_EQ(dialog.dwelling->Boiler->Index, 1001);
    ASSERT_TRUE(dialog.dwelling->BoilerMaker);
    EXPECT_EQ(dialog.dwelling->BoilerMaker->Index, 17);
    EXPECT_TRUE(dialog->SelectBoilerRB->isChecked());
    EXPECT_TRUE(dialog->SelectedBoilerST->text().contains(QStringLiteral("Efficiency - ")));
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
}

// The oil pump box is offered with the SAP 9.70 oil, "Heating oil", and with no other fuel.
TEST(Sap970PrimaryHeatingPage, TheOilPumpBoxFollowsAnOilFuel) {
    auto house = MakeDialogHouse();
    gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97.append(
        Sap970SystemRow(1, 5, "Oil boiler", FuelGroups::id_Oil, 85));
    const Sap970Dialog dialog = ShownDialog(std::move(house));
    EXPECT_TRUE(dialog->OilPumpInHeatedSpaceCB->isHidden());
    ChooseAsUser(dialog->PrimSpaceHeatingSubGroupCB, QStringLiteral("Oil boilers"));
    ChooseAsUser(dialog->PrimSpaceHeatingSystemCB, QStringLiteral("Oil boiler"));
    ASSERT_EQ(Items(dialog->PrimSpaceHeatingFuelCB), QStringList{"Heating oil"});
    ChooseAsUser(dialog->PrimSpaceHeatingFuelCB, QStringLiteral("Heating oil"));
    EXPECT_FALSE(dialog->OilPumpInHeatedSpaceCB->isHidden());
}
