/*
 * Exercises the SAP 2005 worksheet dialog as a whole: its pages and buttons, opening on a given
 * element, and above all the moment at which edits reach the dwelling. TransferValues(1) loads the
 * controls from the dwelling; TransferValues(2) stores them back and marks it for recalculation.
 * Apply and OK ask CloseQuery first and store if it agrees, so a refusal or Cancel leaves typed
 * values unstored, whereas a deleted element is gone at once. The last two tests show that a load
 * followed by a store changes neither the inputs nor the calculated figures.
 */
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;
using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Binding the dwelling to its base type makes == compare the inputs alone and leaves out whatever
// the dwelling class adds; no copy is made.
const TSAP_V98_DwellingInputs& InputsOf(const TSAP_V98_Dwelling& D) {
    return D;
}

// The house with a value in every field the dialog shows that no loading rule rewrites: a SAP
// 9.81 dwelling (no hidden 9.80 groups), a measured q50 (no assumed value), a y-value entered by
// hand (the detailing leaves it), and values off the defaults wherever a control could be bound
// to the wrong field.
std::unique_ptr<TSAP_V98_Dwelling> HouseWithEveryPageFilled() {
    auto d = MakeHeatedTwoStoreyHouse();
    // The CPSU's "Other (litres)" shows the tank volume when loaded.
    d->CPSUCylSize = static_cast<int>(d->TankVolumeRealUserEntered);
    d->SAP_981 = true;
    d->zFloorAreaV98[1] = 12.5;
    d->zRoomHeightV98[1] = 2.125;
    d->zFloorAreaV98[7] = 8.25;
    d->zRoomHeightV98[7] = 2.3;
    d->LowEnergyLightingFraction = 0.375;
    // The time of day is there so that a store keeping just the date would come back different.
    d->ApplicationDate = QDateTime(QDate(2009, 3, 14), QTime(11, 30));
    d->NumberOfFlues = 3;
    d->NumberOfFluelessGasFires = 1;
    d->NumberOfShelteredSides = 1;
    d->NumberOfStoreys = 3;
    d->PercentDraughtStripped = 62.5;
    d->FloorType = FloorTypes::id_SealedTimber;
    d->DraughtLobby = DraughtLobbys::id_DraughtLobby;
    d->ConstructionType = ConstructionTypes::id_TimberFrame;
    // The two pressure tests have different results and dates, so a swap of first and second would
    // show.
    d->FirstPressureTestQ50Value = 8.5;
    d->FirstPressureTestDate = QStringLiteral("01/02/2009");
    d->DwellingFailedPressureTest = true;
    d->SecondPressureTestQ50Value = 6.25;
    d->SecondPressureTestDate = QStringLiteral("15/02/2009");
    d->SpecificFanPower = 1.75;
    d->AsDesigned = false;
    d->SourceOfMechVentParams = 1;
    d->UserSpecifiedHtb = true;
    // Edits hold numbers as text, so a value finer than an edit's decimals would come back
    // rounded; 12.3456 and 0.1234 fit within theirs and return exactly.
    d->UserSpecifiedHtbValue = 12.3456;
    d->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    d->EnterThermalBridgingYvalue = true;
    d->ThermalBridgingYvalue = 0.1234;
    d->UserDefinedYCalcRef = QStringLiteral("YC-17");
    d->OverheatingBuildingRegionz = 5;
    d->OverheatingTMP_Type = 4;
    d->OverheatingTMP = 9.5;
    d->OverheatingBuildingForm = 2;
    d->OverheatingWindowOpening = 3;
    // With this flag the typed 3.5 has to survive loading, although form 2 and opening 3 are also
    // set and could yield a rate of their own.
    d->OverheatingEnterAirChangeUserDefined = true;
    d->OverheatingEnterAirChangeValue = 3.5;
    d->zFixedAirCon = true;
    d->PhotovoltaicsPeakkW = 1.25;
    d->PVPitch = SolarPannelPitchs::id_45SolarPannelPitch;
    d->PVDirection = SolarTankDirections::id_SESWSolarTankDirection;
    d->PVOvershading = 1;
    d->AltTechDescription = QStringLiteral("Waste water heat recovery");
    d->AltTechEnergySaved = 250.5;
    d->AltTechEnergyUsed = 20.25;
    d->AltTechFuelTypeSaved = static_cast<V98FuelIDs>(26);
    d->AltTechFuelTypeUsed = V98FuelIDs::id_HeatingOil_V98FuelID;
    d->WindTurbines_NumberOfTurbines = 2;
    d->WindTurbines_m_TurbineRotorDiameter = 1.75;
    d->WindTurbines_m_TurbineAboveRidge = 2.5;
    d->WindTurbineTerrainType = 2;
    d->ZCBox6 = 4.125;
    return d;
}

} // namespace

TEST(Sap2005WorksheetDialog, NinePagesInOrderWithHelpContextsAndTheRenewablesPageFirst) {
    const Sap2005Dialog dialog;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("SAP Worksheet Values"));
    const QStringList captions = {
        "&Dimensions",      "W&alls, roofs && floors", "&Openings",    "&Water heating",
        "P&rimary heating", "S&econdary heating",      "&Ventilation", "Overheating",
        "PV && Alt.Tech."};
    ASSERT_EQ(dialog->TabbedNotebook->count(), Dlg::PageCount);
    for (int page = 0; page < Dlg::PageCount; ++page)
        EXPECT_EQ(dialog->TabbedNotebook->tabText(page), captions[page]) << page;
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::RenewablesPage);
    EXPECT_EQ(dialog->CurrentHelpContext(), 0);
    // Help contexts do not follow the tab order: ventilation is the seventh caption and has
    // context 2, primary heating is the fifth and has 6.
    dialog->TabbedNotebook->setCurrentIndex(Dlg::VentilationPage);
    EXPECT_EQ(dialog->CurrentHelpContext(), 2);
    dialog->TabbedNotebook->setCurrentIndex(Dlg::PrimaryHeatingPage);
    EXPECT_EQ(dialog->CurrentHelpContext(), 6);
}

TEST(Sap2005WorksheetDialog, LastAndNextStopAtTheFirstAndLastPages) {
    const Sap2005Dialog dialog;
    dialog->TabbedNotebook->setCurrentIndex(Dlg::RenewablesPage);
    EXPECT_FALSE(dialog->NextBT->isEnabled());
    // The handler is called directly because click() on a disabled button does nothing; this way
    // its own stop at the last page is tested.
    dialog->NextBTClick();
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::RenewablesPage);
    dialog->TabbedNotebook->setCurrentIndex(Dlg::DimensionsPage);
    EXPECT_FALSE(dialog->LastBT->isEnabled());
    EXPECT_TRUE(dialog->NextBT->isEnabled());
    dialog->LastBTClick();
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::DimensionsPage);
    dialog->NextBTClick();
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::WallsRoofsFloorsPage);
}

TEST(Sap2005WorksheetDialog, JerseyHasSixHeatingGroups) {
    const Sap2005Dialog england;
    const Sap2005Dialog jersey(HouseIn(Countries::id_Jersey));
    EXPECT_EQ(england->PrimSpaceHeatingGroupCB->count(), 8);
    ASSERT_EQ(jersey->PrimSpaceHeatingGroupCB->count(), 6);
    EXPECT_EQ(jersey->PrimSpaceHeatingGroupCB->findText(HeatingGroupNames[6].toString()), -1);
    EXPECT_EQ(jersey->PrimSpaceHeatingGroupCB->findText(HeatingGroupNames[7].toString()), -1);
    EXPECT_EQ(jersey->SecondSpaceHeatingGroupCB->count(), 2);
}

TEST(Sap2005WorksheetDialog, SetEditElementOpensTheFirstWallOfThatUvalueOrNothing) {
    auto house = MakeTwoStoreyHouse();
    // The front and back walls get 0.35; the element list is in type order, front wall first.
    for (int i = 0; i < house->ElementCollection->count(); ++i) {
        TElement& element = *house->ElementCollection->object(i);
        if (element.GUID == QLatin1String(TwoStoreyHouse::FrontWallGuid) ||
            element.GUID == QLatin1String(TwoStoreyHouse::BackWallGuid))
            element.SetUvalue(0.35);
    }
    Sap2005Dialog dialog(std::move(house));
    const int front = dialog.positionOf(TwoStoreyHouse::FrontWallGuid);
    // The test expects the first match, so it must hold that the front wall comes before the back
    // wall, which has the same 0.35.
    ASSERT_LT(front, dialog.positionOf(TwoStoreyHouse::BackWallGuid));
    ScriptedModalRunner runner;
    QString described;
    runner.queue([&](QDialog& Editor) {
        described = static_cast<TEditOpaqueElementDlg&>(Editor).DescriptionMemo->toPlainText();
        return int(QDialog::Rejected);
    });
    // The runner and its answer are in place before the request and show(), as an editor opened by
    // either needs somebody to close it.
    dialog->SetEditElement(2, 0.35);
    dialog->show();
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("TEditOpaqueElementDlg")});
    EXPECT_EQ(described, dialog.elements().object(front)->Description);
    // The grid has two rows ahead of the elements, so the element at position 0 stands in row 2.
    EXPECT_EQ(dialog->RoofWallFloorSG->currentRow(), front + 2);
    // Cancelled in the editor: nothing changed, Cancel still offered.
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());

    // No wall of that U-value: nothing is opened.
    Sap2005Dialog none;
    ScriptedModalRunner quiet;
    // The dialog starts on the renewables page, so the walls page is chosen first; the check at
    // the end shows that a search without a match leaves it there.
    none->TabbedNotebook->setCurrentIndex(Dlg::WallsRoofsFloorsPage);
    none->SetEditElement(2, 0.35);
    none->show();
    EXPECT_TRUE(quiet.opened().isEmpty());
    EXPECT_EQ(none->TabbedNotebook->currentIndex(), Dlg::WallsRoofsFloorsPage);
}

TEST(Sap2005WorksheetDialog, ApplyStoresAndDisablesCancelThenOkChecksAndStoresAgain) {
    Sap2005Dialog dialog = ShownDialog();
    int displays = 0;
    bool quiet = false;
    // The callback notes the message flag while it runs, as the test could not tell afterwards
    // whether messages were suppressed during the update.
    dialog->SetUpdateDisplay([&] {
        ++displays;
        quiet = gCore.GlobalSuppressMessages;
    });
    std::vector<int> queried;
    // CloseQuery receives -1 from Apply and the dialog result from OK; returning true lets the
    // store go ahead.
    dialog->CloseQuery = [&](int Result) {
        queried.push_back(Result);
        return true;
    };
    // StoreyRows counts from 0, and its row 1 is bound to index 2 of zFloorAreaV98.
    TypeText(dialog->StoreyRows[1].area, QStringLiteral("50"));
    dialog->ApplyBTClick();
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], 50);
    EXPECT_TRUE(dialog.dwelling->NeedsRecalc);
    EXPECT_EQ(displays, 1);
    EXPECT_TRUE(quiet);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());

    TypeText(dialog->StoreyRows[1].area, QStringLiteral("51"));
    ClickWithMouse(dialog->OKBtn);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], 51);
    EXPECT_EQ(queried, (std::vector<int>{-1, QDialog::Accepted}));
}

TEST(Sap2005WorksheetDialog, ARefusingCloseQueryStoresNothing) {
    Sap2005Dialog dialog = ShownDialog();
    dialog->CloseQuery = [](int) { return false; };
    TypeText(dialog->StoreyRows[1].area, QStringLiteral("50"));
    dialog->ApplyBTClick();
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], TwoStoreyHouse::StoreyArea);
    // The refusing callback is removed first, so that it cannot hold back the closing of the
    // dialog.
    dialog->CloseQuery = nullptr;
    dialog->reject();
}

TEST(Sap2005WorksheetDialog, AnElementDeletedStaysDeletedAfterCancel) {
    Sap2005Dialog dialog = ShownDialog();
    dialog->RoofWallFloorSG->setCurrentCell(2, 0);
    TestUser().queueAnswer(MessageResult::Yes);
    dialog->DeleteElementBTClick();
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
    TypeText(dialog->StoreyRows[1].area, QStringLiteral("50"));
    dialog->reject();
    // reject() still drops the typed 50, but the deletion went straight into the element list and
    // stays.
    EXPECT_EQ(dialog.elements().count(), TwoStoreyHouse::ElementCount - 1);
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], TwoStoreyHouse::StoreyArea);
}

TEST(Sap2005WorksheetDialog, LoadingAndStoringGivesTheDwellingBack) {
    // The house is built twice, so the comparison has one that no dialog has touched.
    const auto original = HouseWithEveryPageFilled();
    Sap2005Dialog dialog(HouseWithEveryPageFilled());
    dialog->TransferValues(3); // any other mode does nothing
    EXPECT_EQ(dialog->StoreyRows[1].area->text(), QString());
    dialog->TransferValues(1);
    EXPECT_EQ(dialog->StoreyRows[1].area->text(), QStringLiteral("45.00"));
    // Cleared after the load, so the flag found set below must come from the store.
    dialog.dwelling->NeedsRecalc = false;
    dialog->TransferValues(2);
    EXPECT_TRUE(dialog.dwelling->NeedsRecalc);
    EXPECT_TRUE(InputsOf(*dialog.dwelling) == InputsOf(*original));
    // And through the dialog a person sees: shown, then OK.
    Sap2005Dialog shown = ShownDialog(HouseWithEveryPageFilled());
    shown->accept();
    EXPECT_TRUE(InputsOf(*shown.dwelling) == InputsOf(*original));
}

TEST(Sap2005WorksheetDialog, TheFiguresAfterAStoreAreThoseBefore) {
    auto house = MakeHeatedTwoStoreyHouse();
    // Both recalculations take the same arguments, and EXPECT_EQ compares doubles exactly, so even
    // a small rounding of an input that a figure depends on could show.
    house->RecalcV98(true, false, false);
    const double sap = house->getV98SAPvalue();
    const double dcer = house->getDCER();
    const double ei = house->getEIValue();
    Sap2005Dialog dialog(std::move(house));
    dialog->TransferValues(1);
    dialog->TransferValues(2);
    dialog.dwelling->RecalcV98(true, false, false);
    EXPECT_EQ(dialog.dwelling->getV98SAPvalue(), sap);
    EXPECT_EQ(dialog.dwelling->getDCER(), dcer);
    EXPECT_EQ(dialog.dwelling->getEIValue(), ei);
}
