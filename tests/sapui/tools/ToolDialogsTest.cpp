/*
 * Checks two tool forms by working their widgets directly and then reading the data they write.
 * The plumbing tests go from a chosen type to its room and unit text, and take a TPlumbingItem
 * through loadFrom and saveTo. The payback tests share a fixture dwelling that the dialog edits by
 * reference: a button click, an accepted modal run or saveTo carries the fields back. Callbacks
 * and a scripted modal runner stand in for the recalculation and the user.
 */
#include "sapui/tools/TPlumbingInstalationForm.h"
#include "sapui/tools/TSolarPanelPaybackDlg.h"

#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/water/PlumbingTypeRooms.h"
#include "sapmodel/water/TPlumbingItem.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(PlumbingForm, TheTypeSetsTheRoomAndTheUnitAndTheWcsKeepTheRoom) {
    TPlumbingInstalationForm form;
    ASSERT_EQ(form.PlumbingTypeCB->count(), 12);
    EXPECT_EQ(form.PlumbingTypeCB->itemText(9), QStringLiteral("10|Dishwasher"));
    form.PlumbingTypeCB->selectCode(QStringLiteral("10"));
    form.TypeRule();
    EXPECT_EQ(form.PlumbingRoomEC->text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(form.UoM_ST->text(), QStringLiteral("Litres/place setting"));
    // Type 2 has no room of its own (entry 2 of the table in the next test is empty), so TypeRule
    // must leave the Kitchen set by type 10 while it still changes the unit.
    form.PlumbingTypeCB->selectCode(QStringLiteral("2"));
    form.TypeRule();
    EXPECT_EQ(form.PlumbingRoomEC->text(), QStringLiteral("Kitchen"));
    EXPECT_EQ(form.UoM_ST->text(), QStringLiteral("Effective flushing volumne (litres)"));
    form.PlumbingTypeCB->selectCode(QStringLiteral("8"));
    form.TypeRule();
    EXPECT_EQ(form.PlumbingRoomEC->text(), QStringLiteral("Bathroom"));
}

TEST(PlumbingForm, TheRoomOfEveryType) {
    // The index is the numeric PlumbingTypes value: entries 0 to 3 are empty and give no room,
    // entry 4 gives Kitchen. A type added in the middle shifts this table and the loop limit of
    // 12.
    const char* rooms[] = {"",         "",         "",         "",         "Kitchen",
                           "Bathroom", "Bathroom", "Bathroom", "Bathroom", "Kitchen",
                           "Kitchen",  "Kitchen",  "Kitchen"};
    for (int type = 0; type <= 12; ++type)
        EXPECT_EQ(PlumbingTypeRoom(static_cast<PlumbingTypes>(type)),
                  QString::fromLatin1(rooms[type]))
            << type;
    EXPECT_EQ(PlumbingTypeRoom(static_cast<PlumbingTypes>(40)), QString());
}

TEST(PlumbingForm, AFittingGoesThroughTheFormUnchanged) {
    TPlumbingItem shower;
    shower.PlumbingType = PlumbingTypes::id_Shower_PlumbingType;
    shower.PlumbingMake = QStringLiteral("Aqua");
    shower.PlumbingModel = QStringLiteral("S8");
    // No type in the table above gives En-suite, so this text comes back only if loading does not
    // replace the stored room with the type's own.
    shower.PlumbingRoom = QStringLiteral("En-suite");
    shower.PlumbingRef = QStringLiteral("R1");
    shower.PlumbingDescription = QStringLiteral("Mixer shower");
    shower.PlumbingWaterUsage = 7.5;
    shower.PlumbingWaterQuatity = 2;
    TPlumbingInstalationForm form;
    form.loadFrom(shower);
    EXPECT_EQ(form.UoM_ST->text(), QStringLiteral("Flow rate (litres/min)"));
    TPlumbingItem stored;
    form.saveTo(stored);
    EXPECT_EQ(stored, shower);
    // A cleared form gives an undefined fitting.
    form.loadFrom(TPlumbingItem{});
    // The variable still holds the shower here, so the comparison also shows that saveTo
    // overwrites the old values with the cleared ones.
    form.saveTo(stored);
    EXPECT_EQ(stored, TPlumbingItem{});
}

namespace {

// GoogleTest builds a new fixture for each test, so changes to the dwelling do not carry over. The
// fixture owns the dwelling and outlives the dialogs declared in the test bodies, which refer to
// it.
class PaybackDialog : public ::testing::Test {
protected:
    PaybackDialog() : dwelling(MakeEmptyDwellingAtVersion(992)) {
        dwelling->PhotovoltaicsPeakkW = 2.5;
        dwelling->PVPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
        dwelling->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
        dwelling->PVOvershading = 3;
        dwelling->SetAR(RealValue::PaybackInstalledCost, 6500);
        dwelling->SetAI(IntValue::PaybackInterestMonthly, 1);
    }
    std::unique_ptr<TSAP_V99_Dwelling> dwelling;
};

} // namespace

TEST_F(PaybackDialog, ApplyStoresRecalculatesAndRefreshesThenCancelIsDisabled) {
    TSolarPanelPaybackDlg dialog(*dwelling);
    int recalculations = 0;
    int refreshes = 0;
    // Checks what must hold while the recalculation runs: it receives the fixture's own dwelling,
    // not a copy, and messages are suppressed. The flag must be down again once the click returns.
    dialog.Recalculate = [&](TSAP_V99_Dwelling& D) {
        EXPECT_EQ(&D, dwelling.get());
        EXPECT_TRUE(gCore.GlobalSuppressMessages);
        ++recalculations;
    };
    dialog.UpdateSolarPaybackDisplay = [&] { ++refreshes; };
    EXPECT_EQ(dialog.PhotovoltaicsPeakkWEC->text(), QStringLiteral("2.50"));
    EXPECT_EQ(dialog.r_InstalledCostEC->text(), QStringLiteral("6500.00"));
    dialog.PhotovoltaicsPeakkWEC->setText(QStringLiteral("3.2"));
    dialog.Button2->click();
    EXPECT_DOUBLE_EQ(dwelling->PhotovoltaicsPeakkW, 3.2);
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(dialog.CancelBtn->isEnabled());
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    // The values applied stay, however the dialog is then left.
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return QDialog::Rejected; });
    RunModal(dialog);
    EXPECT_DOUBLE_EQ(dwelling->PhotovoltaicsPeakkW, 3.2);
}

TEST_F(PaybackDialog, PitchZeroShowsNoneAndIsStoredAsZeroAndTheInterestPeriod) {
    TSolarPanelPaybackDlg dialog(*dwelling);
    // Qt returns -1 from checkedId when no button is checked, which is how an undefined pitch
    // appears. The direction ids used in this test are 0 for south and 4 for north.
    EXPECT_EQ(dialog.PVPitchRG->checkedId(), -1);
    EXPECT_EQ(dialog.PVDirectionRG->checkedId(), 0);
    EXPECT_EQ(dialog.PVOvershadingRG->checkedId(), 3);
    EXPECT_TRUE(dialog.MonthlyRB->isChecked());
    ScriptedModalRunner runner;
    runner.queue([&](QDialog&) {
        dialog.YearlyRB->setChecked(true);
        dialog.PVDirectionRG->button(4)->setChecked(true);
        return QDialog::Accepted;
    });
    ASSERT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(dwelling->PVPitch, SolarPannelPitchs::id_UndefinedSolarPannelPitch);
    EXPECT_EQ(dwelling->PVDirection, SolarTankDirections::id_NorthSolarTankDirection);
    EXPECT_EQ(dwelling->getAI(IntValue::PaybackInterestMonthly), 0);
    EXPECT_TRUE(dwelling->NeedsRecalc);
    // The direct calls complete the round trip: the stored 0 must check Yearly, then choosing
    // Monthly must store 1 again.
    dialog.loadFrom(*dwelling);
    EXPECT_TRUE(dialog.YearlyRB->isChecked());
    dialog.MonthlyRB->setChecked(true);
    dialog.saveTo(*dwelling);
    EXPECT_EQ(dwelling->getAI(IntValue::PaybackInterestMonthly), 1);
}

TEST_F(PaybackDialog, SetAsDefaultsKeepsTheTariffsButNotTheCostOrInterest) {
    TSolarPanelPaybackDlg dialog(*dwelling);
    dialog.r_FeedinTarrifEC->setText(QStringLiteral("12.5"));
    dialog.r_PercentGenerationExportedEC->setText(QStringLiteral("40"));
    dialog.r_PaybackEnergyFactor_SavedEC->setText(QStringLiteral("0.5"));
    // A counter-check: Button1 copies the three values above to gSap2012, while the dwelling must
    // still hold the fixture's 6500 afterwards.
    dialog.r_InstalledCostEC->setText(QStringLiteral("9999"));
    dialog.Button1->click();
    EXPECT_DOUBLE_EQ(gSap2012.Default_r_FeedinTarrif, 12.5);
    EXPECT_DOUBLE_EQ(gSap2012.Default_r_PercentGenerationExported, 40);
    EXPECT_DOUBLE_EQ(gSap2012.Default_r_EnergyFactorSaved, 0.5);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Defaults set.")});
    EXPECT_DOUBLE_EQ(dwelling->getAR(RealValue::PaybackInstalledCost), 6500); // not stored
}
