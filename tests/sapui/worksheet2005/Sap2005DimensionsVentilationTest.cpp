/*
 * Works the SAP 2005 worksheet dialog as a user would, by typing and clicking, and checks what the
 * dimensions and ventilation pages show and what reaches the dwelling. A test takes the standard
 * house or prepares one and hands it to the fixture, which owns it from then on. Where storage
 * matters, accept() writes the values back and the result is read through dialog.dwelling.
 */
#include "corewidgets/ControlHelpers.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "tests/sapui/worksheet2005/Sap2005DialogFixtures.h"
#include "tests/support/UserEvents.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace sap2005_dialog_fixtures;

// ---- Dimensions ----

TEST(Sap2005DimensionsPage, VolumesTotalsAndStoreysFollowTheRows) {
    Sap2005Dialog dialog = ShownDialog();
    // The house comes with dimensions of its own, so the rows are emptied first; otherwise they
    // would count in the totals below.
    for (const auto& row : dialog->StoreyRows) {
        TypeText(row.area, QString());
        TypeText(row.height, QString());
    }
    for (const int row : {1, 4}) { // ground floor (1) and first floor
        TypeText(dialog->StoreyRows[static_cast<std::size_t>(row)].area, QStringLiteral("50"));
        TypeText(dialog->StoreyRows[static_cast<std::size_t>(row)].height, QStringLiteral("2.4"));
    }
    // Each filled row gives 50 x 2.4 = 120, so the totals are 100 for area and 240 for volume. An
    // emptied row shows 0.00 and does not count as a storey.
    EXPECT_EQ(dialog->StoreyRows[1].volume->text(), QStringLiteral("120.00"));
    EXPECT_EQ(dialog->StoreyRows[4].volume->text(), QStringLiteral("120.00"));
    EXPECT_EQ(dialog->StoreyRows[0].volume->text(), QStringLiteral("0.00"));
    EXPECT_EQ(dialog->TotalFloorAreaST->text(), QStringLiteral("100.00"));
    EXPECT_EQ(dialog->TotalVolumeST->text(), QStringLiteral("240.00"));
    EXPECT_EQ(dialog->NumberOfStoreysEC->text(), QStringLiteral("2"));
}

TEST(Sap2005DimensionsPage, TheLivingAreaKeepsItsTwoDecimalFractionWhenAFloorChanges) {
    // 25 / 83 = 0.3012, shown as 0.30. A total floor area of zero gives 0.00 and not a division by
    // zero.
    EXPECT_EQ(LivingAreaFractionText2005(25, 83), QStringLiteral("0.30"));
    EXPECT_EQ(LivingAreaFractionText2005(25, 0), QStringLiteral("0.00"));
    Sap2005Dialog dialog = ShownDialog();
    // 45 + 38 = 83 m2.
    TypeText(dialog->StoreyRows[4].area, QStringLiteral("38"));
    TypeText(dialog->LivingAreaEC, QStringLiteral("25"));
    EXPECT_EQ(dialog->TotalFloorAreaST->text(), QStringLiteral("83.00"));
    EXPECT_EQ(dialog->LivingAreaFractionEC->text(), QStringLiteral("0.30"));
    // The height leaves the floor area at 83, yet the edit still recomputes the living area from
    // the rounded fraction: 0.30 x 83 = 24.90 replaces the typed 25.
    TypeText(dialog->StoreyRows[4].height, QStringLiteral("2.5"));
    EXPECT_EQ(dialog->LivingAreaEC->text(), QStringLiteral("24.90"));
    EXPECT_EQ(dialog->LivingAreaFractionEC->text(), QStringLiteral("0.30"));
    // The fraction typed gives the area.
    TypeText(dialog->LivingAreaFractionEC, QStringLiteral("0.5"));
    EXPECT_EQ(dialog->LivingAreaEC->text(), QStringLiteral("41.50"));
    dialog->accept();
    // 0.5 x 83 = 41.5, which a double holds exactly, so a plain equality check is enough.
    EXPECT_EQ(dialog.dwelling->LivingArea, 41.5);
}

// ---- Ventilation ----

TEST(Sap2005VentilationPage, TheAssumedQ50ByCountryAndDetailing) {
    struct Case {
        const char* name;
        Countries country;
        int detailing; // item, -1 none
        const char* q50;
        bool smallDevelopmentShown;
    };
    // Detailing item 0 appears for both countries, giving 15.0 in England but 10.0 in Scotland, so
    // the result depends on the country as well as on the item.
    const Case cases[] = {
        {"England", Countries::id_England, 0, "15.0", true},
        {"Scotland, accredited details", Countries::id_Scotland, 0, "10.0", false},
        {"Scotland, details not accredited", Countries::id_Scotland, 1, "15.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sap2005Dialog dialog = ShownDialog(HouseIn(c.country));
        // The detailing is set before Assumed is clicked, so the click itself has to take it into
        // account. The block after the loop tests the opposite order.
        dialog->DetailingRG->setItemIndex(c.detailing);
        dialog->AssumedSourceOfQ50RB->click();
        EXPECT_EQ(dialog->L50EC->text(), QLatin1String(c.q50));
        EXPECT_FALSE(dialog->L50EC->isEnabled());
        EXPECT_EQ(ShownOnPage(dialog->SmallDevelopmentNoPressureTestingCB),
                  c.smallDevelopmentShown);
        EXPECT_FALSE(ShownOnPage(dialog->ConstructionGB));
    }
    // In Scotland with "Assumed" chosen, the detailing gives the q50 as well.
    Sap2005Dialog scottish = ShownDialog(HouseIn(Countries::id_Scotland));
    scottish->AssumedSourceOfQ50RB->click();
    scottish->DetailingRG->button(1)->click();
    EXPECT_EQ(scottish->L50EC->text(), QStringLiteral("15.0"));
    scottish->DetailingRG->button(0)->click();
    EXPECT_EQ(scottish->L50EC->text(), QStringLiteral("10.0"));
}

TEST(Sap2005VentilationPage, ACalculatedQ50ShowsTheConstructionAndAPressureTestItsResult) {
    Sap2005Dialog dialog = ShownDialog();
    EXPECT_TRUE(dialog->L50EC->isEnabled());
    EXPECT_EQ(dialog->L50EC->text(), QStringLiteral("7.00"));
    dialog->CalculatedSourceOfQ50RB->click();
    EXPECT_TRUE(ShownOnPage(dialog->ConstructionGB));
    EXPECT_FALSE(ShownOnPage(dialog->PressurisationTestGB));
    dialog->accept();
    EXPECT_EQ(dialog.dwelling->PressTest, PressTestsV98::id_CalculatedSourceOfQ50);
}

TEST(Sap2005VentilationPage, AScottishCalculatedQ50OpensAsAPressureTest) {
    auto house = HouseIn(Countries::id_Scotland);
    // The calculated source is not offered for Scotland, so this stored value has no visible
    // button. Loading must select the pressure test in its place, and accepting without an edit
    // writes that choice back.
    house->PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
    // The group for this value is hidden, so the user could not change it on the page; accepting
    // must set it to true.
    house->AsDesigned = false;
    Sap2005Dialog dialog = ShownDialog(std::move(house));
    EXPECT_TRUE(dialog->PressTestSourceOfQ50RB->isChecked());
    EXPECT_FALSE(ShownOnPage(dialog->CalculatedSourceOfQ50RB));
    EXPECT_FALSE(ShownOnPage(dialog->CalculatedSourceOfQ50ST));
    EXPECT_FALSE(ShownOnPage(dialog->AsBuiltAsDesignedGB));
    dialog->accept();
    EXPECT_EQ(dialog.dwelling->PressTest, PressTestsV98::id_PressTestSourceOfQ50);
    EXPECT_TRUE(dialog.dwelling->AsDesigned);
}

TEST(Sap2005VentilationPage, TheMechanicalVentilationSourceIsASap981Input) {
    struct Case {
        const char* name;
        bool sap981;
        bool shown;
        int stored;
    };
    // Both cases start from a stored source of 1. Under 9.80 the group is hidden and accepting
    // resets the source to 0; under 9.81 it is shown and the 1 is kept.
    const Case cases[] = {{"9.80", false, false, 0}, {"9.81", true, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto house = MakeTwoStoreyHouse();
        house->SAP_981 = c.sap981;
        house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
        house->SourceOfMechVentParams = 1;
        Sap2005Dialog dialog = ShownDialog(std::move(house));
        EXPECT_EQ(ShownOnPage(dialog->MechVentSourceGB), c.shown);
        dialog->accept();
        EXPECT_EQ(dialog.dwelling->SourceOfMechVentParams, c.stored);
    }
}

TEST(Sap2005VentilationPage, WholeHouseExtractVentilationHasNoFans) {
    Sap2005Dialog dialog = ShownDialog();
    EXPECT_EQ(dialog->FansSE->value(), TwoStoreyHouse::Fans);
    EXPECT_TRUE(ShownOnPage(dialog->FansSE));
    dialog->VentilationTypeRG->button(6)->click(); // "Mechanical whole house extract ventilation"
    // Choosing this type clears the fan count as well as hiding it. Going back to passive stack
    // shows the spin box again but does not bring back the old count, so 0 is stored at the end.
    EXPECT_EQ(dialog->FansSE->value(), 0);
    EXPECT_FALSE(ShownOnPage(dialog->FansSE));
    EXPECT_FALSE(ShownOnPage(dialog->FansST));
    EXPECT_TRUE(ShownOnPage(dialog->MechVentSourceGB));
    // The fan power is never shown; its default follows the type.
    EXPECT_FALSE(ShownOnPage(dialog->SpecificFanPowerEC));
    EXPECT_TRUE(dialog->UseDefaultSFPCB->isChecked());
    dialog->VentilationTypeRG->button(1)->click(); // passive stack
    EXPECT_TRUE(ShownOnPage(dialog->FansSE));
    EXPECT_FALSE(ShownOnPage(dialog->MechVentSourceGB));
    dialog->accept();
    EXPECT_EQ(dialog.dwelling->VentType, BuildingVentilationsV98::id_V98NaturalWithPassiveStack);
    EXPECT_EQ(dialog.dwelling->NumberOfFans, 0);
}
