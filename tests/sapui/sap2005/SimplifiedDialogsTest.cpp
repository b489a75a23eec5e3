/*
 * These tests cover the short-fall form and the Scottish simplified dialog, from the item lists
 * they offer to the values they store. The short-fall tests load and save the form without opening
 * it, or change a control and look at the lists that follow from it. The Scottish tests start from
 * a fixture house loaded into the dialog and check the linked area and fraction fields. Where
 * closing matters, a scripted runner supplies the results and TestUser records the messages.
 */
#include "sapui/sap2005/TScotishSimplifiedApproachDlg.h"
#include "sapui/sap2005/TShortFallWizard_1.h"

#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/SimplifiedDialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "tests/sapui/sap2005/SimplifiedDialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Every primary and secondary heating item is a heading or names a fuel kind that the short-fall
// set-up knows, and a primary item names a group and a hot water kind.
TEST(ShortFallLists, ItemsHaveTheFieldsTheSetUpReads) {
    const QStringList kinds = {"Gas (mains)", "Heating oil", "Bulk LPG", "Solid", "Electric"};
    for (const QString& item : ShortFallPrimaryHeatingItems()) {
        // An item is split at its bars. "Condensing combination boiler|Gas (mains)|1|2" gives four
        // fields, with the fuel kind at index 1 and the group at index 2. A heading has no bar, so
        // it gives one field and is skipped.
        const QStringList fields = item.split('|');
        if (fields.size() == 1)
            continue;
        // Ends the test on a wrong count, because the lines below index into the fields.
        ASSERT_EQ(fields.size(), 4) << item.toStdString();
        EXPECT_TRUE(kinds.contains(fields[1])) << item.toStdString();
        EXPECT_TRUE(QStringList({"1", "2", "4"}).contains(fields[2])) << item.toStdString();
        EXPECT_FALSE(ShortFallPrimaryFuels(item).isEmpty());
        EXPECT_FALSE(ShortFallHotWaterSources(item).isEmpty());
    }
    const QStringList& secondary = ShortFallSecondaryHeatingItems();
    // The two constants are positions in the list. Tying each to its text makes the test fail when
    // an item is inserted before it and the constant is not moved.
    EXPECT_EQ(secondary[ShortFallGasPointSecondaryItem],
              QStringLiteral("Decorative fuel effect gas fire, open to chimney|Gas (mains)"));
    EXPECT_EQ(secondary[ShortFallOpenFireSecondaryItem],
              QStringLiteral("Open fire in grate|Solid"));
    EXPECT_EQ(ShortFallSecondaryFuels(secondary[ShortFallOpenFireSecondaryItem])[4],
              QStringLiteral("Wood pellets (bulk supply in bags)"));
}

} // namespace

TEST(ShortFallForm, ADwellingGoesThroughTheFormUnchanged) {
    auto d = simplified_fixtures::ShortFallHouse();
    TShortFallWizard_1 form;
    form.DwellingToShortFallForm(*d);
    EXPECT_EQ(form.GroundFloorArea1EC->text(), QStringLiteral("45.00"));
    EXPECT_EQ(form.NumberOfStoriesEC->text(), QStringLiteral("2"));
    // The form is never shown, so isVisible would be false whatever its state. isHidden tells
    // whether the group itself has been hidden.
    EXPECT_FALSE(form.HeatEmmiterRG->isHidden());
    EXPECT_TRUE(form.UnderfloorConcreteRB->isChecked());
    EXPECT_EQ(form.HotWaterSourceCB->currentText(), QStringLiteral("Combination boiler"));
    EXPECT_EQ(form.SecondaryFuelCB->currentText(), QStringLiteral("Wood logs"));
    // The target is an empty dwelling and not the source, so the values found in it must have come
    // through the form.
    auto stored = MakeEmptyDwellingAtVersion(992);
    form.ShortFallFormToDwelling(*stored);
    EXPECT_EQ(stored->SortFall_PrimaryHeating, d->SortFall_PrimaryHeating);
    EXPECT_EQ(stored->SortFall_SecondaryHeating, d->SortFall_SecondaryHeating);
    EXPECT_EQ(stored->SortFall_PrimaryFuelCB, d->SortFall_PrimaryFuelCB);
    EXPECT_EQ(stored->SortFall_HotWaterSourceCB, d->SortFall_HotWaterSourceCB);
    EXPECT_EQ(stored->SortFall_SecondaryFuelCB, d->SortFall_SecondaryFuelCB);
    EXPECT_EQ(stored->SortFall_WetHeatingEmitter, d->SortFall_WetHeatingEmitter);
    EXPECT_EQ(stored->SortFall_PressTest, d->SortFall_PressTest);
    EXPECT_EQ(stored->SortFall_SEDBUKClassification, d->SortFall_SEDBUKClassification);
    EXPECT_DOUBLE_EQ(stored->SortFall_GrossWallArea1, 88.4);
    EXPECT_DOUBLE_EQ(stored->SortFall_WindowArea, 18.5);
    EXPECT_EQ(stored->SortFall_NumberOfStories, 2);
    EXPECT_TRUE(stored->SortFall_SmokelessArea);
}

TEST(ShortFallForm, FuelListsFollowThePrimaryHeatingAndAHeadingIsNoChoice) {
    TShortFallWizard_1 form;
    // The heating is picked by the text before its first bar. FillShortFallFuelLists then rebuilds
    // the fuel and hot water lists for it.
    form.PrimaryHeatingCB->selectCode(QStringLiteral("Wood chip/pellet boiler"));
    form.FillShortFallFuelLists();
    EXPECT_EQ(form.PrimaryFuelCB->count(), 7);
    // With seven fuels on offer none is chosen in advance; the user has to pick one.
    EXPECT_EQ(form.PrimaryFuelCB->currentIndex(), -1);
    EXPECT_EQ(form.PrimaryFuelCB->itemText(4),
              QStringLiteral("Wood pellets (bulk supply in bags, for main heating)"));
    EXPECT_EQ(form.HotWaterSourceCB->count(), 3);
    form.PrimaryHeatingCB->selectCode(QStringLiteral("Panel, convector or radiant heaters"));
    form.FillShortFallFuelLists();
    // These heaters have no use for the emitter choice, so the group disappears, and both lists
    // are replaced by shorter ones.
    EXPECT_TRUE(form.HeatEmmiterRG->isHidden());
    EXPECT_EQ(form.PrimaryFuelCB->count(), 4);
    EXPECT_EQ(form.HotWaterSourceCB->count(), 2);
    form.PrimaryHeatingCB->selectCode(QStringLiteral("Condensing oil combination boiler"));
    form.FillShortFallFuelLists();
    // Here both lists come back with an entry already chosen, unlike the wood fuels above.
    EXPECT_EQ(form.PrimaryFuelCB->currentText(), QStringLiteral("Heating oil"));
    EXPECT_EQ(form.HotWaterSourceCB->currentText(), QStringLiteral("Combination boiler"));
    // A heading cannot stay selected: the refill sets the choice back to -1 and leaves the fuel
    // list empty.
    form.PrimaryHeatingCB->setCurrentIndex(0); // a heading
    form.FillShortFallFuelLists();
    EXPECT_EQ(form.PrimaryHeatingCB->currentIndex(), -1);
    EXPECT_EQ(form.PrimaryFuelCB->count(), 0);
}

TEST(ShortFallForm, AnOpenChimneyWithoutAHeaterChoosesTheSecondaryHeating) {
    TShortFallWizard_1 form;
    // From here on only the check boxes are changed, and their signals do the rest. Without a gas
    // point the open fire is chosen, and the secondary heating list is locked on it.
    form.OpenChimnyButNoHeaterCB->setChecked(true);
    EXPECT_FALSE(form.GasPointByHarthCB->isHidden());
    EXPECT_EQ(form.SecondaryHeatingCB->currentText(), QStringLiteral("Open fire in grate|Solid"));
    EXPECT_EQ(form.SecondaryFuelCB->currentText(),
              QStringLiteral("Dual fuel appliance (anthracite & wood)"));
    EXPECT_FALSE(form.SecondaryHeatingCB->isEnabled());
    // The heating stays the open fire; only its fuel moves to a smokeless one.
    form.SmokelessAreaCB->setChecked(true);
    EXPECT_EQ(form.SecondaryFuelCB->currentText(), QStringLiteral("Manufactured smokeless fuel"));
    // The gas point takes over from the smokeless choice, which is hidden and also unticked so
    // that no hidden tick remains.
    form.GasPointByHarthCB->setChecked(true);
    EXPECT_TRUE(form.SmokelessAreaCB->isHidden());
    EXPECT_FALSE(form.SmokelessAreaCB->isChecked());
    EXPECT_EQ(form.SecondaryHeatingCB->currentText(),
              QStringLiteral("Decorative fuel effect gas fire, open to chimney|Gas (mains)"));
    // The gas list has one fuel, which stays chosen.
    EXPECT_EQ(form.SecondaryFuelCB->currentText(), QStringLiteral("Gas (mains)"));
    // Unticking the first box clears the gas point in the same way and unlocks both lists.
    form.OpenChimnyButNoHeaterCB->setChecked(false);
    EXPECT_TRUE(form.GasPointByHarthCB->isHidden());
    EXPECT_FALSE(form.GasPointByHarthCB->isChecked());
    EXPECT_TRUE(form.SecondaryHeatingCB->isEnabled());
    EXPECT_TRUE(form.SecondaryFuelCB->isEnabled());
}

namespace {

// The dialog on the Scottish house.
struct ScottishDialog {
    // Members are initialised in this order and before the constructor body, so the dwelling
    // exists when the dialog loads from it. Keeping both together lets a test save back into the
    // same dwelling.
    std::unique_ptr<TSAP_V99_Dwelling> dwelling = simplified_fixtures::ScottishHouse();
    TScotishSimplifiedApproachDlg dialog;
    ScottishDialog() { dialog.loadFrom(*dwelling); }
};

} // namespace

TEST(ScottishSimplifiedDialog, TotalsFractionsAndLivingArea) {
    ScottishDialog s;
    auto& d = s.dialog;
    EXPECT_EQ(d.TotalFloorAreaST->text(), QStringLiteral("100.00"));
    EXPECT_EQ(d.LivingAreaFractionEC->text(), QStringLiteral("0.25"));
    // Edit fields count from 0 and the dwelling's arrays from 1, so field 1 is the storey kept at
    // index 2, as the saved height below confirms.
    d.FloorHeightEC[1]->setText(QStringLiteral("3.1")); // heights do not count
    EXPECT_EQ(d.TotalFloorAreaST->text(), QStringLiteral("100.00"));
    // Area and fraction rewrite each other through the total of 100: a fraction of 0.3 gives
    // 30.00, and an area of 40 then gives 0.40.
    d.LivingAreaFractionEC->setText(QStringLiteral("0.3"));
    EXPECT_EQ(d.LivingAreaEC->text(), QStringLiteral("30.00"));
    d.LivingAreaEC->setText(QStringLiteral("40"));
    EXPECT_EQ(d.LivingAreaFractionEC->text(), QStringLiteral("0.40"));
    // The first storey is not one of the two in use, so the sum is 0 + 50 + 50 and the total stays
    // at 100.00.
    d.FloorAreaEC[0]->setText(QStringLiteral("abc")); // not a number counts as 0
    EXPECT_EQ(d.TotalFloorAreaST->text(), QStringLiteral("100.00"));
    d.saveTo(*s.dwelling);
    EXPECT_DOUBLE_EQ(s.dwelling->LivingArea, 40);
    EXPECT_DOUBLE_EQ(s.dwelling->zRoomHeightV98[2], 3.1);
    EXPECT_EQ(s.dwelling->ScotishSimplifiedMainFuel, 1);
}

TEST(ScottishSimplifiedDialog, LoadingKeepsALivingAreaThatIsNoRoundFraction) {
    ScottishDialog s;
    // The house is changed after the first load, hence the second one. If loading worked the area
    // out again from the rounded fraction, it would show 0.28 * 90 = 25.20 and not 25.00.
    s.dwelling->zFloorAreaV98[5] = 40; // total 90: 25 / 90 shows as 0.28
    s.dialog.loadFrom(*s.dwelling);
    EXPECT_EQ(s.dialog.LivingAreaFractionEC->text(), QStringLiteral("0.28"));
    EXPECT_EQ(s.dialog.LivingAreaEC->text(), QStringLiteral("25.00"));
}

TEST(ScottishSimplifiedDialog, TheSixChecksInOrder) {
    struct Case {
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*change)(TScotishSimplifiedApproachDlg&);
        const char* text; // nullptr: closes
    };
    // Each case starts from a valid house and changes one thing. The limits of the fraction are
    // covered on both sides: 1 is accepted, while 0 and 1.01 are refused.
    const Case cases[] = {
        {[](auto&) {}, nullptr},
        {[](auto& d) { d.LivingAreaFractionEC->setText("1"); }, nullptr},
        {[](auto& d) { d.MainFuelCB->setCurrentIndex(-1); }, "Select a main fuel."},
        {[](auto& d) { d.ExposedWallAreaEC->setText("0"); },
         "The wall area must be greater than zero."},
        {[](auto& d) { d.ExposedRoofAreaEC->setText(""); },
         "The roof area must be greater than zero."},
        {[](auto& d) { d.LivingAreaFractionEC->setText("0"); },
         "The living area fraction must be between 0 and 1."},
        {[](auto& d) { d.LivingAreaFractionEC->setText("1.01"); },
         "The living area fraction must be between 0 and 1."},
        {[](auto& d) {
             // Both storeys in use are emptied, which makes the total 0. The fraction is typed
             // last, so it is in range whatever the emptied areas did to it, and only the floor
             // area is left to complain about.
             d.FloorAreaEC[1]->setText("0");
             d.FloorAreaEC[4]->setText("0");
             d.LivingAreaFractionEC->setText("0.5");
         },
         "The floor area must be greater than zero."},
    };
    for (const Case& c : cases) {
        // A new dialog and a cleared message list keep one case from affecting the next.
        ScottishDialog s;
        TestUser().clear();
        ScriptedModalRunner runner;
        // The change is made inside the run, after the dialog has opened and just before OK.
        runner.queue([&](QDialog&) {
            c.change(s.dialog);
            return QDialog::Accepted;
        });
        const int result = RunModal(s.dialog);
        if (!c.text) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_TRUE(TestUser().messageTexts().isEmpty());
            continue;
        }
        EXPECT_EQ(result, QDialog::Rejected) << c.text; // kept open, then no answer left
        EXPECT_EQ(TestUser().messageTexts(), QStringList{QString::fromUtf8(c.text)});
    }
}

TEST(ScottishSimplifiedDialog, ConvertToFullApproachAsksFirst) {
    ScottishDialog s;
    ScriptedModalRunner runner;
    // The result is queued twice because answering No keeps the dialog open. The second attempt
    // meets Yes and closes with the same result.
    runner.queue([&](QDialog&) { return TScotishSimplifiedApproachDlg::ConvertToFullApproach; });
    runner.queue([&](QDialog&) { return TScotishSimplifiedApproachDlg::ConvertToFullApproach; });
    TestUser().queueAnswer(MessageResult::No);
    TestUser().queueAnswer(MessageResult::Yes);
    EXPECT_EQ(RunModal(s.dialog), TScotishSimplifiedApproachDlg::ConvertToFullApproach);
    EXPECT_EQ(runner.refusedCloses(), 1);
    // The extra parentheses keep the macro from taking the comma inside the braces as a separator
    // between its arguments.
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{ConvertToFullApproachQuestion(), ConvertToFullApproachQuestion()}));
    // The comparison above would pass with any wording, since both sides call the same function.
    // This one fixes the text itself.
    EXPECT_EQ(ConvertToFullApproachQuestion(),
              QStringLiteral("If you convert to the \"Full Approach\", you will not be able to "
                             "convert this dwelling back to the \"Simplified Approach\". Are you "
                             "sure you want to continue?"));
}
