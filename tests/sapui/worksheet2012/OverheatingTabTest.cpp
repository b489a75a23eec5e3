/*
 * Checks how the worksheet dialog arrives at the air change rate and how it handles the air
 * conditioning inputs, on loading and on storing. Building form and window opening together give a
 * rate, unless the person has chosen to enter one. Values are put into the dwelling before
 * ShownDialog opens on it, the controls are then worked as a person would, and Stored() transfers
 * them back for comparison. The tests also cover inputs that are hidden at the time of storing.
 */
#include "corewidgets/ControlHelpers.h"
#include "tests/sapui/worksheet2012/HeatingTabsFixtures.h"
#include "tests/support/UserEvents.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace heating_fixtures;
using worksheet_fixtures::ClosableHouse;

namespace {

// setCurrentIndex alone does not emit activated, which Qt sends only for a person's choice, so it
// is emitted here to run the rule tied to it. Choosing by position also allows -1, no item.
void ChooseItem(QComboBox* List, int Item) {
    List->setCurrentIndex(Item);
    emit List->activated(Item);
}

} // namespace

TEST(Sap2012OverheatingTab, TheBuildingFormAndWindowOpeningGiveTheAirChangeRate) {
    struct Case {
        int form;    // single storey x2, two storey x2; cross ventilation possible, not possible
        int opening; // trickle vents, slightly open, fully open, open half the time
        const char* rate;
    };
    // Windows open half the time give half the rate of fully open ones: 6.0 and 3.0 for form 0,
    // 5.0 and 2.5 for form 3.
    const Case cases[] = {
        {0, 0, "0.1"},
        {0, 1, "0.8"},
        {0, 2, "6.0"},
        {0, 3, "3.0"},
        {1, 1, "0.5"},
        {1, 3, "2.0"},
        {2, 0, "0.2"},
        {2, 2, "8.0"},
        {3, 1, "0.6"},
        {3, 2, "5.0"},
        // Two storey, cross ventilation not possible, windows open half the time.
        {3, 3, "2.5"},
        // A building form before a window opening.
        {2, -1, "-1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.opening);
        // A new dialog on an empty dwelling for each case, so no rate or choice carries over.
        ShownDialog form(MakeEmptyDwellingAtVersion(992));
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        // The window opening is chosen first, so the rate checked is the one worked out after the
        // building form. For {2, -1} no opening is chosen, and the rate stays at -1.0.
        ChooseItem(tab.WindowOpeningCB, c.opening);
        ChooseItem(tab.BuildingFormCB, c.form);
        EXPECT_EQ(tab.EnterAirChangeValueEC->text(), QLatin1String(c.rate));
        const TSAP_V99_Dwelling& stored = form.Stored();
        EXPECT_EQ(stored.OverheatingBuildingForm, c.form);
        EXPECT_EQ(stored.OverheatingWindowOpening, c.opening);
        // The expected text is turned into a number, so one table entry serves for both the field
        // and the stored value.
        EXPECT_DOUBLE_EQ(stored.OverheatingEnterAirChangeValue, QString(c.rate).toDouble());
    }
}

TEST(Sap2012OverheatingTab, AnEnteredRateIsKeptWhileTheListsAreHidden) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_EQ(tab.BuildingRegionST->text(),
              QStringLiteral("Location in country : South East England"));
    // One click ticks the box, which opens the rate field for typing and hides the two lists.
    ClickWithMouse(tab.EnterAirChangeValueCB);
    EXPECT_TRUE(tab.EnterAirChangeValueEC->isEnabled());
    EXPECT_FALSE(ShownOnPage(tab.BuildingAndWindowGB));
    TypeText(tab.EnterAirChangeValueEC, QStringLiteral("1.7"));
    // Form 0 with opening 2 would give 6.0 by the table above, so 1.7 still standing shows that
    // the lists no longer write the rate.
    ChooseItem(tab.BuildingFormCB, 0);
    ChooseItem(tab.WindowOpeningCB, 2);
    EXPECT_EQ(tab.EnterAirChangeValueEC->text(), QStringLiteral("1.7"));
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_TRUE(stored.OverheatingEnterAirChangeUserDefined);
    EXPECT_DOUBLE_EQ(stored.OverheatingEnterAirChangeValue, 1.7);
}

TEST(Sap2012OverheatingTab, HiddenAirConditioningInputsKeepAndStoreTheirValues) {
    auto house = ClosableHouse();
    // Every input gets a value before the dialog opens, so that a loss on the way through the
    // controls would be seen.
    house->DwellingHasFixedAirConditioning = true;
    house->SetAR(RealValue::CooledFraction, 0.35);
    house->SetAI(IntValue::CoolingEnergyLabelClass, 3);
    house->SetAI(IntValue::CoolingSystemType, 2);
    house->SetAI(IntValue::CoolingCompressorControl, 1);
    house->SetAB(BoolValue::UserDefinedEER, true);
    house->SetAR(RealValue::CoolingEER, 3.2);
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_TRUE(ShownOnPage(tab.CoolingGB));
    EXPECT_EQ(tab.CooledFractionEC->text(), QStringLiteral("0.3500"));
    // The label class is stored as a number and shown as a letter: 3 is C.
    EXPECT_EQ(tab.Cooling_System_ClassCB->currentText(), QStringLiteral("C"));
    EXPECT_TRUE(tab.PackagedCoolingSystem_XML_2_CB->isChecked());
    EXPECT_TRUE(tab.CoolingSystemControl_OnOff_XML_1_CB->isChecked());
    // The box was ticked on loading, so this click clears it and hides the group.
    ClickWithMouse(tab.DwellingHasFixedAirConditioningCB);
    EXPECT_FALSE(ShownOnPage(tab.CoolingGB));
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_FALSE(stored.DwellingHasFixedAirConditioning);
    // Hiding the group must not empty it: its controls are still read on storing, so ticking the
    // box again later finds the same figures.
    EXPECT_DOUBLE_EQ(stored.getAR(RealValue::CooledFraction), 0.35);
    EXPECT_EQ(stored.getAI(IntValue::CoolingEnergyLabelClass), 3);
    EXPECT_EQ(stored.getAI(IntValue::CoolingSystemType), 2);
    EXPECT_EQ(stored.getAI(IntValue::CoolingCompressorControl), 1);
    EXPECT_TRUE(stored.getAB(BoolValue::UserDefinedEER));
    EXPECT_DOUBLE_EQ(stored.getAR(RealValue::CoolingEER), 3.2);
}

TEST(Sap2012OverheatingTab, AStoredSystemTypeThreeLoadsWithNoButtonAndStoresZero) {
    auto house = ClosableHouse();
    house->DwellingHasFixedAirConditioning = true;
    // The two buttons checked below are the choices for the system type, and 3 belongs to neither
    // of them.
    house->SetAI(IntValue::CoolingSystemType, 3);
    ShownDialog form(std::move(house));
    EXPECT_FALSE(form->SplitOrMultiSplitCoolingSystem_XML_1_CB->isChecked());
    EXPECT_FALSE(form->PackagedCoolingSystem_XML_2_CB->isChecked());
    // With no button checked the transfer writes 0, so the 3 does not survive loading and storing.
    EXPECT_EQ(form.Stored().getAI(IntValue::CoolingSystemType), 0);
}
