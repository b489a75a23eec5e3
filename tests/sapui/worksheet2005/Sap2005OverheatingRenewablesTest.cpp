/*
 * Drives the overheating and renewables pages of the SAP 2005 worksheet dialog through their
 * widgets. A test hands a dwelling to ShownDialog(), works the controls and reads the edits; the
 * renewables tests go on to accept() and look at what reached dialog.dwelling. The overheating
 * tests are about the link between a selected row or list item and the number beside it, and about
 * whether a computed or an entered number wins.
 */
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;

TEST(Sap2005OverheatingPage, AConstructionRowGivesItsThermalMassParameter) {
    Sap2005Dialog dialog = ShownDialog();
    // Row 11 is selected before row 0 so that the return to row 0 is a real change of current
    // cell; Qt signals changes, not repeats.
    dialog->TMP_TypeSG->setCurrentCell(11, 0);
    EXPECT_EQ(dialog->TMP_EC->text(), QStringLiteral("19.000"));
    dialog->TMP_TypeSG->setCurrentCell(0, 0);
    EXPECT_EQ(dialog->TMP_EC->text(), QStringLiteral("0.000"));
    // The long rows are taller than a default row.
    EXPECT_GT(dialog->TMP_TypeSG->rowHeight(4), 18);
    EXPECT_EQ(dialog->TMP_TypeSG->rowHeight(0), 18);
}

TEST(Sap2005OverheatingPage, AStoredParameterReplacesItsRowsValue) {
    auto house = MakeTwoStoreyHouse();
    // Selecting row 4 would fill the edit from the list, so the stored 9.5 has to win over the
    // row's own value when the dwelling is loaded.
    house->OverheatingTMP_Type = 4;
    house->OverheatingTMP = 9.5;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    EXPECT_EQ(dialog->TMP_TypeSG->currentRow(), 4);
    EXPECT_EQ(dialog->TMP_EC->text(), QStringLiteral("9.500"));
}

TEST(Sap2005OverheatingPage, TheEffectiveAirChangeRateOfTheBuildingAndItsWindows) {
    EXPECT_EQ(EffectiveAirChangeRateOf(2, 2), 8);
    EXPECT_EQ(EffectiveAirChangeRateOf(3, 3), 2.5);
    EXPECT_EQ(EffectiveAirChangeRateOf(2, -1), -1);
    Sap2005Dialog dialog = ShownDialog();
    dialog->BuildingFormCB->setCurrentIndex(2);
    dialog->WindowOpeningCB->setCurrentIndex(2);
    // Called directly once both lists are set, so the rate comes from the pair (2, 2), which gives
    // 8, whatever signal the handler is connected to.
    dialog->BuildingFormCBChange();
    EXPECT_EQ(dialog->EnterAirChangeValueEC->text(), QStringLiteral("8.0"));
    dialog->WindowOpeningCB->setCurrentIndex(-1);
    dialog->BuildingFormCBChange();
    EXPECT_EQ(dialog->EnterAirChangeValueEC->text(), QStringLiteral("-1.0"));

    // "Enter value": the typed rate stays and the lists go.
    dialog->EnterAirChangeValueCB->click();
    EXPECT_TRUE(dialog->EnterAirChangeValueEC->isEnabled());
    EXPECT_FALSE(ShownOnPage(dialog->BuildingAndWindowGB));
    dialog->EnterAirChangeValueEC->setText(QStringLiteral("3.5"));
    dialog->BuildingFormCB->setCurrentIndex(0);
    dialog->BuildingFormCBChange();
    EXPECT_EQ(dialog->EnterAirChangeValueEC->text(), QStringLiteral("3.5"));
}

TEST(Sap2005RenewablesPage, TheLastFuelItemIsStoredAsItsRowAndReopens) {
    Sap2005Dialog dialog = ShownDialog();
    const int item = dialog->AltTechFuelTypeSavedCB->indexOfCode(QStringLiteral("26"));
    ASSERT_GE(item, 0);
    EXPECT_EQ(dialog->AltTechFuelTypeSavedCB->itemText(item),
              QStringLiteral("26|18-hour tariff (on-peak)"));
    dialog->AltTechFuelTypeSavedCB->setCurrentIndex(item);
    dialog->accept();
    EXPECT_EQ(static_cast<int>(dialog.dwelling->AltTechFuelTypeSaved), 26);
    // No fuel chosen leaves the stored one.
    EXPECT_EQ(dialog.dwelling->AltTechFuelTypeUsed, V98FuelIDs::id_UnidentifiedV98FuelID);

    // Ownership of the dwelling moves to the second dialog, so the first one's dwelling must not
    // be read from here on.
    Sap2005Dialog again = ShownDialog(std::move(dialog.dwelling));
    EXPECT_EQ(again->AltTechFuelTypeSavedCB->currentIndex(), item);
    EXPECT_EQ(again->AltTechFuelTypeUsededCB->currentIndex(), -1);
}

TEST(Sap2005RenewablesPage, ASap980DwellingHidesItsTurbinesAndStoresThemAsFormatted) {
    auto house = MakeTwoStoreyHouse();
    house->SAP_981 = false;
    house->WindTurbines_NumberOfTurbines = 2;
    house->WindTurbines_m_TurbineRotorDiameter = 1.23456;
    house->WindTurbines_m_TurbineAboveRidge = 2.5;
    house->WindTurbineTerrainType = 1;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    EXPECT_FALSE(ShownOnPage(dialog->WindTurbineGB));
    EXPECT_EQ(dialog->WindTurbines_m_TurbineRotorDiameterEC->text(), QStringLiteral("1.235"));
    dialog->accept();
    EXPECT_EQ(dialog.dwelling->WindTurbines_NumberOfTurbines, 2);
    // The figure goes through the edit's three decimals: 1.23456 is shown as 1.235 and that is
    // what gets stored, while 2.5 survives unchanged.
    EXPECT_EQ(dialog.dwelling->WindTurbines_m_TurbineRotorDiameter, 1.235);
    EXPECT_EQ(dialog.dwelling->WindTurbines_m_TurbineAboveRidge, 2.5);
    EXPECT_EQ(dialog.dwelling->WindTurbineTerrainType, 1);
}
