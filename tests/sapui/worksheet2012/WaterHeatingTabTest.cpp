/*
 * Checks which groups the water heating tab shows for each hot water source and what it then
 * stores. The layout rule is tested first on its own, and the tab is then held against that same
 * rule. The other tests prepare a house, hand it to the dialog, choose a source or work the
 * controls, and read the result through form.Stored(). Fields of the house must be set before it
 * is moved into the dialog, and Stored() must be called again after further input.
 */
#include "corewidgets/ControlHelpers.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"
#include "tests/sapui/worksheet2012/HeatingTabsFixtures.h"
#include "tests/support/UserEvents.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace heating_fixtures;
using worksheet_fixtures::ClosableHouse;

namespace {

// The values are the item positions in HotWaterSourceCB, so they must keep the order of that list.
// They run from 0 to 8 without a gap, which the loop over all sources relies on.
enum Source : int {
    kTank = 0,
    kInstant,
    kCombi,
    kCommunity,
    kMultiPoint,
    kThermalStore,
    kCPSU,
    kMicroCHP,
    kHotWaterOnlyCommunity,
};

// The three groups that describe a cylinder, combined as bits. Sources that show only some of them
// spell those out in the table.
constexpr unsigned kCylinder = TankVolumePart | LossFactorPart | InsulationPart;

// The person chooses the hot water source of that item.
void ChooseSource(TSAP_V99_EditWorksheetValuesDlg& Tab, int Item) {
    // The item is set first so that a handler finds it in place. setCurrentIndex never emits
    // activated, which Qt keeps for a choice made by the person, so the signal is sent by hand,
    // even when the item is already the current one.
    Tab.HotWaterSourceCB->setCurrentIndex(Item);
    emit Tab.HotWaterSourceCB->activated(Item);
}

} // namespace

// ---- What each source shows ----

TEST(Sap2012WaterHeatingLayout, EachSourceShowsItsGroups) {
    // One call of the layout rule with the result expected. In these cases the electric boilers
    // make a difference for a CPSU and the override for the heat pump.
    struct Case {
        int source;
        bool electricBoilers;
        bool overrideHeatPump;
        unsigned shown;
        bool solar;
        bool heaterFixed;
    };
    // The last case, -1, is a combo box with nothing selected: no groups are shown, solar is still
    // offered and the tank heaters stay free to choose.
    const Case cases[] = {
        {kTank, false, false, kCylinder | TankHeaterPart | HeatExchangerAreaPart, true, false},
        {kInstant, false, false, InstantFuelPart, false, false},
        {kCombi, false, false, kCylinder | CombiTypePart, true, false},
        {kCommunity, false, false, kCylinder | TankHeaterPart | CylinderInDwellingPart, true,
         false},
        {kMultiPoint, false, false,
         kCylinder | CylinderBoxesPart | InsulatedPrimaryPart | SeparateTimerPart, false, false},
        {kThermalStore, false, false,
         kCylinder | TankHeaterPart | CloseCoupledPart | ThermalStoreTypePart | AiringCupboardPart |
             InsulatedPrimaryPart,
         true, true},
        // A CPSU shows its volume only for electric boilers.
        {kCPSU, false, false,
         AiringCupboardPart | CPSUTemperaturePart | CPSUSizePart | InsulationPart | LossFactorPart |
             TankHeaterPart,
         true, true},
        {kCPSU, true, false,
         AiringCupboardPart | CPSUTemperaturePart | CPSUSizePart | InsulationPart | LossFactorPart |
             TankHeaterPart | TankVolumePart,
         true, true},
        // A heat pump shows its volume and insulation only when its database values are
        // overridden.
        {kMicroCHP, false, false, LossFactorPart | MicroCHPSummerImmersionPart | SeparateTimerPart,
         true, false},
        {kMicroCHP, false, true,
         LossFactorPart | MicroCHPSummerImmersionPart | SeparateTimerPart | TankVolumePart |
             InsulationPart,
         true, false},
        {kHotWaterOnlyCommunity, false, false,
         kCylinder | TankHeaterPart | CylinderInDwellingPart | HotWaterOnlyCommunityPart, true,
         false},
        {-1, false, false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << " electric "
                                        << c.electricBoilers << " override " << c.overrideHeatPump);
        const WaterHeatingLayout layout =
            WaterHeatingLayoutOf(c.source, c.electricBoilers, c.overrideHeatPump);
        // The whole mask is compared, so a group shown by mistake fails as well as a missing one.
        EXPECT_EQ(layout.shown, c.shown);
        EXPECT_EQ(layout.solar, c.solar);
        EXPECT_EQ(layout.tankHeaterFixed, c.heaterFixed);
    }
}

TEST(Sap2012WaterHeatingTab, EachSourceChosenShowsItsGroupsOnTheTab) {
    for (int source = kTank; source <= kHotWaterOnlyCommunity; ++source) {
        SCOPED_TRACE(source);
        // A new form for each source, so that texts and buttons left by the previous source cannot
        // affect the next.
        ShownDialog form(ClosableHouse());
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        ChooseSource(tab, source);
        // The house has neither electric boilers nor overridden database values, hence false for
        // both.
        const WaterHeatingLayout layout = WaterHeatingLayoutOf(source, false, false);
        const auto shown = [&](unsigned Part) { return (layout.shown & Part) != 0; };
        // The volume and insulation groups are not compared here because the layout alone does not
        // decide them: a community scheme includes both, yet the tab hides them while the cylinder
        // is not in the dwelling.
        EXPECT_EQ(ShownOnPage(tab.TankHeaterGB), shown(TankHeaterPart));
        EXPECT_EQ(ShownOnPage(tab.CombiBoilerTypeGB), shown(CombiTypePart));
        EXPECT_EQ(ShownOnPage(tab.FuelGB), shown(InstantFuelPart));
        EXPECT_EQ(ShownOnPage(tab.CPSUOpTempGB), shown(CPSUTemperaturePart));
        EXPECT_EQ(ShownOnPage(tab.CPSUCylSizeGB), shown(CPSUSizePart));
        EXPECT_EQ(ShownOnPage(tab.ThermalStoreTypeGB), shown(ThermalStoreTypePart));
        EXPECT_EQ(ShownOnPage(tab.CloseCoupledGB), shown(CloseCoupledPart));
        EXPECT_EQ(ShownOnPage(tab.CPSU_or_ThermalStoreInCupboardGB), shown(AiringCupboardPart));
        EXPECT_EQ(ShownOnPage(tab.HotWaterOnlyCommunityHeatingGB),
                  shown(HotWaterOnlyCommunityPart));
        EXPECT_EQ(ShownOnPage(tab.ComunityHeatHotWaterCylInHouseCB), shown(CylinderInDwellingPart));
        EXPECT_EQ(ShownOnPage(tab.MicroCHPHasSummerImmersionCB),
                  shown(MicroCHPSummerImmersionPart));
        EXPECT_EQ(ShownOnPage(tab.SolarDetailsRG), layout.solar);
        // A thermal store or CPSU is boiler fed, its heaters fixed; the others may be chosen.
        EXPECT_EQ(tab.BoilerFeedRB->isEnabled(), !layout.tankHeaterFixed);
        if (layout.tankHeaterFixed) {
            EXPECT_TRUE(tab.BoilerFeedRB->isChecked());
        }
        // Storage without a jacket for thermal stores and CPSUs.
        EXPECT_EQ(tab.JacketRB->isEnabled(), !shown(AiringCupboardPart));
        // The heat pump's exchanger area only when its database values are overridden.
        EXPECT_FALSE(ShownOnPage(tab.HeatExchangerAreaEC));
    }
}

TEST(Sap2012WaterHeatingTab, ACPSUShowsItsVolumeForElectricBoilersOnly) {
    for (const bool electric : {false, true}) {
        SCOPED_TRACE(electric);
        ShownDialog form(ClosableHouse());
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        // The boilers are chosen before the source, so that they are already known when choosing
        // the CPSU works out the layout.
        if (electric)
            Choose(tab.PrimSpaceHeatingSubGroupCB, QStringLiteral("Electric boilers"));
        ChooseSource(tab, kCPSU);
        EXPECT_EQ(ShownOnPage(tab.HotWaterTankVolGB), electric);
    }
}

// ---- Loading and storing ----

TEST(Sap2012WaterHeatingTab, TheHouseLoadsItsCylinder) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_EQ(tab.HotWaterSourceCB->currentText(), QStringLiteral("Hot water storage tank"));
    EXPECT_TRUE(tab.BoilerFeedRB->isChecked());
    EXPECT_EQ(tab.TankVolumeEC->text(), QStringLiteral("150.0"));
    EXPECT_TRUE(tab.FoamRB->isChecked());
    EXPECT_EQ(tab.TankInsulationThicknessEC->text(), QStringLiteral("50.00"));
    // No loss factor is declared, and the edit is blank rather than 0. The blank matters: a figure
    // here would hide the insulation group that is expected just below.
    EXPECT_EQ(tab.ManuDeclaredHotWaterTankLossFactorEC->text(), QString());
    EXPECT_TRUE(ShownOnPage(tab.TankInsulationGB));
    EXPECT_TRUE(ShownOnPage(tab.SeperateTimerForDHWCB));
    EXPECT_TRUE(ShownOnPage(tab.xInsulatedPrimaryCB));
    EXPECT_TRUE(tab.TotalWaterUseLessThan125CB->isChecked());
    // The CPSU size of a dwelling without a CPSU reads the tank volume, its button unchecked.
    EXPECT_EQ(tab.CPSUCylSizeOtherEC->text(), QStringLiteral("150.0"));
    EXPECT_FALSE(tab.CPSUCylSize270->isChecked());
}

TEST(Sap2012WaterHeatingTab, ALoadedCPSUKeepsItsTemperatureAndSizeInTheOtherEdits) {
    auto house = ClosableHouse();
    house->HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    house->CPSUOpTemp = 90;
    house->CPSUCylSize = 300;
    // The CPSU size and the tank volume hold the same figure, as they do after input on the tab,
    // where both edits change together.
    house->TankVolumeRealUserEntered = 300;
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // Loading fills the edits and leaves the buttons unchecked, even for 90 and 300, which have
    // buttons of their own. Storing must therefore take the figures from the edits, or an
    // untouched CPSU would lose them.
    EXPECT_EQ(tab.CPSUOpOtherTempEC->text(), QStringLiteral("90"));
    EXPECT_FALSE(tab.CPSUOpTemp90->isChecked());
    EXPECT_EQ(tab.CPSUCylSizeOtherEC->text(), QStringLiteral("300.0"));
    EXPECT_FALSE(tab.CPSUCylSize300->isChecked());
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.CPSUOpTemp, 90);
    EXPECT_EQ(stored.CPSUCylSize, 300);

    // The buttons write into the edits; editing the edits unchecks them.
    ClickWithMouse(tab.CPSUCylSize330);
    // One button fills both edits, with the plain figure 330 and not the 330.0 that loading would
    // show.
    EXPECT_EQ(tab.TankVolumeEC->text(), QStringLiteral("330"));
    EXPECT_EQ(tab.CPSUCylSizeOtherEC->text(), QStringLiteral("330"));
    EXPECT_TRUE(tab.CPSUCylSize330->isChecked());
    ClickWithMouse(tab.CPSUOpTemp95);
    EXPECT_EQ(tab.CPSUOpOtherTempEC->text(), QStringLiteral("95"));
    EXPECT_TRUE(tab.CPSUOpTemp95->isChecked());
    TypeText(tab.CPSUCylSizeOtherEC, QStringLiteral("280"));
    EXPECT_EQ(tab.TankVolumeEC->text(), QStringLiteral("280"));
    EXPECT_FALSE(tab.CPSUCylSize330->isChecked());
    // The letter does not reach the dwelling: 88 is stored below. Any typing here also unchecks
    // the 95 button, which no longer matches.
    TypeText(tab.CPSUOpOtherTempEC, QStringLiteral("88x"));
    EXPECT_FALSE(tab.CPSUOpTemp95->isChecked());
    const TSAP_V99_Dwelling& again = form.Stored();
    EXPECT_EQ(again.CPSUOpTemp, 88);
    EXPECT_EQ(again.CPSUCylSize, 280);
    EXPECT_EQ(again.TankVolumeRealUserEntered, 280);
}

// ---- Combination boilers ----

TEST(Sap2012WaterHeatingTab, AnInstantaneousCombinationBoilerHasNoTank) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    ChooseSource(tab, kCombi);
    // A storage combination boiler has a tank of its own, so the volume is asked for, with foam
    // selected and the jacket not available.
    ClickWithMouse(tab.StorageCombiPrimRB);
    EXPECT_TRUE(ShownOnPage(tab.HotWaterTankVolGB));
    EXPECT_TRUE(tab.FoamRB->isChecked());
    EXPECT_FALSE(tab.JacketRB->isEnabled());
    ClickWithMouse(tab.InstantCombiRB);
    EXPECT_FALSE(ShownOnPage(tab.HotWaterTankVolGB));
    EXPECT_FALSE(ShownOnPage(tab.TankInsulationGB));
    EXPECT_FALSE(ShownOnPage(tab.ManuDeclaredHotWaterTankLossFactorGB));
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.HotWaterSource, HotWaterSources::id_HotWaterCombiBoiler);
    EXPECT_EQ(stored.CombiBoilerType, CombiBoilerTypes::id_CombiBoilerTypeInstantCombi);
    // The house came with a volume of 150. Without a tank it is stored as 0, so the old figure
    // does not stay behind in the dwelling.
    EXPECT_EQ(stored.TankVolumeRealUserEntered, 0);
}

TEST(Sap2012WaterHeatingTab, TheDefaultEfficiencyForcesAnInstantaneousCombinationBoiler) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    ClickWithMouse(tab.UseDefaultSEDBUKRB);
    ASSERT_TRUE(tab.UseDefaultSEDBUKRB->isChecked());
    // A storage type is selected beforehand so that the instantaneous one expected below must come
    // from the rule and not from the starting state.
    tab.StorageCombiSecondRB->setChecked(true);
    ChooseSource(tab, kCombi);
    EXPECT_TRUE(tab.InstantCombiRB->isChecked());
    EXPECT_FALSE(tab.StorageCombiPrimRB->isEnabled());
    EXPECT_FALSE(tab.StorageCombiSecondRB->isEnabled());
    // With a declared efficiency the storage types may be chosen again.
    ClickWithMouse(tab.UseManuSEDBUKRB);
    // The item is already the current one; choosing it again serves to run the source's rules with
    // the declared efficiency in force.
    ChooseSource(tab, kCombi);
    EXPECT_TRUE(tab.StorageCombiSecondRB->isEnabled());
}

// ---- Community schemes ----

TEST(Sap2012WaterHeatingTab, ACommunitySchemeWithoutADwellingCylinderTakesTheDefaults) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    ChooseSource(tab, kCommunity);
    // The house's own cylinder of 150 is replaced by the default of 110 with 50 of foam. The texts
    // are plain because the choice writes them, while loading would show 110.0 and 50.00.
    EXPECT_EQ(tab.TankVolumeEC->text(), QStringLiteral("110"));
    EXPECT_TRUE(tab.FoamRB->isChecked());
    EXPECT_EQ(tab.TankInsulationThicknessEC->text(), QStringLiteral("50"));
    EXPECT_FALSE(ShownOnPage(tab.HotWaterTankVolGB));
    EXPECT_FALSE(ShownOnPage(tab.TankInsulationGB));
    EXPECT_TRUE(tab.CylinderStatCB->isChecked());
    EXPECT_FALSE(tab.CylinderStatCB->isEnabled());
    const TSAP_V99_Dwelling& stored = form.Stored();
    // The hidden groups are stored all the same: their defaults go into the dwelling, unlike the
    // volume of an instantaneous combination boiler, which becomes 0.
    EXPECT_EQ(stored.TankVolumeRealUserEntered, 110);
    EXPECT_EQ(stored.HotWaterTankInsulationType, Jackets::id_Foam);
    EXPECT_EQ(stored.HotWaterTankInsulationThickness, 50);
    EXPECT_TRUE(stored.zCylinderStat);
}

TEST(Sap2012WaterHeatingTab, HotWaterOnlyCommunityWithoutACylinderStoresNoLossFactorNorVolume) {
    auto house = ClosableHouse();
    // Declared beforehand, so that the 0 expected after storing shows the figure being left out
    // and not merely missing.
    house->ManuDeclaredHotWaterTankLossFactorUserEntered = 1.2;
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    ChooseSource(tab, kHotWaterOnlyCommunity);
    EXPECT_TRUE(ShownOnPage(tab.HotWaterOnlyCommunityHeatingGB));
    EXPECT_TRUE(ShownOnPage(tab.ManuDeclaredHotWaterTankLossFactorGB));
    // This source blanks the volume, where the other community source fills in 110.
    EXPECT_EQ(tab.TankVolumeEC->text(), QString());
    EXPECT_FALSE(ShownOnPage(tab.HotWaterTankVolGB));
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.HotWaterSource, HotWaterSources::id_HotWaterCommunityDHWOnly);
    EXPECT_EQ(stored.ManuDeclaredHotWaterTankLossFactorUserEntered, 0);
    EXPECT_EQ(stored.TankVolumeRealUserEntered, 0);

    // With the cylinder in the dwelling its volume and loss are entered.
    ClickWithMouse(tab.ComunityHeatHotWaterCylInHouseCB);
    EXPECT_TRUE(ShownOnPage(tab.HotWaterTankVolGB));
    TypeText(tab.TankVolumeEC, QStringLiteral("120"));
    const TSAP_V99_Dwelling& inHouse = form.Stored();
    EXPECT_EQ(inHouse.TankVolumeRealUserEntered, 120);
    // The loss factor is not typed again. It stayed in its edit while 0 was being stored, and
    // counts once more now that the cylinder is in the dwelling.
    EXPECT_DOUBLE_EQ(inHouse.ManuDeclaredHotWaterTankLossFactorUserEntered, 1.2);
}

// ---- The cylinder's boxes ----

TEST(Sap2012WaterHeatingTab, ALossFactorTypedInHidesTheInsulationGroup) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    TypeText(tab.ManuDeclaredHotWaterTankLossFactorEC, QStringLiteral("1.45"));
    EXPECT_FALSE(ShownOnPage(tab.TankInsulationGB));
    EXPECT_DOUBLE_EQ(form.Stored().ManuDeclaredHotWaterTankLossFactorUserEntered, 1.45);
    // A single space counts as no entry, so the insulation group comes back.
    TypeText(tab.ManuDeclaredHotWaterTankLossFactorEC, QStringLiteral(" "));
    EXPECT_TRUE(ShownOnPage(tab.TankInsulationGB));
}

TEST(Sap2012WaterHeatingTab, AHiddenCylinderInHeatedSpaceBoxStoresTrue) {
    auto house = ClosableHouse();
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // While the box is visible its own state is stored. This false is the baseline for the true
    // expected below, where the box is hidden and still unchecked by the test.
    tab.CylinderInHeatedSpaceCB->setChecked(false);
    EXPECT_FALSE(form.Stored().CylinderInHeatedSpace);
    ChooseSource(tab, kCombi);
    EXPECT_FALSE(ShownOnPage(tab.CylinderInHeatedSpaceCB));
    EXPECT_TRUE(form.Stored().CylinderInHeatedSpace);
}

TEST(Sap2012WaterHeatingTab, TheLowWaterUseOptionIsNeverStoredInScotlandOrNorthernIreland) {
    struct Case {
        Countries country;
        bool offered;
    };
    for (const Case& c : {Case{Countries::id_England, true}, Case{Countries::id_Scotland, false},
                          Case{Countries::id_NortherIreland, false}}) {
        SCOPED_TRACE(static_cast<int>(c.country));
        auto house = ClosableHouse();
        house->Country = c.country;
        ShownDialog form(std::move(house));
        EXPECT_EQ(ShownOnPage(form->TotalWaterUseLessThan125CB), c.offered);
        // The house comes with the option ticked. Where the box is not offered, the stored value
        // must still turn false instead of carrying the tick over unseen.
        EXPECT_EQ(form.Stored().getAB(BoolValue::LowWaterUse), c.offered);
    }
}

// ---- Solar water heating ----

TEST(Sap2012WaterHeatingTab, EachCollectorTypeWritesItsDefaultFigures) {
    struct Case {
        // The id of the collector's button in SolarCollectorTypeRG. Id 2 is stored as the unglazed
        // type.
        int type;
        const char* zeroLoss;
        const char* lossCoefficient;
        const char* secondOrder;
    };
    const Case cases[] = {
        {0, "0.60", "3.00", "0.00807"},
        {1, "0.75", "6.00", "0.01610"},
        {2, "0.90", "20.00", "0.05380"},
    };
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClickWithMouse(tab.SolarCollectorTypeRG->button(c.type));
        EXPECT_EQ(tab.SolarZeroLossEffEC->text(), QLatin1String(c.zeroLoss));
        EXPECT_EQ(tab.SolarCollectorHeatLossCoefEC->text(), QLatin1String(c.lossCoefficient));
        EXPECT_EQ(tab.SecondOrderSolarCollectorHeatLossCoefEC->text(),
                  QLatin1String(c.secondOrder));
    }
    TypeText(tab.SolarPanelAreaEC, QStringLiteral("3.5"));
    // The loop ended on type 2, so its figures are the ones stored: 0.9, 20 and 0.0538.
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.SolarCollectorType, SolarCollectorTypes::id_UnglazedCollectorType);
    EXPECT_DOUBLE_EQ(stored.SolarZeroLossEff, 0.9);
    EXPECT_DOUBLE_EQ(stored.SolarCollectorHeatLossCoef, 20);
    EXPECT_DOUBLE_EQ(stored.getAR(RealValue::SolarSecondOrderLossCoefficient), 0.0538);
    EXPECT_DOUBLE_EQ(stored.SolarPannelArea, 3.5);
    // A source without solar water heating stores no collector area.
    ChooseSource(tab, kInstant);
    EXPECT_EQ(form.Stored().SolarPannelArea, 0);
}
