/*
 * Runs the environmental dialogs and their rule functions against presets that SetUp puts into the
 * global list. A test sets up the construction, opens the dialog, changes widgets, calls the
 * handler where a click would reach it, and reads back widgets, the dialog's local arrays or the
 * construction. Monthly arrays hold twelve temperatures at 0 to 11 and twelve humidities at 12 to
 * 23, whatever order the preset text uses. Answers for a nested dialog must be queued before the
 * click that opens it, and messages are read from TestUser(). The pre-set tests extend the same
 * fixture with records owned by "1".
 */
#include "uvalueui/environment/TzEnvironmentalDlg.h"

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/engine/Condensation.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalueui/environment/EnvironmentalDialogRules.h"
#include "uvalueui/environment/TEditEnvironmentalConditionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A record of kind, owner and name with temperature T0 + m and humidity
// H0 + m for month m (0 for January), month by month, region and climate.
QString Preset(const QString& Kind, const QString& Owner, const QString& Name, int T0, int H0,
               int Region, int Climate) {
    // Manchester with T0 -2 and H0 80 becomes "1|0|Manchester|-2|80|-1|81|...|9|91|0|0": 3 leading
    // fields, 24 monthly ones and 2 at the end, 29 in all.
    QStringList fields{Kind, Owner, Name};
    for (int m = 0; m < 12; ++m)
        fields << QString::number(T0 + m) << QString::number(H0 + m);
    fields << QString::number(Region) << QString::number(Climate);
    return fields.join(u'|');
}

// Tests change the construction before Open, which builds a fresh dialog on it. The dialog holds a
// plain pointer to the construction, so c is declared before dlg: members are destroyed in reverse
// order and the dialog goes first.
class EnvironmentalDialogTest : public testing::Test {
protected:
    void SetUp() override {
        auto& list = gUvalueDatabase.EnvironmentalConditionsList;
        // The first field is 1 for a location and 0 for internal design data. Each kind has one
        // record of region 0 and one of another region, so the region filter has something to
        // leave out in both boxes.
        list.add(Preset("1", "0", "Manchester", -2, 80, 0, 0));
        list.add(Preset("1", "0", "Warsaw", -8, 70, 6, 1));
        list.add(Preset("0", "0", "Office", 20, 40, 0, 0));
        list.add(Preset("0", "0", "Sydney office", 22, 50, 2, 0));
        c->ConstructionProjectRegion = UValueRegions::id_UK_UvalueRegion;
        c->Use2003CondensationMethod = true;
        c->CalcIntBasedOnExt = true;
        c->UseInternalDesignData = false;
        c->EnvironmentalClimat = 0;
        c->ISOInternalTemperature = 20;
        // Index 2 is the third item, which is why the maritime test works out its expected values
        // with class 3.
        c->NewBuildingUse = HumidityClassItems().at(2);
    }
    void Open(bool AllZones = false) {
        dlg = std::make_unique<TzEnvironmentalDlg>();
        dlg->Construction = c.get();
        dlg->setShowAllZones(AllZones);
        // FormShow comes last because it loads the widgets from the construction, which therefore
        // has to be assigned by then.
        dlg->FormShow();
    }
    void ChooseLocation(const QString& Name) {
        // findText gives -1 for a name the box does not offer, and that index clears the
        // selection. Warsaw therefore needs Open(true) first. Setting an index in code does not
        // emit the box's activated signal, so the handler is called by hand.
        dlg->NewBuildingLocationCB->setCurrentIndex(dlg->NewBuildingLocationCB->findText(Name));
        dlg->LocationChosen();
    }
    static QStringList Items(const QComboBox* Combo) {
        QStringList items;
        for (int i = 0; i < Combo->count(); ++i)
            items << Combo->itemText(i);
        return items;
    }
    double Cell(int Col, int Row) const { return GridCell(dlg->ConditionsSG, Col, Row).toDouble(); }
    std::unique_ptr<TConstruction> c =
        std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    std::unique_ptr<TzEnvironmentalDlg> dlg;
};

} // namespace

// ---- Internal conditions by humidity class ----

// Each row shows its working: pe from the external humidity, pi = pe + the
// class's excess, then the humidity at the internal temperature, clamped.
TEST(EnvironmentalDialogRules, HumidityClassConditions) {
    struct Case {
        double te, rhe, ti;
        int humidityClass;
    };
    // The fourth case must reach the upper clamp: 98% of the saturation pressure at 25 degrees is
    // already more than the whole saturation pressure at 20, so the unclamped result is above 100.
    const Case cases[] = {
        {5, 80, 20, 3}, {-5, 90, 20, 1}, {15, 60, 18, 2}, {25, 98, 20, 5}, {0, 1, 40, 1}};
    for (const Case& c : cases) {
        ConditionArray external{};
        // All twelve months get the same values, so checking January alone at indexes 0 and 12 is
        // enough below.
        for (std::size_t m = 0; m < 12; ++m) {
            external[m] = c.te;
            external[12 + m] = c.rhe;
        }
        const ConditionArray internal =
            InternalConditionsByHumidityClass(external, c.ti, c.humidityClass);
        // Dividing the saturation pressure by 10 brings it to the unit of the excess added on the
        // next line. The same division under pi further down keeps the ratio free of units.
        const double pe = c.rhe / 100 * SaturationVapourPressure(c.te) / 10;
        const double pi = pe + VapourPressureExcess(c.humidityClass, true, c.te);
        double expected = 100 * pi / (SaturationVapourPressure(c.ti) / 10);
        expected = expected >= 99 ? 99.0 : expected <= 1 ? 1.0 : expected;
        EXPECT_DOUBLE_EQ(internal[0], c.ti);
        EXPECT_DOUBLE_EQ(internal[12], expected) << c.te << " " << c.humidityClass;
    }
    // The clamps themselves: a saturated outside gives 99.0, a dry and cold
    // one inside a warm room 1.0.
    ConditionArray wet{};
    ConditionArray dry{};
    for (std::size_t m = 0; m < 12; ++m) {
        wet[m] = 25;
        wet[12 + m] = 98;
        dry[m] = -20;
        dry[12 + m] = 1;
    }
    EXPECT_DOUBLE_EQ(InternalConditionsByHumidityClass(wet, 20, 5)[12], 99.0);
    // Index 20 is 12 + 8, the humidity of September, so the lower clamp is seen outside January
    // too.
    EXPECT_DOUBLE_EQ(InternalConditionsByHumidityClass(dry, 80, 1)[20], 1.0);
}

TEST(EnvironmentalDialogRules, BuildingUsesAndCompletion) {
    // Stops the test here if the list has another length, because the lines below rely on fixed
    // positions such as 7, the last of the eight.
    ASSERT_EQ(BuildingUseNames().size(), 8);
    EXPECT_EQ(BuildingUseIndex(QStringLiteral("Swimming pool hall")), 7);
    // The lookup wants the exact case, while completion does not: "s" below finds "School".
    // "Swimming pool hall" also begins with that letter, but only one name is returned.
    EXPECT_FALSE(BuildingUseIndex(QStringLiteral("swimming pool hall")));
    EXPECT_DOUBLE_EQ(BuildingUseTemperature(7), 25);
    EXPECT_DOUBLE_EQ(BuildingUseHumidity(1), 85);
    EXPECT_EQ(CompletedBuildingUse(QStringLiteral("s")), QStringLiteral("School"));
    EXPECT_EQ(CompletedBuildingUse(QStringLiteral("BS5250 m")),
              QStringLiteral("BS5250 moist/wet occupancy"));
    EXPECT_TRUE(CompletedBuildingUse(QStringLiteral("x")).isEmpty());
}

// ---- The environmental dialog ----

TEST_F(EnvironmentalDialogTest, ShowAllZonesOffOffersOnlyTheProjectsRegion) {
    Open(false);
    EXPECT_EQ(Items(dlg->NewBuildingLocationCB), QStringList{QStringLiteral("Manchester")});
    // "Sydney office" is missing because its region is 2, while the UK project matches the records
    // of region 0.
    EXPECT_EQ(Items(dlg->InternalConditionsCB), QStringList{QStringLiteral("Office")});
    // isHidden reads the widget's own hidden flag, so it works although the dialog is never put on
    // screen. isVisible would be false for every widget here.
    EXPECT_FALSE(dlg->GoogleMapsLB->isHidden());
    // The box refills its lists by itself when toggled; no handler is called here. Warsaw, of
    // region 6, then joins Manchester.
    dlg->ShowAllZonesCB->setChecked(true);
    EXPECT_EQ(Items(dlg->NewBuildingLocationCB),
              (QStringList{QStringLiteral("Manchester"), QStringLiteral("Warsaw")}));
    EXPECT_TRUE(dlg->showAllZones());
}

// A maritime location: the internal conditions by humidity class, as the
// engine's vapour pressure formulas give them.
TEST_F(EnvironmentalDialogTest, MaritimeLocationRecalculatesByHumidityClass) {
    Open();
    ChooseLocation(QStringLiteral("Manchester"));
    EXPECT_TRUE(dlg->MaritimeRB->isChecked());
    // The record's interleaved pairs have been sorted into the two halves of the array: January's
    // -2 lands at 0 and its 80 at 12.
    EXPECT_DOUBLE_EQ(dlg->LocalExtConditions[0], -2);
    EXPECT_DOUBLE_EQ(dlg->LocalExtConditions[12], 80);
    const ConditionArray expected =
        InternalConditionsByHumidityClass(dlg->LocalExtConditions, 20, 3);
    EXPECT_EQ(dlg->LocalIntConditions, expected);
    // Rows are months. Column 1 shows the internal humidity and column 2 the external temperature,
    // both with one decimal: December outside is -2 + 11, shown as "9.0".
    EXPECT_EQ(GridCell(dlg->ConditionsSG, 1, 0), QString::number(expected[12], 'f', 1));
    EXPECT_EQ(GridCell(dlg->ConditionsSG, 2, 11), QStringLiteral("9.0"));

    // A risk level shifts the location's months.
    dlg->RiskLevelCB->setCurrentIndex(4);
    dlg->RiskLevelChosen();
    // Index 4 takes 4 degrees off January's -2 and adds 6 to its humidity of 80.
    EXPECT_DOUBLE_EQ(dlg->LocalExtConditions[0], -6);
    EXPECT_DOUBLE_EQ(dlg->LocalExtConditions[12], 86);
}

// A continental location switches the climate and takes the internal
// conditions by occupancy.
TEST_F(EnvironmentalDialogTest, ContinentalLocationSwitchesTheClimate) {
    c->EnvironmentalOccupancy = 1;
    // Warsaw lies outside the project's region, so it can be chosen only with all zones shown.
    Open(true);
    ChooseLocation(QStringLiteral("Warsaw"));
    EXPECT_TRUE(dlg->ContinentalRB->isChecked());
    EXPECT_FALSE(dlg->OccupancyGB->isHidden());
    EXPECT_TRUE(dlg->NewBuildingUseCB->isHidden());
    ConditionArray expected{};
    // The expected values are computed with 2 as the last argument, for a stored occupancy of 1.
    // They start from the dialog's own external temperatures, so they follow the location just
    // chosen.
    MonthlyInternalConditions(expected, ExternalTemperatures(dlg->LocalExtConditions), 2);
    EXPECT_EQ(dlg->LocalIntConditions, expected);
    // done returns nothing, so the comma runs it first and then hands the comparison to the
    // assertion. The construction is read only after the dialog is known to have accepted.
    ASSERT_TRUE((dlg->done(QDialog::Accepted), dlg->result() == QDialog::Accepted));
    EXPECT_EQ(c->EnvironmentalClimat, 1);
    EXPECT_EQ(c->IntConditions, expected);
    EXPECT_EQ(c->NewBuildingLocation, QStringLiteral("Warsaw"));
}

TEST_F(EnvironmentalDialogTest, CancelLeavesTheConstructionAndHandsBackShowAllZones) {
    // Copies just the input part of the construction, and does so before Open, so that anything
    // written while loading would also show up as a difference.
    const TConstructionInputs before = *c;
    Open();
    ChooseLocation(QStringLiteral("Manchester"));
    // The edits touch the method, a number box, the building use and the location, so a value
    // written to the construction before acceptance would be caught in several places.
    dlg->Use2003CondensationMethodCB->setChecked(false);
    dlg->IntSummerTempEC->setText(QStringLiteral("30"));
    dlg->BuildingUseCB->setEditText(QStringLiteral("Offices"));
    dlg->ShowAllZonesCB->setChecked(true);
    dlg->reject();
    EXPECT_TRUE(static_cast<const TConstructionInputs&>(*c) == before);
    // The all-zones choice belongs to the dialog and not to the construction, so it outlives a
    // cancel and the caller can still read it.
    EXPECT_TRUE(dlg->showAllZones());
}

TEST_F(EnvironmentalDialogTest, TwoSeasonMethodWritesValuesAndPressures) {
    c->Use2003CondensationMethod = false;
    // The stored values are shown, not those of the stored use.
    c->BuildingUseStr = QStringLiteral("Offices");
    c->InternalSumTemp = 18;
    Open();
    EXPECT_EQ(dlg->BuildingUseCB->currentText(), QStringLiteral("Offices"));
    EXPECT_EQ(dlg->IntSummerTempEC->text(), QStringLiteral("18.0"));
    EXPECT_TRUE(dlg->InternalConditionsGB->isHidden());
    EXPECT_FALSE(dlg->ExternalConditionsTwoSeasonGB->isHidden());
    // Changing the text to a known use fills its values at once: 25 degrees replaces the stored
    // 18. Loading in Open must not do this, or stored values would be lost.
    dlg->BuildingUseCB->setEditText(QStringLiteral("Swimming pool hall"));
    EXPECT_EQ(dlg->IntSummerTempEC->text(), QStringLiteral("25.0"));
    EXPECT_EQ(dlg->IntWinterRHEC->text(), QStringLiteral("70.0"));
    dlg->DefaultClicked();
    EXPECT_EQ(dlg->ExtWinterRHEC->text(), QStringLiteral("95.0"));
    EXPECT_EQ(dlg->BuildUpPeriodEC->text(), QStringLiteral("60.0"));
    // The limits are exclusive, so exactly 100 is refused. The dialog stays usable, and the same
    // instance accepts 65 afterwards.
    dlg->ExtSummerRHEC->setText(QStringLiteral("100"));
    dlg->done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("%RHs should be greater than 0% and less than 100%."));
    dlg->ExtSummerRHEC->setText(QStringLiteral("65"));
    dlg->done(QDialog::Accepted);
    ASSERT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(c->BuildingUseStr, QStringLiteral("Swimming pool hall"));
    EXPECT_DOUBLE_EQ(c->InternalWntTemp, 25);
    EXPECT_DOUBLE_EQ(c->ExternalWntRH, 95);
    // Pressures are not typed but derived on acceptance: the saturation pressure at the box's
    // temperature times its humidity over 100, here 25 degrees and 70%.
    EXPECT_DOUBLE_EQ(c->InternalWntPress, SaturationVapourPressure(25) * 70 / 100);
    // The test types only the 65; the 18 is the summer temperature outside that the dialog holds
    // after DefaultClicked.
    EXPECT_DOUBLE_EQ(c->ExternalSumPress, SaturationVapourPressure(18) * 65 / 100);
}

TEST_F(EnvironmentalDialogTest, MonthlyChecksAskForClimateClassAndOccupancy) {
    c->EnvironmentalClimat = 5; // neither button
    Open();
    dlg->done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select a \"Climate\""));
    // Answering the climate question lets the checks go on to the next one, the occupancy.
    dlg->ContinentalRB->setChecked(true);
    // Qt refuses to uncheck the checked button of an auto-exclusive group. Without this line the
    // normal occupancy would stay checked and the message would not appear.
    dlg->OccupancyNormalRB->setAutoExclusive(false);
    dlg->OccupancyNormalRB->setChecked(false);
    dlg->OccupancyHighRB->setChecked(false);
    dlg->done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select an \"Occupancy\""));
    EXPECT_NE(dlg->result(), QDialog::Accepted);
}

TEST_F(EnvironmentalDialogTest, DesignDataPresetFillsTheInternalConditions) {
    // The two flags name rival sources for the internal conditions, so one is switched off when
    // the other is switched on.
    c->UseInternalDesignData = true;
    c->CalcIntBasedOnExt = false;
    Open();
    EXPECT_FALSE(dlg->InternalConditionsCB->isHidden());
    EXPECT_TRUE(dlg->ClimateGB->isHidden());
    // Index 0 is "Office", the one internal preset of the project's region.
    dlg->InternalConditionsCB->setCurrentIndex(0);
    dlg->DesignDataChosen();
    EXPECT_DOUBLE_EQ(dlg->LocalIntConditions[0], 20);
    // Index 23 is December's humidity: 40 + 11 = 51.
    EXPECT_DOUBLE_EQ(dlg->LocalIntConditions[23], 51);
    // Choosing the other source clears this one.
    dlg->CalcIntBasedOnExtRB->setChecked(true);
    EXPECT_FALSE(dlg->UseInternalDesignDataRB->isChecked());
    EXPECT_TRUE(dlg->InternalConditionsCB->isHidden());
}

// ---- The pre-set dialogs ----

class PresetDialogsTest : public EnvironmentalDialogTest {
protected:
    void SetUp() override {
        // The base records come first and FillList last. The manager is a member, built before
        // SetUp runs, so its list has to be filled again once the records exist.
        EnvironmentalDialogTest::SetUp();
        auto& list = gUvalueDatabase.EnvironmentalConditionsList;
        list.add(Preset("0", "1", "My office", 21, 45, 0, 0));
        list.add(Preset("1", "1", "My site", 1, 85, 0, 0));
        // A user location in block order.
        QStringList block{"1", "1", "~Hill"};
        // Block order puts all temperatures first, -3 to 8, and then all humidities, 90 down to
        // 79. The field count is 29 as in the other order, so the "~" before the name is the mark
        // that tells them apart.
        for (int m = 0; m < 12; ++m)
            block << QString::number(m - 3);
        for (int m = 0; m < 12; ++m)
            block << QString::number(90 - m);
        block << "1"
              << "1";
        list.add(block.join(u'|'));
        manager.FillList();
    }
    QStringList Rows() const {
        QStringList rows;
        for (int i = 0; i < manager.ConditionsLB->count(); ++i)
            rows << manager.ConditionsLB->item(i)->text();
        return rows;
    }
    // Shown must match the row exactly, including the three leading spaces of a preset. Without a
    // match the current row stays as it was.
    void Select(const QString& Shown) {
        for (int i = 0; i < manager.ConditionsLB->count(); ++i)
            if (manager.ConditionsLB->item(i)->text() == Shown)
                manager.ConditionsLB->setCurrentRow(i);
    }
    TEditEnvironmentalConditionsDlg manager;
    // Each queued callback receives the dialog being opened, acts as the user in it and returns
    // its result.
    ScriptedModalRunner runner;
};

TEST_F(PresetDialogsTest, ListsTheUsersPresetsUnderHeadings) {
    EXPECT_EQ(manager.windowTitle(), QStringLiteral("Manage environmental pre-sets"));
    EXPECT_EQ(Rows(),
              (QStringList{"Internal", "   My office", "External", "   My site", "   ~Hill"}));
    // Row 0 is the heading "Internal", which has no record behind it, so Edit asks for a condition
    // and opens nothing.
    manager.ConditionsLB->setCurrentRow(0);
    manager.EditClicked();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select a condition"));
}

// A "~" record shows its block-order values; saved by the editor it holds
// them month by month and reads back as the same values.
TEST_F(PresetDialogsTest, BlockOrderRecordEditedReadsBackTheSame) {
    MonthlyClimateValues before{};
    int region = 0;
    int climate = 0;
    // The record is found as "Hill" although its text says "~Hill": the mark is not part of the
    // name. These values are the yardstick for the comparison after saving.
    ASSERT_TRUE(LocationClimateData("Hill", "1", before, region, climate, 0));
    Select(QStringLiteral("   ~Hill"));
    // The callback changes nothing and accepts, so saving rewrites the record from what the editor
    // loaded. Column 0 holds temperatures and column 1 humidities, with 90 - 11 = 79 in December.
    runner.queue([](QDialog& Dialog) {
        auto& editor = static_cast<TEditEnvironmentalConditionDlg&>(Dialog);
        EXPECT_EQ(editor.NameEC->text(), QStringLiteral("Hill"));
        EXPECT_EQ(GridCell(editor.ConditionsSG, 0, 0), QStringLiteral("-3.0"));
        EXPECT_EQ(GridCell(editor.ConditionsSG, 1, 0), QStringLiteral("90.0"));
        EXPECT_EQ(GridCell(editor.ConditionsSG, 1, 11), QStringLiteral("79.0"));
        EXPECT_TRUE(editor.ContinentalRB->isChecked());
        EXPECT_EQ(editor.RegionCB->currentCode(), QStringLiteral("1"));
        return QDialog::Accepted;
    });
    manager.EditClicked();
    auto& list = gUvalueDatabase.EnvironmentalConditionsList;
    EnvironmentalPresetRecord stored;
    ASSERT_TRUE(FindEnvironmentalPreset(list, "Hill", "1", stored));
    EXPECT_EQ(stored.name, QStringLiteral("Hill"));
    MonthlyClimateValues after{};
    ASSERT_TRUE(LocationClimateData("Hill", "1", after, region, climate, 0));
    EXPECT_EQ(after, before);
    EXPECT_EQ(region, 1);
    EXPECT_EQ(climate, 1);
    // Written and read again, the record is the same text.
    EXPECT_EQ(EnvironmentalPresetRecord::Parse(stored.Text()).Text(), stored.Text());
    // All keys are joined and searched as one text. With no "~Hill" left, the edit has replaced
    // the old record and not added a second beside it.
    EXPECT_FALSE(list.keys().join(u'\n').contains(QStringLiteral("~Hill")));
}

// New under a taken name: "(copy 1)", then "(copy 2)"; an edit replaces the
// old record; Delete takes the record without a question.
TEST_F(PresetDialogsTest, NewCopiesEditReplacesDeleteRemoves) {
    // Serves two New clicks; it is queued once for each, directly before the click.
    const auto fillSite = [](QDialog& Dialog) {
        auto& editor = static_cast<TEditEnvironmentalConditionDlg&>(Dialog);
        EXPECT_EQ(editor.RegionCB->currentCode(), QStringLiteral("0"));
        editor.NameEC->setText(QStringLiteral("My site"));
        editor.ExternalRB->setChecked(true);
        editor.MaritimeRB->setChecked(true);
        for (int m = 0; m < 12; ++m) {
            SetGridCell(editor.ConditionsSG, 0, m, QStringLiteral("4.5"));
            SetGridCell(editor.ConditionsSG, 1, m, QStringLiteral("88"));
        }
        return QDialog::Accepted;
    };
    runner.queue(fillSite);
    manager.NewClicked();
    runner.queue(fillSite);
    manager.NewClicked();
    // "My site" already exists from SetUp, so even the first new record has to take a copy number.
    EXPECT_TRUE(Rows().contains(QStringLiteral("   My site (copy 1)")));
    EXPECT_TRUE(Rows().contains(QStringLiteral("   My site (copy 2)")));
    MonthlyClimateValues values{};
    int region = -1;
    int climate = -1;
    ASSERT_TRUE(LocationClimateData("My site (copy 1)", "1", values, region, climate, 0));
    EXPECT_DOUBLE_EQ(values[0], 4.5);
    EXPECT_DOUBLE_EQ(values[12], 88);

    // Taken after both copies were added, so the edit must leave this number alone and the
    // deletion must lower it by one.
    const int count = gUvalueDatabase.EnvironmentalConditionsList.count();
    Select(QStringLiteral("   My site"));
    runner.queue([](QDialog& Dialog) {
        auto& editor = static_cast<TEditEnvironmentalConditionDlg&>(Dialog);
        // Only January's temperature changes, from 1 to -9. Reading it back under the unchanged
        // name shows that an edit may keep its own name without getting a copy number.
        SetGridCell(editor.ConditionsSG, 0, 0, QStringLiteral("-9"));
        return QDialog::Accepted;
    });
    manager.EditClicked();
    EXPECT_EQ(gUvalueDatabase.EnvironmentalConditionsList.count(), count);
    ASSERT_TRUE(LocationClimateData("My site", "1", values, region, climate, 0));
    EXPECT_DOUBLE_EQ(values[0], -9);

    Select(QStringLiteral("   My site (copy 2)"));
    manager.DeleteClicked();
    EXPECT_EQ(gUvalueDatabase.EnvironmentalConditionsList.count(), count - 1);
    EXPECT_FALSE(Rows().contains(QStringLiteral("   My site (copy 2)")));
    // Covers the whole test: neither the renamed copies nor the deletion raised a message or a
    // question.
    EXPECT_TRUE(TestUser().messages().empty());
}

// The editor's checks, and a name holding "|" refused.
TEST_F(PresetDialogsTest, EditorRefusesIncompleteRecordsAndBars) {
    TEditEnvironmentalConditionDlg& editor = *manager.Editor;
    editor.clear(0);
    // The steps build on one another and none is undone. Each change cures the previous complaint,
    // so the next check in the order name, condition, climate, region is the one that speaks.
    struct Step {
        std::function<void()> change;
        QString message;
    };
    const Step steps[] = {
        {[] {}, QStringLiteral("Enter a \"Name\"")},
        {[&] { editor.NameEC->setText(QStringLiteral("A|B")); },
         QStringLiteral("A name cannot hold the character \"|\".")},
        {[&] { editor.NameEC->setText(QStringLiteral("AB")); },
         QStringLiteral("Select a \"Condition\"")},
        {[&] { editor.InternalRB->setChecked(true); }, QStringLiteral("Select a \"Climate\"")},
        {[&] {
             // The climate is settled and the region removed in one step; index -1 means that no
             // region is chosen.
             editor.MaritimeRB->setChecked(true);
             editor.RegionCB->setCurrentIndex(-1);
         },
         QStringLiteral("Select a \"Region\"")},
    };
    for (const Step& step : steps) {
        step.change();
        editor.done(QDialog::Accepted);
        EXPECT_EQ(TestUser().messageTexts().last(), step.message);
    }
    editor.RegionCB->setCurrentIndex(2);
    // Earlier refusals are cleared away so that an empty list means this attempt passed without a
    // message.
    TestUser().clear();
    editor.done(QDialog::Accepted);
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(editor.record().region, QStringLiteral("2"));
    // The internal button is stored as kind "0", the same code that opens the internal records in
    // SetUp.
    EXPECT_EQ(editor.record().kind, QStringLiteral("0"));
}
